// Floor-program columns: faces of support from the beams framing into a column stack, the
// segment holding a design station, and the effective depths for shear from the stack's own
// bending design.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "tests/support/program/floor_builders.h"
#include "tests/support/program/fnd_state.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "model/design_rules.h"
#include "model/floor_tables.h"
#include "model/point_finders.h"
#include "sections/shape_props.h"

namespace {

class FloorColumnGeometry : public fnd_state_test {
protected:
    int32_t saved_stations = 0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 0;
        saved_stations = member_result_stations;
    }
    void TearDown() override
    {
        member_result_stations = saved_stations;
        free_column_stacks();
        fnd_state_test::TearDown();
    }

    // Floors hold plan coordinates (x, z) and elevations in the current length unit (inches).
    static int32_t add_floor(double elevation) { return add_test_floor(elevation); }
    static int32_t add_point(int32_t floor, double x, double z) { return add_test_floor_point(floor, x, z); }
    static int32_t add_column(int32_t floor, double x, double z)
    {
        floor_plan& plan = *floor_plan_table[floor];
        floor_column& c = plan.columns[plan.column_count];
        init_floor_column(&c);
        c.point = add_point(floor, x, z) + 1;  // point numbers count from 1
        return plan.column_count++;
    }
    static void add_beam(int32_t floor, double x1, double z1, double x2, double z2, const char* shape,
                         int32_t material = material_concrete, uint8_t orientation = 0)
    {
        floor_plan& plan = *floor_plan_table[floor];
        floor_beam& b = plan.beams[plan.beam_count++];
        init_floor_beam(&b);
        b.i_point = add_point(floor, x1, z1);
        b.j_point = add_point(floor, x2, z2);
        b.material_type = material;
        b.orientation = orientation;
        set_padded_text(b.shape, shape, label_size - 1);
    }
    // A stack of the given (floor, column) segments, bottom first; returns its number.
    static int32_t add_stack(std::initializer_list<column_segment> segments, double bottom = 0.0,
                             double top = 0.0)
    {
        column_stack stack{segments};
        stack.bottom = bottom;
        stack.top = top;
        column_stacks.push_back(stack);
        return static_cast<int32_t>(column_stacks.size());
    }
};

// Column at plan (100, 200) on three floors. Faces are half the facing beam dimension:
//   ground: CRECT20X12 along x                               -> 10
//   second: CRECT24X12 ending at the column                  -> 12
//           CRECT30X14 passing 0.5 tol beside the point      -> 15 (deepest within tolerance)
//           CRECT36X12 whose line misses by 2 tol            -> ignored
//           CRECT38X12 collinear, ending 2 tol short          -> ignored
//           steel beam named CRECT40X20                      -> ignored
//   roof:   CRECT16X28 turned (orientation 1): width 28      -> 14
//           CRECT22X10 upright: depth 22                     -> 11
TEST_F(FloorColumnGeometry, FacesFromTheDeepestConcreteBeamThroughTheColumn)
{
    const double tol = merge_tolerance_current();
    const int32_t ground = add_floor(0.0), second = add_floor(120.0), roof = add_floor(240.0);
    const int32_t c0 = add_column(ground, 100, 200), c1 = add_column(second, 100, 200),
                  c2 = add_column(roof, 100, 200);
    add_beam(ground, 0, 200, 300, 200, "CRECT20X12");
    add_beam(second, 0, 200, 100, 200, "CRECT24X12");
    add_beam(second, 100 + 0.5 * tol, 0, 100 + 0.5 * tol, 400, "CRECT30X14");
    add_beam(second, 0, 200 + 2 * tol, 300, 200 + 2 * tol, "CRECT36X12");
    add_beam(second, 100 + 2 * tol, 200, 300, 200, "CRECT38X12");
    add_beam(second, 100, 0, 100, 400, "CRECT40X20", material_hot_rolled);
    add_beam(roof, 100, 0, 100, 200, "CRECT16X28", material_concrete, 1);
    add_beam(roof, 0, 200, 100, 200, "CRECT22X10");
    const int32_t n = add_stack({{0, ground, c0}, {0, second, c1}, {0, roof, c2}});
    column_stack& stack = *column_stack_by_index(n);
    set_padded_text(stack.design_text_a, "Layout A", label_size - 1);
    set_padded_text(stack.design_text_b, "Layout B", label_size - 1);

    floor_column_face_lists(n);

    ASSERT_NE(stack.i_facelist, nullptr);
    ASSERT_NE(stack.j_facelist, nullptr);
    // The ground column has no floor below it: nothing gives its bottom face. The ground beams
    // close the base segment only; the second floor's beams close the second segment and open
    // the roof segment.
    const double i_expected[5] = {0.0, 0.0, 15.0, 0.0, 0.0};
    const double j_expected[5] = {10.0, 15.0, 14.0, 0.0, 0.0};
    for (int32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(stack.i_facelist[k], i_expected[k]);
        EXPECT_DOUBLE_EQ(stack.j_facelist[k], j_expected[k]);
    }
    EXPECT_STREQ(stack.design_text_a, "Optimize                        ");
    EXPECT_STREQ(stack.design_text_b, "Optimize                        ");

    // Again, after the roof beam is taken away: the lists are made afresh, not added to.
    floor_plan_table[roof]->beam_count = 0;
    floor_column_face_lists(n);
    EXPECT_DOUBLE_EQ(stack.j_facelist[2], 0.0);
    EXPECT_DOUBLE_EQ(stack.j_facelist[1], 15.0);

    floor_column_face_lists(n + 1);  // no such stack: nothing happens
}

