// Material labels by (type, index) reference.
#pragma once

#include <cstdint>

// Writes the label of material `index` of family `type` blank-padded to 32 characters into
// `label` (33 bytes): "Steel Joist Matl" and "Wood Products Matl" for types 7 and 8, which
// have no table. A type or index outside the tables gives 32 blanks.
void get_material_label(char* label, int32_t index, int32_t type);

// Finds the material whose label equals `label` (leading blanks dropped, padded to 32, case
// ignored) in the families in order general .. aluminum, then "Steel Joist Matl" (7) and "Wood
// Products Matl" (8). *index and *type are -1 when none matches; a blank label matches nothing.
void find_material(const char* label, int32_t* index, int32_t* type);

// The global index of material `index` of family `type`: the index plus the row counts of every
// family table before it (general, hot-rolled, cold-formed, wood, masonry, concrete, aluminum).
// Families 7 and 8 follow aluminum. A negative type gives the index unchanged.
int32_t material_global_index(int32_t type, int32_t index);
