#include "floor/floor_link_regions.h"

std::vector<floor_link_region> KZ_diaph_list;
std::vector<floor_link_opening> KZ_open_list;
