#include "sheets/browser_controls.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "analysis/frame_solution_state.h"
#include "app/drawing_resources.h"
#include "app/main_frame.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "platform/commctrl.h"
#include "settings/global_params.h"
#include "sheets/browser_rows.h"
#include "sheets/grid_window.h"
#include "sheets/label_lookup.h"
#include "sheets/results_browser.h"

HWND browser_waiting_window = nullptr;
int32_t browser_waiting_nudged = 0;
int32_t browser_switch_table = 0;
int32_t browser_refresh_in_progress = 0;

namespace {

struct fixed_group {
    int32_t group;
    int32_t count;
    browser_tab tabs[7];
};

// The result groups whose tabs do not depend on a code or the solution.
const fixed_group fixed_groups[] = {
    {497, 3, {{740, "Members"}, {741, "Masonry Walls"}, {742, "Wood Walls"}}},
    {499, 3, {{913, "Columns"}, {914, "Beams"}, {915, "Braces"}}},
    {509, 7, {{970, "Beam Bending"}, {971, "Beam Shear"}, {972, "Column Bending"}, {973, "Column Shear"},
              {976, "Concrete Wall"}, {974, "Masonry Wall"}, {975, "Masonry Lintel"}}},
    {512, 6, {{900, "Geometry"}, {901, "Steel"}, {902, "Footing Code Check"}, {30147, "Footing Shear Check"},
              {903, "Pedestal"}, {904, "Safety Factors"}}},
    {524, 2, {{30108, "Design Strip Results"}, {30102, "Design Cut Results"}}},
    {591, 1, {{592, "Hot Rolled Steel"}}},
    {593, 1, {{594, "Hot Rolled Steel"}}},
    {12000, 6, {{12001, "Hot Rolled"}, {12002, "Cold Formed"}, {12003, "Wood"}, {12005, "Steel Products"},
                {12004, "Wood Products"}, {12006, "Concrete"}}},
    {12010, 4, {{12011, "Hot Rolled"}, {12012, "Cold Formed"}, {12013, "Wood"}, {12014, "Concrete"}}},
    {12020, 4, {{12021, "Hot Rolled"}, {12022, "Cold Formed"}, {12023, "Wood"}, {12024, "Concrete"}}},
    {12030, 4, {{12031, "Hot Rolled"}, {12032, "Cold Formed"}, {12033, "Wood"}, {12034, "Concrete"}}},
    {12040, 3, {{12041, "Relative Standard"}, {12042, "Relative Alternate"}, {12043, "Absolute"}}},
    {12055, 3, {{12058, "Dead && Other Load"}, {12057, "Floor Live Load"}, {12056, "Roof Load"}}},
    {12065, 3, {{12067, "Dead && Other"}, {12068, "Floor Live Load"}, {12069, "Roof Load"}}},
    {12080, 4, {{12081, "Hot Rolled"}, {12082, "Cold Formed"}, {12083, "Wood"}, {12084, "Concrete"}}},
    {12120, 7, {{12121, "Beam Bending"}, {12122, "Beam Shear"}, {12123, "Column Bending"}, {12124, "Column Shear"},
                {12127, "Concrete Wall"}, {12125, "Masonry Wall"}, {12126, "Masonry Lintel"}}},
    {30116, 2, {{30106, "Beam Bending"}, {30107, "Beam Shear"}}},
    {30122, 3, {{30123, "Pedestal Design Values"}, {30120, "Punching Shear Values"}, {30121, "Punching Shear Geometries"}}},
    {30128, 3, {{30129, "Pile Design Checks"}, {30126, "Punching Shear Values"}, {30127, "Punching Shear Geometries"}}},
    {30130, 5, {{30135, "Pile Checks"}, {30131, "Geometry"}, {30132, "Steel"}, {30133, "Cap Forces"}, {30134, "Pedestal"}}},
    {30140, 2, {{30141, "Overturning Safety Factors"}, {30142, "Sliding Safety Factors"}}},
    {30146, 4, {{30103, "Soil Pressures"}, {30143, "Slab Soil Pressures"}, {30145, "Footing Soil Pressures"},
                {30144, "Beam Soil Pressures"}}},
    {30160, 6, {{30161, "Footing"}, {30162, "Wall"}, {30163, "Capacity"}, {30164, "Geometry"}, {30165, "Steel"},
                {30166, "Stability"}}},
};

bool strength_masonry()
{
    const int32_t code = global_params.masonry_code;
    return code == 2 || code == 5 || code == 7 || code == 9;
}

// The hot-rolled code check table of the current steel code, envelope or by combination.
int32_t steel_check_table(bool envelope)
{
    switch (global_params.steel_code) {
    case 300: case 305: return envelope ? 897 : 714;
    case 2: case 3: case 303: case 304: case 403: case 404: return envelope ? 888 : 802;
    case 5: return envelope ? 895 : 712;
    case 7: case 71: case 72: return envelope ? 889 : 803;
    case 8: return envelope ? 896 : 713;
    case 301: return envelope ? 898 : 715;
    case 302: return envelope ? 899 : 716;
    default: return envelope ? 887 : 801;
    }
}

int32_t put(browser_tab* tabs, int32_t capacity, std::initializer_list<browser_tab> list)
{
    int32_t n = 0;
    for (const browser_tab& tab : list)
        if (n < capacity)
            tabs[n++] = tab;
    return n;
}

std::map<int32_t, browser_group_place>& group_places()
{
    static std::map<int32_t, browser_group_place> places;
    return places;
}

// The tool tip control of each open browser.
std::map<HWND, HWND>& tool_tips()
{
    static std::map<HWND, HWND> tips;
    return tips;
}

void set_status_part(int32_t part, const char* text)
{
    if (status_bar)
        SendMessage(status_bar, SB_SETTEXT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
}

} // namespace

int32_t browser_group_tabs(int32_t group, browser_tab* tabs, int32_t capacity)
{
    const bool envelope = envelope_solution_done != 0;
    switch (group) {
    case 498:
        return put(tabs, capacity, {{envelope ? 881 : 720, "Regular"}, {envelope ? 917 : 916, "Overstrength"}});
    case 501:
        return put(tabs, capacity,
                   {{steel_check_table(envelope), "Hot Rolled Steel"}, {envelope ? 894 : 810, "Cold Formed Steel"},
                    {envelope ? 890 : 804, "Wood"}, {791, "Concrete Beams"}, {792, "Concrete Columns"},
                    {envelope ? 911 : 912, "Aluminum"}});
    case 521: {
        const bool strength = strength_masonry();
        if (product_variant == 1)
            return put(tabs, capacity,
                       {{758, "Concrete In"}, {strength ? 753 : 750, "Masonry In"}, {strength ? 755 : 752, "Masonry Lintel"},
                        {756, "Wood Wall Axial"}, {757, "Wood Wall In-Plane"}, {918, "Wood Header"}});
        return put(tabs, capacity,
                   {{758, "Concrete In"}, {759, "Concrete Out"}, {strength ? 753 : 750, "Masonry In"},
                    {strength ? 754 : 751, "Masonry Out"}, {strength ? 755 : 752, "Masonry Lintel"},
                    {756, "Wood Wall Axial"}, {757, "Wood Wall In-Plane"}, {918, "Wood Header"}});
    }
    case 12095: {
        const bool strength = strength_masonry();
        return put(tabs, capacity,
                   {{768, "Concrete Wall"}, {strength ? 764 : 761, "Masonry Wall"}, {strength ? 766 : 763, "Masonry Lintel"},
                    {12098, "Wood Wall"}, {12100, "Wood Header"}});
    }
    default:
        break;
    }
    for (const fixed_group& g : fixed_groups) {
        if (g.group != group)
            continue;
        const int32_t n = std::min(g.count, capacity);
        std::copy(g.tabs, g.tabs + n, tabs);
        return n;
    }
    return 0;
}

int32_t browser_tab_table(int32_t group, int32_t tab)
{
    browser_tab tabs[8];
    const int32_t n = browser_group_tabs(group, tabs, 8);
    return tab >= 0 && tab < n ? tabs[tab].table_id : 0;
}

int32_t browser_tab_of(int32_t group, int32_t table_id)
{
    browser_tab tabs[8];
    const int32_t n = browser_group_tabs(group, tabs, 8);
    for (int32_t k = 0; k < n; ++k)
        if (tabs[k].table_id == table_id)
            return k;
    return -1;
}

browser_group_place& browser_group_record(int32_t group)
{
    auto& places = group_places();
    auto found = places.find(group);
    if (found == places.end())
        found = places.emplace(group, browser_group_place{CW_USEDEFAULT, CW_USEDEFAULT}).first;
    return found->second;
}

void clear_browser_groups()
{
    group_places().clear();
    browser_waiting_window = nullptr;
    browser_waiting_nudged = 0;
    browser_switch_table = 0;
    browser_refresh_in_progress = 0;
}

void create_browser_tab_strip(HWND window, const result_grid_def& def)
{
    const int32_t group = def.grid.tab_group;
    browser_tab tabs[8];
    const int32_t n = group > 0 ? browser_group_tabs(group, tabs, 8) : 0;
    if (n < 1 || def.tab_strip_height < 1)
        return;
    HWND strip = CreateWindowEx(0, WC_TABCONTROL, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 2, 0,
                                GetSystemMetrics(SM_CXSCREEN), browser_tab_control_height, window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(browser_tab_strip_id)), nullptr, nullptr);
    if (!strip)
        return;
    for (int32_t k = 0; k < n; ++k) {
        // "&&" shows as one "&" on a tab.
        char caption[browser_tab_caption_size];
        int32_t out = 0;
        for (const char* c = tabs[k].caption; *c && out < browser_tab_caption_size - 1; ++c) {
            if (c[0] == '&' && c[1] == '&')
                ++c;
            caption[out++] = *c;
        }
        caption[out] = '\0';
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        SendMessage(strip, TCM_INSERTITEM, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&item));
    }
    const int32_t selected = browser_tab_of(group, def.grid.table_id);
    SendMessage(strip, TCM_SETCURSEL, static_cast<WPARAM>(std::max(0, selected)), 0);
}

