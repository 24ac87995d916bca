#include "app/load_category_order.h"
#include "core/number_format.h"
#include "core/random_id.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every test starts from the settings' defaults and leaves them so.
class NumberFormat : public ::testing::Test {
protected:
    void SetUp() override { restore(); }
    void TearDown() override { restore(); }
    static void restore()
    {
        spreaddecimal = 3;
        browsedecimal = 3;
        small_value_zero = 1e-8;
    }
};

struct number_case {
    double x;
    const char* text;
};

} // namespace

TEST_F(NumberFormat, SpreadsheetCellsWithDefaultDecimals)
{
    const number_case cases[] = {
        {0.5, ".5"},         {-0.5, "-.5"},        {2.0, "2"},        {10.0, "10"},
        {123456, "1.235e+5"}, {-123456, "-1.235e+5"}, {0.0005, ".0005"}, {0.00002, "2e-5"},
        {0, "0"},            {100000, "1e+5"},     {99999.5, "99999.5"}, {1e-10, "1e-10"},
        {0.000123456, ".0001235"}, {-0.000123456, "-.0001235"}, {0.001, ".001"},
        {1234.5678, "1234.568"}, {-0.125, "-.125"},
        // Exact halves go away from zero, in fixed and in four-digit form alike.
        {0.0625, ".063"},    {-0.0625, "-.063"},   {123450, "1.235e+5"},
    };
    for (auto& c : cases)
        EXPECT_STREQ(format_spread_number(c.x), c.text) << c.x;
}

TEST_F(NumberFormat, SpreadsheetDecimalsSetting)
{
    spreaddecimal = 0;
    EXPECT_STREQ(format_spread_number(10.0), "10");
    EXPECT_STREQ(format_spread_number(2.5), "3");
    EXPECT_STREQ(format_spread_number(-2.5), "-3");
    // Rounds to nothing at 0 decimals: shown as 0, never as an empty or "-" cell.
    EXPECT_STREQ(format_spread_number(0.3), "0");
    EXPECT_STREQ(format_spread_number(-0.3), "0");
    spreaddecimal = 2;
    EXPECT_STREQ(format_spread_number(0.002), "0");
    EXPECT_STREQ(format_spread_number(0.125), ".13");
    spreaddecimal = 4;
    EXPECT_STREQ(format_spread_number(1.23456), "1.2346");
}

TEST_F(NumberFormat, FixedDecimals)
{
    struct {
        double x;
        int d;
        const char* text;
    } cases[] = {
        {0.04, 1, "0"},          {2.50, 2, "2.5"},        {1234567, 2, "1.23457e+6"},
        {-1234567, 2, "-1.23457e+6"}, {1000000, 3, "1e+6"}, {0.125, 2, ".13"},
        {-0.125, 2, "-.13"},     {2.5, 0, "3"},           {-2.5, 0, "-3"},
        {10, 0, "10"},           {100, 3, "100"},         {0.1, 1, ".1"},
        {-0.16, 1, "-.2"},       {5e-9, 8, "0"},          {1.6e-8, 8, ".00000002"},
        {1e-12, 10, "0"},        {3e-10, 10, ".0000000003"}, {0, 4, "0"},
        {999999.9996, 3, "1000000"}, {12.3456789, 12, "12.3456789"},
    };
    for (auto& c : cases)
        EXPECT_STREQ(format_fixed_number(c.x, c.d), c.text) << c.x << " with " << c.d;

    browsedecimal = 1;
    EXPECT_STREQ(format_browse_number(3.14159), "3.1");
    EXPECT_STREQ(format_browse_number(0.04), "0");
}

TEST_F(NumberFormat, ResultCellsInExponentForm)
{
    const number_case three[] = {
        {1234, "1.234e+3"}, {100000, "1.e+5"}, {1e-9, "0"},        {0, "0"},
        {-0.0004567, "-4.567e-4"}, {1e12, "1.e+12"}, {12345, "1.235e+4"}, {1.2e-7, "1.2e-7"},
    };
    for (auto& c : three)
        EXPECT_STREQ(format_browse_exp_number(c.x), c.text) << c.x;

    browsedecimal = 4;
    EXPECT_STREQ(format_browse_exp_number(123000), "1.23e+5");
    // No more than three zeros leave the mantissa.
    EXPECT_STREQ(format_browse_exp_number(100000), "1.0e+5");
    browsedecimal = 0;
    EXPECT_STREQ(format_browse_exp_number(500000), "5e+5");
    EXPECT_STREQ(format_browse_exp_number(9.6), "1e+1");

    small_value_zero = 0.01;
    EXPECT_STREQ(format_browse_exp_number(0.005), "0");
}

