// The dialog manager: templates, modal and modeless dialogs, the keyboard interface and the
// item helpers, driven through the queue as a user would.
#include "test_dialog_support.h"

#include <gtest/gtest-spi.h>

#include <algorithm>

#include <cstring>

namespace {

int focused_id()
{
    return GetDlgCtrlID(GetFocus());
}

void press_and_pump(HWND dialog, int key, unsigned modifiers = 0)
{
    plat_press_key(key, modifiers);
    pump_dialog(dialog);
}

using DialogManager = DialogTest;

// ---------------------------------------------------------------------------------------------
// Enter and Esc in a modal dialog.

struct ending_case {
    const char* what;
    std::function<void(HWND)> act;
    INT_PTR expected;
};

TEST_F(DialogManager, EnterAndEscEndTheDialogThroughTheRightButton)
{
    const ending_case cases[] = {
        {"Enter presses the default button", [](HWND) { plat_press_key(VK_RETURN); }, IDOK},
        {"Esc presses Cancel", [](HWND) { plat_press_key(VK_ESCAPE); }, IDCANCEL},
        {"Enter presses the DM_SETDEFID button",
         [](HWND d) {
             SendMessage(d, DM_SETDEFID, 2020, 0);
             plat_press_key(VK_RETURN);
         },
         2020},
        {"Enter on a focused push button presses it",
         [](HWND d) {
             SetFocus(GetDlgItem(d, IDCANCEL));
             plat_press_key(VK_RETURN);
         },
         IDCANCEL},
        {"Enter with the default button disabled presses nothing, Esc then cancels",
         [](HWND d) {
             EnableWindow(GetDlgItem(d, IDOK), FALSE);
             plat_press_key(VK_RETURN);
             plat_press_key(VK_ESCAPE);
         },
         IDCANCEL},
        {"EndDialog gives any result", [](HWND d) { EndDialog(d, 123456789); }, 123456789},
    };
    for (const ending_case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog_probe probe;
        probe.ending_ids = {IDOK, IDCANCEL, 2020};
        plat_when_dialog("TESTDLG_KEYS", c.act);
        INT_PTR result = DialogBoxParam(nullptr, "TESTDLG_KEYS", owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
        EXPECT_EQ(result, c.expected);
    }
}

// The owner is disabled while the dialog runs and gets the activation back afterwards.
TEST_F(DialogManager, ModalDialogDisablesItsOwnerAndGivesActivationBack)
{
    dialog_probe probe;
    bool owner_enabled_inside = true;
    HWND active_inside = nullptr;
    HWND owner_window = owner;
    plat_when_dialog("Keys", [&](HWND d) {
        owner_enabled_inside = IsWindowEnabled(owner_window) != FALSE;
        active_inside = GetActiveWindow();
        EXPECT_EQ(GetWindow(d, GW_OWNER), owner_window);
        plat_click(GetDlgItem(d, IDOK), 10, 5);
    });
    EXPECT_EQ(DialogBoxParam(nullptr, "TESTDLG_KEYS", owner, probe_proc, reinterpret_cast<LPARAM>(&probe)), IDOK);
    EXPECT_FALSE(owner_enabled_inside);
    EXPECT_NE(active_inside, owner);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(FindWindow("#32770", nullptr), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Tab order, focus and radio groups in a modeless dialog driven by a host loop.

class ModelessDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        dialog = CreateDialogParam(nullptr, "TESTDLG_KEYS", owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
        pump_dialog(dialog);
    }
    dialog_probe probe;
    HWND dialog = nullptr;
};

TEST_F(ModelessDialog, ClassTemplateGeometryAndFirstFocus)
{
    char name[32];
    GetClassName(dialog, name, sizeof name);
    EXPECT_STREQ(name, "#32770");
    GetClassName(GetDlgItem(dialog, IDOK), name, sizeof name);
    EXPECT_STREQ(name, "Button");
    GetClassName(GetDlgItem(dialog, 2004), name, sizeof name);
    EXPECT_STREQ(name, "Static");
    // WM_INITDIALOG returned TRUE: the first tab stop has the focus, its text selected.
    EXPECT_EQ(focused_id(), 2001);
    EXPECT_EQ(dialog_events()[0], "init");
    EXPECT_EQ(dialog_events()[1], "select 2001");

    // Dialog units: 8-point MS Sans Serif (Liberation Sans) gives the base units measured here
    // from the font itself; the client area is 200 x 120 units of them.
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(dialog, WM_GETFONT, 0, 0)));
    SIZE letters{};
    GetTextExtentPoint32(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    int base_x = static_cast<int>((letters.cx + 26) / 52);
    int base_y = static_cast<int>(tm.tmHeight);
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, (200 * base_x + 2) / 4);
    EXPECT_EQ(client.bottom, (120 * base_y + 4) / 8);
    RECT units{50, 5, 130, 17};
    ASSERT_TRUE(MapDialogRect(dialog, &units));
    RECT field{};
    GetWindowRect(GetDlgItem(dialog, 2001), &field);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&field), 2);
    EXPECT_EQ(field.left, units.left);
    EXPECT_EQ(field.top, units.top);
    EXPECT_EQ(field.right, units.right);
    EXPECT_EQ(field.bottom, units.bottom);
    // Every control got the dialog font.
    EXPECT_EQ(SendDlgItemMessage(dialog, IDOK, WM_GETFONT, 0, 0), SendMessage(dialog, WM_GETFONT, 0, 0));
}

