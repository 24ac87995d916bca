// Plan outlines of foundation items and the look-up of the item under a plan point, on small
// layouts written into the tables by hand. Corners are worked out by hand in each test.
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_plan_outlines.h"
#include "analysis/fnd_region_lookup.h"
#include "design/footing_plan_records.h"
#include "model/fnd_definitions.h"
#include "model/element_geometry.h"
#include "model/fnd_tables.h"
#include "model/plan_item_geometry.h"
#include "model/polygon_engine.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "view/plan_view_flags.h"
#include "view/view_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using corner = std::pair<double, double>;
using ring = std::vector<corner>;

class PlanOutlines : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_units = units_selection;
        footing_record_count = 0;
    }
    void TearDown() override
    {
        footing_record_count = 0;
        units_selection = saved_units;
        refresh_unit_labels();
        fnd_state_test::TearDown();
    }

    // Choices: lengths 0 feet, 2 metres; dimensions 0 inches, 2 millimetres.
    static void use_units(int32_t lengths, int32_t dimensions)
    {
        units_selection.consistent_units = 0;
        units_selection.lengths = lengths;
        units_selection.dimensions = dimensions;
        refresh_unit_labels();
    }

    // (x, z) are the first and second stored coordinates: the point's z then x fields.
    int32_t point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        init_fnd_point(&p);
        p.z = x;
        p.x = z;
        return ++fnd_point_count;
    }
    template <typename Row>
    static void set_points(Row& row, const std::vector<int32_t>& points)
    {
        row.point_count = static_cast<int32_t>(points.size());
        for (size_t i = 0; i < points.size(); ++i)
            row.points[i] = points[i];
    }
    std::vector<int32_t> points_of(const ring& corners)
    {
        std::vector<int32_t> numbers;
        for (const corner& c : corners)
            numbers.push_back(point(c.first, c.second));
        return numbers;
    }
    void slab(const ring& corners)
    {
        fnd_slab& s = fnd_slabs[fnd_slab_count++];
        init_fnd_slab_item(&s);
        set_points(s, points_of(corners));
    }
    void region(const ring& corners)
    {
        fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count++];
        init_soil_region(&r);
        set_points(r, points_of(corners));
    }
    void area_load(int32_t category, const ring& corners)
    {
        fnd_area_load& a = fnd_area_loads[fnd_area_load_count++];
        init_fnd_area_load(&a);
        a.category = category;
        set_points(a, points_of(corners));
    }
    // A footing support at (x, z) with its design record; definitions are 0-based.
    void footing(double x, double z, double angle, double length, double width, double ecc_x,
                 double ecc_z, int32_t designed = 1)
    {
        if (fnd_footing_def_count == 0) {
            init_footing(&fnd_footing_defs[0]);
            fnd_footing_def_count = 1;
        }
        fnd_point_support& s = fnd_point_supports[fnd_point_support_count++];
        init_point_support(&s);
        s.point = point(x, z);
        s.definition = 0;
        s.angle = angle;
        footing_plan_record& r = footing_plan_records[footing_record_count++];
        init_footing_plan_record(&r);
        r = {s.point - 1, designed, length, width, ecc_x, ecc_z};
    }

    static ring ring_of(const polygon_record* p)
    {
        ring out;
        const polygon_vertex* v = p->ring;
        if (!v)
            return out;
        do {
            out.emplace_back(v->x, v->z);
            v = v->next;
        } while (v != p->ring);
        return out;
    }
    // The ring equals `expected` read cyclically from some start, within 1e-9.
    static bool same_ring(const ring& actual, const ring& expected)
    {
        if (actual.size() != expected.size())
            return false;
        const size_t n = expected.size();
        for (size_t start = 0; start < n; ++start) {
            bool all = true;
            for (size_t i = 0; i < n && all; ++i) {
                const corner& a = actual[(start + i) % n];
                all = std::fabs(a.first - expected[i].first) < 1e-9 &&
                      std::fabs(a.second - expected[i].second) < 1e-9;
            }
            if (all)
                return true;
        }
        return false;
    }
    static ring reversed(ring r) { return ring(r.rbegin(), r.rend()); }

    // Outline of the only item of `kind`, freed before returning.
    static ring single_outline(int32_t kind, int32_t* count = nullptr)
    {
        int32_t n = -1;
        polygon_record* head = calc_soil(kind, &n, 0, plan_filter_all);
        EXPECT_NE(head, nullptr);
        if (count)
            *count = n;
        ring out = head ? ring_of(head) : ring{};
        if (head) {
            EXPECT_EQ(head->forward, nullptr);
        }
        free_polygon_list(head);
        return out;
    }

    unit_selection saved_units{};
};

