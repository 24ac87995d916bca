#include "files/fnd_row_deletes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "core/alloc_failure.h"
#include "core/progress.h"
#include "design/design_cut_lists.h"
#include "model/fnd_definitions.h"
#include "model/fnd_plate_delete.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/view_notices.h"
#include "platform/windows.h"
#include "results/strip_design_cuts.h"

int32_t category_copy_point_loads = 1;
int32_t category_copy_line_loads = 1;
int32_t category_copy_area_loads = 1;

namespace {

constexpr int32_t load_category_count = 65;

// Closes the gap left by `row`; false when the row is not in the table.
template <typename Row>
bool remove_row(Row* table, int32_t& count, int32_t row)
{
    if (!table || row < 0 || row >= count)
        return false;
    std::memmove(&table[row], &table[row + 1], sizeof(Row) * static_cast<size_t>(count - row - 1));
    --count;
    model_saved = 0;
    return true;
}

// Table row of the index-th load of `category`, -1 when there are fewer.
template <typename Load>
int32_t row_in_category(const Load* table, int32_t count, int32_t category, int32_t index)
{
    for (int32_t row = 0; row < count && index >= 0; ++row)
        if (table[row].category == category && index-- == 0)
            return row;
    return -1;
}

// The working list mirrors the loads of the current category in table order, so it is rebuilt
// rather than merely shortened: a removed load of another category must not shorten it.
template <typename Load>
void refresh_working_list(const Load* table, int32_t count, int32_t category, Load* list,
                          int32_t& list_count)
{
    if (!list)
        return;
    list_count = 0;
    for (int32_t row = 0; row < count; ++row)
        if (table[row].category == category)
            list[list_count++] = table[row];
}

void refresh_point_load_list()
{
    refresh_working_list(fnd_point_loads, fnd_point_load_count, cur_point_load_category,
                         cur_FNDpoint_loads, cur_FNDpoint_load_count);
}

void refresh_line_load_list()
{
    refresh_working_list(fnd_line_loads, fnd_line_load_count, cur_line_load_category,
                         cur_FNDline_loads, cur_FNDline_load_count);
}

void refresh_area_load_list()
{
    refresh_working_list(fnd_area_loads, fnd_area_load_count, cur_area_load_category,
                         cur_FNDarea_loads, cur_FNDarea_load_count);
}

bool polygon_holds(const int32_t* points, int32_t count, int32_t point)
{
    for (int32_t i = 0; i < count && i < fnd_polygon_size; ++i)
        if (points[i] == point)
            return true;
    return false;
}

// Takes `point` out of a polygon's list, closing it up; returns the corners left.
int32_t drop_from_polygon(int32_t* points, int32_t& count, int32_t point)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < count && i < fnd_polygon_size; ++i)
        if (points[i] != point)
            points[kept++] = points[i];
    count = kept;
    return kept;
}

void lower_above(int32_t& reference, int32_t point)
{
    if (reference > point)
        --reference;
}

// Deletes, last first, every row for which `refers` holds.
template <typename Row, typename Refers, typename Delete>
void delete_referring(const Row* table, int32_t count, Refers refers, Delete remove)
{
    for (int32_t row = count - 1; row >= 0; --row)
        if (refers(table[row]))
            remove(row);
}

// A slab or soil region loses the corner and goes only when it no longer encloses an area.
template <typename Polygon, typename Delete>
void drop_corner(Polygon* table, int32_t count, int32_t point, Delete remove)
{
    for (int32_t row = count - 1; row >= 0; --row)
        if (polygon_holds(table[row].points, table[row].point_count, point)) {
            model_saved = 0;
            if (drop_from_polygon(table[row].points, table[row].point_count, point) <= 2)
                remove(row);
        }
}

void delete_plates_at(int32_t point)
{
    for (int32_t row = 0; fnd_plate_data && row < fnd_plate_count;) {
        const int32_t* c = fnd_plate_data[row].corners;
        // A deletion moves the next plate into this row, so the row is looked at again.
        if ((c[0] == point || c[1] == point || c[2] == point || c[3] == point) && delete_plate(row + 1))
            continue;
        ++row;
    }
}

