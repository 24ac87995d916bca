#include "files/number_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string exp3(double x, int width, int precision)
{
    char out[64];
    format_exp3(out, sizeof out, x, width, precision);
    return out;
}

TEST(NumberText, ExponentFormKeepsThreeDigitExponents)
{
    struct { double x; int width; int precision; const char* text; } cases[] = {
        {12.5, 20, 12, " 1.250000000000e+001"},
        {-0.00125, 20, 12, "-1.250000000000e-003"},
        {0.0, 20, 12, " 0.000000000000e+000"},
        {1e100, 0, 3, "1.000e+100"},
        {6.02214076e-123, 0, 2, "6.02e-123"},
        {2.5, 0, 0, "2e+000"},  // round half to even, as printf
    };
    for (const auto& c : cases)
        EXPECT_EQ(exp3(c.x, c.width, c.precision), c.text) << c.x;
}

TEST(NumberText, FixedAndGeneralFormsMatchPrintf)
{
    char out[64];
    format_fixed(out, sizeof out, 0.5, 0, 6);
    EXPECT_STREQ(out, "0.500000");
    format_fixed(out, sizeof out, -1234.5678, 12, 2);
    EXPECT_STREQ(out, "    -1234.57");
    format_general(out, sizeof out, 7.03, 0, 6);
    EXPECT_STREQ(out, "7.03");
    format_general(out, sizeof out, 0.00001, 0, 6);
    EXPECT_STREQ(out, "1e-05");
    // A short buffer is cut, never overrun.
    char small[5];
    EXPECT_EQ(format_fixed(small, sizeof small, 123.456, 0, 3), 4);
    EXPECT_STREQ(small, "123.");
}

TEST(NumberText, ParsersReadOneNumberAndRefuseJunk)
{
    const char* text = "  1.250000000000e+001 -.5;";
    double x = 0.0;
    ASSERT_EQ(parse_real(&text, &x), 1);
    EXPECT_EQ(x, 12.5);
    ASSERT_EQ(parse_real(&text, &x), 1);
    EXPECT_EQ(x, -0.5);
    EXPECT_STREQ(text, ";");

    for (const char* bad : {"abc", "1e999", "inf", "nan", "-", ""}) {
        const char* p = bad;
        double value = 7.0;
        EXPECT_EQ(parse_real(&p, &value), 0) << bad;
        EXPECT_EQ(value, 7.0);
        EXPECT_EQ(p, bad);
    }

    const char* ints = "+12 -3 99999999999";
    int32_t n = 0;
    ASSERT_EQ(parse_int32(&ints, &n), 1);
    EXPECT_EQ(n, 12);
    ASSERT_EQ(parse_int32(&ints, &n), 1);
    EXPECT_EQ(n, -3);
    EXPECT_EQ(parse_int32(&ints, &n), 0);
    EXPECT_EQ(n, -3);

    const char* unsigned_text = "4294967295 -1";
    uint32_t u = 0;
    ASSERT_EQ(parse_uint32(&unsigned_text, &u), 1);
    EXPECT_EQ(u, 4294967295u);
    EXPECT_EQ(parse_uint32(&unsigned_text, &u), 0);
}

} // namespace
