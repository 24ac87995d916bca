// The foundation beam design pass: the order of its steps with the cancel and error stops, and a
// 12 x 24 in grade beam between two supports 20 ft apart under a uniform load designed to its bars
// and stirrups under ACI 318-11 (f'c 4 ksi, fy 60 ksi), checked against the hand calculation.
// Kip-inch model units (every unit factor 1); the beam's section forces are given as the simply
// supported beam's closed form, M = -w x (L - x) / 2 (bottom in tension) and
// V = w (L/2 - x).
#include "fnd_solve_fixture.h"

#include "commands/fnd_solution_dialog.h"
#include "commands/fnd_solution_dialog_chain.h"
#include "commands/fnd_solution_entry.h"
#include "commands/solution_progress_channel.h"
#include "mesh/fnd_mesh_state.h"
#include "app/frame_pending.h"
#include "core/message_pump.h"
#include "core/warning_log.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/beam_section_flexure.h"
#include "design/beam_shear_design.h"
#include "design/concrete_code_factors.h"
#include "design/conc_design_records.h"
#include "design/fnd_beam_design_pass.h"
#include "design/fnd_beam_element_design.h"
#include "design/fnd_design_passes.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "files/fnd_results_file_store.h"
#include "model/design_rules.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/rebar_layouts.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "settings/global_params.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The pass's steps recorded in order; each can cancel or fail.
std::vector<std::string> calls;
std::string cancel_after;  // the step after which the next poll reports a cancel
std::string fail_in;       // the step that sets error_id
bool cancel_pending = false;

void record(const std::string& step)
{
    calls.push_back(step);
    if (step == fail_in)
        error_id = 4321;
    if (step == cancel_after)
        cancel_pending = true;
}
void flexure(int32_t beam) { record("flexure " + std::to_string(beam)); }
void detailing(int32_t floor) { record("detailing " + std::to_string(floor)); }
void shear(int32_t beam) { record("shear " + std::to_string(beam)); }
int32_t poll()
{
    calls.push_back("poll");
    if (!cancel_pending)
        return 0;
    error_id = 2062;
    return 1;
}

class FndBeamDesignPass : public fnd_state_test {
protected:
    void TearDown() override
    {
        fnd_beam_design = default_fnd_beam_design_steps();
        fnd_state_test::TearDown();
    }
};

TEST_F(FndBeamDesignPass, RunsItsStepsInOrderAndStopsAtCancelOrError)
{
    struct row {
        const char* cancel_after;
        const char* fail_in;
        std::vector<std::string> expected;
        int32_t error;
    };
    const std::vector<row> rows = {
        {"", "", {"flexure -1", "poll", "detailing -1", "poll", "shear -1", "poll", "detailing -1", "poll"}, 0},
        // A cancel during the shear design leaves the second detailing unrun.
        {"shear -1", "", {"flexure -1", "poll", "detailing -1", "poll", "shear -1", "poll"}, 2062},
        {"", "flexure -1", {"flexure -1", "poll"}, 4321},
        {"", "detailing -1", {"flexure -1", "poll", "detailing -1", "poll"}, 4321},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string("cancel after '") + r.cancel_after + "', fail in '" + r.fail_in + "'");
        calls.clear();
        cancel_after = r.cancel_after;
        fail_in = r.fail_in;
        cancel_pending = false;
        error_id = 0;
        fnd_beam_design = {flexure, detailing, shear, poll, fnd_beam_station_envelope};
        design_pass_fnd_beams();
        EXPECT_EQ(calls, r.expected);
        EXPECT_EQ(error_id, r.error);
    }
    error_id = 0;
}

// The simply supported beam's section forces at 21 evenly spaced sections under load_w.
double load_w = 0.0;  // kip per inch
double moment_unit = 1.0;  // kip-in per model moment unit
int32_t closed_form_sections = 21;
void closed_form_forces(int32_t /*beam*/, fnd_beam_station_forces* out)
{
    const double L = 240.0;
    const int32_t sections = closed_form_sections;
    *out = fnd_beam_station_forces{};
    for (int32_t i = 0; i < sections; ++i) {
        const double x = i * L / (sections - 1);
        out->shear_max.push_back(load_w * (L / 2 - x));
        out->shear_min.push_back(load_w * (L / 2 - x));
        out->moment_max.push_back(-load_w * x * (L - x) / 2 / moment_unit);
        out->moment_min.push_back(-load_w * x * (L - x) / 2 / moment_unit);
    }
}

class GradeBeamDesign : public fnd_state_test {
protected:
    static constexpr double L = 240.0;   // inches between the supports
    static constexpr int32_t sections = 21;
    int32_t saved_variant = 0;
    int32_t saved_code = 0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant = product_variant;
        saved_code = global_params.fnd_concrete_code;
        product_variant = 3;
        global_params.fnd_concrete_code = 16;
        reset_unit_factors();
        units_selection.consistent_units = 0;
        global_params.fnd_rebar_set = 0;
        init_rebar_data();
        build_model();
    }
    void TearDown() override
    {
        fnd_beam_design = default_fnd_beam_design_steps();
        moment_unit = 1.0;
        closed_form_sections = sections;
        product_variant = saved_variant;
        global_params.fnd_concrete_code = saved_code;
        fnd_state_test::TearDown();
    }

    void build_model()
    {
        concrete_material& c = mat_conc_data[0];
        c.fc = 4.0;
        c.fy_flexure = 60.0;
        c.fy_shear = 60.0;
        c.lambda = 1.0;
        c.elastic_modulus = 57.0 * std::sqrt(4000.0);
        c.weight_density = 0.150 / 1728.0;
        if (mat_conc_count < 1)
            mat_conc_count = 1;

        design_rule_record& rule = redesign_data[0];
        init_design_rule_groups(&rule);
        rule.min_flexural_bar = 3;   // #6
        rule.max_flexural_bar = 7;   // #10
        rule.shear_bar = 0;          // #3
        rule.legs_per_stirrup = 2;
        rule.cover_top = rule.cover_bottom = rule.cover_side = 2.0;
        rule.max_shear_check = 1.0;

        for (int32_t i = 0; i < 2; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].z = i * L;
            fnd_points[i].x = 0.0;
        }
        fnd_point_count = 2;
        fnd_beam& b = fnd_beams[0];
        init_fnd_member(&b);
        b.member_flags = 0x13;
        b.start_point = 1;
        b.end_point = 2;
        b.material_type = material_concrete;
        b.material = 0;
        b.design_rule = 0;
        set_padded_text(b.shape, "CRECT24X12", label_size - 1);
        set_padded_text(b.label, "GB1", label_size - 1);
        set_padded_text(b.flexural_layout, "Optimize", label_size - 1);
        fnd_beam_count = 1;

        fnd_beam_design.station_forces = closed_form_forces;
        clear_conc_results();
    }
};

