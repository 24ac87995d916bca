#include "app/control_builders.h"
#include "app/frame_toolbars.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/splash.h"
#include "app/toolbar_buttons.h"
#include "app/win_main.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<UINT> frame_commands;

LRESULT CALLBACK test_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND)
        frame_commands.push_back(LOWORD(wparam));
    if (message == WM_NOTIFY)
        return toolbar_notify(window, wparam, lparam);
    return DefWindowProc(window, message, wparam, lparam);
}

class Toolbars : public ::testing::Test {
protected:
    plat_test_session session;
    std::string registry;

    void SetUp() override
    {
        register_program_resources();
        char name[] = "/tmp/toolbars-XXXXXX";
        registry = mkdtemp(name) ? name : "";
        plat_set_registry_folder(registry.c_str());
        WNDCLASS frame_class = {};
        frame_class.lpfnWndProc = test_frame_proc;
        frame_class.lpszClassName = "ToolbarTestFrame";
        RegisterClass(&frame_class);
        frame_commands.clear();
        toolbar_height = 28;
        screen_width = 1024;
    }
    void TearDown() override
    {
        if (main_window)
            DestroyWindow(main_window);
        main_window = nullptr;
        main_toolbar = view_toolbar = nullptr;
        plat_set_registry_folder(nullptr);
        std::filesystem::remove_all(registry);
    }
    HWND make_frame(int width)
    {
        main_window = CreateWindowEx(0, "ToolbarTestFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width,
                                     400, nullptr, nullptr, nullptr, nullptr);
        return main_window;
    }
    static std::vector<int> commands_of(HWND toolbar)
    {
        std::vector<int> commands;
        const int count = (int)SendMessage(toolbar, TB_BUTTONCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            TBBUTTON button = {};
            SendMessage(toolbar, TB_GETBUTTON, i, (LPARAM)&button);
            commands.push_back(button.idCommand);
        }
        return commands;
    }
    static TBBUTTON button_of(HWND toolbar, int index)
    {
        TBBUTTON button = {};
        SendMessage(toolbar, TB_GETBUTTON, index, (LPARAM)&button);
        return button;
    }
    // Sends a toolbar notification from the view toolbar to the frame.
    static LRESULT notify(UINT code, NMTOOLBAR* info = nullptr)
    {
        NMTOOLBAR local = {};
        NMTOOLBAR& request = info ? *info : local;
        request.hdr.hwndFrom = view_toolbar;
        request.hdr.idFrom = view_toolbar_control_id;
        request.hdr.code = code;
        return SendMessage(main_window, WM_NOTIFY, view_toolbar_control_id, (LPARAM)&request);
    }
};

