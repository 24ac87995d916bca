// Bending design of concrete frame columns through the pass, on the 16 x 16 in braced column of
// 20 ft under ACI 318-11: Pu 300 k, end moments 100 and 50 k-ft in single curvature. Kip-inch
// units; slenderness by hand: EI = 0.25 Ec Ig, Pc = pi^2 EI / (KL)^2, delta = Cm / (1 - Pu / 0.75 Pc).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "analysis/conc_design_gate.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/beam_bending_design.h"
#include "design/column_bar_layouts.h"
#include "design/column_bending_design.h"
#include "design/column_envelope.h"
#include "design/column_shear_design.h"
#include "design/concrete_column_redesign.h"
#include "design/column_shear_strength.h"
#include "settings/rebar_layouts.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "sections/design_lists/design_lists.h"
#include "tests/support/recording_progress.h"
#include <memory>
#include "design/beam_shear_design.h"
#include "design/column_interaction.h"
#include "design/column_section_helpers.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/member_span_fields.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int32_t n3 = 0, n8 = 5, n10 = 7;
constexpr int32_t stations = 21;

class ColumnBendingDesign : public fnd_state_test {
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
        conc_redesign_active = 0;
        conc_design_blocked = 0;
        member_result_stations = stations;
        alloc_member_spans();
        init_concrete_material(&mat_conc_data[0]);
        mat_conc_data[0].fc = 4.0;
        mat_conc_data[0].fy_flexure = 60.0;
        mat_conc_data[0].elastic_modulus = 57.0 * std::sqrt(4000.0);
        mat_conc_count = 1;
        init_design_rule_groups(&redesign_data[0]);
        redesign_data[0].max_bending_check = 1.0;
        redesign_data[0].cover_top = 1.5;
        redesign_data[0].min_flexural_bar = n8;
        redesign_data[0].max_flexural_bar = n10;
        redesign_data[0].shear_bar = n3;
        member_design_rule_count = 1;
        init_load_combination(&LC_data[0]);
        LC_data[0].solve = 1;
        LC_data[0].design_concrete = 1;
        LC_count = 1;
        global_params.column_min_steel_pct = 1.0;
        global_params.column_max_steel_pct = 8.0;
        global_params.biaxial_method = 2;
        clear_warning_log(current_warning_log());
    }
    void TearDown() override
    {
        clear_warning_log(current_warning_log());
        free_conc_col_tables();
        free_env_conc_results();
        for (int32_t lc = 0; lc < 3; ++lc)
            lc_member_section_forces[lc] = nullptr;
        lc_member_section_forces[0] = nullptr;
        stress_block_kind = 250;
        member_result_stations = 21;
        solution_kind = solution_single;
        conc_redesign_active = 0;
        concrete_code = 0;
        set_concrete_code_factors();
        fnd_state_test::TearDown();
    }
    // One column from (0, 0, 0) up `height` inches; its shape, its kind (2 column).
    void add_column(double height, const char* shape = "CRECT16X16", int32_t kind = 2)
    {
        joint_data[0] = joint_record{};
        joint_data[1] = joint_record{};
        joint_data[1].y = height;
        joint_count = 2;
        init_bm_data(&bm_data[0]);
        init_aisc_parms(&aisc_parms[0]);
        member_record& m = bm_data[0];
        m.member_flags = 0x10 | 0x2 | 0x1;
        m.material_type = material_concrete;
        m.material = 0;
        m.design_rule = 0;
        m.i_joint = 1;
        m.j_joint = 2;
        std::snprintf(m.shape, sizeof m.shape, "%s", shape);
        std::snprintf(m.label, sizeof m.label, "%-32s", "C1");
        aisc_parms[0].int_first = kind;
        member_count = 1;
    }
    // Axial (kips, compression positive) and Mz (kip-in) varying linearly from end I to end J.
    void load(double p, double mz_i, double mz_j, double my = 0.0)
    {
        forces.assign(stations, member_station_forces{});
        for (int32_t s = 0; s < stations; ++s) {
            forces[s].member = 1;
            forces[s].axial = p;
            forces[s].moment_zz = mz_i + (mz_j - mz_i) * s / (stations - 1);
            forces[s].moment_yy = my;
        }
        lc_member_section_forces[0] = forces.data();
    }
    // Combination `lc` (a copy of combination 0's flags) with its own station forces.
    std::vector<member_station_forces> more[3];
    void load_combination(int32_t lc, double p, double mz_i, double mz_j)
    {
        more[lc].assign(stations, member_station_forces{});
        for (int32_t s = 0; s < stations; ++s) {
            more[lc][s].member = 1;
            more[lc][s].axial = p;
            more[lc][s].moment_zz = mz_i + (mz_j - mz_i) * s / (stations - 1);
        }
        lc_member_section_forces[lc] = more[lc].data();
        if (lc > 0) LC_data[lc] = LC_data[0];
        LC_count = std::max(LC_count, lc + 1);
    }
    static const conc_col_unity_row& unity() { return conc_col_unity_results[0][0]; }
    static const conc_col_results* results() { return static_cast<const conc_col_results*>(unity().uc); }
    static const col_tenstl_term* span() { return static_cast<const col_tenstl_term*>(conc_col_tenstl_results[0][0].head); }
    static bool warned(const std::string& text)
    {
        const warning_list& log = current_warning_log();
        for (int32_t i = 0; i < log.count; ++i) {
            std::string t = log.entries[i];
            t.erase(t.find_last_not_of(' ') + 1);
            if (t == text) return true;
        }
        return false;
    }
};