// Hand calculation, pounds and inches, w in lb/in:
//   Mu = w L^2 / 8 at midspan, bottom in tension.
//   d = 24 - 2 (cover) - 0.375 (#3 stirrup) - db / 2 of the bars chosen.
//   As,req = rho b d, rho = 0.85 f'c / fy (1 - sqrt(1 - 2 Rn / (0.85 f'c))), Rn = Mu / (0.9 b d^2).
//   phi Mn = 0.9 As fy (d - a / 2), a = As fy / (0.85 f'c b), tension controlled.
//   Vu at each section, the largest at a support = w L/2, d of the bottom bars there; Vc = 2 sqrt(f'c) b d;
//   Vs = Vu / 0.75 - Vc; s = Av fy d / Vs with Av = 2 pi 0.375^2 / 4, capped at d/2, Av fy / (50 b) and
//   Av fy / (0.75 sqrt(f'c) b), rounded down to whole inches.
// One bar layer of the 12 in web holds at most 2 #10 (clear spacing at least 2 db without the
// one-bar-diameter option), so 0.33 kip/in is designed and 0.5 kip/in is overstressed in flexure;
// at 0.5 kip/in the spacing formula governs the stirrups, at 0.33 the cap d/2.
TEST_F(GradeBeamDesign, UniformlyLoadedGradeBeamGetsHandCalculatedBarsAndStirrups)
{
    const double fc = 4000, fy = 60000, b = 12, h = 24;
    for (const double w : {0.33, 0.5}) {
        SCOPED_TRACE("w = " + std::to_string(w));
        load_w = w;
        clear_conc_results();
        error_id = 0;
        design_pass_fnd_beams();
        ASSERT_EQ(error_id, 0);
        const fnd_bm_term& t = fnd_bm_terms[0];
        ASSERT_NE(t.tenstl->head, nullptr);
        ASSERT_NE(t.shrstl->head, nullptr);
        ASSERT_NE(t.unity->uc, nullptr);
        const cur_tenstl_term& span = *static_cast<cur_tenstl_term*>(t.tenstl->head);
        const uc_term& uc = *t.unity->uc;
        const double mu = 1000 * w * L * L / 8;

        // Bottom middle bars.
        const int32_t count = span.bars[3][0], index = span.bars[3][1];
        ASSERT_GE(index, 3);
        ASSERT_LE(index, 7);
        ASSERT_GT(count, 0);
        const double db = rebar_data[index].diameter, ab = rebar_data[index].area;
        const double d = h - 2.0 - 0.375 - db / 2;
        auto phi_mn = [&](double as) { return 0.9 * as * fy * (d - as * fy / (0.85 * fc * b) / 2); };
        const double rn = mu / (0.9 * b * d * d);
        const double as_req = 0.85 * fc / fy * (1 - std::sqrt(1 - 2 * rn / (0.85 * fc))) * b * d;
        EXPECT_NEAR(span.area_required[4], as_req, 0.01 * as_req);
        EXPECT_NEAR(span.blocks[4].area_provided, count * ab, 1e-9);
        EXPECT_NEAR(span.blocks[4].capacity * 1000 * 0.9, phi_mn(count * ab), 0.01 * mu);
        // The envelope has a single peak: only the middle bottom zone is designed, over the whole
        // span (boundaries 0 and L), and the unity is taken at midspan.
        const double ratio_mid = mu / phi_mn(count * ab);
        EXPECT_EQ(span.bars[1][0], -1);
        EXPECT_EQ(span.bars[5][0], -1);
        EXPECT_DOUBLE_EQ(span.bot_left_end, 0.0);
        EXPECT_DOUBLE_EQ(span.bot_right_start, L);
        EXPECT_NEAR(uc.bottom.ratio, ratio_mid, 1e-6);
        EXPECT_EQ(uc.bottom.station, sections / 2 + 1);
        EXPECT_NEAR(uc.bottom_moment, mu / 1000, 1e-9);
        // The same by hand with 2 #10 (db 1.27 in, area of the 1.27 in circle 1.267 in^2,
        // d = 24 - 2 - 0.375 - 0.635 = 20.99 in): w = 0.33 gives Mu = 2376 kip-in, Rn = 499 psi,
        // As,req = 2.28 in^2 (2 #9 = 2.00 too little), a = 2.534 x 60 / (0.85 x 4 x 12) = 3.73 in,
        // phi Mn = 0.9 x 2.534 x 60 x (20.99 - 1.86) = 2617 kip-in, unity 0.908; w = 0.5 gives
        // Mu = 3600 kip-in, As,req = 3.64 in^2 and unity 3600 / 2617 = 1.376 on the largest bars
        // one layer holds.
        EXPECT_EQ(count, 2);
        EXPECT_NEAR(db, 1.27, 1e-3);
        EXPECT_NEAR(ab, 1.267, 1e-3);
        EXPECT_NEAR(span.area_required[4], w < 0.4 ? 2.28 : 3.64, 0.01);
        EXPECT_NEAR(span.blocks[4].capacity * 0.9, 2617.0, 1.0);
        EXPECT_NEAR(ratio_mid, w < 0.4 ? 0.908 : 1.376, 0.001);
        if (w < 0.4) {
            EXPECT_GE(phi_mn(count * ab), mu);
            EXPECT_LT(phi_mn((count - 1) * ab), mu) << "more bars than the moment needs";
            EXPECT_GE(count * ab, as_req);
            EXPECT_LE(uc.bottom.ratio, 1.0);
        } else {
            EXPECT_GT(ratio_mid, 1.0);
        }
        // No top tension anywhere.
        EXPECT_LE(span.bars[2][0], 0);
        EXPECT_EQ(uc.top.ratio, 0.0);

        // Stirrups, with d of the middle zone's bottom bars, which act over the whole span.
        const double dv = h - 2.0 - 0.375 - rebar_data[span.bars[3][1]].diameter / 2;
        const double av = 2 * M_PI * 0.375 * 0.375 / 4, vu = 1000 * w * L / 2, vc = 2 * std::sqrt(fc) * b * dv;
        const double vs = vu / 0.75 - vc;
        ASSERT_GT(vs, 0.0);
        const double by_strength = av * fy * dv / vs;
        EXPECT_EQ(by_strength < dv / 2, w > 0.4);
        const double s = std::trunc(
            std::min({by_strength, dv / 2, av * fy / (50 * b), av * fy / (0.75 * std::sqrt(fc) * b)}));
        const shrstl_term& shear = *static_cast<shrstl_term*>(t.shrstl->head);
        EXPECT_EQ(shear.bar[0], 0);
        EXPECT_DOUBLE_EQ(shear.spacing_value[0], s);
        // By hand (d ~ 21 in, Av = 0.221 in^2): w = 0.33 needs Vs = 39.6 / 0.75 - 31.9 = 20.9 kip,
        // s = 0.221 x 60 x 21 / 20.9 = 13.3 in, so d/2 caps it at 10 in; w = 0.5 needs
        // Vs = 60 / 0.75 - 31.9 = 48.1 kip, s = 5.8 -> 5 in.
        EXPECT_DOUBLE_EQ(shear.spacing_value[0], w < 0.4 ? 10.0 : 5.0);
        // Region 0 is designed for the support's shear: Av/s required = (Vu - phi Vc) / (phi fy d).
        EXPECT_NEAR(shear.avs_required[0], vs / (fy * dv), 1e-9);
        const double phi_vn = 0.75 * (vc + av * fy * dv / s);
        EXPECT_NEAR(uc.shear.ratio, vu / phi_vn, 1e-6);
        EXPECT_NEAR(uc.shear.capacity, phi_vn / 0.75 / 1000, 1e-6);  // Vn

        // The detailing ran on the designed bars: both lengths of the bottom middle group are set.
        EXPECT_GT(span.development[3], 6.0);
        EXPECT_GT(span.development[6 + 3], 12.0);
    }
}

