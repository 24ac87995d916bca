// Toolbar customizing: a customised layout saved to the registry and restored into a new
// toolbar, and the customize dialog's notifications, driven as the program drives it (its
// "R&eset" button found by its text and pressed, also from inside TBN_TOOLBARCHANGE).
#include "platform/dialog.h"
#include "platform/registry.h"
#include "platform/testing_dialogs.h"
#include "test_system_support.h"
#include "test_toolbar_support.h"

#include <cstring>
#include <string>

namespace {

class ToolbarCustomize : public ToolbarTest {
protected:
    void SetUp() override
    {
        ToolbarTest::SetUp();
        plat_set_registry_folder(scratch.path().c_str());
    }
    void TearDown() override
    {
        ToolbarTest::TearDown();
        plat_set_registry_folder(nullptr);
    }

    std::vector<TBBUTTON> buttons(HWND toolbar)
    {
        std::vector<TBBUTTON> out;
        for (int i = 0; i < send(toolbar, TB_BUTTONCOUNT); ++i) {
            TBBUTTON button = {};
            send(toolbar, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
            out.push_back(button);
        }
        return out;
    }

    // The parent's answers as the program gives them: any place and any button may change,
    // and the available buttons are the first `available` entries of the test table.
    void answer_like_the_program(int available)
    {
        answer = [this, available](NMHDR* header, LRESULT& result) {
            switch (header->code) {
            case TBN_QUERYINSERT:
            case TBN_QUERYDELETE:
                result = TRUE;
                return true;
            case TBN_INITCUSTOMIZE:
                dialog = reinterpret_cast<NMTBCUSTOMIZEDLG*>(header)->hDlg;
                return false;
            case TBN_GETBUTTONINFO: {
                auto* info = reinterpret_cast<NMTOOLBAR*>(header);
                result = info->iItem < available;
                if (result) {
                    info->tbButton = test_buttons[info->iItem];
                    std::string name = "Button " + std::to_string(test_buttons[info->iItem].idCommand);
                    strncpy(info->pszText, name.c_str(), static_cast<size_t>(info->cchText));
                }
                return true;
            }
            case TBN_TOOLBARCHANGE:
                return on_change ? (on_change(), false) : false;
            }
            return false;
        };
    }

    scratch_folder scratch;
    HWND dialog = nullptr;
    std::function<void()> on_change;
};

HWND child_with_text(HWND parent, const char* text)
{
    struct search {
        const char* text;
        HWND found;
    } state = {text, nullptr};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<search*>(param);
            char buffer[64] = {};
            GetWindowText(window, buffer, sizeof buffer);
            if (strcmp(buffer, s->text) != 0)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&state));
    return state.found;
}

// What the program's press_reset_button does: the button's command, sent to its parent.
void press_reset(HWND dialog)
{
    HWND reset = child_with_text(dialog, "R&eset");
    ASSERT_NE(reset, nullptr);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(reset), BN_CLICKED), reinterpret_cast<LPARAM>(reset));
}

