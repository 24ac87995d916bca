#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/dynamic_results.h"
#include "analysis/fnd_results_recovery.h"
#include "analysis/frame_result_tables.h"
#include "analysis/frame_solution_state.h"
#include "model/dynamics_settings.h"
#include "design/member_check_results.h"
#include "model/frame_tables.h"
#include "results/solution_flags.h"
#include "sheets/results_browser.h"
#include "model/fnd_definitions.h"
#include "settings/grid_col_widths.h"
#include "sheets/browser_descriptions.h"
#include "sheets/result_cell_formats.h"
#include "tests/results/browser_results_fixture.h"
#include "units/unit_labels.h"

namespace {

std::vector<result_cell> row_texts(int32_t table_id, int32_t row, const char* initial = "")
{
    std::vector<result_cell> cells(result_row_cells);
    for (result_cell& c : cells) {
        set_cell_text(c, initial);
        c.label_flag = 7;
    }
    results_cell_dispatch(table_id, row, 0, cells.data());
    return cells;
}

// Three frame combinations, the second neither marked to solve nor solved.
void three_frame_combinations()
{
    LC_count = 3;
    for (int32_t k = 0; k < LC_count; ++k)
        init_load_combination(&LC_data[k]);
    LC_data[0].solve = LC_data[2].solve = 1;
    LC_data[0].solved = LC_data[2].solved = 1;
    LC_data[1].solve = LC_data[1].solved = 0;
}

std::string title(int32_t table_id, int32_t column)
{
    return browser_table_for_id(table_id)->grid.header_text[column];
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The dispatcher and the availability gate

TEST_F(browser_results_test, without_foundation_results_only_the_warning_log_is_filled_and_the_chain_stops)
{
    add_points(2);
    add_combination(true, true);
    add_warning_message("Footing F1 was not designed");
    struct case_ { int32_t variant; int32_t table; const char* text0; };
    const case_ cases[] = {
        {3, 12062, "Footing F1 was not designed"},  // the log needs no solution
        {3, 30103, "old"},                          // gate: routine returns 0, texts untouched
        {3, 30110, "old"},
        {2, 30103, "old"},                          // frame program without frame results: first routine stops
    };
    for (const case_& c : cases) {
        product_variant_guard variant(c.variant);
        const auto cells = row_texts(c.table, 0, "old");
        EXPECT_EQ(std::string(cells[0].text), c.text0) << c.variant << " " << c.table;
    }
}

TEST_F(browser_results_test, soil_pressure_and_reaction_rows_show_the_stored_values)
{
    add_points(3);
    add_combination(true, true);   // LC 1
    add_combination(true, true);   // LC 2
    fnd_results_available = 1;
    // A point whose pressure was not computed shows "NC".
    fnd_results.combinations[1].node_stresses[2].values[fnd_ns_soil_pressure] = -0.99;
    fnd_results.combinations[0].reactions[1].values[0] = 1.234e-10;
    fnd_results.combinations[1].reactions[0].values[1] = locked_reaction_value;
    rows_of(30103);
    rows_of(30110);
    struct case_ { int32_t table; int32_t row; std::vector<std::string> texts; std::vector<int32_t> labels; };
    // Row r of 30103 by combination: LC = r / 3 + 1, point = r % 3; p = LC + point / 10, UC = p / 4.
    const case_ cases[] = {
        {30103, 0, {"1", "P1", ".25", "1", "4"}, {0, 1, 0, 0, 0}},
        {30103, 4, {"2", "P2", ".525", "2.1", "4"}, {0, 1, 0, 0, 0}},
        {30103, 5, {"2", "P3", "NC", "NC", "4"}, {0, 1, 0, 0, 0}},
        // 30110: FY = 10 LC + point; the totals row sums them and leaves its moments blank; a
        // component without a value prints "NC", a locked one "LOCKED", both flagged.
        {30110, 1, {"1", "P2", "NC", "11", "0", "0", "0", "0"}, {0, 1, 1, 0, 0, 0, 0, 0}},
        {30110, 3, {"1", "Totals:", "0", "33", "0", "", "", ""}, {0, 1, 0, 0, 0, 0, 0, 0}},
        {30110, 4, {"2", "P1", "0", "LOCKED", "0", "0", "0", "0"}, {0, 1, 0, 1, 0, 0, 0, 0}},
        {30110, 6, {"2", "P3", "0", "22", "0", "0", "0", "0"}, {0, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const case_& c : cases) {
        const auto cells = row_texts(c.table, c.row);
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(std::string(cells[i].text), c.texts[i]) << c.table << " row " << c.row << " col " << i;
            EXPECT_EQ(cells[i].label_flag, c.labels[i]) << c.table << " row " << c.row << " col " << i;
        }
    }
}

TEST_F(browser_results_test, a_retaining_wall_reaction_row_names_the_wall_and_has_no_support_test)
{
    add_points(2);
    add_combination(true, true);
    fnd_results_available = 1;
    init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
    std::snprintf(fnd_retainingwall_values[0].label, label_size, "RW1");
    fnd_retaining_wall_count = 1;
    // The second row becomes the wall's; a rigid X at point 2 must not print "NC" on it.
    reaction_result& wall = fnd_results.combinations[0].reactions[1];
    wall.item = 1;
    wall.assembled = reaction_kind_wall;
    boundary_record& b = fnd_boundary_codes[fnd_boundary_record_count++];
    init_boundary_record(&b);
    b.joint = 1;
    b.codes[0] = 1;
    rows_of(30110);
    const auto cells = row_texts(30110, 1);
    EXPECT_STREQ(cells[1].text, "RW1");
    EXPECT_EQ(cells[1].label_flag, 1);
    EXPECT_STREQ(cells[2].text, "0");
    EXPECT_STREQ(cells[3].text, "11");
}

TEST_F(browser_results_test, a_table_without_cell_cases_shows_no_val_with_no_labels)
{
    fnd_results_available = 1;
    const auto cells = row_texts(30164, 0, "old");
    for (int32_t c = 0; c < 8; ++c) {
        EXPECT_STREQ(cells[c].text, "No Val");
        EXPECT_EQ(cells[c].label_flag, 0);
    }
    EXPECT_STREQ(cells[8].text, "old");  // past the table's columns nothing is written
}

TEST_F(browser_results_test, a_warning_longer_than_a_cell_is_cut_to_the_cell_and_terminated)
{
    const std::string long_text(240, 'w');
    add_warning_message(long_text.c_str());
    const auto cells = row_texts(12062, 0);
    EXPECT_EQ(std::string(cells[0].text), std::string(result_cell_text_size - 1, 'w'));
}

// ---------------------------------------------------------------------------------------------
// Column titles

TEST_F(browser_results_test, column_titles_follow_units_and_the_foundation_concrete_code)
{
    struct case_ { const char* what; int32_t table; int32_t column; const char* title; };
    global_params.fnd_concrete_code = 4;
    std::vector<case_> cases = {
        {"default units", 30103, 0, "LC"},
        {"default units", 30103, 1, "Label"},
        {"default units", 30103, 2, "UC"},
        {"default units", 30103, 3, "Soil Pressure[ksf]"},
        {"default units", 30103, 4, "Allowable Bearing[ksf]"},
        {"code 4 keeps Phi", 30126, 6, "Phi*Vny[k]"},
        {"code 4 drops Phi in beam design", 30105, 10, "Vny[k]"},
        {"squared dimension", 901, 2, "Bot x Steel[in^2]"},
    };
    for (const case_& c : cases)
        EXPECT_EQ(title(c.table, c.column), c.title) << c.what;

    units_selection.area_loads = 5;  // kPa
    units_selection.moments = 4;     // kN-m
    units_selection.lengths = 2;     // m
    units_selection.linear_forces = 4;  // kN/m
    refresh_unit_labels();
    global_params.fnd_concrete_code = 14;
    for (int32_t table : {30103, 30163, 30126, 30105})
        set_browser_column_titles(table, *browser_table_for_id(table));
    cases = {
        {"area load kPa", 30103, 3, "Soil Pressure[kPa]"},
        {"area load kPa", 30103, 4, "Allowable Bearing[kPa]"},
        {"moment per length", 30163, 1, "Phi * Mn Int[kN-m/m]"},
        {"linear force", 30163, 3, "Wall Phi *Vn[kN/m]"},
        {"code 14 drops Phi", 30126, 6, "Vny[k]"},
        {"code 14 drops Phi", 30105, 10, "Vny[k]"},
    };
    for (const case_& c : cases)
        EXPECT_EQ(title(c.table, c.column), c.title) << c.what;
}

TEST_F(browser_results_test, the_header_formatter_keeps_percent_signs_and_its_slot)
{
    const char* kip[] = {"k"};
    const std::string long_arg(80, 'x');
    const char* long_args[] = {long_arg.c_str()};
    struct case_ { const char* format; const char* const* args; int32_t count; std::string expected; };
    const case_ cases[] = {
        {"Ht [%%]", nullptr, 0, "Ht [%]"},
        {"_ of Ht", nullptr, 0, "_ of Ht"},
        {"Load 100%", nullptr, 0, "Load 100%"},   // a trailing percent stays
        {"%d [%s]", kip, 1, "%d [k]"},            // a percent that begins neither is copied
        {"Y[%s]", long_args, 1, ("Y[" + long_arg).substr(0, result_header_width - 1)},
    };
    for (const case_& c : cases) {
        char out[result_header_width];
        format_header(out, sizeof out, c.format, c.args, c.count);
        EXPECT_EQ(std::string(out), c.expected) << c.format;
    }
}

TEST_F(browser_results_test, an_id_without_a_table_has_no_record_and_no_titles)
{
    EXPECT_EQ(browser_table_for_id(593), nullptr);
    result_grid_def def;
    std::strcpy(def.grid.header_text[0], "untouched");
    set_browser_column_titles(593, def);
    EXPECT_STREQ(def.grid.header_text[0], "untouched");
}

// ---------------------------------------------------------------------------------------------
// Rows and the look-up table

TEST_F(browser_results_test, row_counts_are_the_same_by_item_and_follow_the_listed_flags)
{
    add_points(3);
    add_combination(true, true);
    add_combination(false, true);   // strength: no soil pressures
    add_combination(true, false);   // not solved
    fnd_slab_count = 2;
    fnd_results_available = 1;
    struct case_ { int32_t table; int32_t rows; };
    // 30110: (3 points + total) per solved combination; 30103: 3 per solved service combination;
    // 30141: every slab per solved service combination.
    const case_ cases[] = {{30110, 8}, {30103, 3}, {30109, 6}, {30141, 2}, {30143, 2}, {12062, 0}};
    for (int32_t by_item : {0, 1}) {
        results_listed_by_item = by_item;
        for (const case_& c : cases)
            EXPECT_EQ(rows_of(c.table).row_count, c.rows) << c.table << " by item " << by_item;
    }
    // Exclude After leaves listed flag 0: the row leaves the count.
    fnd_results.combinations[1].reactions[0].state = 0;
    EXPECT_EQ(rows_of(30110).row_count, 7);
    fnd_results_available = 0;
    EXPECT_EQ(rows_of(30110).row_count, 0);
}

// Frame programs: joint deflections count the listed joints of the combinations marked to solve;
// the frequency table one line per mode, the residual line and the total; the mode shape table a
// line per joint; nothing without the results that feed them.
TEST_F(browser_results_test, frame_row_counts_follow_listed_joints_modes_and_joints)
{
    product_variant_guard frame{2};
    joint_count = 3;
    three_frame_combinations();
    frame_combination_results.assign(3, {});
    for (frame_combination_tables& t : frame_combination_results) {
        t.deflections.resize(3);
        for (int32_t j = 0; j < 3; ++j)
            t.deflections[static_cast<size_t>(j)].header = {j, 1, -1};
    }
    frame_combination_results[2].deflections[1].header.state = 0;  // excluded
    dynamic_solution_modes[0] = 4;
    dynamic_solution_modes[2] = 2;

    EXPECT_EQ(result_table_rows(710), 0);  // no static solution yet
    EXPECT_EQ(result_table_rows(808), 0);
    EXPECT_EQ(result_table_rows(809), 0);
    frame_solution_done = 1;
    dynamic_results_present = 1;
    struct case_ { int32_t table; int32_t rows; };
    const case_ cases[] = {{710, 3 + 2}, {808, 4 + 1}, {809, 3}, {30110, 0}, {12345, -1}};
    for (int32_t by_item : {0, 1}) {
        results_listed_by_item = by_item;
        for (const case_& c : cases)
            EXPECT_EQ(result_table_rows(c.table), c.rows) << c.table << " by item " << by_item;
    }
    residual_mode_included = 1;
    EXPECT_EQ(result_table_rows(808), 4 + 2);
    // The floor program's lateral solution shows an eccentric mass case: its modes and the total.
    floor_3d_mode = 1;
    frequency_mass_case = 2;
    EXPECT_EQ(result_table_rows(808), 2 + 1);
    floor_3d_mode = 0;
    frequency_mass_case = 0;
    residual_mode_included = 0;
    dynamic_results_present = 0;
    frame_solution_done = 0;
    frame_combination_results.clear();
    for (int32_t& modes : dynamic_solution_modes)
        modes = 0;
}

// Member code checks: one line per member record of each solved combination, from the store of
// the table's family.
TEST_F(browser_results_test, frame_code_check_rows_count_the_member_records_of_solved_combinations)
{
    product_variant_guard frame{2};
    member_count = 3;
    three_frame_combinations();
    auto records = [](std::initializer_list<int32_t> members) {
        std::vector<member_check_record> out;
        for (int32_t m : members) {
            member_check_record r;
            r.member = m;
            out.push_back(r);
        }
        return out;
    };
    unity_results = {records({0, 1, 2}), records({0, 1, 2}), records({0, 2, 7})};  // 7: no such member
    wood_unity_results = {records({1})};
    frame_combination_results.assign(3, {});
    for (frame_combination_tables& t : frame_combination_results) {
        t.deflections.resize(2);
        for (int32_t j = 0; j < 2; ++j)
            t.deflections[static_cast<size_t>(j)].header = {j, 1, -1};
    }
    frame_solution_done = 1;

    // The frame tables have no sheet definitions yet, so only their counts can be asked for.
    for (int32_t by_item : {0, 1}) {
        results_listed_by_item = by_item;
        for (int32_t steel : {712, 716, 801, 803})
            EXPECT_EQ(result_table_rows(steel), 5) << steel;  // combination 1 unsolved, member 7 unknown
        EXPECT_EQ(result_table_rows(804), 1);
        EXPECT_EQ(result_table_rows(810), 0);
        EXPECT_EQ(result_table_rows(912), 0);
        EXPECT_EQ(result_table_rows(710), 4);
    }
    frame_solution_done = 0;
    EXPECT_EQ(result_table_rows(801), 0);
    unity_results.clear();
    wood_unity_results.clear();
    frame_combination_results.clear();
}

// Exclude After keeps the rows up to the record under the cursor: by combination the rest of its
// block and every later combination go, by item every later item in every combination.
// Unexclude lists them again; a record without a result is never touched.
TEST_F(browser_results_test, exclude_after_keeps_the_rows_up_to_the_current_record)
{
    add_points(3);
    for (int32_t k = 0; k < 3; ++k)
        add_combination(true, true);
    fnd_results_available = 1;
    fnd_results.combinations[0].reactions[3].state = 2;  // no result
    ASSERT_EQ(rows_of(30110).row_count, 3 + 4 + 4);

    // Row 5 is the third record of the second combination (rows 3 to 6).
    exclude_rows_after(30110, 5);
    EXPECT_EQ(rows_of(30110).row_count, 3 + 3);
    EXPECT_EQ(fnd_results.combinations[1].reactions[2].state, 1);
    EXPECT_EQ(fnd_results.combinations[1].reactions[3].state, 0);
    EXPECT_EQ(fnd_results.combinations[2].reactions[0].state, 0);
    unexclude_table_results(30110);
    EXPECT_EQ(rows_of(30110).row_count, 11);
    EXPECT_EQ(fnd_results.combinations[0].reactions[3].state, 2);

    // By item, row 4 belongs to point 2 (rows 3 to 5): points 3 and the totals go everywhere.
    results_listed_by_item = 1;
    ASSERT_EQ(rows_of(30110).row_key2[4], 1);
    exclude_rows_after(30110, 4);
    EXPECT_EQ(rows_of(30110).row_count, 2 * 3);
    unexclude_table_results(30110);

    for (int32_t row : {-1, 11})
        exclude_rows_after(30110, row);
    exclude_rows_after(30141, 0);  // no exclusion in this table
    EXPECT_EQ(rows_of(30110).row_count, 11);
}

TEST_F(browser_results_test, by_item_rows_follow_combination_order_or_the_sorted_positions)
{
    add_points(2);
    for (int32_t k = 0; k < 3; ++k)
        add_combination(true, true);
    fnd_results_available = 1;
    results_listed_by_item = 1;
    // Unsorted: positions -1, each reaction row's combinations in order; the totals group last.
    result_grid_def& def = rows_of(30110);
    ASSERT_EQ(def.row_count, 9);
    EXPECT_EQ(def.row_key1, (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(def.row_key2, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(def.row_group_start, (std::vector<int32_t>{1, 0, 0, 1, 0, 0, 1, 0, 0}));
    // Sorted: row 0's combinations at positions 2, 0, 1.
    const int32_t positions[] = {2, 0, 1};
    for (int32_t k = 0; k < 3; ++k)
        fnd_results.combinations[static_cast<size_t>(k)].reactions[0].rank = positions[k];
    rows_of(30110);
    EXPECT_EQ(std::vector<int32_t>(def.row_key1.begin(), def.row_key1.begin() + 3), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(def.row_group_start[0], 1);
    // By combination the same rows come combination-major.
    results_listed_by_item = 0;
    rows_of(30110);
    EXPECT_EQ(def.row_key1, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
}

TEST_F(browser_results_test, beam_section_rows_give_the_station_of_each_shown_section)
{
    fnd_beam_count = 1;
    fnd_beams[0].member_flags = 0x12;
    fnd_results.num_sections = 9;
    fnd_results.num_sections_display = 5;
    fnd_results.num_sections_between = 1;
    add_combination(false, true);
    fnd_results.combinations[0].beam_forces.assign(9, force_result{});
    fnd_results.combinations[0].beam_forces[0].header = {0, 1, -1};
    fnd_results_available = 1;
    const result_grid_def& def = rows_of(30104);
    ASSERT_EQ(def.row_count, 5);
    EXPECT_EQ(def.row_key3, (std::vector<int32_t>{0, 2, 4, 6, 8}));
}

// ---------------------------------------------------------------------------------------------
// Column descriptions

TEST_F(browser_results_test, column_descriptions_give_the_quantity_and_its_current_unit)
{
    struct case_ { int32_t variant; int32_t table; int32_t column; bool found; const char* description; const char* unit; };
    const case_ cases[] = {
        {3, 30103, 3, true, "Soil Pressure", "\tksf"},
        {3, 30103, 1, true, "Point Label", ""},
        {3, 30103, 5, false, "", ""},           // past the last entry
        {3, 30103, -1, false, "", ""},
        {3, 12062, 0, false, "", ""},           // the warning log has none
        {3, 900, 0, true, "Point footing is assigned to", ""},
        {2, 900, 0, true, "Joint footing is assigned to", ""},
        {1, 30103, 3, false, "", ""},           // the 2D program lacks the soil pressures
        {1, 30163, 1, true, "Phi * Mn Internal", "\tk-ft"},
        {3, 30121, 6, true, "Polar Moment of Inertia about the Local xx Axis", "\tin^4"},
    };
    for (const case_& c : cases) {
        product_variant_guard variant(c.variant);
        const char* description = nullptr;
        char unit[40];
        EXPECT_EQ(column_description_texts(c.table, c.column, &description, unit, sizeof unit), c.found) << c.table;
        EXPECT_STREQ(description, c.description) << c.table << " " << c.column;
        EXPECT_STREQ(unit, c.unit) << c.table << " " << c.column;
    }
    units_selection.area_loads = 5;
    refresh_unit_labels();
    const char* description = nullptr;
    char unit[40];
    column_description_texts(30103, 3, &description, unit, sizeof unit);
    EXPECT_STREQ(unit, "\tkPa");
}

TEST_F(browser_results_test, saved_column_widths_are_clamped_when_the_definition_is_rebuilt)
{
    grid_width_entry& saved = grid_col_widths[0];
    saved = {};
    saved.table_id = 30110;
    saved.widths[0] = 5000;   // as read from a damaged settings file
    saved.widths[1] = -3;
    result_grid_def& def = *browser_table_for_id(30110);
    results_grid_def(30110, def);
    saved = {};
    EXPECT_EQ(def.grid.col_count, 8);
    EXPECT_EQ(def.grid.col_width[0], grid_max_saved_width);
    EXPECT_EQ(def.grid.col_width[1], grid_default_col_width);
    EXPECT_EQ(def.grid.col_left[1], result_row_number_width + grid_max_saved_width);
    EXPECT_STREQ(def.window_name, "Point Reactions");
}