// The same beam held in two unit systems: kip-inch, and psi for the stresses with feet and kip-ft
// while E stays in ksi (the two strength kinds differ). Both must give the same bars, stirrups,
// development lengths and ratios: every strength is read in its own unit.
struct unit_system {
    const char* name;
    double length, stress, moment;  // inches, ksi and kip-in per model unit
};
const unit_system unit_systems[] = {{"kip-inch", 1.0, 1.0, 1.0}, {"psi, feet", 12.0, 0.001, 12.0}};

void hold_in(const unit_system& u, double L)
{
    reset_unit_factors();
    units_factors[factor_slot_lengths] = u.length;
    units_factors[factor_slot_stresses] = u.stress;
    units_factors[factor_slot_moments] = u.moment;
    moment_unit = u.moment;
    concrete_material& c = mat_conc_data[0];
    c.fc = 4.0 / u.stress;
    c.fy_flexure = c.fy_shear = 60.0 / u.stress;
    fnd_points[1].z = L / u.length;
}

// The designed grade beam as named numbers in kip-inch units.
std::vector<std::pair<std::string, double>> grade_beam_design()
{
    std::vector<std::pair<std::string, double>> out;
    const fnd_bm_term& t = fnd_bm_terms[0];
    if (t.tenstl->head == nullptr || t.shrstl->head == nullptr || t.unity->uc == nullptr)
        return out;
    const auto& span = *static_cast<const cur_tenstl_term*>(t.tenstl->head);
    for (int32_t k = 0; k < 6; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        out.push_back({"bar count" + at, span.bars[k][0]});
        out.push_back({"bar size" + at, span.bars[k][1]});
        out.push_back({"As required" + at, span.area_required[k]});
        out.push_back({"As provided" + at, span.blocks[k].area_provided});
        out.push_back({"Mn" + at, span.blocks[k].capacity * moment_unit});
    }
    for (int32_t k = 0; k < 12; ++k)
        out.push_back({"development[" + std::to_string(k) + "]", span.development[k]});
    const auto& shear = *static_cast<const shrstl_term*>(t.shrstl->head);
    for (int32_t k = 0; k < 4; ++k) {
        const std::string at = "[" + std::to_string(k) + "]";
        out.push_back({"stirrup" + at, shear.bar[k]});
        out.push_back({"spacing" + at, shear.spacing[k]});
        out.push_back({"spaces" + at, shear.spaces[k]});
        out.push_back({"Vn" + at, shear.vn[k]});
        out.push_back({"Vc" + at, shear.vc[k]});
        out.push_back({"Av/s required" + at, shear.avs_required[k]});
    }
    for (int32_t k = 0; k < 6; ++k)
        out.push_back({"bound distance[" + std::to_string(k) + "]", shear.bound_distance[k]});
    const uc_term& uc = *t.unity->uc;
    out.push_back({"top ratio", uc.top.ratio});
    out.push_back({"bottom ratio", uc.bottom.ratio});
    out.push_back({"bottom station", uc.bottom.station});
    out.push_back({"shear ratio", uc.shear.ratio});
    out.push_back({"shear station", uc.shear.station});
    out.push_back({"shear capacity", uc.shear.capacity});
    return out;
}

void expect_same_design(const std::vector<std::pair<std::string, double>>& a,
                        const std::vector<std::pair<std::string, double>>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(b[i].second, a[i].second, 1e-9 * std::max(1.0, std::fabs(a[i].second))) << a[i].first;
}

TEST_F(GradeBeamDesign, DesignIsTheSameInEveryUnitSystem)
{
    for (const double w : {0.33, 0.8}) {
        SCOPED_TRACE("w = " + std::to_string(w));
        load_w = w;
        std::vector<std::pair<std::string, double>> first;
        for (const unit_system& u : unit_systems) {
            SCOPED_TRACE(u.name);
            hold_in(u, L);
            clear_conc_results();
            error_id = 0;
            design_pass_fnd_beams();
            ASSERT_EQ(error_id, 0);
            const auto design = grade_beam_design();
            ASSERT_FALSE(design.empty());
            if (first.empty())
                first = design;
            else
                expect_same_design(first, design);
        }
    }
}