TEST_F(ColumnBendingDesign, BracedSlenderColumnIsMagnifiedAndDesigned)
{
    add_column(240.0);
    load(300.0, 1200.0, 600.0);
    conc_col_bending_design(0, 0);

    ASSERT_EQ(unity().state, conc_state_designed);
    ASSERT_NE(results(), nullptr);
    const col_tenstl_term* t = span();
    ASSERT_NE(t, nullptr);
    // Slenderness of the check: KL/r = 240 / 4.8 = 50 above 34 + 12 (-0.5) = 28.
    const double ei = 0.25 * 57000.0 * std::sqrt(4000.0) * std::pow(16.0, 4) / 12.0;
    const double pc = pi * pi * ei / (240.0 * 240.0);
    const double delta = 0.8 / (1.0 - 300000.0 / (0.75 * pc));
    EXPECT_NEAR(t->cm_z, 0.8, 1e-12);
    EXPECT_NEAR(t->mc_z, delta * 1200.0, 1e-6);
    EXPECT_NEAR(t->mc_z, 1826.084, 0.001);
    // Slender about y too with no end moments (r = 0, Cm = 0.6): the minimum moment Pu (0.6 + 0.03 h)
    // is magnified.
    EXPECT_NEAR(t->cm_y, 0.6, 1e-12);
    EXPECT_NEAR(t->mc_y, 0.6 / (1.0 - 300000.0 / (0.75 * pc)) * 300.0 * 1.08, 1e-6);
    EXPECT_DOUBLE_EQ(t->span_start, 0.0);
    EXPECT_DOUBLE_EQ(t->span_end, 240.0);
    EXPECT_DOUBLE_EQ(t->p, 300.0);
    EXPECT_EQ(t->combination, 1);

    // The bars meet the limit with the magnified moment, and the rule's smallest arrangement does not.
    ASSERT_GT(t->bar_count, 0);
    ASSERT_GE(t->bar_size, n8);
    EXPECT_LE(results()->unity_ratio, 1.0);
    EXPECT_GT(results()->unity_ratio, 0.3);
    EXPECT_NEAR(t->as, t->bar_count * rebar_data[t->bar_size].area, 1e-12);
    EXPECT_NEAR(t->as_ratio, t->as / 256.0, 1e-12);
    EXPECT_GE(t->as_ratio, 0.01);

    bar_layout* bars = nullptr;
    col_shear_cover = 1.5;
    get_max_capacity_bars_col(n8, 4, 16.0, 16.0, redesign_data[0], &bars);
    col_check_input in{};
    in.p = 300000.0;
    in.mz = delta * 1.2e6;
    in.state = col_load_state(in.p, 0.0, in.mz);
    in.b = in.h = 16.0;
    in.ag = 256.0;
    in.fc = 4000.0;
    in.ec = 57000.0 * std::sqrt(4000.0);
    in.beta1 = 0.85;
    in.fy = 60000.0;
    in.count = 4;
    in.size = n8;
    in.bars = bars;
    in.rule = &redesign_data[0];
    in.cover = 1.5;
    col_axial_strengths(in.p, in.fc, in.ag, 4, n8, in.fy, &in.p0, &in.pmax, &in.as);
    col_check_result r{};
    col_interaction_check(in, &r);
    free_bar_layout_list(bars);
    EXPECT_GT(r.unity, 1.0);
}