TEST_F(Toolbars, MainToolbarHasTheProgramsButtons)
{
    struct {
        int32_t variant;
        int count;
        int last_command;
        bool layouts_button;
    } cases[] = {{3, 35, 140, false}, {0, 39, 140, false}, {2, 40, 0, true}, {1, 40, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        product_variant_guard variant{c.variant};
        init_toolbar_buttons();
        make_frame(1000);
        create_frame_toolbar(main_window);
        ASSERT_NE(main_toolbar, nullptr);
        EXPECT_EQ(GetDlgCtrlID(main_toolbar), (int)main_toolbar_id);
        const std::vector<int> commands = commands_of(main_toolbar);
        ASSERT_EQ((int)commands.size(), c.count);
        EXPECT_EQ(commands[0], 100);
        EXPECT_EQ(commands[3], 0);  // separator after File
        EXPECT_EQ(button_of(main_toolbar, 3).fsStyle, TBSTYLE_SEP);
        EXPECT_EQ(commands.back(), c.last_command);
        const int indeterminate = (int)SendMessage(main_toolbar, TB_COMMANDTOINDEX, 182, 0);
        ASSERT_GE(indeterminate, 0);
        EXPECT_EQ(button_of(main_toolbar, indeterminate).fsState, TBSTATE_INDETERMINATE);
        HWND layouts = GetDlgItem(main_toolbar, layouts_button_id);
        EXPECT_EQ(layouts != nullptr, c.layouts_button);
        if (layouts) {
            RECT place;
            GetWindowRect(layouts, &place);
            MapWindowPoints(nullptr, main_toolbar, (POINT*)&place, 2);
            EXPECT_EQ(place.left, 770);
            EXPECT_EQ(place.top, 3);
            EXPECT_EQ(place.right - place.left, 60);
            EXPECT_EQ(place.bottom - place.top, 22);
        }
        EXPECT_EQ((WNDPROC)GetWindowLongPtr(main_toolbar, GWLP_WNDPROC), toolbar_subclass_proc);
        DestroyWindow(main_window);
        main_window = nullptr;
    }
}

TEST_F(Toolbars, FoundationMainTableMatchesItsPictures)
{
    product_variant_guard variant{3};
    init_toolbar_buttons();
    struct {
        int index;
        int command;
        int bitmap;
    } cases[] = {{0, 100, 0}, {9, 5005, 33}, {14, 219, 28}, {17, 4256, 9}, {34, 140, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(fnd_main_buttons[c.index].idCommand, c.command);
        EXPECT_EQ(fnd_main_buttons[c.index].iBitmap, c.bitmap);
        EXPECT_EQ(fnd_main_buttons[c.index].fsState, TBSTATE_ENABLED);
    }
    // Table L (848) ends with 5062, table P (845) is the selection bar.
    const int l = context_table_of(848);
    ASSERT_EQ(l, 11);
    EXPECT_EQ(context_buttons[l][context_button_counts[l] - 1].idCommand, 5062);
    EXPECT_EQ(context_buttons[context_table_of(845)][0].idCommand, 5700);
    EXPECT_EQ(context_table_of(840), 0);
    EXPECT_EQ(context_table_of(999), -1);
}

TEST_F(Toolbars, ButtonClickReachesTheFrameAsItsCommand)
{
    product_variant_guard variant{3};
    init_toolbar_buttons();
    make_frame(1000);
    create_frame_toolbar(main_window);
    RECT open_button;
    SendMessage(main_toolbar, TB_GETITEMRECT, 1, (LPARAM)&open_button);
    plat_click(main_toolbar, (open_button.left + open_button.right) / 2, (open_button.top + open_button.bottom) / 2);
    plat_run_pending();
    ASSERT_EQ(frame_commands.size(), 1u);
    EXPECT_EQ(frame_commands[0], 101u);
}

TEST_F(Toolbars, TooltipIsTheStringOfTheCommand)
{
    product_variant_guard variant{3};
    make_frame(1000);
    NMTTDISPINFO request = {};
    request.hdr.idFrom = 38017;
    request.hdr.code = TTN_GETDISPINFO;
    SendMessage(main_window, WM_NOTIFY, 38017, (LPARAM)&request);
    ASSERT_TRUE(IS_INTRESOURCE(request.lpszText));
    char text[100] = "";
    LoadString(request.hinst, (UINT)(UINT_PTR)request.lpszText, text, sizeof text);
    EXPECT_STREQ(text, "Show Deflected Diagram");
}

TEST_F(Toolbars, ViewToolbarStartsWithTheDefaultLayoutAndTheLoadBox)
{
    product_variant_guard variant{3};
    make_frame(1600);
    EXPECT_EQ(create_view_toolbar(), 1);
    ASSERT_NE(view_toolbar, nullptr);
    EXPECT_EQ(GetDlgCtrlID(view_toolbar), (int)view_toolbar_control_id);
    const std::vector<int> commands = commands_of(view_toolbar);
    ASSERT_EQ(commands.size(), 38u);
    EXPECT_EQ(commands.front(), 5601);
    EXPECT_EQ(commands.back(), 38032);
    const int deflection = (int)SendMessage(view_toolbar, TB_COMMANDTOINDEX, 38017, 0);
    EXPECT_EQ(button_of(view_toolbar, deflection).fsStyle, TBSTYLE_DROPDOWN);

    const int placeholder = (int)SendMessage(view_toolbar, TB_COMMANDTOINDEX, load_combo_placeholder, 0);
    RECT place;
    SendMessage(view_toolbar, TB_GETITEMRECT, placeholder, (LPARAM)&place);
    EXPECT_EQ(place.right - place.left, combo_placeholder_width);
    HWND combo = GetDlgItem(view_toolbar, load_combo_id);
    ASSERT_NE(combo, nullptr);
    RECT box;
    GetWindowRect(combo, &box);
    MapWindowPoints(nullptr, view_toolbar, (POINT*)&box, 2);
    EXPECT_EQ(box.left, place.left);
    EXPECT_TRUE(GetWindowLong(combo, GWL_STYLE) & CBS_DROPDOWNLIST);
}

TEST_F(Toolbars, CustomizeOffersOnlyTheProgramsButtons)
{
    product_variant_guard variant{3};
    make_frame(1600);
    create_view_toolbar();
    char name[view_button_name_size] = "";
    NMTOOLBAR request = {};
    request.pszText = name;
    request.cchText = sizeof name;
    std::vector<int> offered;
    for (request.iItem = 0; notify(TBN_GETBUTTONINFO, &request); ++request.iItem)
        offered.push_back(request.tbButton.idCommand);
    ASSERT_EQ(offered.size(), 49u);
    EXPECT_EQ(offered.back(), 38036);
    EXPECT_STREQ(name, "Show Piles");
    EXPECT_EQ(request.tbButton.fsStyle, TBSTYLE_DROPDOWN);
    // No member-input-label, member-results or plate-property buttons in the foundation program.
    for (int missing : {38003, 38009, 38010})
        EXPECT_EQ(std::find(offered.begin(), offered.end(), missing), offered.end()) << missing;
    EXPECT_EQ(notify(TBN_QUERYINSERT), TRUE);
    EXPECT_EQ(notify(TBN_QUERYDELETE), TRUE);
}

TEST_F(Toolbars, LayoutIsSavedAtEndOfAdjustAndResetRestoresTheDefault)
{
    product_variant_guard variant{3};
    make_frame(1600);
    create_view_toolbar();
    notify(TBN_BEGINADJUST);
    SendMessage(view_toolbar, TB_DELETEBUTTON, 0, 0);
    SendMessage(view_toolbar, TB_DELETEBUTTON, 0, 0);
    notify(TBN_ENDADJUST);
    DestroyWindow(view_toolbar);
    create_view_toolbar();
    EXPECT_EQ(commands_of(view_toolbar).size(), 36u);
    EXPECT_EQ(commands_of(view_toolbar).front(), 5602);

    notify(TBN_RESET);
    EXPECT_EQ(commands_of(view_toolbar).size(), 38u);
    EXPECT_NE(GetDlgItem(view_toolbar, load_combo_id), nullptr);

    reset_toolbar_state();
    DestroyWindow(view_toolbar);
    create_view_toolbar();
    EXPECT_EQ(commands_of(view_toolbar).size(), 38u);
}

TEST_F(Toolbars, ButtonsPastTheFramesEdgeAreRemovedWithAWarning)
{
    product_variant_guard variant{3};
    make_frame(400);
    create_view_toolbar();
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "Not enough space on toolbar to fit all buttons!",
                                            "Warning", false});
    notify(TBN_BEGINADJUST);
    notify(TBN_TOOLBARCHANGE);
    RECT frame;
    GetWindowRect(main_window, &frame);
    const int count = (int)SendMessage(view_toolbar, TB_BUTTONCOUNT, 0, 0);
    ASSERT_GT(count, 0);
    ASSERT_LT(count, 38);
    RECT last;
    SendMessage(view_toolbar, TB_GETITEMRECT, count - 1, (LPARAM)&last);
    POINT right = {last.right, last.top};
    ClientToScreen(view_toolbar, &right);
    EXPECT_LE(right.x, frame.right);
    EXPECT_EQ(plat_message_box_log().size(), 1u);
    // The trimmed layout comes back at the reset that follows.
    notify(TBN_RESET);
    EXPECT_EQ((int)SendMessage(view_toolbar, TB_BUTTONCOUNT, 0, 0), count);
}

