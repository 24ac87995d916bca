// Section forces of design cuts from plate corner forces, and the design of strips and free cuts
// after a solution.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/error_state.h"
#include "core/progress.h"
#include "design/design_cut_forces.h"
#include "design/design_strip_cuts.h"
#include "design/design_strips.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/fnd_design_cuts.h"
#include "results/strip_design_cuts.h"
#include "settings/settings_values.h"
#include "tests/design/slab_design_fixture.h"

namespace {

class design_strips : public slab_design_test {
protected:
    void SetUp() override
    {
        slab_design_test::SetUp();
        std::strcpy(program_settings.fnd_designsecprefix, "X");
        clear_fnd_results_store();
        fnd_results_available = 1;
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].solved = 1;
    }
    void TearDown() override
    {
        free_design_cuts.clear();
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        clear_fnd_results_store();
        fnd_results_available = 0;
        fnd_plate_count = 0;
        slab_design_test::TearDown();
    }
    int32_t point(double x, double z)
    {
        for (int32_t i = 0; i < fnd_point_count; ++i)
            if (fnd_points[i].x == x && fnd_points[i].z == z)
                return i + 1;
        init_fnd_point(&fnd_points[fnd_point_count]);
        fnd_points[fnd_point_count].x = x;
        fnd_points[fnd_point_count].z = z;
        return ++fnd_point_count;
    }
    // A 12 in plate (x0, z0) .. (x1, z1) of material 0, corners A B C D counter-clockwise.
    int32_t plate(double x0, double z0, double x1, double z1)
    {
        plate_record& p = fnd_plate_data[fnd_plate_count];
        p = plate_record{};
        const int32_t c[4] = {point(x0, z0), point(x1, z0), point(x1, z1), point(x0, z1)};
        std::memcpy(p.corners, c, sizeof c);
        p.thickness = 12.0;
        p.material = 0;
        return fnd_plate_count++;
    }
    // Force (0, fy, 0) at corner k of plate p in combination lc.
    void corner_force(int32_t lc, int32_t p, int32_t k, double fy)
    {
        if (fnd_results.combinations.size() <= static_cast<size_t>(lc))
            fnd_results_for_combination(lc);
        fnd_combination_results& r = fnd_results.combinations[static_cast<size_t>(lc)];
        if (r.corner_forces.size() < static_cast<size_t>(fnd_plate_count))
            r.corner_forces.resize(static_cast<size_t>(fnd_plate_count));
        r.corner_forces[static_cast<size_t>(p)].values[6 * k + 1] = fy;
    }
    design_cut free_cut_between(double x1, double z1, double x2, double z2)
    {
        design_cut cut;
        init_design_cut(&cut);
        std::snprintf(cut.label, sizeof cut.label, "X1");
        cut.end_1[0] = x1;
        cut.end_1[2] = z1;
        cut.end_2[0] = x2;
        cut.end_2[2] = z2;
        reset_design_cut(&cut);
        return cut;
    }
};

