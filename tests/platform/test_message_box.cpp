// Message boxes: buttons from the flags, scripted answers and keys, Help as WM_HELP at the owner,
// the owner disabled while the box is open, failures for questions the test did not expect, and
// the on-screen box sized to its whole text.
#include "platform/testing.h"
#include "platform/windows.h"
#include "platform/x11_message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

struct help_seen {
    HWND window;
    HELPINFO info;
    bool owner_enabled;  // the owner's state while the box was open
    bool other_enabled;
};

std::vector<help_seen> helps;
std::vector<std::string> failures;
HWND other_window;

LRESULT CALLBACK owner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_HELP) {
        HWND top = GetAncestor(window, GA_ROOT);
        helps.push_back({window, *reinterpret_cast<LPHELPINFO>(lparam), IsWindowEnabled(top) != FALSE,
                         IsWindowEnabled(other_window) != FALSE});
        return TRUE;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

void record_failure(const char* text)
{
    failures.push_back(text);
}

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        helps.clear();
        failures.clear();
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = owner_proc;
        window_class.lpszClassName = "BoxOwner";
        RegisterClass(&window_class);
        frame = CreateWindowEx(0, "BoxOwner", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                               nullptr, nullptr, nullptr);
        client = CreateWindowEx(0, "BoxOwner", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, frame, nullptr,
                                nullptr, nullptr);
        other_window = CreateWindowEx(0, "BoxOwner", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                                      nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        if (previous_handler)
            plat_set_failure_handler(previous_handler);
    }

    void expect_failures() { previous_handler = plat_set_failure_handler(record_failure); }

    plat_failure_handler previous_handler = nullptr;

    plat_test_session session;
    HWND frame, client;
};

plat_box_answer key(plat_box_key which)
{
    plat_box_answer answer;
    answer.key = which;
    return answer;
}

plat_box_answer result(int id)
{
    plat_box_answer answer;
    answer.result = id;
    return answer;
}

TEST_F(MessageBoxTest, AnswersPressTheBoxButtons)
{
    struct box_case {
        UINT flags;
        std::vector<plat_box_answer> answers;
        int expected;
    };
    const box_case cases[] = {
        {MB_OK | MB_ICONERROR, {key(plat_box_key::enter)}, IDOK},
        {MB_OK, {key(plat_box_key::escape)}, IDOK},
        {MB_OKCANCEL | MB_ICONWARNING, {key(plat_box_key::escape)}, IDCANCEL},
        {MB_OKCANCEL, {result(IDOK)}, IDOK},
        {MB_YESNO | MB_ICONQUESTION, {key(plat_box_key::enter)}, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {key(plat_box_key::enter)}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {key(plat_box_key::enter)}, IDCANCEL},
        {MB_YESNOCANCEL, {key(plat_box_key::escape)}, IDCANCEL},
        {MB_YESNOCANCEL | MB_ICONINFORMATION, {result(IDNO)}, IDNO},
        {MB_ABORTRETRYIGNORE | MB_ICONSTOP, {result(IDIGNORE)}, IDIGNORE},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, {key(plat_box_key::enter)}, IDCANCEL},
        // A default past the last button falls back to the first.
        {MB_RETRYCANCEL | MB_DEFBUTTON3, {key(plat_box_key::enter)}, IDRETRY},
        // Esc does nothing in a Yes/No box: the box waits for the next answer.
        {MB_YESNO | MB_TASKMODAL, {key(plat_box_key::escape), result(IDNO)}, IDNO},
        // With Help as third button, DEFBUTTON3 makes Enter press Help; the box stays open.
        {MB_YESNO | MB_HELP | MB_DEFBUTTON3, {key(plat_box_key::enter), result(IDYES)}, IDYES},
    };
    for (const box_case& test : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << test.flags);
        plat_answers_reset();
        for (const plat_box_answer& answer : test.answers)
            plat_answer_message_box(answer);
        EXPECT_EQ(MessageBox(frame, "Save changes?", "Check for Save", test.flags), test.expected);
        ASSERT_EQ(plat_message_box_log().size(), 1u);
        const plat_message_box_record& shown = plat_message_box_log()[0];
        EXPECT_EQ(shown.owner, frame);
        EXPECT_EQ(shown.text, "Save changes?");
        EXPECT_EQ(shown.caption, "Check for Save");
        EXPECT_EQ(shown.flags, test.flags);
        EXPECT_EQ(shown.result, test.expected);
        EXPECT_EQ(plat_answers_unused(), "");
    }
}

