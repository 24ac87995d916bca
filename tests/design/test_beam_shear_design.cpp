// Beam shear design pass on a 12 x 24 in concrete beam (ACI 318-11, f'c 4 ksi, fy 60 ksi, #4
// two-leg stirrups) with shear diagrams set by hand, checked against the code formulas:
//   d = 24 - (1.0 / 2 + 0.5 + 1.5) = 21.5 in (#8 default bar, #4 stirrup, 1.5 in cover)
//   Vc = 2 sqrt(4000) 12 21.5 = 32,635 lb; phi = 0.75: phi Vc = 24,476, phi Vc / 2 = 12,238 lb
//   Av = 2 pi 0.5^2 / 4 = 0.3927 in2
//   Vu 70 k: Vs = 70,000 / 0.75 - Vc = 60,698 < 4 sqrt(f'c) bw d = 65,270, s = 0.3927 60,000 21.5 /
//            60,698 = 8.35 -> 8 in
//   Vu 20 k: between phi Vc / 2 and phi Vc: minimum, d / 2 = 10.75 -> 10 in
//   Vu 10 k: below phi Vc / 2: no stirrups
// 240 in span, 21 stations (dx 12 in), no supports with width: the design range starts d from
// each end: s0 = nearest(21.5 / 12) = 2, s1 = nearest(218.5 / 12) = 18.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "core/error_state.h"
#include "app/frame_dialogs.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_section_flexure.h"
#include "design/beam_shear_design.h"
#include "design/conc_design_records.h"
#include "design/concrete_min_max_steel.h"
#include "design/concrete_code.h"
#include "design/stirrup_regions.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_span_fields.h"
#include "settings/rebar_layouts.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t stations = 21;
const double root_fc = std::sqrt(4000.0);
const double vc = 2.0 * root_fc * 12.0 * 21.5;  // 32,635 lb
const double av = 2.0 * 3.14159265358979323846 * 0.25 / 4.0;
// Stirrup strength at spacing s, pounds.
double vs_at(double s) { return av * 60000.0 * 21.5 / s; }

class BeamShearDesign : public fnd_state_test {
protected:
    std::vector<member_station_forces> forces;
    uc_term uc{};
    double saved_factors[unit_factor_slot_count] = {};
    int32_t saved_code = 0;
    double saved_increment = 4.0;
    design_rule_record saved_rule{};
    std::vector<shear_layout> saved_layouts = db_shear_layouts;
    std::vector<shear_region> saved_regions = db_shear_regions;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        std::copy(units_factors, units_factors + unit_factor_slot_count, saved_factors);
        reset_unit_factors();  // kips, inches, ksi
        saved_code = concrete_code;
        concrete_code = 16;
        saved_increment = shear_spacing_increment;
        shear_spacing_increment = 2.0;
        member_result_stations = stations;
        solution_kind = solution_single;
        current_combination = 0;
        env_results_in_use = 0;
        clear_all_warning_logs();
        alloc_member_spans();
        ASSERT_NEAR(rebar_data[1].area, av / 2.0, 1e-9);  // #4
        ASSERT_NEAR(rebar_data[5].diameter, 1.0, 1e-9);  // #8

        if (mat_conc_count < 1)
            mat_conc_count = 1;
        concrete_material& c = mat_conc_data[0];
        c = concrete_material{};
        c.fc = 4.0;
        c.fy_shear = 60.0;
        c.weight_density = 0.150 / 1728.0;
        c.lambda = 1.0;
        saved_rule = default_rules[material_concrete];
        design_rule_record& r = default_rules[material_concrete];
        r.cover_top = r.cover_bottom = r.cover_side = 1.5;
        r.shear_bar = 1;
        r.legs_per_stirrup = 2;
        r.min_flexural_bar = r.max_flexural_bar = 5;
        r.max_shear_check = 1.0;

