// The foundation's area, point and line load sheets (one load category at a time, written back
// into the whole table) and the load categories summary.
#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/fnd_tables.h"
#include "model/load_lists.h"
#include "sheets/grid_definitions.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_labels.h"

namespace {

constexpr int32_t area = 30003, point_loads = 30004, line_loads = 30005, categories = 30014;
constexpr int32_t dead = 0, live = 1;

void set_label(char* field, const char* text) { set_padded_text(field, text, 32); }

void area_load(const char* label, int32_t category, double magnitude)
{
    fnd_area_load& a = fnd_area_loads[fnd_area_load_count++];
    init_fnd_area_load(&a);
    set_label(a.label, label);
    a.category = category;
    a.magnitude = magnitude;
}

// Points P1 and P2; area loads A1 (DL), A2 (LL), A3 (DL); point loads DL at P1, LL Y 5 at P2, LL
// X 0 at P1; a LL line load P1-P2. The sheets show the live loads.
void build_loads()
{
    grid_test::add_points(2);
    set_label(fnd_points[0].label, "P1");
    set_label(fnd_points[1].label, "P2");
    area_load("A1", dead, 0.1);
    area_load("A2", live, 0.05);
    area_load("A3", dead, 0.2);
    add_fnd_point_load(dead, 1, 'Y', 7.0);
    add_fnd_point_load(live, 2, 'Y', 5.0);
    add_fnd_point_load(live, 1, 'X', 0.0);
    fnd_line_load& l = fnd_line_loads[fnd_line_load_count++];
    init_fnd_line_load(&l);
    l.category = live;
    l.start_point = 1;
    l.end_point = 2;
    l.start_magnitude = 1.5;
    cur_point_load_category = cur_line_load_category = cur_area_load_category = live;
    load_current_blc_loads(0);
}

std::string cell(int32_t table, int32_t row, int32_t column) { return grid_test::input_cell(table, row, column); }

int32_t commit(int32_t table, int32_t row, int32_t column, const char* typed)
{
    int32_t repaint = -1;
    store_cell_value(grid_definition_of(table), row, column, &repaint, typed);
    return error_id;
}

struct load_case {
    const char* name;
    int32_t table, row, column;
    const char* typed;
    int32_t error;       // expected error_id, 0 accepted
    const char* shown;   // the cell afterwards
};

class load_sheet_commit : public fnd_state_test, public ::testing::WithParamInterface<load_case> {};

} // namespace

TEST_P(load_sheet_commit, StoresOrRefuses)
{
    const load_case& c = GetParam();
    spreaddecimal = 3;
    build_loads();
    EXPECT_EQ(commit(c.table, c.row, c.column, c.typed), c.error);
    EXPECT_EQ(cell(c.table, c.row, c.column), c.shown);
    if (c.error && c.error != 1006) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    loads, load_sheet_commit,
    ::testing::Values(
        load_case{"AreaLabelOfALoadInAnotherCategory", area, 0, 0, "a3", 1008, "A2"},
        load_case{"AreaLabelBlank", area, 0, 0, "  ", 1006, "A2"},
        load_case{"AreaLabelOwnInOtherCase", area, 0, 0, "a2", 0, "a2"},
        load_case{"AreaMagnitudeZeroShowsEmpty", area, 0, 1, "0", 0, ""},
        load_case{"AreaMagnitudeNegative", area, 0, 1, "-2.5", 0, "-2.5"},
        load_case{"PointAtUnknownPoint", point_loads, 0, 0, "P9", 1010, "P2"},
        load_case{"PointAtLabelInOtherCase", point_loads, 0, 0, "p1", 0, "P1"},
        load_case{"DirectionForceY", point_loads, 0, 1, "Y", 0, "Y"},
        load_case{"DirectionLowerCaseIsAMoment", point_loads, 0, 1, "y", 0, "MY"},
        load_case{"DirectionMomentTyped", point_loads, 0, 1, " mz", 0, "MZ"},
        load_case{"DirectionMomentUpperCase", point_loads, 0, 1, "MX", 0, "MX"},
        load_case{"DirectionUnknown", point_loads, 0, 1, "W", 1042, "Y"},
        load_case{"DirectionMomentOfNoAxis", point_loads, 0, 1, "MW", 1042, "Y"},
        load_case{"DirectionBlank", point_loads, 0, 1, " ", 1042, "Y"},
        load_case{"PointMagnitudeZeroShowsEmpty", point_loads, 1, 2, "0", 0, ""},
        load_case{"LineStartUnknown", line_loads, 0, 0, "nowhere", 1010, "P1"},
        load_case{"LineEndPoint", line_loads, 0, 1, "P1", 0, "P1"},
        load_case{"LineEndMagnitude", line_loads, 0, 3, "2.5", 0, "2.5"},
        load_case{"LineEndMagnitudeZeroShowsEmpty", line_loads, 0, 3, "0", 0, ""}),
    [](const ::testing::TestParamInfo<load_case>& info) { return std::string(info.param.name); });

