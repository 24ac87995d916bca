// Soil pressure under a mat on compression-only soil, the bearing warnings, and the governing
// soil-pressure points of slabs and beams.
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_results_recovery.h"
#include "analysis/fnd_soil_pressure.h"
#include "analysis/frame_solution_state.h"
#include "analysis/plate_element_forces.h"
#include "core/warning_log.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "sparse_solver/plate_results.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double H = 12.0;     // plate size, in
constexpr double K = 0.01;     // subgrade modulus, kip/in^3
constexpr double W0 = 0.5;     // settlement at x = 0, in
constexpr double S = 0.01;     // settlement slope along X

class SoilPressure : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        reset_unit_factors();
        clear_warning_log(error_log_strings.foundation);
        fnd_results.combinations.clear();
        global_params.allowable_bearing = 0.0;
        concrete_material& m = mat_conc_data[0];
        init_concrete_material(&m);
        m.elastic_modulus = 3000;
        m.poisson = 0.15;
        m.shear_modulus = 3000 / 2.3;
        mat_conc_count = 1;
        current_combination = 0;
    }
    void TearDown() override
    {
        fnd_results.combinations.clear();
        fnd_max_soil_prs_points = {};
        global_params.allowable_bearing = 0.0;
        clear_warning_log(error_log_strings.foundation);
        fnd_state_test::TearDown();
    }
    int32_t point(double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        p.x = x;
        p.z = z;
        std::snprintf(p.label, sizeof p.label, "N%-31d", fnd_point_count + 1);
        return ++fnd_point_count;
    }
    // A 2 x 2 mesh of H x H plates from the origin (points row by row along X) under one slab.
    void mesh()
    {
        const int32_t base = fnd_point_count;
        for (int32_t j = 0; j <= 2; ++j)
            for (int32_t i = 0; i <= 2; ++i)
                point(i * H, j * H);
        auto at = [base](int32_t i, int32_t j) { return base + j * 3 + i + 1; };
        for (int32_t j = 0; j < 2; ++j)
            for (int32_t i = 0; i < 2; ++i) {
                plate_record& p = fnd_plate_data[fnd_plate_count++];
                init_plate(&p);
                p.corners[0] = at(i, j + 1);
                p.corners[1] = at(i + 1, j + 1);
                p.corners[2] = at(i + 1, j);
                p.corners[3] = at(i, j);
                p.material_type = material_concrete;
                p.thickness = 10.0;
            }
        fnd_slab& s = fnd_slabs[fnd_slab_count++];
        init_fnd_slab_item(&s);
        const int32_t outline[4] = {at(0, 0), at(2, 0), at(2, 2), at(0, 2)};
        std::memcpy(s.points, outline, sizeof outline);
        s.point_count = 4;
    }
    // A soil region over plan X from x0 to x1 (all Z of the mesh).
    void region(double x0, double x1, double allowable)
    {
        fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count++];
        init_soil_region(&r);
        r.subgrade_modulus = K;
        r.allowable_bearing = allowable;
        const int32_t pts[4] = {point(x0, -1), point(x1, -1), point(x1, 2 * H + 1), point(x0, 2 * H + 1)};
        std::memcpy(r.points, pts, sizeof pts);
        r.point_count = 4;
    }
    void combination(int32_t row, int32_t service, double abif)
    {
        fnd_load_combination& c = fnd_LC_data[row];
        init_fnd_load_combination(&c);
        std::snprintf(c.label, sizeof c.label, "LC%d", row + 1);
        c.solve = 1;
        c.service = service;
        c.abif = abif;
        if (fnd_LC_count <= row)
            fnd_LC_count = row + 1;
    }
    // Compression-only soil at mesh points 1..9 with a reaction row each (FY = 100 + point).
    void supports_and_settlement(int32_t footing_point = 0)
    {
        fnd_combination_results& lc = fnd_results_for_combination(0);
        lc.reactions.clear();
        for (int32_t n = 1; n <= 9; ++n) {
            boundary_record& b = fnd_boundary_codes[fnd_boundary_record_count++];
            init_boundary_record(&b);
            b.joint = n;
            b.codes[1] = boundary_compression_spring;
            b.footing = n == footing_point ? 0 : -1;
            reaction_result r;
            init_reaction_result(&r);
            r.item = n;
            r.values[1] = 100.0 + n;
            lc.reactions.push_back(r);
        }
        reaction_result total;
        init_reaction_result(&total);
        total.item = reaction_total_number;
        lc.reactions.push_back(total);
        // A rigid settlement w = W0 + S x (down): dy = -w (up positive), rotation about Z = -S.
        for (int32_t i = 0; i < fnd_point_count; ++i) {
            lc.deflections[(size_t)i].values[1] = -(W0 + S * fnd_points[i].x);
            lc.deflections[(size_t)i].values[5] = -S;
        }
    }
    const fnd_combination_results& lc() const { return fnd_results.combinations.at(0); }
    const double* node(int32_t number) const { return lc().node_stresses.at((size_t)number - 1).values; }
    int32_t warnings() const { return error_log_strings.foundation.count; }
};