        init_load_combination(&LC_data[0]);
        LC_data[0].solve = 1;
        LC_data[0].design_concrete = 1;
        LC_count = 1;
    }
    void TearDown() override
    {
        for (int32_t m = 0; m < member_count; ++m) {
            free_member_force_results(m);
            init_member_span_record(&member_spans[m]);
        }
        free_env_conc_results();
        lc_member_section_forces[0] = nullptr;
        member_result_stations = 21;
        default_rules[material_concrete] = saved_rule;
        concrete_code = saved_code;
        shear_spacing_increment = saved_increment;
        conc_redesign_active = 0;
        conc_single_member_mode = 0;
        floor_in_3d = 0;
        db_shear_layouts = saved_layouts;
        db_shear_regions = saved_regions;
        cancel_requested = 0;
        clear_all_warning_logs();
        std::copy(saved_factors, saved_factors + unit_factor_slot_count, units_factors);
        fnd_state_test::TearDown();
    }

    // One 12 x 24 beam along X through joints at xs (inches), one span between each two, designed
    // in the last solution.
    void add_beam(const std::vector<double>& xs)
    {
        for (double x : xs) {
            init_node(&joint_data[joint_count]);
            joint_data[joint_count].x = x;
            ++joint_count;
        }
        member_record& m = bm_data[0];
        init_bm_data(&m);
        init_aisc_parms(&aisc_parms[0]);
        m.i_joint = 1;
        m.j_joint = joint_count;
        m.material_type = material_concrete;
        m.material = 0;
        m.design_rule = -1;
        m.member_flags = 0x13;
        set_padded_text(m.shape, "CRECT24X12", label_size - 1);
        set_padded_text(m.label, "B1", label_size - 1);
        aisc_parms[0].int_first = 1;
        member_span_record& spans = member_spans[0];
        init_member_span_record(&spans);
        spans.span_count = joint_count - 1;
        spans.interior_count = joint_count - 2;
        for (int32_t j = 2; j < joint_count; ++j)
            spans.interior_joints[j - 2] = j;
        member_count = 1;
        clear_conc_results();
        env_conc_ready = 1;
        env_conc_bm_unity_results[0].state = conc_state_designed;
        env_conc_bm_unity_results[0].uc = &uc;
    }
    void add_beam(double length) { add_beam({0.0, length}); }
    // Shear y at every station of combination 0, kips.
    void set_shears(const std::vector<double>& shear)
    {
        forces.assign(stations, member_station_forces{});
        for (int32_t s = 0; s < stations; ++s) {
            forces[s].member = 1;
            forces[s].shear_y = shear[s];
        }
        lc_member_section_forces[0] = forces.data();
    }
    const shrstl_term& span(int32_t k = 0)
    {
        auto* r = static_cast<shrstl_term*>(env_conc_bm_shrstl_results[0].head);
        for (int32_t i = 0; i < k; ++i)
            r = r->next;
        return *r;
    }
    std::vector<std::string> warnings()
    {
        std::vector<std::string> out;
        const warning_list& log = current_warning_log();
        for (int32_t i = 0; i < log.count; ++i) {
            std::string t = log.entries[i];
            t.erase(t.find_last_not_of(' ') + 1);
            out.push_back(t);
        }
        return out;
    }
    // The unity term and span summaries are the test's own, not the tables'.
    void detach_uc()
    {
        if (env_conc_bm_unity_results)
            env_conc_bm_unity_results[0].uc = nullptr;
        if (bm_terms)
            bm_terms[0].own_3d = bm_terms[0].floor_3d = nullptr;
    }
};

// 70 k near both supports, 20 k next to them, 10 k in the middle.
std::vector<double> stepped_diagram()
{
    std::vector<double> v(stations, 10.0);
    for (int32_t j : {0, 1, 2, 3, 4, 16, 17, 18, 19, 20})
        v[j] = 70.0;
    for (int32_t j : {5, 6, 7, 13, 14, 15})
        v[j] = 20.0;
    return v;
}

