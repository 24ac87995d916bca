#include "walls/diaphragm_regions.h"

std::vector<std::vector<diaphragm_region>> diaphragm_region_lists;

const std::vector<diaphragm_region>* regions_of_diaphragm(int32_t row)
{
    if (row < 0 || row >= static_cast<int32_t>(diaphragm_region_lists.size()) || diaphragm_region_lists[row].empty())
        return nullptr;
    return &diaphragm_region_lists[row];
}