// An accepted edit of a live load goes back into the whole table at that load's place; the dead
// loads around it stay, and a refused edit changes nothing.
TEST_F(fnd_state_test, LoadEditsGoBackIntoTheWholeTable)
{
    build_loads();
    EXPECT_EQ(commit(point_loads, 1, 2, "-3"), 0);
    EXPECT_EQ(fnd_point_loads[2].magnitude, -3.0);
    EXPECT_EQ(fnd_point_loads[0].magnitude, 7.0);
    EXPECT_EQ(fnd_point_loads[1].magnitude, 5.0);
    EXPECT_EQ(commit(point_loads, 0, 1, "mz"), 0);
    EXPECT_EQ(fnd_point_loads[1].direction, 'z');
    EXPECT_EQ(commit(point_loads, 0, 1, "W"), 1042);
    EXPECT_EQ(fnd_point_loads[1].direction, 'z');

    // The renamed area load keeps its label after the category changes and back.
    EXPECT_EQ(commit(area, 0, 0, "Roof"), 0);
    cur_area_load_category = dead;
    load_current_blc_loads(0);
    EXPECT_EQ(cell(area, 0, 0), "A1");
    EXPECT_EQ(cell(area, 1, 0), "A3");
    cur_area_load_category = live;
    load_current_blc_loads(0);
    EXPECT_EQ(cell(area, 0, 0), "Roof");
    EXPECT_EQ(std::string(fnd_area_loads[1].label, 4), "Roof");

    EXPECT_EQ(commit(line_loads, 0, 2, "4"), 0);
    EXPECT_EQ(fnd_line_loads[0].start_magnitude, 4.0);
}

// The summary lists the categories that have loads, with empty counts for the kinds they lack,
// and takes no edits.
TEST_F(fnd_state_test, LoadCategoriesListTheUsedCategoriesWithTheirCounts)
{
    build_loads();
    const grid_def* def = grid_definition_of(categories);
    ASSERT_NE(find_sheet_definition(categories), nullptr);
    EXPECT_EQ(find_sheet_definition(categories)->row_count(), 2);
    EXPECT_EQ(cell(categories, 0, 0), "DL");
    EXPECT_EQ(cell(categories, 0, 1), "1");
    EXPECT_EQ(cell(categories, 0, 2), "");
    EXPECT_EQ(cell(categories, 0, 3), "2");
    EXPECT_EQ(cell(categories, 1, 0), "LL");
    EXPECT_EQ(cell(categories, 1, 1), "2");
    EXPECT_EQ(cell(categories, 1, 2), "1");
    EXPECT_EQ(cell(categories, 1, 3), "1");
    int32_t repaint = -1;
    store_cell_value(def, 0, 1, &repaint, "9");
    EXPECT_EQ(cell(categories, 0, 1), "1");
}

// The code column's help line is the full name of the category on the current row.
TEST_F(fnd_state_test, LoadCategoryHelpLineNamesTheRowsCategory)
{
    build_loads();
    static std::string shown;
    WNDCLASS status_class = {};
    status_class.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == 1025 && wp == 0) {
            shown = reinterpret_cast<const char*>(lp);
            return 1;
        }
        return DefWindowProc(w, m, wp, lp);
    };
    status_class.lpszClassName = "Category Status Catcher";
    RegisterClass(&status_class);
    HWND saved_main = main_window;
    main_window = CreateWindowEx(0, "Category Status Catcher", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    status_help_text(categories, 0, 0, 2);
    EXPECT_EQ(shown, "Dead Load");
    status_help_text(categories, 0, 1, 2);
    EXPECT_EQ(shown, "Live Load");
    status_help_text(categories, 1, 1, 2);
    EXPECT_EQ(shown, "");  // the counts have no help line
    DestroyWindow(main_window);
    main_window = saved_main;
}

// The point load magnitude carries two units in its header and help line.
TEST_F(fnd_state_test, PointLoadMagnitudeShowsForceAndMomentUnits)
{
    build_loads();
    grid_def* def = grid_definition_of(point_loads);
    grid_unit_headers(point_loads, def);
    EXPECT_EQ(std::string(def->header_text[2]),
              "Magnitude[" + std::string(units_labels[label_slot_forces]) + "," + units_labels[label_slot_moments] + "]");
    EXPECT_EQ(std::string(grid_definition_of(line_loads)->sheet_title), "Line Loads ");
}
