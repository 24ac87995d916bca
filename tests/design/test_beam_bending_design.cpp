// Bending design of concrete frame beams, checked by hand. Kip-inch units throughout, ACI 318-11,
// f'c 4 ksi, fy 60 ksi, 12 x 24 in rectangle, covers 1.5 in, #3 stirrups, bars #5 to #10 of
// ASTM A615. Station moments are filled by hand in the sign convention of the design: positive
// (max envelope) on the top bars, negative (min envelope) on the bottom bars.
// Rectangular stress block: a = As fy / (0.85 f'c b), Mn = As fy (d - a/2),
// d = h - cover - stirrup - db/2; ACI closed form
// As = (0.85 f'c b d / fy)(1 - sqrt(1 - 2 Mu / (phi 0.85 f'c b d^2))).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "analysis/conc_design_gate.h"
#include "analysis/frame_station_results.h"
#include "app/frame_dialogs.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bar_lists.h"
#include "design/beam_bending_design.h"
#include "design/beam_section_flexure.h"
#include "design/conc_design_records.h"
#include "design/concrete_min_max_steel.h"
#include "design/section_capacity.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_span_fields.h"
#include "settings/rebar_layouts.h"
#include "units/unit_factors.h"

namespace {

constexpr double fc = 4000.0;  // psi
constexpr double fy = 60000.0;
constexpr double b = 12.0;
constexpr double h = 24.0;
constexpr double L = 240.0;     // inches, 20 ft
constexpr double w = 0.25;      // kip/in (3 kip/ft): w L^2 / 8 = 1800 kip-in = 150 kip-ft
constexpr int32_t n3 = 0, n5 = 2, n8 = 5, n10 = 7;

double depth_of(int32_t bar) { return h - 1.5 - 0.375 - rebar_data[bar].diameter / 2.0; }

double rect_Mn(double As, double d)  // pound-inches
{
    const double a = As * fy / (0.85 * fc * b);
    return As * fy * (d - a / 2.0);
}

double closed_form_As(double Mu, double d)  // Mu in pound-inches
{
    return 0.85 * fc * b * d / fy * (1.0 - std::sqrt(1.0 - 2.0 * Mu / (0.9 * 0.85 * fc * b * d * d)));
}

class BeamBendingDesign : public fnd_state_test {
protected:
    std::vector<member_station_forces> forces;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        reset_unit_factors();
        concrete_code = 16;
        set_concrete_code_factors();
        conc_rebar_set = 0;
        init_rebar_data();
        solution_kind = solution_batch;
        env_results_in_use = 0;
        conc_redesign_active = 0;
        conc_single_member_mode = 0;
        conc_design_blocked = 0;
        alloc_member_spans();

        init_concrete_material(&mat_conc_data[0]);
        mat_conc_data[0].fc = 4.0;
        mat_conc_data[0].fy_flexure = 60.0;
        mat_conc_data[0].elastic_modulus = 57.0 * std::sqrt(fc);
        mat_conc_count = 1;

        init_design_rule_groups(&redesign_data[0]);
        redesign_data[0].max_bending_check = 1.0;
        redesign_data[0].cover_top = redesign_data[0].cover_bottom = redesign_data[0].cover_side = 1.5;
        redesign_data[0].min_flexural_bar = n5;
        redesign_data[0].max_flexural_bar = n10;
        redesign_data[0].shear_bar = n3;
        member_design_rule_count = 1;

        init_load_combination(&LC_data[0]);
        LC_data[0].solve = 1;
        LC_data[0].design_concrete = 1;
        LC_count = 1;
        clear_warning_log(current_warning_log());
    }
    void TearDown() override
    {
        clear_warning_log(current_warning_log());
        for (int32_t m = 0; m < member_count; ++m)
            init_member_span_record(&member_spans[m]);
        free_env_conc_results();
        lc_member_section_forces[0] = lc_member_section_forces[1] = nullptr;
        stress_block_kind = 250;
        floor_in_3d = 0;
        member_result_stations = 21;
        solution_kind = solution_single;
        concrete_code = 0;
        set_concrete_code_factors();
        beam_top_cover = beam_bottom_cover = beam_side_cover = 0.0;
        fnd_state_test::TearDown();
    }

    void add_joint(double x)
    {
        joint_data[joint_count] = joint_record{};
        joint_data[joint_count].x = x;
        ++joint_count;
    }

    // One concrete beam from joint 1 to the last joint, the interior joints as spans.
    void add_beam(const char* shape)
    {
        init_bm_data(&bm_data[0]);
        init_aisc_parms(&aisc_parms[0]);
        member_record& m = bm_data[0];
        m.member_flags = 0x10 | 0x2 | 0x1;
        m.material_type = material_concrete;
        m.material = 0;
        m.design_rule = 0;
        m.i_joint = 1;
        m.j_joint = joint_count;
        std::snprintf(m.shape, sizeof m.shape, "%s", shape);
        std::snprintf(m.label, sizeof m.label, "%-32s", "B1");
        aisc_parms[0].int_first = 1;
        member_count = 1;
        member_spans[0].span_count = joint_count - 1;
        member_spans[0].interior_count = joint_count - 2;
        for (int32_t j = 2; j < joint_count; ++j)
            member_spans[0].interior_joints[j - 2] = j;
    }

    // The 12 x 24 beam (or `shape`) over spans of L each.
    void beam_over_spans(int32_t spans, const char* shape = "CRECT24X12")
    {
        for (int32_t j = 0; j <= spans; ++j)
            add_joint(j * L);
        add_beam(shape);
    }