// A column starting on the second floor with nothing under it has a base segment of no height;
// when the ground floor has a point at its position, the transfer beam there gives its I face.
TEST_F(FloorColumnGeometry, BaseColumnOfNoHeightTakesItsBottomFaceFromTheFloorBelow)
{
    const int32_t ground = add_floor(0.0), second = add_floor(120.0);
    const int32_t c1 = add_column(second, 100, 200);
    add_beam(second, 0, 200, 100, 200, "CRECT24X12");
    add_beam(ground, 0, 200, 300, 200, "CRECT32X16");  // transfer beam: half of 32
    const int32_t n = add_stack({{0, second, c1}});
    column_stack& stack = *column_stack_by_index(n);

    // Without a point at the position the ground floor holds no column there.
    floor_column_face_lists(n);
    EXPECT_DOUBLE_EQ(stack.i_facelist[0], 0.0);
    EXPECT_DOUBLE_EQ(stack.j_facelist[0], 12.0);

    add_point(ground, 100, 200);
    floor_column_face_lists(n);
    EXPECT_DOUBLE_EQ(stack.i_facelist[0], 16.0);
    EXPECT_DOUBLE_EQ(stack.j_facelist[0], 12.0);

    // An inactive ground floor is passed over.
    floor_plan_table[ground]->inactive = 1;
    floor_column_face_lists(n);
    EXPECT_DOUBLE_EQ(stack.i_facelist[0], 0.0);
}

// distance = (top - bottom) / (stations - 1) x station; the segment whose top first reaches it.
TEST_F(FloorColumnGeometry, SegmentOfStationAlongTheStack)
{
    const int32_t ground = add_floor(50.0), second = add_floor(100.0);
    const int32_t c0 = add_column(ground, 0, 0), c1 = add_column(second, 0, 0);
    member_result_stations = 11;
    const int32_t n = add_stack({{0, ground, c0}, {0, second, c1}}, 0.0, 100.0);
    struct row {
        int32_t station;
        int32_t segment;
    };
    // 10 in per station: 0 is at the base (segment 0), 50 is the top of the first segment.
    const row rows[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {10, 1}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.station);
        int32_t segment = -1;
        column_segment_of_station(n, r.station, &segment);
        EXPECT_EQ(segment, r.segment);
    }

    // (101.2 / 10) x 10 comes out above 101.2: the last station must still be in the top segment.
    floor_plan_table[second]->elevation = 101.2;
    column_stack_by_index(n)->top = 101.2;
    int32_t segment = -1;
    column_segment_of_station(n, 10, &segment);
    EXPECT_EQ(segment, 1);

    column_segment_of_station(n + 1, 10, &segment);
    EXPECT_EQ(segment, 0);
}