TEST_F(design_strips, forces_of_one_plate_on_the_positive_side_of_the_cut)
{
    // Plate 10 x 10; cut along x at z = 5, so axis 2 = (0, 0, -1) and z < 5 is the positive side.
    const int32_t p = plate(0, 0, 10, 10);
    corner_force(0, p, 0, -1.0);
    corner_force(0, p, 1, -1.0);
    design_cut cut = free_cut_between(0, 5, 10, 5);
    design_strip_results(&cut);
    // Free body z < 5: F = -(sum of corner forces) = (0, 2, 0); about the centroid (5, 0, 5) the
    // corners at (0,0,0) and (10,0,0) give M = -sum (P - c) x f = (10, 0, 0) kip-in.
    EXPECT_NEAR(cut.force_envelope[2][0], 2.0, 1e-12);   // q2 = F . axis 3
    EXPECT_NEAR(cut.force_envelope[4][0], 10.0, 1e-12);  // q4 = M . axis 1
    for (int j : {0, 1, 3, 5})
        EXPECT_NEAR(cut.force_envelope[j][0] - cut.force_envelope[j][1], 0.0, 1e-12) << j;
    EXPECT_NEAR(cut.centroid[0], 5.0, 1e-12);
    EXPECT_NEAR(cut.centroid[2], 5.0, 1e-12);
    EXPECT_NEAR(cut.width, 10.0, 1e-12);
    EXPECT_NEAR(cut.thickness, 12.0, 1e-12);

    // From x = 2 to 7 the cut takes half the plate (k = 0.5) about the chord centroid (4.5, 0, 5):
    // q2 = 1, q4 = 5 and, since the forces stay at x = 0 and 10, q3 = -0.5.
    design_cut part = free_cut_between(2, 5, 7, 5);
    design_strip_results(&part);
    EXPECT_NEAR(part.force_envelope[2][0], 1.0, 1e-12);
    EXPECT_NEAR(part.force_envelope[4][0], 5.0, 1e-12);
    EXPECT_NEAR(part.force_envelope[3][1], -0.5, 1e-12);
    EXPECT_NEAR(part.centroid[0], 4.5, 1e-12);
    EXPECT_NEAR(part.width, 5.0, 1e-12);
}

TEST_F(design_strips, only_solved_strength_combinations_make_the_envelope)
{
    const int32_t p = plate(0, 0, 10, 10);
    fnd_LC_count = 3;
    for (int32_t lc = 1; lc < 3; ++lc) {
        init_fnd_load_combination(&fnd_LC_data[lc]);
        fnd_LC_data[lc].solved = 1;
    }
    fnd_LC_data[2].service = 1;
    corner_force(0, p, 0, -1.0);  // q4 +5
    corner_force(1, p, 0, 1.0);   // q4 -5
    corner_force(2, p, 0, -9.0);  // service: ignored
    design_cut cut = free_cut_between(0, 5, 10, 5);
    design_strip_results(&cut);
    EXPECT_NEAR(cut.force_envelope[4][0], 5.0, 1e-12);
    EXPECT_NEAR(cut.force_envelope[4][1], -5.0, 1e-12);
    EXPECT_NEAR(cut.force_envelope[2][0], 1.0, 1e-12);
    EXPECT_NEAR(cut.force_envelope[2][1], -1.0, 1e-12);
}

