// The material family of the member that the member tools and member section dialogs draw or
// edit; the Shape Selection dialog reads it to place a general parametric name.
#pragma once

#include <cstdint>

extern int32_t member_material_family;  // 0 general ... 8 wood products