TEST_F(ColumnBendingDesign, LayoutOfMoreThan200BarsGivesWayToARegularDesign)
{
    add_column(240.0);
    col_flex_layout big{};
    std::snprintf(big.name, sizeof big.name, "%-32s", "BIG");
    big.fy = 60.0;
    big.first_layer = big.last_layer = big.first_bar = big.last_bar = -1;
    const int32_t row = append_col_flex_layout(big);
    col_flex_layer layer{};
    layer.bar_size = n8;
    layer.bar_count = 201;
    layer.face = 1;
    layer.end = -100.0;
    layer.next = -1;
    append_col_flex_layer(row, layer);
    std::snprintf(aisc_parms[0].layout_texts[0], sizeof aisc_parms[0].layout_texts[0], "%-32s", "BIG");
    load(300.0, 1200.0, 600.0);
    conc_col_bending_design(0, 0);
    db_col_flex_layouts.clear();
    db_col_flex_layers.clear();
    EXPECT_TRUE(warned("Member C1: More than 200 bars not allowed. No rebar layout used. Regular design performed"));
    EXPECT_GT(span()->bar_count, 0);
}

TEST_F(ColumnBendingDesign, MembersThatAreNotColumnsAreNotDesigned)
{
    add_column(240.0, "CRECT16X16", 1);
    load(300.0, 1200.0, 600.0);
    conc_col_bending_design(0, 0);
    EXPECT_EQ(unity().state, conc_state_not_designed);
    EXPECT_EQ(unity().uc, nullptr);
}

TEST_F(ColumnBendingDesign, ShortColumnGetsTheFlagAndTheFailedUnity)
{
    add_column(10.0);
    load(100.0, 10.0, 10.0);
    conc_col_bending_design(0, 0);
    EXPECT_EQ(unity().flags & conc_flag_short_span, conc_flag_short_span);
    EXPECT_DOUBLE_EQ(results()->unity_ratio, conc_failed_unity);
}

TEST_F(ColumnBendingDesign, OversizedCoverBecomesAQuarterOfTheSmallerSide)
{
    add_column(120.0, "CRECT16X10");
    redesign_data[0].cover_top = 3.0;
    load(100.0, 100.0, 100.0);
    conc_col_bending_design(0, 0);
    EXPECT_DOUBLE_EQ(col_shear_cover, 2.5);
    EXPECT_TRUE(warned("Member C1: Column Top Cover Value too large.  25% of member width used instead."));
}

TEST_F(ColumnBendingDesign, ConsistentUnitsLeaveTheTablesUndesigned)
{
    add_column(240.0);
    load(300.0, 1200.0, 600.0);
    units_selection.consistent_units = 1;
    conc_col_bending_design(0, 0);
    units_selection.consistent_units = 0;
    EXPECT_EQ(unity().state, conc_state_designed);
    EXPECT_DOUBLE_EQ(results()->unity_ratio, 0.0);
    EXPECT_EQ(span()->bar_count, -1);
}

TEST_F(ColumnBendingDesign, RedesignWithoutAFullDesignSkipsTheMember)
{
    add_column(240.0);
    load(300.0, 1200.0, 600.0);
    member_max_bending_unity = 7.0;
    conc_redesign_active = 1;
    conc_col_bending_design(0, 0);
    EXPECT_EQ(conc_col_unity_results[0], nullptr);
    EXPECT_DOUBLE_EQ(member_max_bending_unity, 0.0);
    // After a full design the redesign reports the largest unity of the member.
    conc_redesign_active = 0;
    conc_col_bending_design(0, 0);
    const double full = results()->unity_ratio;
    conc_redesign_active = 1;
    conc_col_bending_design(0, 0);
    EXPECT_NEAR(member_max_bending_unity, full, 1e-12);
}