TEST_F(design_strips, a_strip_gets_one_reinforcement_from_its_governing_cut)
{
    // Two 60 x 20 in plates side by side; vertical loads P/4 at the four corners on z = 0. A cut
    // along x at height z carries q4 = P z: the cuts at z = 1, 10, 19 carry P, 10 P and 19 P.
    const double P = 58.7;
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t p = plate(60.0 * k, 0, 60.0 * (k + 1), 20);
        corner_force(0, p, 0, -P / 4);
        corner_force(0, p, 1, -P / 4);
    }
    fnd_strip& s = *init_design_strip(&fnd_strips[0]);
    std::strcpy(s.label, "DS1");
    s.cut_count = 3;
    s.design_rule = 0;
    const double corners[4][2] = {{0, 0}, {120, 0}, {120, 20}, {0, 20}};
    for (int32_t i = 0; i < 4; ++i) {
        s.vertex_x[i] = corners[i][0];
        s.vertex_z[i] = corners[i][1];
        s.points[i] = point(corners[i][0], corners[i][1]);
    }
    s.point_count = 4;
    fnd_strip_count = 1;
    build_design_cuts(0);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 3u);
    design_strips_and_cuts();
    EXPECT_EQ(error_id, 0);
    const std::vector<design_cut>& cuts = fnd_strip_cuts[0];
    EXPECT_NEAR(cuts[2].force_envelope[4][0], 19 * P, 1e-9);
    EXPECT_NEAR(cuts[0].force_envelope[4][0], P, 1e-9);
    EXPECT_NEAR(cuts[2].width, 120.0, 1e-9);

    // The z = 19 cut needs the most top steel: Mu = 19 P = 1115.3 kip-in on b 120, d = 12 - 3 -
    // 0.3125 = 8.6875: phi As fy (d - As fy / (1.7 f'c b)) = Mu gives As = 2.427; 4/3 As stays below
    // rho_min b d = (200 / fy) 120 d = 3.475, so As = 4/3 x 2.427 = 3.236 over the clear width
    // 120 - 6 - 0.625: st = 0.3068 x 113.375 / 3.236 = 10.75, rounded down to 10.5.
    const double d = 8.6875, k = 60000.0 / (1.7 * 4000 * 120);
    const double mu = 19 * P * 1000 / 0.9;
    const double as = (d - std::sqrt(d * d - 4 * k * mu / 60000)) / (2 * k);
    EXPECT_NEAR(as, 2.427, 0.001);
    const strip_design_result& r = fnd_strip_designs[0];
    EXPECT_EQ(r.designed, 1);
    EXPECT_EQ(std::string(r.top.governing).substr(0, 7), "DS1-X3 ");
    EXPECT_EQ(r.top.bar_size, bar_5);
    EXPECT_DOUBLE_EQ(r.top.spacing, 10.5);
    EXPECT_EQ(r.bottom.spacing, 0.0);
    // Every cut takes the same bars: 0.3068 x 113.375 / 10.5 = 3.313 -> 11 #5, As 3.375.
    const double as_top = 11 * ab5();
    const double mn = as_top * 60 * (d - as_top * 60 / (2 * 0.85 * 4 * 120));
    for (const design_cut& c : cuts) {
        EXPECT_EQ(c.designed, 1);
        EXPECT_EQ(c.top.bar_count, 11);
        EXPECT_NEAR(c.top.as, as_top, 1e-12);
        EXPECT_NEAR(c.top.mn, mn, 1e-9);
        EXPECT_NEAR(c.top.ratio, c.force_envelope[4][0] / (0.9 * mn), 1e-9);
        EXPECT_DOUBLE_EQ(c.top_spacing, 10.5);
        EXPECT_EQ(c.state_bits, 0);
    }
    EXPECT_DOUBLE_EQ(r.top.spacing, cuts.back().top_spacing);
}

TEST_F(design_strips, minimum_steel_tightens_the_strip_and_restarts_the_check)
{
    // Cuts as the flexural design leaves them: no moment, so no top steel and 0 at the bottom.
    // As,min per unit width = 0.0018 x 12: sb = 0.3068 / 0.0216 = 14.2 -> 14.0.
    fnd_strip& s = *init_design_strip(&fnd_strips[0]);
    std::strcpy(s.label, "DS1");
    s.design_rule = 0;
    fnd_strip_count = 1;
    for (double b : {240.0, 60.0}) {
        design_cut c = free_cut_between(0, 0, b, 0);
        c.strip_cut = 1;
        c.width = b;
        c.thickness = 12;
        c.top.as = -2.0;
        c.bottom.as = 0.0;
        std::snprintf(c.label, sizeof c.label, "DS1-X%zu", fnd_strip_cuts[0].size() + 1);
        fnd_strip_cuts[0].push_back(c);
    }
    fnd_strip_cuts[0][0].state_bits = 2;  // set earlier: kept
    design_strip_reinforcement(0);
    // At 14.0 the 60 in cut gets 0.3068 x 53.375 / 14 = 1.170 -> 4 bars = 1.227 < 0.0018 x 60 x 12
    // = 1.296; at 13.5 still 4 bars; at 13.0: 1.260 -> 5 bars = 1.534. The 240 in cut passes at each.
    const strip_design_result& r = fnd_strip_designs[0];
    EXPECT_DOUBLE_EQ(r.bottom.spacing, 13.0);
    for (const design_cut& c : fnd_strip_cuts[0])
        EXPECT_DOUBLE_EQ(c.bottom_spacing, 13.0);
    EXPECT_EQ(fnd_strip_cuts[0][1].bottom.bar_count, 5);
    EXPECT_EQ(fnd_strip_cuts[0][0].bottom.bar_count, static_cast<int32_t>(std::ceil(ab5() * 233.375 / 13 / ab5())));
    EXPECT_EQ(fnd_strip_cuts[0][0].state_bits, 2);
    EXPECT_EQ(fnd_strip_cuts[0][1].state_bits, 0);
    EXPECT_DOUBLE_EQ(r.bottom.spacing, fnd_strip_cuts[0].back().bottom_spacing);
    // Equal steel per unit width (none) on both cuts: the earlier one governs.
    EXPECT_EQ(std::string(r.bottom.governing).substr(0, 7), "DS1-X1 ");
}