const ring square_ccw = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// The ring is closed without a repeated or straight-through last point and always runs
// clockwise (negative shoelace area).
TEST_F(PlanOutlines, slab_ring_is_closed_cleaned_and_clockwise)
{
    struct outline_case {
        const char* name;
        ring input;
        ring expected;
    };
    const std::vector<outline_case> cases = {
        {"counter-clockwise square is reversed", square_ccw, reversed(square_ccw)},
        {"clockwise square keeps its order", reversed(square_ccw), reversed(square_ccw)},
        {"repeated first point dropped", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         reversed(square_ccw)},
        {"last point on the line back to the first dropped",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 4}}, reversed(square_ccw)},
        {"straight middle point cleaned", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
         reversed(square_ccw)},
    };
    for (const outline_case& c : cases) {
        SCOPED_TRACE(c.name);
        restore_fnd_startup_state();
        slab(c.input);
        int32_t count = 0;
        polygon_record* head = calc_soil(plan_item_slab, &count, 0, plan_filter_all);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(same_ring(ring_of(head), c.expected));
        EXPECT_DOUBLE_EQ(head->min_x, 0.0);
        EXPECT_DOUBLE_EQ(head->max_x, 10.0);
        EXPECT_DOUBLE_EQ(head->max_z, 10.0);
        free_polygon_list(head);
    }
}

TEST_F(PlanOutlines, chain_runs_from_the_last_row_and_filters_by_view_flags)
{
    slab(square_ccw);
    slab({{20, 0}, {30, 0}, {30, 10}, {20, 10}});
    slab({{40, 0}, {50, 0}, {50, 10}, {40, 10}});
    int32_t count = 0;
    polygon_record* head = calc_soil(plan_item_slab, &count, 0, plan_filter_all);
    ASSERT_EQ(count, 3);
    EXPECT_DOUBLE_EQ(head->min_x, 40.0);
    EXPECT_DOUBLE_EQ(head->forward->min_x, 20.0);
    EXPECT_EQ(head->forward->backward, head);
    EXPECT_DOUBLE_EQ(head->forward->forward->min_x, 0.0);
    free_polygon_list(head);

    head = calc_soil(plan_item_slab, &count, 1, plan_filter_row);
    ASSERT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(head->min_x, 20.0);
    EXPECT_EQ(head->forward, nullptr);
    free_polygon_list(head);

    auto view = std::make_unique<view_record>();
    uint8_t flags[3] = {1, 1 | 2, 0};
    view->slab_select = flags;
    current_view = view.get();
    current_plan_view = read_plan_view_flags;  // as start-up
    free_polygon_list(calc_soil(plan_item_slab, &count, 0, plan_filter_shown));
    EXPECT_EQ(count, 2);  // rows 0 and 2 lack mark 2
    head = calc_soil(plan_item_slab, &count, 0, plan_filter_selected);
    EXPECT_EQ(count, 1);  // only row 0 also has mark 1
    EXPECT_DOUBLE_EQ(head->min_x, 0.0);
    free_polygon_list(head);
    current_view = nullptr;
    current_plan_view = nullptr;

    EXPECT_EQ(calc_soil(9, &count, 0, plan_filter_all), nullptr);
    EXPECT_EQ(count, 0);
}

// Corner k = centre + r (cos(ak - t), sin(ak - t)) is the local corner (u, v) = (±A/2, ±B/2)
// turned by -t: (u cos t + v sin t, -u sin t + v cos t). The corners 1-4 run counter-clockwise,
// so the ring handed out is their reverse.
ring footing_corners(double cx, double cz, double a, double b, double degrees)
{
    const double t = degrees * std::numbers::pi / 180.0;
    const double local[4][2] = {{a / 2, b / 2}, {-a / 2, b / 2}, {-a / 2, -b / 2}, {a / 2, -b / 2}};
    ring out;
    for (const auto& c : local)
        out.emplace_back(cx + c[0] * std::cos(t) + c[1] * std::sin(t),
                         cz - c[0] * std::sin(t) + c[1] * std::cos(t));
    return out;
}

TEST_F(PlanOutlines, footing_corners_follow_size_offset_and_rotation)
{
    // Feet and inches: offsets of 6 in and 12 in move the centre 0.5 ft in z and 1 ft in x.
    struct footing_case {
        double angle;
        ring expected;
    };
    const std::vector<footing_case> cases = {
        {0.0, {{14, 20.5}, {8, 20.5}, {8, 16.5}, {14, 16.5}}},
        {90.0, {{13, 15.5}, {13, 21.5}, {9, 21.5}, {9, 15.5}}},  // (B/2, -A/2) first
        {30.0, footing_corners(11.0, 18.5, 6.0, 4.0, 30.0)},
    };
    for (const footing_case& c : cases) {
        SCOPED_TRACE(c.angle);
        restore_fnd_startup_state();
        footing_record_count = 0;
        use_units(0, 0);
        ASSERT_DOUBLE_EQ(length_unit_factor / section_dimension_factor, 12.0);
        footing(10.0, 18.0, c.angle, 6.0, 4.0, 6.0, 12.0);
        int32_t count = 0;
        const ring got = single_outline(plan_item_footing, &count);
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(same_ring(got, reversed(c.expected)));
    }
}

