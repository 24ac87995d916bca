#include "core/error_catalogue.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class ErrorCatalogue : public ::testing::Test {
protected:
    void SetUp() override { register_program_resources(); }

    static std::string line(int32_t number, const char* first = nullptr, const char* second = nullptr)
    {
        char text[error_line_size];
        if (!format_error_line(number, first, second, text, sizeof text))
            return "<missing>";
        return text;
    }
};

} // namespace

TEST(ErrorCode, FollowsTheTwoNumberingRangesWithTruncatingDivision)
{
    struct {
        int32_t message;
        int32_t code;
    } const cases[] = {
        {1000, 1001}, {1001, 1001}, {1002, 1002}, {1154, 1078}, {1156, 1079},
        {1999, 1500},  // odd numbers fall to the code of the even number below
        {2000, 2001}, {2062, 2032}, {2292, 2147},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_code_of(c.message), c.code) << c.message;
}

TEST(ErrorCode, ThreeCodesAreWarnings)
{
    EXPECT_TRUE(is_warning_code(error_code_of(1154)));  // code checks without P-Delta
    EXPECT_TRUE(is_warning_code(error_code_of(1164)));  // shear modulus and Poisson's ratio
    EXPECT_TRUE(is_warning_code(error_code_of(1274)));  // species and grade
    for (int32_t code : {1001, 1077, 1079, 1082, 1084, 1137, 1139, 2001, 2078, 2083, 2138})
        EXPECT_FALSE(is_warning_code(code)) << code;
}

TEST(InsertErrorTexts, FillsOnlyTheInsertionsAndStaysInsideTheBuffer)
{
    char out[40];
    insert_error_texts("Area Load %s in BLC %s has edges.", "AL1", "3", out, sizeof out);
    EXPECT_STREQ(out, "Area Load AL1 in BLC 3 has edges.");

    // A third insertion and missing texts give nothing; "%%" is one '%', other conversions stay
    // as written and read no argument.
    insert_error_texts("%s|%s|%s|100%%|%d|%", "a", nullptr, out, sizeof out);
    EXPECT_STREQ(out, "a|||100%|%d|%");

    char small[8];
    insert_error_texts("ab %s cd", "0123456789", "", small, sizeof small);
    EXPECT_STREQ(small, "ab 0123");
}

TEST_F(ErrorCatalogue, KeepsTheTextsAsListedWithTheirTrailingBlanks)
{
    EXPECT_EQ(line(1000), "Invalid Entry or Operation.");
    EXPECT_EQ(line(1001), " ");
    EXPECT_EQ(line(1003), "If this is a tabbed spreadsheet, go back to the first tab to add lines. ");
    EXPECT_EQ(line(1012), "Poission's ratio must be >= 0. and <= .5 .");
    EXPECT_EQ(line(1228), "Non-Uniform element thicknesses - Uniform thickness used ");
    EXPECT_EQ(line(1229), " ");
    EXPECT_EQ(line(2062), "Solution has been terminated as requested.");
    EXPECT_EQ(line(2063), " ");
    EXPECT_EQ(line(2080, "M7"), ">>>>> !!!! Point torque applied to torsionally unstable member M7.");
    EXPECT_EQ(line(2081), ">>>>> !!!!  ");
    EXPECT_EQ(line(2292), "Retaining Walls are intersecting.");
    EXPECT_EQ(line(2293), "This is not supported by the program. Please see the Warning Log for details.");
}

TEST_F(ErrorCatalogue, InsertsBothTextsInTheFirstLineAndTheSecondInTheSecond)
{
    EXPECT_EQ(line(1162, "AL3", "4"), "Area Load AL3 in BLC 4 has crossing edges.");
    EXPECT_EQ(line(2104, "O1"), "Unsupported opening from O1");
    EXPECT_EQ(line(2105, "F2"), "on floor F2");
}

TEST_F(ErrorCatalogue, MessagesWithoutASecondLineAndNumbersOutsideTheCatalogueAreMissing)
{
    EXPECT_EQ(line(1266), "Number of Increments must be at least 2");
    for (int32_t number : {1267, 1279, 1285, 2197, 2199, 1016, 1017, 2206, 2294, 999, 0})
        EXPECT_EQ(line(number), "<missing>") << number;
}

TEST_F(ErrorCatalogue, EveryStringFitsTheLoadBufferAndEveryPairHasItsFirstLine)
{
    int pairs = 0;
    for (int32_t number = 1000; number <= 2293; ++number) {
        const char* text = nullptr;
        const int length = LoadString(nullptr, number, reinterpret_cast<LPSTR>(&text), 0);
        EXPECT_LE(length, error_string_size - 1) << number;
        if (number % 2 == 1 && length > 0) {
            char first[error_string_size];
            EXPECT_GT(LoadString(nullptr, number - 1, first, sizeof first), 0) << number;
        }
        if (number % 2 == 0 && length > 0)
            ++pairs;
    }
    EXPECT_EQ(pairs, 300);
}
