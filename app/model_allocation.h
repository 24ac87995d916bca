// The model tables, allocated once at full capacity after the frame exists.
#pragma once

// Allocates every model table; a failed allocation ends the program. For now it allocates the
// tables that exist, without trimming the menus or placing the button bars.
void startup_allocate_model();