TEST_F(ColumnBendingDesign, EnvelopeKeepsTheLargerBarsAndTheLargerUnity)
{
    add_column(240.0);
    load_combination(0, 300.0, 1200.0, 600.0);
    load_combination(1, 300.0, 1200.0, 600.0);   // the same demand
    load_combination(2, 450.0, 1800.0, 900.0);   // more
    clear_conc_results();
    for (int32_t lc = 0; lc < 3; ++lc) {
        conc_col_bending_design(0, lc);
        if (lc == 1) conc_col_unity_results[1][0].flags |= col_flag_min_steel;
        env_conc_col_results(lc);
        if (lc == 1) {
            // Equal bar area keeps the earlier combination's span term.
            const auto* t = static_cast<const col_tenstl_term*>(env_conc_col_tenstl_results[0].head);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->combination, 1);
        }
    }
    const conc_col_unity_row& env = env_conc_col_unity_results[0];
    ASSERT_EQ(env.state, conc_state_designed);
    EXPECT_EQ(env.flags & col_flag_min_steel, col_flag_min_steel);  // a flag of any combination stays
    const auto* t = static_cast<const col_tenstl_term*>(env_conc_col_tenstl_results[0].head);
    const auto* last = static_cast<const col_tenstl_term*>(conc_col_tenstl_results[2][0].head);
    EXPECT_EQ(t->combination, 3);
    EXPECT_EQ(t->bar_count, last->bar_count);
    EXPECT_EQ(t->bar_size, last->bar_size);
    const auto* e = static_cast<const env_conc_uc_col_term*>(env.uc);
    const auto* r2 = static_cast<const conc_col_results*>(conc_col_unity_results[2][0].uc);
    const auto* r0 = static_cast<const conc_col_results*>(conc_col_unity_results[0][0].uc);
    EXPECT_EQ(e->combination, r2->unity_ratio > r0->unity_ratio ? 3 : 1);
    EXPECT_DOUBLE_EQ(e->unity_ratio, std::max(r0->unity_ratio, r2->unity_ratio));
    EXPECT_EQ(bm_terms[0].tension_flag[0], 0);
}

TEST_F(ColumnBendingDesign, EnvelopeMarksSpansInTensionAndSkipsUndesignedCombinations)
{
    add_column(240.0);
    load_combination(0, 300.0, 1200.0, 600.0);
    load_combination(1, -50.0, 100.0, 100.0);
    LC_data[1].design_concrete = 0;
    clear_conc_results();
    conc_col_bending_design(0, 0);
    env_conc_col_results(0);
    conc_col_bending_design(0, 1);
    env_conc_col_results(1);
    EXPECT_EQ(bm_terms[0].tension_flag[0], 0);
    LC_data[1].design_concrete = 1;
    conc_col_bending_design(0, 1);
    env_conc_col_results(1);
    EXPECT_EQ(bm_terms[0].tension_flag[0], 1);
}

// Ties of the column for Vu 30 k: Vc = 2 sqrt(f'c) b d, ss = Av fy d / ((Vu - phi Vc) / phi),
// d / 2 governs and is cut to 6 in; one region over the span.
TEST_F(ColumnBendingDesign, ShearDesignAfterTheEnvelope)
{
    add_column(240.0);
    load_combination(0, 300.0, 1200.0, 600.0);
    for (member_station_forces& f : more[0]) f.shear_y = 30.0;
    mat_conc_data[0].fy_shear = 60.0;
    mat_conc_data[0].weight_density = 150.0 / 1728.0 / 1000.0;
    clear_conc_results();
    conc_col_bending_design(0, 0);
    env_conc_col_results(0);
    conc_col_shear_design(-1);

    const auto* rec = static_cast<const col_shrstl_term*>(env_conc_col_shrstl_results[0].head);
    ASSERT_NE(rec, nullptr);
    const auto* bend = static_cast<const col_tenstl_term*>(env_conc_col_tenstl_results[0].head);
    const double db = rebar_data[bend->bar_size].diameter;
    const double d = 16.0 - (0.375 + 1.5 + db / 2.0);
    const double av = 2.0 * rebar_data[n3].area;
    const double vc = 2.0 * std::sqrt(4000.0) * 16.0 * d;
    const double ss = av * 60000.0 * d / ((30000.0 - 0.75 * vc) / 0.75);
    ASSERT_GT(ss, d / 2.0);
    EXPECT_EQ(rec->spacing[0], 6);
    EXPECT_EQ(rec->bar[0], n3);
    EXPECT_EQ(rec->bounds[2], -1);
    EXPECT_EQ(rec->bounds[3], -1);
    EXPECT_EQ(rec->spacing[1], -1);
    EXPECT_NEAR(rec->vc_y[0], vc / 1000.0, 1e-9);
    EXPECT_NEAR(rec->vn_y[0], (vc + av * 60000.0 * d / 6.0) / 1000.0, 1e-9);
    EXPECT_NEAR(rec->avs_req_y[0], (30000.0 - 0.75 * vc) / (0.75 * 60000.0 * d), 1e-12);
    const int32_t s0 = rec->bounds[0], s1 = rec->bounds[1];
    const double length = (s1 - s0) * 12.0;
    const double spaces = length / 6.0;
    EXPECT_EQ(rec->spaces[0], static_cast<int32_t>(spaces) + (spaces - std::trunc(spaces) > 0.01 ? 1 : 0));

    const auto* e = static_cast<const env_conc_uc_col_term*>(env_conc_col_unity_results[0].uc);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->shear_unity, 30000.0 / (0.75 * (vc + av * 60000.0 * d / 6.0)), 1e-9);
    EXPECT_EQ(e->shear_direction, 'y');
    EXPECT_DOUBLE_EQ(e->vu_y, 30.0);

    // The redesign rates the member against the code's upper shear limit.
    conc_redesign_active = 1;
    alloc_member_force_results(0);
    fill_member_force_results(0, 0);
    conc_col_shear_design(0);
    free_member_force_results(0);
    EXPECT_NEAR(member_max_unity, 30000.0 / (0.75 * 10.0 * std::sqrt(4000.0) * 16.0 * d), 1e-9);
}

