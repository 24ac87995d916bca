// Increment lists as typed: lengths, n@d and L/n, and the list's limit.
#include <cstdio>
#include <gtest/gtest.h>

#include <vector>

#include "model/increment_list.h"

namespace {

TEST(parse_increments, lengths_repeats_and_divisions_append_to_the_list)
{
    std::vector<double> values(20, -1.0);
    int32_t count = 1;  // appends after what is there
    EXPECT_EQ(parse_increments("2.5,3@1.5,10/4,0", &count, values.data(), 20), 1);
    const std::vector<double> want = {-1.0, 2.5, 1.5, 1.5, 1.5, 2.5, 2.5, 2.5, 2.5};
    ASSERT_EQ(count, static_cast<int32_t>(want.size()));  // the 0 is skipped
    for (int32_t i = 0; i < count; ++i)
        EXPECT_EQ(values[i], want[i]) << i;
    EXPECT_EQ(parse_increments("2@3/1", &count, values.data(), 20), 0);
    EXPECT_EQ(count, static_cast<int32_t>(want.size()));
}

// However many values a text holds, nothing is written at or past the limit.
TEST(parse_increments, stops_at_the_limit)
{
    std::vector<double> values(600, -1.0);
    int32_t count = 0;
    EXPECT_EQ(parse_increments("1000000@2", &count, values.data(), 509), 0);
    EXPECT_EQ(count, 509);
    EXPECT_EQ(values[508], 2.0);
    EXPECT_EQ(values[509], -1.0);
}

// Lengths are rescaled, counts kept, blanks after commas dropped; a blank list stays empty.
TEST(convert_increments_units, rescales_lengths_and_keeps_counts)
{
    struct row {
        const char* text;
        double factor_new, factor_old;
        const char* want;
    } rows[] = {
        {"10@12, 24", 1.0, 12.0, "10@1,2"},
        {"48/4", 1.0, 12.0, "4/4"},
        {"30@1", 12.0, 1.0, "30@12"},
        {"   ", 1.0, 12.0, ""},
        {" 1.5 ,2@3/ ", 2.0, 1.0, "3,2@6"},
    };
    for (const row& r : rows) {
        char text[40];
        std::snprintf(text, sizeof text, "%s", r.text);
        convert_increments_units(text, sizeof text, r.factor_new, r.factor_old, 0);
        EXPECT_STREQ(text, r.want) << r.text;
    }
    char short_text[6] = "1,2,3";
    convert_increments_units(short_text, sizeof short_text, 100.0, 1.0, 0);
    EXPECT_STREQ(short_text, "100,2");
}

}  // namespace
