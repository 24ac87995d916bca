// Foundation slabs meshed from the model tables to plates: the solution's own sequence (spacing
// check, point usage, slab meshing) on the usual slab layouts, with the mesh judged by what any
// good plate mesh must satisfy rather than by counts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "core/error_state.h"
#include "mesh/slab_checks.h"
#include "mesh/slab_meshing.h"
#include "model/mesh_plate_add.h"
#include "test_mesh_end_to_end_fixtures.h"
#include "settings/global_params.h"

namespace {

// A slab layout in feet: the outlines and the points that must become mesh nodes.
struct layout_case {
    const char* name;
    void (*build)();
};

TEST_F(mesh_end_to_end, slab_layouts_mesh_into_sound_plates)
{
    const layout_case cases[] = {
        {"rectangle", build_rectangle},
        {"L-shape", build_l_shape},
        {"notched slab", build_notched_slab},
        {"slabs around an opening", build_slabs_around_opening},
    };
    for (const layout_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_model();
        c.build();
        const int32_t user_points = fnd_point_count;
        ASSERT_EQ(mesh_model(), 0) << first_warning();
        ASSERT_GT(fnd_plate_count, 0);
        EXPECT_EQ(fnd_mesh_built, 1);

        expect_user_points_kept(user_points);
        expect_plates_convex();
        expect_areas_match_slabs();
        expect_no_duplicate_points();
        expect_conforming_boundary();
        expect_inner_nodes_are_corners();
        expect_edges_near_mesh_size(0.5, 1.5);
    }
}

// Points that must become nodes inside a slab (restrained columns, the ends of a beam) are joined
// to the outline by slits; each must end as a plate corner, wherever it stands. Near a point close
// to the outline sizing grades the plates down to half the 9 in gap, and the closing templates and
// smoothing fit the last loops with shorter sides still, so the lower bound there is looser.
TEST_F(mesh_end_to_end, points_inside_a_slab_become_plate_corners)
{
    struct inner_case {
        const char* name;
        void (*build)();
        double shortest;  // shortest plate edge allowed, in mesh sizes
    };
    const inner_case cases[] = {
        {"column and beam", build_rectangle_with_inner_points, 0.4},
        {"two columns", build_rectangle_with_two_columns, 0.4},
        {"column near the outline", build_rectangle_with_column_near_edge, 0.15},
    };
    for (const inner_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_model();
        c.build();
        const int32_t user_points = fnd_point_count;
        ASSERT_EQ(mesh_model(), 0) << first_warning();
        ASSERT_GT(fnd_plate_count, 0);
        expect_user_points_kept(user_points);
        expect_plates_convex();
        expect_areas_match_slabs();
        expect_no_duplicate_points();
        expect_conforming_boundary();
        expect_inner_nodes_are_corners();
        expect_edges_near_mesh_size(c.shortest, 1.5);
    }
}

// The plan area of the rectangle worked by hand: 20 ft x 12 ft = 240 ft^2, and the plates of a
// 2 ft mesh cover exactly that whatever their number.
TEST_F(mesh_end_to_end, coarser_mesh_size_covers_the_same_area_with_longer_edges)
{
    global_params.fnd_mesh_size = 24.0 / units_factors[1];  // 24 in
    build_rectangle();
    ASSERT_EQ(mesh_model(), 0) << first_warning();
    EXPECT_NEAR(total_plate_area(), 240.0, 1e-9 * 240.0);
    expect_plates_convex();
    expect_edges_near_mesh_size(0.5, 1.5);
}

// Outlines the solution must refuse before any plate exists, each with the engineer's message.
TEST_F(mesh_end_to_end, unmeshable_outlines_are_refused_with_their_messages)
{
    struct refused_case {
        const char* name;
        std::vector<std::pair<double, double>> corners;
        int32_t spacing_error;  // error_id left by the spacing check
        const char* warning;    // start of the first warning-log line, or null
        int32_t mesh_result;    // mesh_slabs when the spacing check let it run
        const char* box;        // message box text expected from mesh_slabs, or null
    };
    const refused_case cases[] = {
        // 10 ft long and 0.05 in wide: the short ends are closer than the 1 in snap distance.
        {"sliver", {{0, 0}, {10, 0}, {10, 0.05 / 12.0}, {0, 0.05 / 12.0}}, 2194, "Distance between the points", 0,
         nullptr},
        {"repeated point", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, 2194, "Distance between the points", 0,
         nullptr},
        {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 0, nullptr, 2,
         "Slab labeled as S1 has one or more intersecting boundary. No solution!"},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_model();
        slab(c.corners);
        check_slab_point_spacing();
        EXPECT_EQ(error_id, c.spacing_error);
        if (c.warning) {
            ASSERT_FALSE(warnings().empty());
            EXPECT_EQ(warnings().front().rfind(c.warning, 0), 0u) << warnings().front();
        }
        if (c.box) {
            mark_point_usage();
            plat_answer_message_box({IDOK, plat_box_key::none, c.box, "Error"});
            EXPECT_EQ(mesh_slabs(0, nullptr, 0, nullptr, 0, nullptr), c.mesh_result);
            EXPECT_EQ(plat_message_box_log().size(), 1u);
        }
        EXPECT_EQ(fnd_plate_count, 0);
    }
}

}  // namespace
