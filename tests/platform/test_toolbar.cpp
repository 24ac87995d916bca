// Toolbar: layout of a button table, states by message (TB_PRESSBUTTON by its number), clicks
// that send WM_COMMAND, drop-down arrows that send TBN_DROPDOWN with the button's rectangle,
// controls placed over the toolbar, subclassing, painting, and tooltip texts from string ids.
#include "test_toolbar_support.h"

#include <string>

namespace {

using Toolbar = ToolbarTest;

POINT centre(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void click(HWND window, POINT at)
{
    plat_click(window, at.x, at.y);
    plat_run_pending();
}

// 20 x 20 images make 27 x 26 buttons; a separator is 8 wide; the row starts 4 below the top
// (2 of divider, 2 of margin) and the toolbar is 2 taller than the row's bottom.
TEST_F(Toolbar, LaysOutTheButtonTableAndTakesTheTopOfItsParent)
{
    HWND toolbar = make_toolbar();
    EXPECT_EQ(send(toolbar, TB_BUTTONCOUNT), test_button_count);
    const int lefts[] = {0, 27, 54, 62, 89, 116, 143};
    for (int i = 0; i < test_button_count; ++i) {
        RECT r = item_rect(toolbar, i);
        int width = (test_buttons[i].fsStyle & TBSTYLE_SEP) ? 8 : 27;
        EXPECT_EQ(r.left, lefts[i]) << i;
        EXPECT_EQ(r.right, lefts[i] + width) << i;
        EXPECT_EQ(r.top, 4) << i;
        EXPECT_EQ(r.bottom, 30) << i;
    }
    RECT area, window;
    GetClientRect(frame, &area);
    GetWindowRect(toolbar, &window);
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&window), 2);
    EXPECT_EQ(window.left, 0);
    EXPECT_EQ(window.top, 0);
    EXPECT_EQ(window.right, area.right);
    EXPECT_EQ(window.bottom, 32);

    RECT by_command = {};
    EXPECT_TRUE(send(toolbar, TB_GETRECT, 182, reinterpret_cast<LPARAM>(&by_command)));
    RECT third = item_rect(toolbar, 3);
    EXPECT_TRUE(EqualRect(&by_command, &third));
    EXPECT_EQ(send(toolbar, TB_COMMANDTOINDEX, 182), 3);
    EXPECT_EQ(send(toolbar, TB_COMMANDTOINDEX, 9999), -1);
}

TEST_F(Toolbar, HiddenButtonsAndOwnWidthsMoveTheRest)
{
    HWND toolbar = make_toolbar();
    EXPECT_TRUE(send(toolbar, TB_HIDEBUTTON, 101, MAKELONG(TRUE, 0)));
    RECT hidden = item_rect(toolbar, 1);
    EXPECT_TRUE(IsRectEmpty(&hidden));
    EXPECT_EQ(item_rect(toolbar, 2).left, 27);

    // The 118-pixel placeholder a combo box sits on.
    TBBUTTONINFO info = {};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_SIZE;
    info.cx = 118;
    EXPECT_TRUE(send(toolbar, TB_SETBUTTONINFO, 182, reinterpret_cast<LPARAM>(&info)));
    RECT wide = item_rect(toolbar, 3);
    EXPECT_EQ(wide.right - wide.left, 118);
    EXPECT_EQ(item_rect(toolbar, 4).left, wide.right);
    info.dwMask = TBIF_SIZE | TBIF_STATE | TBIF_COMMAND;
    EXPECT_EQ(send(toolbar, TB_GETBUTTONINFO, 182, reinterpret_cast<LPARAM>(&info)), 3);
    EXPECT_EQ(info.cx, 118);
    EXPECT_EQ(info.fsState, TBSTATE_ENABLED | TBSTATE_INDETERMINATE);
    EXPECT_EQ(send(toolbar, TB_GETBUTTONINFO, 9999, reinterpret_cast<LPARAM>(&info)), -1);
}

