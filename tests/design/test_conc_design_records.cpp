// Concrete design result records: the six per-member tables, the station arrays seeded, raised
// and lowered over the combinations, the envelope fill by member rotation, the foundation
// beams' rows and the span-term chains.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_solution_state.h"
#include "analysis/frame_station_results.h"
#include "app/frame_dialogs.h"
#include "core/product_variant.h"
#include "design/conc_design_records.h"
#include "design/concrete_code_factors.h"
#include "model/frame_tables.h"
#include "model/member_span_fields.h"
#include "results/frame_results_files.h"
#include "commands/exit_cleanup.h"
#include "tests/support/program/exit_folders.h"
#include "settings/global_params.h"

namespace {

constexpr int32_t stations = 3;

class ConcRecords : public fnd_state_test {
protected:
    std::vector<member_station_forces> forces[2];
    std::vector<env_force_record> envelope;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        member_result_stations = stations;
        solution_kind = solution_batch;
        env_results_in_use = 0;
        alloc_member_spans();
    }
    void TearDown() override
    {
        for (int32_t m = 0; m < member_count; ++m) {
            free_member_force_results(m);
            free_member_results(m);
            init_member_span_record(&member_spans[m]);
        }
        free_env_conc_results();
        lc_member_section_forces[0] = lc_member_section_forces[1] = nullptr;
        env_force_results = nullptr;
        member_result_stations = 21;
        solution_kind = solution_single;
        clear_results_file_state();
        fnd_state_test::TearDown();
    }

    void add_member(int32_t material_type, int32_t design_type)
    {
        init_bm_data(&bm_data[member_count]);
        init_aisc_parms(&aisc_parms[member_count]);
        bm_data[member_count].material_type = material_type;
        aisc_parms[member_count].int_first = design_type;
        ++member_count;
    }
    void add_combination(int32_t design_concrete)
    {
        init_load_combination(&LC_data[LC_count]);
        LC_data[LC_count].solve = 1;
        LC_data[LC_count].design_concrete = design_concrete;
        ++LC_count;
    }
    // Shear y and moment zz of member 0 at each station of a combination.
    void set_forces(int32_t combination, std::vector<double> shear_y, std::vector<double> moment_zz)
    {
        forces[combination].assign(static_cast<size_t>(member_count * stations), member_station_forces{});
        for (int32_t s = 0; s < stations; ++s) {
            forces[combination][s].shear_y = shear_y[s];
            forces[combination][s].moment_zz = moment_zz[s];
        }
        lc_member_section_forces[combination] = forces[combination].data();
    }
};

TEST_F(ConcRecords, ClearSetsUpTheSixTablesAndTheFaceListsOfConcreteMembers)
{
    add_member(material_concrete, 1);  // beam
    add_member(material_concrete, 2);  // column
    add_member(material_hot_rolled, 1);
    clear_conc_results();

    ASSERT_EQ(env_conc_table_rows, member_count + 5);
    for (int32_t r = 0; r < env_conc_table_rows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(env_conc_bm_unity_results[r].state, 1);
        EXPECT_EQ(env_conc_bm_unity_results[r].member, r);
        EXPECT_EQ(env_conc_bm_unity_results[r].uc, nullptr);
        EXPECT_EQ(env_conc_bm_tenstl_results[r].state, 1);
        EXPECT_EQ(env_conc_bm_shrstl_results[r].state, 1);
        EXPECT_EQ(env_conc_col_unity_results[r].member, r);  // member first in the column rows
        EXPECT_EQ(env_conc_col_unity_results[r].state, 2);
        EXPECT_EQ(env_conc_col_tenstl_results[r].state, 2);
        EXPECT_EQ(env_conc_col_shrstl_results[r].state, 1);
    }
    EXPECT_NE(bm_terms[0].i_facelist, nullptr);
    EXPECT_NE(bm_terms[0].i_ypntloads, nullptr);
    EXPECT_EQ(bm_terms[0].tension_flag, nullptr);
    EXPECT_NE(bm_terms[1].tension_flag, nullptr);
    EXPECT_EQ(bm_terms[1].i_ypntloads, nullptr);
    EXPECT_EQ(bm_terms[2].i_facelist, nullptr);
    EXPECT_EQ(env_conc_ready, 0);

    // Results clearing frees whatever the design hung on the rows; a second clear is harmless.
    init_tenstl_results(reinterpret_cast<cur_tenstl_term**>(&env_conc_bm_tenstl_results[0].head), 3, 1);
    env_conc_bm_unity_results[0].uc = static_cast<uc_term*>(std::calloc(1, sizeof(uc_term)));
    init_col_tenstl_results(reinterpret_cast<col_tenstl_term**>(&env_conc_col_tenstl_results[1].head), 2);
    conc_redesign_active = 1;
    free_env_conc_results();
    EXPECT_EQ(env_conc_bm_unity_results, nullptr);
    EXPECT_EQ(env_conc_col_shrstl_results, nullptr);
    EXPECT_EQ(conc_redesign_active, 0);
    free_env_conc_results();

    // The program's exit frees them the same way.
    clear_conc_results();
    ASSERT_NE(env_conc_bm_tenstl_results, nullptr);
    init_tenstl_results(reinterpret_cast<cur_tenstl_term**>(&env_conc_bm_tenstl_results[0].head), 2, 1);
    const exit_folders folders;
    exit_cleanup();
    EXPECT_EQ(env_conc_bm_tenstl_results, nullptr);
    EXPECT_EQ(env_conc_col_unity_results, nullptr);
}

