// Concrete member geometry: faces of support, span look-ups, T-beam overhangs by code, column
// shear depths from bar coordinates and parametric shape names in other units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/section_capacity.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class ConcGeometry : public fnd_state_test {
protected:
    int32_t saved_code = 0;
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        saved_code = concrete_code;
        alloc_member_spans();
    }
    void TearDown() override
    {
        for (int32_t m = 0; m < member_count; ++m)
            init_member_span_record(&member_spans[m]);
        free_env_conc_results();
        concrete_code = saved_code;
        member_result_stations = 21;
        fnd_state_test::TearDown();
    }
    int32_t add_joint(double x, double y, double z)
    {
        init_node(&joint_data[joint_count]);
        joint_data[joint_count].x = x;
        joint_data[joint_count].y = y;
        joint_data[joint_count].z = z;
        return ++joint_count;
    }
    int32_t add_member(int32_t i, int32_t j, int32_t design_type, const char* shape)
    {
        init_bm_data(&bm_data[member_count]);
        init_aisc_parms(&aisc_parms[member_count]);
        bm_data[member_count].i_joint = i;
        bm_data[member_count].j_joint = j;
        bm_data[member_count].material_type = material_concrete;
        set_padded_text(bm_data[member_count].shape, shape, label_size - 1);
        aisc_parms[member_count].int_first = design_type;
        init_member_span_record(&member_spans[member_count]);
        return member_count++;
    }
    void faces(int32_t member, double* i_face, double* j_face)
    {
        clear_conc_results();
        compute_support_faces();
        *i_face = bm_terms[member].i_facelist[0];
        *j_face = bm_terms[member].j_facelist[0];
    }
};

TEST_F(ConcGeometry, BeamFaceIsHalfTheColumnDimensionThatFacesIt)
{
    // A 240 in beam along X framing into a 24 x 16 column (depth along the column's local y).
    const int32_t a = add_joint(0, 0, 0), b = add_joint(240, 0, 0), below = add_joint(0, -120, 0);
    const int32_t beam = add_member(a, b, 1, "CRECT20X12");
    const int32_t column = add_member(below, a, 2, "CRECT24X16");
    double i_face = -1, j_face = -1;
    faces(beam, &i_face, &j_face);
    EXPECT_DOUBLE_EQ(i_face, 12.0);
    EXPECT_DOUBLE_EQ(j_face, 0.0);  // nothing at the far end

    bm_data[column].rotate = 90.0;  // now the 16 in width faces the beam
    faces(beam, &i_face, &j_face);
    EXPECT_NEAR(i_face, 8.0, 1e-9);

    member_spans[beam].user_i_face = 0.0;  // 0 is a user value, not a request to search
    member_spans[beam].user_j_face = 3.0;
    faces(beam, &i_face, &j_face);
    EXPECT_DOUBLE_EQ(i_face, 0.0);
    EXPECT_DOUBLE_EQ(j_face, 3.0);
}

TEST_F(ConcGeometry, InclinedMembersSupportByTheirAngle)
{
    const int32_t a = add_joint(0, 0, 0), b = add_joint(240, 0, 0);
    const int32_t beam = add_member(a, b, 1, "CRECT20X12");
    struct row {
        int32_t design_type;
        double degrees;
        bool through;  // the other member runs through joint a
        double face;
    };
    const row rows[] = {
        {2, 10.0, false, 12.0},  // a column at exactly 10 degrees supports
        {2, 9.0, false, 0.0},    // below 10 it counts as parallel
        {1, 90.0, false, 12.0},  // a beam square to it
        {1, 20.0, false, 0.0},   // a beam ending within 30 degrees does not
        {1, 20.0, true, 12.0},   // unless it runs through the joint
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.degrees);
        const double c = std::cos(r.degrees * pi / 180.0), s = std::sin(r.degrees * pi / 180.0);
        const int32_t far = add_joint(-100 * c, -100 * s, 0);
        int32_t other = 0;
        if (r.through) {
            const int32_t past = add_joint(100 * c, 100 * s, 0);
            other = add_member(far, past, r.design_type, "CRECT24X16");
            member_spans[other].span_count = 2;
            member_spans[other].interior_count = 1;
            member_spans[other].interior_joints[0] = a;
        } else {
            other = add_member(far, a, r.design_type, "CRECT24X16");
        }
        double i_face = -1, j_face = -1;
        faces(beam, &i_face, &j_face);
        EXPECT_NEAR(i_face, r.face, 1e-9);
        bm_data[other].i_joint = bm_data[other].j_joint = 0;  // out of the way of the next row
        member_spans[other].interior_count = 0;
    }
}