TEST_F(Toolbar, StateMessagesChangeOneFlagAndAnswerForMissingButtons)
{
    HWND toolbar = make_toolbar();
    const struct {
        UINT message;
        WPARAM command;
        LPARAM lparam;
        LRESULT result;
        int state;  // TB_GETSTATE afterwards
    } steps[] = {
        {1027, 100, MAKELONG(TRUE, 0), TRUE, TBSTATE_ENABLED | TBSTATE_PRESSED},  // TB_PRESSBUTTON
        {TB_ISBUTTONPRESSED, 100, 0, TRUE, TBSTATE_ENABLED | TBSTATE_PRESSED},
        {TB_PRESSBUTTON, 100, MAKELONG(FALSE, 0), TRUE, TBSTATE_ENABLED},
        {TB_ENABLEBUTTON, 103, MAKELONG(TRUE, 0), TRUE, -2},
        {TB_ISBUTTONENABLED, 103, 0, TRUE, -2},
        {TB_INDETERMINATE, 182, MAKELONG(FALSE, 0), TRUE, -2},
        {TB_CHECKBUTTON, 104, MAKELONG(TRUE, 0), TRUE, -2},
        {TB_ISBUTTONCHECKED, 104, 0, TRUE, -2},
        {TB_SETSTATE, 101, MAKELONG(TBSTATE_ENABLED | TBSTATE_INDETERMINATE, 0), TRUE, -2},
        {TB_PRESSBUTTON, 9999, MAKELONG(TRUE, 0), FALSE, -2},
        {TB_GETSTATE, 9999, 0, -1, -2},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(send(toolbar, step.message, step.command, step.lparam), step.result) << step.message;
        if (step.state != -2) {
            EXPECT_EQ(send(toolbar, TB_GETSTATE, step.command), step.state) << step.message;
        }
    }
    EXPECT_EQ(send(toolbar, TB_GETSTATE, 103), TBSTATE_ENABLED);
    EXPECT_EQ(send(toolbar, TB_GETSTATE, 182), TBSTATE_ENABLED);
    EXPECT_EQ(send(toolbar, TB_GETSTATE, 104), TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_EQ(send(toolbar, TB_GETSTATE, 101), TBSTATE_ENABLED | TBSTATE_INDETERMINATE);
}

TEST_F(Toolbar, ClicksSendTheCommandToTheParent)
{
    HWND toolbar = make_toolbar();
    click(toolbar, centre(item_rect(toolbar, 0)));  // 100
    click(toolbar, centre(item_rect(toolbar, 4)));  // 103 is disabled
    click(toolbar, centre(item_rect(toolbar, 3)));  // 182 indeterminate still clicks
    click(toolbar, centre(item_rect(toolbar, 2)));  // the separator
    EXPECT_EQ(frame_commands(toolbar), (std::vector<int>{100, 182}));

    // A check button toggles with each click.
    click(toolbar, centre(item_rect(toolbar, 5)));
    EXPECT_TRUE(send(toolbar, TB_ISBUTTONCHECKED, 104));
    click(toolbar, centre(item_rect(toolbar, 5)));
    EXPECT_FALSE(send(toolbar, TB_ISBUTTONCHECKED, 104));

    // Released outside the button: no command, and the button is up again.
    message_log().clear();
    POINT down = centre(item_rect(toolbar, 0));
    plat_mouse_down(toolbar, down.x, down.y);
    plat_run_pending();
    EXPECT_TRUE(send(toolbar, TB_ISBUTTONPRESSED, 100));
    plat_mouse_move(toolbar, 300, 15);
    plat_run_pending();
    EXPECT_FALSE(send(toolbar, TB_ISBUTTONPRESSED, 100));
    plat_mouse_up(toolbar, 300, 15);
    plat_run_pending();
    EXPECT_TRUE(frame_commands(toolbar).empty());
    EXPECT_EQ(send(toolbar, TB_GETSTATE, 100), TBSTATE_ENABLED);
}

TEST_F(Toolbar, DropDownArrowsSendTheButtonRectangle)
{
    HWND toolbar = make_toolbar();
    EXPECT_EQ(send(toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS | TBSTYLE_EX_MIXEDBUTTONS), 0);
    RECT r = item_rect(toolbar, 6);
    EXPECT_EQ(r.right - r.left, 27 + 14);  // the arrow part

    click(toolbar, POINT{r.right - 4, (r.top + r.bottom) / 2});
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].code, static_cast<UINT>(TBN_DROPDOWN));
    EXPECT_EQ(notes[0].item, 38005);
    EXPECT_TRUE(EqualRect(&notes[0].rect, &r));
    EXPECT_TRUE(frame_commands(toolbar).empty());

    // The face is an ordinary button.
    click(toolbar, POINT{r.left + 6, (r.top + r.bottom) / 2});
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(frame_commands(toolbar), std::vector<int>{38005});

    // Without separate arrows the whole button drops down.
    send(toolbar, TB_SETEXTENDEDSTYLE, 0, 0);
    r = item_rect(toolbar, 6);
    click(toolbar, centre(r));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].code, static_cast<UINT>(TBN_DROPDOWN));
    EXPECT_TRUE(EqualRect(&notes[1].rect, &r));
}