    // The one-span 12 x 24 beam under w designed by the pass: sagging w x (L - x) / 2 at the 21
    // stations, bottom bars in tension.
    void design_uniform_sag()
    {
        beam_over_spans(1);
        std::vector<double> m(21);
        for (int32_t s = 0; s < 21; ++s)
            m[s] = -w * (s * 12.0) * (L - s * 12.0) / 2.0;
        design(m);
    }

    // A redesign of member 0 from the first combination's arrays; its largest unity.
    double redesign_first_member()
    {
        alloc_member_force_results(0);
        fill_member_force_results(0, 0);
        conc_redesign_active = 1;
        member_max_bending_unity = -1.0;
        conc_beam_bending_design(0);
        conc_redesign_active = 0;
        free_member_force_results(0);
        return member_max_bending_unity;
    }

    // Moment zz at each station (kip-in); runs the pass.
    void design(const std::vector<double>& moments)
    {
        member_result_stations = static_cast<int32_t>(moments.size());
        forces.assign(moments.size(), member_station_forces{});
        for (size_t s = 0; s < moments.size(); ++s) {
            forces[s].member = 1;
            forces[s].moment_zz = moments[s];
        }
        lc_member_section_forces[0] = forces.data();
        clear_conc_results();
        env_conc_ready = 1;
        conc_beam_bending_design(-1);
    }

    // The first member as taken from the floor program, with an empty floor copy of one span term
    // hung on it for the test to fill.
    cur_3D_term* link_to_floor_copy()
    {
        member_spans[0].floor_number = 1;
        floor_in_3d = 1;
        alloc_conc_term_tables();
        auto* copy = static_cast<cur_3D_term*>(std::calloc(1, sizeof(cur_3D_term)));
        init_3d_term_chain(copy);
        bm_terms[0].floor_3d = copy;
        return copy;
    }
    void release_floor_link()
    {
        free_3d_term_chain(bm_terms[0].own_3d);
        free_3d_term_chain(bm_terms[0].floor_3d);
        bm_terms[0].own_3d = bm_terms[0].floor_3d = nullptr;
    }

    std::vector<member_station_forces> second;

    // Two combinations: `top` (kip-in) in the first and `bottom` in the second, station by station.
    void design_two(const std::vector<double>& top, const std::vector<double>& bottom)
    {
        member_result_stations = static_cast<int32_t>(top.size());
        forces.assign(top.size(), member_station_forces{});
        second.assign(top.size(), member_station_forces{});
        for (size_t s = 0; s < top.size(); ++s) {
            forces[s].member = second[s].member = 1;
            forces[s].moment_zz = top[s];
            second[s].moment_zz = bottom[s];
        }
        LC_data[1] = LC_data[0];
        LC_count = 2;
        lc_member_section_forces[0] = forces.data();
        lc_member_section_forces[1] = second.data();
        clear_conc_results();
        env_conc_ready = 1;
        conc_beam_bending_design(-1);
    }

    static int32_t count_warnings(const std::string& prefix)
    {
        const warning_list& log = current_warning_log();
        int32_t n = 0;
        for (int32_t i = 0; i < log.count; ++i)
            n += std::string(log.entries[i]).rfind(prefix, 0) == 0;
        return n;
    }

    static cur_tenstl_term* span(int32_t s)
    {
        auto* t = static_cast<cur_tenstl_term*>(env_conc_bm_tenstl_results[0].head);
        while (t && s-- > 0)
            t = t->next;
        return t;
    }
    static const conc_unity_row& unity() { return env_conc_bm_unity_results[0]; }

    static bool warned(const std::string& text)
    {
        const warning_list& log = current_warning_log();
        for (int32_t i = 0; i < log.count; ++i) {
            std::string t = log.entries[i];
            t.erase(t.find_last_not_of(' ') + 1);
            if (t == text)
                return true;
        }
        return false;
    }
};

// Simply supported: M(x) = -w x (L - x) / 2 on the bottom bars, Mu = w L^2 / 8 at mid-span.
TEST_F(BeamBendingDesign, SimpleSpanGetsBottomBarsAtMidSpanFromTheClosedForm)
{
    beam_over_spans(1);
    std::vector<double> m(21);
    for (int32_t s = 0; s < 21; ++s) {
        const double x = s * 12.0;
        m[s] = -w * x * (L - x) / 2.0;
    }
    design(m);

    const cur_tenstl_term* t = span(0);
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->span_start, 0.0);
    EXPECT_DOUBLE_EQ(t->span_end, L);
    EXPECT_EQ(t->blocks[region_top_left].station, 0);
    EXPECT_EQ(t->blocks[region_top_right].station, 20);
    EXPECT_EQ(t->blocks[region_bot_middle].station, 10);
    // No top moment: no top bars; no bottom moment at the supports: no end bars.
    for (int32_t slot : {0, 2, 4, 1, 5})
        EXPECT_EQ(t->bars[slot][0], -1) << slot;

    const int32_t count = t->bars[3][0], bar = t->bars[3][1];
    ASSERT_GT(count, 0);
    ASSERT_GE(bar, n5);
    const double Mu = w * L * L / 8.0 * 1000.0;  // pound-inches
    const double d = depth_of(bar);
    const double As = count * rebar_data[bar].area;
    const tenstl_region_block& mid = t->blocks[region_bot_middle];
    EXPECT_NEAR(t->area_required[region_bot_middle], closed_form_As(Mu, d), 0.01 * closed_form_As(Mu, d));
    EXPECT_NEAR(mid.area_provided, As, 1e-9);
    EXPECT_GE(As, closed_form_As(Mu, d));
    EXPECT_NEAR(mid.capacity, rect_Mn(As, d) / 1000.0, 0.005 * rect_Mn(As, d) / 1000.0);
    // The middle region spans face to face.
    EXPECT_DOUBLE_EQ(t->bot_left_end, 0.0);
    EXPECT_DOUBLE_EQ(t->bot_right_start, L);

    const uc_term* uc = unity().uc;
    ASSERT_NE(uc, nullptr);
    EXPECT_NEAR(uc->bottom.ratio, 1800.0 / (0.9 * mid.capacity), 1e-9);
    EXPECT_EQ(uc->bottom.station, 11);
    EXPECT_DOUBLE_EQ(uc->bottom_moment, 1800.0);
    EXPECT_DOUBLE_EQ(uc->top.ratio, 0.0);
    EXPECT_LT(uc->bottom.ratio, 1.0);
    EXPECT_EQ(unity().flags, 0);
}

