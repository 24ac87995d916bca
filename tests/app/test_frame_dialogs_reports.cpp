// The label prompts of the detail reports: "Member Detail Report" and the modeless
// "Diaphragm Detail Report" with its list of open report windows.
#include "test_frame_dialogs_support.h"

#include "model/fnd_tables.h"

#include <cstring>

namespace {

void set_label(char* field, const char* text)
{
    std::memset(field, ' ', label_size - 1);
    std::memcpy(field, text, std::strlen(text));
    field[label_size - 1] = '\0';
}

// ---------------------------------------------------------------------------------------------
// Member Detail Report

class MemberDetail : public frame_dialog_test {
protected:
    product_variant_guard variant{2};

    void SetUp() override
    {
        frame_dialog_test::SetUp();
        product_variant = 2;  // the start-up state is the foundation program's
        const char* labels[] = {"M1", "Beam7", "C3"};
        member_count = 3;
        for (int i = 0; i < 3; ++i) {
            init_bm_data(&bm_data[i]);
            set_label(bm_data[i].label, labels[i]);
        }
    }
};

TEST_F(MemberDetail, ShowsTheRequestedMemberAndFallsBackToTheFirst)
{
    struct shown_case {
        int32_t requested, kept;
        const char* label;
    } cases[] = {{1, 1, "Beam7"}, {3, 0, "M1"}, {-2, 0, "M1"}};
    for (const shown_case& c : cases) {
        detail_report_member = c.requested;
        plat_when_dialog("DETAILDLG", [&](HWND dialog) {
            EXPECT_EQ(item_text(dialog, 203), c.label);
            RECT frame = {}, main = {};
            GetWindowRect(dialog, &frame);
            GetWindowRect(main_window, &main);
            EXPECT_EQ(frame.top, main.top + 100);
            EXPECT_NEAR((frame.left + frame.right) / 2.0, (main.left + main.right) / 2.0, 1.0);
            press(dialog, IDCANCEL);
        });
        EXPECT_EQ(run_member_detail_report(main_window), 0);
        EXPECT_EQ(detail_report_member, c.kept) << c.requested;
    }
}

TEST_F(MemberDetail, ALabelWithTrailingBlanksAndOtherCaseIsFound)
{
    plat_when_dialog("DETAILDLG", [](HWND dialog) {
        SetDlgItemText(dialog, 203, "c3      ");
        press(dialog, IDOK);
    });
    EXPECT_EQ(run_member_detail_report(main_window), 1);
    EXPECT_EQ(detail_report_member, 2);
}

TEST_F(MemberDetail, AnUnknownLabelIsReportedAndTheDialogStaysOpen)
{
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Invalid Member Label!";
    answer.caption_contains = "Error";
    plat_answer_message_box(answer);
    detail_report_member = 1;
    plat_when_dialog("DETAILDLG", [](HWND dialog) {
        SetDlgItemText(dialog, 203, "M9");
        press(dialog, IDOK);
        EXPECT_TRUE(IsWindowVisible(dialog));
        SetDlgItemText(dialog, 203, "M1");
        press(dialog, IDOK);
    });
    EXPECT_EQ(run_member_detail_report(main_window), 1);
    EXPECT_EQ(detail_report_member, 0);
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(MemberDetail, TheFoundationProgramLooksUpItsBeams)
{
    product_variant_guard foundation(3);
    fnd_beam_count = 2;
    set_label(fnd_beams[0].label, "B1");
    set_label(fnd_beams[1].label, "B2");
    detail_report_member = 1;
    plat_when_dialog("DETAILDLG", [](HWND dialog) {
        EXPECT_EQ(item_text(dialog, 203), "B2");
        SetDlgItemText(dialog, 203, "b1");
        press(dialog, IDOK);
    });
    EXPECT_EQ(run_member_detail_report(main_window), 1);
    EXPECT_EQ(detail_report_member, 0);
}

// ---------------------------------------------------------------------------------------------
// Diaphragm Detail Report

class DiaphragmDetail : public frame_dialog_test {
protected:
    product_variant_guard variant{0};

    void SetUp() override
    {
        frame_dialog_test::SetUp();
        product_variant = 0;  // the start-up state is the foundation program's
        for (int floor = 0; floor < 2; ++floor)
            floor_plan_table[floor] = create_floor_plan(nullptr);
        floor_count = 2;
        floor_plan_table[1]->inactive = 1;
        add("D1", 0);
        add("Roof", 1);  // on an inactive floor
        add("D2", 0);
    }
    void add(const char* label, int32_t floor)
    {
        diaphragm_entry_add(floor, diaphragm_count, 0);
        set_label(diaphragms[diaphragm_count - 1].label, label);
    }
    static std::vector<std::string> listed(HWND dialog)
    {
        std::vector<std::string> lines;
        HWND list = GetDlgItem(dialog, 3355);
        for (LRESULT i = 0; i < SendMessage(list, CB_GETCOUNT, 0, 0); ++i) {
            char text[64] = "";
            SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        return lines;
    }
    static std::string selected(HWND dialog)
    {
        char text[64] = "";
        HWND list = GetDlgItem(dialog, 3355);
        const LRESULT index = SendMessage(list, CB_GETCURSEL, 0, 0);
        SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
};

TEST_F(DiaphragmDetail, ListsTheDiaphragmsOfActiveFloorsAndSelectsTheLastReviewed)
{
    HWND dialog = open_diaphragm_report_dialog(main_window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(diaphragm_report_dialog, dialog);
    EXPECT_EQ(listed(dialog), (std::vector<std::string>{"D1", "D2"}));
    EXPECT_EQ(selected(dialog), "D1");

    last_reviewed_diaphragm = 2;
    HWND second = open_diaphragm_report_dialog(main_window);
    EXPECT_FALSE(IsWindow(dialog)) << "only one prompt at a time";
    EXPECT_EQ(selected(second), "D2");

    last_reviewed_diaphragm = 1;  // listed nowhere: its floor is inactive
    HWND third = open_diaphragm_report_dialog(main_window);
    EXPECT_EQ(selected(third), "D1");

    press(third, IDCANCEL);
    EXPECT_FALSE(IsWindow(third));
    EXPECT_EQ(diaphragm_report_dialog, nullptr);
}

TEST_F(DiaphragmDetail, NoDiaphragmsGivesAWarningAndNoPrompt)
{
    reset_diaphragms();
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "No Kazmira based diaphragms to review.";
    answer.caption_contains = "Warning";
    plat_answer_message_box(answer);
    EXPECT_EQ(open_diaphragm_report_dialog(main_window), nullptr);
    EXPECT_EQ(diaphragm_report_dialog, nullptr);
}

TEST_F(DiaphragmDetail, OpenMakesOneReportWindowPerDiaphragm)
{
    HWND dialog = open_diaphragm_report_dialog(main_window);
    ASSERT_NE(dialog, nullptr);
    press(dialog, IDOK);
    ASSERT_EQ(diaphragm_report_count(diaphragm_reports), 1);
    diaphragm_report_link* first = diaphragm_report_at(diaphragm_reports, 0);
    EXPECT_EQ(first->diaphragm, 0);
    ASSERT_TRUE(IsWindow(first->window));
    char class_name[64] = "";
    GetClassName(first->window, class_name, sizeof class_name);
    EXPECT_STREQ(class_name, "Diaphragm Report");
    EXPECT_EQ(last_reviewed_diaphragm, 0);

    SendDlgItemMessage(dialog, 3355, CB_SETCURSEL, 1, 0);
    press(dialog, IDOK);
    ASSERT_EQ(diaphragm_report_count(diaphragm_reports), 2);
    EXPECT_EQ(diaphragm_report_at(diaphragm_reports, 1)->diaphragm, 2);

    // Asking again for D1 brings its window forward instead of making another.
    SendDlgItemMessage(dialog, 3355, CB_SETCURSEL, 0, 0);
    press(dialog, IDOK);
    EXPECT_EQ(diaphragm_report_count(diaphragm_reports), 2);
    EXPECT_EQ(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0),
              reinterpret_cast<LRESULT>(first->window));

    // A closed report window is made again in the same record.
    HWND old_window = first->window;
    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(old_window), 0);
    press(dialog, IDOK);
    EXPECT_EQ(diaphragm_report_count(diaphragm_reports), 2);
    EXPECT_TRUE(IsWindow(first->window));
    DestroyWindow(dialog);
}

TEST_F(DiaphragmDetail, AnUnknownLabelClosesThePrompt)
{
    HWND dialog = open_diaphragm_report_dialog(main_window);
    ASSERT_NE(dialog, nullptr);
    // The diaphragm was relabelled while the prompt stood open.
    set_label(diaphragms[0].label, "Other");
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Invalid Diaphragm Label!";
    answer.caption_contains = "Error";
    plat_answer_message_box(answer);
    press(dialog, IDOK);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(diaphragm_report_count(diaphragm_reports), 0);
}

TEST(DiaphragmReportList, CountsFindsAndAppendsFromAnyRecord)
{
    diaphragm_report_link* list = nullptr;
    EXPECT_EQ(diaphragm_report_count(list), 0);
    EXPECT_EQ(diaphragm_report_at(list, 0), nullptr);
    for (int32_t row : {4, 7, 9})
        diaphragm_report_append(list, diaphragm_report_link{nullptr, row, nullptr, nullptr, nullptr});
    diaphragm_report_link* last = diaphragm_report_at(list, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->diaphragm, 9);
    EXPECT_EQ(diaphragm_report_count(last), 3) << "counted from the first whatever is given";
    EXPECT_EQ(diaphragm_report_at(last, 0)->diaphragm, 4);
    EXPECT_EQ(diaphragm_report_at(list, 3), nullptr);
    EXPECT_EQ(last->previous->diaphragm, 7);
    EXPECT_EQ(last->previous->previous, list);
    diaphragm_reports = list;
    clear_diaphragm_reports();
    EXPECT_EQ(diaphragm_reports, nullptr);
}

} // namespace
