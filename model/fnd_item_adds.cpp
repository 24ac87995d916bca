#include "model/fnd_item_adds.h"

#include "core/progress.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "design/strip_boundary.h"
#include "mesh/fnd_mesh_state.h"
#include "mesh/slab_boundary_check.h"
#include "model/fnd_item_tools.h"
#include "model/view_notices.h"
#include "platform/message_box.h"
#include "results/result_buffers.h"
#include "settings/settings_values.h"

namespace {

// Labels compare without case after trimming blanks at both ends.
bool same_label(const char* a, const char* b)
{
    auto trim = [](const char*& s, size_t& n) {
        n = std::strlen(s);
        while (n && *s == ' ') { ++s; --n; }
        while (n && s[n - 1] == ' ') --n;
    };
    size_t na = 0, nb = 0;
    trim(a, na);
    trim(b, nb);
    if (na != nb)
        return false;
    for (size_t i = 0; i < na; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Writes prefix + n (n from the new count up) into `label`, the first that no row 0..count-1
// holds. `label_at` gives a row's label.
template <class LabelAt>
void unique_fnd_label(const char* prefix, int32_t count, LabelAt label_at, char* label)
{
    for (int32_t n = count;; ++n) {
        char text[label_size * 2];
        std::snprintf(text, sizeof text, "%s%d", prefix, n);
        char padded[label_size];
        set_padded_text(padded, text, label_size - 1);
        bool taken = false;
        for (int32_t r = 0; r < count && !taken; ++r)
            taken = same_label(label_at(r), padded);
        if (!taken) {
            std::memcpy(label, padded, label_size);
            return;
        }
    }
}

bool joins(int32_t start, int32_t end, int32_t p, int32_t q)
{
    return (start == p && end == q) || (start == q && end == p);
}

bool beam_joins(int32_t p, int32_t q)
{
    for (int32_t i = 0; i < fnd_beam_count; ++i)
        if (joins(fnd_beams[i].start_point, fnd_beams[i].end_point, p, q))
            return true;
    return false;
}

bool wall_joins(int32_t p, int32_t q)
{
    for (int32_t i = 0; fnd_retainingwall_values && i < fnd_retaining_wall_count; ++i)
        if (joins(fnd_retainingwall_values[i].start_point, fnd_retainingwall_values[i].end_point,
                  p, q))
            return true;
    return false;
}

// Copies at most the polygon's room of point numbers.
int32_t store_points(int32_t* slots, int32_t count, const int32_t* points)
{
    const int32_t kept = count < 0 ? 0 : (count > fnd_polygon_size ? fnd_polygon_size : count);
    for (int32_t i = 0; i < kept; ++i)
        slots[i] = points ? points[i] : 0;
    return kept;
}

}  // namespace

int32_t add_fnd_beam(int32_t start, int32_t end, fnd_beam beam_template, int32_t check,
                     int32_t row)
{
    if (fnd_beam_count >= fnd_beam_capacity)
        return 0;
    if (check && (beam_joins(start, end) || wall_joins(start, end)))
        return 0;
    if (row < 0 || row > fnd_beam_count)
        row = fnd_beam_count;
    std::memmove(&fnd_beams[row + 1], &fnd_beams[row],
                 sizeof(fnd_beam) * static_cast<size_t>(fnd_beam_count - row));
    ++fnd_beam_count;
    fnd_beam& beam = fnd_beams[row];
    init_fnd_member(&beam);
    beam = beam_template;
    beam.result_value = -1.0;
    beam.start_point = start;
    beam.end_point = end;
    beam.design_rule = 0;
    set_padded_text(beam.flexural_layout, "Optimize", label_size - 1);
    set_padded_text(beam.shear_layout, "Optimize", label_size - 1);
    reset_member_results_slot(fnd_beam_count - 1);
    unique_fnd_label(program_settings.fnd_beamprefix, fnd_beam_count,
                     [](int32_t r) { return fnd_beams[r].label; }, beam.label);
    view_flags_beam_inserted(row);
    return 1;
}

int32_t add_retaining_wall(int32_t start, int32_t end, fnd_retaining_wall wall_template,
                           int32_t check, int32_t row)
{
    if (!fnd_retainingwall_values || fnd_retaining_wall_count >= fnd_retaining_wall_capacity ||
        start == end)
        return 0;
    if (check && (wall_joins(start, end) || beam_joins(start, end)))
        return 0;
    if (row < 0 || row > fnd_retaining_wall_count)
        row = fnd_retaining_wall_count;
    std::memmove(&fnd_retainingwall_values[row + 1], &fnd_retainingwall_values[row],
                 sizeof(fnd_retaining_wall) * static_cast<size_t>(fnd_retaining_wall_count - row));
    ++fnd_retaining_wall_count;
    fnd_retaining_wall& wall = fnd_retainingwall_values[row];
    init_fnd_retaining_wall(&wall);
    wall = wall_template;
    wall.start_point = start;
    wall.end_point = end;
    wall.wall_attr[1] = 3;
    unique_fnd_label(program_settings.fnd_retainwallprefix, fnd_retaining_wall_count,
                     [](int32_t r) { return fnd_retainingwall_values[r].label; }, wall.label);
    fnd_node_count = fnd_point_count;
    view_flags_row_added(view_flags_retaining_walls, fnd_retaining_wall_count - 1);
    return 1;
}

void add_fnd_pedestal(int32_t point)
{
    if (fnd_pedestal_count >= fnd_pedestal_capacity)
        return;
    for (int32_t i = 0; i < fnd_pedestal_count; ++i)
        if (fnd_pedestals[i].point == point)
            return;
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        const fnd_point_support& support = fnd_point_supports[i];
        if (support.point != point || support.definition < 0)
            continue;
        const bool footing = support.definition < fnd_footing_def_count;
        const bool pile_cap = support.definition >= fnd_footing_def_count + fnd_pile_def_count;
        if (footing || pile_cap)
            return;
    }
    fnd_pedestal& pedestal = fnd_pedestals[fnd_pedestal_count++];
    pedestal = fnd_pedestal_tool;
    pedestal.point = point;
}

int32_t add_fnd_slab(int32_t added, int32_t point_count, const int32_t* points)
{
    if (fnd_slab_count + added >= fnd_slab_capacity)
        return fnd_slab_count;
    const int32_t row = fnd_slab_count;
    fnd_slab& slab = fnd_slabs[row];
    init_fnd_slab_item(&slab);
    slab.point_count = store_points(slab.points, point_count, points);
    if (const int32_t rejected = check_slab_boundary(row, 1))
        return rejected;
    ++fnd_slab_count;
    unique_fnd_label(program_settings.fnd_slabprefix, fnd_slab_count,
                     [](int32_t r) { return fnd_slabs[r].label; }, slab.label);
    slab.material = fnd_slab_tool.material;
    slab.thickness = fnd_slab_tool.thickness;
    slab.slab_attr = 3;
    view_flags_row_added(view_flags_slabs, row);
    return 1;
}

int32_t add_soil_region(int32_t added, int32_t point_count, const int32_t* points)
{
    if (fnd_soil_region_count + added >= fnd_soil_region_capacity)
        return fnd_soil_region_count;
    fnd_soil_region_count += added;
    const int32_t row = fnd_soil_region_count - 1;
    fnd_soil_region& region = fnd_soil_regions[row];
    init_soil_region(&region);
    region.point_count = store_points(region.points, point_count, points);
    unique_fnd_label(program_settings.fnd_springprefix, fnd_soil_region_count,
                     [](int32_t r) { return fnd_soil_regions[r].label; }, region.label);
    region.subgrade_modulus = fnd_soil_region_tool.subgrade_modulus;
    region.allowable_bearing = fnd_soil_region_tool.allowable_bearing;
    region.is_gross = fnd_soil_region_tool.is_gross;
    region.region_attr = 1;
    view_flags_row_added(view_flags_soil_regions, row);
    return 1;
}

int32_t add_fnd_area_load(int32_t added, int32_t point_count, const int32_t* points)
{
    if (fnd_area_load_count + added >= fnd_area_load_capacity)
        return fnd_area_load_count;
    fnd_area_load_count += added;
    fnd_area_load& load = fnd_area_loads[fnd_area_load_count - 1];
    init_fnd_area_load(&load);
    load.point_count = store_points(load.points, point_count, points);
    unique_fnd_label(program_settings.fnd_arealdprefix, fnd_area_load_count,
                     [](int32_t r) { return fnd_area_loads[r].label; }, load.label);
    load.magnitude = fnd_area_load_tool.magnitude;
    load.category = fnd_area_load_tool.category;
    return load.category;
}

void add_fnd_design_strip(int32_t added, int32_t point_count, const int32_t*)
{
    if (fnd_strip_count + added >= fnd_strip_capacity)
        return;
    const int32_t row = fnd_strip_count;
    fnd_strip& strip = fnd_strips[row];
    init_design_strip(&strip);
    const int32_t kept = point_count < 0 ? 0
                         : (point_count > fnd_polygon_size ? fnd_polygon_size : point_count);
    strip.point_count = kept;
    for (int32_t i = 0; i < kept; ++i) {
        strip.points[i] = i;
        strip.vertex_x[i] = drawn_polygon_x[i];
        strip.vertex_z[i] = drawn_polygon_z[i];
    }
    // The strip's corners are drawn vertices, not layout points, so the polygon is judged from
    // its own coordinates.
    if (kept < 3 || polygon_self_intersects(strip.vertex_x, strip.vertex_z, kept)) {
        progress().warning("Design Strip has one or more intersecting boundary. Can not add it!", nullptr);
        return;
    }
    ++fnd_strip_count;
    unique_fnd_label(program_settings.fnd_designstrprefix, fnd_strip_count,
                     [](int32_t r) { return fnd_strips[r].label; }, strip.label);
    strip.rebar_angle = fnd_strip_tool.rebar_angle;
    strip.design_rule = fnd_strip_tool.design_rule;
    strip.cut_count = fnd_strip_tool.cut_count;
    strip.strip_flag = 1;
    view_flags_row_added(view_flags_strips, row);
}
