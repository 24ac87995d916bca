// Property sheets: pages made when first shown, the notifications and their answers, the Apply
// button's state, and the sheet's result.
#include "test_dialog_support.h"

#include <cstdio>

namespace {

// What a page answers, and what it heard ("setactive 0", "apply 1 ok", ...).
struct page_script {
    int index = 0;
    LRESULT kill_answer = 0;
    LRESULT apply_answer = PSNRET_NOERROR;
    LRESULT cancel_answer = 0;
    int escapes_to_take = 0;
    bool add_sheet_button = false;
    std::vector<std::string>* log = nullptr;
};

// A program's page structure: PROPSHEETPAGE with its own field after it.
struct program_page {
    PROPSHEETPAGE page;
    int marker;
};

void note(page_script* script, const char* what, const char* extra = "")
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %d%s", what, script->index, extra);
    script->log->push_back(text);
}

LRESULT on_page_notify(HWND page, page_script* script, const PSHNOTIFY* n)
{
    LRESULT result = 0;
    switch (n->hdr.code) {
    case PSN_SETACTIVE: note(script, "setactive"); break;
    case PSN_KILLACTIVE:
        note(script, "killactive");
        result = script->kill_answer;
        break;
    case PSN_APPLY:
        note(script, "apply", n->lParam ? " ok" : "");
        result = script->apply_answer;
        break;
    case PSN_RESET: note(script, "reset"); break;
    case PSN_HELP: note(script, "help"); break;
    case PSN_QUERYCANCEL:
        note(script, "querycancel");
        result = script->cancel_answer;
        break;
    case PSN_TRANSLATEACCELERATOR: {
        auto* msg = reinterpret_cast<const MSG*>(n->lParam);
        if (script->escapes_to_take > 0 && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
            --script->escapes_to_take;
            note(script, "escape");
            result = PSNRET_MESSAGEHANDLED;
        }
        break;
    }
    default: return FALSE;
    }
    EXPECT_EQ(n->hdr.hwndFrom, GetParent(page));
    SetWindowLong(page, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* script = reinterpret_cast<page_script*>(GetWindowLong(page, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        auto* psp = reinterpret_cast<const program_page*>(lparam);
        script = reinterpret_cast<page_script*>(psp->page.lParam);
        SetWindowLong(page, DWLP_USER, psp->page.lParam);
        char text[32];
        std::snprintf(text, sizeof text, " marker %d", psp->marker);
        note(script, "init", text);
        if (script->add_sheet_button) {
            // In the sheet's button row, at its left.
            HWND sheet = GetParent(page);
            RECT ok{};
            GetWindowRect(GetDlgItem(sheet, IDOK), &ok);
            MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&ok), 2);
            CreateWindow("Button", "Save as Defaults", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, ok.top, 110,
                         ok.bottom - ok.top, sheet, reinterpret_cast<HMENU>(5020), nullptr, nullptr);
        }
        return TRUE;
    }
    case WM_NOTIFY: return script ? on_page_notify(page, script, reinterpret_cast<const PSHNOTIFY*>(lparam)) : FALSE;
    case PSM_QUERYSIBLINGS:
        if (!script || static_cast<int>(wparam) != script->index)
            return FALSE;
        SetWindowLong(page, DWLP_MSGRESULT, 40 + script->index);
        return TRUE;
    case WM_COMMAND:
        if (script && LOWORD(wparam) == 5020)
            note(script, "save-defaults");
        else if (script && LOWORD(wparam) == 4001 && HIWORD(wparam) == BN_CLICKED)
            PropSheet_Changed(GetParent(page), page);
        return TRUE;
    }
    return FALSE;
}

class PropertySheetTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            scripts[i].index = i;
            scripts[i].log = &log;
            pages[i] = program_page{};
            pages[i].page.dwSize = sizeof(program_page);
            pages[i].page.dwFlags = PSP_DEFAULT;
            pages[i].page.pszTemplate = i == 0 ? "TESTPAGE_ONE" : "TESTPAGE_TWO";
            pages[i].page.pfnDlgProc = page_proc;
            pages[i].page.lParam = reinterpret_cast<LPARAM>(&scripts[i]);
            pages[i].marker = 100 + i;
        }
        header.dwSize = sizeof header;
        header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
        header.hwndParent = owner;
        header.pszCaption = "Global Parameters";
        header.nPages = 2;
        header.nStartPage = 0;
        header.ppsp = &pages[0].page;
    }

    INT_PTR run(std::function<void(HWND)> act)
    {
        plat_when_dialog("Global Parameters", std::move(act));
        return PropertySheet(&header);
    }

    std::vector<std::string> log;
    page_script scripts[2];
    program_page pages[2];
    PROPSHEETHEADER header{};
};