void renumber_points_after(int32_t point)
{
    for_each_fnd_point_reference([point](int32_t& reference) { lower_above(reference, point); });
}

shown_category_function shown_category = nullptr;

// Category of the loads that a view-driven point-load delete removes.
int32_t shown_point_load_category()
{
    return shown_category ? shown_category(cur_point_load_category) : cur_point_load_category;
}

bool category_has_loads(int32_t category)
{
    auto in = [category](const auto* table, int32_t count) {
        for (int32_t row = 0; row < count; ++row)
            if (table[row].category == category)
                return true;
        return false;
    };
    return in(fnd_point_loads, fnd_point_load_count) || in(fnd_line_loads, fnd_line_load_count) ||
           in(fnd_area_loads, fnd_area_load_count);
}

template <typename Load>
std::unique_ptr<Load[]> scratch_table(int32_t rows, const char* label)
{
    std::unique_ptr<Load[]> table(new (std::nothrow) Load[static_cast<size_t>(rows)]);
    if (!table)
        alloc_failure_exit(label);
    return table;
}

// Appends copies of the source category's loads under the target category, up to `limit` rows
// in the table; `unmark` clears what must not travel with a copy.
template <typename Load, typename Unmark>
void copy_category(Load* table, int32_t& count, int32_t limit, Load* scratch, int32_t scratch_rows,
                   int32_t source, int32_t target, Unmark unmark)
{
    int32_t found = 0;
    for (int32_t row = 0; row < count && found < scratch_rows; ++row)
        if (table[row].category == source)
            scratch[found++] = table[row];
    const int32_t room = std::max(0, limit - count);
    if (found > room)
        progress().error("Loads have exceeded Grundo's limits! Not all loads copied.", "Error");
    const int32_t copied = std::min(found, room);
    for (int32_t i = 0; i < copied; ++i) {
        Load& copy = table[count++];
        copy = scratch[i];
        copy.category = target;
        unmark(copy);
    }
    if (copied > 0)
        model_saved = 0;
}

template <typename Load>
void remove_category(Load* table, int32_t& count, int32_t category)
{
    int32_t kept = 0;
    for (int32_t row = 0; row < count; ++row)
        if (table[row].category != category)
            table[kept++] = table[row];
    if (kept != count)
        model_saved = 0;
    count = kept;
}

}  // namespace

void for_each_fnd_point_reference(const std::function<void(int32_t&)>& change)
{
    auto polygon = [&](int32_t* points, int32_t count) {
        for (int32_t i = 0; i < count && i < fnd_polygon_size; ++i)
            change(points[i]);
    };
    for (int32_t i = 0; i < fnd_beam_count; ++i) {
        change(fnd_beams[i].start_point);
        change(fnd_beams[i].end_point);
    }
    for (int32_t i = 0; i < fnd_pedestal_count; ++i)
        change(fnd_pedestals[i].point);
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        polygon(fnd_slabs[i].points, fnd_slabs[i].point_count);
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        polygon(fnd_soil_regions[i].points, fnd_soil_regions[i].point_count);
    // A design strip keeps its own corner coordinates; its slots index them, not the points.
    for (int32_t i = 0; i < fnd_point_load_count; ++i)
        change(fnd_point_loads[i].point);
    for (int32_t i = 0; i < fnd_line_load_count; ++i) {
        change(fnd_line_loads[i].start_point);
        change(fnd_line_loads[i].end_point);
    }
    for (int32_t i = 0; i < fnd_area_load_count; ++i)
        polygon(fnd_area_loads[i].points, fnd_area_loads[i].point_count);
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        change(fnd_point_supports[i].point);
    for (int32_t i = 0; fnd_retainingwall_values && i < fnd_retaining_wall_count; ++i) {
        change(fnd_retainingwall_values[i].start_point);
        change(fnd_retainingwall_values[i].end_point);
    }
    for (int32_t i = 0; fnd_plate_data && i < fnd_plate_count; ++i)
        for (int32_t& corner : fnd_plate_data[i].corners)
            change(corner);
}