// Column redesign through the frame pass: the list "Cols" of 12, 16 and 20 in squares; the ratio is
// Vu / (phi 10 sqrt(f'c) b d), 1.5 for 12 x 12 under 80 k and 0.8 for 16 x 16.
class ColumnRedesign : public ColumnBendingDesign {
protected:
    void SetUp() override
    {
        ColumnBendingDesign::SetUp();
        auto list = std::make_unique<design_list>();
        std::snprintf(list->name, sizeof list->name, "%-32s", "Cols");
        list->material_type = 5;
        list->member_type = 2;
        for (const char* shape : {"CRECT12X12", "CRECT16X16", "CRECT20X20"}) {
            char name[33];
            std::snprintf(name, sizeof name, "%-32s", shape);
            list->available.push_back(name);
        }
        rdsn_list_data[0] = std::move(list);
        mat_conc_data[0].fy_shear = 60.0;
        mat_conc_data[0].weight_density = 150.0 / 1728.0 / 1000.0;
        error_id = 0;
    }
    void TearDown() override
    {
        rdsn_list_data[0].reset();
        error_id = 0;
        ColumnBendingDesign::TearDown();
    }
    void solve(double height, const char* shape, const char* suggested)
    {
        add_column(height, shape);
        bm_data[0].section_set = -1;
        std::snprintf(bm_data[0].design_list, sizeof bm_data[0].design_list, "%-32s", "Cols");
        std::snprintf(bm_data[0].fourth_text, sizeof bm_data[0].fourth_text, "%-32s", suggested);
        load_combination(0, 300.0, 1200.0, 600.0);
        for (member_station_forces& f : more[0]) f.shear_y = 80.0;
        clear_conc_results();
        frame_combination_concrete_design(0);
        frame_solution_concrete_design();
    }
    static std::string suggestion()
    {
        std::string t = bm_data[0].fourth_text;
        return t.erase(t.find_last_not_of(' ') + 1);
    }
    recording_progress quiet;
};

TEST_F(ColumnRedesign, StopsAtTheFirstShapeWithinTheLimit)
{
    progress_scope scope(quiet);
    solve(240.0, "CRECT12X12", "");
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(suggestion(), "CRECT16X16");
    EXPECT_EQ(std::string(bm_data[0].shape), "CRECT12X12");  // the shape itself is kept
    EXPECT_EQ(conc_redesign_active, 0);
    // The trials leave the member's own shear record alone: 80 k on 12 x 12 stays over the limit.
    const auto* e = static_cast<const env_conc_uc_col_term*>(env_conc_col_unity_results[0].uc);
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->vu_y, 80.0);
    EXPECT_GT(e->shear_unity, 1.0);
}

TEST_F(ColumnRedesign, ListNamesAndUndesignableColumns)
{
    progress_scope scope(quiet);
    solve(240.0, "CRECT12X12", "Cols");  // already a list name: skipped
    EXPECT_EQ(suggestion(), "Cols");
    free_conc_col_tables();
    solve(10.0, "CRECT16X16", "");  // one short span: the list name
    EXPECT_EQ(suggestion(), "Cols");
}

class cancel_at_once : public recording_progress {
public:
    bool cancelled() override { return cancel; }
    bool cancel = false;
};