HWND current_page(HWND sheet)
{
    return PropSheet_GetCurrentPageHwnd(sheet);
}

void press(HWND sheet, int button)
{
    SendMessage(sheet, PSM_PRESSBUTTON, button, 0);
}

TEST_F(PropertySheetTest, PagesAreMadeWhenShownAndOkAppliesEveryMadePage)
{
    header.nStartPage = 1;
    HWND owner_window = owner;
    INT_PTR result = run([&](HWND sheet) {
        char caption[64];
        GetWindowText(sheet, caption, sizeof caption);
        EXPECT_STREQ(caption, "Global Parameters");
        HWND second = current_page(sheet);
        EXPECT_EQ(GetParent(second), sheet);
        EXPECT_EQ(GetWindow(sheet, GW_OWNER), owner_window);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), 4101);  // the page's first tab stop
        EXPECT_EQ(log, (std::vector<std::string>{"init 1 marker 101", "setactive 1"}));
        // The sheet's buttons: Apply there but disabled, Help not shown without PSH_HASHELP.
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(sheet, IDOK)));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(sheet, IDCANCEL)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(sheet, ID_APPLY_NOW)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(sheet, IDHELP)));
        // Pages move the sheet.
        RECT r{};
        GetWindowRect(sheet, &r);
        MoveWindow(GetParent(second), 10, 20, r.right - r.left, r.bottom - r.top, TRUE);
        GetWindowRect(sheet, &r);
        EXPECT_EQ(r.left, 10);
        // Switching to the first page makes it; the second is left first.
        log.clear();
        EXPECT_TRUE(PropSheet_SetCurSel(sheet, nullptr, 0));
        EXPECT_EQ(log, (std::vector<std::string>{"killactive 1", "init 0 marker 100", "setactive 0"}));
        EXPECT_FALSE(IsWindowVisible(second));
        EXPECT_EQ(PropSheet_QuerySiblings(sheet, 1, 0), 41);
        EXPECT_EQ(PropSheet_QuerySiblings(sheet, 7, 0), 0);
        PropSheet_SetTitle(sheet, PSH_PROPTITLE, "Footing");
        GetWindowText(sheet, caption, sizeof caption);
        EXPECT_STREQ(caption, "Footing Properties");
        log.clear();
        plat_click(GetDlgItem(sheet, IDOK), 5, 5);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"killactive 0", "apply 0 ok", "apply 1 ok"}));
}