TEST_F(design_strips, free_cuts_are_designed_without_strips)
{
    const int32_t p = plate(0, 0, 120, 10);
    corner_force(0, p, 0, -1.0);
    corner_force(0, p, 1, -1.0);
    free_design_cuts.push_back(free_cut_between(0, 5, 120, 5));
    design_strips_and_cuts();
    const design_cut& c = free_design_cuts[0];
    EXPECT_EQ(c.designed, 1);
    EXPECT_NEAR(c.force_envelope[2][0], 2.0, 1e-12);
    EXPECT_NEAR(c.vu, 2.0, 1e-12);  // the free cut is checked for shear
    EXPECT_GT(c.vc, 0.0);
}

// A bar that records its range and steps and reports a cancel at the given step.
class cancelling_channel : public progress_channel {
public:
    explicit cancelling_channel(int32_t cancel_at) : cancel_at_(cancel_at) {}
    void begin_stage(int32_t range) override { range_ = range; }
    void step() override { ++steps_; }
    void set_position(int32_t) override {}
    void set_range(int32_t) override {}
    void set_text(progress_line, const char*) override {}
    bool cancelled() override { return steps_ >= cancel_at_; }
    void pending_error() override {}
    int32_t range_ = -1, steps_ = 0;

private:
    int32_t cancel_at_;
};

TEST_F(design_strips, a_cancel_between_strips_leaves_the_rest_undesigned)
{
    const int32_t p = plate(0, 0, 120, 30);
    corner_force(0, p, 0, -1.0);
    for (int32_t k = 0; k < 3; ++k) {
        fnd_strip& s = *init_design_strip(&fnd_strips[k]);
        std::snprintf(s.label, sizeof s.label, "DS%d", k + 1);
        design_cut c = free_cut_between(0, 10.0 * k + 5, 120, 10.0 * k + 5);
        c.strip_cut = 1;
        fnd_strip_cuts[k].push_back(c);
    }
    fnd_strip_count = 3;
    free_design_cuts.push_back(free_cut_between(0, 5, 120, 5));
    cancelling_channel channel(2);  // the user cancels while the second strip starts
    {
        progress_scope scope(channel);
        design_strips_and_cuts();
    }
    EXPECT_EQ(channel.range_, 3);
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(fnd_strip_designs[0].designed, 1);
    EXPECT_EQ(fnd_strip_cuts[0][0].designed, 1);
    for (int32_t k : {1, 2}) {
        EXPECT_EQ(fnd_strip_designs[k].designed, 0) << k;
        EXPECT_EQ(fnd_strip_cuts[k][0].designed, 0) << k;
    }
    EXPECT_EQ(free_design_cuts[0].designed, 0);
    error_id = 0;

    // Without strips only the free cuts are designed, on a bar of range 0.
    fnd_strip_count = 0;
    cancelling_channel quiet(100);
    {
        progress_scope scope(quiet);
        design_strips_and_cuts();
    }
    EXPECT_EQ(quiet.range_, 0);
    EXPECT_EQ(free_design_cuts[0].designed, 1);
}

}  // namespace
