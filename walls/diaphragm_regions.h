// The regions of each diaphragm: quadrilaterals with a number, a label and a colour index, kept
// per row of the diaphragms table. A row without regions has an empty list.
#pragma once

#include <cstdint>
#include <vector>

#include "model/table_basics.h"

struct diaphragm_region {
    int32_t number = 0;          // below 1000
    char label[label_size] = {};
    double corners[4][3] = {};   // x, y, z
    int32_t colour = 0;          // palette index
};

// One list per diaphragm row; rows beyond the vector's end have no regions.
extern std::vector<std::vector<diaphragm_region>> diaphragm_region_lists;

// The regions of diaphragm `row`, null when it has none.
const std::vector<diaphragm_region>* regions_of_diaphragm(int32_t row);