TEST_F(NumberFormat, ReportValues)
{
    struct {
        double x;
        int d;
        const char* text;
    } cases[] = {
        // A number that fills its 8-character field (9 when negative) loses the leading zero.
        {0.5, 6, ".5"},       {-0.5, 6, "-.5"},   {0.5, 2, "0.5"},     {-0.5, 2, "-0.5"},
        {1e-6, 3, "0"},       {2000000, 2, "2e+6"}, {12.0, 2, "12"},   {10, 0, "10"},
        {0.00004, 2, "0"},    {-0.00004, 2, "0"},  {3.14159, 1, "3.1"}, {12345.678, 2, "12345.68"},
        {0.125, 2, "0.13"},   {-1234567, 1, "-1.23457e+6"},
    };
    for (auto& c : cases)
        EXPECT_STREQ(format_small_number(c.x, c.d), c.text) << c.x << " with " << c.d;
}

TEST_F(NumberFormat, FormattersShareOneBuffer)
{
    char* first = format_fixed_number(1.5, 1);
    char* second = format_small_number(2.5, 1);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "2.5");
}

TEST(IntegerRounding, NearestWithHalvesTowardZero)
{
    struct {
        double x;
        int truncated;
    } cases[] = {
        {-2.5, -2}, {2.500002, 3}, {2.5, 2},   {0.5, 0},   {0.500002, 1},
        {-2.500002, -3}, {0, 0},   {2.49, 2},  {-0.49, 0}, {7, 7},
    };
    for (auto& c : cases) {
        double value = c.x;
        round_for_int(&value);
        EXPECT_EQ((int) value, c.truncated) << c.x;
    }
    double zero = 0;
    round_for_int(&zero);
    EXPECT_EQ(zero, 0.0);
}

TEST(IntegerRounding, IntegerPartByDigits)
{
    struct {
        double x;
        double whole;
    } cases[] = {
        {-123.9, -123}, {0.99, 0},  {-0.99, 0},       {1000, 1000}, {999.999, 999},
        {1, 1},         {99999999.5, 99999999}, {-4503599627370495.5, -4503599627370495},
        // Beyond 16 digits the lower ones become zero.
        {12345678901234567890.0, 1234567890123456e4},
    };
    for (auto& c : cases) {
        double value = c.x;
        integer_part_by_digits(&value);
        EXPECT_DOUBLE_EQ(value, c.whole) << c.x;
    }

    double a = 1.5, b = -2;
    swap_doubles(&a, &b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 1.5);
}

TEST(LoadCategoryOrder, PermutedBlockAndInverse)
{
    const int position[20] = {41, 42, 53, 54, 51, 52, 39, 40, 43, 44,
                              45, 46, 47, 48, 49, 50, 56, 57, 58, 55};
    for (int category = 39; category <= 58; category++) {
        EXPECT_EQ(category_list_position(category), position[category - 39]) << category;
        EXPECT_EQ(category_at_list_position(position[category - 39]), category);
    }
    for (int n : {0, 1, 38, 59, 64}) {
        EXPECT_EQ(category_list_position(n), n);
        EXPECT_EQ(category_at_list_position(n), n);
    }
    EXPECT_EQ(category_list_position(45), 39);
    EXPECT_EQ(category_at_list_position(39), 45);
    EXPECT_EQ(category_at_list_position(55), 58);
    EXPECT_EQ(category_list_position(70), 0);
    EXPECT_EQ(category_at_list_position(65), 0);
}

TEST(RandomIdentifier, SuccessiveValuesDiffer)
{
    // One generator runs on: reseeding per call from the clock would repeat values.
    std::set<uint64_t> seen;
    for (int i = 0; i < 1000; i++)
        seen.insert(random_u64());
    EXPECT_EQ(seen.size(), 1000u);
}
