#include "settings/startup_loaders.h"

#include "design/bar_size_table.h"

// Of the defaults only the bar size table is built so far.
void load_defaults(int32_t) { init_rebar_data(); }
void read_saved_drawing_grids() {}
void load_databases() {}
void load_redesign_lists() {}
void rename_clashing_db_shapes() {}
void set_default_section_sets() {}
