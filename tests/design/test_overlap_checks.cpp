// Overlap and placement checks before and after a solution.
#include <gtest/gtest.h>

#include <cstring>

#include <cstdlib>

#include "core/error_state.h"
#include "design/design_all_footings.h"
#include "design/fnd_design_passes.h"
#include "design/footing_plan_records.h"
#include "design/footing_support_checks.h"
#include "tests/design/element_design_fixture.h"

namespace {

class overlap_checks : public element_design_test {
protected:
    fnd_slab& labelled_slab(const char* label, double x0, double z0, double x1, double z1)
    {
        fnd_slab& s = slab(x0, z0, x1, z1, 12);
        std::snprintf(s.label, label_size, "%s", label);
        return s;
    }
    void TearDown() override
    {
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
        footing_record_count = 0;
        element_design_test::TearDown();
    }
    // A footing support at plan (x, z) whose design gave a `length` (plan x) by `width` (plan z)
    // footing, labelled as the design labels it; the dialog's plan record beside it.
    void designed_footing(const char* label, double x, double z, double length, double width, int32_t designed = 1)
    {
        const int32_t at = point(x, z);
        support(at, 0);
        auto* r = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
        init_footing_result(r);
        std::snprintf(r->label, sizeof r->label, "%s", label);
        r->support_index = at - 1;
        r->designed = designed;
        r->length = length;
        r->width = width;
        fnd_footing_solutions[fnd_footing_solution_count++] = r;
        footing_plan_records[footing_record_count++] = {r->support_index, designed, length, width, 0.0, 0.0};
    }
    fnd_retaining_wall& wall(const char* label, int32_t a, int32_t b)
    {
        fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
        init_fnd_retaining_wall(&w);
        std::snprintf(w.label, label_size, "%s", label);
        w.start_point = a;
        w.end_point = b;
        w.definition = 0;
        return w;
    }
};

TEST_F(overlap_checks, slabs_identical_overlapping_or_side_by_side)
{
    // Side by side, sharing an edge: allowed.
    labelled_slab("S1", 0, 0, 100, 100);
    labelled_slab("S2", 100, 0, 200, 100);
    slab_overlap_check();
    EXPECT_EQ(error_id, 0);
    // The same four points in another order.
    fnd_slab& copy = fnd_slabs[fnd_slab_count++];
    copy = fnd_slabs[0];
    std::snprintf(copy.label, label_size, "S3");
    std::swap(copy.points[0], copy.points[2]);
    slab_overlap_check();
    EXPECT_EQ(error_id, 2190);
    EXPECT_EQ(warnings(), std::vector<std::string>{"An overlap detected between S1 and S3"});
    // A slab reaching into another with one corner.
    error_id = 0;
    clear_all_warning_logs();
    fnd_slab_count = 2;
    labelled_slab("S4", 150, 50, 300, 300);
    slab_overlap_check();
    EXPECT_EQ(error_id, 2190);
    EXPECT_EQ(warnings(), std::vector<std::string>{"An overlap detected between S4 and S2"});
}

TEST_F(overlap_checks, walls_crossing_meeting_and_supports_on_them)
{
    const int32_t corner = point(0, 0, "N1");
    wall("W1", corner, point(100, 0));
    wall("W2", corner, point(0, 100));  // an L corner at a shared end
    point_support_overlap_check();
    wall_intersection_check();
    EXPECT_EQ(error_id, 0);
    // A support half an inch beside a wall is not on it.
    support(point(50, 0.5, "N2"), -1);
    point_support_overlap_check();
    EXPECT_EQ(error_id, 0);
    // A support at a wall's end is.
    support(corner, -1);
    point_support_overlap_check();
    EXPECT_EQ(error_id, 2288);
    EXPECT_EQ(warnings(), std::vector<std::string>{"An overlap detected between N1 and W1"});
    error_id = 0;
    clear_all_warning_logs();
    wall("W3", point(50, -50), point(50, 50));  // crosses W1
    wall_intersection_check();
    EXPECT_EQ(error_id, 2292);
    EXPECT_EQ(warnings(), std::vector<std::string>{"An intersection detected between W3 and W1"});
}

TEST_F(overlap_checks, footings_and_caps_in_slabs_piles_allowed)
{
    labelled_slab("S1", 0, 0, 400, 400);
    fnd_footing_def_count = 1;
    fnd_pile_def_count = 1;
    init_pile(&fnd_pile_defs[0]);
    support(point(100, 100), 1);  // a pile
    check_support_footing_refs();
    EXPECT_EQ(error_id, 0);
    support(point(200, 200), 0);  // a footing
    check_support_footing_refs();
    EXPECT_EQ(error_id, 2188);
}

TEST_F(overlap_checks, two_overlapping_pile_caps_warn_once)
{
    define_pile_cap(2, 12, 3, 15);  // 66 in square caps
    fnd_footing_def_count = 0;
    support(point(100, 100, "C1"), 1);
    support(point(150, 120, "C2"), 1);
    support(point(400, 400, "C3"), 1);
    pile_cap_overlap_check();
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(warnings(), std::vector<std::string>{"An overlap detected between the pile caps at points C1 and C2"});
}

// A wall along plan x from (0, 0) to (300, 0) with a 12 in stem, 24 in toe and 36 in heel covers
// plan z from -30 (toe) to 42 (heel). A 66 in cap or footing 0.5 in clear of it is fine; one
// reaching 0.5 in over it warns once, though two of its corners lie on the wall.
TEST_F(overlap_checks, caps_and_footings_reaching_over_a_wall_warn_once)
{
    fnd_retainwall_def_count = 1;
    fnd_retainwall_defs[0] = {};
    fnd_retainwall_defs[0].wall_thick = 12;
    fnd_retainwall_defs[0].toe_length = 24;
    fnd_retainwall_defs[0].heel_length = 36;
    wall("W1", point(0, 0), point(300, 0));
    define_pile_cap(2, 12, 3, 15);  // 66 in square caps
    fnd_footing_def_count = 1;      // definition 0 a footing, 1 the pile, 2 the cap
    support(point(60, -75.5, "C1"), 2);  // on the heel side (the wall's +z, plan -z here)
    designed_footing("F1 - N1", 200, -75.5, 66, 66);
    point_support_overlap_check();
    wall_overlap_check();
    EXPECT_EQ(error_id, 0);
    EXPECT_TRUE(warnings().empty());

    fnd_points[fnd_point_supports[0].point - 1].x = -74.5;  // plan z: the cap's edge at -41.5
    fnd_points[fnd_point_supports[1].point - 1].x = -74.5;
    wall_overlap_check();
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"An overlap detected between the pile cap at C1 and a retaining wall",
                                                    "An overlap detected between the footing at F1 - N1 and a retaining wall"}));
}