TEST_F(ConcGeometry, SpanJointsAndSpanOfStation)
{
    // Spans of 120 and 240 in: joints at x = 0, 120, 360.
    const int32_t a = add_joint(0, 0, 0), mid = add_joint(120, 0, 0), b = add_joint(360, 0, 0);
    const int32_t m = add_member(a, b, 1, "CRECT20X12");
    member_spans[m].span_count = 2;
    member_spans[m].interior_count = 1;
    member_spans[m].interior_joints[0] = mid;
    int32_t first = 0, second = 0;
    span_joints(m, 0, &first, &second);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, mid);
    span_joints(m, 1, &first, &second);
    EXPECT_EQ(first, mid);
    EXPECT_EQ(second, b);

    // The same with the list holding both ends.
    member_spans[m].interior_count = 3;
    member_spans[m].interior_joints[0] = a;
    member_spans[m].interior_joints[1] = mid;
    member_spans[m].interior_joints[2] = b;
    span_joints(m, 1, &first, &second);
    EXPECT_EQ(first, mid);
    EXPECT_EQ(second, b);

    // 5 stations over 360 in: 90 in apart. With a 12 in I offset: 87 in apart, spans 108, 240.
    member_result_stations = 5;
    const int32_t expected[2][5] = {{0, 0, 1, 1, 1}, {0, 0, 1, 1, 1}};
    const double offsets[2] = {0.0, 12.0};
    for (int32_t k = 0; k < 2; ++k) {
        bm_data[m].i_offset = offsets[k];
        for (int32_t st = 0; st < 5; ++st) {
            int32_t span = -1;
            span_of_station(m, st, &span);
            EXPECT_EQ(span, expected[k][st]) << "offset " << offsets[k] << " station " << st;
        }
    }
    // A 72 in I offset leaves a 48 in first span: station 1 at 96 in is past it.
    member_result_stations = 4;
    bm_data[m].i_offset = 72.0;  // clear 288 in, stations 96 in apart
    int32_t span = -1;
    span_of_station(m, 1, &span);
    EXPECT_EQ(span, 1);
}

TEST_F(ConcGeometry, LookUpsStayOnTheMember)
{
    // Spans of 120 and 42.1 in. The clear length 162.1 / 20 x 20 comes out an ulp above the
    // 120 + 42.1 the joints give: the last of 21 stations is still in the last span.
    const int32_t a = add_joint(0, 0, 0), mid = add_joint(120, 0, 0), b = add_joint(162.1, 0, 0);
    const int32_t m = add_member(a, b, 1, "CRECT20X12");
    member_spans[m].span_count = 2;
    member_spans[m].interior_count = 1;
    member_spans[m].interior_joints[0] = mid;
    member_result_stations = 21;
    int32_t span = -1;
    span_of_station(m, 20, &span);
    EXPECT_EQ(span, 1);
    span_of_station(m, 14, &span);  // 113.47 in
    EXPECT_EQ(span, 0);

    // Three spans but one interior joint listed: the joint the list lacks is 0, not whatever
    // lies beyond the listed entries.
    member_spans[m].span_count = 3;
    member_spans[m].interior_joints[1] = b;  // stale entry past the count
    int32_t first = -1, second = -1;
    span_joints(m, 1, &first, &second);
    EXPECT_EQ(first, mid);
    EXPECT_EQ(second, 0);
    member_spans[m].interior_count = 0;
    span_joints(m, 2, &first, &second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, b);
}

