// The unity text rule of the detail report blocks, by table: the plain form, the header form with
// its note codes, and the exceptions of the blocks that clamp or do not clamp.
#include "reports/unity_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct unity_case {
    double value;
    unity_form form;
    int32_t last_note;
    const char* text;
    bool dark_red;
};

TEST(UnityText, FollowsTheRuleOfEachForm)
{
    const unity_case cases[] = {
        {0.5, unity_form::standard, 117, "0.500 ", false},
        {9.999, unity_form::standard, 117, "9.999 ", false},   // exactly the limit keeps its number
        {9.9991, unity_form::standard, 117, "9.999+", true},
        {95.0, unity_form::standard, 117, "9.999+", true},      // tables do not read note codes
        {12.345678, unity_form::standard, 117, "9.999+", true},
        {-0.25, unity_form::standard, 117, "-0.250", false},
        {95.0, unity_form::governing, 117, "No Calc", true},
        {117.0, unity_form::governing, 117, "No Calc", true},
        {118.0, unity_form::governing, 117, "9.999 ", false},   // past the last note code: clamped
        {118.0, unity_form::governing, 120, "No Calc", true},   // frame members know codes to 120
        {900.0, unity_form::governing, 117, "No Calc", true},
        {910.0, unity_form::governing, 117, "No Calc", true},
        {150.0, unity_form::governing, 120, "9.999 ", false},   // frame header: 150 becomes 9.999
        {95.5, unity_form::governing, 117, "9.999 ", false},    // not a whole code
        {50.0, unity_form::governing, 117, "9.999+", true},
        {0.75, unity_form::governing, 117, "0.750 ", false},
        {12.7, unity_form::clamped, 117, "9.999 ", false},      // frame wood block: no plus sign
        {3.25, unity_form::clamped, 117, "3.250 ", false},
        {3.25, unity_form::unclamped, 117, "3.250 ", false},    // frame steel summary
        {15.5, unity_form::unclamped, 117, "15.500", false},
    };
    for (const unity_case& c : cases) {
        const unity_text_result result = unity_text(c.value, c.form, c.last_note);
        EXPECT_EQ(result.text, c.text) << c.value << " form " << static_cast<int>(c.form);
        EXPECT_EQ(result.dark_red, c.dark_red) << c.value << " form " << static_cast<int>(c.form);
    }
}

TEST(UnityText, NoteCodesPrintTheirNoticeWhenOneIsGiven)
{
    auto notice = [](int32_t code) -> const char* { return code == 92 ? "Slender Element" : ""; };
    EXPECT_EQ(unity_text(92.0, unity_form::governing, 120, notice).text, "Slender Element");
    EXPECT_EQ(unity_text(93.0, unity_form::governing, 120, notice).text, "No Calc");
}

struct header_case {
    double bending;
    double shear;
    const char* text;
};

TEST(UnityText, HeaderChoosesBetweenBendingAndShear)
{
    const header_case cases[] = {
        {95.0, 0.2, "No Calc"},
        {50.0, 0.2, "9.999+ (bending)"},
        {120.0, 0.2, "9.999  (bending)"},   // no note code: 9.999 with "%-6.3f"
        {0.5, 12.0, "9.999  (shear)"},      // shear clamped to 9.999
        {0.4, 0.4, "0.400  (bending)"},     // equal values: the bending text
        {0.4, 0.41, "0.410  (shear)"},
        {120.0, 12.0, "9.999  (bending)"},  // both become 9.999: bending
        {95.0, 12.0, "No Calc"},
        {0.0, 0.0, "0.000  (bending)"},
    };
    for (const header_case& c : cases) {
        const unity_text_result result = governing_unity_header(c.bending, c.shear);
        EXPECT_EQ(result.text, c.text) << c.bending << " / " << c.shear;
        EXPECT_TRUE(result.dark_red);
    }
}

}  // namespace