// The simple span under w held in kip-inch units and again with stresses in psi, lengths in feet
// and moments in kip-ft while E stays in ksi: the same bars, capacities and ratios. With f'c read
// in the unit of E the psi model saw 1000 times the concrete and needed almost no steel.
TEST_F(BeamBendingDesign, DesignIsTheSameInEveryUnitSystem)
{
    struct unit_system {
        const char* name;
        double length, stress, moment;  // inches, ksi and kip-in per model unit
    };
    const unit_system systems[] = {{"kip-inch", 1.0, 1.0, 1.0}, {"psi, feet", 12.0, 0.001, 12.0}};
    std::vector<double> first;
    for (const unit_system& u : systems) {
        SCOPED_TRACE(u.name);
        reset_unit_factors();
        units_factors[factor_slot_lengths] = u.length;
        units_factors[factor_slot_stresses] = u.stress;
        units_factors[factor_slot_moments] = u.moment;
        mat_conc_data[0].fc = 4.0 / u.stress;
        mat_conc_data[0].fy_flexure = 60.0 / u.stress;
        joint_count = 0;
        add_joint(0.0);
        add_joint(L / u.length);
        add_beam("CRECT24X12");
        std::vector<double> m(21);
        for (int32_t s = 0; s < 21; ++s)
            m[s] = -w * (s * 12.0) * (L - s * 12.0) / 2.0 / u.moment;
        design(m);
        const cur_tenstl_term* t = span(0);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(unity().uc, nullptr);
        std::vector<double> got = {t->span_end * u.length, unity().uc->bottom.ratio,
                                   static_cast<double>(unity().uc->bottom.station), unity().uc->top.ratio};
        for (int32_t k = 0; k < 6; ++k)
            got.insert(got.end(), {static_cast<double>(t->bars[k][0]), static_cast<double>(t->bars[k][1]),
                                   t->area_required[k], t->blocks[k].area_provided,
                                   t->blocks[k].capacity * u.moment});
        if (first.empty()) {
            first = got;
            // The kip-inch design by hand: Mu = 1800 kip-in on the bottom middle bars.
            EXPECT_NEAR(got[1], 1800.0 / (0.9 * t->blocks[region_bot_middle].capacity), 1e-9);
            continue;
        }
        ASSERT_EQ(got.size(), first.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], first[i], 1e-9 * std::max(1.0, std::fabs(first[i]))) << "value " << i;
    }
    reset_unit_factors();
}

// Two equal spans under w: support moment w L^2 / 8 on the top bars of both spans; largest
// sagging 9 w L^2 / 128 at 3L/8 = 90 in, between stations 7 and 8 whose moments are equal
// (1008 kip-in): the first one holds the middle region.
TEST_F(BeamBendingDesign, TwoSpansGetTopBarsOverTheInteriorSupport)
{
    beam_over_spans(2);
    std::vector<double> m(41);
    for (int32_t s = 0; s < 41; ++s) {
        const double x = s <= 20 ? s * 12.0 : (40 - s) * 12.0;  // from the nearer end support
        m[s] = -(3.0 * w * L / 8.0 * x - w * x * x / 2.0);
    }
    design(m);

    const cur_tenstl_term* t1 = span(0);
    const cur_tenstl_term* t2 = span(1);
    ASSERT_NE(t1, nullptr);
    ASSERT_NE(t2, nullptr);
    EXPECT_DOUBLE_EQ(t2->span_start, L);
    EXPECT_DOUBLE_EQ(t2->span_end, 2.0 * L);
    EXPECT_EQ(t1->blocks[region_top_right].station, 20);
    EXPECT_EQ(t2->blocks[region_top_left].station, 20);

    // Top bars at the interior support in both spans, none at the outer ends.
    EXPECT_GT(t1->bars[4][0], 0);  // span 1 top right
    EXPECT_GT(t2->bars[0][0], 0);  // span 2 top left
    EXPECT_EQ(t1->bars[0][0], -1);
    EXPECT_EQ(t2->bars[4][0], -1);
    EXPECT_EQ(t1->bars[4][0], t2->bars[0][0]);
    EXPECT_EQ(t1->bars[4][1], t2->bars[0][1]);
    const int32_t top_bar = t1->bars[4][1];
    const double As_top = t1->bars[4][0] * rebar_data[top_bar].area;
    const double Mu_support = w * L * L / 8.0 * 1000.0;
    EXPECT_GE(As_top, closed_form_As(Mu_support, depth_of(top_bar)));
    EXPECT_NEAR(t1->blocks[region_top_right].capacity, rect_Mn(As_top, depth_of(top_bar)) / 1000.0,
                0.005 * rect_Mn(As_top, depth_of(top_bar)) / 1000.0);

    EXPECT_EQ(t1->blocks[region_bot_middle].station, 7);
    EXPECT_EQ(t2->blocks[region_bot_middle].station, 32);
    EXPECT_GT(t1->bars[3][0], 0);
    EXPECT_GE(t1->bars[3][0] * rebar_data[t1->bars[3][1]].area,
              closed_form_As(1008000.0, depth_of(t1->bars[3][1])));

    const uc_term* uc = unity().uc;
    ASSERT_NE(uc, nullptr);
    EXPECT_EQ(uc->top.station, 21);
    EXPECT_DOUBLE_EQ(uc->top_moment, 1800.0);
    EXPECT_NEAR(uc->top.ratio, 1800.0 / (0.9 * t1->blocks[region_top_right].capacity), 1e-9);
    EXPECT_NEAR(uc->bottom.ratio, 1008.0 / (0.9 * t1->blocks[region_bot_middle].capacity), 1e-9);
}

