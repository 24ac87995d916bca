#include "view/grid_refresh.h"

#include "sheets/result_tables.h"

// The data spreadsheets repaint themselves; the result tables take the current unit labels and
// code symbols into their column titles and open browsers.
void refresh_all_grids(int32_t)
{
    retitle_result_tables();
}
