#include <gtest/gtest.h>

#include <string>

#include "settings/grid_col_widths.h"
#include "settings/global_params.h"
#include "tests/results/browser_results_fixture.h"

namespace {

class result_definition_test : public browser_results_test {
protected:
    void SetUp() override
    {
        browser_results_test::SetUp();
        for (grid_width_entry& e : grid_col_widths)
            e = {};
    }
    void TearDown() override
    {
        for (grid_width_entry& e : grid_col_widths)
            e = {};
        browser_results_test::TearDown();
    }

    static grid_width_entry& saved_row(int32_t slot, int32_t table_id, std::initializer_list<int32_t> widths)
    {
        grid_width_entry& e = grid_col_widths[slot];
        e.table_id = table_id;
        for (int32_t c = 0; c < grid_width_columns; ++c)
            e.widths[c] = 70 + c;
        int32_t c = 0;
        for (int32_t w : widths)
            e.widths[c++] = w;
        return e;
    }

    static result_grid_def filled(int32_t table_id)
    {
        result_grid_def def;
        results_grid_def(table_id, def);
        return def;
    }
};

} // namespace

TEST_F(result_definition_test, saved_widths_are_cut_at_800_the_later_row_wins_and_a_missing_row_gives_60)
{
    saved_row(3, 30103, {80, 80, 900, 800});
    result_grid_def def = filled(30103);
    EXPECT_EQ(def.grid.col_width[0], 80);
    EXPECT_EQ(def.grid.col_width[2], 800);  // cut
    EXPECT_EQ(def.grid.col_width[3], 800);  // exactly 800 stays
    EXPECT_EQ(def.grid.col_width[39], 70 + 39);  // beyond the count, as saved

    saved_row(10, 30103, {90, 91});
    def = filled(30103);
    EXPECT_EQ(def.grid.col_width[0], 90);
    EXPECT_EQ(def.grid.col_width[1], 91);

    def = filled(30110);
    for (int32_t c = 0; c < grid_max_columns; ++c)
        EXPECT_EQ(def.grid.col_width[c], 60) << c;
}

TEST_F(result_definition_test, factory_widths_give_the_column_edges_and_the_initial_window_width)
{
    set_grid_width_defaults(0);
    result_grid_def def = filled(30103);
    const int32_t edges[] = {50, 130, 210, 330, 450, 570};
    for (int32_t c = 0; c <= 5; ++c)
        EXPECT_EQ(def.grid.col_left[c], edges[c]) << c;
    // edge 5 + the scroll bar (15) + 10, on a screen wider than 695 pixels
    ASSERT_GT(GetSystemMetrics(SM_CXSCREEN), 695);
    EXPECT_EQ(def.grid.win_w, 595);
    EXPECT_EQ(def.grid.win_x, CW_USEDEFAULT);

    // A table wider than the screen allows keeps the default width.
    for (grid_width_entry& e : grid_col_widths)
        if (e.table_id == 30135)
            e.table_id = 0;
    saved_row(399, 30135, {800, 800, 800, 800});
    def = filled(30135);
    EXPECT_EQ(def.grid.win_w, CW_USEDEFAULT);

    // Resetting one table writes its factory row back over the saved one.
    set_grid_width_defaults(30135);
    EXPECT_EQ(filled(30135).grid.col_width[0], 75);
    EXPECT_EQ(filled(12062).grid.col_width[0], 600);
}

TEST_F(result_definition_test, each_table_has_its_menu_toolbar_tab_group_and_column_kinds)
{
    set_grid_width_defaults(0);
    struct case_ {
        int32_t table; const char* menu; int32_t toolbar; int32_t tab; int32_t top; int32_t count;
        int32_t column; const char* header; int32_t kind; int32_t width;
    };
    const case_ cases[] = {
        {30103, "BROWSER_POPUP_MENU", 857, 30146, 32, 5, 2, "UC", 98, 120},
        {30143, "FND_SAFETYFACTOR_BROWSER_POPUP_MENU", 857, 30146, 32, 6, 1, "Label ", 97, 80},
        {30109, "BROWSER_POPUP_MENU", 857, -1, 0, 5, 3, "X Rotation [rad]", 95, 60},
        {30104, "MEMBER_BROWSER_POPUP_MENU", 856, -1, 0, 6, 2, "Sec", 99, 30},
        {30105, "FND_PED_BROWSER_POPUP_MENU", 868, -1, 0, 11, 9, "Phi*Mnz Bot[k-ft]", 93, 80},
        {30108, "FND_BROWSER_DESIGNSTRIP_POPUP_MENU", 868, 524, 32, 9, 3, "Governing Design Cut for UC Top", 95, 100},
        {30129, "FND_PILE_BROWSER_POPUP_MENU", 40000, 30128, 32, 11, 6, "Comp[k]", 95, 80},
        {30141, "FND_SAFETYFACTOR_BROWSER_POPUP_MENU", 40000, 30140, 32, 8, 7, "Ms-ZZ/Mo-ZZ", 200, 130},
        {902, "FOOTING_BROWSER_POPUP_MENU", 868, 512, 32, 11, 3, "Bearing Pressure[ksf]", 99, 75},
        {30166, "FND_RETAINWALL_BROWSER_POPUP_MENU", 868, 30160, 32, 10, 6, "MOT[k-ft/ft]", 99, 80},
        {12062, "FND_BROWSER_POPUP_MENU", 864, -1, 0, 1, 0, "Message", 99, 600},
    };
    for (const case_& c : cases) {
        const result_grid_def def = filled(c.table);
        const grid_def& g = def.grid;
        EXPECT_STREQ(g.popup_menu, c.menu) << c.table;
        EXPECT_EQ(g.toolbar_kind, c.toolbar) << c.table;
        EXPECT_EQ(g.tab_group, c.tab) << c.table;
        EXPECT_EQ(def.grid_top, c.top) << c.table;
        EXPECT_EQ(g.col_count, c.count) << c.table;
        EXPECT_STREQ(g.header_text[c.column], c.header) << c.table;
        EXPECT_EQ(g.col_kind[c.column], c.kind) << c.table;
        EXPECT_EQ(g.col_width[c.column], c.width) << c.table;
        EXPECT_STREQ(def.window_name, g.sheet_title) << c.table;
        // Columns beyond the count keep blank formats and no kind.
        EXPECT_STREQ(def.header_formats[c.count], " ") << c.table;
        EXPECT_EQ(g.col_kind[c.count], 0) << c.table;
    }
    EXPECT_STREQ(filled(30109).grid.sheet_title, "Point Deflections ");
    EXPECT_STREQ(filled(12062).grid.sheet_title, " Warning Log");
}

TEST_F(result_definition_test, an_id_without_a_definition_keeps_the_defaults)
{
    result_grid_def def = filled(767);
    EXPECT_EQ(def.grid.col_count, 0);
    EXPECT_STREQ(def.grid.sheet_title, "");
    EXPECT_STREQ(def.grid.header_text[0], "");
    EXPECT_STREQ(def.header_formats[0], " ");
    EXPECT_EQ(def.grid.col_width[0], 60);
    EXPECT_EQ(def.grid.tab_group, -1);
}

TEST_F(result_definition_test, the_two_dimensional_program_shows_five_reaction_columns)
{
    product_variant_guard two_d{1};
    const result_grid_def def = filled(30110);
    ASSERT_EQ(def.grid.col_count, 5);
    const char* headers[] = {"LC", "Point Label", "X [k]", "Y [k]", "MZ [k-ft]"};
    for (int32_t c = 0; c < 5; ++c)
        EXPECT_STREQ(def.grid.header_text[c], headers[c]) << c;
}
