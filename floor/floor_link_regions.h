// The diaphragm regions and their openings that a 3D model built from a floor model takes over
// from it, in model coordinates: per region its vertices in plan at its elevation. Empty until
// a floor model is linked.
#pragma once

#include <cstdint>
#include <vector>

struct floor_link_region {
    int32_t removed = 0;     // 1: the region no longer exists
    int32_t diaphragm = -1;  // row in the diaphragms table
    double elevation = 0.0;
    std::vector<double> x, z;  // vertices, one entry each
};

struct floor_link_opening {
    int32_t region = -1;     // row in KZ_diaph_list
    double elevation = 0.0;
    std::vector<double> x, z;
};

extern std::vector<floor_link_region> KZ_diaph_list;
extern std::vector<floor_link_opening> KZ_open_list;