TEST_F(Toolbars, DropDownFaceClicksWalkTheMenuAndFollowTheArrowsChoice)
{
    product_variant_guard variant{3};
    make_frame(1600);
    create_view_toolbar();
    const view_toolbar_list list = view_toolbar_buttons();
    TBBUTTON reactions = view_toolbar_button_at(list, 42);
    ASSERT_EQ(reactions.idCommand, 38002);
    SendMessage(view_toolbar, TB_ADDBUTTONS, 1, (LPARAM)&reactions);
    const int slot = (int)SendMessage(view_toolbar, TB_COMMANDTOINDEX, 38002, 0);
    dropdown_positions[3][slot] = 0;

    // Menu: 50145 None, 50000 .. 50005; the first click moves past the stored entry.
    const std::vector<UINT> walk = {50000, 50001, 50002, 50003, 50004, 50005, 50145, 50000};
    for (size_t i = 0; i < walk.size(); ++i)
        EXPECT_EQ(cycle_toolbar_dropdown(38002), 1);
    EXPECT_EQ(std::vector<UINT>(frame_commands.begin(), frame_commands.end()), walk);

    frame_commands.clear();
    plat_answer_popup_menu(50003);
    NMTOOLBAR arrow = {};
    arrow.iItem = 38002;
    SendMessage(view_toolbar, TB_GETITEMRECT, slot, (LPARAM)&arrow.rcButton);
    notify(TBN_DROPDOWN, &arrow);
    EXPECT_EQ(cycle_toolbar_dropdown(38002), 1);
    EXPECT_EQ(frame_commands, (std::vector<UINT>{50003, 50004}));

    // Buttons without a menu in this program do nothing.
    EXPECT_EQ(cycle_toolbar_dropdown(38009), 0);
}