TEST_F(ConcRecords, ForceArraysSeedFromTheFirstCombinationThenWiden)
{
    add_member(material_concrete, 1);
    add_combination(0);  // no concrete design: skipped
    add_combination(1);
    set_forces(0, {-50.0, -50.0, -50.0}, {99.0, 99.0, 99.0});
    set_forces(1, {10.0, 0.0, -10.0}, {-20.0, 5.0, 0.0});

    alloc_member_force_results(0);
    const bm_term& t = bm_terms[0];
    // Seed from combination 1: 0 or more to max, 0 or less to min; exactly 0 into both.
    EXPECT_DOUBLE_EQ(t.pshear_y_max[0], 10.0);
    EXPECT_DOUBLE_EQ(t.pshear_y_min[0], 0.0);
    EXPECT_DOUBLE_EQ(t.pshear_y_max[1], 0.0);
    EXPECT_DOUBLE_EQ(t.pshear_y_min[1], 0.0);
    EXPECT_DOUBLE_EQ(t.pshear_y_min[2], -10.0);
    EXPECT_DOUBLE_EQ(t.pmoment_zz_min[0], -20.0);
    EXPECT_DOUBLE_EQ(t.pmoment_zz_max[1], 5.0);

    // A second combination raises the max and lowers the min only where it goes further.
    std::vector<member_station_forces> more(stations);
    more[0].shear_y = 30.0;
    more[1].shear_y = -4.0;
    more[2].moment_zz = -7.0;
    lc_member_section_forces[0] = more.data();
    fill_member_force_results(0, 0);
    EXPECT_DOUBLE_EQ(t.pshear_y_max[0], 30.0);
    EXPECT_DOUBLE_EQ(t.pshear_y_min[1], -4.0);
    EXPECT_DOUBLE_EQ(t.pshear_y_min[2], -10.0);  // -10 already lower than 0
    EXPECT_DOUBLE_EQ(t.pmoment_zz_min[2], -7.0);
    EXPECT_DOUBLE_EQ(t.pmoment_zz_max[1], 5.0);

    free_member_force_results(0);
    EXPECT_EQ(bm_terms[0].pshear_y_max, nullptr);
    EXPECT_EQ(bm_terms[0].pmoment_zz_min, nullptr);
    free_member_force_results(0);
}

