// The footing report's combination text and the frame combination test of the footing design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "design/design_all_footings.h"
#include "design/footing_combination_text.h"
#include "design/footing_sizing.h"
#include "model/frame_load_state.h"
#include "model/frame_tables.h"
#include "tests/support/program/fnd_state.h"

namespace {

class footing_combination_text_test : public fnd_state_test {
protected:
    void TearDown() override
    {
        footing_LC_count = 0;
        moving_load_count = 0;
        std::fill(blc_category, blc_category + basic_load_case_capacity, -1);
        fnd_state_test::TearDown();
    }
    std::string text_of(std::initializer_list<std::pair<int32_t, double>> slots, int32_t width = 24)
    {
        footing_LC_count = 1;
        init_footing_LC_record(&footing_LC_data[0]);
        int32_t k = 0;
        for (const auto& [category, factor] : slots) {
            footing_LC_data[0].categories[k] = category;
            footing_LC_data[0].factors[k++] = factor;
        }
        char out[64];
        footing_combination_text(0, out, sizeof out, width);
        return out;
    }
    void frame_combination(int32_t n, std::initializer_list<std::pair<const char*, double>> entries)
    {
        init_load_combination(&LC_data[n]);
        int32_t i = 0;
        for (const auto& [text, factor] : entries) {
            std::memset(LC_data[n].entry_labels[i], ' ', label_size - 1);
            std::memcpy(LC_data[n].entry_labels[i], text, std::strlen(text));
            LC_data[n].entry_labels[i][label_size - 1] = '\0';
            LC_data[n].factors[i++] = factor;
        }
        LC_count = std::max(LC_count, n + 1);
    }
};

TEST_F(footing_combination_text_test, terms_signs_and_zeros)
{
    struct row {
        std::initializer_list<std::pair<int32_t, double>> slots;
        const char* text;
    } rows[] = {
        {{{0, 1.2}, {1, 1.6}}, "1.2DL+1.6LL"},
        {{{0, 0.9}, {3, -1.0}}, ".9DL-1WL"},
        {{{2, -0.5}, {0, 1.0}}, "-.5EL+1DL"},   // a leading minus stays
        {{{0, 1e-05}}, "1e-5DL"},               // the exponent's zero follows a sign
        {{{1, 0.25}}, ".25LL"},
        {{{0, 10.0}}, "10DL"},                  // this zero follows no sign
        {{{57, 1.0}, {58, 1.0}, {-1, 2.0}}, "1NLZ"},  // 58 and up have no term
        {{{0, 0.0}}, "DL"},   // a zero factor still writes its term, "+0" losing its zero
        {{}, ""},
    };
    for (const row& r : rows)
        EXPECT_EQ(text_of(r.slots), r.text);
}

TEST_F(footing_combination_text_test, a_long_text_is_cut_to_its_width)
{
    // Eight terms at width 18: the first 18 characters (before the leading "+" is dropped) and "..".
    const std::string eight = text_of({{0, 1.2}, {1, 1.6}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, 18);
    EXPECT_EQ(eight, std::string("+1.2DL+1.6LL+1EL+1").substr(1) + "..");
    // Exactly the width is kept whole; one more is cut.
    EXPECT_EQ(text_of({{0, 1.2}, {1, 1.6}}, 12), "1.2DL+1.6LL");
    EXPECT_EQ(text_of({{0, 1.2}, {1, 1.6}}, 11), "1.2DL+1.6L..");
    // A row outside the table gives nothing.
    char out[8] = "x";
    footing_combination_text(3, out, sizeof out, 18);
    EXPECT_STREQ(out, "");
}

TEST_F(footing_combination_text_test, frame_combinations_usable_for_footings)
{
    blc_category[0] = 1;  // case 1 DL
    blc_category[1] = 0;  // case 2 has no category
    moving_load_count = 1;
    frame_combination(0, {{"DL", 1.0}});
    frame_combination(1, {{"1", 1.0}});
    frame_combination(2, {{"2", 1.0}});
    frame_combination(3, {{"DL", 1.0}, {"M1", 1.0}});
    frame_combination(4, {{"L2", 0.5}});       // nested: its case has a category
    frame_combination(5, {{"L3", 0.5}});       // nested: its case has none
    frame_combination(6, {{"1500", 1.0}});     // no such case: never read past the table
    frame_combination(7, {{"2", 0.0}, {"1", 1.0}});  // a zero factor is not examined
    frame_combination(8, {{"SX", 1.0}});
    const int32_t expected[] = {1, 1, 0, 0, 1, 0, 1, 1, 0};
    for (int32_t n = 0; n < 9; ++n)
        EXPECT_EQ(combination_usable_for_footing(n), expected[n]) << "combination " << n + 1;
    EXPECT_EQ(combination_usable_for_footing(9), 0);
}

}  // namespace
