#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/fnd_boundary_records.h"
#include "analysis/fnd_soil_pressure.h"
#include "analysis/frame_solution_state.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/concrete_code_factors.h"
#include "design/design_all_footings.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "design/slab_stability.h"
#include "model/fnd_element_results.h"
#include "model/result_records.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "tests/results/browser_results_fixture.h"

namespace {

class fnd_cells_test : public browser_results_test {
protected:
    rebar_size saved_bars_[rebar_data_capacity] = {};
    std::vector<std::unique_ptr<footing_solution>> footings_;

    void SetUp() override
    {
        browser_results_test::SetUp();
        for (int32_t i = 0; i < rebar_data_capacity; ++i)
            saved_bars_[i] = rebar_data[i];
        rebar_data[0] = {"#3       ", 0.375, 0.11};
        rebar_data[2] = {"#5       ", 0.625, 0.31};
        rebar_data[4] = {"#7       ", 0.875, 0.6};
        add_points(2);
        fnd_results_available = 1;
    }
    void TearDown() override
    {
        fnd_footing_solution_count = 0;
        free_design_cuts.clear();
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        for (int32_t i = 0; i < rebar_data_capacity; ++i)
            rebar_data[i] = saved_bars_[i];
        browser_results_test::TearDown();
    }

    // Footing k at point k with definition "F1": 9 x 9 ft, 24 in, 10 #7 each way.
    footing_solution& add_footing()
    {
        footings_.push_back(std::make_unique<footing_solution>());
        footing_solution& f = *footings_.back();
        init_footing_result(&f);
        if (fnd_footing_def_count == 0) {
            init_footing(&fnd_footing_defs[0]);
            std::snprintf(fnd_footing_defs[0].label, sizeof fnd_footing_defs[0].label, "F1");
            fnd_footing_defs[0].ped_height = 6.0;
            fnd_footing_defs[0].ped_x = fnd_footing_defs[0].ped_z = 18.0;
            fnd_footing_def_count = 1;
        }
        f.support_index = fnd_footing_solution_count % fnd_point_count;
        f.footing_def_index = 0;
        f.designed = 1;
        f.status = 4.6;
        f.length = f.width = 9.0;
        f.thickness = 24.0;
        f.bottom_bar_area = 0.6;
        f.bottom_bar_count_x = f.bottom_bar_count_z = 10;
        fnd_footing_solutions[fnd_footing_solution_count++] = &f;
        return f;
    }

    static std::vector<std::string> texts(int32_t table_id, int32_t row)
    {
        std::vector<result_cell> cells(result_row_cells);
        for (result_cell& c : cells)
            set_cell_text(c, "");
        results_cell_dispatch(table_id, row, 0, cells.data());
        std::vector<std::string> out;
        for (int32_t c = 0; c < browser_table_for_id(table_id)->grid.col_count; ++c)
            out.push_back(cells[static_cast<size_t>(c)].text);
        return out;
    }
};

} // namespace