TEST_F(ModelessDialog, TabSkipsDisabledAndNonTabStopControlsAndWraps)
{
    std::vector<int> forward;
    for (int i = 0; i < 6; ++i) {
        press_and_pump(dialog, VK_TAB);
        forward.push_back(focused_id());
    }
    EXPECT_EQ(forward, (std::vector<int>{2002, 2011, IDOK, IDCANCEL, 2020, 2001}));
    std::vector<int> back;
    for (int i = 0; i < 3; ++i) {
        press_and_pump(dialog, VK_TAB, PLAT_SHIFT);
        back.push_back(focused_id());
    }
    EXPECT_EQ(back, (std::vector<int>{2020, IDCANCEL, IDOK}));
    // A hidden control is skipped too.
    ShowWindow(GetDlgItem(dialog, IDCANCEL), SW_HIDE);
    press_and_pump(dialog, VK_TAB);
    EXPECT_EQ(focused_id(), 2020);
    // From a window inside a control (a combo box's edit, say) Tab goes on from the control.
    HWND inner = CreateWindow("TestField", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, GetDlgItem(dialog, 2001),
                              reinterpret_cast<HMENU>(1), nullptr, nullptr);
    SetFocus(inner);
    press_and_pump(dialog, VK_TAB);
    EXPECT_EQ(focused_id(), 2002);
}

// Controls added in code come last in the tab order (z-order); destroyed and moved ones keep
// the order working, also after the dialog is shortened.
TEST_F(ModelessDialog, ControlsCreatedAndDestroyedInCodeKeepTheTabOrder)
{
    HWND added = CreateWindow("BUTTON", "Added", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 5, 5, 60, 14,
                              dialog, reinterpret_cast<HMENU>(2100), nullptr, nullptr);
    ASSERT_NE(added, nullptr);
    DestroyWindow(GetDlgItem(dialog, 2002));
    MoveWindow(GetDlgItem(dialog, 2020), 5, 30, 40, 14, TRUE);
    RECT r{};
    GetWindowRect(dialog, &r);
    MoveWindow(dialog, r.left, r.top, r.right - r.left, (r.bottom - r.top) / 2, TRUE);
    SetFocus(GetDlgItem(dialog, 2001));
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) {
        press_and_pump(dialog, VK_TAB);
        order.push_back(focused_id());
    }
    EXPECT_EQ(order, (std::vector<int>{2011, IDOK, IDCANCEL, 2020, 2100, 2001}));
    EXPECT_EQ(GetDlgItem(dialog, 2002), nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 2002), 0u);
}

// The leaving control hears of it before the next one gets the focus; a field with
// DLGC_HASSETSEL has its text selected as it is tabbed into.
TEST_F(ModelessDialog, KillFocusArrivesBeforeTheNextControlsFocus)
{
    dialog_events().clear();
    press_and_pump(dialog, VK_TAB);
    EXPECT_EQ(dialog_events(), (std::vector<std::string>{"kill 2001", "command 2002 6"}));
    dialog_events().clear();
    press_and_pump(dialog, VK_TAB, PLAT_SHIFT);
    EXPECT_EQ(dialog_events(), (std::vector<std::string>{"select 2001", "command 2002 7", "focus 2001"}));
}