void create_browser_corner_buttons(HWND window, const result_grid_def& def)
{
    const grid_def& g = def.grid;
    const int32_t x = (g.row_number_width - 32) / 3;
    const int32_t y = (grid_row_height - 16) / 2 + def.tab_strip_height;
    HWND tip = CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, TTS_ALWAYSTIP, 0, 0, 0, 0, window, nullptr, nullptr, nullptr);
    if (tip)
        tool_tips()[window] = tip;
    const struct {
        int32_t id;
        int32_t x;
        const char* bitmap;
    } buttons[] = {{grid_previous_button_id, x, "LEFTBUTTON"}, {grid_next_button_id, 2 * x + 16, "RIGHTBUTTON"}};
    for (const auto& b : buttons) {
        HWND button = CreateWindowEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_BITMAP | BS_FLAT, b.x, y, 16, 16,
                                     window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), nullptr, nullptr);
        if (!button)
            continue;
        // Above the header control, whose first item stands over the row numbers.
        SetWindowPos(button, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (HBITMAP picture = find_program_bitmap(b.bitmap))
            SendMessage(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
        if (tip) {
            TOOLINFO tool{};
            tool.cbSize = sizeof tool;
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = window;
            tool.uId = reinterpret_cast<UINT_PTR>(button);
            tool.lpszText = LPSTR_TEXTCALLBACK;
            SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
}

void destroy_browser_tool_tip(HWND window)
{
    auto found = tool_tips().find(window);
    if (found == tool_tips().end())
        return;
    if (IsWindow(found->second))
        DestroyWindow(found->second);
    tool_tips().erase(found);
}

void browser_tool_tip_text(NMHDR* request)
{
    auto* info = reinterpret_cast<NMTTDISPINFO*>(request);
    const int32_t id = GetDlgCtrlID(reinterpret_cast<HWND>(request->idFrom));
    info->hinst = GetModuleHandle(nullptr);
    info->lpszText = MAKEINTRESOURCE(id);
}

bool switch_browser_presentation(HWND window, result_grid_def& def, int32_t tab)
{
    const int32_t group = def.grid.tab_group;
    if (group < 0 || tab == browser_tab_of(group, def.grid.table_id))
        return false;
    const int32_t target = browser_tab_table(group, tab);
    result_grid_def* next = target ? browser_table_for_id(target) : nullptr;
    if (!next)
        return false;
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT at{outer.left, outer.top};
    ScreenToClient(mdi_client_window, &at);
    browser_group_place& place = browser_group_record(group);
    place.left = at.x;
    place.top = at.y;
    next->grid.win_x = place.left;
    next->grid.win_y = place.top;
    set_group_current_tab(group, tab);
    browser_switch_table = target;
    open_results_browser(target, -1, -1, -1, -1);
    browser_switch_table = 0;
    return true;
}

void show_browser_popup_menu(HWND window, const result_grid_def& def, LPARAM lparam)
{
    const int32_t table = def.grid.table_id;
    HMENU menu = LoadMenu(GetModuleHandle(nullptr), def.grid.popup_menu);
    if (menu && product_variant == 2 && envelope_solution_done && table >= 913 && table <= 915) {
        DestroyMenu(menu);
        menu = LoadMenu(GetModuleHandle(nullptr), "SD_ENV_BROWSER_POPUP_MENU");
    }
    if (!menu)
        return;
    CheckMenuItem(menu, 226, MF_BYCOMMAND | (results_listed_by_item ? MF_UNCHECKED : MF_CHECKED));
    CheckMenuItem(menu, 227, MF_BYCOMMAND | (results_listed_by_item ? MF_CHECKED : MF_UNCHECKED));
    grey_line_commands(menu, def);
    const int32_t command = TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON | TPM_RETURNCMD, GET_X_LPARAM(lparam),
                                           GET_Y_LPARAM(lparam), 0, window, nullptr);
    DestroyMenu(menu);
    set_status_part(0, "");
    if (command)
        SendMessage(window, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

void grey_line_commands(HMENU menu, const result_grid_def& def)
{
    if (def.grid.lines_first >= 0)
        return;
    for (UINT id : {5014u, 5012u, 5050u, 5051u})
        EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
}

void show_menu_item_help(UINT item, UINT flags)
{
    char text[200] = {};
    if (!(flags & MF_POPUP) && item != 0)
        LoadString(GetModuleHandle(nullptr), item, text, sizeof text);
    set_status_part(0, text);
}