TEST_F(fnd_cells_test, footing_rows_show_their_special_texts)
{
    footing_solution& designed = add_footing();
    designed.controlling_direction = 1;  // x bars banded: 3 + 4 + 3 bars of 0.6 in^2
    designed.region_bar_count[0] = 3;
    designed.region_bar_count[1] = 4;
    designed.region_bar_count[2] = 3;
    designed.bottom_bar_count_set_z = 12;  // given bars win over the designed count
    designed.has_pedestal = 1;
    designed.pedestal_bar_count = 4;
    designed.pedestal_tension_bar_size = 2;
    designed.tie_bar_size = 0;
    designed.tie_spacing = 11.99996;  // rounded to 0.0001, then a whole number
    designed.punching_ratio = 9.9991;
    designed.punching_comb = 2;
    designed.pedestal_shear_uc = 9.999;
    designed.pedestal_shear_comb = -1;
    designed.pedestal_governing_comb = 0;
    designed.min_osf_xx = 1000.0;  // not computed
    designed.min_osf_xx_comb = 2;
    designed.max_mu_xx = 300.0;
    designed.phi_mn_z = 600.0;
    designed.phi_mn_x = 0.0;  // no capacity: the ratio is 0

    footing_solution& failed = add_footing();
    failed.designed = 0;
    failed.status = -3.0;
    failed.ecc_x = 2.5;
    failed.has_pedestal = 1;
    failed.punching_ratio = -999.0;

    rows_of(900);
    struct case_ { int32_t table; int32_t row; int32_t column; const char* text; };
    const case_ cases[] = {
        {900, 0, 0, "P1"}, {900, 0, 1, "F1"}, {900, 0, 2, "9"}, {900, 0, 4, "24"}, {900, 0, 7, "6"},
        {900, 1, 2, "Not Designed"}, {900, 1, 3, ""}, {900, 1, 4, ""}, {900, 1, 5, "2.5"}, {900, 1, 9, "18"},
        {901, 0, 2, "6(banded)"}, {901, 0, 3, "7.2"}, {901, 0, 4, "0"}, {901, 0, 6, "4#5"}, {901, 0, 7, "#3@12\""},
        {901, 1, 2, ""}, {901, 1, 3, ""}, {901, 1, 6, ""}, {901, 1, 7, ""},  // a failed design shows no steel
        {902, 0, 5, ".5"}, {902, 0, 8, "0"},
        {903, 0, 3, "1"}, {903, 0, 4, "9.999"}, {903, 0, 5, "NC"}, {903, 0, 6, "9.999+"}, {903, 0, 7, "2"},
        {903, 1, 6, "NA"}, {903, 1, 7, "NC"},
        {904, 0, 2, ""}, {904, 0, 3, "2"},
    };
    for (const case_& c : cases)
        EXPECT_EQ(texts(c.table, c.row)[static_cast<size_t>(c.column)], c.text)
            << c.table << " row " << c.row << " column " << c.column;
}

TEST_F(fnd_cells_test, design_cuts_and_strips_show_callouts_and_their_governing_cuts)
{
    design_cut cut{};
    std::snprintf(cut.label, sizeof cut.label, "DC1");
    cut.designed = 1;
    cut.top = {10, 4, 50.0, 0, 0, 0, 0.25, 0.9};
    cut.bottom = {0, 4, 40.0, 0, 0, 0, 0.5, 0.9};
    free_design_cuts.push_back(cut);
    const std::vector<std::string> free_row = texts(30102, 0);
    EXPECT_EQ(free_row[0], "DC1");
    EXPECT_EQ(free_row[4], "45");  // 50 x 0.9
    EXPECT_EQ(free_row[7], "10 #7");
    EXPECT_EQ(free_row[8], "");  // no bottom bars

    fnd_strip_count = 2;
    std::snprintf(fnd_strips[0].label, sizeof fnd_strips[0].label, "S1");
    std::snprintf(fnd_strips[1].label, sizeof fnd_strips[1].label, "S2");
    fnd_strips[0].design_rule = fnd_strips[1].design_rule = -1;
    design_cut second = cut;
    std::snprintf(second.label, sizeof second.label, "DC2");
    second.top.ratio = 0.25;  // a tie goes to the later cut
    second.shear_ratio = 12.0;
    fnd_strip_cuts[0] = {cut, second};
    fnd_strip_designs[0] = {};
    fnd_strip_designs[0].top = {4, 12.0, ""};
    const std::vector<std::string> strip = texts(30108, 0);
    EXPECT_EQ(strip[1], ".25");
    EXPECT_EQ(strip[2], "#7@12in");
    EXPECT_EQ(strip[3], "DC2");
    EXPECT_EQ(strip[5], "");  // no bottom spacing
    EXPECT_EQ(strip[7], "9.999+");
    EXPECT_EQ(strip[8], "DC2");
    // A strip without cuts.
    const std::vector<std::string> bare = texts(30108, 1);
    for (int32_t c : {3, 6, 8})
        EXPECT_EQ(bare[static_cast<size_t>(c)], "NA") << c;
    for (int32_t c : {1, 4, 7})
        EXPECT_EQ(bare[static_cast<size_t>(c)], "0") << c;
}