TEST_F(BeamShearDesign, StrengthMinimumAndBareRunsFormFourRegionsAroundAMiddleWithoutStirrups)
{
    add_beam(240.0);
    set_shears(stepped_diagram());
    conc_beam_shear_design(-1);
    ASSERT_EQ(env_conc_bm_shrstl_results[0].state, conc_state_designed);
    const shrstl_term& r = span();
    EXPECT_EQ(r.span, 1);
    // Spacings after rounding on the grid 8, 10, 12 ...: 8 | 10 | none | 10 | 8; a boundary
    // station joins the tighter side, a bare station joins the stirrup side.
    const int32_t bounds[6] = {2, 5, 8, 12, 15, 18};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(r.bounds[i], bounds[i]) << i;
    const int32_t spacing[4] = {8, 10, 10, 8};
    // Distances: first stirrup 2 in from the face; inner bounds at j dx; last 240 - 2.
    const double distance[6] = {2.0, 60.0, 96.0, 144.0, 180.0, 238.0};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_NEAR(r.bound_distance[i], distance[i], 1e-9) << i;
    // (60 - 2) / 8 = 7.25 -> 8; (96 - 60) / 10 = 3.6 -> 4; (180 - 144) / 10 -> 4; (238 - 180) / 8 -> 8
    const int32_t spaces[4] = {8, 4, 4, 8};
    for (int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.spacing[k], spacing[k]);
        EXPECT_EQ(r.bar[k], 1);
        EXPECT_EQ(r.spaces[k], spaces[k]);
        const double vs = vs_at(spacing[k]);
        EXPECT_NEAR(r.vc[k] * 1000.0, vc, 0.5);
        EXPECT_NEAR(r.vs[k] * 1000.0, vs, 0.5);
        EXPECT_NEAR(r.vn[k] * 1000.0, vc + vs, 0.5);
        EXPECT_NEAR(r.avs_provided[k], av / spacing[k], 1e-9);
    }
    // Governing: 70 k against phi (Vc + Vs(8 in)) at the first design station (station 3).
    EXPECT_NEAR(uc.shear.ratio, 70000.0 / (0.75 * (vc + vs_at(8.0))), 1e-6);
    EXPECT_EQ(uc.shear.station, 3);
    EXPECT_NEAR(uc.shear.capacity * 1000.0, vc + vs_at(8.0), 0.5);
    EXPECT_NEAR(uc.shear_value, 70.0, 1e-9);
    EXPECT_TRUE(warnings().empty());
    detach_uc();
}

// The stepped diagram held in kip-inch units and again with stresses in psi and lengths in feet
// while E stays in ksi: the same stirrups, strengths and ratio. With f'c read in the unit of E
// the psi model saw 1000 times the concrete and needed no stirrups.
TEST_F(BeamShearDesign, DesignIsTheSameInEveryUnitSystem)
{
    struct unit_system {
        const char* name;
        double length, stress;  // inches and ksi per model unit
    };
    const unit_system systems[] = {{"kip-inch", 1.0, 1.0}, {"psi, feet", 12.0, 0.001}};
    std::vector<double> first;
    for (const unit_system& u : systems) {
        SCOPED_TRACE(u.name);
        units_factors[factor_slot_lengths] = u.length;
        units_factors[factor_slot_stresses] = u.stress;
        mat_conc_data[0].fc = 4.0 / u.stress;
        mat_conc_data[0].fy_shear = 60.0 / u.stress;
        joint_count = 0;
        uc = uc_term{};
        add_beam(240.0 / u.length);
        set_shears(stepped_diagram());
        conc_beam_shear_design(-1);
        ASSERT_EQ(env_conc_bm_shrstl_results[0].state, conc_state_designed);
        const shrstl_term& r = span();
        std::vector<double> got = {uc.shear.ratio, static_cast<double>(uc.shear.station), uc.shear.capacity};
        for (int32_t k = 0; k < 6; ++k)
            got.insert(got.end(), {static_cast<double>(r.bounds[k]), r.bound_distance[k]});
        for (int32_t k = 0; k < 4; ++k)
            got.insert(got.end(), {static_cast<double>(r.bar[k]), static_cast<double>(r.spacing[k]),
                                   static_cast<double>(r.spaces[k]), r.vc[k], r.vs[k], r.vn[k],
                                   r.avs_required[k], r.avs_provided[k]});
        detach_uc();
        if (first.empty()) {
            first = got;
            // The kip-inch design by hand: 70 k against phi (Vc + Vs(8 in)).
            EXPECT_NEAR(got[0], 70000.0 / (0.75 * (vc + vs_at(8.0))), 1e-6);
            continue;
        }
        ASSERT_EQ(got.size(), first.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], first[i], 1e-9 * std::max(1.0, std::fabs(first[i]))) << "value " << i;
    }
}

TEST_F(BeamShearDesign, BareMiddleRunIsRatedAgainstTheConcreteAlone)
{
    // 13 k takes the 10 in minimum; 11 and 12 k in the middle need none. The ends then rate
    // 13,000 / (0.75 (Vc + 50,666)) = 0.208, the bare middle 12,000 / (0.75 Vc) = 0.490 at
    // station 11, which governs.
    std::vector<double> v(stations, 13.0);
    for (int32_t j = 8; j <= 12; ++j)
        v[j] = 11.0;
    v[10] = 12.0;
    add_beam(240.0);
    set_shears(v);
    conc_beam_shear_design(-1);
    const shrstl_term& r = span();
    // One 10 in region at each end; the bare stations at 8 and 12 join them.
    const int32_t bounds[6] = {2, 8, -1, -1, 12, 18};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(r.bounds[i], bounds[i]) << i;
    EXPECT_EQ(r.spacing[0], 10);
    EXPECT_EQ(r.spacing[3], 10);
    EXPECT_EQ(r.spacing[1], -1);
    EXPECT_EQ(r.spacing[2], -1);
    EXPECT_NEAR(uc.shear.ratio, 12000.0 / (0.75 * vc), 1e-6);
    EXPECT_EQ(uc.shear.station, 11);
    EXPECT_NEAR(uc.shear.capacity * 1000.0, vc, 0.5);
    detach_uc();
}

