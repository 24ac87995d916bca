#include "analysis/fnd_plan_outlines.h"

#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <vector>

#include "model/plane_geometry.h"
#include "core/alloc_failure.h"
#include "design/footing_plan_records.h"
#include "floor/plan_polygon_predicates.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/polygon_engine.h"
#include "units/unit_factors.h"
#include "model/pile_cap_geometry.h"
#include "model/plan_item_geometry.h"

bool (*current_plan_view)(plan_view_flags* flags) = nullptr;

namespace {

constexpr double close_tolerance = 1e-5;
constexpr double straight_turn = 1e-4;

struct outline {
    int32_t count = 0;
    double x[fnd_polygon_size];
    double z[fnd_polygon_size];

    void add(double px, double pz)
    {
        if (count < fnd_polygon_size) {
            x[count] = px;
            z[count] = pz;
            ++count;
        }
    }
};

// Bad point numbers are skipped rather than read past the table.
void add_points(outline& out, const int32_t* points, int32_t count)
{
    const int32_t n = count < 0 ? 0 : (count > fnd_polygon_size ? fnd_polygon_size : count);
    for (int32_t i = 0; i < n; ++i)
        if (points[i] >= 1 && points[i] <= fnd_point_count)
            out.add(fnd_points[points[i] - 1].z, fnd_points[points[i] - 1].x);
}

polygon_record* build_polygon(const outline& out)
{
    polygon_record* polygon = new_polygon("cur_poly in calc_soil");
    polygon_vertex* first = nullptr;
    polygon_vertex* last = nullptr;
    for (int32_t i = 0; i < out.count; ++i) {
        polygon_vertex* v = new_polygon_vertex(out.x[i], out.z[i], "area node");
        if (!first) {
            first = v;
            polygon->min_x = polygon->max_x = v->x;
            polygon->min_z = polygon->max_z = v->z;
        } else {
            last->next = v;
            v->previous = last;
        }
        last = v;
    }
    if (!first)
        return polygon;
    // A closing point repeating the first, or lying on the line back to it, adds no corner.
    if (last != first) {
        const bool repeats = std::hypot(last->x - first->x, last->z - first->z) <= close_tolerance;
        const polygon_vertex* before = last->previous;
        if (repeats || (before != first &&
                        std::fabs(turn_sine_unguarded(before->x, before->z, last->x, last->z, first->x,
                                                 first->z)) < straight_turn)) {
            polygon_vertex* dropped = last;
            last = last->previous;
            last->next = nullptr;
            delete dropped;
        }
    }
    last->next = first;
    first->previous = last;
    polygon->ring = first;
    polygon_clean(polygon);
    if (polygon_area_bounds(polygon) > 0.0)
        polygon_reverse(polygon);
    return polygon;
}

uint8_t view_flag(const uint8_t* flags, int32_t row)
{
    // Every item is selected when it is created, so a view without flags sees them so.
    return flags ? flags[row] : uint8_t{1};
}

bool passes_filter(int32_t filter, int32_t row, int32_t wanted_row, uint8_t flag)
{
    switch (filter) {
    case plan_filter_all:      return true;
    case plan_filter_row:      return row == wanted_row;
    case plan_filter_shown:    return (flag & 2) == 0;
    case plan_filter_selected: return (flag & 2) == 0 && (flag & 1) != 0;
    }
    return false;
}

bool read_view(plan_view_flags& view)
{
    return current_plan_view && current_plan_view(&view);
}

const uint8_t* view_flags_of(int32_t kind)
{
    plan_view_flags view;
    if (!read_view(view))
        return nullptr;
    switch (kind) {
    case plan_item_slab:           return view.slab;
    case plan_item_soil_region:    return view.soil_region;
    case plan_item_strip:          return view.strip;
    case plan_item_retaining_wall: return view.retaining_wall;
    }
    return nullptr;
}

int32_t row_count_of(int32_t kind)
{
    switch (kind) {
    case plan_item_slab:           return fnd_slab_count;
    case plan_item_soil_region:    return fnd_soil_region_count;
    case plan_item_area_load:      return fnd_area_load_count;
    case plan_item_strip:          return fnd_strip_count;
    case plan_item_retaining_wall: return fnd_retainingwall_values ? fnd_retaining_wall_count : 0;
    }
    return 0;
}

// Loads of the view's category whose every point is selected in the view.
bool area_load_shown(int32_t row)
{
    const fnd_area_load& load = fnd_area_loads[row];
    plan_view_flags view;
    if (!read_view(view))
        return true;
    if (load.category != view.shown_category)
        return false;
    const int32_t n = load.point_count > fnd_polygon_size ? fnd_polygon_size : load.point_count;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t p = load.points[i];
        if (p < 1 || p > fnd_point_count)
            return false;
        if (view.joint_selection && (view.joint_selection[p - 1] & 1) == 0)
            return false;
    }
    return true;
}