TEST_F(fnd_cells_test, grouped_rows_show_the_label_once_and_a_warning_row_of_minus_one_reads_err)
{
    add_combination(true, true);
    add_combination(true, true);
    results_listed_by_item = 1;
    rows_of(30103);
    EXPECT_EQ(texts(30103, 0)[1], "P1");
    EXPECT_EQ(texts(30103, 1)[0], "2");  // LC always
    EXPECT_EQ(texts(30103, 1)[1], "");   // the group's second row
    EXPECT_EQ(texts(30103, 2)[1], "P2");

    // Pressure below 0 and an allowable of 0 print "0".
    fnd_results.combinations[0].node_stresses[0].values[fnd_ns_soil_pressure] = -1.0;
    fnd_results.combinations[0].node_stresses[1].values[fnd_ns_allowable] = 0.0;
    EXPECT_EQ(texts(30103, 0)[2], "0");
    EXPECT_EQ(texts(30103, 0)[3], "0");
    EXPECT_EQ(texts(30103, 2)[2], "0");

    add_warning_message("Footing F1 is not designed");
    rows_of(12062);
    EXPECT_EQ(texts(12062, 0)[0], "Footing F1 is not designed");
    EXPECT_EQ(texts(12062, -1)[0], "Err");
}

TEST_F(fnd_cells_test, footing_soil_pressures_name_the_governing_corner_of_each_combination)
{
    add_combination(true, true);
    footing_solution& f = add_footing();
    std::snprintf(f.label, sizeof f.label, "F1 - P1");
    footing_LC_count = 1;
    footing_LC_data[0].combination = 1;  // load combination 1 is the design's first
    f.max_bearing_corner[0] = 3;
    rows_of(30145);
    const std::vector<std::string> row = texts(30145, 0);
    const std::vector<std::string> expected = {"1", "F1 - P1", ".25", "1", "4", "C"};
    EXPECT_EQ(row, expected);
    f.max_bearing_corner[0] = 7;  // no corner: the cell keeps "No Val"
    EXPECT_EQ(texts(30145, 0)[5], "No Val");
    footing_LC_count = 0;
}

TEST_F(fnd_cells_test, the_two_dimensional_reaction_row_writes_its_five_columns_and_the_spare_cell_only)
{
    add_combination(true, true);
    product_variant_guard two_d{1};
    frame_solution_done = 1;
    clear_result_tables();
    rows_of(30110);
    std::vector<result_cell> cells(result_row_cells);
    for (result_cell& c : cells)
        set_cell_text(c, "untouched");
    results_cell_dispatch(30110, 1, 0, cells.data());
    frame_solution_done = 0;
    const char* expected[] = {"1", "P2", "0", "11", "0"};  // X, Y and MZ
    for (int32_t c = 0; c < 5; ++c)
        EXPECT_STREQ(cells[static_cast<size_t>(c)].text, expected[c]) << c;
    for (int32_t c = 6; c < 9; ++c)
        EXPECT_STREQ(cells[static_cast<size_t>(c)].text, "untouched") << c;
}

TEST_F(fnd_cells_test, pedestal_rows_show_locations_missing_values_and_the_development_length_ratio)
{
    add_combination(false, true);  // the pedestal tables need a solved strength combination
    fnd_pedestal_count = 3;
    for (int32_t k = 0; k < 3; ++k) {
        fnd_pedestals[k] = {};
        fnd_pedestals[k].point = 1 + k % 2;
        fnd_pedestals[k].height = 24.0;
        std::snprintf(fnd_pedestals[k].shape, sizeof fnd_pedestals[k].shape, "18x18");
    }
    fnd_pedestal_results.assign(3, pedestal_result{});
    pedestal_result& edge = fnd_pedestal_results[0];
    edge.Vu = 20.0, edge.M2 = 5.0, edge.M1 = 6.0, edge.stress = 0.12, edge.capacity = 0.16;
    edge.block.governing = 1, edge.block.perimeter_kind = 4, edge.block.d = 20.125;
    edge.block.b1 = 38.1, edge.block.b2 = 29.1;
    edge.Jc1 = 1.0, edge.Jc2 = 2.0, edge.gamma_v1 = edge.gamma_v2 = 0.4;
    edge.envelope.unity = 0.5, edge.envelope.shear_unity = 0.25, edge.envelope.governing = 2;
    edge.envelope.bar_count = 8, edge.envelope.bar_size = 2, edge.envelope.tie_spacing = 12.0;
    edge.design_values[1] = 30.0, edge.design_values[2] = 40.0;
    pedestal_result& none = fnd_pedestal_results[1];
    none.block.perimeter_kind = 0;
    none.capacity = 0.0;
    none.design_values[1] = 30.0;
    none.design_values[2] = 0.0;  // no division: "NA"
    fnd_pedestals[2].height = 0.0;  // not designed
    rows_of(30120);
    struct case_ { int32_t table; int32_t row; int32_t column; const char* text; };
    const case_ cases[] = {
        {30120, 0, 0, "P1"}, {30120, 0, 1, ".75"}, {30120, 0, 3, "EDGE"}, {30120, 0, 8, ".16"},
        {30120, 1, 1, "NC"}, {30120, 1, 3, "NC"}, {30120, 1, 8, "NC"},
        {30121, 0, 1, "18x18"}, {30121, 0, 2, "EDGE"}, {30121, 0, 3, "20.125"}, {30121, 1, 2, "NA"},
        {30123, 0, 1, ".5"}, {30123, 0, 3, ".25"}, {30123, 0, 6, "8#5"},
        {30123, 2, 1, "NC"}, {30123, 2, 7, "NC"},
    };
    for (const case_& c : cases)
        EXPECT_EQ(texts(c.table, c.row)[static_cast<size_t>(c.column)], c.text)
            << c.table << " row " << c.row << " column " << c.column;
    // The ninth cell, beyond the eight shown: Lreq / Lpro.
    std::vector<result_cell> cells(result_row_cells);
    results_cell_dispatch(30123, 0, 0, cells.data());
    EXPECT_STREQ(cells[8].text, ".75");
    results_cell_dispatch(30123, 1, 0, cells.data());
    EXPECT_STREQ(cells[8].text, "NA");
    fnd_pedestal_count = 0;
    fnd_pedestal_results.clear();
}

