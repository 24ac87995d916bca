// Increment lists as typed: lengths, n@d and L/n, and the list's limit.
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

}  // namespace