// The Unstable Model question: Yes/No with Help, owned by a child (the MDI client); Help
// reaches the top-level owner as WM_HELP while the box stays open for the real answer.
TEST_F(MessageBoxTest, HelpArrivesAtTheOwnerAndTheBoxStaysOpen)
{
    plat_answer_message_box(IDHELP);
    plat_box_answer yes = result(IDYES);
    yes.help_first = true;
    yes.caption_contains = "Unstable";
    plat_answer_message_box(yes);
    SetCursorPos(30, 40);
    EXPECT_EQ(MessageBox(client, "Instabilities were detected", "Unstable Model",
                         MB_YESNO | MB_HELP | MB_ICONWARNING),
              IDYES);
    ASSERT_EQ(helps.size(), 2u);
    for (const help_seen& help : helps) {
        EXPECT_EQ(help.window, frame);
        EXPECT_EQ(help.info.cbSize, sizeof(HELPINFO));
        EXPECT_EQ(help.info.iContextType, HELPINFO_WINDOW);
        EXPECT_EQ(help.info.dwContextId, 0u);
        EXPECT_EQ(help.info.MousePos.x, 30);
        EXPECT_EQ(help.info.MousePos.y, 40);
        EXPECT_FALSE(help.owner_enabled) << "the owner is disabled while the box is open";
        EXPECT_TRUE(help.other_enabled) << "an application-modal box leaves other windows alone";
    }
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_EQ(plat_message_box_log().at(0).help_presses, 2);
}

HWND frame_window;

void CALLBACK help_callback(LPHELPINFO info)
{
    helps.push_back({nullptr, *info, IsWindowEnabled(frame_window) != FALSE, IsWindowEnabled(other_window) != FALSE});
}

// A task-modal box without owner disables every top-level window while it is open; one that
// was disabled before stays disabled after. The indirect form passes its context id and callback.
TEST_F(MessageBoxTest, TaskModalDisablesTopLevelWindowsAndIndirectUsesItsCallback)
{
    frame_window = frame;
    EnableWindow(other_window, FALSE);
    MSGBOXPARAMS params = {};
    params.cbSize = sizeof params;
    params.lpszText = "Error in writing default values.";
    params.lpszCaption = "Vexa Error...";
    params.dwStyle = MB_OK | MB_HELP | MB_TASKMODAL | MB_TOPMOST;
    params.dwContextHelpId = 260;
    params.lpfnMsgBoxCallback = help_callback;
    plat_box_answer answer = result(IDOK);
    answer.help_first = true;
    plat_answer_message_box(answer);
    EXPECT_EQ(MessageBoxIndirect(&params), IDOK);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].info.dwContextId, 260u);
    EXPECT_FALSE(helps[0].owner_enabled) << "the frame, a top-level window, is disabled meanwhile";
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_FALSE(IsWindowEnabled(other_window)) << "was disabled before the box";
    EXPECT_EQ(plat_message_box_log().at(0).owner, nullptr);
}