shown_category_function set_shown_category_function(shown_category_function function)
{
    const shown_category_function previous = shown_category;
    shown_category = function;
    return previous;
}

void delete_point_load_row(int32_t row, int32_t mode)
{
    if (mode == 1 || mode == 2) {
        if (mode == 2)
            row = row_in_category(fnd_point_loads, fnd_point_load_count, cur_point_load_category, row);
        if (remove_row(fnd_point_loads, fnd_point_load_count, row))
            refresh_point_load_list();
        return;
    }
    const int32_t point = row + 1;
    const int32_t category = shown_point_load_category();
    const int32_t before = fnd_point_load_count;
    delete_referring(fnd_point_loads, fnd_point_load_count,
                     [&](const fnd_point_load& l) { return l.point == point && l.category == category; },
                     [](int32_t r) { remove_row(fnd_point_loads, fnd_point_load_count, r); });
    if (fnd_point_load_count != before)
        refresh_point_load_list();
}

void delete_line_load_row(int32_t row, int32_t mode)
{
    if (mode == 0)
        row = row_in_category(fnd_line_loads, fnd_line_load_count, cur_line_load_category, row);
    if (remove_row(fnd_line_loads, fnd_line_load_count, row))
        refresh_line_load_list();
}

void delete_area_load_row(int32_t row, int32_t mode)
{
    if (mode == 0)
        row = row_in_category(fnd_area_loads, fnd_area_load_count, cur_area_load_category, row);
    if (remove_row(fnd_area_loads, fnd_area_load_count, row))
        refresh_area_load_list();
}

// Nothing in the layout tables refers to a beam by number, so no references need lowering.
void delete_beam_row(int32_t n)
{
    const int32_t before = fnd_beam_count;
    if (remove_row(fnd_beams, fnd_beam_count, n - 1))
        view_flags_row_deleted(view_flags_beams, n - 1, before);
}

void delete_pedestal_row(int32_t n)
{
    remove_row(fnd_pedestals, fnd_pedestal_count, n - 1);
}

void delete_slab_row(int32_t row)
{
    const int32_t before = fnd_slab_count;
    if (remove_row(fnd_slabs, fnd_slab_count, row))
        view_flags_row_deleted(view_flags_slabs, row, before);
}

void delete_retaining_wall_row(int32_t row)
{
    const int32_t before = fnd_retaining_wall_count;
    if (remove_row(fnd_retainingwall_values, fnd_retaining_wall_count, row))
        view_flags_row_deleted(view_flags_retaining_walls, row, before);
}

void delete_soil_region_row(int32_t row)
{
    const int32_t before = fnd_soil_region_count;
    if (remove_row(fnd_soil_regions, fnd_soil_region_count, row))
        view_flags_row_deleted(view_flags_soil_regions, row, before);
}

void delete_point_support_row(int32_t row)
{
    remove_row(fnd_point_supports, fnd_point_support_count, row);
}

void delete_design_strip_row(int32_t row)
{
    const int32_t before = fnd_strip_count;
    if (row < 0 || row >= before)
        return;
    free_design_cut_list(fnd_strip_cuts[row]);
    // The cuts are kept by strip row, so they follow their strips down.
    for (int32_t i = row; i < before - 1; ++i) {
        fnd_strip_cuts[i] = std::move(fnd_strip_cuts[i + 1]);
        fnd_strip_designs[i] = fnd_strip_designs[i + 1];
    }
    free_design_cut_list(fnd_strip_cuts[before - 1]);
    remove_row(fnd_strips, fnd_strip_count, row);
    view_flags_row_deleted(view_flags_strips, row, before);
}