// The 12 x 24 in grade beam under 0.33 kip/in with stresses in psi, by hand: the single sagging
// peak is designed in the middle zone with 2 #10 (d = 24 - 2 - 0.375 - 0.635 = 20.99 in, As = 2.534
// in^2), a = As fy / (0.85 f'c b) = 3.73 in, phi Mn = 0.9 As fy (d - a/2) = 2617 kip-in against
// Mu = w L^2 / 8 = 2376 kip-in: unity 0.908.
TEST_F(GradeBeamDesign, BendingRatioWithStressesInPsiMatchesTheHandCalculation)
{
    const double fc = 4000, fy = 60000, b = 12, h = 24, w = 0.33;
    hold_in(unit_systems[1], L);
    load_w = w;
    clear_conc_results();
    design_pass_fnd_beams();
    ASSERT_EQ(error_id, 0);
    const fnd_bm_term& t = fnd_bm_terms[0];
    ASSERT_NE(t.tenstl->head, nullptr);
    ASSERT_NE(t.unity->uc, nullptr);
    const auto& span = *static_cast<const cur_tenstl_term*>(t.tenstl->head);
    auto phi_mn = [&](int32_t slot) {
        const int32_t bar = span.bars[slot][1];
        const double as = span.bars[slot][0] * rebar_data[bar].area;
        const double d = h - 2.0 - 0.375 - rebar_data[bar].diameter / 2;
        return 0.9 * as * fy * (d - as * fy / (0.85 * fc * b) / 2);
    };
    ASSERT_EQ(span.bars[3][0], 2);
    ASSERT_NEAR(rebar_data[span.bars[3][1]].diameter, 1.27, 1e-3);
    EXPECT_NEAR(phi_mn(3), 2617.0e3, 1e3);
    const double ratio_mid = 1000 * w * L * L / 8 / phi_mn(3);
    EXPECT_NEAR(ratio_mid, 0.908, 0.001);
    EXPECT_NEAR(t.unity->uc->bottom.ratio, ratio_mid, 1e-6);
}

// The worked grade beam V7: 12 x 24 in on two supports 20 ft apart, wu = 1.2 (1.5 + 0.3) + 1.6 x
// 1.0 = 3.76 klf, Mu = 3.76 x 20^2 / 8 = 188.0 k-ft sagging; covers 1.5 in, #3 stirrups, bars #5 to
// #9. A single peak: the middle bottom zone alone over the whole span. 3 #8: d = 24 - 1.5 - 0.375
// - 0.5 = 21.625, As = 2.356, a = As fy / (0.85 f'c b) = 3.465, phi Mn = 0.9 As fy (d - a/2)
// = 210.9 k-ft, unity 188.0 / 210.9 = 0.891.
TEST_F(GradeBeamDesign, WorkedBeamOnTwoSupportsTakesThreeNumberEightBars)
{
    design_rule_record& rule = redesign_data[0];
    rule.cover_top = rule.cover_bottom = rule.cover_side = 1.5;
    rule.min_flexural_bar = 2;  // #5
    rule.max_flexural_bar = 6;  // #9
    load_w = 3.76 / 12;
    clear_conc_results();
    design_pass_fnd_beams();
    ASSERT_EQ(error_id, 0);
    const fnd_bm_term& t = fnd_bm_terms[0];
    const auto& span = *static_cast<const cur_tenstl_term*>(t.tenstl->head);
    EXPECT_EQ(span.bars[3][0], 3);
    ASSERT_EQ(span.bars[3][1], 5);
    EXPECT_NEAR(rebar_data[5].diameter, 1.0, 1e-3);
    for (int32_t group : {0, 1, 2, 4, 5})
        EXPECT_EQ(span.bars[group][0], -1) << group;
    const double as = 3 * rebar_data[5].area, d = 24 - 1.5 - 0.375 - 0.5;
    const double a = as * 60 / (0.85 * 4 * 12);
    EXPECT_NEAR(as, 2.356, 0.001);
    EXPECT_NEAR(a, 3.465, 0.001);
    const double phi_mn = 0.9 * as * 60 * (d - a / 2);
    EXPECT_NEAR(phi_mn / 12, 210.9, 0.05);
    const uc_term& uc = *t.unity->uc;
    EXPECT_NEAR(uc.bottom.ratio, 188.0 * 12 / phi_mn, 1e-6);
    EXPECT_NEAR(uc.bottom.ratio, 0.891, 0.001);
    EXPECT_EQ(uc.bottom.station, 11);
    EXPECT_NEAR(uc.bottom.capacity, phi_mn / 0.9, 1e-6);  // Mn
    EXPECT_EQ(uc.top.ratio, 0.0);
    EXPECT_EQ(t.unity->flags, 0);

    // Shear: Vu = 37.6 kip at the supports; Vc = 2 sqrt(4000) 12 x 21.625 = 32.82 kip, phi Vc 24.62;
    // #3 two legs, Av = 0.2209: d/2 = 10.81 -> s = 10 in; Vs = Av fy d / s = 28.66 kip, Vn = 61.49;
    // unity at section 1 = 37.6 / (0.75 x 61.49) = 0.815; Av/s required (Vu - phi Vc) / (phi fy d).
    const double av = 2 * rebar_data[0].area, vc = 2 * std::sqrt(4000.0) * 12 * d;
    EXPECT_NEAR(av, 0.2209, 1e-4);
    EXPECT_NEAR(0.75 * vc, 24620, 5);
    const shrstl_term& shear = *static_cast<const shrstl_term*>(t.shrstl->head);
    EXPECT_EQ(shear.spacing[0], 10);
    const double vn = vc + av * 60000 * d / 10;
    EXPECT_NEAR(vn, 61490, 5);
    EXPECT_NEAR(shear.vn[0] * 1000, vn, 1e-6 * vn);
    EXPECT_NEAR(shear.avs_required[0], (37600 - 0.75 * vc) / (0.75 * 60000 * d), 1e-9);
    EXPECT_NEAR(shear.avs_required[0], 0.01334, 1e-5);
    EXPECT_EQ(uc.shear.station, 1);
    EXPECT_NEAR(uc.shear.ratio, 37600 / (0.75 * vn), 1e-9);
    EXPECT_NEAR(uc.shear.ratio, 0.815, 0.001);
}