// A combo box sits on a widened placeholder: it gets the clicks, and its commands reach the
// toolbar's parent through the toolbar.
TEST_F(Toolbar, ControlsOverTheToolbarKeepWorking)
{
    HWND toolbar = make_toolbar();
    TBBUTTONINFO info = {sizeof info, TBIF_SIZE, 0, 0, 0, 0, 118, 0, nullptr, 0};
    send(toolbar, TB_SETBUTTONINFO, 182, reinterpret_cast<LPARAM>(&info));
    RECT r = item_rect(toolbar, 3);
    HWND combo = child(toolbar, 844, RECT{r.left + 2, r.top, r.right - 2, r.bottom});
    click(toolbar, centre(r));
    EXPECT_EQ(received(combo, WM_LBUTTONDOWN).size(), 1u);
    EXPECT_TRUE(frame_commands(toolbar).empty());

    SendMessage(toolbar, WM_COMMAND, MAKEWPARAM(844, 1), reinterpret_cast<LPARAM>(combo));
    auto commands = received(frame, WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wparam, MAKEWPARAM(844, 1));
    EXPECT_EQ(commands[0].lparam, reinterpret_cast<LPARAM>(combo));
}

WNDPROC toolbar_proc_before = nullptr;
std::vector<UINT> subclass_seen;

LRESULT CALLBACK subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND) {
        subclass_seen.push_back(LOWORD(wparam));
        return 0;
    }
    return CallWindowProc(toolbar_proc_before, window, message, wparam, lparam);
}

TEST_F(Toolbar, SubclassedToolbarStillWorks)
{
    HWND toolbar = make_toolbar();
    subclass_seen.clear();
    toolbar_proc_before = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(toolbar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc)));
    ASSERT_NE(toolbar_proc_before, nullptr);
    EXPECT_EQ(send(toolbar, TB_BUTTONCOUNT), test_button_count);
    SendMessage(toolbar, WM_COMMAND, MAKEWPARAM(844, 1), 0);
    click(toolbar, centre(item_rect(toolbar, 0)));
    EXPECT_EQ(subclass_seen, std::vector<UINT>{844});
    EXPECT_EQ(frame_commands(toolbar), std::vector<int>{100});
}

TEST_F(Toolbar, InsertDeleteAndMoveButtons)
{
    HWND toolbar = make_toolbar();
    TBBUTTON added = {1, 500, TBSTATE_ENABLED, TBSTYLE_BUTTON, {0}, 0, 0};
    EXPECT_TRUE(send(toolbar, TB_INSERTBUTTON, 1, reinterpret_cast<LPARAM>(&added)));
    EXPECT_TRUE(send(toolbar, TB_DELETEBUTTON, 0));
    EXPECT_FALSE(send(toolbar, TB_DELETEBUTTON, 99));
    EXPECT_TRUE(send(toolbar, TB_MOVEBUTTON, 0, 2));
    EXPECT_EQ(commands(toolbar), (std::vector<int>{101, 0, 500, 182, 103, 104, 38005}));
    TBBUTTON back = {};
    EXPECT_TRUE(send(toolbar, TB_GETBUTTON, 2, reinterpret_cast<LPARAM>(&back)));
    EXPECT_EQ(back.iBitmap, 1);
    EXPECT_EQ(back.fsState, TBSTATE_ENABLED);
    EXPECT_FALSE(send(toolbar, TB_GETBUTTON, 7, reinterpret_cast<LPARAM>(&back)));
    EXPECT_EQ(codes(), std::vector<UINT>{TBN_DELETINGBUTTON});
}

