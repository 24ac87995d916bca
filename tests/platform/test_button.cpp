// Buttons: the press state machine (mouse and space bar), check states, notifications, colours
// from the parent and owner drawing.
#include "test_dialog_support.h"

#include <cstdio>

namespace {

// A parent that records what its buttons tell it and answers WM_CTLCOLOR* when asked to.
struct host_record {
    std::vector<std::pair<int, int>> commands;  // (id, code)
    std::vector<std::pair<UINT, int>> colours;  // (message, id)
    int mouse_downs = 0;
    HBRUSH brush = nullptr;
};

host_record& host()
{
    static host_record record;
    return record;
}

LRESULT CALLBACK host_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_COMMAND: host().commands.emplace_back(LOWORD(wparam), HIWORD(wparam)); return 0;
    case WM_LBUTTONDOWN: host().mouse_downs++; return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        host().colours.emplace_back(message, GetDlgCtrlID(reinterpret_cast<HWND>(lparam)));
        if (host().brush) {
            SetTextColor(reinterpret_cast<HDC>(wparam), RGB(0, 0, 255));
            SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(host().brush);
        }
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

class ButtonTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        host() = host_record{};
        WNDCLASS c{};
        c.style = CS_DBLCLKS;
        c.lpfnWndProc = host_proc;
        c.lpszClassName = "ButtonHost";
        c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
        RegisterClass(&c);
        parent = CreateWindow("ButtonHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                              nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        if (host().brush)
            DeleteObject(host().brush);
        host().brush = nullptr;
        DialogTest::TearDown();
    }

    HWND button(DWORD style, int id = 10, const char* text = "Press", RECT at = RECT{20, 20, 120, 44})
    {
        return CreateWindow("bUtToN", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, at.left, at.top,
                            at.right - at.left, at.bottom - at.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    int clicks(int id = 10)
    {
        return static_cast<int>(std::count(host().commands.begin(), host().commands.end(), std::make_pair(id, 0)));
    }

    HWND parent = nullptr;
};

void click_centre(HWND window)
{
    POINT at = centre_of(window);
    plat_click(window, at.x, at.y);
    plat_run_pending();
}

TEST_F(ButtonTest, ClicksChangeTheCheckStateByKind)
{
    struct kind_case {
        const char* what;
        DWORD style;
        std::vector<UINT> after_each_click;
    };
    const kind_case cases[] = {
        {"push button", BS_PUSHBUTTON, {0, 0}},
        {"auto check box", BS_AUTOCHECKBOX, {1, 0}},
        {"auto three-state", BS_AUTO3STATE, {1, 2, 0}},
        {"plain check box only notifies", BS_CHECKBOX, {0, 0}},
        {"plain radio button only notifies", BS_RADIOBUTTON, {0}},
        {"auto radio button stays checked", BS_AUTORADIOBUTTON, {1, 1}},
        {"owner drawn", BS_OWNERDRAW, {0}},
    };
    for (const kind_case& c : cases) {
        SCOPED_TRACE(c.what);
        host().commands.clear();
        HWND b = button(c.style);
        for (UINT expected : c.after_each_click) {
            plat_advance_clock(1000);  // no double-clicks
            click_centre(b);
            EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(expected));
        }
        EXPECT_EQ(clicks(), static_cast<int>(c.after_each_click.size()));
        DestroyWindow(b);
    }
}

TEST_F(ButtonTest, ReleaseOutsideIsNoClickAndComingBackIs)
{
    HWND b = button(BS_PUSHBUTTON);
    plat_mouse_down(b, 10, 10);
    plat_run_pending();
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    EXPECT_EQ(GetCapture(), b);
    EXPECT_EQ(GetFocus(), b);
    plat_mouse_move(b, 200, 10);
    plat_run_pending();
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    plat_mouse_up(b, 200, 10);
    plat_run_pending();
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(GetCapture(), nullptr);

    plat_mouse_down(b, 10, 10);
    plat_mouse_move(b, 200, 10);
    plat_mouse_move(b, 12, 12);
    plat_mouse_up(b, 12, 12);
    plat_run_pending();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_FOCUS);
}