// d = h - (tie diameter + cover + bar diameter / 2), ASTM A615 bars: #3 0.375 in, #4 0.5,
// #6 0.75, #8 1.0, #10 1.27; the floor stack's own chain and rule give the bars.
class FloorColumnShearDepths : public FloorColumnGeometry {
protected:
    design_rule_record saved_default{}, saved_rule{};
    double saved_cover = 0.0;
    int32_t saved_set = 0;

    void SetUp() override
    {
        FloorColumnGeometry::SetUp();
        saved_set = conc_rebar_set;
        saved_cover = col_shear_cover;
        saved_default = default_rules[material_concrete];
        saved_rule = redesign_data[3];
        conc_rebar_set = 0;
        init_rebar_data();
        default_rules[material_concrete].shear_bar = 1;         // #4 ties
        default_rules[material_concrete].max_flexural_bar = 7;  // #10
        col_shear_cover = 1.5;
    }
    void TearDown() override
    {
        default_rules[material_concrete] = saved_default;
        redesign_data[3] = saved_rule;
        col_shear_cover = saved_cover;
        conc_rebar_set = saved_set;
        init_rebar_data();
        FloorColumnGeometry::TearDown();
    }
    static void chain(column_stack& stack, std::initializer_list<int32_t> bars)
    {
        init_col_tenstl_results(&stack.tenstl_chain, static_cast<int32_t>(bars.size()));
        col_tenstl_term* t = stack.tenstl_chain;
        for (int32_t bar : bars) {
            t->bar_size = bar;
            t = t->next_span;
        }
    }
};

TEST_F(FloorColumnShearDepths, StackChainAndRuleGiveTheBars)
{
    const int32_t n = add_stack({});
    column_stack& stack = *column_stack_by_index(n);
    double dy = 0, dz = 0, db = 0;

    // No chain: the default rule's #10 bar and #4 tie. 24 - (0.5 + 1.5 + 0.635) = 21.365.
    col_shear_depths(n, 24.0, 16.0, 0, &dy, &dz, &db, shape_concrete_rectangle, 0);
    EXPECT_DOUBLE_EQ(db, 1.27);
    EXPECT_NEAR(dy, 21.365, 1e-12);
    EXPECT_NEAR(dz, 13.365, 1e-12);

    // The stack's chain: span 1 (0-based) takes the second term's #6 bar.
    chain(stack, {5, 3});
    col_shear_depths(n, 24.0, 16.0, 1, &dy, &dz, &db, shape_concrete_rectangle, 0);
    EXPECT_DOUBLE_EQ(db, 0.75);
    EXPECT_NEAR(dy, 24.0 - (0.5 + 1.5 + 0.375), 1e-12);  // 21.625

    // The stack's own rule: #3 ties, and its #8 bar once the chain has no bar.
    redesign_data[3] = default_rules[material_concrete];
    redesign_data[3].shear_bar = 0;
    redesign_data[3].max_flexural_bar = 5;
    stack.design_rule = 3;
    chain(stack, {-1});
    col_shear_depths(n, 20.0, 12.0, 0, &dy, &dz, &db, shape_concrete_rectangle, 0);
    EXPECT_DOUBLE_EQ(db, 1.0);
    EXPECT_NEAR(dy, 20.0 - (0.375 + 1.5 + 0.5), 1e-12);  // 17.625
    EXPECT_NEAR(dz, 12.0 - (0.375 + 1.5 + 0.5), 1e-12);  // 9.625
}

TEST_F(FloorColumnShearDepths, RoundStackKeepsEightTenthsOfItsDiameter)
{
    const int32_t n = add_stack({});
    double dy = 0, dz = 0, db = 0;
    // 12 in round, 3 in cover, #10: 12 - (0.5 + 3 + 0.635) = 7.865 < 0.8 x 12 = 9.6.
    col_shear_cover = 3.0;
    col_shear_depths(n, 12.0, 12.0, 0, &dy, &dz, &db, shape_concrete_round, 1);
    EXPECT_NEAR(dy, 9.6, 1e-12);
    EXPECT_NEAR(dz, 9.6, 1e-12);
    // 24 in round: 24 - 4.135 = 19.865 is above 19.2 and stands.
    col_shear_depths(n, 24.0, 24.0, 0, &dy, &dz, &db, shape_concrete_round, 1);
    EXPECT_NEAR(dy, 19.865, 1e-12);
}

}  // namespace