bool row_qualifies(int32_t kind, int32_t row, int32_t wanted_row, int32_t filter)
{
    if (kind == plan_item_area_load)
        return filter == plan_filter_row ? row == wanted_row : area_load_shown(row);
    return passes_filter(filter, row, wanted_row, view_flag(view_flags_of(kind), row));
}

void row_outline(int32_t kind, int32_t row, outline& out)
{
    switch (kind) {
    case plan_item_slab:
        add_points(out, fnd_slabs[row].points, fnd_slabs[row].point_count);
        break;
    case plan_item_soil_region:
        add_points(out, fnd_soil_regions[row].points, fnd_soil_regions[row].point_count);
        break;
    case plan_item_area_load:
        add_points(out, fnd_area_loads[row].points, fnd_area_loads[row].point_count);
        break;
    case plan_item_strip: {
        const fnd_strip& strip = fnd_strips[row];
        const int32_t n = strip.point_count > fnd_polygon_size ? fnd_polygon_size
                                                               : strip.point_count;
        for (int32_t i = 0; i < n; ++i)
            if (strip.points[i] >= 0 && strip.points[i] < fnd_polygon_size)
                out.add(strip.vertex_x[strip.points[i]], strip.vertex_z[strip.points[i]]);
        break;
    }
    case plan_item_retaining_wall: {
        double first[wall_box_entries], heights[wall_box_entries], second[wall_box_entries];
        first[8] = std::numeric_limits<double>::quiet_NaN();
        member_end_coords(row, first, heights, second);
        if (!std::isnan(first[8]))
            for (int32_t k = 8; k < 12; ++k)
                out.add(first[k], second[k]);
        break;
    }
    }
}

struct chain_builder {
    polygon_record* head = nullptr;
    polygon_record* tail = nullptr;

    void append(const outline& out)
    {
        polygon_record* polygon = build_polygon(out);
        if (!head) {
            head = polygon;
        } else {
            tail->forward = polygon;
            polygon->backward = tail;
        }
        tail = polygon;
    }
};

polygon_record* row_chain(int32_t kind, int32_t* count_out, int32_t row, int32_t filter)
{
    chain_builder chain;
    int32_t count = 0;
    for (int32_t r = row_count_of(kind) - 1; r >= 0; --r) {
        if (!row_qualifies(kind, r, row, filter))
            continue;
        ++count;
        outline out;
        row_outline(kind, r, out);
        chain.append(out);
    }
    *count_out = kind == plan_item_area_load && filter == plan_filter_row ? 0 : count;
    return chain.head;
}

void footing_outline(const footing_plan_record& record, double angle, outline& out)
{
    const fnd_point& point = fnd_points[record.support_index];
    const double offset_scale = section_dimension_factor / length_unit_factor;
    const double cx = point.z + record.ecc_z * offset_scale;
    const double cz = point.x + record.ecc_x * offset_scale;
    const double a = record.length, b = record.width;
    const double r = std::hypot(a / 2.0, b / 2.0);
    constexpr double to_degrees = 180.0 / std::numbers::pi;
    constexpr double to_radians = std::numbers::pi / 180.0;
    const double corner_angles[4] = {std::atan2(b, a) * to_degrees,
                                     std::atan2(a, b) * to_degrees + 90.0,
                                     std::atan2(b, a) * to_degrees + 180.0,
                                     std::atan2(a, b) * to_degrees + 270.0};
    for (double corner : corner_angles) {
        const double t = (corner - angle) * to_radians;
        out.add(cx + r * std::cos(t), cz + r * std::sin(t));
    }
}

polygon_record* footing_chain(int32_t* count_out)
{
    chain_builder chain;
    int32_t count = 0, record = 0;
    for (int32_t s = 0; s < fnd_point_support_count; ++s) {
        const fnd_point_support& support = fnd_point_supports[s];
        if (support.definition < 0 || support.definition >= fnd_footing_def_count)
            continue;
        const int32_t index = record++;
        if (index >= footing_record_count)
            continue;
        const footing_plan_record& design = footing_plan_records[index];
        if (!design.designed || design.support_index < 0 ||
            design.support_index >= fnd_point_count)
            continue;
        ++count;
        outline out;
        footing_outline(design, support.angle, out);
        chain.append(out);
    }
    *count_out = count;
    return chain.head;
}

