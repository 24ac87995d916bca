#include "settings/startup_loaders.h"

void load_defaults(int32_t) {}
void read_saved_drawing_grids() {}
void load_databases() {}
void load_redesign_lists() {}
void rename_clashing_db_shapes() {}
void set_default_section_sets() {}