TEST_F(ConcRecords, NoCombinationTakingPartLeavesTheArraysAtZero)
{
    add_member(material_concrete, 1);
    add_combination(0);
    set_forces(0, {10.0, 10.0, 10.0}, {10.0, 10.0, 10.0});
    alloc_member_force_results(0);
    alloc_member_results(0);
    for (int32_t s = 0; s < stations; ++s) {
        EXPECT_EQ(bm_terms[0].pshear_y_max[s], 0.0);
        EXPECT_EQ(bm_terms[0].pmoment_zz_max[s], 0.0);
        EXPECT_EQ(bm_terms[0].paxial_max[s], 0.0);
    }
    // The envelope solution takes its values from the envelope, never from a seed.
    LC_data[0].design_concrete = 1;
    solution_kind = solution_envelope;
    alloc_member_force_results(0);
    EXPECT_EQ(bm_terms[0].pshear_y_max[0], 0.0);
}

TEST_F(ConcRecords, ResultsReadFromTheFileChooseCombinationsByWhatTheFileHolds)
{
    // Combinations: 0 in the batch/envelope but without results, 1 with results but left out of
    // the batch, 2 both but not for concrete design, 3 both but an overstrength combination.
    for (int32_t c = 0; c < 4; ++c)
        add_combination(c == 2 ? 0 : 1);
    LC_data[1].solve = 0;
    for (int32_t c = 1; c < 4; ++c)
        LC_data[c].solved = 1;
    std::snprintf(LC_data[3].entry_labels[1], sizeof LC_data[3].entry_labels[1], "%-32s", "Om");
    struct row {
        int32_t from_file, enveloped, kind;
        int32_t takes_part[4];
    };
    const row rows[] = {
        {1, 1, solution_single, {1, 0, 0, 0}},  // enveloped file: the solve flag counts
        {1, 0, solution_batch, {0, 1, 0, 0}},   // per-combination file: the solved mark counts
        {0, 1, solution_batch, {1, 0, 0, 0}},   // results of a solution: by solution_kind
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from_file << r.enveloped);
        results_read_from_file = r.from_file;
        results_file_enveloped = r.enveloped;
        solution_kind = r.kind;
        current_combination = 1;
        for (int32_t c = 0; c < 4; ++c)
            EXPECT_EQ(conc_combination_takes_part(c), r.takes_part[c]) << c;
    }
    clear_results_file_state();
    EXPECT_EQ(results_read_from_file, 0);
    EXPECT_EQ(results_file_enveloped, 0);

    // The first combination that takes part seeds the arrays: combination 1 from a per-combination file.
    add_member(material_concrete, 1);
    set_forces(0, {5.0, 5.0, 5.0}, {0.0, 0.0, 0.0});
    set_forces(1, {-3.0, -3.0, -3.0}, {0.0, 0.0, 0.0});
    results_read_from_file = 1;
    alloc_member_force_results(0);
    EXPECT_DOUBLE_EQ(bm_terms[0].pshear_y_min[0], -3.0);
    EXPECT_DOUBLE_EQ(bm_terms[0].pshear_y_max[0], 0.0);
}

TEST_F(ConcRecords, EnvelopeFillFollowsTheRotationOfA2DMember)
{
    product_variant = 1;
    add_member(material_concrete, 1);
    envelope.assign(stations + 5, env_force_record{});
    envelope[0].max[env_shear_y] = 8.0;
    envelope[0].min[env_shear_y] = -3.0;
    envelope[0].max[env_moment_zz] = 6.0;
    envelope[0].min[env_moment_zz] = -2.0;
    env_force_results = envelope.data();
    solution_kind = solution_envelope;

    struct row {
        double rotation;
        double vy_max, vy_min, vz_max, vz_min, myy_max, myy_min, mzz_max, mzz_min;
    };
    const row rows[] = {
        {0.0, 8, -3, 0, 0, 0, 0, 6, -2},
        {90.0, 0, 0, 3, -8, 6, -2, 0, 0},
        {180.0, 3, -8, 0, 0, 0, 0, 2, -6},
        {270.0, 0, 0, 8, -3, 2, -6, 0, 0},
        {45.0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.rotation);
        bm_data[0].rotate = r.rotation;
        alloc_member_force_results(0);
        fill_member_env_results(0);
        const bm_term& t = bm_terms[0];
        EXPECT_DOUBLE_EQ(t.pshear_y_max[0], r.vy_max);
        EXPECT_DOUBLE_EQ(t.pshear_y_min[0], r.vy_min);
        EXPECT_DOUBLE_EQ(t.pshear_z_max[0], r.vz_max);
        EXPECT_DOUBLE_EQ(t.pshear_z_min[0], r.vz_min);
        EXPECT_DOUBLE_EQ(t.pmoment_yy_max[0], r.myy_max);
        EXPECT_DOUBLE_EQ(t.pmoment_yy_min[0], r.myy_min);
        EXPECT_DOUBLE_EQ(t.pmoment_zz_max[0], r.mzz_max);
        EXPECT_DOUBLE_EQ(t.pmoment_zz_min[0], r.mzz_min);
    }
}

