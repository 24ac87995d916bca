// The slab meshing driver: slab boundary and spacing checks, point usage, the quad mesher entry
// and the messages its failures leave for the engineer.
#include <algorithm>
#include <cmath>

#include "core/error_state.h"
#include "mesh/mesher_errors.h"
#include "mesh/quad_mesher_entry.h"
#include "mesh/slab_boundary_check.h"
#include "mesh/slab_checks.h"
#include "mesh/slab_mesher_input.h"
#include "mesh/slab_meshing.h"
#include "model/meshable_check.h"
#include "test_slab_meshing_fixtures.h"

namespace {

class slab_meshing : public slab_meshing_test {
protected:
    static bool logged(const std::string& text)
    {
        const auto all = warnings();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

// ---------------------------------------------------------------------------------------------
// Slab boundaries

TEST_F(slab_meshing, bow_tie_boundary_stops_meshing_with_its_label)
{
    slab({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    plat_answer_message_box({IDOK, plat_box_key::none, "Slab labeled as S1 has one or more intersecting boundary. No solution!", "Error"});
    EXPECT_EQ(mesh_slabs(0, nullptr, 0, nullptr, 0, nullptr), 2);
    EXPECT_EQ(plat_message_box_log().size(), 1u);
}

TEST_F(slab_meshing, refused_meshing_removes_generated_points)
{
    slab({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    point(3, 3, fnd_point_kind_generated);  // left by an earlier meshing
    plat_answer_message_box({IDOK, plat_box_key::none, "intersecting boundary", "Error"});
    check_meshable();
    EXPECT_EQ(fnd_point_count, 4);
}

TEST_F(slab_meshing, model_without_slabs_or_beams_is_not_meshed)
{
    plat_answer_message_box({IDOK, plat_box_key::none, "There is no slab or beam. The model can not be meshed.", ""});
    check_meshable();
    EXPECT_EQ(plat_message_box_log().size(), 1u);
}

TEST_F(slab_meshing, boundary_contacts_that_count_as_crossing)
{
    struct contact_case {
        const char* name;
        std::vector<std::pair<double, double>> corners;
        int32_t expected;
    };
    const contact_case cases[] = {
        {"rectangle", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0},
        {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1},
        // The point (5, 0) touches the inside of the first edge.
        {"T contact", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, 1},
        // The last edge runs back over the first: collinear overlap only.
        {"collinear overlap", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}}, 0},
        {"repeated point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, 0},
    };
    for (const contact_case& c : cases) {
        SCOPED_TRACE(c.name);
        restore_fnd_startup_state();
        plat_answers_reset();
        const int32_t row = slab(c.corners);
        if (c.expected)
            plat_answer_message_box({IDOK, plat_box_key::none, "Can not add it!", "Error"});
        EXPECT_EQ(check_slab_boundary(row, 1), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Point usage

TEST_F(slab_meshing, point_usage_marks_slab_beam_and_restrained_points)
{
    slab({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const int32_t beam_end = point(5, 5), other_end = point(20, 20);
    const int32_t free_support_on_beam = point(30, 30);
    const int32_t restrained = point(40, 40), loose = point(50, 50);
    beam(beam_end, other_end);
    beam(free_support_on_beam, other_end);
    beam(1, other_end);  // a slab corner that is also a beam end stays a slab point
    support(free_support_on_beam, 0);
    support(restrained, 1);
    mark_point_usage();
    EXPECT_EQ(error_id, 0);
    const int32_t expected[] = {1, 1, 1, 1, 2, 2, 0, 2, 0};
    for (int32_t i = 0; i < fnd_point_count; ++i)
        EXPECT_EQ(fnd_points[i].point_kind, expected[i]) << "point " << i + 1;
    (void)loose;
}

TEST_F(slab_meshing, point_usage_reports_missing_references)
{
    struct reference_case {
        const char* name;
        void (*make)();
        int32_t error;
    };
    const reference_case cases[] = {
        {"beam end 0", [] { beam(1, 0); }, 2226},
        {"pedestal point 0",
         [] {
             init_fnd_pedestal(&fnd_pedestals[0]);
             fnd_pedestals[0].point = 0;
             fnd_pedestal_count = 1;
         },
         2228},
        {"support past the points",
         [] {
             init_point_support(&fnd_point_supports[0])->point = 99;
             fnd_point_support_count = 1;
         },
         2230},
    };
    for (const reference_case& c : cases) {
        SCOPED_TRACE(c.name);
        restore_fnd_startup_state();
        point(0, 0);
        c.make();
        mark_point_usage();
        EXPECT_EQ(error_id, c.error);
    }
}

// ---------------------------------------------------------------------------------------------
// Point spacing

TEST_F(slab_meshing, boundary_points_closer_than_one_inch_are_reported)
{
    // Merge tolerance 0.12 in: the snap distance is max(0.12, 1) in = 1 in.
    struct spacing_case {
        double gap_inches;
        bool reported;
    };
    for (const spacing_case c : {spacing_case{0.5, true}, spacing_case{1.5, false}}) {
        SCOPED_TRACE(c.gap_inches);
        restore_fnd_startup_state();
        clear_warning_log(current_warning_log());
        units_selection.lengths = 0;
        refresh_unit_labels();
        slab({{0, 0}, {10, 0}, {10 + c.gap_inches / 12.0, 0}, {10, 10}, {0, 10}});
        check_slab_point_spacing();
        EXPECT_EQ(error_id, c.reported ? 2194 : 0);
        char text[300];
        std::snprintf(text, sizeof text,
                      "Distance between the points N2(Z= 10 ft, X= 0 ft) and N3(Z= %g ft, X=0 ft) is too close."
                      "See Slabs \x96 Automatic Meshing",
                      10 + c.gap_inches / 12.0);
        EXPECT_EQ(logged(text), c.reported);
    }
}

TEST_F(slab_meshing, sliver_and_repeated_points_are_refused_before_meshing)
{
    struct refused_case {
        const char* name;
        std::vector<std::pair<double, double>> corners;
    };
    const refused_case cases[] = {
        // 10 ft long and 0.05 in wide.
        {"sliver", {{0, 0}, {10, 0}, {10, 0.05 / 12.0}, {0, 0.05 / 12.0}}},
        {"repeated point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        restore_fnd_startup_state();
        clear_warning_log(current_warning_log());
        units_selection.lengths = 0;
        refresh_unit_labels();
        slab(c.corners);
        check_slab_point_spacing();
        EXPECT_EQ(error_id, 2194);
        EXPECT_FALSE(warnings().empty());
    }
}

TEST_F(slab_meshing, point_near_a_slab_edge_is_reported)
{
    // Point N5 lies 0.5 in inside the edge X = 0 of the same slab's boundary.
    const int32_t a = point(0, 0, 1), b = point(10, 0, 1), c = point(10, 10, 1);
    const int32_t dent = point(5, 0.5 / 12.0, 1), d = point(0, 10, 1);
    slab_of({a, b, c, d, dent});
    check_slab_point_spacing();
    EXPECT_EQ(error_id, 2194);
    char text[300];
    std::snprintf(text, sizeof text,
                  "Distance between the point N4 (Z= 5 ft, X= %g ft) and slab boundary is too close. See Slabs \x96 "
                  "Automatic Meshing",
                  0.5 / 12.0);
    EXPECT_TRUE(logged(text));
}

TEST_F(slab_meshing, restrained_supports_snap_to_slab_corners_and_edges)
{
    slab({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const int32_t near_corner = point(10.0 - 0.5 / 12.0, 10.0 - 0.1 / 12.0);  // 0.51 in from (10, 10)
    const int32_t near_edge = point(5, 10.0 - 0.5 / 12.0);                    // 0.5 in from X = 10
    const int32_t free_support = point(5, 0.5 / 12.0);                        // vertical code 0
    support(near_corner, 1);
    support(near_edge, 1);
    support(free_support, 0);
    check_slab_point_spacing();
    EXPECT_EQ(error_id, 0);
    EXPECT_DOUBLE_EQ(fnd_points[near_corner - 1].z, 10.0);
    EXPECT_DOUBLE_EQ(fnd_points[near_corner - 1].x, 10.0);
    EXPECT_DOUBLE_EQ(fnd_points[near_edge - 1].z, 5.0);
    EXPECT_NEAR(fnd_points[near_edge - 1].x, 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(fnd_points[free_support - 1].x, 0.5 / 12.0) << "a free support is left where it is";
}

TEST_F(slab_meshing, beam_end_near_slab_edge_moves_onto_it)
{
    slab({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const int32_t end = point(5, 0.3 / 12.0), other = point(5, 5);
    beam(end, other);
    check_slab_point_spacing();
    EXPECT_NEAR(fnd_points[end - 1].x, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(fnd_points[other - 1].x, 5.0);
}

// ---------------------------------------------------------------------------------------------
// Mesher failures

TEST_F(slab_meshing, mesher_results_become_messages_and_error_ids)
{
    // Slab S1 with a point stored at Z = 20 ft, X = 10 ft; the mesher holds it as
    // (x, y, z) = (120, 0, 240) in, shown back in feet.
    slab({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    slab({{30, 0}, {40, 0}, {40, 10}, {30, 10}});
    quadmesher_point points[3];
    init_quadmesher_point(points[0], 0, 0, 0, 0);
    init_quadmesher_point(points[1], 1, 120, 0, 240);
    init_quadmesher_point(points[2], 2, 60, 0, 120);
    quadmesher_input geometry{};
    geometry.point_count = 3;
    geometry.points = points;
    quadmesher_error error;
    init_quadmesher_error(error);
    error.point_value_1 = 1;
    error.polygon_value_1 = 0;
    error.polygon_value_2 = 1;
    error.polygon_value_5 = 2;

    struct result_case {
        int32_t result;
        std::vector<std::string> messages;
        int32_t error;
    };
    const result_case cases[] = {
        {-10, {}, 2244},
        {-11, {"Mesher: The point data is missing"}, 2244},
        {-12, {"Mesher: Please check point at location (10, 0, 20)"}, 2244},
        {-22, {"Mesher: The edge data is incorrect"}, 2246},
        {-30, {}, 2248},
        {-32, {"Mesher: Normal vector is 0 for slab S1"}, 2248},
        {-33, {"Mesher: There is no edge in wallpanel S1"}, 2248},
        {-36, {"Mesher: Invalid edge is detected in slab S1"}, 2248},
        {-37, {"Mesher: Point (5, 0, 10) on slab S1 is incorrect"}, 2248},
        {-42, {"Mesher: Boundary of slab S1 is incorrect (self-intersecting, hanging, or not closing)"}, 2248},
        {-50, {"Mesher: Boundary of slab S1 is incorrect (self-intersecting, hanging, or not closing)"}, 2248},
        {-46, {"Mesher: Detect Hanging Point at location (5, 0, 10)"}, 2248},
        {-85, {"Mesher: abnormal intersection detected between slabs S1 and S2"}, 2248},
        {-100, {"Mesher: Total polygon number needs to be larger than 0"}, 2248},
        {-10005, {}, 2278},
        {7, {}, 2250},
        {-10002, {}, 2250},
    };
    for (const result_case& c : cases) {
        SCOPED_TRACE(c.result);
        clear_warning_log(current_warning_log());
        error_id = 0;
        mesher_report_error(3, c.result, &geometry, &error);
        EXPECT_EQ(warnings(), c.messages);
        EXPECT_EQ(error_id, c.error);
    }

    // A pending error (the cancel poll's) stays when no row applies.
    error_id = 2062;
    mesher_report_error(3, 1, &geometry, &error);
    EXPECT_EQ(error_id, 2062);
}

TEST_F(slab_meshing, input_check_failure_comes_back_from_the_entry)
{
    // A geometry without polygons fails the input check before any meshing.
    quadmesher_param param;
    init_quadmesher_param(param, 12.0);
    quadmesher_input geometry;
    init_quadmesher_input(geometry);
    quadmesher_output mesh;
    init_quadmesher_output(mesh);
    quadmesher_error error;
    init_quadmesher_error(error);
    const int32_t result = quadmesher_run(&param, &geometry, &mesh, nullptr, [] { return 0; }, &error);
    EXPECT_LT(result, 0);
    EXPECT_EQ(mesh.point_count, 0);
    mesher_report_error(3, result, &geometry, &error);
    EXPECT_NE(error_id, 0);
}

TEST_F(slab_meshing, failed_mesher_run_adds_nothing_to_the_model)
{
    // Two slabs crossing each other pass the boundary check but not the mesher's pair check.
    slab({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    slab({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    mark_point_usage();
    const int32_t points_before = fnd_point_count;
    EXPECT_EQ(mesh_fnd_slabs(), -1);
    EXPECT_EQ(error_id, 2248);
    EXPECT_EQ(fnd_point_count, points_before);
    EXPECT_EQ(fnd_plate_count, 0);
    EXPECT_EQ(warnings(), std::vector<std::string>{"Mesher: abnormal intersection detected between slabs S1 and S2"});
}

}  // namespace