TEST_F(PropertySheetTest, OnlyCreatedPagesHearOfApplyAndReset)
{
    EXPECT_EQ(run([](HWND sheet) { press(sheet, PSBTN_OK); }), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"init 0 marker 100", "setactive 0", "killactive 0", "apply 0 ok"}));
    log.clear();
    EXPECT_EQ(run([](HWND) {
                  plat_press_key(VK_TAB, PLAT_CONTROL);  // on to the second page
                  plat_press_key(VK_ESCAPE);
              }),
              0);
    EXPECT_EQ(log.back(), "reset 1");
    EXPECT_EQ(std::count(log.begin(), log.end(), "reset 0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "querycancel 1"), 1);
}

TEST_F(PropertySheetTest, KillActiveRefusalKeepsThePageAndTheSheet)
{
    scripts[0].kill_answer = TRUE;
    INT_PTR result = run([&](HWND sheet) {
        HWND first = current_page(sheet);
        EXPECT_FALSE(PropSheet_SetCurSel(sheet, nullptr, 1));
        EXPECT_EQ(current_page(sheet), first);
        press(sheet, PSBTN_OK);
        EXPECT_TRUE(IsWindow(sheet));
        EXPECT_TRUE(IsWindowVisible(sheet));
        press(sheet, PSBTN_APPLYNOW);  // disabled: nothing happens
        EXPECT_EQ(std::count(log.begin(), log.end(), "apply 0 ok"), 0);
        scripts[0].kill_answer = FALSE;
        plat_press_key(VK_RETURN);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "apply 0 ok"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "init 1 marker 101"), 0);
}

TEST_F(PropertySheetTest, InvalidApplyKeepsTheSheetOpenOnTheRefusingPage)
{
    scripts[1].apply_answer = PSNRET_INVALID;
    INT_PTR result = run([&](HWND sheet) {
        PropSheet_SetCurSel(sheet, nullptr, 1);
        PropSheet_SetCurSel(sheet, nullptr, 0);
        press(sheet, PSBTN_OK);
        EXPECT_TRUE(IsWindowVisible(sheet));
        EXPECT_EQ(current_page(sheet), FindWindowEx(sheet, nullptr, "#32770", "Second"));
        scripts[1].apply_answer = PSNRET_NOERROR;
        press(sheet, PSBTN_OK);
    });
    EXPECT_EQ(result, 1);
}

TEST_F(PropertySheetTest, ApplyFollowsChangedPagesAndCountsAsSaved)
{
    INT_PTR result = run([&](HWND sheet) {
        HWND apply = GetDlgItem(sheet, ID_APPLY_NOW);
        HWND first = current_page(sheet);
        // A user's click on the page's check box: the page reports the change.
        HWND check = GetDlgItem(first, 4001);
        POINT at = centre_of(check);
        plat_mouse_down(check, at.x, at.y);
        plat_mouse_up(check, at.x, at.y);
        plat_run_pending();
        EXPECT_TRUE(IsWindowEnabled(apply));
        PropSheet_UnChanged(sheet, first);
        EXPECT_FALSE(IsWindowEnabled(apply));
        PropSheet_Changed(sheet, first);
        PropSheet_SetCurSel(sheet, nullptr, 1);
        PropSheet_Changed(sheet, current_page(sheet));
        PropSheet_UnChanged(sheet, first);
        EXPECT_TRUE(IsWindowEnabled(apply));  // the second page still has changes
        log.clear();
        press(sheet, PSBTN_APPLYNOW);
        EXPECT_EQ(log, (std::vector<std::string>{"killactive 1", "apply 0", "apply 1"}));
        EXPECT_FALSE(IsWindowEnabled(apply));
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(result, 1);  // applied, then closed
}

TEST_F(PropertySheetTest, QueryCancelRefusalAndAcceleratorsReachThePage)
{
    scripts[0].cancel_answer = TRUE;
    scripts[0].escapes_to_take = 1;
    INT_PTR result = run([&](HWND sheet) {
        press(sheet, PSBTN_CANCEL);
        EXPECT_TRUE(IsWindowVisible(sheet));
        scripts[0].cancel_answer = FALSE;
        plat_press_key(VK_ESCAPE);  // the page takes this one before the dialog manager
        plat_press_key(VK_ESCAPE);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "escape 0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "querycancel 0"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "reset 0"), 1);
}

TEST_F(PropertySheetTest, HelpButtonAndButtonsAddedByPages)
{
    header.dwFlags |= PSH_HASHELP;
    pages[0].page.dwFlags |= PSP_HASHELP;
    scripts[0].add_sheet_button = true;
    INT_PTR result = run([&](HWND sheet) {
        HWND help = GetDlgItem(sheet, IDHELP);
        EXPECT_TRUE(IsWindowVisible(help));
        EXPECT_TRUE(IsWindowEnabled(help));
        plat_click(help, 5, 5);
        plat_click(GetDlgItem(sheet, 5020), 5, 5);
        plat_run_pending();
        PropSheet_SetCurSel(sheet, nullptr, 1);
        EXPECT_FALSE(IsWindowEnabled(help));  // the second page has no help
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "help 0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "save-defaults 0"), 1);
}

int CALLBACK sheet_callback(HWND sheet, UINT message, LPARAM)
{
    dialog_events().push_back(message == PSCB_PRECREATE ? (sheet ? "precreate with window" : "precreate")
                                                        : "initialized");
    return 0;
}

TEST_F(PropertySheetTest, PageHandlesCallbacksAndTitles)
{
    HPROPSHEETPAGE handles[2] = {CreatePropertySheetPage(&pages[0].page), CreatePropertySheetPage(&pages[1].page)};
    ASSERT_NE(handles[0], nullptr);
    header.dwFlags = PSH_USECALLBACK | PSH_PROPTITLE;
    header.phpage = handles;
    header.pszCaption = "Footing";
    header.pfnCallback = sheet_callback;
    plat_when_dialog("Footing Properties", [](HWND sheet) { press(sheet, PSBTN_OK); });
    EXPECT_EQ(PropertySheet(&header), 1);
    EXPECT_EQ(dialog_events().front(), "precreate");
    EXPECT_NE(std::find(dialog_events().begin(), dialog_events().end(), "initialized"), dialog_events().end());
    // The sheet destroyed the pages it was given.
    EXPECT_FALSE(DestroyPropertySheetPage(handles[0]));
    // Errors: no pages, a missing template.
    header.nPages = 0;
    EXPECT_EQ(PropertySheet(&header), -1);
    pages[0].page.pszTemplate = "NO_SUCH_PAGE";
    header.dwFlags = PSH_PROPSHEETPAGE;
    header.ppsp = &pages[0].page;
    header.nPages = 2;
    EXPECT_EQ(PropertySheet(&header), -1);
    EXPECT_EQ(PropertySheet(nullptr), -1);
}

}  // namespace
