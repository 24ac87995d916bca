// Generating runs of project grid lines (sheets 811 and 812) and stepping grid labels.
#pragma once

#include <cstdint>

// Steps `label` (at least 33 bytes) to the next label in grid_label_order (1 up, -1 down) that no
// line of sheet 811 or 812 holds (any other id checks no list): trailing digits count, trailing
// letters (at most three) run A..Z, AA..ZZ, AAA..; the result is blank-padded to 32. *status is
// -1 when stepped, 0 when stepping failed (the label is then restored). A label ending in neither
// a letter nor a digit is left as it is and counts as stepped.
void next_grid_label(int32_t table_id, char* label, int32_t* status);

// Sheet 811 or 812: adds a run of lines from the strip's start label, start location and
// increments, then keeps the start label and location for the next run; any other id only
// sorts. Returns 0 and sets error_id 1008 when a line already has the start label (nothing is
// added), 0 when an error is already pending, else 1. Lines past the list's capacity are not
// added.
int32_t pg_generate(int32_t table_id);

// Sorts the lines of sheet 811 or 812 by location (equal locations keep their order) and sets
// each line's increment from the one before.
void sort_project_grid(int32_t table_id);