TEST_F(ColumnRedesign, ACancelDoesNotLeaveTheRedesignFlagSet)
{
    cancel_at_once channel;
    progress_scope scope(channel);
    add_column(240.0, "CRECT12X12");
    bm_data[0].section_set = -1;
    std::snprintf(bm_data[0].design_list, sizeof bm_data[0].design_list, "%-32s", "Cols");
    load_combination(0, 300.0, 1200.0, 600.0);
    clear_conc_results();
    frame_combination_concrete_design(0);
    channel.cancel = true;
    conc_column_redesign();
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(conc_redesign_active, 0);
}

// CSA A23.3-04: ex = (|M| / dv + |V| - 0.5 N) / (2 Es As), kept within 0 .. 0.003. The bars come
// from the bending design; the strains are taken again from the station forces.
TEST_F(ColumnBendingDesign, CsaStrainsAreKeptWithinTheirRange)
{
    concrete_code = 14;
    set_concrete_code_factors();
    add_column(240.0);
    load_combination(0, 300.0, 100.0, 100.0);
    for (member_station_forces& f : more[0]) f.shear_y = f.shear_z = 10.0;
    mat_conc_data[0].fy_shear = 60.0;
    clear_conc_results();
    conc_col_bending_design(0, 0);
    env_conc_col_results(0);
    const auto* bend = static_cast<const col_tenstl_term*>(env_conc_col_tenstl_results[0].head);
    // 0.5 N of a 5000 k tension over 2 Es As is far above 0.003 for any bars of the section.
    ASSERT_LT(bend->as, 2.5e6 / (2.0 * 29.0e6 * 0.003));
    for (member_station_forces& f : more[0]) f.axial = -5000.0;
    conc_col_shear_design(-1);
    const auto* rec = static_cast<const col_shrstl_term*>(env_conc_col_shrstl_results[0].head);
    ASSERT_NE(rec, nullptr);
    EXPECT_DOUBLE_EQ(rec->strain_y, 0.003);
    EXPECT_DOUBLE_EQ(rec->strain_z, 0.003);
    // A heavy compression drives it below 0: 0.
    for (member_station_forces& f : more[0]) f.axial = 5000.0;
    conc_col_shear_design(-1);
    rec = static_cast<const col_shrstl_term*>(env_conc_col_shrstl_results[0].head);
    EXPECT_DOUBLE_EQ(rec->strain_y, 0.0);
    EXPECT_DOUBLE_EQ(rec->strain_z, 0.0);
}

TEST_F(ColumnBendingDesign, CleaningOfSmallForces)
{
    struct row {
        double p, my, mz;
        double p_out, my_out, mz_out;
    };
    // 12 x 12 in, f'c 4000 psi: 20 lb is 0.14 psi against 40 psi, so no axial load.
    const row rows[] = {
        {20.0, 0.0, 1000.0, 0.0, 0.0, 1000.0},
        {100000.0, 0.05, 1000.0, 100000.0, 0.0, 0.0},       // e = 0.01 in below 0.12 in
        {100000.0, 5000.0, 1.0e6, 100000.0, 0.0, 1.0e6},     // e = 0.05 in
        {0.0, 20000.0, 1.0e6, 0.0, 20000.0, 1.0e6},
        {0.0, 5000.0, 1.0e6, 0.0, 0.0, 1.0e6},               // below 1 % of Mz
        {0.0, 0.05, 0.0, 0.0, 0.0, 0.0},
    };
    for (const row& x : rows) {
        double p = x.p, my = x.my, mz = x.mz;
        clean_col_forces(&p, &my, &mz, 144.0, 4000.0, 12.0, 12.0, 0.0);
        EXPECT_DOUBLE_EQ(p, x.p_out) << x.p << " " << x.my << " " << x.mz;
        EXPECT_DOUBLE_EQ(my, x.my_out) << x.p << " " << x.my << " " << x.mz;
        EXPECT_DOUBLE_EQ(mz, x.mz_out) << x.p << " " << x.my << " " << x.mz;
    }
    // A tension below 1 % of the tension strength counts as none in the final check.
    double p = -1000.0, my = 0.0, mz = 5.0e5;
    clean_col_forces(&p, &my, &mz, 144.0, 4000.0, 12.0, 12.0, 200000.0);
    EXPECT_DOUBLE_EQ(p, 0.0);
}

}  // namespace