// Slabs and beams show the pressure at their governing point of each combination and name it:
// point P2 holds 1.1 of an allowable 4 (ratio .275), point P1 holds 1.0 (.25).
TEST_F(fnd_cells_test, slab_and_beam_soil_pressures_show_their_governing_point)
{
    add_combination(true, true);
    fnd_slab_count = 1;
    std::snprintf(fnd_slabs[0].label, sizeof fnd_slabs[0].label, "SLAB1");
    fnd_beam_count = 1;
    std::snprintf(fnd_beams[0].label, sizeof fnd_beams[0].label, "B1");
    fnd_max_soil_prs_points.slabs = {{1}};
    fnd_max_soil_prs_points.beams = {{0}};
    rows_of(30143);
    rows_of(30144);
    const std::vector<std::string> slab = {"1", "SLAB1", ".275", "1.1", "4", "P2"};
    const std::vector<std::string> beam = {"1", "B1", ".25", "1", "4", "P1"};
    EXPECT_EQ(texts(30143, 0), slab);
    EXPECT_EQ(texts(30144, 0), beam);
    // Governing points not yet found (results read before the search ran) leave "No Val".
    fnd_max_soil_prs_points.slabs.clear();
    EXPECT_EQ(texts(30143, 0)[5], "No Val");
    fnd_max_soil_prs_points.beams.clear();
    fnd_slab_count = fnd_beam_count = 0;
}

TEST_F(fnd_cells_test, slab_safety_ratios_are_na_when_both_terms_vanish)
{
    add_combination(true, true);
    fnd_slab_count = 1;
    std::snprintf(fnd_slabs[0].label, sizeof fnd_slabs[0].label, "SLAB1");
    slab_stability_results s;
    s.Mo_xx = {2.0};
    s.Ms_xx = {3.0};                 // 1.5
    s.Mo_zz = s.Ms_zz = {0.0};       // both below 1e-8
    s.Va_xx = {0.0};
    s.Vr_xx = {5.0};                 // no applied force: infinite, "9.999+"
    s.Va_zz = s.Vr_zz = {0.0};
    fnd_slab_stability = {s};
    rows_of(30141);
    rows_of(30142);
    const std::vector<std::string> overturning = texts(30141, 0);
    EXPECT_EQ(overturning[1], "SLAB1");
    EXPECT_EQ(overturning[6], "1.5");
    EXPECT_EQ(overturning[7], "NA");
    const std::vector<std::string> sliding = texts(30142, 0);
    EXPECT_EQ(sliding[6], "9.999+");
    EXPECT_EQ(sliding[7], "NA");
    fnd_slab_count = 0;
    fnd_slab_stability.clear();
}

