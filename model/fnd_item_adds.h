// Appending the foundation items the drawing tools create: beams and placed retaining walls
// between two points, pedestals on points, and the polygon items. The tool takes the undo
// snapshot first; these leave the saved state and the results alone. Refusals change nothing.
#pragma once

#include <cstdint>

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"

// Points are numbered from 1; `row` is where the item goes (the count appends). 1 when added.
int32_t add_fnd_beam(int32_t start, int32_t end, fnd_beam beam_template, int32_t check,
                     int32_t row);
int32_t add_retaining_wall(int32_t start, int32_t end, fnd_retaining_wall wall_template,
                           int32_t check, int32_t row);
void add_fnd_pedestal(int32_t point);

// The count when refused for capacity; the slab check's result when it rejects the polygon.
int32_t add_fnd_slab(int32_t added, int32_t point_count, const int32_t* points);
int32_t add_soil_region(int32_t added, int32_t point_count, const int32_t* points);
// The count when refused, else the tool's load category.
int32_t add_fnd_area_load(int32_t added, int32_t point_count, const int32_t* points);
// The vertices come from the polygon drawn in the current model view; `points` is not read.
void add_fnd_design_strip(int32_t added, int32_t point_count, const int32_t* points);