TEST_F(ModelessDialog, RadioGroupKeepsOneCheckedByClickAndArrows)
{
    auto checked = [&] {
        std::vector<UINT> states;
        for (int id = 2011; id <= 2013; ++id)
            states.push_back(IsDlgButtonChecked(dialog, id));
        return states;
    };
    HWND two = GetDlgItem(dialog, 2012);
    POINT at = centre_of(two);
    plat_click(two, at.x, at.y);
    pump_dialog(dialog);
    EXPECT_EQ(checked(), (std::vector<UINT>{0, 1, 0}));
    EXPECT_EQ(focused_id(), 2012);
    press_and_pump(dialog, VK_DOWN);
    EXPECT_EQ(checked(), (std::vector<UINT>{0, 0, 1}));
    // Down from the last wraps to the first of the group, not on to OK (WS_GROUP).
    press_and_pump(dialog, VK_DOWN);
    EXPECT_EQ(checked(), (std::vector<UINT>{1, 0, 0}));
    EXPECT_EQ(focused_id(), 2011);
    press_and_pump(dialog, VK_UP);
    EXPECT_EQ(checked(), (std::vector<UINT>{0, 0, 1}));
    // The checked radio button is the group's tab stop.
    EXPECT_TRUE(GetWindowLong(GetDlgItem(dialog, 2013), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLong(GetDlgItem(dialog, 2011), GWL_STYLE) & WS_TABSTOP);
    // CheckRadioButton does the same from code.
    CheckRadioButton(dialog, 2011, 2013, 2011);
    EXPECT_EQ(checked(), (std::vector<UINT>{1, 0, 0}));
}

TEST_F(ModelessDialog, MnemonicsMoveTheFocusOrPressTheControl)
{
    SetFocus(GetDlgItem(dialog, IDOK));
    pump_dialog(dialog);
    // Alt+N: the label "&Name:" gives the focus to the field after it.
    press_and_pump(dialog, 'N', PLAT_ALT);
    EXPECT_EQ(focused_id(), 2001);
    // Alt+C: the check box takes the focus and toggles.
    press_and_pump(dialog, 'C', PLAT_ALT);
    EXPECT_EQ(focused_id(), 2002);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 2002), 1u);
    // On a button a plain letter works too; "T&hree" answers to H.
    press_and_pump(dialog, 'H');
    EXPECT_EQ(IsDlgButtonChecked(dialog, 2013), 1u);
    // Alt+A presses "&Apply".
    dialog_events().clear();
    press_and_pump(dialog, 'A', PLAT_ALT);
    EXPECT_NE(std::find(dialog_events().begin(), dialog_events().end(), "command 2020 0"), dialog_events().end());
}

TEST_F(ModelessDialog, F1SendsHelpWithTheFocusedControl)
{
    HWND check = GetDlgItem(dialog, 2002);
    SetWindowContextHelpId(check, 4711);
    SetFocus(check);
    press_and_pump(dialog, VK_F1);
    ASSERT_EQ(probe.help.size(), 1u);
    EXPECT_EQ(probe.help[0].cbSize, sizeof(HELPINFO));
    EXPECT_EQ(probe.help[0].iContextType, HELPINFO_WINDOW);
    EXPECT_EQ(probe.help[0].iCtrlId, 2002);
    EXPECT_EQ(probe.help[0].hItemHandle, check);
    EXPECT_EQ(probe.help[0].dwContextId, 4711u);
    EXPECT_EQ(GetWindowContextHelpId(check), 4711u);
}

// The default push button look follows a focused push button and comes back to OK.
TEST_F(ModelessDialog, DefaultButtonFollowsTheFocusedPushButton)
{
    auto type_of = [&](int id) { return GetWindowLong(GetDlgItem(dialog, id), GWL_STYLE) & BS_TYPEMASK; };
    EXPECT_EQ(type_of(IDOK), BS_DEFPUSHBUTTON);
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    EXPECT_EQ(type_of(IDOK), BS_PUSHBUTTON);
    EXPECT_EQ(type_of(IDCANCEL), BS_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    SetFocus(GetDlgItem(dialog, 2001));
    EXPECT_EQ(type_of(IDOK), BS_DEFPUSHBUTTON);
    EXPECT_EQ(type_of(IDCANCEL), BS_PUSHBUTTON);
    SendMessage(dialog, DM_SETDEFID, 2020, 0);
    EXPECT_EQ(type_of(2020), BS_DEFPUSHBUTTON);
    EXPECT_EQ(type_of(IDOK), BS_PUSHBUTTON);
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(2020, DC_HASDEFID));
}

