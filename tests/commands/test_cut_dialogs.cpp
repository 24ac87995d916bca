// The force summation dialog shows the resultant left by the free-cut tool with the current unit
// labels; the input box gives the typed text after OK and nothing after Cancel.
#include "commands/force_summation_dialog.h"
#include "commands/input_box.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/drawing_resources.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "results/force_summation.h"
#include "units/unit_labels.h"

namespace {

std::string item_text(HWND dialog, int id)
{
    char text[300] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

class CutDialogs : public ::testing::Test {
protected:
    plat_test_session session;
    char saved_labels[unit_label_slot_count][unit_label_size] = {};

    void SetUp() override
    {
        register_program_resources();
        create_fonts();
        std::memcpy(saved_labels, units_labels, sizeof saved_labels);
    }
    void TearDown() override { std::memcpy(units_labels, saved_labels, sizeof saved_labels); }
};

TEST_F(CutDialogs, ForceSummationShowsTheResultantWithTheUnitLabels)
{
    std::strcpy(units_labels[label_slot_lengths], "ft");
    std::strcpy(units_labels[label_slot_forces], "kips");
    std::strcpy(units_labels[label_slot_moments], "kip-ft");
    // The tool leaves display units: 120 kip-in of moment shows as 10 kip-ft.
    force_summation_result = {{0.0, 0.0, -1.0}, {5.0, 0.0, 2.5}, {3.0, -12.0, 0.0}, {120.0 / 12.0, 0.0, 4.5}};
    std::string location, resultant, centre_x, centre_z, force_f2, moment_m1, normal_z;
    plat_when_dialog("Internal Force Summation", [&](HWND dialog) {
        location = item_text(dialog, 10715);
        resultant = item_text(dialog, 10716);
        centre_x = item_text(dialog, 10702);
        centre_z = item_text(dialog, 10703);
        force_f2 = item_text(dialog, 10707);
        moment_m1 = item_text(dialog, 10708);
        normal_z = item_text(dialog, 10712);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    const INT_PTR ended = DialogBox(GetModuleHandle(nullptr), MAKEINTRESOURCE(force_summation_dialog_id), nullptr,
                                    force_summation_dialog_proc);
    EXPECT_EQ(ended, IDOK);
    EXPECT_EQ(location, "Location Information [ft]");
    EXPECT_EQ(resultant, "Resultant Forces / Moments [kips/kip-ft]");
    EXPECT_EQ(centre_x, "5");
    EXPECT_EQ(centre_z, "2.5");
    EXPECT_EQ(force_f2, "-12");
    EXPECT_EQ(moment_m1, "10");
    EXPECT_EQ(normal_z, "-1");
}

TEST_F(CutDialogs, TheInputBoxGivesTheTypedTextOrNothing)
{
    std::string shown, prompt, caption;
    plat_when_dialog("INPUTBOXDLG", [&](HWND dialog) {
        shown = item_text(dialog, input_box_text_id);
        prompt = item_text(dialog, input_box_prompt_id);
        char title[100] = "";
        GetWindowText(dialog, title, sizeof title);
        caption = title;
        SetDlgItemText(dialog, input_box_text_id, "2.5");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    const char* answer = input_box("Snap Increment", "Enter the snap increment:", "1");
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "2.5");
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(prompt, "Enter the snap increment:");
    EXPECT_EQ(caption, "Snap Increment");

    // No default shows one blank; a Cancel after typing gives nothing and empties the buffer.
    plat_when_dialog("INPUTBOXDLG", [&](HWND dialog) {
        shown = item_text(dialog, input_box_text_id);
        SetDlgItemText(dialog, input_box_text_id, "typed");
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(input_box("Snap Increment", "Enter the snap increment:", nullptr), nullptr);
    EXPECT_EQ(shown, " ");
    EXPECT_STREQ(answer, "");  // the shared buffer
}

}  // namespace