TEST_F(BeamBendingDesign, UndesignableMemberCarriesUnity91)
{
    struct failure_case {
        const char* name;
        const char* shape;
        double length;     // inches
        int32_t stations;
        double peak;       // kip-in, sagging at mid-span
        int32_t flag;
    } cases[] = {
        // 4 - 2 x 1.5 cover - 2 x 0.375 stirrup leaves 0.25 in: no bar fits.
        {"no bar fits the web", "CRECT24X4", L, 21, 1800.0, conc_flag_min_bars_unusable},
        {"clear span of exactly 12 in", "CRECT24X12", 12.0, 21, 10.0, conc_flag_short_span},
        {"4 stations inside the faces", "CRECT24X12", L, 4, 1800.0, conc_flag_few_stations},
    };
    for (const failure_case& k : cases) {
        SCOPED_TRACE(k.name);
        joint_count = 0;
        add_joint(0.0);
        add_joint(k.length);
        add_beam(k.shape);
        std::vector<double> m(k.stations);
        for (int32_t s = 0; s < k.stations; ++s) {
            const double r = double(s) / (k.stations - 1);
            m[s] = -4.0 * k.peak * r * (1.0 - r);
        }
        design(m);
        const uc_term* uc = unity().uc;
        ASSERT_NE(uc, nullptr);
        EXPECT_DOUBLE_EQ(uc->top.ratio, 91.0);
        EXPECT_DOUBLE_EQ(uc->bottom.ratio, 91.0);
        EXPECT_DOUBLE_EQ(uc->shear.ratio, 91.0);
        EXPECT_NE(unity().flags & k.flag, 0);
    }
    EXPECT_TRUE(warned("Member B1: Could not use 2 Minimum Flexural Bars.  No Code Check Possible."));
}

// Just past the limits the span is designed: 12.01 in between the faces, exactly 5 stations.
TEST_F(BeamBendingDesign, SpansJustInsideTheLimitsAreDesigned)
{
    struct boundary_case {
        const char* name;
        double length;
        int32_t stations;
    } cases[] = {{"clear span 12.01 in", 12.01, 21}, {"5 stations", L, 5}};
    for (const boundary_case& k : cases) {
        SCOPED_TRACE(k.name);
        joint_count = 0;
        add_joint(0.0);
        add_joint(k.length);
        add_beam("CRECT24X12");
        std::vector<double> m(k.stations);
        for (int32_t s = 0; s < k.stations; ++s) {
            const double r = double(s) / (k.stations - 1);
            m[s] = -400.0 * r * (1.0 - r);  // 100 kip-in at mid-span
        }
        design(m);
        EXPECT_EQ(unity().flags & (conc_flag_short_span | conc_flag_few_stations), 0);
        const cur_tenstl_term* t = span(0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->blocks[region_bot_middle].station, (k.stations - 1) / 2);
        EXPECT_GT(t->bars[3][0], 0);
        EXPECT_GT(unity().uc->bottom.ratio, 0.0);
        EXPECT_LT(unity().uc->bottom.ratio, 1.0);
    }
}

// A redesign records only the largest unity of the trial shape, from the arrays its caller
// filled: the same w L^2 / 8 against the bars the pass chooses.
TEST_F(BeamBendingDesign, RedesignRecordsTheLargestUnity)
{
    design_uniform_sag();
    const cur_tenstl_term* t = span(0);
    const double As = t->bars[3][0] * rebar_data[t->bars[3][1]].area;
    const double expected = 1800.0 / (0.9 * rect_Mn(As, depth_of(t->bars[3][1])) / 1000.0);

    EXPECT_NEAR(redesign_first_member(), expected, 0.005 * expected);
}

TEST_F(BeamBendingDesign, CoversAboveAQuarterOfTheSectionAreLimitedWithAWarning)
{
    beam_over_spans(1);
    redesign_data[0].cover_top = 6.0;     // exactly 25% of the depth: unchanged, no warning
    redesign_data[0].cover_bottom = 6.5;  // above: 6.0
    redesign_data[0].cover_side = 3.5;    // above 25% of the width: 3.0
    design(std::vector<double>(21, 0.0));
    EXPECT_DOUBLE_EQ(beam_top_cover, 6.0);
    EXPECT_DOUBLE_EQ(beam_bottom_cover, 6.0);
    EXPECT_DOUBLE_EQ(beam_side_cover, 3.0);
    EXPECT_FALSE(warned("Member B1: Beam Top Cover Value too large.  25% of member depth used instead."));
    EXPECT_TRUE(warned("Member B1: Beam Bottom Cover Value too large.  25% of member depth used instead."));
    EXPECT_TRUE(warned("Member B1: Beam Side Cover Value too large.  25% of member width used instead."));
}