polygon_record* pile_cap_chain(int32_t* count_out)
{
    chain_builder chain;
    int32_t count = 0;
    const int32_t first_cap = fnd_footing_def_count + fnd_pile_def_count;
    for (int32_t s = 0; s < fnd_point_support_count; ++s) {
        const fnd_point_support& support = fnd_point_supports[s];
        if (support.definition < first_cap)
            continue;
        ++count;
        double* cap_first = new (std::nothrow) double[pile_cap_corner_capacity];
        if (!cap_first)
            alloc_failure_exit("Z_capcor");
        double* cap_second = new (std::nothrow) double[pile_cap_corner_capacity];
        if (!cap_second)
            alloc_failure_exit("X_capcor");
        double pile_first[pile_cap_corner_capacity], pile_second[pile_cap_corner_capacity];
        int32_t corners = 0, piles = 0;
        pile_cap_geometry(support.definition - first_cap, support.point, s, cap_first, cap_second, nullptr,
                          nullptr, nullptr, nullptr, &corners, pile_first, pile_second, &piles, 1);
        outline out;
        for (int32_t k = 0; k < corners && k < pile_cap_corner_capacity; ++k)
            out.add(cap_first[k], cap_second[k]);
        delete[] cap_first;
        delete[] cap_second;
        chain.append(out);
    }
    *count_out = count;
    return chain.head;
}

}  // namespace

polygon_record* calc_soil(int32_t kind, int32_t* count_out, int32_t row, int32_t filter)
{
    int32_t count = 0;
    polygon_record* head = nullptr;
    switch (kind) {
    case plan_item_footing:  head = footing_chain(&count); break;
    case plan_item_pile_cap: head = pile_cap_chain(&count); break;
    case plan_item_slab:
    case plan_item_soil_region:
    case plan_item_area_load:
    case plan_item_strip:
    case plan_item_retaining_wall:
        head = row_chain(kind, &count, row, filter);
        break;
    }
    if (count_out)
        *count_out = count;
    return head;
}

namespace {

// The outlines of one kind with what the point test needs of each.
struct built_outlines {
    polygon_record* head = nullptr;
    int32_t count = 0;
    std::vector<int32_t> flags;
    std::vector<concave_scan*> scans;

    void build(int32_t kind, int32_t filter)
    {
        head = calc_soil(kind, &count, 0, filter);
        for (polygon_record* p = head; p; p = p->forward) {
            flags.push_back(polygon_turn_flags(p));
            scans.push_back(flags.back() == 3 ? prep_concave3(p) : nullptr);
        }
    }
    void release()
    {
        for (concave_scan* scan : scans)
            free_concave_scan(scan);
        free_polygon_list(head);
        *this = built_outlines{};
    }
    int32_t find(double x, double z) const
    {
        int32_t number = count;
        size_t i = 0;
        for (polygon_record* p = head; p; p = p->forward, --number, ++i) {
            int32_t on_edge = 0;
            if (point_in_polygon(x, z, p, flags[i], scans[i], &on_edge) || on_edge)
                return number;
        }
        return -1;
    }
};

constexpr int32_t plan_item_kinds = 8;
int32_t lookup_scopes_open = 0;
built_outlines scoped[plan_item_kinds];
bool scoped_built[plan_item_kinds] = {};

}  // namespace

plan_item_lookup_scope::plan_item_lookup_scope()
{
    ++lookup_scopes_open;
}

plan_item_lookup_scope::~plan_item_lookup_scope()
{
    if (--lookup_scopes_open > 0)
        return;
    for (int32_t k = 0; k < plan_item_kinds; ++k) {
        scoped[k].release();
        scoped_built[k] = false;
    }
}

int32_t find_plan_item_at(int32_t kind, double x, double z, int32_t filter)
{
    if (lookup_scopes_open > 0 && filter == plan_filter_all && kind >= 0 && kind < plan_item_kinds) {
        if (!scoped_built[kind]) {
            scoped[kind].build(kind, filter);
            scoped_built[kind] = true;
        }
        return scoped[kind].find(x, z);
    }
    built_outlines outlines;
    outlines.build(kind, filter);
    const int32_t number = outlines.find(x, z);
    outlines.release();
    return number;
}