TEST_F(PlanOutlines, undesigned_footing_has_no_outline_and_the_next_takes_the_next_record)
{
    footing(0.0, 0.0, 0.0, 4.0, 4.0, 0.0, 0.0, 0);
    footing(20.0, 0.0, 0.0, 2.0, 2.0, 0.0, 0.0, 1);
    int32_t count = 0;
    const ring got = single_outline(plan_item_footing, &count);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(same_ring(got, reversed({{21, 1}, {19, 1}, {19, -1}, {21, -1}})));
    EXPECT_EQ(find_plan_item_at(plan_item_footing, 0.0, 0.0, 0), -1);
    EXPECT_NE(find_plan_item_at(plan_item_footing, 20.5, 0.5, 0), -1);
}

TEST_F(PlanOutlines, footing_offsets_in_metric_units)
{
    use_units(2, 2);
    ASSERT_NEAR(length_unit_factor / section_dimension_factor, 1000.0, 1e-6);
    // 250 mm and 500 mm are 0.25 m and 0.5 m: centre (5 + 0.5, 2 + 0.25).
    footing(5.0, 2.0, 0.0, 2.0, 1.0, 250.0, 500.0);
    const ring got = single_outline(plan_item_footing);
    EXPECT_TRUE(same_ring(got, reversed({{6.5, 2.75}, {4.5, 2.75}, {4.5, 1.75}, {6.5, 1.75}})));
}

TEST_F(PlanOutlines, retaining_wall_outline_spans_toe_stem_and_heel)
{
    // Wall from (0, 0) to (10, 0); stem 12 in, heel 4 ft on the wall's +z side (global -X here,
    // where the drawing puts the retained soil), toe 3 ft on the other: the footing runs across
    // from -(0.5 + 4) to 0.5 + 3, as the view draws it.
    use_units(0, 0);
    retaining_wall_def& def = fnd_retainwall_defs[0];
    init_retaining_wall(&def);
    def.wall_thick = 12.0;
    def.toe_length = 3.0;
    def.heel_length = 4.0;
    fnd_retainwall_def_count = 1;
    fnd_retaining_wall& wall = fnd_retainingwall_values[0];
    init_fnd_retaining_wall(&wall);
    wall.definition = 0;
    wall.start_point = point(0.0, 0.0);
    wall.end_point = point(10.0, 0.0);
    fnd_retaining_wall_count = 1;
    const ring got = single_outline(plan_item_retaining_wall);
    EXPECT_TRUE(same_ring(got, reversed({{0, -4.5}, {10, -4.5}, {10, 3.5}, {0, 3.5}})));
    EXPECT_EQ(find_plan_item_at(plan_item_retaining_wall, 5.0, -4.0, 0), 1);
    EXPECT_EQ(find_plan_item_at(plan_item_retaining_wall, 5.0, 4.0, 0), -1);
    // The outline is the drawn footing's: points 8 to 11 of the wall's outline.
    double X[retaining_wall_outline_points], Y[retaining_wall_outline_points], Z[retaining_wall_outline_points];
    retaining_wall_outline(0, X, Y, Z);
    double first[wall_box_entries], heights[wall_box_entries], second[wall_box_entries];
    member_end_coords(0, first, heights, second);
    for (int32_t k = 8; k < 12; ++k) {
        EXPECT_DOUBLE_EQ(first[k], Z[k]);
        EXPECT_DOUBLE_EQ(second[k], X[k]);
        EXPECT_EQ(heights[k], 0.0);
    }
}

// Four piles of 12 in at factor 3 (s = 3 ft) with 15 in edges: a cap 5.5 ft square round its
// point at (x 10, z 20) ft. Local x runs along z here and local z against x, so the corners
// (+-2.75, -+2.75) come in the cap's order; the ring keeps it, being clockwise already.
TEST_F(PlanOutlines, pile_cap_outline_surrounds_its_piles)
{
    use_units(0, 0);
    define_pile_cap(2, 12, 3, 15);
    fnd_point_support& s = fnd_point_supports[fnd_point_support_count++];
    init_point_support(&s);
    s.point = point(10.0, 20.0);
    s.definition = fnd_footing_def_count + fnd_pile_def_count;
    int32_t count = 0;
    const ring got = single_outline(plan_item_pile_cap, &count);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(same_ring(got, {{12.75, 22.75}, {12.75, 17.25}, {7.25, 17.25}, {7.25, 22.75}}));
    EXPECT_EQ(find_plan_item_at(plan_item_pile_cap, 12.0, 22.0, 0), 1);
    EXPECT_EQ(find_plan_item_at(plan_item_pile_cap, 12.75, 20.0, 0), 1);  // on the edge
    EXPECT_EQ(find_plan_item_at(plan_item_pile_cap, 13.0, 20.0, 0), -1);
}

