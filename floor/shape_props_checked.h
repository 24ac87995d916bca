// Whether a shape meets the depth and width limits of a design rule.
#pragma once

#include <cstdint>

struct design_rule_record;

// *flag 1 when the rule gives no dimension limits (all four below 0.001) or the shape meets them;
// otherwise the sum of 2 (depth below the minimum), 8 (depth above the maximum), 4 (width below
// the minimum) and 16 (width above the maximum; widths not checked for shape kinds 7 and 8).
// Dimensions and limits in section units.
void get_shape_props_checked(const char* shape, const design_rule_record& rule, int32_t* flag);