void delete_point_row(int32_t row)
{
    if (row < 0 || row >= fnd_point_count)
        return;
    const int32_t point = row + 1;
    delete_referring(fnd_beams, fnd_beam_count,
                     [&](const fnd_beam& b) { return b.start_point == point || b.end_point == point; },
                     [](int32_t r) { delete_beam_row(r + 1); });
    drop_corner(fnd_slabs, fnd_slab_count, point, delete_slab_row);
    delete_referring(fnd_area_loads, fnd_area_load_count,
                     [&](const fnd_area_load& l) { return polygon_holds(l.points, l.point_count, point); },
                     [](int32_t r) { delete_area_load_row(r, 1); });
    drop_corner(fnd_soil_regions, fnd_soil_region_count, point, delete_soil_region_row);
    if (fnd_retainingwall_values)
        delete_referring(fnd_retainingwall_values, fnd_retaining_wall_count,
                         [&](const fnd_retaining_wall& w) { return w.start_point == point || w.end_point == point; },
                         delete_retaining_wall_row);
    delete_referring(fnd_point_loads, fnd_point_load_count,
                     [&](const fnd_point_load& l) { return l.point == point; },
                     [](int32_t r) { delete_point_load_row(r, 1); });
    delete_referring(fnd_point_supports, fnd_point_support_count,
                     [&](const fnd_point_support& s) { return s.point == point; },
                     delete_point_support_row);
    delete_referring(fnd_pedestals, fnd_pedestal_count,
                     [&](const fnd_pedestal& p) { return p.point == point; },
                     [](int32_t r) { delete_pedestal_row(r + 1); });
    delete_referring(fnd_line_loads, fnd_line_load_count,
                     [&](const fnd_line_load& l) { return l.start_point == point || l.end_point == point; },
                     [](int32_t r) { delete_line_load_row(r, 1); });
    delete_plates_at(point);
    const int32_t before = fnd_point_count;
    remove_row(fnd_points, fnd_point_count, row);
    renumber_points_after(point);
    view_flags_row_deleted(view_flags_points, row, before);
}

int32_t used_category_at(int32_t position)
{
    if (position < 0)
        return -1;
    for (int32_t category = 0; category < load_category_count; ++category)
        if (category_has_loads(category) && position-- == 0)
            return category;
    return -1;
}

void copy_load_category_loads(int32_t source_position, int32_t target)
{
    const int32_t source = used_category_at(source_position);
    if (source < 0)
        return;
    auto points = scratch_table<fnd_point_load>(cur_fnd_point_load_rows, "temp_FNDpoint_loads");
    auto lines = scratch_table<fnd_line_load>(cur_fnd_line_load_rows, "temp_FNDline_loads");
    auto areas = scratch_table<fnd_area_load>(cur_fnd_area_load_rows, "temp_FNDarea_loads");
    if (category_copy_point_loads)
        copy_category(fnd_point_loads, fnd_point_load_count, fnd_point_load_copy_limit, points.get(),
                      cur_fnd_point_load_rows, source, target,
                      [](fnd_point_load& l) { l.load_flag = 0; });
    if (category_copy_line_loads)
        copy_category(fnd_line_loads, fnd_line_load_count, fnd_line_load_copy_limit, lines.get(),
                      cur_fnd_line_load_rows, source, target,
                      [](fnd_line_load& l) { l.load_flag = 0; });
    if (category_copy_area_loads)
        copy_category(fnd_area_loads, fnd_area_load_count, fnd_area_load_copy_limit, areas.get(),
                      cur_fnd_area_load_rows, source, target, [](fnd_area_load&) {});
    refresh_point_load_list();
    refresh_line_load_list();
    refresh_area_load_list();
}

void clear_load_category_loads(int32_t position)
{
    const int32_t category = used_category_at(position);
    if (category < 0)
        return;
    // One pass per table and one refresh of each working list, not one per load.
    remove_category(fnd_point_loads, fnd_point_load_count, category);
    remove_category(fnd_line_loads, fnd_line_load_count, category);
    remove_category(fnd_area_loads, fnd_area_load_count, category);
    refresh_point_load_list();
    refresh_line_load_list();
    refresh_area_load_list();
}