// A mat settling rigidly on uniform soil: at every supported node the pressure is k w, the
// deflection is stored downward positive, the compression-only reaction is kept, the plates carry
// no moment; a load point inside a plate takes the inverse-distance mean of its corners, which
// for a linear field at the plate centre is k w there.
TEST_F(SoilPressure, RigidSettlementGivesKTimesWAndNoPlateMoments)
{
    mesh();
    const int32_t load_point = point(H / 2, H / 2);
    fnd_point_loads[fnd_point_load_count].point = load_point;
    ++fnd_point_load_count;
    region(-1, 2 * H + 1, 1.0);
    combination(0, 1, 1.0);
    supports_and_settlement();
    plate_results();
    calc_soil_pressure();
    ASSERT_EQ(error_id, 0);
    for (int32_t n = 1; n <= 9; ++n) {
        const double w = W0 + S * fnd_points[n - 1].x;
        EXPECT_NEAR(node(n)[fnd_ns_soil_pressure], K * w, 1e-12) << "point " << n;
        EXPECT_DOUBLE_EQ(node(n)[fnd_ns_allowable], 1.0);
        EXPECT_DOUBLE_EQ(node(n)[fnd_ns_deflection], w);
        EXPECT_DOUBLE_EQ(lc().deflections[(size_t)n - 1].values[1], w);
        EXPECT_DOUBLE_EQ(node(n)[fnd_ns_soil_reaction], 100.0 + n);
        EXPECT_EQ(lc().node_stresses[(size_t)n - 1].counts[fnd_ns_supported], 1);
        EXPECT_EQ(lc().node_stresses[(size_t)n - 1].counts[fnd_ns_link], -1);
        for (int32_t k = fnd_ns_mzz; k <= fnd_ns_shear_x; ++k)
            EXPECT_NEAR(node(n)[k], 0.0, 1e-9) << "point " << n << " term " << k;
    }
    for (const plate_element_result& r : lc().elements)
        for (double v : r.values)
            EXPECT_NEAR(v, 0.0, 1e-9);
    EXPECT_NEAR(node(load_point)[fnd_ns_soil_pressure], K * (W0 + S * H / 2), 1e-12);
    EXPECT_EQ(warnings(), 0);
}

// In feet, kcf and ksf the pressure is k w in ksf: k = 0.01 kcf under w = 0.5 ft is 0.005 ksf
// (0.01 / 1728 kci times 6 in is 3.47e-5 ksi, 144 times that in ksf).
TEST_F(SoilPressure, PressureFollowsTheCurrentUnits)
{
    units_factors[factor_slot_lengths] = 12.0;
    units_factors[factor_slot_weight_densities] = 1.0 / 1728;
    units_factors[factor_slot_area_loads] = 1.0 / 144;
    mesh();
    region(-1, 2 * H + 1, 1.0);
    combination(0, 1, 1.0);
    supports_and_settlement();
    calc_soil_pressure();
    EXPECT_NEAR(node(1)[fnd_ns_soil_pressure], K * W0, 1e-12);
    EXPECT_NEAR(node(3)[fnd_ns_soil_pressure], K * (W0 + S * 2 * H), 1e-12);
    EXPECT_NEAR(node(3)[fnd_ns_allowable], 1.0, 1e-12);
}

