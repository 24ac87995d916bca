// Overlap and placement checks of slabs, supports, pile caps and retaining walls: the model
// checks before a solution stop it; the checks after it only warn.
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "design/punching_records.h"
#include "design/design_all_footings.h"
#include "design/element_plan.h"
#include "design/footing_plan_records.h"
#include "design/footing_support_checks.h"
#include "analysis/fnd_plan_outlines.h"
#include "core/error_state.h"
#include "core/warning_log.h"
#include "design/fnd_design_passes.h"
#include "floor/plan_polygon_predicates.h"
#include "floor/plan_segment_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/pile_cap_geometry.h"
#include "model/plan_item_geometry.h"
#include "model/polygon_boolean.h"
#include "model/polygon_engine.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t slab_overlap_error = 2190;
constexpr int32_t cap_in_slab_error = 2188;
constexpr int32_t support_on_wall_error = 2288;
constexpr int32_t walls_cross_error = 2292;
constexpr double on_wall_tolerance = 0.001;
constexpr int32_t cap_corners = 4;

// A trimmed copy of a fixed-width label.
std::string trimmed(const char* text, size_t width)
{
    size_t n = strnlen(text, width);
    size_t start = 0;
    while (start < n && text[start] == ' ')
        ++start;
    while (n > start && text[n - 1] == ' ')
        --n;
    return std::string(text + start, n - start);
}

void warn(const char* format, const std::string& a, const std::string& b = std::string())
{
    char text[warning_text_length + 1];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
    add_warning_message(text);
}

bool valid(int32_t point) { return point >= 1 && point <= fnd_point_count; }


// The outline of one item of a kind, freed with the holder.
struct outline {
    polygon_record* polygon = nullptr;
    bool owned = true;
    int32_t turn = 0;
    concave_scan* scan = nullptr;
    outline(int32_t kind, int32_t row)
    {
        int32_t count = 0;
        polygon = calc_soil(kind, &count, row, plan_filter_row);
        prepare();
    }
    // One polygon of a chain someone else frees.
    explicit outline(polygon_record* member) : polygon(member), owned(false) { prepare(); }
    void prepare()
    {
        if (polygon) {
            turn = polygon_turn_flags(polygon);
            if (turn == 3)
                scan = prep_concave3(polygon);
        }
    }
    ~outline()
    {
        if (scan)
            free_concave_scan(scan);
        if (polygon && owned)
            free_polygon_list(polygon);
    }
    outline(const outline&) = delete;
    outline& operator=(const outline&) = delete;
    // Inside, an edge not counting: neighbours that share an edge do not overlap.
    bool holds(double x, double z) const
    {
        int32_t on_edge = 0;
        return polygon && point_in_polygon(x, z, polygon, turn, scan, &on_edge) != 0 && on_edge == 0;
    }
};

// Pile caps come as one chain in support order, whatever the row asked for.
struct cap_outline_chain {
    polygon_record* head = nullptr;
    std::vector<std::unique_ptr<outline>> caps;
    cap_outline_chain()
    {
        int32_t count = 0;
        head = calc_soil(plan_item_pile_cap, &count, 0, plan_filter_all);
        for (polygon_record* p = head; p; p = p->forward == head ? nullptr : p->forward)
            caps.push_back(std::make_unique<outline>(p));
    }
    ~cap_outline_chain()
    {
        caps.clear();
        free_polygon_list(head);
    }
    cap_outline_chain(const cap_outline_chain&) = delete;
    cap_outline_chain& operator=(const cap_outline_chain&) = delete;
};

