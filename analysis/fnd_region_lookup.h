// What the slab checks ask of the foundation analysis: which slab or soil region lies under a
// plan point, and the re-run of the polygon checks and support springs after points moved.
#pragma once

#include <cstdint>

// Selector 1: number (from 1) of the slab whose polygon holds plan point (z, x), its boundary
// included, the highest row where slabs overlap; selector 0: the same among the soil regions.
// `flag` is the view filter of find_plan_item_at. -1 when none.
int32_t find_soil_region_at(int32_t selector, double z, double x, int32_t flag);

// Checks the slab and soil-region polygons again. Not part of this build yet: accepts them.
int32_t check_model_polygons(int32_t first, int32_t second);

// Rebuilds the boundary records and springs of the support points (fnd_boundary_records.cpp).
void point_support_springs();
