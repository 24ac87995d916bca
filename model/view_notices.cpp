#include "model/view_notices.h"

namespace {

view_notices installed = {};

}  // namespace

view_notices set_view_notices(const view_notices& notices)
{
    const view_notices previous = installed;
    installed = notices;
    return previous;
}

void view_flags_row_added(int32_t table, int32_t row)
{
    if (installed.row_added)
        installed.row_added(table, row);
}

void view_flags_beam_inserted(int32_t row)
{
    if (installed.beam_inserted)
        installed.beam_inserted(row);
}

void view_flags_row_deleted(int32_t table, int32_t row, int32_t count_before)
{
    if (installed.row_deleted)
        installed.row_deleted(table, row, count_before);
}

void view_flags_row_removed(int32_t table, int32_t row, int32_t count_after)
{
    if (installed.row_removed)
        installed.row_removed(table, row, count_after);
}

void view_flags_floor_point_inserted(int32_t floor, int32_t position)
{
    if (installed.floor_point_inserted)
        installed.floor_point_inserted(floor, position);
}

void windows_floor_removed(int32_t floor)
{
    if (installed.floor_removed)
        installed.floor_removed(floor);
}

void grids_model_changed(int32_t mode)
{
    if (installed.grids_changed)
        installed.grids_changed(mode);
}