// The designed footings, in support order as calc_soil chains them: the support row, the label
// of the footing's design record, its four outline corners and its outline.
struct footing_outline_chain {
    struct footing {
        int32_t row;
        std::string label;
        double xs[4], zs[4];
    };
    polygon_record* head = nullptr;
    std::vector<footing> footings;
    std::vector<std::unique_ptr<outline>> shapes;
    footing_outline_chain()
    {
        int32_t count = 0, record = 0;
        for (int32_t r = 0; r < fnd_point_support_count; ++r) {
            const int32_t def = fnd_point_supports[r].definition;
            if (def < 0 || def >= fnd_footing_def_count)
                continue;
            const int32_t index = record++;
            if (index >= footing_record_count || !footing_plan_records[index].designed ||
                footing_plan_records[index].support_index < 0 || footing_plan_records[index].support_index >= fnd_point_count)
                continue;
            const bool named = index < fnd_footing_solution_count && fnd_footing_solutions[index];
            footings.push_back({r, named ? trimmed(fnd_footing_solutions[index]->label, footing_label_length)
                                         : std::string(point_label(fnd_point_supports[r].point)), {}, {}});
        }
        head = calc_soil(plan_item_footing, &count, 0, plan_filter_all);
        size_t k = 0;
        for (polygon_record* p = head; p && k < footings.size(); p = p->forward == head ? nullptr : p->forward, ++k) {
            shapes.push_back(std::make_unique<outline>(p));
            const polygon_vertex* v = p->ring;
            for (int32_t c = 0; c < cap_corners && v; ++c, v = v->next)
                footings[k].xs[c] = v->x, footings[k].zs[c] = v->z;
        }
        footings.resize(shapes.size());
    }
    ~footing_outline_chain()
    {
        shapes.clear();
        free_polygon_list(head);
    }
    footing_outline_chain(const footing_outline_chain&) = delete;
    footing_outline_chain& operator=(const footing_outline_chain&) = delete;
};

std::vector<std::unique_ptr<outline>> outlines(int32_t kind, int32_t count)
{
    std::vector<std::unique_ptr<outline>> out;
    for (int32_t i = 0; i < count; ++i)
        out.push_back(std::make_unique<outline>(kind, i));
    return out;
}

bool slab_has_point(const fnd_slab& s, int32_t point)
{
    for (int32_t k = 0; k < s.point_count && k < fnd_polygon_size; ++k)
        if (s.points[k] == point)
            return true;
    return false;
}

bool polygons_overlap(polygon_record* a, polygon_record* b)
{
    if (!a || !b)
        return false;
    working_polygon_a = a;
    working_polygon_b = b;
    const int32_t code = polygon_boolean(2);
    free_polygon_list(boolean_result_2);
    boolean_result_2 = nullptr;
    working_polygon_a = working_polygon_b = nullptr;
    return code != boolean_no_overlap;
}

void slab_overlap(int32_t a, int32_t b)
{
    error_id = slab_overlap_error;
    warn("An overlap detected between %s and %s", trimmed(fnd_slabs[a].label, label_size),
         trimmed(fnd_slabs[b].label, label_size));
}

const fnd_retaining_wall* walls() { return fnd_retaining_wall_count > 0 ? fnd_retainingwall_values : nullptr; }

int32_t first_cap_definition() { return fnd_footing_def_count + fnd_pile_def_count; }

// Gives `visit` the plan position of every point of every slab until it answers true.
template <typename F>
bool any_slab_point(F visit)
{
    for (int32_t s = 0; s < fnd_slab_count; ++s)
        for (int32_t k = 0; k < fnd_slabs[s].point_count && k < fnd_polygon_size; ++k) {
            if (!valid(fnd_slabs[s].points[k]))
                continue;
            double x, z;
            plan_of(fnd_slabs[s].points[k], &x, &z);
            if (visit(x, z))
                return true;
        }
    return false;
}

// The first four outline corners of the cap at point-support row `row`; false when none.
bool cap_corner_points(int32_t row, double* xs, double* zs)
{
    const fnd_point_support& s = fnd_point_supports[row];
    const int32_t def = pile_cap_definition_row(s);
    if (def < 0)
        return false;
    double cx[pile_cap_corner_capacity], cz[pile_cap_corner_capacity];
    int32_t corners = 0;
    pile_cap_geometry(def, s.point, row, cx, cz, nullptr, nullptr, nullptr, nullptr, &corners, nullptr, nullptr, nullptr, 1);
    if (corners < cap_corners)
        return false;
    for (int32_t k = 0; k < cap_corners; ++k)
        xs[k] = cx[k], zs[k] = cz[k];
    return true;
}

}  // namespace