TEST_F(ButtonTest, SpaceBarAndBmClickPress)
{
    HWND b = button(BS_AUTOCHECKBOX);
    SetFocus(b);
    plat_key_down(VK_SPACE);
    plat_run_pending();
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    plat_key_up(VK_SPACE);
    plat_run_pending();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessage(b, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EnableWindow(b, FALSE);
    SendMessage(b, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(ButtonTest, DoubleClicksAndFocusNotifications)
{
    struct double_case {
        const char* what;
        DWORD style;
        std::vector<std::pair<int, int>> commands;
    };
    const double_case cases[] = {
        {"push button: two clicks", BS_PUSHBUTTON, {{10, BN_CLICKED}, {10, BN_CLICKED}}},
        {"BS_NOTIFY push button: focus, click, double-click",
         BS_PUSHBUTTON | BS_NOTIFY,
         {{10, BN_SETFOCUS}, {10, BN_CLICKED}, {10, BN_DBLCLK}}},
        {"radio button: click and double-click", BS_RADIOBUTTON, {{10, BN_CLICKED}, {10, BN_DBLCLK}}},
    };
    for (const double_case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFocus(parent);
        host().commands.clear();
        HWND b = button(c.style);
        plat_double_click(b, 5, 5);
        plat_run_pending();
        EXPECT_EQ(host().commands, c.commands);
        host().commands.clear();
        SetFocus(parent);
        EXPECT_EQ(host().commands.size(), (c.style & BS_NOTIFY) ? 1u : 0u);
        DestroyWindow(b);
    }
}

TEST_F(ButtonTest, CheckValuesImagesAndClassName)
{
    HWND check = button(BS_CHECKBOX, 11);
    HWND three = button(BS_3STATE, 12);
    HWND push = button(BS_PUSHBUTTON | BS_BITMAP, 13);
    SendMessage(check, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessage(three, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(three, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    SendMessage(push, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessage(push, BM_GETCHECK, 0, 0), 0);

    HBITMAP first = LoadBitmap(nullptr, "HALFRED");
    HBITMAP second = LoadBitmap(nullptr, MAKEINTRESOURCE(300));
    EXPECT_EQ(SendMessage(push, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(first)), 0);
    EXPECT_EQ(SendMessage(push, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(second)),
              reinterpret_cast<LRESULT>(first));
    EXPECT_EQ(SendMessage(push, BM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(second));
    UpdateWindow(push);  // paints the bitmap without trouble
    DestroyWindow(push);
    DeleteObject(first);
    DeleteObject(second);

    char name[16];
    GetClassName(check, name, sizeof name);
    EXPECT_STREQ(name, "Button");
    EXPECT_EQ(SendMessage(check, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    EXPECT_EQ(SendMessage(button(BS_DEFPUSHBUTTON, 14), WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(button(BS_AUTORADIOBUTTON, 15), WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
    EXPECT_EQ(SendMessage(button(BS_GROUPBOX, 16), WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(ButtonTest, GroupBoxLetsTheMouseThrough)
{
    HWND group = button(BS_GROUPBOX, 20, "Group", RECT{10, 10, 300, 200});
    click_centre(group);
    EXPECT_EQ(host().mouse_downs, 1);
    EXPECT_TRUE(host().commands.empty());
    EXPECT_NE(GetFocus(), group);
}

// Push buttons ask WM_CTLCOLORBTN and keep their face; check boxes, radio buttons and group
// boxes ask WM_CTLCOLORSTATIC and paint with the answer.
TEST_F(ButtonTest, ColoursComeFromTheParent)
{
    host().brush = CreateSolidBrush(RGB(255, 0, 0));
    HWND push = button(BS_PUSHBUTTON, 30, "", RECT{10, 10, 110, 34});
    HWND check = button(BS_AUTOCHECKBOX, 31, "", RECT{10, 50, 110, 70});
    HWND group = button(BS_GROUPBOX, 32, "", RECT{150, 10, 300, 100});
    UpdateWindow(parent);
    auto asked = [](UINT message, int id) {
        return std::count(host().colours.begin(), host().colours.end(), std::make_pair(message, id)) > 0;
    };
    EXPECT_TRUE(asked(WM_CTLCOLORBTN, 30));
    EXPECT_TRUE(asked(WM_CTLCOLORSTATIC, 31));
    EXPECT_TRUE(asked(WM_CTLCOLORSTATIC, 32));
    EXPECT_EQ(plat_read_window_pixel(push, 50, 12), RGB(192, 192, 192));
    EXPECT_EQ(plat_read_window_pixel(check, 80, 10), RGB(255, 0, 0));
    EXPECT_EQ(plat_read_window_pixel(check, 6, 10), RGB(255, 255, 255));  // inside the box
    (void)group;
}

// WM_DRAWITEM tells the owner what to draw: the whole button, a focus change or a press.
TEST_F(ButtonTest, OwnerDrawnButtonsGetDrawItem)
{
    dialog_probe probe;
    HWND dialog = CreateDialogParam(nullptr, "TESTDLG_DRAWN", owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
    ASSERT_NE(dialog, nullptr);
    HWND colour = GetDlgItem(dialog, 3001);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    ASSERT_FALSE(probe.drawn.empty());
    const DRAWITEMSTRUCT& whole = probe.drawn.back();
    EXPECT_EQ(whole.CtlType, static_cast<UINT>(ODT_BUTTON));
    EXPECT_EQ(whole.CtlID, 3001u);
    EXPECT_EQ(whole.itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_EQ(whole.hwndItem, colour);
    EXPECT_NE(whole.hDC, nullptr);
    RECT client{};
    GetClientRect(colour, &client);
    EXPECT_TRUE(EqualRect(&whole.rcItem, &client));
    // The owner-drawn button never takes the default look or Enter.
    EXPECT_EQ(GetWindowLong(colour, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);

    struct step {
        const char* what;
        std::function<void()> act;
        UINT action;
        UINT state;
    };
    const step steps[] = {
        {"focus leaves (it had it first)", [&] { SetFocus(GetDlgItem(dialog, IDOK)); }, ODA_FOCUS, 0},
        {"focus comes back", [&] { SetFocus(colour); }, ODA_FOCUS, ODS_FOCUS},
        {"press", [&] { plat_mouse_down(colour, 5, 5); pump_dialog(dialog); }, ODA_SELECT, ODS_FOCUS | ODS_SELECTED},
        {"release", [&] { plat_mouse_up(colour, 5, 5); pump_dialog(dialog); }, ODA_SELECT, ODS_FOCUS},
        {"disabled repaint", [&] { EnableWindow(colour, FALSE); UpdateWindow(dialog); }, ODA_DRAWENTIRE, ODS_DISABLED},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.what);
        probe.drawn.clear();
        s.act();
        ASSERT_FALSE(probe.drawn.empty());
        EXPECT_EQ(probe.drawn.back().itemAction, s.action);
        EXPECT_EQ(probe.drawn.back().itemState, s.state);
    }
    EXPECT_NE(std::find(dialog_events().begin(), dialog_events().end(), "command 3001 0"), dialog_events().end());
    DestroyWindow(dialog);
}

}  // namespace
