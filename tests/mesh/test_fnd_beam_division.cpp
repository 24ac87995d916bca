// The foundation beams divided in the solution's meshing step: points along each beam outside
// the slabs, generated so that the next solution removes them. Lengths in feet; the mesh size is
// given in inches (the section-dimension unit), so 12 in is one piece per foot of beam.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "files/fnd_point_insert.h"
#include "mesh/fnd_beam_division.h"
#include "mesh/fnd_mesh_state.h"
#include "mesh/slab_checks.h"
#include "model/meshable_check.h"
#include "settings/global_params.h"
#include "test_slab_meshing_fixtures.h"

namespace {

class fnd_beam_division : public slab_meshing_test {
protected:
    void SetUp() override
    {
        slab_meshing_test::SetUp();
        global_params.fnd_mesh_size = 12.0;
        fnd_mesh_built = 0;
    }
    void TearDown() override
    {
        fnd_mesh_built = 0;
        slab_meshing_test::TearDown();
    }

    // The solution's order before meshing.
    static void run_meshing_step()
    {
        check_slab_point_spacing();
        ASSERT_EQ(error_id, 0);
        mark_point_usage();
        ASSERT_EQ(error_id, 0);
        check_meshable();
    }

    // Plan positions (z, x) of the generated points lying on the line x = 0, sorted by z.
    static std::vector<double> generated_on_beam_line()
    {
        std::vector<double> zs;
        for (int32_t i = 0; i < fnd_point_count; ++i)
            if (fnd_points[i].point_kind == fnd_point_kind_generated && std::fabs(fnd_points[i].x) < 1e-9)
                zs.push_back(fnd_points[i].z);
        std::sort(zs.begin(), zs.end());
        return zs;
    }