// Threshold torsion of the 12 x 24 rectangle: 0.75 sqrt(4000) (288^2 / 72) = 54,644 lb-in.
TEST_F(BeamBendingDesign, TorqueAboveTheThresholdIsWarned)
{
    beam_over_spans(1);
    mat_conc_data[0].lambda = 1.0;
    const std::string text = "Member B1: Factored torsional moment Tu exceeds the threshold torsion per ACI 318-11 11.5.1";
    for (double torque : {54.0, 55.0}) {
        SCOPED_TRACE(torque);
        clear_warning_log(current_warning_log());
        member_result_stations = 21;
        forces.assign(21, member_station_forces{});
        for (auto& f : forces) {
            f.member = 1;
            f.moment_zz = -100.0;
            f.torque = torque;
        }
        lc_member_section_forces[0] = forces.data();
        clear_conc_results();
        env_conc_ready = 1;
        conc_beam_bending_design(-1);
        EXPECT_EQ(warned(text), torque > 54.644);
    }
}

TEST_F(BeamBendingDesign, RoundBeamIsNotDesigned)
{
    beam_over_spans(1, "CRND24");
    design(std::vector<double>(21, -100.0));
    EXPECT_DOUBLE_EQ(unity().uc->bottom.ratio, 91.0);
    EXPECT_NE(unity().flags & conc_flag_round_shape, 0);
    EXPECT_TRUE(warned("Member B1: Round Shapes for Beams are not supported."));
}

// Each edition names its own clause; ACI 318-99 is not checked by the beam design.
TEST_F(BeamBendingDesign, TorsionWarningNamesTheEdition)
{
    struct edition_case {
        int32_t code;
        const char* clause;  // null: no warning
    } cases[] = {{2, "ACI 318-02 11.6.1"}, {3, "ACI 318-05 11.6.1"}, {12, "ACI 318-08 11.5.1"},
                 {16, "ACI 318-11 11.5.1"}, {1, nullptr}};
    beam_over_spans(1);
    mat_conc_data[0].lambda = 1.0;
    const std::string prefix = "Member B1: Factored torsional moment Tu exceeds the threshold torsion per ";
    for (const edition_case& k : cases) {
        SCOPED_TRACE(k.code);
        concrete_code = k.code;
        set_concrete_code_factors();
        clear_warning_log(current_warning_log());
        member_result_stations = 21;
        forces.assign(21, member_station_forces{});
        for (auto& f : forces) {
            f.member = 1;
            f.moment_zz = -100.0;
            f.torque = 100.0;  // well above the 54.6 kip-in threshold
        }
        lc_member_section_forces[0] = forces.data();
        clear_conc_results();
        env_conc_ready = 1;
        conc_beam_bending_design(-1);
        if (k.clause) {
            EXPECT_TRUE(warned(prefix + k.clause));
        }
        EXPECT_EQ(count_warnings(prefix), k.clause ? 1 : 0);
    }
}

// Custom layout "L1": 2 #8 at 2.5 in below the top over the first 27.5% (66 in) and 2 #8 at
// 2.5 in above the bottom from 32.5% (78 in) on; nothing at 72 in (station 6). Either face alone:
// d = 21.5 in, As = 2 (0.7854) = 1.571 in^2, a = As (60) / (0.85 (4) 12) = 2.310 in,
// Mn = As (60) (21.5 - a/2) = 1,917.5 kip-in, tension-controlled (phi 0.9). Top moment 500 kip-in
// over stations 0 to 6, bottom -4000 r (1 - r) from station 7 on (1000 kip-in at mid-span).
class BeamBendingLayout : public BeamBendingDesign {
protected:
    double As = 0.0;
    double Mn = 0.0;  // kip-in
    std::vector<double> top = std::vector<double>(21);
    std::vector<double> bottom = std::vector<double>(21);

    void SetUp() override
    {
        BeamBendingDesign::SetUp();
        // The bar table is filled by the fixture's set-up.
        As = 2.0 * rebar_data[n8].area;
        Mn = As * 60.0 * (21.5 - As * 60.0 / (0.85 * 4.0 * 12.0) / 2.0);
        clear_rebar_layouts();
        bm_flex_layout layout{};
        std::snprintf(layout.name, sizeof layout.name, "%-32s", "L1");
        layout.fy = 60.0;
        layout.first_layer = layout.last_layer = -1;
        const int32_t row = append_bm_flex_layout(layout);
        append_bm_flex_layer(row, bm_flex_layer{n8, 2, 0, 2.5, -32.5, -100.0, -1});
        append_bm_flex_layer(row, bm_flex_layer{n8, 2, 1, 2.5, 0.0, -27.5, -1});
        beam_over_spans(1);
        std::snprintf(aisc_parms[0].layout_texts[0], sizeof aisc_parms[0].layout_texts[0], "%s", "l1");
        for (int32_t s = 0; s < 21; ++s) {
            top[s] = s <= 6 ? 500.0 : 0.0;
            bottom[s] = s >= 7 ? -4000.0 * (s / 20.0) * (1.0 - s / 20.0) : 0.0;
        }
    }
    void TearDown() override
    {
        clear_rebar_layouts();
        BeamBendingDesign::TearDown();
    }
};

TEST_F(BeamBendingLayout, UnityAtEveryStationFromTheLayoutCapacity)
{
    design_two(top, bottom);
    const uc_term* uc = unity().uc;
    ASSERT_NE(uc, nullptr);
    EXPECT_NEAR(uc->top.ratio, 500.0 / (0.9 * Mn), 1e-3 * uc->top.ratio);
    EXPECT_EQ(uc->top.station, 1);
    EXPECT_NEAR(uc->top.capacity, Mn, 1e-3 * Mn);
    EXPECT_NEAR(uc->bottom.ratio, 1000.0 / (0.9 * Mn), 1e-3 * uc->bottom.ratio);
    EXPECT_EQ(uc->bottom.station, 11);
    EXPECT_DOUBLE_EQ(uc->bottom_moment, 1000.0);
    // The top bars stop at 66 in: the first station without them, 72 in, is named once.
    EXPECT_NE(unity().flags & conc_flag_bar_size_missing, 0);
    EXPECT_TRUE(warned("Member B1 at 72 in: The rebar does not exist. No Capacity Calculated."));
    EXPECT_EQ(count_warnings("Member B1 at "), 1);
    EXPECT_LT(uc->top.ratio, 91.0);
}

