// Working helpers shared by the foundation numbering steps.
#pragma once

#include <cstdint>

// Flag bit of an active beam or plate.
constexpr int32_t fnd_active_flag = 0x02;

// The points along one beam from its start to its end (the ends and every point lying on it),
// listed into a buffer sized for the whole point table.
struct beam_point_lists {
    int32_t* points = nullptr;
    int32_t room = 0;

    beam_point_lists();
    ~beam_point_lists();
    beam_point_lists(const beam_point_lists&) = delete;
    beam_point_lists& operator=(const beam_point_lists&) = delete;

    // Lists beam row `beam` (0-based); returns the number listed (0 for a beam whose ends are not
    // points of the table).
    int32_t list(int32_t beam);
};

// 1 when the plate's fourth corner makes it a quadrilateral: positive and unlike corners 1 and 3.
bool fnd_plate_is_quad(const int32_t corners[4]);