TEST_F(fnd_cells_test, pile_checks_divide_by_at_least_1e_8_and_cap_rows_show_the_cap_design)
{
    add_combination(true, true);
    fnd_pile_def_count = 1;
    init_pile(&fnd_pile_defs[0]);
    std::snprintf(fnd_pile_defs[0].label, sizeof fnd_pile_defs[0].label, "PL1");
    fnd_pile_defs[0].shape = 1;
    pile_check_record pile{};
    pile.point = 2;
    pile.pile_def = 0;
    pile.max_shear = 2.0, pile.shear_capacity = 4.0, pile.shear_comb = 1;
    pile.max_compression = 5.0, pile.compression_capacity = 0.0, pile.compression_comb = 1;  // no capacity
    pile.max_tension = 0.0, pile.tension_capacity = 0.0, pile.tension_comb = -1;
    pile.punching_load = 30.0;
    pile.block.perimeter_kind = 0;
    pile_code_checks = {pile};
    fnd_placed_pile_count = 1;

    fnd_pilecap_def_count = 1;
    init_pile_cap(&fnd_pilecap_defs[0]);
    std::snprintf(fnd_pilecap_defs[0].label, sizeof fnd_pilecap_defs[0].label, "PC3");
    fnd_pilecap_defs[0].pile_count = 1;  // three piles
    // Layer A of the cap design (z faces, bars along z) shows as Mu-xx and z-direction steel.
    fnd_pilecap_defs[0].design_rule = 0;
    member_design_rule_count = 1;
    redesign_data[0].rebar_ints[5] = 2;  // pedestal bars #5
    redesign_data[0].rebar_ints[6] = 0;  // ties #3
    pile_cap_results.resize(1);
    pile_cap_record& cap = pile_cap_results[0];
    cap.point = 1;
    cap.plan[0] = 8.0, cap.plan[2] = 7.0;
    const double steel[4] = {1.5, 2.5, 3.5, 4.5};  // bottom A, bottom B, top A, top B
    std::copy(steel, steel + 4, cap.design_steel);
    const double moments[4] = {40.0, 30.0, -55.0, -10.0};  // bottom A, bottom B, top A, top B
    std::copy(moments, moments + 4, cap.face_moment);
    cap.face_moment_comb[0] = cap.face_moment_comb[1] = 2, cap.face_moment_comb[2] = 1;
    cap.section_shear[0] = 12.0, cap.section_shear_comb[0] = 2;  // z
    cap.section_shear[1] = 21.0, cap.section_shear_comb[1] = 1;  // x
    cap.pedestal_designed = 1;
    cap.pedestal.bar_count = 8;
    cap.pedestal.tie_spacing = 11.99999;
    cap.ped_Vu = 0.0;
    cap.ped_stress = -999.0;
    cap.ped_comb = -1;
    cap.compression_uc = 0.5, cap.compression_pile = -1, cap.compression_comb = 2;
    cap.shear_uc = 0.4, cap.shear_pile = 3, cap.shear_comb = -1;
    fnd_placed_pilecap_count = 1;

    struct case_ { int32_t table; int32_t column; const char* text; };
    const case_ cases[] = {
        {30129, 0, "P2"}, {30129, 1, "PL1"}, {30129, 2, ".5"}, {30129, 5, "9.999+"}, {30129, 10, "NC"},
        {30126, 2, "NC"}, {30126, 4, "NC"}, {30126, 5, "30"}, {30126, 6, "NC"},
        {30127, 2, "Square"},
        {30131, 2, "8 (7)"},
        {30132, 2, "1.5"}, {30132, 3, "2.5"}, {30132, 4, "3.5"}, {30132, 5, "4.5"}, {30132, 6, "8#5"},
        {30132, 7, "#3@12\""},
        {30133, 2, "-55"}, {30133, 3, "1"}, {30133, 4, "30"}, {30133, 5, "2"},
        {30133, 6, ""}, {30133, 7, "NC"}, {30133, 8, "21"}, {30133, 9, "1"}, {30133, 10, "12"}, {30133, 11, "2"},
        {30134, 6, "NA"}, {30134, 7, "NC"},
        {30135, 3, "NC"}, {30135, 4, "NC"}, {30135, 6, "NC"}, {30135, 7, "2"},
    };
    for (const case_& c : cases) {
        rows_of(c.table);
        EXPECT_EQ(texts(c.table, 0)[static_cast<size_t>(c.column)], c.text) << c.table << " column " << c.column;
    }
    // Without a designed pedestal the pedestal bars and ties are not shown.
    cap.pedestal_designed = 0;
    EXPECT_EQ(texts(30132, 0)[6], "");
    EXPECT_EQ(texts(30132, 0)[7], "");
    member_design_rule_count = 0;
    fnd_placed_pile_count = fnd_placed_pilecap_count = 0;
    pile_cap_results.clear();
    pile_code_checks.clear();
}

