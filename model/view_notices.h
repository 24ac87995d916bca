// What the model tells the open windows when its tables change: the model views keep one
// selection flag per row, show one floor and sit beside spreadsheets that show the tables. The
// view layer installs the functions that follow the change (install_view_notices in
// view/view_notices.h) at start-up; with none installed the tables change alone.
#pragma once

#include <cstdint>

// The per-row flag arrays of a view. Frame joints, foundation points and floor points share the
// point flags; frame members and foundation beams the beam flags.
enum view_flag_table : int32_t {
    view_flags_points = 1,
    view_flags_beams = 2,
    view_flags_plates = 3,
    view_flags_slabs = 4,
    view_flags_retaining_walls = 5,
    view_flags_soil_regions = 6,
    view_flags_strips = 7,
    view_flags_wall_panels = 8,
    view_flags_solids = 9,
};

struct view_notices {
    void (*row_added)(int32_t table, int32_t row);
    void (*beam_inserted)(int32_t row);
    void (*row_deleted)(int32_t table, int32_t row, int32_t count_before);
    void (*row_removed)(int32_t table, int32_t row, int32_t count_after);
    void (*floor_point_inserted)(int32_t floor, int32_t position);
    void (*floor_removed)(int32_t floor);
    void (*grids_changed)(int32_t mode);
};

// Returns the notices it replaces.
view_notices set_view_notices(const view_notices& notices);

// A new row (0-based) of the table: every model view marks it selected.
void view_flags_row_added(int32_t table, int32_t row);
// A foundation beam inserted at `row` (fnd_beam_count already counts it): every model view opens
// a selected slot there in its beam flags.
void view_flags_beam_inserted(int32_t row);
// In every model view, moves the table's flags after `row` (0-based) down by one and sets the
// flag freed at `count_before` - 1 to selected. Used by the foundation deletes.
void view_flags_row_deleted(int32_t table, int32_t row, int32_t count_before);
// The same after a frame row was removed: the flag freed at `count_after` (the table's count
// after the delete) becomes selected.
void view_flags_row_removed(int32_t table, int32_t row, int32_t count_after);
// A point inserted at row `position` of floor `floor` (or of the foundation points): the views
// showing it open a selected slot there.
void view_flags_floor_point_inserted(int32_t floor, int32_t position);
// Floor `floor` was taken out of the floor table: views and spreadsheets of that floor close,
// those of higher floors follow their floor's new number.
void windows_floor_removed(int32_t floor);
// The open data spreadsheets show the model anew.
void grids_model_changed(int32_t mode);
