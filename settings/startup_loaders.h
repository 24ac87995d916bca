// The defaults and databases that start-up loads once the frame and the model tables exist.
// Until their files are read these leave the defaults of the record initialisers and the
// databases empty, as a missing file does.
#pragma once

#include "settings/rebar_layouts.h"

#include <cstdint>

// mode 0 at start-up, 1 for a new model.
void load_defaults(int32_t mode);
// The saved drawing grids of the program (settings/saved_drawing_grids), after load_defaults.
void read_saved_drawing_grids();
// Frame programs only.
void load_databases();
void load_redesign_lists();
void rename_clashing_db_shapes();
void set_default_section_sets();