TEST_F(fnd_cells_test, retaining_wall_rows_show_their_bars_dowels_and_stability)
{
    add_combination(true, true);
    fnd_retainwall_def_count = 2;
    for (int32_t k = 0; k < 2; ++k) {
        fnd_retainwall_defs[k] = {};
        fnd_retainwall_defs[k].int_bar = 2;   // #5
        fnd_retainwall_defs[k].ext_bar = 4;   // #7
        fnd_retainwall_defs[k].hor_bar = 0;
        fnd_retainwall_defs[k].wall_height = 12.0;
    }
    fnd_retainwall_defs[0].foot_dowels = 1;  // two layers
    fnd_retainwall_defs[1].continuity = 1;   // poured with the footing
    fnd_retainwall_defs[1].wall_bar_layers = 1;
    fnd_retaining_wall_count = 2;
    for (int32_t k = 0; k < 2; ++k) {
        fnd_retainingwall_values[k] = {};
        std::snprintf(fnd_retainingwall_values[k].label, sizeof fnd_retainingwall_values[k].label, "RW%d", k + 1);
        fnd_retainingwall_values[k].definition = k;
    }
    fnd_retwall_results.resize(2);
    for (retwall_results& w : fnd_retwall_results) {
        w.int_spacing = 12.0;
        w.ext_spacing = 10.0;
        w.dowel_spacing = 12.0;
        w.bearing_uc = 0.8, w.bearing_comb = 1;
        w.allowable_bearing = 5.0;
        w.overturning_uc = 0.5, w.overturning_comb = -1;  // no governing combination
        w.sliding_uc = 0.6, w.sliding_comb = 2;
        w.sliding_force = 3.5;
    }
    struct case_ { int32_t table; int32_t row; int32_t column; const char* text; };
    const case_ cases[] = {
        {30165, 0, 0, "RW1"}, {30165, 0, 1, "#5@12in"}, {30165, 0, 2, "#7@10in"},
        {30165, 0, 7, "#5@12in  #7@10 in"},
        {30165, 1, 2, ""}, {30165, 1, 7, "N/A"},
        {30164, 0, 1, "12"},
        {30166, 0, 1, ".8"}, {30166, 0, 3, "4"}, {30166, 0, 4, "NC"}, {30166, 0, 6, "NC"},
        {30166, 0, 7, ".6"}, {30166, 0, 8, "2"}, {30166, 0, 9, "3.5"},
    };
    for (const case_& c : cases) {
        rows_of(c.table);
        EXPECT_EQ(texts(c.table, c.row)[static_cast<size_t>(c.column)], c.text)
            << c.table << " row " << c.row << " column " << c.column;
    }
    fnd_retaining_wall_count = fnd_retainwall_def_count = 0;
    fnd_retwall_results.clear();
}

TEST_F(fnd_cells_test, beam_design_rows_place_each_check_along_the_beam)
{
    add_combination(false, true);  // a solved strength combination
    fnd_points[0].x = 0.0, fnd_points[0].z = 0.0;
    fnd_points[1].x = 30.0, fnd_points[1].z = 40.0;  // 50 ft long
    fnd_results.num_sections = 11;                    // 5 ft between sections
    fnd_beam_count = 2;
    for (int32_t b = 0; b < 2; ++b) {
        std::snprintf(fnd_beams[b].label, sizeof fnd_beams[b].label, "GB%d", b + 1);
        std::snprintf(fnd_beams[b].shape, sizeof fnd_beams[b].shape, "12x24");
        fnd_beams[b].start_point = 1;
        fnd_beams[b].end_point = 2;
    }
    alloc_conc_term_tables();
    uc_term uc{};
    uc.top = {0.5, 3, 100.0};
    uc.bottom = {10.5, 11, 80.0};
    uc.shear = {0.25, 1, 40.0};
    uc.phi_top = uc.phi_bottom = 0.9;
    conc_unity_row designed{conc_state_designed, 0, &uc, 0};
    conc_unity_row short_span{conc_state_designed, 1, &uc, conc_flag_short_span};
    fnd_bm_terms[0].unity = &designed;
    fnd_bm_terms[1].unity = &short_span;
    rows_of(30105);
    const std::vector<std::string> row = texts(30105, 0);
    // Stations 3, 11 and 1 lie 10, 50 and 0 ft along; 100 x 0.9, 80 x 0.9, 40 x phi of shear.
    const std::vector<std::string> expected = {"GB1", "12x24", ".5", "10", "9.999+", "50", ".25", "0", "90", "72",
                                               format_browse_number(40.0 * phi_factors[4])};
    EXPECT_EQ(row, expected);
    const std::vector<std::string> not_designed = texts(30105, 1);
    EXPECT_EQ(not_designed[1], "12x24");
    EXPECT_EQ(not_designed[2], "No Val");
    for (int32_t c = 3; c < 11; ++c)
        EXPECT_EQ(not_designed[static_cast<size_t>(c)], "") << c;
    fnd_bm_terms[0].unity = fnd_bm_terms[1].unity = nullptr;
    fnd_beam_count = 0;
}

