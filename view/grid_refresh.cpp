#include "view/grid_refresh.h"

// No spreadsheet window exists yet, so there is nothing to repaint.
void refresh_all_grids(int32_t) {}
