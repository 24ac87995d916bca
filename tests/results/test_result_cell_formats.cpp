#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "sheets/browser_rows.h"
#include "sheets/result_cell_formats.h"

TEST(result_cell_formats, numbers_notes_locations_and_lines_follow_the_shared_conventions)
{
    struct unity { double value; const char* text; };
    const unity unities[] = {{0.5, ".500"}, {1.5, "1.500"}, {12.0, "9.999"}, {90.0, "9.999"}, {0.857, ".857"}};
    for (const unity& u : unities) {
        char text[16];
        format_unity_check(u.value, text, sizeof text);
        EXPECT_STREQ(text, u.text) << u.value;
    }

    browsedecimal = 3;
    struct reaction { double value; const char* text; };
    const reaction reactions[] = {{1.2345e12, "LOCKED"}, {1.234e-10, "NC"}, {2.5, "2.5"}};
    for (const reaction& r : reactions) {
        char text[32];
        format_reaction_value(r.value, text, sizeof text);
        EXPECT_STREQ(text, r.text) << r.value;
    }

    // Location = clear length / (stations - 1) * (station - 1); one station gives 0.
    struct location { double length; int32_t stations; int32_t station; double at; };
    const location locations[] = {{20.0, 5, 1, 0.0}, {20.0, 5, 3, 10.0}, {20.0, 5, 5, 20.0}, {20.0, 1, 1, 0.0}};
    for (const location& l : locations)
        EXPECT_DOUBLE_EQ(member_station_location(l.length, l.stations, l.station), l.at);

    // Envelope rows come in pairs: row 7 is the minimum line of the fourth item (item 3).
    EXPECT_TRUE(envelope_maximum_line(6));
    EXPECT_FALSE(envelope_maximum_line(7));
}

TEST(result_cell_formats, a_note_ends_the_row_with_its_blanks_kept)
{
    std::vector<result_cell> cells(6);
    for (result_cell& c : cells) {
        set_cell_text(c, "No Val");
        c.label_flag = 0;
    }
    const char* note = code_check_note(check_steel, 91);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(code_check_note(check_steel, 90), nullptr);
    EXPECT_EQ(write_check_note(cells.data(), 2, 6, note), 0);
    EXPECT_EQ(std::string(cells[2].text), "  - Steel code check not calculated -                         ");
    EXPECT_EQ(cells[2].label_flag, 1);
    EXPECT_STREQ(cells[1].text, "No Val");
    for (int c = 3; c < 6; ++c)
        EXPECT_STREQ(cells[c].text, "");
}

TEST(result_cell_formats, stored_checks_are_notes_only_where_the_family_has_that_code)
{
    struct case_ { check_family family; double value; int32_t steel_code; int32_t result; const char* text; };
    const case_ cases[] = {
        {check_steel, 0.5, 0, 1, ".500"},
        {check_steel, 90.0, 0, 1, "9.999"},   // above 89 but no note of the table
        {check_steel, 91.0, 0, 0, "  - Steel code check not calculated -                         "},
        {check_steel, 119.0, 0, 0, " - Rho >= 1.0 (Eqn 6.29), No code check calculated - "},
        {check_steel, 900.0, 303, 0, " - P-Delta analysis required for all AISC 360-05 Load Combinations - "},
        {check_steel, 900.0, 404, 0, " - P-Delta analysis required for all AISC 360-10 Load Combinations - "},
        {check_steel, 900.0, 9, 0, "  - P-Delta analysis required for all LRFD combinations -     "},
        {check_steel, 910.0, 72, 0, "  - P-Delta analysis required for all CSA S16-05 combinations - "},
        {check_steel, 910.0, 7, 0, "  - P-Delta analysis required for all CAN/CSA S16.1-94 combinations - "},
        {check_wood, 98.0, 0, 0, "  - Glulam Members only checked for NDS 2001                  "},
        {check_wood, 99.0, 0, 1, "9.999"},
        {check_cold_formed, 96.0, 0, 0, "  - Euler Buckling Exceeded (Sect C5.2)                       "},
        {check_aluminum, 97.0, 0, 0, " - This load combination was not selected for aluminum design -"},
        {check_aluminum, 92.0, 0, 1, "9.999"},
    };
    for (const case_& c : cases) {
        std::vector<result_cell> cells(5);
        for (result_cell& cell : cells)
            set_cell_text(cell, "No Val");
        EXPECT_EQ(format_code_check(c.family, c.value, c.steel_code, cells.data(), 2, 5), c.result) << c.value;
        EXPECT_EQ(std::string(cells[2].text), c.text) << c.value;
        // A note empties the cells right of it; a number leaves them alone.
        EXPECT_STREQ(cells[4].text, c.result == 0 ? "" : "No Val") << c.value;
    }
}

TEST(result_cell_formats, equation_names_bending_values_sources_and_item_labels)
{
    struct equation { int32_t k; const char* name; };
    for (const equation& e : {equation{1, "H1-1"}, equation{5, "AppB"}, equation{8, "AF14"}, equation{9, ""},
                              equation{0, ""}}) {
        char name[8];
        governing_equation_name(e.k, name, sizeof name);
        EXPECT_STREQ(name, e.name) << e.k;
    }

    // The 2D layouts show y-y for a member turned exactly 90 or 270 degrees.
    member_record members[3] = {};
    members[0].rotate = 90.0;
    members[1].rotate = 270.0;
    members[2].rotate = 45.0;
    member_record* saved_members = bm_data;
    const int32_t saved_count = member_count;
    bm_data = members;
    member_count = 3;
    {
        product_variant_guard two_d{1};
        EXPECT_EQ(two_d_bending_value(0, 1.0, 2.0), 2.0);
        EXPECT_EQ(two_d_bending_value(1, 1.0, 2.0), 2.0);
        EXPECT_EQ(two_d_bending_value(2, 1.0, 2.0), 1.0);
        EXPECT_EQ(two_d_bending_value(7, 1.0, 2.0), 1.0);
    }
    {
        product_variant_guard three_d{2};
        EXPECT_EQ(two_d_bending_value(0, 1.0, 2.0), 1.0);
    }
    bm_data = saved_members;
    member_count = saved_count;

    struct source { int32_t variant; int32_t source; const char* text; };
    const source sources[] = {{2, 0, "3(FL)"}, {0, 0, "3"}, {3, 2, "3(3D)"}, {2, 2, "3"}, {2, 1, "3"}};
    for (const source& s : sources) {
        product_variant_guard variant{s.variant};
        char text[16];
        format_combination_source(3, s.source, text, sizeof text);
        EXPECT_STREQ(text, s.text) << s.variant << " " << s.source;
    }

    // Outside the 3D program the seismic checks apply to every member.
    {
        product_variant_guard foundation{3};
        EXPECT_TRUE(overstrength_governs(0, 1.0, 1.00001));
        EXPECT_FALSE(overstrength_governs(0, 1.0, 1.0000001));
    }

    result_grid_def def;
    def.row_group_start = {1, 0, 0, 1};
    const int32_t saved_listing = results_listed_by_item;
    results_listed_by_item = 1;
    EXPECT_TRUE(item_label_shown(def, 0));
    EXPECT_FALSE(item_label_shown(def, 1));
    EXPECT_TRUE(item_label_shown(def, 3));
    results_listed_by_item = 0;
    EXPECT_TRUE(item_label_shown(def, 1));
    results_listed_by_item = saved_listing;
}