TEST_F(fnd_cells_test, beam_reinforcement_rows_list_each_span_and_custom_layouts)
{
    add_combination(false, true);
    fnd_beam_count = 2;
    for (int32_t b = 0; b < 2; ++b) {
        std::snprintf(fnd_beams[b].label, sizeof fnd_beams[b].label, "GB%d", b + 1);
        std::snprintf(fnd_beams[b].shape, sizeof fnd_beams[b].shape, "12x24");
        std::snprintf(fnd_beams[b].shear_layout, sizeof fnd_beams[b].shear_layout, "optimize");
    }
    std::snprintf(fnd_beams[0].flexural_layout, sizeof fnd_beams[0].flexural_layout, "OPTIMIZE");
    std::snprintf(fnd_beams[1].flexural_layout, sizeof fnd_beams[1].flexural_layout, "Heavy Top");
    alloc_conc_term_tables();
    uc_term uc{};
    conc_unity_row unity{conc_state_designed, 0, &uc, 0};
    cur_tenstl_term second{};
    second.bars[0][0] = 3, second.bars[0][1] = 4;  // 3 #7 at the top left
    cur_tenstl_term first{};
    first.bars[3][0] = 2, first.bars[3][1] = 2;    // 2 #5 at the bottom middle
    first.next = &second;
    shrstl_term stirrups{};
    stirrups.spaces[0] = 5, stirrups.bar[0] = 0, stirrups.spacing[0] = 6;
    conc_result_row bending{conc_state_designed, 0, &first};
    conc_result_row one_span{conc_state_designed, 1, &second};
    conc_result_row shear{conc_state_designed, 0, &stirrups};
    fnd_bm_terms[0] = {};
    fnd_bm_terms[0].unity = &unity, fnd_bm_terms[0].tenstl = &bending, fnd_bm_terms[0].shrstl = &shear;
    fnd_bm_terms[1] = {};
    fnd_bm_terms[1].unity = &unity, fnd_bm_terms[1].tenstl = &one_span;
    EXPECT_EQ(rows_of(30106).row_count, 3);
    EXPECT_EQ(rows_of(30107).row_count, 1);
    struct case_ { int32_t table; int32_t row; int32_t column; const char* text; };
    const case_ cases[] = {
        {30106, 0, 0, "GB1"}, {30106, 0, 2, "1"}, {30106, 0, 6, "2 #5"}, {30106, 0, 3, ""},
        {30106, 1, 0, ""}, {30106, 1, 1, ""}, {30106, 1, 2, "2"}, {30106, 1, 3, "3 #7"},
        {30106, 2, 0, "GB2"}, {30106, 2, 3, "CUSTOM"}, {30106, 2, 8, "CUSTOM"},
        {30107, 0, 1, "1"}, {30107, 0, 2, "5 #3 @6in"},
    };
    for (const case_& c : cases) {
        rows_of(c.table);
        EXPECT_EQ(texts(c.table, c.row)[static_cast<size_t>(c.column)], c.text)
            << c.table << " row " << c.row << " column " << c.column;
    }
    fnd_bm_terms[0] = {};
    fnd_bm_terms[1] = {};
    fnd_beam_count = 0;
}