    static std::string trimmed_label(int32_t row)
    {
        std::string s(fnd_points[row].label, strnlen(fnd_points[row].label, sizeof fnd_points[row].label));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
};

// k = trunc(L / m), at least 5, at most the member result width - 1. With the default 5 shown
// sections and 100 internal ones the width is 5 + 4 x 23 = 97; with 3 shown and 5 internal it is
// 3 + 2 x 1 = 5; one shown section gives width 1, which still leaves one piece.
TEST_F(fnd_beam_division, piece_count_follows_mesh_size_within_its_bounds)
{
    struct count_case {
        const char* name;
        double length_ft, mesh_in;
        int32_t shown, choice, pieces;
    };
    const count_case cases[] = {
        {"one piece per foot", 20.0, 12.0, 5, 6, 20},
        {"a fraction of a piece is dropped", 7.99, 12.0, 5, 6, 7},
        {"short beam still gets five", 2.0, 12.0, 5, 6, 5},
        {"coarse mesh still gets five", 20.0, 60.0, 5, 6, 5},
        {"long beam stops at the width", 500.0, 12.0, 5, 6, 96},
        {"narrow width wins over five", 20.0, 12.0, 3, 0, 4},
        {"single section", 20.0, 12.0, 1, 0, 1},
        {"no mesh size", 20.0, 0.0, 5, 6, 96},
    };
    for (const count_case& c : cases) {
        SCOPED_TRACE(c.name);
        global_params.fnd_mesh_size = c.mesh_in;
        global_params.fnd_num_sections = c.shown;
        global_params.fnd_internal_sections_index = c.choice;
        EXPECT_EQ(fnd_beam_piece_count(c.length_ft), c.pieces);
    }
}

// A 10 ft beam at 3-4-5 slope with a 12 in mesh: ten pieces of 1 ft, nine new points at
// (0.6 i, 0.8 i), each generated and labelled from the point prefix without a clash.
TEST_F(fnd_beam_division, lone_beam_is_divided_into_equal_pieces)
{
    const int32_t a = point(0, 0), b = point(6, 8);
    beam(a, b);
    run_meshing_step();
    EXPECT_TRUE(plat_message_box_log().empty());
    EXPECT_EQ(fnd_mesh_built, 1);
    EXPECT_EQ(fnd_plate_count, 0);
    ASSERT_EQ(fnd_point_count, 2 + 9);
    std::set<std::string> labels;
    for (int32_t i = 0; i < fnd_point_count; ++i)
        labels.insert(trimmed_label(i));
    EXPECT_EQ(labels.size(), static_cast<size_t>(fnd_point_count));
    for (int32_t i = 1; i <= 9; ++i) {
        const fnd_point& p = fnd_points[1 + i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(p.z, 0.6 * i, 1e-12);
        EXPECT_NEAR(p.x, 0.8 * i, 1e-12);
        EXPECT_EQ(p.point_kind, fnd_point_kind_generated);
    }
    // The beam still runs between its own ends.
    EXPECT_EQ(fnd_beams[0].start_point, a);
    EXPECT_EQ(fnd_beams[0].end_point, b);
}

// A point already on the beam is used, not doubled: a 12 ft beam with a user point at 6 ft gets
// the other ten division points only, and the user point stays the user's.
TEST_F(fnd_beam_division, existing_points_on_the_beam_are_reused)
{
    beam(point(0, 0), point(12, 0));
    const int32_t middle = point(6, 0);
    run_meshing_step();
    EXPECT_EQ(fnd_point_count, 3 + 10);
    EXPECT_NE(fnd_points[middle - 1].point_kind, fnd_point_kind_generated);
    EXPECT_EQ(generated_on_beam_line(), (std::vector<double>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11}));
}

// A 12 ft beam along x = 0 crossing a slab from z 3.5 to 8.5: the division points at z 1 to 3
// and 9 to 11 are added; those at 4 to 8 lie in the slab, where only the slab mesh's own nodes
// (plate corners) may stand. Clearing the generated points then leaves the user's model as it was.
TEST_F(fnd_beam_division, beam_crossing_a_slab_is_divided_outside_it_only)
{
    slab({{3.5, -2}, {8.5, -2}, {8.5, 2}, {3.5, 2}});
    const int32_t a = point(0, 0), b = point(12, 0);
    beam(a, b);
    const int32_t user_points = fnd_point_count;
    run_meshing_step();
    ASSERT_EQ(fnd_mesh_built, 1);
    ASSERT_GT(fnd_plate_count, 0);
    std::vector<double> outside;
    for (double z : generated_on_beam_line())
        if (z < 3.5 - 1e-9 || z > 8.5 + 1e-9)
            outside.push_back(z);
    EXPECT_EQ(outside, (std::vector<double>{1, 2, 3, 9, 10, 11}));
    std::set<int32_t> corners;
    for (int32_t p = 0; p < fnd_plate_count; ++p)
        for (int32_t corner : fnd_plate_data[p].corners)
            corners.insert(corner);
    for (int32_t i = 0; i < fnd_point_count; ++i)
        if (fnd_points[i].point_kind == fnd_point_kind_generated && fnd_points[i].z > 3.5 - 1e-9 &&
            fnd_points[i].z < 8.5 + 1e-9) {
            EXPECT_TRUE(corners.count(i + 1)) << "point at z " << fnd_points[i].z << " is no mesh node";
        }

    clear_generated_points();
    EXPECT_EQ(fnd_point_count, user_points);
    EXPECT_EQ(fnd_plate_count, 0);
    EXPECT_EQ(fnd_mesh_built, 0);
    for (int32_t i = 0; i < fnd_point_count; ++i)
        EXPECT_NE(fnd_points[i].point_kind, fnd_point_kind_generated);
    EXPECT_EQ(fnd_beams[0].start_point, a);
    EXPECT_EQ(fnd_beams[0].end_point, b);
}

TEST_F(fnd_beam_division, model_without_slab_or_beam_is_refused_with_the_flag_clear)
{
    point(0, 0);
    plat_answer_message_box({IDOK, plat_box_key::none, "There is no slab or beam. The model can not be meshed.", "Error"});
    check_meshable();
    EXPECT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(fnd_mesh_built, 0);
    EXPECT_EQ(fnd_point_count, 1);
}

// A division that would overfill the point table is the node limit: told to the user, its points
// removed and the mesh left unbuilt, so the solution stops instead of solving a coarser beam.
TEST_F(fnd_beam_division, point_table_overflow_is_the_node_limit)
{
    beam(point(0, 0), point(10, 0));
    while (fnd_point_count < fnd_point_capacity - 3)
        point(100.0 + fnd_point_count, 50.0);
    const int32_t user_points = fnd_point_count;
    plat_answer_message_box({IDOK, plat_box_key::none, "Nodes are more than the maximum node limit", "Error"});
    check_meshable();
    EXPECT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(fnd_mesh_built, 0);
    EXPECT_EQ(fnd_point_count, user_points);
}

}  // namespace