TEST_F(PlanOutlines, lookup_inside_on_edge_in_overlap_and_outside)
{
    EXPECT_EQ(find_plan_item_at(plan_item_soil_region, 5.0, 5.0, 0), -1);  // no regions yet
    region(square_ccw);                                          // 1: [0,10] x [0,10]
    region({{10, 0}, {20, 0}, {20, 10}, {10, 10}});              // 2: [10,20] x [0,10]
    // 3: an L shape over [30,50] x [0,20] without its top-right quarter.
    region({{30, 0}, {50, 0}, {50, 10}, {40, 10}, {40, 20}, {30, 20}});
    region({{5, 2}, {15, 2}, {15, 4}, {5, 4}});                  // 4: over 1 and 2
    struct lookup_case {
        const char* name;
        double x, z;
        int32_t expected;
    };
    const std::vector<lookup_case> cases = {
        {"inside the first", 2.0, 8.0, 1},
        {"inside the second", 18.0, 8.0, 2},
        {"on the shared edge: the higher row", 10.0, 8.0, 2},
        {"on an outer edge", 0.0, 5.0, 1},
        {"on a corner", 20.0, 10.0, 2},
        {"in the overlap: the higher row", 7.0, 3.0, 4},
        {"in the arm of the L", 35.0, 15.0, 3},
        {"in the notch of the L", 45.0, 15.0, -1},
        {"outside all", 25.0, 5.0, -1},
        {"just beyond the edge tolerance", -1e-4, 5.0, -1},
    };
    for (const lookup_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(find_plan_item_at(plan_item_soil_region, c.x, c.z, 0), c.expected);
    }
}

TEST_F(PlanOutlines, slab_lookup_of_the_slab_checks_takes_the_highest_row)
{
    slab(square_ccw);
    slab({{5, 0}, {15, 0}, {15, 10}, {5, 10}});
    // The first argument is the point's first stored coordinate (its z field).
    EXPECT_EQ(find_soil_region_at(1, 7.0, 5.0, 0), 2);
    EXPECT_EQ(find_soil_region_at(1, 2.0, 5.0, 0), 1);
    EXPECT_EQ(find_soil_region_at(0, 2.0, 5.0, 0), -1);
}

TEST_F(PlanOutlines, area_loads_follow_the_view_category_except_for_a_single_row)
{
    area_load(1, square_ccw);
    auto view = std::make_unique<view_record>();
    view->shown_category = 2;
    std::vector<uint8_t> point_flags(16, 1);
    view->joint_selection = point_flags.data();
    current_view = view.get();
    current_plan_view = read_plan_view_flags;  // as start-up

    EXPECT_EQ(find_plan_item_at(plan_item_area_load, 5.0, 5.0, 0), -1);
    int32_t count = -1;
    polygon_record* head = calc_soil(plan_item_area_load, &count, 0, plan_filter_row);
    EXPECT_EQ(count, 0);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(same_ring(ring_of(head), reversed(square_ccw)));
    free_polygon_list(head);

    view->shown_category = 1;
    EXPECT_EQ(find_plan_item_at(plan_item_area_load, 5.0, 5.0, 0), 1);
    point_flags[2] = 0;  // one corner not selected in the view
    EXPECT_EQ(find_plan_item_at(plan_item_area_load, 5.0, 5.0, 0), -1);
    current_view = nullptr;
    current_plan_view = nullptr;
}

TEST_F(PlanOutlines, strip_outline_comes_from_its_own_vertices)
{
    fnd_strip& strip = fnd_strips[fnd_strip_count++];
    init_design_strip(&strip);
    const ring corners = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    strip.point_count = 4;
    for (int32_t i = 0; i < 4; ++i) {
        strip.points[i] = 3 - i;  // listed back to front
        strip.vertex_x[i] = corners[i].first;
        strip.vertex_z[i] = corners[i].second;
    }
    EXPECT_TRUE(same_ring(single_outline(plan_item_strip), reversed(corners)));
    EXPECT_EQ(find_plan_item_at(plan_item_strip, 1.0, 1.0, 0), 1);
}

}  // namespace