TEST_F(Toolbars, ControlBuildersMakeLabelledEditsAndCheckBoxes)
{
    make_frame(600);
    record_control_procs(main_window);
    for (WNDPROC procedure : recorded_control_procs)
        EXPECT_NE(procedure, nullptr);

    create_labeled_edit(main_window, 200, 0.0, 42, nullptr, 2, 10, 110, 20, 60, 20, 30, "Count", 202, "ft", 201);
    HWND edit = GetDlgItem(main_window, 200);
    ASSERT_NE(edit, nullptr);
    char text[32] = "";
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "42");
    const LONG style = GetWindowLong(edit, GWL_STYLE);
    EXPECT_TRUE(style & WS_BORDER);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_TRUE(style & ES_AUTOHSCROLL);
    EXPECT_TRUE(GetWindowLong(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ((WNDPROC)GetWindowLongPtr(edit, GWLP_WNDPROC), dialog_control_proc);
    // Typing still works through the subclass.
    SetWindowText(edit, "7");
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "7");

    struct {
        int id;
        int left, top, width;
        const char* text;
    } placed[] = {{201, 12, 22, 96, "Count"}, {202, 172, 22, 28, "ft"}};
    for (const auto& p : placed) {
        SCOPED_TRACE(p.id);
        HWND label = GetDlgItem(main_window, p.id);
        ASSERT_NE(label, nullptr);
        RECT place;
        GetWindowRect(label, &place);
        MapWindowPoints(nullptr, main_window, (POINT*)&place, 2);
        EXPECT_EQ(place.left, p.left);
        EXPECT_EQ(place.top, p.top);
        EXPECT_EQ(place.right - place.left, p.width);
        GetWindowText(label, text, sizeof text);
        EXPECT_STREQ(text, p.text);
    }
    EXPECT_EQ(GetWindowLong(GetDlgItem(main_window, 201), GWL_STYLE) & SS_TYPEMASK, SS_RIGHT);

    create_labeled_edit(main_window, 210, 0.0, 0, "W14X22", 3, 10, 110, 50, 60, 20, 30, "Shape", 212, "", 211);
    GetWindowText(GetDlgItem(main_window, 210), text, sizeof text);
    EXPECT_STREQ(text, "W14X22");
    EXPECT_EQ(GetDlgItem(main_window, 212), nullptr);

    create_check_box(main_window, 300, 1, 120, 80, 100, 16, "Fixed", 20, "Base");
    HWND box = GetDlgItem(main_window, 300);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(GetWindowLong(box, GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX);
    SendMessage(box, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

}  // namespace

namespace {

TEST_F(Toolbars, ContextToolbarFollowsTheKindOfChild)
{
    product_variant_guard variant{3};
    init_toolbar_buttons();
    make_frame(1600);
    show_toolbars = 1;
    struct {
        int32_t id;
        size_t count;
        int last;
    } cases[] = {{851, 16, 5020}, {848, 18, 5062}, {840, 0, 0}, {841, 38, 38032}, {856, 11, 5020}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        build_context_toolbar(c.id);
        ASSERT_NE(view_toolbar, nullptr);
        EXPECT_EQ(GetDlgCtrlID(view_toolbar), c.id);
        const std::vector<int> commands = commands_of(view_toolbar);
        ASSERT_EQ(commands.size(), c.count);
        if (c.count) {
            EXPECT_EQ(commands.back(), c.last);
        }
        EXPECT_EQ(GetParent(view_toolbar), main_window);
    }
    // Hidden toolbars stay as they are.
    HWND shown = view_toolbar;
    show_toolbars = 0;
    build_context_toolbar(851);
    EXPECT_EQ(view_toolbar, shown);
    show_toolbars = 1;
}

}  // namespace

namespace {

TEST_F(Toolbars, ResetButtonIsPressedByItsText)
{
    make_frame(600);
    CreateWindowEx(0, "BUTTON", "&Help", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, main_window, (HMENU)4, nullptr, nullptr);
    CreateWindowEx(0, "BUTTON", "R&eset", WS_CHILD | WS_VISIBLE, 60, 0, 50, 20, main_window, (HMENU)5, nullptr,
                   nullptr);
    EnumChildWindows(main_window, press_reset_button, 0);
    EXPECT_EQ(frame_commands, (std::vector<UINT>{5}));
}

}  // namespace

namespace {

TEST_F(Toolbars, EveryFoundationDropDownHasItsMenu)
{
    product_variant_guard variant{3};
    const view_toolbar_list list = view_toolbar_buttons();
    int dropdowns = 0;
    for (int32_t i = 0; i < list.available; ++i) {
        if (list.buttons[i].style != TBSTYLE_DROPDOWN)
            continue;
        SCOPED_TRACE(list.buttons[i].command);
        ++dropdowns;
        const char* name = dropdown_menu_name(list.buttons[i].command);
        ASSERT_NE(name, nullptr);
        HMENU menu = LoadMenu(GetModuleHandle(nullptr), name);
        ASSERT_NE(menu, nullptr);
        EXPECT_GT(GetMenuItemCount(GetSubMenu(menu, 0)), 1);
        DestroyMenu(menu);
    }
    EXPECT_EQ(dropdowns, 12);
}

}  // namespace