TEST_F(BeamShearDesign, NoStirrupsAnywhereGivesQuarterPointRegionsOfConcreteStrength)
{
    add_beam(240.0);
    set_shears(std::vector<double>(stations, 10.0));
    conc_beam_shear_design(-1);
    const shrstl_term& r = span();
    // n = 16: 2, 2 + 4, 2 + 8, 2 + 8, 2 + 12, 18.
    const int32_t bounds[6] = {2, 6, 10, 10, 14, 18};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(r.bounds[i], bounds[i]) << i;
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(r.spacing[k], -1) << k;
        EXPECT_EQ(r.spaces[k], -1) << k;
        EXPECT_NEAR(r.vn[k] * 1000.0, vc, 0.5) << k;
        EXPECT_NEAR(r.vc[k] * 1000.0, vc, 0.5) << k;
    }
    EXPECT_NEAR(uc.shear.ratio, 10000.0 / (0.75 * vc), 1e-6);
    detach_uc();
}

TEST_F(BeamShearDesign, UniformSpacingMakesOneRegion)
{
    // 20 k everywhere: the 10 in minimum at every station.
    add_beam(240.0);
    set_shears(std::vector<double>(stations, 20.0));
    conc_beam_shear_design(-1);
    const shrstl_term& r = span();
    EXPECT_EQ(r.bounds[0], 2);
    EXPECT_EQ(r.bounds[1], 18);
    EXPECT_EQ(r.spacing[0], 10);
    EXPECT_NEAR(r.bound_distance[1], 238.0, 1e-9);
    EXPECT_EQ(r.spaces[0], 24);  // 236 / 10 = 23.6 -> 24
    for (int32_t k = 1; k < 4; ++k)
        EXPECT_EQ(r.spacing[k], -1) << k;
    for (int32_t i = 2; i < 6; ++i)
        EXPECT_EQ(r.bounds[i], -1) << i;
    detach_uc();
}

TEST_F(BeamShearDesign, ShearAboveTheSectionLimitShowsAsARatioAboveOne)
{
    // 200 k: Vu / phi = 266,667 lb exceeds Vc + 8 sqrt(f'c) bw d = 10 sqrt(f'c) bw d = 163,175 lb.
    const double limit = 10.0 * root_fc * 12.0 * 21.5;
    add_beam(240.0);
    set_shears(std::vector<double>(stations, 200.0));
    conc_beam_shear_design(-1);
    EXPECT_NEAR(uc.shear.ratio, 200000.0 / (0.75 * limit), 1e-4);
    EXPECT_GT(uc.shear.ratio, 1.0);

    // Redesign: the same ratio against the upper limit, and nothing else written.
    const shrstl_term before = span();
    const uc_term uc_before = uc;
    conc_redesign_active = 1;
    alloc_member_force_results(0);  // a redesign finds the station forces in place
    fill_member_force_results(0, 0);
    conc_beam_shear_design(0);
    EXPECT_NEAR(member_max_unity, 200000.0 / (0.75 * limit), 1e-4);
    EXPECT_EQ(std::memcmp(&before, &span(), sizeof before), 0);
    EXPECT_EQ(std::memcmp(&uc_before, &uc, sizeof uc), 0);
    EXPECT_TRUE(warnings().empty());
    detach_uc();
}

