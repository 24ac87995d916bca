// Cutting a span's grouped station spacings into stirrup regions, on a span whose stations do not
// start at the face of support (origin 6 in) and whose regions differ at its two ends; the beam
// passes' own tests cover the symmetric and uniform spans with the stations measured from the face.
#include <gtest/gtest.h>

#include "design/conc_design_records.h"
#include "design/stirrup_region_cut.h"
#include "design/stirrup_regions.h"
#include "settings/global_params.h"

namespace {

// The foundation program's region count is the one its grade beams use.
struct region_count_guard {
    int32_t saved = global_params.fnd_shear_region_count;
    ~region_count_guard() { global_params.fnd_shear_region_count = saved; }
};

stirrup_span_frame span_1_to_9()
{
    stirrup_span_frame frame;
    frame.first = 1;
    frame.last = 9;
    frame.dx = 12.0;
    frame.origin = 6.0;  // station j lies 12 j - 6 in from the face
    frame.start_distance = 2.0;
    frame.end_distance = 100.0;
    frame.spacing_unit = 1.0;
    return frame;
}

TEST(StirrupRegionCut, EndsOfDifferentSpacingAndADistantOrigin)
{
    region_count_guard guard;
    global_params.fnd_shear_region_count = 4;
    //               station 0  1  2  3  4  5  6  7   8   9  10
    int32_t spacing[11] = {0, 5, 5, 8, 8, 8, 0, 0, 10, 10, 0};
    const double shear[11] = {9, 4, 4, 3, 3, 3, 1, 1, 2, 2, 9};
    shrstl_term term{};
    init_shrstl_term(&term, 1);
    stirrup_region_stations at;
    cut_stirrup_regions(spacing, shear, span_1_to_9(), 0, &term, &at);

    // Region 0: stations 1, 2 at 5 in, and station 3 (8 in) joins the tighter side. Region 3:
    // 8, 9 at 10 in, and the bare station 7 joins it; the other bare station 6 closes region 1
    // (3 .. 6 at 8 in). Nothing is left for region 2.
    const int32_t bounds[6] = {1, 3, 6, -1, 7, 9};
    // 2, 12 x 3 - 6, 12 x 6 - 6, none, 12 x 7 - 6, 100
    const double distance[6] = {2.0, 30.0, 66.0, -1.0, 78.0, 100.0};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(term.bounds[i], bounds[i]) << i;
        EXPECT_DOUBLE_EQ(term.bound_distance[i], distance[i]) << i;
    }
    // (30 - 2) / 5 = 5.6 -> 6; (66 - 30) / 8 = 4.5 -> 5; (100 - 78) / 10 = 2.2 -> 3
    const int32_t spacings[4] = {5, 8, -1, 10}, spaces[4] = {6, 5, -1, 3};
    for (int32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(term.spacing[r], spacings[r]) << r;
        EXPECT_EQ(term.spacing_value[r], spacings[r]) << r;
        EXPECT_EQ(term.spaces[r], spaces[r]) << r;
        EXPECT_EQ(term.bar[r], -1) << r;  // the caller's to set
    }
    // Governing: the first of equal shears met from the region's outer end (region 3 counts
    // backwards from station 9); the steel at the region's bound inside the span.
    const int32_t governing[4] = {1, 3, -1, 9}, steel[4] = {3, 6, -1, 7};
    for (int32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(at.governing[r], governing[r]) << r;
        EXPECT_EQ(at.steel[r], steel[r]) << r;
    }

    // Two regions per span: only the end regions, cut as before.
    global_params.fnd_shear_region_count = 2;
    init_shrstl_term(&term, 1);
    cut_stirrup_regions(spacing, shear, span_1_to_9(), 0, &term, &at);
    const int32_t two[6] = {1, 3, -1, -1, 7, 9};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(term.bounds[i], two[i]) << i;
    EXPECT_EQ(term.spacing[1], -1);
    EXPECT_EQ(at.governing[1], -1);
}

TEST(StirrupRegionCut, LastStationAloneOfATighterSpacingIsRegionThree)
{
    region_count_guard guard;
    global_params.fnd_shear_region_count = 4;
    // Region 0 runs at 6 in up to station 9, which alone needs 4 in; station 10 lies past the span
    // and must not move region 3's start beyond it.
    int32_t spacing[11] = {0, 6, 6, 6, 6, 6, 6, 6, 6, 4, 99};
    const double shear[11] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0};
    shrstl_term term{};
    init_shrstl_term(&term, 1);
    stirrup_region_stations at;
    cut_stirrup_regions(spacing, shear, span_1_to_9(), 0, &term, &at);
    const int32_t bounds[6] = {1, 8, -1, -1, 9, 9};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(term.bounds[i], bounds[i]) << i;
    EXPECT_EQ(term.spacing[3], 4);
    EXPECT_EQ(at.governing[3], 9);
}

TEST(StirrupRegionCut, FixedRegionsWithoutStirrupsStartAtTheFirstDesignStation)
{
    region_count_guard guard;
    struct row {
        int32_t count;
        int32_t bounds[6];
        int32_t governing[4];
    };
    // n = 9 - 1 = 8: quarters at 1 + 2, 1 + 4, 1 + 6; halves at 1 + 4.
    const row rows[] = {
        {4, {1, 3, 5, 5, 7, 9}, {1, 5, 5, 9}},
        {2, {1, 5, -1, -1, 5, 9}, {1, -1, -1, 9}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.count);
        global_params.fnd_shear_region_count = r.count;
        shrstl_term term{};
        init_shrstl_term(&term, 1);
        stirrup_region_stations at;
        fixed_stirrup_regions(span_1_to_9(), &term, &at);
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_EQ(term.bounds[i], r.bounds[i]) << i;
        for (int32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(at.governing[k], r.governing[k]) << k;
            EXPECT_EQ(term.spacing[k], -1) << k;
            EXPECT_EQ(term.bound_distance[k], -1.0) << k;
        }
    }
}

}  // namespace
