#include "files/fnd_row_deletes.h"

#include <cstring>

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"

namespace {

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

// The working list mirrors the loads of the current category in table order.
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

bool polygon_holds(const int32_t* points, int32_t count, int32_t point)
{
    for (int32_t i = 0; i < count && i < fnd_polygon_size; ++i)
        if (points[i] == point)
            return true;
    return false;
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

void renumber_points_after(int32_t point)
{
    for_each_fnd_point_reference([point](int32_t& reference) { lower_above(reference, point); });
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
    for (int32_t i = 0; i < fnd_strip_count; ++i)
        polygon(fnd_strips[i].points, fnd_strips[i].point_count);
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
}

void delete_point_load_row(int32_t row, int32_t mode)
{
    if (mode == 2)
        row = row_in_category(fnd_point_loads, fnd_point_load_count, cur_point_load_category, row);
    if (remove_row(fnd_point_loads, fnd_point_load_count, row))
        refresh_working_list(fnd_point_loads, fnd_point_load_count, cur_point_load_category,
                             cur_FNDpoint_loads, cur_FNDpoint_load_count);
}

void delete_line_load_row(int32_t row, int32_t mode)
{
    if (mode == 0)
        row = row_in_category(fnd_line_loads, fnd_line_load_count, cur_line_load_category, row);
    if (remove_row(fnd_line_loads, fnd_line_load_count, row))
        refresh_working_list(fnd_line_loads, fnd_line_load_count, cur_line_load_category,
                             cur_FNDline_loads, cur_FNDline_load_count);
}

void delete_area_load_row(int32_t row, int32_t mode)
{
    if (mode == 0)
        row = row_in_category(fnd_area_loads, fnd_area_load_count, cur_area_load_category, row);
    if (remove_row(fnd_area_loads, fnd_area_load_count, row))
        refresh_working_list(fnd_area_loads, fnd_area_load_count, cur_area_load_category,
                             cur_FNDarea_loads, cur_FNDarea_load_count);
}

// Nothing in the layout tables refers to a beam by number, so no references need lowering.
void delete_beam_row(int32_t n)
{
    remove_row(fnd_beams, fnd_beam_count, n - 1);
}

void delete_pedestal_row(int32_t n)
{
    remove_row(fnd_pedestals, fnd_pedestal_count, n - 1);
}

void delete_slab_row(int32_t row)
{
    remove_row(fnd_slabs, fnd_slab_count, row);
}

void delete_retaining_wall_row(int32_t row)
{
    remove_row(fnd_retainingwall_values, fnd_retaining_wall_count, row);
}

void delete_soil_region_row(int32_t row)
{
    remove_row(fnd_soil_regions, fnd_soil_region_count, row);
}

void delete_point_support_row(int32_t row)
{
    remove_row(fnd_point_supports, fnd_point_support_count, row);
}

// The strip's design cuts are kept by the strip design, which holds none yet.
void delete_design_strip_row(int32_t row)
{
    remove_row(fnd_strips, fnd_strip_count, row);
}

void delete_point_row(int32_t row)
{
    if (row < 0 || row >= fnd_point_count)
        return;
    const int32_t point = row + 1;
    // Every item that names the point goes, so that no reference is left pointing at the
    // removed point or, after renumbering, at its neighbour.
    delete_referring(fnd_beams, fnd_beam_count,
                     [&](const fnd_beam& b) { return b.start_point == point || b.end_point == point; },
                     [](int32_t r) { delete_beam_row(r + 1); });
    delete_referring(fnd_pedestals, fnd_pedestal_count,
                     [&](const fnd_pedestal& p) { return p.point == point; },
                     [](int32_t r) { delete_pedestal_row(r + 1); });
    delete_referring(fnd_slabs, fnd_slab_count,
                     [&](const fnd_slab& s) { return polygon_holds(s.points, s.point_count, point); },
                     delete_slab_row);
    delete_referring(fnd_soil_regions, fnd_soil_region_count,
                     [&](const fnd_soil_region& s) { return polygon_holds(s.points, s.point_count, point); },
                     delete_soil_region_row);
    delete_referring(fnd_strips, fnd_strip_count,
                     [&](const fnd_strip& s) { return polygon_holds(s.points, s.point_count, point); },
                     delete_design_strip_row);
    delete_referring(fnd_point_loads, fnd_point_load_count,
                     [&](const fnd_point_load& l) { return l.point == point; },
                     [](int32_t r) { delete_point_load_row(r, 1); });
    delete_referring(fnd_line_loads, fnd_line_load_count,
                     [&](const fnd_line_load& l) { return l.start_point == point || l.end_point == point; },
                     [](int32_t r) { delete_line_load_row(r, 1); });
    delete_referring(fnd_area_loads, fnd_area_load_count,
                     [&](const fnd_area_load& l) { return polygon_holds(l.points, l.point_count, point); },
                     [](int32_t r) { delete_area_load_row(r, 1); });
    delete_referring(fnd_point_supports, fnd_point_support_count,
                     [&](const fnd_point_support& s) { return s.point == point; },
                     delete_point_support_row);
    if (fnd_retainingwall_values)
        delete_referring(fnd_retainingwall_values, fnd_retaining_wall_count,
                         [&](const fnd_retaining_wall& w) { return w.start_point == point || w.end_point == point; },
                         delete_retaining_wall_row);
    remove_row(fnd_points, fnd_point_count, row);
    renumber_points_after(point);
}