void slab_overlap_check()
{
    const auto slabs = outlines(plan_item_slab, fnd_slab_count);
    for (int32_t i = fnd_slab_count - 1; i >= 0; --i)
        for (int32_t k = 0; k < fnd_slabs[i].point_count && k < fnd_polygon_size; ++k) {
            if (!valid(fnd_slabs[i].points[k]))
                continue;
            double x, z;
            plan_of(fnd_slabs[i].points[k], &x, &z);
            for (int32_t j = 0; j < fnd_slab_count; ++j)
                if (j != i && slabs[static_cast<size_t>(j)]->holds(x, z))
                    return slab_overlap(i, j);
        }
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        for (int32_t w = 0; w < fnd_retaining_wall_count && walls(); ++w)
            for (int32_t end : {walls()[w].start_point, walls()[w].end_point}) {
                double x, z;
                if (!valid(end))
                    continue;
                plan_of(end, &x, &z);
                if (slabs[static_cast<size_t>(i)]->holds(x, z)) {
                    error_id = slab_overlap_error;
                    warn("An overlap detected between %s and %s", trimmed(fnd_slabs[i].label, label_size),
                         trimmed(walls()[w].label, label_size));
                    return;
                }
            }
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        for (int32_t j = i + 1; j < fnd_slab_count; ++j) {
            const fnd_slab& a = fnd_slabs[i];
            const fnd_slab& b = fnd_slabs[j];
            if (a.point_count != b.point_count)
                continue;
            bool same = true;
            for (int32_t k = 0; k < a.point_count && k < fnd_polygon_size && same; ++k)
                same = slab_has_point(b, a.points[k]);
            if (same)
                return slab_overlap(i, j);
        }
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        for (int32_t j = i + 1; j < fnd_slab_count; ++j)
            if (polygons_overlap(slabs[static_cast<size_t>(i)]->polygon, slabs[static_cast<size_t>(j)]->polygon))
                return slab_overlap(i, j);
}

void check_support_footing_refs()
{
    const int32_t piles_end = first_cap_definition();
    for (int32_t r = 0; r < fnd_point_support_count; ++r) {
        const fnd_point_support& s = fnd_point_supports[r];
        const bool footing = s.definition >= 0 && s.definition < fnd_footing_def_count;
        if ((!footing && s.definition < piles_end) || !valid(s.point))
            continue;
        double x, z;
        plan_of(s.point, &x, &z);
        if (find_plan_item_at(plan_item_slab, x, z, plan_filter_all) > 0) {
            error_id = cap_in_slab_error;
            return;
        }
    }
}

void point_support_overlap_check()
{
    for (int32_t r = 0; r < fnd_point_support_count; ++r) {
        const int32_t p = fnd_point_supports[r].point;
        if (!valid(p))
            continue;
        double x, z;
        plan_of(p, &x, &z);
        for (int32_t w = 0; w < fnd_retaining_wall_count && walls(); ++w) {
            const fnd_retaining_wall& wall = walls()[w];
            if (!valid(wall.start_point) || !valid(wall.end_point))
                continue;
            double ax, az, bx, bz;
            plan_of(wall.start_point, &ax, &az);
            plan_of(wall.end_point, &bx, &bz);
            if (p == wall.start_point || p == wall.end_point || segments_intersect(ax, az, bx, bz, x, z, on_wall_tolerance)) {
                error_id = support_on_wall_error;
                warn("An overlap detected between %s and %s", point_label(p), trimmed(wall.label, label_size));
                return;
            }
        }
    }
}

void wall_intersection_check()
{
    const double tol = global_params.fnd_merge_tolerance / (length_unit_factor > 0.0 ? length_unit_factor : 1.0);
    for (int32_t i = 0; i < fnd_retaining_wall_count && walls(); ++i)
        for (int32_t k = 0; k < fnd_retaining_wall_count; ++k) {
            const fnd_retaining_wall& a = walls()[i];
            const fnd_retaining_wall& b = walls()[k];
            if (k == i || !valid(a.start_point) || !valid(a.end_point) || !valid(b.start_point) || !valid(b.end_point))
                continue;
            double p[8], ox, oz;
            plan_of(a.start_point, &p[0], &p[1]);
            plan_of(a.end_point, &p[2], &p[3]);
            plan_of(b.start_point, &p[4], &p[5]);
            plan_of(b.end_point, &p[6], &p[7]);
            // Only a proper crossing: walls meeting at a shared end (a corner) are fine.
            if (segment_intersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], tol, &ox, &oz) & seg_proper_crossing) {
                error_id = walls_cross_error;
                warn("An intersection detected between %s and %s", trimmed(b.label, label_size), trimmed(a.label, label_size));
                return;
            }
        }
}