// One beam for its detail page: the steel each section needs, bottom steel negative, with the
// designed results left as they were. At midspan under 0.33 kip/in, Mu = 2376 kip-in needs
// As = 2.28 in^2 (the hand calculation of the uniformly loaded beam); at the supports nothing.
TEST_F(GradeBeamDesign, OneBeamForItsDetailPageGetsTheSteelEverySectionNeeds)
{
    load_w = 0.33;
    clear_conc_results();
    design_pass_fnd_beams();
    const fnd_bm_term& t = fnd_bm_terms[0];
    const double ratio = t.unity->uc->bottom.ratio;
    const int32_t saved = conc_single_member_mode;
    conc_single_member_mode = 1;
    design_concrete_beam_flexure(0);
    conc_single_member_mode = saved;
    EXPECT_EQ(t.ast_req[0], 0.0);
    EXPECT_EQ(t.ast_req[sections - 1], 0.0);
    EXPECT_NEAR(t.ast_req[sections / 2], -2.28, 0.01);
    for (int32_t s = 1; s < sections - 1; ++s)
        EXPECT_LT(t.ast_req[s], 0.0) << s;
    EXPECT_EQ(t.unity->uc->bottom.ratio, ratio);
}

// A beam too short to design, or solved at fewer than 5 sections, gets no bars and the unity 91.
TEST_F(GradeBeamDesign, ShortBeamsAndFewSectionsAreNotChecked)
{
    load_w = 0.33;
    struct row {
        double length;
        int32_t sections, flag;
    };
    for (const row r : {row{12.0, 21, conc_flag_short_span}, row{L, 4, conc_flag_few_stations}}) {
        SCOPED_TRACE(r.flag);
        fnd_points[1].z = r.length;
        closed_form_sections = r.sections;
        clear_conc_results();
        design_concrete_beam_flexure(-1);
        const fnd_bm_term& t = fnd_bm_terms[0];
        EXPECT_EQ(t.unity->flags & r.flag, r.flag);
        ASSERT_NE(t.unity->uc, nullptr);
        EXPECT_EQ(t.unity->uc->top.ratio, conc_failed_unity);
        EXPECT_EQ(t.unity->uc->bottom.ratio, conc_failed_unity);
        EXPECT_EQ(t.unity->uc->shear.ratio, conc_failed_unity);
        EXPECT_EQ(static_cast<const cur_tenstl_term*>(t.tenstl->head)->bars[3][0], -1);
    }
    closed_form_sections = sections;
    fnd_points[1].z = L;
}

// A grade beam that names a layout of the rebar database is checked with the layout's bars of the
// layout's grade: 2 #10 at 3 in from the bottom over the whole span, d = 21 in,
// As = 2 x 1.2668 = 2.5335 in^2; w = 0.33 kip/in gives Mu = 2376 kip-in at midspan.
//   fy 60 ksi: a = 2.5335 x 60 / (0.85 x 4 x 12) = 3.726 in, Mn = 2.5335 x 60 x (21 - 1.863)
//     = 2909.1 kip-in, unity 2376 / (0.9 x 2909.1) = 0.907.
//   fy 75 ksi (the material's bars stay 60): a = 4.657 in, c = a / 0.85 = 5.48 in, strain
//     0.003 (21 - 5.48) / 5.48 = 0.0085 (tension controlled), Mn = 2.5335 x 75 x (21 - 2.329)
//     = 3547.7 kip-in, unity 2376 / (0.9 x 3547.7) = 0.744.
TEST_F(GradeBeamDesign, NamedLayoutOfTheDatabaseIsCheckedWithItsBars)
{
    const struct {
        double fy, mn, unity;
    } rows[] = {{60.0, 2909.1, 0.907}, {75.0, 3547.7, 0.744}};
    for (const auto& r : rows) {
        SCOPED_TRACE("layout fy " + std::to_string(r.fy));
        clear_rebar_layouts();
        bm_flex_layout layout{};
        set_padded_text(layout.name, "GL1", label_size - 1);
        layout.fy = r.fy;
        layout.first_layer = layout.last_layer = -1;
        const int32_t row = append_bm_flex_layout(layout);
        append_bm_flex_layer(row, bm_flex_layer{7, 2, 0, 3.0, 0.0, -100.0, -1});
        set_padded_text(fnd_beams[0].flexural_layout, "gl1", label_size - 1);
        load_w = 0.33;
        clear_conc_results();
        error_id = 0;
        design_pass_fnd_beams();
        const double as = 2 * rebar_data[7].area, a = as * r.fy / (0.85 * 4.0 * 12.0);
        const double mn = as * r.fy * (21.0 - a / 2);
        EXPECT_NEAR(mn, r.mn, 0.5);
        const uc_term& uc = *fnd_bm_terms[0].unity->uc;
        EXPECT_NEAR(uc.bottom.ratio, 2376.0 / (0.9 * mn), 1e-3);
        EXPECT_NEAR(uc.bottom.ratio, r.unity, 1e-3);
    }
    clear_rebar_layouts();
}