void select(HWND dialog, int list_id, int index)
{
    SendDlgItemMessage(dialog, list_id, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void press(HWND dialog, const char* text)
{
    HWND button = child_with_text(dialog, text);
    ASSERT_NE(button, nullptr) << text;
    SendMessage(button, BM_CLICK, 0, 0);
}

constexpr int available_list = 201;
constexpr int toolbar_list = 203;

TEST_F(ToolbarCustomize, RestoringASavedLayoutGivesBackTheSameButtons)
{
    HWND toolbar = make_toolbar(TBSTYLE_FLAT | CCS_ADJUSTABLE);
    send(toolbar, TB_DELETEBUTTON, 1);   // 101 goes
    send(toolbar, TB_MOVEBUTTON, 2, 0);  // 182 to the front
    send(toolbar, TB_CHECKBUTTON, 104, MAKELONG(TRUE, 0));
    send(toolbar, TB_HIDEBUTTON, 100, MAKELONG(TRUE, 0));
    TBBUTTONINFO info = {sizeof info, TBIF_SIZE, 0, 0, 0, 0, 118, 0, nullptr, 0};
    send(toolbar, TB_SETBUTTONINFO, 103, reinterpret_cast<LPARAM>(&info));
    RECT wide = {};
    send(toolbar, TB_GETRECT, 103, reinterpret_cast<LPARAM>(&wide));
    std::vector<TBBUTTON> saved = buttons(toolbar);
    ASSERT_EQ(saved.size(), 6u);

    TBSAVEPARAMS params = {HKEY_CURRENT_USER, "Software\\Vexa Works\\Grundo", "ToolbarState"};
    EXPECT_TRUE(send(toolbar, TB_SAVERESTORE, TRUE, reinterpret_cast<LPARAM>(&params)));
    DestroyWindow(toolbar);

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Vexa Works\\Grundo", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueEx(key, "ToolbarState", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    RegCloseKey(key);

    HWND rebuilt = make_toolbar(TBSTYLE_FLAT | CCS_ADJUSTABLE);
    EXPECT_EQ(send(rebuilt, TB_BUTTONCOUNT), test_button_count);
    EXPECT_TRUE(send(rebuilt, TB_SAVERESTORE, FALSE, reinterpret_cast<LPARAM>(&params)));
    std::vector<TBBUTTON> restored = buttons(rebuilt);
    ASSERT_EQ(restored.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(restored[i].idCommand, saved[i].idCommand) << i;
        EXPECT_EQ(restored[i].iBitmap, saved[i].iBitmap) << i;
        EXPECT_EQ(restored[i].fsState, saved[i].fsState) << i;
        EXPECT_EQ(restored[i].fsStyle, saved[i].fsStyle) << i;
    }
    RECT wide_again = {};
    send(rebuilt, TB_GETRECT, 103, reinterpret_cast<LPARAM>(&wide_again));
    EXPECT_TRUE(EqualRect(&wide, &wide_again));

    // No saved value: the toolbar stays as it is.
    TBSAVEPARAMS missing = {HKEY_CURRENT_USER, "Software\\Vexa Works\\Grundo", "NoSuchValue"};
    EXPECT_FALSE(send(rebuilt, TB_SAVERESTORE, FALSE, reinterpret_cast<LPARAM>(&missing)));
    TBSAVEPARAMS no_key = {HKEY_LOCAL_MACHINE, "Software\\Nobody", "ToolbarState"};
    EXPECT_FALSE(send(rebuilt, TB_SAVERESTORE, FALSE, reinterpret_cast<LPARAM>(&no_key)));
    EXPECT_EQ(buttons(rebuilt).size(), saved.size());
}

TEST_F(ToolbarCustomize, DialogNotifiesInOrderAndResetFoundByItsText)
{
    HWND toolbar = make_toolbar(TBSTYLE_FLAT | CCS_ADJUSTABLE, 2);
    answer_like_the_program(4);
    plat_when_dialog("Customize Toolbar", [](HWND shown) {
        press_reset(shown);
        press(shown, "&Close");
    });
    send(toolbar, TB_CUSTOMIZE);
    EXPECT_EQ(codes(), (std::vector<UINT>{TBN_BEGINADJUST, TBN_QUERYDELETE, TBN_QUERYDELETE, TBN_QUERYINSERT,
                                          TBN_GETBUTTONINFO, TBN_GETBUTTONINFO, TBN_GETBUTTONINFO, TBN_GETBUTTONINFO,
                                          TBN_GETBUTTONINFO, TBN_INITCUSTOMIZE, TBN_RESET, TBN_ENDADJUST}));
    EXPECT_EQ(notes[4].item, 0);
    EXPECT_EQ(notes[8].item, 4);  // the one answered FALSE
    EXPECT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(plat_dialog_log().size(), 1u);
}

TEST_F(ToolbarCustomize, AddRemoveAndResetThroughTheDialog)
{
    HWND toolbar = make_toolbar(TBSTYLE_FLAT | CCS_ADJUSTABLE, 2);
    answer_like_the_program(5);
    std::vector<int> after_add, after_remove, after_reset;
    plat_when_dialog("Customize Toolbar", [&](HWND shown) {
        // Available: "Separator", then the buttons not on the toolbar (182 and 103; the table's
        // own separator is not listed); the toolbar's list ends with a blank place.
        EXPECT_EQ(SendDlgItemMessage(shown, available_list, LB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(SendDlgItemMessage(shown, toolbar_list, LB_GETCOUNT, 0, 0), 3);
        select(shown, available_list, 1);  // 182
        select(shown, toolbar_list, 0);
        press(shown, "&Add ->");
        after_add = commands(toolbar);
        select(shown, toolbar_list, 2);  // 101
        press(shown, "<- &Remove");
        after_remove = commands(toolbar);
        press(shown, "R&eset");
        after_reset = commands(toolbar);
        press(shown, "&Close");
    });
    send(toolbar, TB_CUSTOMIZE);
    EXPECT_EQ(after_add, (std::vector<int>{182, 100, 101}));
    EXPECT_EQ(after_remove, (std::vector<int>{182, 100}));
    EXPECT_EQ(after_reset, (std::vector<int>{100, 101}));
    std::vector<UINT> all = codes();
    std::vector<UINT> tail(all.begin() + 10, all.end());
    EXPECT_EQ(tail, (std::vector<UINT>{TBN_INITCUSTOMIZE, TBN_QUERYINSERT, TBN_TOOLBARCHANGE, TBN_QUERYDELETE,
                                       TBN_DELETINGBUTTON, TBN_TOOLBARCHANGE, TBN_RESET, TBN_ENDADJUST}));
}

// The program trims an overflowing toolbar inside TBN_TOOLBARCHANGE and presses "R&eset" there.
TEST_F(ToolbarCustomize, ResetPressedWhileAnsweringAChange)
{
    HWND toolbar = make_toolbar(TBSTYLE_FLAT | CCS_ADJUSTABLE, 2);
    answer_like_the_program(5);
    on_change = [this] {
        on_change = nullptr;
        press_reset(dialog);
    };
    std::vector<int> after;
    plat_when_dialog("Customize Toolbar", [&](HWND shown) {
        select(shown, available_list, 1);
        select(shown, toolbar_list, 2);
        press(shown, "&Add ->");
        after = commands(toolbar);
        EXPECT_EQ(SendDlgItemMessage(shown, toolbar_list, LB_GETCOUNT, 0, 0), 3);
        press(shown, "&Close");
    });
    send(toolbar, TB_CUSTOMIZE);
    EXPECT_EQ(after, (std::vector<int>{100, 101}));
    EXPECT_EQ(codes().back(), static_cast<UINT>(TBN_ENDADJUST));
}

TEST_F(ToolbarCustomize, DoubleClickOnAnAdjustableToolbarOpensTheDialog)
{
    HWND toolbar = make_toolbar(TBSTYLE_FLAT | CCS_ADJUSTABLE, 2);
    answer_like_the_program(2);
    plat_when_dialog("Customize Toolbar", [](HWND shown) { press(shown, "&Close"); });
    plat_double_click(toolbar, 400, 10);
    plat_run_pending();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front().code, static_cast<UINT>(TBN_BEGINADJUST));
    EXPECT_EQ(notes.back().code, static_cast<UINT>(TBN_ENDADJUST));

    // Not adjustable: a double-click is only two clicks.
    DestroyWindow(toolbar);
    notes.clear();
    HWND fixed = make_toolbar(TBSTYLE_FLAT, 2);
    plat_double_click(fixed, 400, 10);
    plat_run_pending();
    EXPECT_TRUE(notes.empty());
}

}  // namespace