// Single-member mode fills the capacity diagram instead: phi Mn on top where the top bars and a
// top moment exist, -phi Mn below where a bottom moment exists, nothing elsewhere.
TEST_F(BeamBendingLayout, SingleMemberModeStoresTheCapacityDiagram)
{
    design_two(top, bottom);
    std::vector<double> top_cap(conc_capacity_stations, 0.0), bot_cap(conc_capacity_stations, 0.0);
    bm_terms[0].pmoment_top_capacity = top_cap.data();
    bm_terms[0].pmoment_bot_capacity = bot_cap.data();
    alloc_member_force_results(0);
    fill_member_force_results(0, 0);
    fill_member_force_results(0, 1);
    conc_single_member_mode = 1;
    conc_beam_bending_design(0);
    conc_single_member_mode = 0;
    free_member_force_results(0);
    bm_terms[0].pmoment_top_capacity = bm_terms[0].pmoment_bot_capacity = nullptr;

    for (int32_t s = 0; s < 21; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(top_cap[s], s <= 5 ? 0.9 * Mn : 0.0, 1e-3 * Mn);
        EXPECT_NEAR(bot_cap[s], s >= 7 && s <= 19 ? -0.9 * Mn : 0.0, 1e-3 * Mn);
    }
}

// One-span T-beam with user overhangs 1 and 3 in and slabs 2 and 2.5 in thick: the ACI limits
// (8 hf each, bw + overhangs within L/4 and L/10) leave both pairs at 1 and 3 in, so both effective
// widths are 12 + 4 = 16 in, and the flange is (2 x 1 + 2.5 x 3) / 4 = 2.375 in. Under
// w L^2 / 8 = 2700 kip-in the block passes the flange (As fy > 0.85 f'c bf hf = 129.2 kips), so
// Cf = 0.85 f'c (bf - bw) hf = 32.3 kips, a = (As fy - Cf) / (0.85 f'c bw),
// Mn = Cf (d - hf/2) + 0.85 f'c bw a (d - a/2).
TEST_F(BeamBendingDesign, OneSpanTBeamUsesTheFlangedSection)
{
    beam_over_spans(1);
    member_span_record& sp = member_spans[0];
    sp.user_left_overhang = 1.0;
    sp.user_right_overhang = 3.0;
    sp.left_slab_thickness = 2.0;
    sp.right_slab_thickness = 2.5;
    const double wt = 0.375;
    std::vector<double> m(21);
    for (int32_t s = 0; s < 21; ++s)
        m[s] = -wt * (s * 12.0) * (L - s * 12.0) / 2.0;
    design(m);

    ASSERT_EQ(sp.flanged, 1);
    const cur_tenstl_term* t = span(0);
    ASSERT_NE(t, nullptr);
    const int32_t count = t->bars[3][0], bar = t->bars[3][1];
    ASSERT_GT(count, 0);
    const double As = count * rebar_data[bar].area, d = depth_of(bar);
    const double bf = 16.0, hf = 2.375;
    ASSERT_GT(As * fy, 0.85 * fc * bf * hf);
    EXPECT_GE(As, closed_form_As(wt * L * L / 8.0 * 1000.0, d) * 0.9);
    const double Cf = 0.85 * fc * (bf - b) * hf;
    const double a = (As * fy - Cf) / (0.85 * fc * b);
    const double Mn_T = (Cf * (d - hf / 2.0) + 0.85 * fc * b * a * (d - a / 2.0)) / 1000.0;
    EXPECT_NEAR(t->blocks[region_bot_middle].capacity, Mn_T, 1e-3 * Mn_T);
    EXPECT_GT(std::fabs(Mn_T - rect_Mn(As, d) / 1000.0), 2e-3 * Mn_T);  // the rectangle would differ
    EXPECT_EQ(unity().flags & conc_flag_tbeam_note, 0);
    EXPECT_EQ(stress_block_kind, 250);  // the pass leaves the kind as it found it
}

// Top bars of the T-beam (flange in tension) under 500 kip-in: with the floor model in 3D and a
// slab beside the member, the minimum is 3 sqrt(f'c) min(bf, 2 bw) d / fy, as a ratio of bw d
// 3 (63.246) (16) / (60,000 x 12) = 0.0042164; otherwise 200 / fy = 0.0033333 (3 sqrt(f'c) = 189.7
// is below 200).
TEST_F(BeamBendingDesign, SlabBesideATBeamWidensTheMinimumOfItsTopBars)
{
    struct row {
        int32_t in_3d, left_slab;
        double rho_min;
    };
    const row rows[] = {{0, -1, 0.0033333}, {1, -1, 0.0033333}, {0, 3, 0.0033333}, {1, 3, 0.0042164}};
    const int32_t saved = floor_in_3d;
    beam_over_spans(1);
    member_span_record& sp = member_spans[0];
    for (const row& r : rows) {
        SCOPED_TRACE(r.in_3d * 10 + r.left_slab);
        sp.user_left_overhang = 1.0;
        sp.user_right_overhang = 3.0;
        sp.left_slab_thickness = 2.0;
        sp.right_slab_thickness = 2.5;
        sp.slab_refs[0] = r.left_slab;
        floor_in_3d = r.in_3d;
        design(std::vector<double>(21, 500.0));
        ASSERT_EQ(sp.flanged, 1);
        const cur_tenstl_term* t = span(0);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->blocks[region_top_middle].min_steel_ratio, r.rho_min, 1e-6);
    }
    floor_in_3d = saved;
}