// A grade beam naming a shear layout of the database is checked section by section with the
// layout's stirrups and forms no regions: #4 two legs at 6 in over the whole span, Av = 0.3927;
// at the support Vu = 0.33 x 120 = 39.6 kip, Vn = 2 sqrt(f'c) b d + Av fy d / 6 with d of the
// middle bottom bars (2 #10: 24 - 2 - 0.375 - 0.635).
TEST_F(GradeBeamDesign, NamedShearLayoutIsCheckedWithItsStirrups)
{
    clear_rebar_layouts();
    shear_layout layout{};
    set_padded_text(layout.name, "SL1", label_size - 1);
    layout.fy = 60.0;
    layout.legs = 2;
    layout.first_region = layout.last_region = -1;
    const int32_t row = append_shear_layout(layout);
    int32_t no4 = -1;
    for (int32_t i = 0; i < rebar_data_count && no4 < 0; ++i)
        if (std::fabs(rebar_data[i].diameter - 0.5) < 1e-6)
            no4 = i;
    ASSERT_GE(no4, 0);
    append_shear_region(row, shear_region{no4, 6.0, 0.0, -100.0, -1});
    set_padded_text(fnd_beams[0].shear_layout, "SL1", label_size - 1);
    load_w = 0.33;
    clear_conc_results();
    design_pass_fnd_beams();
    const fnd_bm_term& t = fnd_bm_terms[0];
    const auto& span = *static_cast<const cur_tenstl_term*>(t.tenstl->head);
    const double d = 24 - 2 - 0.375 - rebar_data[span.bars[3][1]].diameter / 2;
    const double vn = 2 * std::sqrt(4000.0) * 12 * d + 2 * rebar_data[no4].area * 60000 * d / 6;
    const uc_term& uc = *t.unity->uc;
    EXPECT_EQ(uc.shear.station, 1);
    EXPECT_NEAR(uc.shear.ratio, 39600 / (0.75 * vn), 1e-9);
    EXPECT_NEAR(uc.shear.capacity, vn / 1000, 1e-9);
    const shrstl_term& shear = *static_cast<const shrstl_term*>(t.shrstl->head);
    for (int32_t k = 0; k < 4; ++k)
        EXPECT_EQ(shear.spacing[k], -1) << k;
    EXPECT_EQ(shear.bounds[0], -1);
    set_padded_text(fnd_beams[0].shear_layout, "Optimize", label_size - 1);
    clear_rebar_layouts();
}

// The bending design over every beam names its step on the solution dialog; designing one beam
// shows nothing.
std::vector<std::string> step_texts;
LRESULT CALLBACK step_line_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_SETTEXT && lparam)
        step_texts.emplace_back(reinterpret_cast<const char*>(lparam));
    return DefWindowProc(window, message, wparam, lparam);
}

TEST_F(GradeBeamDesign, BendingDesignOfAllBeamsShowsItsStep)
{
    plat_test_session session;
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = step_line_proc;
    window_class.lpszClassName = "Grade Beam Step Line";
    RegisterClass(&window_class);
    HWND dialog = CreateWindowEx(0, "Grade Beam Step Line", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    CreateWindowEx(0, "Grade Beam Step Line", "", WS_CHILD, 0, 0, 200, 20, dialog,
                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(solve_step_line_id)), nullptr, nullptr);
    load_w = 0.33;
    solve_dialog_window = dialog;
    solution_progress_channel channel(solve_dialog_window, solve_progress_bar);
    progress_scope scope(channel);
    for (const int32_t beam : {0, -1}) {
        SCOPED_TRACE("beam " + std::to_string(beam));
        clear_conc_results();
        step_texts.clear();
        design_concrete_beam_flexure(beam);
        EXPECT_NE(fnd_bm_terms[0].tenstl->head, nullptr);
        if (beam < 0)
            EXPECT_EQ(step_texts, std::vector<std::string>{"Perform Concrete Beam Bending Design..."});
        else
            EXPECT_TRUE(step_texts.empty());
    }
    solve_dialog_window = nullptr;
    DestroyWindow(dialog);
}

