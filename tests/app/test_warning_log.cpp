#include "core/warning_log.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/error_state.h"
#include "core/product_variant.h"
#include "platform/resources.h"
#include "resources/program_resources.h"

namespace {

// The catalogue lines the resource warnings are built from, as the string table holds them.
const plat_string_resource catalogue_lines[] = {
    {1034, 52, "Invalid moving load pattern referenced in this file."},
    {1035, 61, "The pattern was not found in the current moving load library."},
    {1036, 50, "The BLC entry for a load combination is not valid."},
    {1037, 57, "This BLC entry has been cleared, check your combinations!"},
    {1084, 19, "Invalid Shape Name."},
    {1085, 43, "Previous entry for this field was restored."},
    {1280, 54, "Invalid shape names for members or columns were found."},
    {1281, 70, "These were changed to: RE1X1. Please see warning log for more details."},
    {2152, 68, "Can't add more new rebar layout name (s). Default layout is restored"},
    {2153, 4, " %s "},
};
const plat_resource_set catalogue_set = {
    catalogue_lines, sizeof catalogue_lines / sizeof catalogue_lines[0], nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

std::string padded(std::string text)
{
    text.resize(warning_text_length, ' ');
    return text;
}

class WarningLog : public testing::Test {
protected:
    void SetUp() override
    {
        // The program's string table first, so that its catalogue is the one checked.
        register_program_resources();
        plat_register_resources(&catalogue_set);
        clear_all_warning_logs();
        error_id = 0;
    }
    void TearDown() override
    {
        clear_all_warning_logs();
        error_id = 0;
    }

    product_variant_guard foundation_{3};
    warning_list& log_ = error_log_strings.foundation;
};

}  // namespace

TEST_F(WarningLog, StoresEachTextOncePaddedTo255Characters)
{
    EXPECT_NE(add_warning_message("Design cuts won't be designed!"), 0);
    EXPECT_EQ(add_warning_message("Design cuts won't be designed!"), 0);
    EXPECT_EQ(add_warning_message("   Design cuts won't be designed!     "), 0);
    EXPECT_NE(add_warning_message("design cuts won't be designed!"), 0);  // case counts
    ASSERT_EQ(log_.count, 2);
    EXPECT_EQ(std::strlen(log_.entries[0]), static_cast<size_t>(warning_text_length));
    EXPECT_EQ(log_.entries[0], padded("Design cuts won't be designed!"));
}

TEST_F(WarningLog, CutsLongTextsWithoutTouchingTheCallersBuffer)
{
    std::string long_text(300, 'x');
    long_text[254] = 'A';
    long_text[255] = 'B';
    char caller[301];
    std::strcpy(caller, long_text.c_str());
    EXPECT_NE(add_warning_message(caller), 0);
    EXPECT_EQ(caller, long_text);
    EXPECT_EQ(log_.entries[0], long_text.substr(0, 255));
}

TEST_F(WarningLog, LeadingBlanksAreDroppedUnlessTagged)
{
    add_warning_message("     using all the information from the previous model.");
    add_warning_message("</space>     using all the information from the previous model.");
    ASSERT_EQ(log_.count, 2);
    EXPECT_EQ(log_.entries[0], padded("using all the information from the previous model."));
    EXPECT_EQ(log_.entries[1], padded("     using all the information from the previous model."));
}

TEST_F(WarningLog, LastSlotTellsThatTheLogWasCutOff)
{
    for (int i = 1; i <= 999; ++i)
        ASSERT_NE(add_warning_message(("Warning " + std::to_string(i)).c_str()), 0);
    EXPECT_EQ(add_warning_message("Warning 5"), 0);  // duplicates are still refused at 999
    EXPECT_NE(add_warning_message("Warning 1000"), 0);
    EXPECT_EQ(add_warning_message("Warning 1001"), 0);
    ASSERT_EQ(log_.count, warning_log_capacity);
    EXPECT_EQ(log_.entries[998], padded("Warning 999"));
    EXPECT_EQ(log_.entries[999], padded("Too Many Warning Messages - Other Messages Not Shown ..."));
}

TEST_F(WarningLog, EachProgramWritesItsOwnList)
{
    struct {
        int32_t variant;
        warning_list* list;
    } cases[] = {{0, &error_log_strings.floor},
                 {1, &error_log_strings.frame},
                 {2, &error_log_strings.frame},
                 {3, &error_log_strings.foundation}};
    for (auto& c : cases) {
        clear_all_warning_logs();
        product_variant_guard guard(c.variant);
        add_warning_message("Concrete code checks are not performed.");
        int32_t total = error_log_strings.floor.count + error_log_strings.frame.count
                        + error_log_strings.foundation.count;
        EXPECT_EQ(c.list->count, 1) << "variant " << c.variant;
        EXPECT_EQ(total, 1) << "variant " << c.variant;
    }
    clear_all_warning_logs();
    EXPECT_EQ(error_log_strings.floor.count + error_log_strings.frame.count + error_log_strings.foundation.count, 0);
    EXPECT_EQ(add_warning_message(nullptr), 0);
}

TEST_F(WarningLog, ResourceWarningsTakeOverTheirError)
{
    struct {
        int32_t number;
        const char* item;
        const char* stored;
    } cases[] = {
        {1280, nullptr,
         "0: Invalid shape names for members or columns were found. These were changed to: RE1X1. "
         "Please see warning log for more details."},
        {1034, "  Pattern A  ",
         "Pattern A: Invalid moving load pattern referenced in this file. The pattern was not found in the "
         "current moving load library."},
        {1036, "LC 3", "LC 3: The BLC entry for a load combination is not valid. This BLC entry has been cleared, "
                       "check your combinations!"},
        {2152, " Beam 1 ", "Can't add more new rebar layout name (s). Default layout is restored:  Beam 1"},
    };
    for (auto& c : cases) {
        clear_all_warning_logs();
        error_id = c.number;
        add_resource_warning(c.number, c.item);
        ASSERT_EQ(log_.count, 1) << c.number;
        EXPECT_EQ(log_.entries[0], padded(c.stored)) << c.number;
        EXPECT_EQ(error_id, 0) << c.number;
    }
    EXPECT_EQ(std::strlen(cases[0].stored), 128u);
}

TEST_F(WarningLog, ResourceWarningDropsASecondLineThatDoesNotFit)
{
    std::string item(200, 'S');  // 200 + ": " + 19 fits, one blank and 43 more do not
    error_id = 1036;
    add_resource_warning(1084, item.c_str());
    ASSERT_EQ(log_.count, 1);
    EXPECT_EQ(log_.entries[0], padded(item + ": Invalid Shape Name."));
    EXPECT_EQ(error_id, 1036);  // another message's error stays

    add_resource_warning(2152, item.c_str());  // 68 + 1 + 200 characters do not fit either
    ASSERT_EQ(log_.count, 2);
    EXPECT_EQ(log_.entries[1], padded("Can't add more new rebar layout name (s). Default layout is restored"));
}

TEST_F(WarningLog, OtherMessageNumbersDoNothing)
{
    for (int32_t number : {1000, 1082, 1035, 1282, 2154}) {
        error_id = number;
        add_resource_warning(number, "Item");
        EXPECT_EQ(error_id, number);
    }
    EXPECT_EQ(log_.count, 0);
}