TEST_F(BeamBendingDesign, ContinuousTBeamIsNotedOnce)
{
    beam_over_spans(2);
    member_spans[0].user_left_overhang = member_spans[0].user_right_overhang = 24.0;
    member_spans[0].left_slab_thickness = member_spans[0].right_slab_thickness = 4.0;
    design(std::vector<double>(41, -100.0));
    EXPECT_NE(unity().flags & conc_flag_tbeam_note, 0);
    EXPECT_EQ(count_warnings("Composite design not done : Beam B1 is continuous"), 1);
}

// Floor link of the two-span beam under w: the own 3D terms receive the region moments in
// pound-inches (support w L^2 / 8 = 1800 kip-in top right of span 1, sagging 1008 kip-in at
// station 7); the floor program's copy, which has one span only, raises the bottom middle moment
// of span 1 to 1500 kip-in.
TEST_F(BeamBendingDesign, FloorLinkStoresOwnMomentsAndTakesTheLargerCopy)
{
    beam_over_spans(2);
    cur_3D_term* copy = link_to_floor_copy();
    copy->region_moments[region_bot_middle] = 1500000.0;
    copy->region_moments[region_top_right] = 900000.0;  // smaller than 1800 kip-in: ignored
    std::vector<double> m(41);
    for (int32_t s = 0; s < 41; ++s) {
        const double x = s <= 20 ? s * 12.0 : (40 - s) * 12.0;
        m[s] = -(3.0 * w * L / 8.0 * x - w * x * x / 2.0);
    }
    design(m);

    const cur_3D_term* own = bm_terms[0].own_3d;
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->next, nullptr);
    EXPECT_NEAR(own->region_moments[region_top_right], 1800000.0, 1e-6);
    EXPECT_NEAR(own->region_moments[region_bot_middle], 1008000.0, 1e-6);
    EXPECT_NEAR(own->next->region_moments[region_top_left], 1800000.0, 1e-6);
    EXPECT_NEAR(own->next->region_moments[region_bot_middle], 1008000.0, 1e-6);

    const cur_tenstl_term* t1 = span(0);
    const cur_tenstl_term* t2 = span(1);
    ASSERT_NE(t2, nullptr);
    const double d1 = depth_of(t1->bars[3][1]), d2 = depth_of(t2->bars[3][1]);
    EXPECT_NEAR(t1->area_required[region_bot_middle], closed_form_As(1500000.0, d1),
                0.01 * closed_form_As(1500000.0, d1));
    EXPECT_NEAR(t2->area_required[region_bot_middle], closed_form_As(1008000.0, d2),
                0.01 * closed_form_As(1008000.0, d2));
    EXPECT_NEAR(t1->area_required[region_top_right], closed_form_As(1800000.0, depth_of(t1->bars[4][1])),
                0.01 * closed_form_As(1800000.0, depth_of(t1->bars[4][1])));
    EXPECT_TRUE(warned("Member B1: More Beam Spans in Tellar than in Kazmira."));

    release_floor_link();
}

// A redesign of a floor-linked beam designs for the floor program's larger moment as the pass
// does: the one-span sag of 1800 kip-in against bars chosen for the copy's 3000 kip-in gives at
// most 1800 / 3000 = 0.6 (phi Mn >= 3000), where bars for 1800 kip-in alone would give about 1.
TEST_F(BeamBendingDesign, RedesignOfALinkedBeamTakesTheFloorCopy)
{
    beam_over_spans(1);
    cur_3D_term* copy = link_to_floor_copy();
    copy->region_moments[region_bot_middle] = 3000000.0;
    std::vector<double> m(21);
    for (int32_t s = 0; s < 21; ++s)
        m[s] = -w * (s * 12.0) * (L - s * 12.0) / 2.0;
    design(m);
    const double pass = unity().uc->bottom.ratio;
    EXPECT_LE(pass, 0.6 + 1e-9);
    EXPECT_GT(pass, 0.4);

    clear_warning_log(current_warning_log());
    EXPECT_NEAR(redesign_first_member(), pass, 1e-9);

    release_floor_link();
}

