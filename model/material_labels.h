// Material labels by (type, index) reference.
#pragma once

#include <cstdint>

// Writes the label of material `index` of family `type` blank-padded to 32 characters into
// `label` (33 bytes): "Steel Joist Matl" and "Wood Products Matl" for types 7 and 8, which
// have no table. A type or index outside the tables gives 32 blanks.
void get_material_label(char* label, int32_t index, int32_t type);