TEST_F(ConcRecords, EnvelopeFillClearsAMaxBelowZeroAndAMinAboveZero)
{
    add_member(material_concrete, 1);
    envelope.assign(stations + 5, env_force_record{});
    envelope[1].max[env_shear_y] = -4.0;  // never positive
    envelope[1].min[env_shear_y] = -9.0;
    envelope[1].max[env_moment_yy] = 7.0;
    envelope[1].min[env_moment_yy] = 2.0;  // never negative
    env_force_results = envelope.data();
    alloc_member_force_results(0);
    fill_member_env_results(0);
    EXPECT_DOUBLE_EQ(bm_terms[0].pshear_y_max[1], 0.0);
    EXPECT_DOUBLE_EQ(bm_terms[0].pshear_y_min[1], -9.0);
    EXPECT_DOUBLE_EQ(bm_terms[0].pmoment_yy_max[1], 7.0);
    EXPECT_DOUBLE_EQ(bm_terms[0].pmoment_yy_min[1], 0.0);
}

TEST_F(ConcRecords, FoundationBeamsGetStationArraysOnlyWhenDesigned)
{
    product_variant = 3;
    const int32_t saved_code = global_params.fnd_concrete_code;
    global_params.fnd_concrete_code = 1;
    member_result_stations = stations;
    fnd_beam_count = 2;
    init_fnd_member(&fnd_beams[0]);
    init_fnd_member(&fnd_beams[1]);
    fnd_beams[0].member_flags = 0x10 | 0x2;
    fnd_beams[1].member_flags = 0x2;
    clear_conc_results();

    EXPECT_EQ(env_conc_bm_unity_results, nullptr);  // the frame tables are not made here
    for (int32_t b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        const fnd_bm_term& t = fnd_bm_terms[b];
        ASSERT_NE(t.unity, nullptr);
        EXPECT_EQ(t.unity->state, 1);
        EXPECT_EQ(t.unity->member, b);
        EXPECT_EQ(t.tenstl->head, nullptr);
        EXPECT_EQ(t.shrstl->state, 1);
    }
    ASSERT_NE(fnd_bm_terms[0].pmoment_zz_max, nullptr);
    EXPECT_EQ(fnd_bm_terms[0].ptorque_min[stations + 1], 0.0);
    EXPECT_EQ(fnd_bm_terms[1].pshear_y_max, nullptr);

    // A second solution reuses the rows without leaking the arrays.
    clear_conc_results();
    EXPECT_NE(fnd_bm_terms[0].pshear_y_max, nullptr);
    fnd_beams[0].member_flags = 0;
    clear_conc_results();
    EXPECT_EQ(fnd_bm_terms[0].pshear_y_max, nullptr);
    global_params.fnd_concrete_code = saved_code;
}