TEST_F(BeamShearDesign, SpansTooShortOrTooDeepAreWarnedAndFlagged)
{
    struct row {
        double length;
        int32_t flag;
        const char* warning;
    };
    const row rows[] = {
        {12.0, conc_flag_short_span, "Member B1 : Span 1 length is less than 1 foot.  No design for this span."},
        // 30 in: s0 = nearest(21.5 / 1.5) = 14 > s1 = nearest(8.5 / 1.5) = 6
        {30.0, conc_flag_few_stations, "Beam B1 : Span 1 qualifies as a 'Deep Beam'.  No Design for this Span."},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.length);
        joint_count = 0;
        uc = uc_term{};
        add_beam(k.length);
        set_shears(std::vector<double>(stations, 20.0));
        conc_beam_shear_design(-1);
        EXPECT_EQ(env_conc_bm_unity_results[0].flags & k.flag, k.flag);
        ASSERT_EQ(warnings().size(), 1u);
        EXPECT_EQ(warnings()[0], k.warning);
        if (k.flag == conc_flag_short_span) {
            EXPECT_EQ(uc.shear.ratio, conc_failed_unity);
            EXPECT_EQ(uc.top.ratio, conc_failed_unity);
            EXPECT_EQ(uc.bottom.ratio, conc_failed_unity);
        }
        EXPECT_EQ(span().bounds[0], -1);
        detach_uc();
        clear_all_warning_logs();
    }
}

// The first of two spans over 240 in (21 stations, dx 12 in) runs from nearest(21.5 / 12) = 2 to
// nearest((L1 - 21.5) / 12): L1 = 84 in ends at nearest(5.21) = 5, four design stations, a deep
// beam; L1 = 96 in ends at nearest(6.21) = 6, five stations, designed.
TEST_F(BeamShearDesign, FourDesignStationsMakeADeepBeamFiveDoNot)
{
    struct row {
        double first_span;
        bool deep;
    };
    const row rows[] = {{84.0, true}, {96.0, false}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.first_span);
        joint_count = 0;
        uc = uc_term{};
        add_beam({0.0, k.first_span, 240.0});
        set_shears(std::vector<double>(stations, 20.0));
        conc_beam_shear_design(-1);
        EXPECT_EQ((env_conc_bm_unity_results[0].flags & conc_flag_few_stations) != 0, k.deep);
        const std::vector<std::string> deep = {
            "Beam B1 : Span 1 qualifies as a 'Deep Beam'.  No Design for this Span."};
        EXPECT_EQ(warnings(), k.deep ? deep : std::vector<std::string>{});
        // A designed span's regions start at its first design station.
        EXPECT_EQ(span(0).bounds[0], k.deep ? -1 : 2);
        detach_uc();
        clear_all_warning_logs();
    }
}

TEST_F(BeamShearDesign, UserLayoutIsCheckedAndItsWideSpacingWarnedOnce)
{
    // #4 two-leg ties at 12 in over the whole member, where 20 k asks for the 10 in minimum.
    shear_layout layout{};
    std::snprintf(layout.name, sizeof layout.name, "%-32s", "TIES12");
    layout.fy = 60.0;
    layout.rebar_set = conc_rebar_set;
    layout.legs = 2;
    layout.first_region = layout.last_region = static_cast<int32_t>(db_shear_regions.size());
    layout.region_count = 1;
    db_shear_regions.push_back(shear_region{1, 12.0, -0.0001, -100.0, -1});
    db_shear_layouts.push_back(layout);
    add_beam(240.0);
    std::snprintf(aisc_parms[0].layout_texts[1], label_size, "%s", "ties12");
    set_shears(std::vector<double>(stations, 20.0));
    conc_beam_shear_design(-1);

    const double vn = vc + vs_at(12.0);
    EXPECT_NEAR(uc.shear.ratio, 20000.0 / (0.75 * vn), 1e-6);
    EXPECT_EQ(uc.shear.station, 3);
    EXPECT_NEAR(uc.shear.capacity * 1000.0, vn, 0.5);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "Member B1 : The shear tie spacing does not meet the code Minimum Requirement.");
    EXPECT_EQ(span().bounds[0], -1);  // a checked layout writes no regions

    // The detail page's single-member check leaves phi Vn per design station instead.
    std::vector<double> capacity(conc_capacity_stations, -1.0);
    bm_terms[0].pshear_capacity = capacity.data();
    alloc_member_force_results(0);
    fill_member_force_results(0, 0);
    conc_single_member_mode = 1;
    conc_beam_shear_design(0);
    conc_single_member_mode = 0;
    bm_terms[0].pshear_capacity = nullptr;
    EXPECT_EQ(capacity[1], -1.0);
    for (int32_t j = 2; j <= 18; ++j)
        EXPECT_NEAR(capacity[j] * 1000.0, 0.75 * vn, 0.5) << j;
    EXPECT_EQ(capacity[19], -1.0);
    detach_uc();
}