TEST_F(ConcGeometry, TBeamOverhangsByCode)
{
    // L = 240 in, web 12 in, slabs 6 in, user overhangs 100 in each side.
    struct row {
        int32_t code;
        double left_user, right_user;
        double l1, r1, l2, r2;
    };
    const row rows[] = {
        // ACI: 8 hf = 48 each; 12 + 96 > L/4 = 60 -> x 0.5; pair 2: 12 + 48 > L/10 = 24 -> x 0.25.
        {1, 100, 100, 24, 24, 6, 6},
        // ACI one side: min(6 hf = 36, L/12 = 20).
        {3, 100, 0, 20, 0, 20, 0},
        // CSA: 12 hf = 72 each; 12 + 144 > L/5 = 48 -> x 0.25.
        {14, 100, 100, 18, 18, 18, 18},
        // BS: 0.7 L / 10 = 16.8.
        {4, 100, 100, 16.8, 16.8, 16.8, 16.8},
        // AS: 0.7 L x 0.1.
        {8, 100, 0, 16.8, 0, 16.8, 0},
        // IS: 3 hf + 0.7 L / 12 = 18 + 14.
        {7, 100, 100, 32, 32, 32, 32},
        // NTC: 8 hf = 48 > L/8 - bw/2 = 24 -> L/12 - bw/2 = 14.
        {10, 100, 100, 14, 14, 14, 14},
        // No code: unchanged.
        {11, 100, 100, 100, 100, 100, 100},
        {1, 0, 0, 0, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.code);
        concrete_code = r.code;
        double l1 = r.left_user, r1 = r.right_user, l2 = -1, r2 = -1;
        tbeam_overhangs(&l1, &r1, &l2, &r2, 240.0, 6.0, 6.0, 12.0);
        EXPECT_NEAR(l1, r.l1, 1e-9);
        EXPECT_NEAR(r1, r.r1, 1e-9);
        EXPECT_NEAR(l2, r.l2, 1e-9);
        EXPECT_NEAR(r2, r.r2, 1e-9);
    }

    // Two-sided ACI beam that already fits L/4 (12 + 40 <= 100) still narrows pair 2 to L/10.
    concrete_code = 16;
    double l1 = 20, r1 = 20, l2 = 0, r2 = 0;
    tbeam_overhangs(&l1, &r1, &l2, &r2, 400.0, 6.0, 6.0, 12.0);
    EXPECT_DOUBLE_EQ(l1, 20.0);
    EXPECT_DOUBLE_EQ(r1, 20.0);
    EXPECT_NEAR(12.0 + l2 + r2, 40.0, 1e-9);  // bw + both = L / 10

    // Section dimensions in centimetres (1 cm = 0.3937 in); the span stays in inches. ACI one
    // side, 100 cm user overhang, hf = 15 cm = 5.9055 in, L = 240 in: min(6 hf = 35.433 in,
    // L / 12 = 20 in) = 20 in = 20 / 0.3937 = 50.8001 cm.
    const double saved_factor = section_dimension_factor;
    section_dimension_factor = 0.3937;
    concrete_code = 1;
    l1 = 100, r1 = 0;
    tbeam_overhangs(&l1, &r1, &l2, &r2, 240.0, 15.0, 15.0, 30.0);
    EXPECT_NEAR(l1, 20.0 / 0.3937, 1e-9);
    EXPECT_NEAR(l2, 20.0 / 0.3937, 1e-9);
    EXPECT_EQ(r1, 0.0);
    // Two sides, hf = 5 cm: 8 hf = 40 cm = 15.748 in each; bw = 30 cm = 11.811 in;
    // 11.811 + 31.496 <= L / 4 = 60 keeps pair 1; pair 2 scales to L / 10 = 24 in:
    // x (24 - 11.811) / 31.496, so each is 6.0945 in = 15.4801 cm.
    l1 = 100, r1 = 100;
    tbeam_overhangs(&l1, &r1, &l2, &r2, 240.0, 5.0, 5.0, 30.0);
    EXPECT_NEAR(l1, 40.0, 1e-9);
    EXPECT_NEAR(r1, 40.0, 1e-9);
    EXPECT_NEAR(l2, (24.0 - 30 * 0.3937) / 2 / 0.3937, 1e-9);
    EXPECT_NEAR(r2, (24.0 - 30 * 0.3937) / 2 / 0.3937, 1e-9);
    section_dimension_factor = saved_factor;

    // NTC with a web wider than L / 6: L = 120, bw = 24; 8 hf = 48 > L/8 - bw/2 = 3, and
    // L/12 - bw/2 = -2 leaves no overhang rather than a flange narrower than the web.
    concrete_code = 10;
    l1 = 100, r1 = 100;
    tbeam_overhangs(&l1, &r1, &l2, &r2, 120.0, 6.0, 6.0, 24.0);
    EXPECT_EQ(l1, 0.0);
    EXPECT_EQ(r1, 0.0);
    EXPECT_EQ(l2, 0.0);
}