TEST_F(ConcRecords, SpanTermChainsStartWithTheirStartValues)
{
    cur_tenstl_term* head = nullptr;
    init_tenstl_results(&head, 3, 1);
    int32_t span = 0;
    for (cur_tenstl_term* t = head; t; t = t->next) {
        ++span;
        EXPECT_EQ(t->span, span);
        EXPECT_EQ(t->bars[0][0], -1);
        EXPECT_EQ(t->bars[5][1], -1);
        EXPECT_EQ(t->span_start, -1.0);
        EXPECT_EQ(t->span_end, -1.0);
        EXPECT_EQ(t->blocks[2].capacity, 0.0);
        t->span_start = 12.0;  // a design writes into it
        t->bars[2][0] = 4;
    }
    EXPECT_EQ(span, 3);
    init_tenstl_results(&head, 3, 0);  // reset in place
    EXPECT_EQ(head->next->span_start, -1.0);
    EXPECT_EQ(head->next->bars[2][0], -1);
    free_conc_result_list_a(head);

    col_tenstl_term* col = nullptr;
    init_col_tenstl_results(&col, 2);
    ASSERT_NE(col, nullptr);
    ASSERT_NE(col->next_span, nullptr);
    EXPECT_EQ(col->next_span->span, 2);
    EXPECT_EQ(col->bar_count, -1);
    EXPECT_EQ(col->span_start, -1.0);
    EXPECT_EQ(col->na_y, -999.0);
    EXPECT_EQ(col->next_span->next_span, nullptr);
    free_conc_result_list_b(col);

    shrstl_term* shear = nullptr;
    init_shrstl_results(&shear, 2);
    ASSERT_NE(shear, nullptr);
    ASSERT_NE(shear->next, nullptr);
    EXPECT_EQ(shear->next->next, nullptr);
    for (const shrstl_term* t : {shear, shear->next}) {
        EXPECT_EQ(t->span, t == shear ? 1 : 2);
        for (int32_t r = 0; r < 4; ++r) {
            EXPECT_EQ(t->spaces[r], -1);
            EXPECT_EQ(t->bar[r], -1);
            EXPECT_EQ(t->spacing[r], -1);
            EXPECT_EQ(t->spacing_value[r], -1.0);
            EXPECT_EQ(t->vn[r], 0.0);
            EXPECT_EQ(t->avs_provided[r], 0.0);
        }
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(t->bounds[i], -1);
            EXPECT_EQ(t->bound_distance[i], -1.0);
        }
        EXPECT_EQ(t->strain, 0.0);
    }
    // A fresh chain replaces the old one whole.
    shear->bounds[0] = 3;
    init_shrstl_results(&shear, 1);
    EXPECT_EQ(shear->bounds[0], -1);
    EXPECT_EQ(shear->next, nullptr);
    free_conc_result_list_c(shear);

    cur_3D_term* a = static_cast<cur_3D_term*>(std::calloc(1, sizeof(cur_3D_term)));
    cur_3D_term* b = static_cast<cur_3D_term*>(std::calloc(1, sizeof(cur_3D_term)));
    a->next = b;
    b->region_moments[3] = 5.0;
    init_3d_term_chain(a);
    EXPECT_EQ(b->region_moments[3], 0.0);
    EXPECT_EQ(b->region_bounds[5], -1);
    EXPECT_EQ(a->next, b);
    free_3d_term_chain(a);
}

TEST_F(ConcRecords, PerCombinationColumnTablesAreFreedWhole)
{
    add_member(material_concrete, 2);
    alloc_conc_col_tables(4);
    ASSERT_NE(conc_col_unity_results[4], nullptr);
    EXPECT_EQ(conc_col_unity_results[4][0].state, 2);
    conc_col_unity_results[4][0].uc = std::calloc(1, sizeof(conc_col_results));
    init_col_tenstl_results(reinterpret_cast<col_tenstl_term**>(&conc_col_tenstl_results[4][0].head), 2);
    free_conc_col_tables();
    EXPECT_EQ(conc_col_unity_results[4], nullptr);
    EXPECT_EQ(conc_col_tenstl_results[4], nullptr);
    free_conc_col_tables();

    // A slot made before there were members is walked by the rows it has, not by today's count.
    const int32_t saved = member_count;
    member_count = 0;
    alloc_conc_col_tables(9);
    member_count = saved;
    add_member(material_concrete, 2);
    add_member(material_concrete, 2);
    free_conc_col_tables();
    EXPECT_EQ(conc_col_unity_results[9], nullptr);
}

}  // namespace