// Stirrup regions with #4 two-leg stirrups (Av = 2 pi 0.5^2 / 4 = 0.393 in^2, Av fy = 23 600 lb), stations every
// 12 in, bottom bars in tension everywhere, d ~ 24 - 2 - 0.5 - db / 2 ~ 20.9 in of the bars chosen.
// Hand numbers with d = 20.9: phi Vc = 0.75 x 2 sqrt(4000) x 12 x 20.9 = 23.8 kip, half of it
// 11.9 kip; minimum steel needs Av fy / (50 b) = 39 in and Av fy / (0.75 sqrt(f'c) b) = 41 in, so
// d/2 (10 in whole) caps it. Each station takes its own Vu.
//   w = 0.8 kip/in: Vu at the support = 96 kip, Vs = (96 - 23.8) / 0.75 = 96.3 kip > 4 sqrt(f'c) b d
//     = 63.4 kip, so s = min(23 600 d / Vs = 5.1, d/4 = 5.2) -> 5 at stations 0 .. 2 (x = 24: Vu
//     76.8, Vs 70.7 -> 7.0, d/4 -> 5); x = 36: Vu 67.2, Vs 57.9 -> 8.5 -> 8; x = 48 .. 84 strength
//     or d/2 -> 10; x = 96: 19.2 kip, minimum -> 10; x = 108 and 120: below 11.9 kip -> none.
//     The grid from the smallest spacing in steps of 4 in turns 8 into 5 and 10 into 9: regions
//     5 in (stations 0 .. 4), 9 in (to station 9), 9 in (from 11), 5 in (16 .. 20); station 10
//     keeps no stirrups. Stirrup counts: (48 - 2) / 5 = 9.2 -> 10, (108 - 48) / 9 = 6.7 -> 7.
//   w = 0.4 kip/in: Vu 48 kip at the support, Vs 32.3 kip -> 15 in: d/2 governs -> 10 at stations 0 .. 7
//     (x = 84: 14.4 kip > 11.9), none at 8 .. 12 (x = 96: 9.6 kip): regions 10 in to station 8 and
//     from station 12, (96 - 2) / 10 = 9.4 -> 10 stirrups each.
//   w = 0.08 kip/in: Vu 9.6 kip at the support < 11.9: no stirrups; fixed regions at the quarter
//     points with Vc alone, unity Vu / (phi Vc) at the support = 9.6 / 23.8 = 0.40.
TEST_F(GradeBeamDesign, StirrupRegionsFollowTheHandCalculatedStationSpacings)
{
    const double fc = 4000, fy = 60000, b = 12, h = 24;
    int32_t no4 = -1;
    for (int32_t i = 0; i < rebar_data_count && no4 < 0; ++i)
        if (std::fabs(rebar_data[i].diameter - 0.5) < 1e-6)
            no4 = i;
    ASSERT_GE(no4, 0);
    ASSERT_NEAR(rebar_data[no4].area, M_PI * 0.25 * 0.25, 1e-9);
    redesign_data[0].shear_bar = no4;
    const double av = 2 * M_PI * 0.25 * 0.25;
    struct row {
        double w;
        int32_t bounds[6];
        int32_t spacing[4];  // -1 unset
        int32_t spaces[4];
    };
    const row rows[] = {
        {0.8, {0, 4, 9, 11, 16, 20}, {5, 9, 9, 5}, {10, 7, 7, 10}},
        {0.4, {0, 8, -1, -1, 12, 20}, {10, -1, -1, 10}, {10, -1, -1, 10}},
        {0.08, {0, 5, 10, 10, 15, 20}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("w = " + std::to_string(r.w));
        load_w = r.w;
        clear_conc_results();
        error_id = 0;
        design_pass_fnd_beams();
        ASSERT_EQ(error_id, 0);
        const fnd_bm_term& t = fnd_bm_terms[0];
        ASSERT_NE(t.shrstl->head, nullptr);
        ASSERT_NE(t.unity->uc, nullptr);
        const shrstl_term& rec = *static_cast<const shrstl_term*>(t.shrstl->head);
        const cur_tenstl_term& span = *static_cast<cur_tenstl_term*>(t.tenstl->head);
        ASSERT_GE(span.bars[3][1], 0);
        const double d = h - 2.0 - 0.5 - rebar_data[span.bars[3][1]].diameter / 2;
        ASSERT_NEAR(d, 20.9, 0.3);
        EXPECT_EQ(rec.span, 1);
        for (int32_t i = 0; i < 6; ++i)
            EXPECT_EQ(rec.bounds[i], r.bounds[i]) << "bound " << i;
        for (int32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(rec.spacing[k], r.spacing[k]) << "region " << k;
            EXPECT_EQ(rec.spaces[k], r.spaces[k]) << "region " << k;
            EXPECT_EQ(rec.bar[k], r.spacing[k] > 0 ? no4 : -1);
        }
        const double vc = 2 * std::sqrt(fc) * b * d;
        const double vu_support = 1000 * r.w * L / 2;
        if (r.spacing[0] > 0) {
            // Region 1 is designed at the support's shear; its Vn sets the unity there.
            const double vn = vc + std::min(av * fy * d / r.spacing[0], 8 * std::sqrt(fc) * b * d);
            EXPECT_NEAR(rec.vn[0] * 1000, vn, 1e-6 * vn);
            EXPECT_NEAR(rec.vc[0] * 1000, vc, 1e-6 * vc);
            EXPECT_DOUBLE_EQ(rec.bound_distance[0], 2.0);
            EXPECT_DOUBLE_EQ(rec.bound_distance[1], 12.0 * r.bounds[1]);
            EXPECT_DOUBLE_EQ(rec.bound_distance[4], 12.0 * r.bounds[4]);
            EXPECT_DOUBLE_EQ(rec.bound_distance[5], L - 2.0);
            EXPECT_NEAR(t.unity->uc->shear.ratio, vu_support / (0.75 * vn), 1e-6);
            EXPECT_LT(t.unity->uc->shear.ratio, 1.0);
        } else {
            EXPECT_NEAR(rec.vn[0] * 1000, vc, 1e-6 * vc);
            EXPECT_NEAR(t.unity->uc->shear.ratio, vu_support / (0.75 * vc), 1e-6);
            EXPECT_NEAR(t.unity->uc->shear.ratio, 0.40, 0.01);
        }
        // The largest ratio lies at the first support (the other one only ties it).
        EXPECT_EQ(t.unity->uc->shear.station, 1);
        EXPECT_NEAR(t.unity->uc->shear_value * 1000, vu_support, 1e-6 * vu_support);
    }
}

// Without the flag bits of a designed beam, or with no foundation concrete code, nothing is
// written.
TEST_F(GradeBeamDesign, UndesignedBeamOrNoCodeLeavesTheRecordsEmpty)
{
    for (int32_t variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant == 0 ? "flags" : "code");
        clear_conc_results();
        if (variant == 0)
            fnd_bm_terms[0].flags = 0x10;
        else
            global_params.fnd_concrete_code = 0;
        design_concrete_beam_flexure(-1);
        design_concrete_beam_shear(-1);
        EXPECT_EQ(fnd_bm_terms[0].tenstl->head, nullptr);
        EXPECT_EQ(fnd_bm_terms[0].shrstl->head, nullptr);
        global_params.fnd_concrete_code = 16;
    }
}

// After each solved strength combination the designed beam's station arrays widen by that
// combination's section forces (shear values[1], moment values[5], axial [0], torque [3]); they
// start at 0, so a max never drops below 0 nor a min rises above it. A beam without both design
// bits has no arrays, and without a foundation code nothing changes.
TEST_F(GradeBeamDesign, BeamEnvelopesWidenWithEachSolvedCombination)
{
    const int32_t saved_stations = member_result_stations, saved_combination = current_combination;
    member_result_stations = 3;
    fnd_beams[1] = fnd_beams[0];
    fnd_beams[1].member_flags = 0x10;
    fnd_beam_count = 2;
    const double shear[2][3] = {{5, -2, 0}, {3, -6, 1}}, moment[2][3] = {{-10, 4, 0}, {-4, 9, -1}};
    for (const bool coded : {true, false}) {
        SCOPED_TRACE(coded ? "code" : "no code");
        global_params.fnd_concrete_code = coded ? 16 : 0;
        clear_conc_results();
        fnd_results.num_sections = 3;
        fnd_results.combinations.assign(2, fnd_combination_results{});
        for (int32_t k = 0; k < 2; ++k) {
            fnd_results.combinations[(size_t)k].beam_forces.assign(6, force_result{});
            for (int32_t s = 0; s < 3; ++s) {
                double* v = fnd_results.combinations[(size_t)k].beam_forces[(size_t)s].values;
                v[0] = -shear[k][s];
                v[1] = shear[k][s];
                v[3] = 2 * shear[k][s];
                v[5] = moment[k][s];
            }
            current_combination = k;
            update_beam_envelopes();
        }
        const fnd_bm_term& t = fnd_bm_terms[0];
        EXPECT_EQ(fnd_bm_terms[1].pshear_y_max, nullptr);
        EXPECT_EQ(env_conc_ready, coded ? 1 : 0);
        if (!coded) {
            EXPECT_EQ(t.pshear_y_max, nullptr);
            continue;
        }
        const double v_max[3] = {5, 0, 1}, v_min[3] = {0, -6, 0}, m_max[3] = {0, 9, 0}, m_min[3] = {-10, 0, -1};
        for (int32_t s = 0; s < 3; ++s) {
            EXPECT_EQ(t.pshear_y_max[s], v_max[s]) << s;
            EXPECT_EQ(t.pshear_y_min[s], v_min[s]) << s;
            EXPECT_EQ(t.pmoment_zz_max[s], m_max[s]) << s;
            EXPECT_EQ(t.pmoment_zz_min[s], m_min[s]) << s;
            EXPECT_EQ(t.paxial_max[s], -v_min[s]) << s;
            EXPECT_EQ(t.ptorque_min[s], 2 * v_min[s]) << s;
            EXPECT_EQ(t.pmoment_yy_max[s], 0.0) << s;
        }
    }
    clear_fnd_results_store();
    member_result_stations = saved_stations;
    current_combination = saved_combination;
}