TEST_F(ModelessDialog, ActivationRestoresTheFocusedControl)
{
    SetFocus(GetDlgItem(dialog, 2002));
    SetActiveWindow(owner);
    EXPECT_EQ(GetFocus(), owner);
    SetActiveWindow(dialog);
    EXPECT_EQ(focused_id(), 2002);
}

// WM_INITDIALOG returning FALSE keeps the focus the procedure chose.
TEST_F(DialogManager, InitDialogFalseKeepsTheProceduresFocus)
{
    dialog_probe probe;
    probe.init_result = FALSE;
    probe.on_init = [](HWND d) { SetFocus(GetDlgItem(d, IDCANCEL)); };
    HWND dialog = CreateDialogParam(nullptr, "TESTDLG_KEYS", owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
    DestroyWindow(dialog);
}

LRESULT CALLBACK my_dialog_class_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefDlgProc(window, message, wparam, lparam);
}

// A numbered template naming its own class (which passes on to DefDlgProc) and a menu, without
// a font: dialog units come from the system font (GetDialogBaseUnits).
TEST_F(DialogManager, NumberedTemplateWithItsOwnClassAndMenu)
{
    WNDCLASS c{};
    c.lpfnWndProc = my_dialog_class_proc;
    c.cbWndExtra = DLGWINDOWEXTRA;
    c.lpszClassName = "MyDialogClass";
    ASSERT_NE(RegisterClass(&c), 0);
    dialog_probe probe;
    HWND dialog = CreateDialogParam(nullptr, MAKEINTRESOURCE(200), owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
    ASSERT_NE(dialog, nullptr);
    char name[32];
    GetClassName(dialog, name, sizeof name);
    EXPECT_STREQ(name, "MyDialogClass");
    EXPECT_NE(GetMenu(dialog), nullptr);
    EXPECT_EQ(dialog_events().front(), "init");
    LONG units = GetDialogBaseUnits();
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, (50 * LOWORD(units) + 2) / 4);
    EXPECT_EQ(client.bottom, (40 * HIWORD(units) + 4) / 8);
    EXPECT_EQ(GetWindowLong(dialog, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(probe_proc));
    DestroyWindow(dialog);
    EXPECT_FALSE(EndDialog(dialog, 1));
    EXPECT_FALSE(MapDialogRect(dialog, &client));
}

// ---------------------------------------------------------------------------------------------
// Items.

TEST_F(ModelessDialog, MissingItemsReadEmptyUncheckedAndZero)
{
    char text[16] = "junk";
    EXPECT_EQ(GetDlgItemText(dialog, 9999, text, sizeof text), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(IsDlgButtonChecked(dialog, 9999), 0u);
    EXPECT_EQ(SendDlgItemMessage(dialog, 9999, BM_GETCHECK, 0, 0), 0);
    EXPECT_FALSE(SetDlgItemText(dialog, 9999, "x"));
    EXPECT_FALSE(CheckDlgButton(dialog, 9999, BST_CHECKED));
    BOOL ok = TRUE;
    EXPECT_EQ(GetDlgItemInt(dialog, 9999, &ok, TRUE), 0u);
    EXPECT_FALSE(ok);
    // A stale dialog handle is just as safe.
    EXPECT_EQ(GetDlgItemText(reinterpret_cast<HWND>(0x7777), 1, text, sizeof text), 0u);
    EXPECT_EQ(IsDlgButtonChecked(nullptr, 1), 0u);
}

TEST_F(ModelessDialog, ItemIntegersFollowTheTranslatedAndSignedRules)
{
    struct int_case {
        const char* text;
        BOOL is_signed;
        BOOL translated;
        UINT value;
    };
    const int_case cases[] = {
        {"42", FALSE, TRUE, 42},
        {"  42 ", FALSE, TRUE, 42},
        {"-7", TRUE, TRUE, static_cast<UINT>(-7)},
        {"-7", FALSE, FALSE, 0},
        {"4x", TRUE, FALSE, 0},
        {"", TRUE, FALSE, 0},
        {"4294967295", FALSE, TRUE, 4294967295u},
        {"4294967296", FALSE, FALSE, 0},
        {"2147483647", TRUE, TRUE, 2147483647u},
        {"2147483648", TRUE, FALSE, 0},
        {"-2147483648", TRUE, TRUE, 0x80000000u},
    };
    for (const int_case& c : cases) {
        SCOPED_TRACE(c.text);
        SetDlgItemText(dialog, 2001, c.text);
        BOOL translated = !c.translated;
        EXPECT_EQ(GetDlgItemInt(dialog, 2001, &translated, c.is_signed), c.value);
        EXPECT_EQ(translated, c.translated);
    }
    SetDlgItemInt(dialog, 2001, static_cast<UINT>(-15), TRUE);
    char text[16];
    GetDlgItemText(dialog, 2001, text, sizeof text);
    EXPECT_STREQ(text, "-15");
    SetDlgItemInt(dialog, 2001, static_cast<UINT>(-15), FALSE);
    GetDlgItemText(dialog, 2001, text, sizeof text);
    EXPECT_STREQ(text, "4294967281");
}

// ---------------------------------------------------------------------------------------------
// A plain dialog procedure over a template, run modal and headless, driven like a user.

struct footing_options {
    bool show_labels = false;
    int shape = 2011;
    std::string name = "F1";
};

INT_PTR CALLBACK footing_options_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* options = reinterpret_cast<footing_options*>(GetWindowLong(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLong(dialog, DWLP_USER, lparam);
        options = reinterpret_cast<footing_options*>(lparam);
        CheckDlgButton(dialog, 2002, options->show_labels ? BST_CHECKED : BST_UNCHECKED);
        CheckRadioButton(dialog, 2011, 2013, options->shape);
        SetDlgItemText(dialog, 2001, options->name.c_str());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            options->show_labels = IsDlgButtonChecked(dialog, 2002) == BST_CHECKED;
            for (int id = 2011; id <= 2013; ++id)
                if (IsDlgButtonChecked(dialog, id))
                    options->shape = id;
            char name[32];
            GetDlgItemText(dialog, 2001, name, sizeof name);
            options->name = name;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

TEST_F(DialogManager, PlainDialogProcedureRunsHeadlessDrivenLikeAUser)
{
    footing_options options;
    plat_when_dialog("TESTDLG_KEYS", [](HWND d) {
        plat_type_text("2b");  // the name field has the focus, all selected; our field appends
        plat_press_key(VK_TAB);
        plat_press_key(VK_SPACE);  // the check box
        HWND three = GetDlgItem(d, 2013);
        POINT at = centre_of(three);
        plat_click(three, at.x, at.y);
        plat_press_key(VK_RETURN);
    });
    EXPECT_EQ(DialogBoxParam(nullptr, "TESTDLG_KEYS", owner, footing_options_proc, reinterpret_cast<LPARAM>(&options)),
              IDOK);
    EXPECT_TRUE(options.show_labels);
    EXPECT_EQ(options.shape, 2013);
    EXPECT_EQ(options.name, "F12b");

    // Cancel leaves the options alone.
    footing_options before = options;
    plat_when_dialog("TESTDLG_KEYS", [](HWND d) {
        CheckDlgButton(d, 2002, BST_UNCHECKED);
        plat_click(GetDlgItem(d, IDCANCEL), 5, 5);
    });
    EXPECT_EQ(DialogBoxParam(nullptr, "TESTDLG_KEYS", owner, footing_options_proc, reinterpret_cast<LPARAM>(&options)),
              IDCANCEL);
    EXPECT_EQ(options.show_labels, before.show_labels);
    EXPECT_EQ(plat_dialog_log().size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// The test kit's guard rails.

TEST_F(DialogManager, UnexpectedOrAbandonedModalDialogsFailTheTestAndEnd)
{
    static INT_PTR result;
    static HWND parent;
    static dialog_probe probe;
    parent = owner;
    EXPECT_NONFATAL_FAILURE(
        result = DialogBoxParam(nullptr, "TESTDLG_KEYS", parent, probe_proc, reinterpret_cast<LPARAM>(&probe)),
        "no plat_when_dialog expectation");
    EXPECT_EQ(result, IDCANCEL);
    plat_when_dialog("TESTDLG_KEYS", [](HWND) {});
    EXPECT_NONFATAL_FAILURE(
        result = DialogBoxParam(nullptr, "TESTDLG_KEYS", parent, probe_proc, reinterpret_cast<LPARAM>(&probe)),
        "still open");
    EXPECT_EQ(result, IDCANCEL);
    plat_when_dialog("Another", [](HWND) {});
    EXPECT_NONFATAL_FAILURE(
        result = DialogBoxParam(nullptr, "TESTDLG_KEYS", parent, probe_proc, reinterpret_cast<LPARAM>(&probe)),
        "expected dialog \"Another\"");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // A missing template is -1 and asks nothing.
    EXPECT_EQ(DialogBoxParam(nullptr, "NO_SUCH_DIALOG", owner, probe_proc, 0), -1);
    // An expectation never met fails the test when it ends.
    plat_when_dialog("Never", [](HWND) {});
    EXPECT_EQ(plat_dialogs_unused(), "dialog \"Never\"\n");
    EXPECT_NONFATAL_FAILURE(plat_testing_end(), "never met");
    plat_testing_begin();
    EXPECT_EQ(plat_dialogs_unused(), "");
}

// ---------------------------------------------------------------------------------------------
// In-memory templates.

// Builds a DLGTEMPLATE with one push button, as a program would in memory.
std::vector<WORD> memory_template()
{
    std::vector<WORD> words;
    auto dword = [&](DWORD v) {
        words.push_back(LOWORD(v));
        words.push_back(HIWORD(v));
    };
    auto text = [&](const char* s) {
        for (; *s; ++s)
            words.push_back(static_cast<unsigned char>(*s));
        words.push_back(0);
    };
    dword(WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME);
    dword(0);
    words.push_back(1);  // cdit
    for (short v : {10, 10, 100, 50})
        words.push_back(static_cast<WORD>(v));
    words.push_back(0);  // menu
    words.push_back(0);  // class
    text("In memory");
    words.push_back(8);
    text("MS Sans Serif");
    if (words.size() % 2)
        words.push_back(0);  // DWORD alignment
    dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON);
    dword(0);
    for (short v : {10, 20, 50, 14})
        words.push_back(static_cast<WORD>(v));
    words.push_back(IDOK);
    words.push_back(0xFFFF);
    words.push_back(0x0080);
    text("OK");
    words.push_back(0);
    return words;
}

TEST_F(DialogManager, InMemoryTemplatesBuildTheSameDialogs)
{
    std::vector<WORD> words = memory_template();
    auto* t = reinterpret_cast<LPCDLGTEMPLATE>(words.data());
    dialog_probe probe;
    plat_when_dialog("In memory", [](HWND d) {
        char text[16];
        GetDlgItemText(d, IDOK, text, sizeof text);
        EXPECT_STREQ(text, "OK");
        plat_press_key(VK_RETURN);
    });
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, t, owner, probe_proc, reinterpret_cast<LPARAM>(&probe)), IDOK);
    HWND modeless = CreateDialogIndirectParam(nullptr, t, owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
    ASSERT_NE(modeless, nullptr);
    EXPECT_FALSE(IsWindowVisible(modeless));  // no WS_VISIBLE in the template
    char caption[32];
    GetWindowText(modeless, caption, sizeof caption);
    EXPECT_STREQ(caption, "In memory");
    DestroyWindow(modeless);
}

}  // namespace

namespace {

// A WM_QUIT posted while a modal dialog runs ends the dialog's loop and is posted again, so the
// program's own loop ends with the same exit code.
TEST_F(DialogManager, QuitPostedInsideAModalDialogEndsItAndTheOuterLoop)
{
    dialog_probe probe;
    plat_when_dialog("Keys", [](HWND) { PostQuitMessage(7); });
    DialogBoxParam(nullptr, "TESTDLG_KEYS", owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
    EXPECT_EQ(FindWindow("#32770", nullptr), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner));
    MSG msg{};
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
}

} // namespace
