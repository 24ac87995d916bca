// Giving members the data of their section set.
#pragma once

#include <cstdint>

// Copies the shape and texts of section set `set` of `material_type`'s family into member row
// `member_row` (0-based), which takes `set` and `material_type` as well. A set outside its table
// or a family without sets leaves the member alone.
void apply_section_set_to_member(int32_t set, int32_t material_type, int32_t member_row);