void pile_cap_overlap_check()
{
    const std::vector<int32_t> caps = [] {
        std::vector<int32_t> rows;
        for (int32_t r = 0; r < fnd_point_support_count; ++r)
            if (fnd_point_supports[r].definition >= first_cap_definition())
                rows.push_back(r);
        return rows;
    }();
    const cap_outline_chain chain;
    const auto& cap_outlines = chain.caps;
    const auto slabs = outlines(plan_item_slab, fnd_slab_count);
    std::set<std::pair<size_t, size_t>> reported;  // each pair once, whichever cap finds it
    for (size_t i = 0; i < caps.size() && i < cap_outlines.size(); ++i) {
        double xs[cap_corners], zs[cap_corners];
        if (!cap_corner_points(caps[i], xs, zs))
            continue;
        const std::string label = point_label(fnd_point_supports[caps[i]].point);
        for (size_t j = 0; j < caps.size() && j < cap_outlines.size(); ++j) {
            if (j == i || reported.count({std::min(i, j), std::max(i, j)}))
                continue;
            for (int32_t k = 0; k < cap_corners; ++k)
                if (cap_outlines[j]->holds(xs[k], zs[k])) {
                    reported.insert({std::min(i, j), std::max(i, j)});
                    warn("An overlap detected between the pile caps at points %s and %s", label,
                         point_label(fnd_point_supports[caps[j]].point));
                    break;
                }
        }
        for (int32_t s = 0; s < fnd_slab_count; ++s)
            for (int32_t k = 0; k < cap_corners; ++k)
                if (slabs[static_cast<size_t>(s)]->holds(xs[k], zs[k]))
                    warn("An overlap detected between the pile cap at %s and a mat", label);
    }
    any_slab_point([&](double x, double z) {
        for (size_t i = 0; i < caps.size() && i < cap_outlines.size(); ++i)
            if (cap_outlines[i]->holds(x, z))
                warn("An overlap detected between the pile cap at %s and a mat", point_label(fnd_point_supports[caps[i]].point));
        return false;
    });
}

void wall_overlap_check()
{
    const auto wall_outlines = outlines(plan_item_retaining_wall, fnd_retaining_wall_count);
    const footing_outline_chain chain;
    // Each corner reports the first wall that holds it; the log refuses a repeated text.
    auto test_corners = [&](const double* xs, const double* zs, const char* format, const std::string& label) {
        for (int32_t k = 0; k < cap_corners; ++k)
            for (const auto& wall : wall_outlines)
                if (wall->holds(xs[k], zs[k])) {
                    warn(format, label);
                    break;
                }
    };
    size_t next_footing = 0;
    for (int32_t r = 0; r < fnd_point_support_count; ++r) {
        if (next_footing < chain.footings.size() && chain.footings[next_footing].row == r) {
            const footing_outline_chain::footing& f = chain.footings[next_footing++];
            test_corners(f.xs, f.zs, "An overlap detected between the footing at %s and a retaining wall", f.label);
            continue;
        }
        if (fnd_point_supports[r].definition < first_cap_definition())
            continue;
        double xs[cap_corners], zs[cap_corners];
        if (cap_corner_points(r, xs, zs))
            test_corners(xs, zs, "An overlap detected between the pile cap at %s and a retaining wall",
                         point_label(fnd_point_supports[r].point));
    }
}

void footing_overlap_check()
{
    const footing_outline_chain chain;
    const auto slabs = outlines(plan_item_slab, fnd_slab_count);
    const auto& footings = chain.footings;
    for (size_t i = 0; i < footings.size(); ++i)
        for (size_t j = 0; j < footings.size(); ++j)
            for (int32_t k = 0; k < cap_corners && j != i; ++k)
                if (chain.shapes[j]->holds(footings[i].xs[k], footings[i].zs[k]))
                    return warn("An overlap detected between %s and %s", footings[i].label, footings[j].label);
    for (size_t i = 0; i < footings.size(); ++i)
        for (const auto& slab : slabs)
            for (int32_t k = 0; k < cap_corners; ++k)
                if (slab->holds(footings[i].xs[k], footings[i].zs[k]))
                    return warn("An overlap detected between %s and a mat", footings[i].label);
    const bool mat_in_footing = any_slab_point([&](double x, double z) {
        for (const auto& footing : chain.shapes)
            if (footing->holds(x, z))
                return true;
        return false;
    });
    if (mat_in_footing)
        warn("An overlap detected between footings and a mat", std::string());
}