// Region rules of one face, traced by hand on an 11-station span (12 in apart, 120 in between
// the faces) of the top face: turning stations TL from the left and TR from the right, the end
// values EL and ER, the middle MM at SM, and the bounds written.
TEST(BeamFaceRegions, RulesOfTheTopFaceByHand)
{
    struct region_case {
        const char* name;
        double env[11];
        double left, middle, right;
        int32_t middle_station;
        double left_end, right_start;
    } cases[] = {
        // TL 5 = TR 5, EL = ER = 0: the middle governs face to face.
        {"sagging parabola", {0, 36, 64, 84, 96, 100, 96, 84, 64, 36, 0}, 0, 100, 0, 5, 0, 120},
        // TL 4 (next value 0), TR 5: EL > 0, ER = 0, the left end takes the largest over 0..TL.
        {"left end only, zero beyond", {100, 80, 60, 40, 20, 0, 0, 0, 0, 0, 0}, 100, 0, 0, -1, 48, 60},
        // TL 5, TR 6: EL = 0, ER > 0, the right end takes the largest from TL on.
        {"right end only, zero before", {0, 0, 0, 0, 0, 0, 20, 40, 60, 80, 100}, 0, 0, 100, -1, 60, 72},
        // TL 2, TR 8, both ends loaded: nothing between the turning stations, no middle.
        {"both ends, empty middle", {100, 50, 10, 0, 0, 0, 0, 0, 10, 50, 100}, 100, 0, 100, -1, 24, 96},
        // TL = TR = 5 with both ends loaded: both regions meet at the turning station.
        {"both ends, V shape", {100, 80, 60, 40, 20, 10, 20, 40, 60, 80, 100}, 100, 0, 100, -1, 60, 60},
        // No turning station, EL >= ER: the left region covers the whole span.
        {"falling, no turning", {100, 91, 82, 73, 64, 55, 46, 37, 28, 19, 10}, 100, 0, 0, -1, 120, 0},
        // No turning station, EL < ER: right end only, both bounds 0.
        {"rising, no turning", {10, 19, 28, 37, 46, 55, 64, 73, 82, 91, 100}, 0, 0, 100, -1, 0, 0},
    };
    const double other[11] = {};
    for (const region_case& k : cases) {
        SCOPED_TRACE(k.name);
        const face_region_moments r = beam_face_regions(k.env, k.env, other, 0, 10, 1, 12.0, 1.0, 120.0);
        EXPECT_DOUBLE_EQ(r.left, k.left);
        EXPECT_DOUBLE_EQ(r.middle, k.middle);
        EXPECT_DOUBLE_EQ(r.right, k.right);
        EXPECT_EQ(r.middle_station, k.middle_station);
        EXPECT_EQ(r.bounds_set, 1);
        EXPECT_DOUBLE_EQ(r.left_end, k.left_end);
        EXPECT_DOUBLE_EQ(r.right_start, k.right_start);
    }
}

// A region is designed only when its moment exceeds the threshold (pound-inches): a 0.125 kip-in
// sag is 125 lb-in.
TEST_F(BeamBendingDesign, RegionMomentAtTheThresholdIsNotDesigned)
{
    beam_over_spans(1);
    std::vector<double> m(21);
    for (int32_t s = 0; s < 21; ++s) {
        const double r = s / 20.0;
        m[s] = -0.5 * r * (1.0 - r);  // 0.125 kip-in at station 10
    }
    for (double threshold : {125.0, 124.99}) {
        SCOPED_TRACE(threshold);
        conc_moment_threshold = threshold;
        design(m);
        const cur_tenstl_term* t = span(0);
        ASSERT_NE(t, nullptr);
        if (threshold == 125.0)
            EXPECT_EQ(t->bars[3][0], -1);
        else
            EXPECT_GT(t->bars[3][0], 0);
    }
    conc_moment_threshold = 0.1;
}

// An I-end offset stands for the support there: the first span's I face counts 0 whatever the
// face list holds. Joints 0 and 246 in, 6-in I offset: clear 240 in, 21 stations 12 in apart;
// 9-in faces would put the first station at 9/12 -> 1, the offset keeps it at 0; the J face
// still counts: (240 - 9) / 12 = 19.25 -> 19.
TEST_F(BeamBendingDesign, IEndOffsetDropsTheFirstFace)
{
    add_joint(0.0);
    add_joint(L + 6.0);
    add_beam("CRECT24X12");
    bm_data[0].i_offset = 6.0;
    member_result_stations = 21;
    forces.assign(21, member_station_forces{});
    for (int32_t s = 0; s < 21; ++s) {
        const double r = s / 20.0;
        forces[s].member = 1;
        forces[s].moment_zz = -400.0 * r * (1.0 - r);
    }
    lc_member_section_forces[0] = forces.data();
    clear_conc_results();
    bm_terms[0].i_facelist[0] = bm_terms[0].j_facelist[0] = 9.0;
    env_conc_ready = 1;
    conc_beam_bending_design(-1);
    const cur_tenstl_term* t = span(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->blocks[region_top_left].station, 0);
    EXPECT_EQ(t->blocks[region_top_right].station, 19);
    EXPECT_DOUBLE_EQ(t->span_start, 0.0);
    EXPECT_DOUBLE_EQ(t->span_end, L);
}

// More stations than the capacity arrays hold: a sag peaking at station 230 of 251 (dx 0.96 in)
// is still found and designed for its 1000 kip-in.
TEST_F(BeamBendingDesign, StationsBeyondTheCapacityArraysAreDesigned)
{
    beam_over_spans(1);
    std::vector<double> m(251);
    for (int32_t s = 0; s < 251; ++s)
        m[s] = s <= 230 ? -1000.0 * s / 230.0 : -1000.0 * (250 - s) / 20.0;
    design(m);
    const cur_tenstl_term* t = span(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->blocks[region_top_right].station, 250);
    EXPECT_EQ(t->blocks[region_bot_middle].station, 230);
    EXPECT_EQ(t->bars[1][0], -1);  // no moment at the supports
    EXPECT_EQ(t->bars[5][0], -1);
    ASSERT_GT(t->bars[3][0], 0);
    const double d = depth_of(t->bars[3][1]);
    EXPECT_NEAR(t->area_required[region_bot_middle], closed_form_As(1.0e6, d), 0.01 * closed_form_As(1.0e6, d));
    EXPECT_EQ(unity().uc->bottom.station, 231);
    EXPECT_DOUBLE_EQ(unity().uc->bottom_moment, 1000.0);
}

// A member the design pass left undesigned (state 2) is passed over by a redesign too.
TEST_F(BeamBendingDesign, RedesignPassesOverAnUndesignedMember)
{
    design_uniform_sag();
    env_conc_bm_unity_results[0].state = conc_state_not_designed;
    EXPECT_DOUBLE_EQ(redesign_first_member(), 0.0);
}

}  // namespace