// Questions the test did not expect fail it and return at once with the answer that changes
// least, so nothing hangs.
TEST_F(MessageBoxTest, UnexpectedBoxesAndWrongAnswersFail)
{
    expect_failures();
    EXPECT_EQ(MessageBox(frame, "Save changes to [a.fnd] ?", "", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox(frame, "Overwrite?", "", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Done", "", MB_OK), IDOK);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("Save changes to [a.fnd] ?"), std::string::npos) << failures[0];

    failures.clear();
    plat_answer_message_box(IDYES);
    EXPECT_EQ(MessageBox(frame, "Proceed?", "", MB_OKCANCEL), IDCANCEL) << "Yes is no button of this box";
    EXPECT_EQ(failures.size(), 1u);

    failures.clear();
    plat_box_answer answer = result(IDOK);
    answer.text_contains = "Memory";
    plat_answer_message_box(answer);
    EXPECT_EQ(MessageBox(frame, "File not found", "File Error", MB_OK), IDOK);
    EXPECT_EQ(failures.size(), 1u) << "text did not match";

    failures.clear();
    plat_answer_message_box(key(plat_box_key::escape));
    EXPECT_EQ(MessageBox(frame, "Keep?", "", MB_YESNO), IDNO) << "Esc left the box open, then no answer";
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(IsWindowEnabled(frame));

    EXPECT_EQ(MessageBox(reinterpret_cast<HWND>(0x7777), "x", "", MB_OK), 0) << "stale owner";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(MessageBoxTest, UnusedAnswersAreReported)
{
    plat_answer_message_box(IDYES);
    plat_answer_popup_menu(140);
    std::string unused = plat_answers_unused();
    EXPECT_NE(unused.find("message box answer 6"), std::string::npos) << unused;
    EXPECT_NE(unused.find("popup menu answer 140"), std::string::npos) << unused;
    plat_answers_reset();
    EXPECT_EQ(plat_answers_unused(), "");
}

TEST(MessageBoxSession, AnswersLeftAtTheEndFailTheTest)
{
    failures.clear();
    plat_testing_begin();
    plat_failure_handler previous = plat_set_failure_handler(record_failure);
    plat_answer_message_box(IDOK);
    plat_testing_end();
    plat_set_failure_handler(previous);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("unused"), std::string::npos) << failures[0];
}

// The program's longest error message: a pair of the string table in resources/errors.rsc,
// first line and second line, as the error catalogue shows them.
std::string longest_catalogue_message()
{
    std::ifstream file(TEST_FIXTURES "/../../resources/errors.rsc");
    std::map<int, std::string> strings;
    const std::regex entry(R"re(^\s*(\d+)\s+"(.*)"\s*$)re");
    std::smatch match;
    for (std::string line; std::getline(file, line);)
        if (std::regex_match(line, match, entry))
            strings[std::stoi(match[1])] = match[2];
    std::string longest;
    for (const auto& [number, first] : strings) {
        if (number % 2 != 0)
            continue;
        auto second = strings.find(number + 1);
        std::string message = second == strings.end() ? first : first + "\n" + second->second;
        if (message.size() > longest.size())
            longest = message;
    }
    return longest;
}

struct laid_out_text {
    RECT control;   // in the box's client area
    RECT client;    // the box's client area
    RECT window;    // the box on the screen
    int needed_height;  // DrawText's height for the text, wrapped at the control's width
    std::string text;
};

// Opens the box as it goes on screen and measures its text control with the control's font.
laid_out_text lay_out_box(const std::string& text, UINT style)
{
    laid_out_text seen{};
    plat_when_dialog("#MessageBox", [&seen](HWND box) {
        HWND control = GetDlgItem(box, 0xFFFF);
        GetClientRect(box, &seen.client);
        GetWindowRect(box, &seen.window);
        GetWindowRect(control, &seen.control);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&seen.control), 2);
        char text[1024] = "";
        GetWindowText(control, text, sizeof text);
        seen.text = text;
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0)));
        RECT needed{0, 0, seen.control.right - seen.control.left, 0};
        DrawText(dc, text, -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        seen.needed_height = needed.bottom - needed.top;
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        EndDialog(box, IDOK);
    });
    plat_screen_box box;
    box.text = text;
    box.caption = "File Open Error";
    box.style = style;
    box.buttons = {IDOK};
    box.escape_button = IDOK;
    EXPECT_EQ(plat_x11_message_box(box), IDOK);
    return seen;
}

// On screen the box sizes its text control to the whole text: wrapped at the control's width
// the text needs no more height than the control has, so no line is cut off.
TEST_F(MessageBoxTest, OnScreenTheTextControlHoldsItsWholeText)
{
    const std::string catalogue = longest_catalogue_message();
    ASSERT_GT(catalogue.size(), 150u) << "the catalogue was not read";
    std::string one_paragraph = catalogue;  // too wide for one line: the box wraps it
    std::replace(one_paragraph.begin(), one_paragraph.end(), '\n', ' ');
    const struct {
        std::string text;
        UINT style;
    } cases[] = {
        {"An instance of Dovar, Tellar, Kazmira or \nGrundo is already running on this system.", MB_OK | MB_ICONERROR},
        {catalogue, MB_OK},
        {one_paragraph, MB_OK | MB_ICONWARNING},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        laid_out_text seen = lay_out_box(test.text, test.style);
        EXPECT_EQ(seen.text, test.text);
        EXPECT_GE(seen.control.bottom - seen.control.top, seen.needed_height) << "the text is cut off";
        EXPECT_GE(seen.control.left, 0);
        EXPECT_LE(seen.control.right, seen.client.right) << "the text control stands outside the box";
        EXPECT_LE(seen.control.bottom, seen.client.bottom);
        EXPECT_LE(seen.window.right - seen.window.left, GetSystemMetrics(SM_CXSCREEN)) << "wrapped, not widened";
    }
}

} // namespace