TEST_F(ConcGeometry, FlangedFlagAndOverhangsOfAllBeams)
{
    concrete_code = 1;
    const int32_t a = add_joint(0, 0, 0), b = add_joint(240, 0, 0);
    const int32_t tee = add_member(a, b, 1, "CRECT24X12");
    const int32_t thin = add_member(a, b, 1, "CRECT24X12");
    for (int32_t m : {tee, thin}) {
        member_spans[m].user_left_overhang = member_spans[m].user_right_overhang = 100.0;
        member_spans[m].left_slab_thickness = member_spans[m].right_slab_thickness = 6.0;
    }
    member_spans[thin].left_slab_thickness = member_spans[thin].right_slab_thickness = 1.5;
    member_spans[thin].overhangs_1[0] = 9.0;
    set_tbeam_flanges(-1, nullptr);
    EXPECT_EQ(member_spans[tee].flanged, 1);
    EXPECT_NEAR(member_spans[tee].overhangs_1[0], 24.0, 1e-9);  // bw + 48 = L / 4
    EXPECT_NEAR(member_spans[tee].overhangs_2[1], 6.0, 1e-9);
    EXPECT_EQ(member_spans[thin].flanged, 0);
    EXPECT_EQ(member_spans[thin].overhangs_1[0], 0.0);
}

TEST_F(ConcGeometry, ColumnShearDepthsFromBars)
{
    bar_layout bars[3] = {{2.5, 3.0, 0.79, 1.0, 0, nullptr},
                          {13.5, 3.0, 0.79, 1.128, 0, nullptr},
                          {2.5, 21.0, 0.79, 1.0, 0, nullptr}};
    bars[0].next = &bars[1];
    bars[1].next = &bars[2];
    double dy = 0, dz = 0, db = 0;
    col_shear_depths_from_bars(bars, 24.0, 16.0, &dy, &dz, &db, 250, 0);
    EXPECT_DOUBLE_EQ(dy, 21.0);
    EXPECT_DOUBLE_EQ(dz, 13.5);
    EXPECT_DOUBLE_EQ(db, 1.128);

    // Round, D = 20, coordinates from the centre: D - |D/2 - |c||, never below 0.8 D.
    bar_layout round_bar = {-8.0, -8.0, 0.6, 0.875, 0, nullptr};
    col_shear_depths_from_bars(&round_bar, 20.0, 20.0, &dy, &dz, &db, 251, 1);
    EXPECT_DOUBLE_EQ(dy, 18.0);
    round_bar.y = -1.0;  // 20 - 9 = 11 < 16
    col_shear_depths_from_bars(&round_bar, 20.0, 20.0, &dy, &dz, &db, 251, 1);
    EXPECT_DOUBLE_EQ(dy, 16.0);
    col_shear_depths_from_bars(nullptr, 20.0, 20.0, &dy, &dz, &db, 251, 1);
    EXPECT_DOUBLE_EQ(dy, 16.0);
    EXPECT_DOUBLE_EQ(db, 0.0);
}

// A name written in another dimension unit is rewritten into the current one: each number N
// written in unit t becomes N x (inches per t) / (inches per current unit).
TEST_F(ConcGeometry, ShapeNamesFromOtherDimensionUnits)
{
    const int32_t saved_units = units_selection.dimensions;
    const double saved_factor = section_dimension_factor;
    struct row {
        int32_t current;  // 0 in, 1 cm, 2 mm
        const char* name;
        int32_t written_in;
        const char* expected;
    };
    const double inches_per[3] = {1.0, 0.3937, 0.03937};
    const row rows[] = {
        {1, "CRECT10X20", 0, "CRECT25.40005X50.8001"},  // 10 / 0.3937, 20 / 0.3937 cm
        {1, "CRECT10X20", 2, "CRECT1X2"},               // 10 x 0.03937 / 0.3937 = 1 cm
        {1, "CRECT10X20", 1, "CRECT10X20"},             // already in the current unit
        {1, "CRND5", 2, "CRND.5"},                      // 0.5 cm, leading zero dropped
        {0, "CRECT30X60", 1, "CRECT11.811X23.622"},     // 30 x 0.3937 in
        {0, "CRND300", 2, "CRND11.811"},                // 300 x 0.03937 in
        {2, "CRND12", 0, "CRND304.80061"},              // 12 / 0.03937 mm
        {1, "W12X26", 0, "W12X26"},                     // not a parametric concrete name
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        units_selection.dimensions = r.current;
        section_dimension_factor = inches_per[r.current];
        char name[label_size];
        set_padded_text(name, r.name, label_size - 1);
        convert_conc_shape_name(name, r.written_in);
        std::string text(name);
        EXPECT_EQ(text.substr(0, text.find(' ')), r.expected);
        EXPECT_EQ(text.size(), 32u);
    }
    units_selection.dimensions = saved_units;
    section_dimension_factor = saved_factor;
}

}  // namespace
