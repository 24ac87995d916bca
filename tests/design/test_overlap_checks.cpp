// Overlap and placement checks before and after a solution.
#include <gtest/gtest.h>

#include <cstring>

#include "core/error_state.h"
#include "design/fnd_design_passes.h"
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
    fnd_retaining_wall& wall(const char* label, int32_t a, int32_t b)
    {
        fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
        init_fnd_retaining_wall(&w);
        std::snprintf(w.label, label_size, "%s", label);
        w.start_point = a;
        w.end_point = b;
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

}  // namespace