TEST_F(BeamShearDesign, TwoSpansFeedTheFloorSummaryAndWarnWhenTheFloorHasFewerSpans)
{
    // Two 240 in spans, 21 stations over 480 in (dx 24): span 1 from nearest(21.5 / 24) = 1 to
    // nearest(218.5 / 24) = 9, span 2 from nearest(261.5 / 24) = 11 to nearest(458.5 / 24) = 19.
    add_beam({0.0, 240.0, 480.0});
    bm_data[0].companion_link = 1;
    floor_in_3d = 1;
    cur_3D_term own[2] = {};
    own[0].next = &own[1];
    cur_3D_term floor_span{};
    for (int32_t& b : floor_span.region_bounds)
        b = -1;
    bm_terms[0].own_3d = own;
    bm_terms[0].floor_3d = &floor_span;
    set_shears(std::vector<double>(stations, 20.0));
    conc_beam_shear_design(-1);

    const int32_t range[2][2] = {{1, 9}, {11, 19}};
    for (int32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const shrstl_term& r = span(k);
        EXPECT_EQ(r.span, k + 1);
        EXPECT_EQ(r.bounds[0], range[k][0]);
        EXPECT_EQ(r.bounds[1], range[k][1]);
        EXPECT_EQ(r.spacing[0], 10);
        EXPECT_NEAR(r.bound_distance[1], 238.0, 1e-9);  // each span 240 in, 2 in short of its end
        EXPECT_EQ(own[k].region_bounds[0], range[k][0]);
        EXPECT_EQ(own[k].region_bounds[1], range[k][1]);
        EXPECT_NEAR(own[k].region_shears[0], 20000.0, 1e-9);
    }
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "Member B1: More Beam Spans in Tellar than in Kazmira.");
    detach_uc();
}

TEST_F(BeamShearDesign, FloorRegionShearLiftsTheStationDesignShear)
{
    // The floor program's span holds 70 k over the whole design range while the frame gives 20 k:
    // the stations are designed for 70 k (8 in) instead of the 10 in minimum.
    add_beam(240.0);
    cur_3D_term floor_span{};
    const int32_t bounds[6] = {2, 18, -1, -1, -1, -1};
    std::copy(bounds, bounds + 6, floor_span.region_bounds);
    floor_span.region_shears[0] = 70000.0;
    bm_terms[0].floor_3d = &floor_span;
    set_shears(std::vector<double>(stations, 20.0));
    conc_beam_shear_design(-1);
    const shrstl_term& r = span();
    EXPECT_EQ(r.bounds[0], 2);
    EXPECT_EQ(r.bounds[1], 18);
    EXPECT_EQ(r.spacing[0], 8);
    // The ratio stays on the frame's own shear.
    EXPECT_NEAR(uc.shear.ratio, 20000.0 / (0.75 * (vc + vs_at(8.0))), 1e-6);
    detach_uc();
}

TEST_F(BeamShearDesign, CsaLongitudinalStrainFromMomentShearAndTensionSteel)
{
    // CSA A23.3-04 with 1 in2 of tension steel all along and 2000 k-in at station 10 (inside the
    // design range 2 .. 17): dv = max(0.72 24, 0.9 21.5) = 19.35 in,
    // ex = (2,000,000 / 19.35 + 20,000) / (2 29,000,000 1.0) = 2.127e-3.
    concrete_code = 14;
    add_beam(240.0);
    cur_tenstl_term steel{};
    steel.span = 1;
    for (auto& group : steel.bars)
        group[0] = group[1] = -1;
    steel.span_start = steel.span_end = -1.0;
    for (tenstl_region_block& block : steel.blocks)
        block.area_provided = 1.0;
    env_conc_bm_tenstl_results[0].head = &steel;
    set_shears(std::vector<double>(stations, 20.0));
    forces[10].moment_zz = 2000.0;
    conc_beam_shear_design(-1);
    EXPECT_NEAR(span().strain, (2000000.0 / 19.35 + 20000.0) / (2.0 * 29000000.0), 1e-9);
    env_conc_bm_tenstl_results[0].head = nullptr;

    // Without tension steel the strain stays 0.
    conc_beam_shear_design(-1);
    EXPECT_EQ(span().strain, 0.0);
    detach_uc();
}

TEST_F(BeamShearDesign, CancelEndsTheMemberLoop)
{
    add_beam(240.0);
    set_shears(stepped_diagram());
    cancel_requested = 1;
    conc_beam_shear_design(-1);
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(span().bounds[0], -1);
    EXPECT_EQ(uc.shear.ratio, 0.0);
    detach_uc();
}

}  // namespace