// Footings only warn, and only the first finding: footings overlapping each other, then a
// footing corner in a mat, then a mat corner in a footing. A footing the design did not size
// takes no part.
TEST_F(overlap_checks, footings_overlapping_footings_or_mats_warn_at_the_first_finding)
{
    fnd_footing_def_count = 1;
    designed_footing("F1 - A", 100, 100, 60, 60);
    designed_footing("F2 - B", 150, 110, 60, 60, 0);  // not designed: no outline
    designed_footing("F3 - C", 400, 100, 60, 60);
    footing_overlap_check();
    EXPECT_TRUE(warnings().empty());

    footing_plan_records[1].designed = fnd_footing_solutions[1]->designed = 1;
    labelled_slab("S1", 420, 60, 600, 300);  // holds a corner of F3
    footing_overlap_check();
    EXPECT_EQ(warnings(), std::vector<std::string>{"An overlap detected between F1 - A and F2 - B"});
    EXPECT_EQ(error_id, 0);

    clear_all_warning_logs();
    footing_plan_records[1].designed = 0;
    footing_overlap_check();
    EXPECT_EQ(warnings(), std::vector<std::string>{"An overlap detected between F3 - C and a mat"});

    // A small mat whose corner lies inside F1 and no footing corner inside a mat.
    clear_all_warning_logs();
    fnd_slab_count = 0;
    labelled_slab("S2", 110, 110, 125, 125);
    footing_overlap_check();
    EXPECT_EQ(warnings(), std::vector<std::string>{"An overlap detected between footings and a mat"});
}

}  // namespace
