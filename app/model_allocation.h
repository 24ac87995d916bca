// The model tables, allocated once at full capacity after the frame exists.
#pragma once

#include "platform/windows.h"

// Where the Data Entry and Results button bars open unless the user moved them (screen
// coordinates), set from the frame's window rectangle at start-up.
extern POINT data_entry_bar_default_place;
extern POINT results_bar_default_place;

// Trims the frame menu for the running product, sets the batch-results check marks and the
// button bars' default places, allocates every model table and resets them to a new model. A
// failed allocation ends the program.
void startup_allocate_model();

// The menu trimming of start-up on its own: the foundation program loses the Director popup,
// the 3D program the Director's first item; both lose the Detach item and its separator.
void trim_frame_menu(HMENU menu);
// Checks "Batch Results Listed By Combination" or "... By Item" from batch_results_by_item.
void check_batch_results_items(HMENU menu);