// Through the program's own Solve: a long grade beam on soil (k 0.1 kci, 12 in wide, E 3000 ksi,
// I = 12 x 24^3 / 12 = 13 824 in^4, 1400 in long) under a 20 kip point load at mid-length bends as a beam on an
// elastic foundation, M0 = P / (4 beta) sagging under the load, beta = (k b / (4 E I))^(1/4).
// The design pass must take that moment on the bottom bars of the middle third. Springs lumped
// every 10 in (beta s = 0.09) shift M0 by well under 1 %.
class GradeBeamSolved : public fnd_solve_test {
protected:
    void SetUp() override
    {
        fnd_solve_test::SetUp();
        global_params.fnd_mesh_size = 20.0;
    }
    void TearDown() override
    {
        fnd_solve_test::TearDown();
    }
};

TEST_F(GradeBeamSolved, SaggingMomentOfTheSolutionIsDesignedOnTheBottomBars)
{
    const double e = 3000, b = 12, h = 24, k = 0.1, p = 20, length = 1400, spacing = 10;
    const double beta = std::pow(k * b / (4 * e * b * h * h * h / 12), 0.25);
    const double m0 = p / (4 * beta);
    ASSERT_GT(beta * length / 2, 2 * M_PI);

    concrete_material& c = concrete(e, 0.2);
    c.fc = 4.0;
    c.fy_flexure = c.fy_shear = 60.0;
    c.lambda = 1.0;
    c.weight_density = 0.0;
    const int32_t segments = static_cast<int32_t>(length / spacing + 0.5);
    const int32_t first = points_along_z(length, spacing);
    fnd_beam& beam = fnd_beams[fnd_beam_count++];
    init_fnd_member(&beam);
    beam.start_point = first;
    beam.end_point = first + segments;
    beam.material_type = material_concrete;
    beam.material = 0;
    set_padded_text(beam.shape, "CRECT24X12", label_size - 1);
    set_padded_text(beam.label, "GB1", label_size - 1);
    set_padded_text(beam.flexural_layout, "Optimize", label_size - 1);

    soil_under_beam(length, k);

    // A uniform load q settling the beam by a tenth of w0 = P beta / (2 k b) without bending it
    // keeps every spring pressing, so no end lifts off the compression-only soil.
    const double q = 0.1 * p * beta / 2;
    for (int32_t i = 0; i <= segments; ++i)
        load(first + i, q * spacing * (i == 0 || i == segments ? 0.5 : 1.0) + (i == segments / 2 ? p : 0.0));
    live_combination();
    fnd_LC_data[0].service = 0;
    global_params.fnd_num_sections = 21;  // section 10 lies under the load

    ASSERT_EQ(run_solve(), 1) << "error " << error_id;
    ASSERT_NE(fnd_bm_terms, nullptr);
    const fnd_bm_term& t = fnd_bm_terms[0];
    ASSERT_NE(t.tenstl->head, nullptr);
    ASSERT_NE(t.unity->uc, nullptr);
    const cur_tenstl_term& span = *static_cast<cur_tenstl_term*>(t.tenstl->head);
    EXPECT_GT(span.bars[3][0], 0) << "bottom middle bars";
    EXPECT_EQ(span.blocks[4].station, 11);
    EXPECT_NEAR(t.unity->uc->bottom_moment, m0, 0.02 * m0);
}

// The solution dialog enters the pass only with at least one foundation beam and one solved
// strength combination; its other steps do nothing here.
int32_t pass_runs = 0;
class GradeBeamPassEntry : public fnd_solve_test {
protected:
    void TearDown() override
    {
        fnd_solution = default_fnd_solution_steps();
        fnd_solve_test::TearDown();
    }
};

TEST_F(GradeBeamPassEntry, NeedsABeamAndASolvedStrengthCombination)
{
    struct row {
        int32_t beams;
        int32_t service;
        int32_t runs;
    };
    for (const row r : {row{0, 0, 0}, row{1, 1, 0}, row{1, 0, 1}}) {
        SCOPED_TRACE("beams " + std::to_string(r.beams) + ", service " + std::to_string(r.service));
        fnd_solution_steps steps = default_fnd_solution_steps();
        for (void (**step)() : {&steps.clear_results, &steps.merge_coincident_points, &steps.point_support_springs,
                                 &steps.check_slab_point_spacing, &steps.mark_point_usage,
                                 &steps.clear_conc_results, &steps.solve_fnd_combination,
                                 &steps.update_beam_envelopes, &steps.cal_max_soil_prs_point_offset,
                                 &steps.wall_overlap_check})
            *step = [] {};
        steps.check_meshable = [] { fnd_mesh_built = 1; };
        steps.design_pass_fnd_beams = [] { ++pass_runs; };
        fnd_solution = steps;
        fnd_beam_count = r.beams;
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].solve = 1;
        fnd_LC_data[0].service = r.service;
        pass_runs = 0;
        EXPECT_EQ(run_solve(), 1) << "error " << error_id;
        EXPECT_EQ(pass_runs, r.runs);
    }
}

}  // namespace
