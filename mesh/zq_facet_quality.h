// Mesh statistics of one facet.
#pragma once

#include <cstdint>

struct t_facet_quality {
    int32_t facet_id = -1;
    int32_t vertex_count = 0;
    int32_t edge_count = 0;
    int32_t cell_count = 0;
    int32_t good = 0;
    int32_t degeneration = 0;
    int32_t non_convex = 0;
    int32_t small_angle = 0;
    int32_t big_angle = 0;
    int32_t big_ratio = 0;
    int32_t hard_valence[10] = {};  // counter k - 1 for k incident edges, 1 <= k <= 9; counter 9 otherwise
    int32_t free_valence[10] = {};

    void assign(const t_facet_quality& other) { *this = other; }
};