// Pressures run from k W0 = 0.005 ksi (x = 0) to k (W0 + 24 S) = 0.0074 ksi (x = 24); with an
// allowable of 0.006 ksi the six points at x = 12 and 24 exceed it, but only a service
// combination warns, and an increase factor of 1.5 (0.009 ksi) clears them all.
TEST_F(SoilPressure, ServiceCombinationOverTheAllowableWarns)
{
    const struct { int32_t service; double abif; int32_t warnings; double allowable; } cases[] = {
        {1, 1.0, 6, 0.006}, {0, 1.0, 0, 0.006}, {1, 1.5, 0, 0.009}};
    for (const auto& c : cases) {
        SetUp();
        mesh();
        region(-1, 2 * H + 1, 0.006);
        combination(0, c.service, c.abif);
        supports_and_settlement();
        plate_results();
        calc_soil_pressure();
        EXPECT_EQ(warnings(), c.warnings) << "service " << c.service << " abif " << c.abif;
        EXPECT_NEAR(node(1)[fnd_ns_allowable], c.allowable, 1e-15);
        if (c.warnings > 0) {
            std::string text = error_log_strings.foundation.entries[0];
            text.erase(text.find_last_not_of(' ') + 1);
            EXPECT_EQ(text, "LC1: The soil pressure exceeds the allowable bearing at node N2");
        }
        TearDown();
    }
}

// A point on a footing stores -0.99 for both values; points outside every soil region take the
// global subgrade modulus (0 here: no springs there) and the global allowable bearing.
TEST_F(SoilPressure, FootingPointsAndPointsOutsideRegions)
{
    global_params.subgrade_modulus = 0.0;
    mesh();
    region(-1, H + 1, 0.004);  // covers x = 0 and 12 only
    global_params.allowable_bearing = 0.02;
    combination(0, 0, 1.0);
    supports_and_settlement(5);
    plate_results();
    calc_soil_pressure();
    EXPECT_EQ(node(5)[fnd_ns_soil_pressure], no_soil_pressure);
    EXPECT_EQ(node(5)[fnd_ns_allowable], no_soil_pressure);
    EXPECT_NEAR(node(2)[fnd_ns_soil_pressure], K * (W0 + S * H), 1e-12);
    EXPECT_DOUBLE_EQ(node(2)[fnd_ns_allowable], 0.004);
    EXPECT_EQ(node(3)[fnd_ns_soil_pressure], 0.0);
    EXPECT_DOUBLE_EQ(node(3)[fnd_ns_allowable], 0.02);
}

// The governing point of a slab and of a beam is the one with the highest pressure ratio, not the
// highest pressure; negative pressures and footing points are skipped, so when nothing has a
// positive ratio the first point inside wins; strength combinations keep entry 0.
TEST_F(SoilPressure, GoverningPointHasTheHighestPressureRatio)
{
    point(-50, -50);  // index 0, outside the slab and off the beam
    mesh();           // indices 1..9; indices 1, 2, 3 lie on z = 0
    fnd_beam& beam = fnd_beams[fnd_beam_count++];
    beam.start_point = 2;
    beam.end_point = 4;
    combination(0, 1, 1.0);
    combination(1, 0, 1.0);
    combination(2, 1, 1.0);
    for (int32_t c = 0; c < 3; ++c) {
        fnd_combination_results& lc = fnd_results_for_combination(c);
        for (int32_t i = 0; i < fnd_point_count; ++i) {
            double* v = lc.node_stresses[(size_t)i].values;
            v[fnd_ns_soil_pressure] = c == 2 ? (i == 1 ? no_soil_pressure : -0.001) : 0.001 * i;
            v[fnd_ns_allowable] = c == 2 && i == 1 ? no_soil_pressure : 0.01;
        }
    }
    double* first = fnd_results.combinations[0].node_stresses[0].values;
    first[fnd_ns_soil_pressure] = 0.5;  // outside everything: never governs
    double* high_pressure = fnd_results.combinations[0].node_stresses[9].values;
    high_pressure[fnd_ns_allowable] = 1.0;  // ratio 0.009
    double* high_ratio = fnd_results.combinations[0].node_stresses[7].values;
    high_ratio[fnd_ns_allowable] = 0.001;   // ratio 7
    double* on_beam = fnd_results.combinations[0].node_stresses[2].values;
    on_beam[fnd_ns_allowable] = 0.0005;     // ratio 4, best on the beam
    cal_max_soil_prs_point_offset();
    ASSERT_EQ(fnd_max_soil_prs_points.slabs.size(), 1u);
    ASSERT_EQ(fnd_max_soil_prs_points.beams.size(), 1u);
    const std::vector<int32_t> slab_expected = {7, 0, 1}, beam_expected = {2, 0, 1};
    EXPECT_EQ(fnd_max_soil_prs_points.slabs[0], slab_expected);
    EXPECT_EQ(fnd_max_soil_prs_points.beams[0], beam_expected);
}

}  // namespace
