// Removing floor plans of the floor program, with the floors copied from them, and keeping the
// open views and spreadsheets on the floors they showed. Floors are numbered from 0; choosers
// show number + 1.
#pragma once

#include <cstdint>

// Makes the floor independent of the floor it was copied from: copy source -1 and the link of
// every point and item of the floor -1.
void unlink_floor_copy(int32_t floor);

// Removes floor `floor` with its diaphragms and, when `with_children` is set, every floor copied
// from it; without, its copies become independent. Views and spreadsheets of a removed floor
// close, those of higher floors follow their floor's new number. Returns 0 for a floor that is
// not there (nothing changes), else 1.
int32_t delete_floor_plan(int32_t floor, int32_t with_children);
// The same, for the spreadsheet's mass delete (mode 0: the copies are kept, made independent).
int32_t delete_floor_children(int32_t floor, int32_t mode);