// Image 0 is red, image 1 blue above; a disabled or indeterminate image is drawn embossed in
// grey, and a pressed one one pixel down and right.
TEST_F(Toolbar, PaintsImagesGreyedWhenDisabledAndShiftedWhenPressed)
{
    HWND toolbar = make_toolbar();
    UpdateWindow(toolbar);
    auto image_pixel = [&](int index, int dx, int dy) {
        RECT r = item_rect(toolbar, index);
        return plat_read_window_pixel(toolbar, r.left + 3 + dx, r.top + 3 + dy);
    };
    EXPECT_EQ(image_pixel(0, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(image_pixel(1, 10, 2), RGB(0, 0, 255));
    EXPECT_EQ(image_pixel(4, 10, 10), GetSysColor(COLOR_BTNSHADOW));  // 103 disabled
    EXPECT_EQ(image_pixel(3, 10, 2), GetSysColor(COLOR_BTNSHADOW));   // 182 indeterminate

    send(toolbar, TB_PRESSBUTTON, 100, MAKELONG(TRUE, 0));
    UpdateWindow(toolbar);
    EXPECT_EQ(image_pixel(0, 0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(image_pixel(0, 1, 1), RGB(255, 0, 0));
}

// The tooltip asks the parent for the text of the button under the mouse once it has rested
// there for the initial delay; an answer of (instance, string id) shows that string.
TEST_F(Toolbar, TooltipShowsTheStringTheParentNames)
{
    HWND toolbar = make_toolbar();
    HWND tips = reinterpret_cast<HWND>(send(toolbar, TB_GETTOOLTIPS));
    ASSERT_NE(tips, nullptr);
    std::vector<std::pair<HWND, UINT_PTR>> asked;
    answer = [&](NMHDR* header, LRESULT&) {
        if (header->code != TTN_GETDISPINFO)
            return false;
        asked.emplace_back(header->hwndFrom, header->idFrom);
        auto* info = reinterpret_cast<NMTTDISPINFO*>(header);
        info->hinst = GetModuleHandle(nullptr);
        info->lpszText = MAKEINTRESOURCE(header->idFrom == 101 ? 1001 : 1);
        return true;
    };
    auto text = [&] {
        char buffer[128] = {};
        GetWindowText(tips, buffer, sizeof buffer);
        return std::string(buffer);
    };
    POINT on = centre(item_rect(toolbar, 1));
    plat_mouse_move(toolbar, on.x, on.y);
    plat_run_pending();
    plat_advance_clock(GetDoubleClickTime() - 1);
    plat_run_pending();
    EXPECT_FALSE(IsWindowVisible(tips));
    plat_advance_clock(1);
    plat_run_pending();
    EXPECT_TRUE(IsWindowVisible(tips));
    EXPECT_EQ(text(), "Name of the footing");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, tips);
    EXPECT_EQ(asked[0].second, 101u);

    // The next button's tip follows quickly; off the toolbar the tip goes.
    auto move_and_wait = [&](HWND window, POINT at, UINT ms) {
        plat_mouse_move(window, at.x, at.y);
        plat_run_pending();
        plat_advance_clock(ms);
        plat_run_pending();
    };
    on = centre(item_rect(toolbar, 0));
    move_and_wait(toolbar, on, 200);
    EXPECT_TRUE(IsWindowVisible(tips));
    EXPECT_EQ(text(), "Hello");
    move_and_wait(frame, POINT{400, 200}, 200);
    EXPECT_FALSE(IsWindowVisible(tips));

    // Pressing a button puts the tip away until the mouse goes to another button.
    move_and_wait(toolbar, on, GetDoubleClickTime());
    EXPECT_TRUE(IsWindowVisible(tips));
    plat_mouse_down(toolbar, on.x, on.y);
    plat_mouse_up(toolbar, on.x, on.y);
    plat_run_pending();
    plat_advance_clock(GetDoubleClickTime());
    plat_run_pending();
    EXPECT_FALSE(IsWindowVisible(tips));
}

}  // namespace
