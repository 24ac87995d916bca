#include "design/bar_size_table.h"

void init_rebar_data() {}
