#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_format.h"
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
