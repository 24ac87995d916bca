#include "sheets/spreadsheet_open.h"

#include <cstdio>
#include <cstring>

#include "app/save_check.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/wall_tables.h"
#include "results/design_cut_list.h"
#include "sheets/results_browser.h"
#include "settings/settings_values.h"
#include "sheets/grid_window.h"
#include "sheets/label_lookup.h"
#include "view/view_record.h"

int32_t open_sheet_commands[open_sheet_capacity];
int32_t open_sheet_count = 0;

namespace {

bool window_class_is(HWND window, const char* name)
{
    char found[32] = {};
    GetClassName(window, found, sizeof found);
    return std::strcmp(found, name) == 0;
}

int32_t window_id(HWND window)
{
    return static_cast<int32_t>(GetWindowLongPtr(window, GWL_USERDATA));
}

// The order in which a window title is matched against the sheet titles; 0 ends the list. The
// ids that depend on the running program are added by titled_sheet_order.
const int32_t leading_titles[] = {16500, 540, 541, 542, 543, 544, 571, 530, 533, 534, 535, 550, 580, 581, 582, 583,
                                  584, 586, 587, 589, 588};
const int32_t middle_titles[] = {650, 651, 652, 653, 655, 656, 654, 570, 610, 620, 621, 630, 635, 636, 637, 660,
                                 659, 700, 640, 641, 680, 681, 682, 531, 532, 622, 602, 600, 601};
const int32_t trailing_titles[] = {603, 604, 605, 606, 607, 30124, 30125, 560, 811, 812, 683, 702, 706, 707, 708,
                                   709, 703, 704, 661, 662, 664, 665, 693, 694, 671, 672, 673, 679, 670, 669, 642,
                                   674, 677, 678, 698, 676, 575, 685, 697, 686, 687, 30013, 30015, 30016, 30040,
                                   30010, 30017, 30018, 30019, 30030, 30031, 30032, 30033, 30034, 688, 689, 692,
                                   690, 691, 30001, 30012, 30000, 30002, 30008, 696, 30003, 30004, 30005, 30009,
                                   30011, 30006, 30007, 30014};

bool titled(int32_t table_id, const char* title, grid_def** found)
{
    grid_def* def = grid_definition_of(table_id);
    if (def && std::strcmp(def->sheet_title, title) == 0) {
        *found = def;
        return true;
    }
    return false;
}

void refuse(const char* text)
{
    MessageBox(mdi_client_window, text, "Error", MB_OK | MB_ICONERROR);
}

int32_t wall_panels_in_use()
{
    return wall_panel_count;
}

// The reason the sheet cannot open now, or null.
const char* refusal_of(int32_t table_id)
{
    switch (table_id) {
    case 580: return joint_count == 0 ? "No joints are defined, can't open Members spreadsheet!" : nullptr;
    case 610: return joint_count == 0 ? "No joints are defined, can't open Joint Loads spreadsheet!" : nullptr;
    case 637: return joint_count == 0 ? "No joints are defined, can't open Area Loads spreadsheet!" : nullptr;
    case 650: return joint_count < 3 ? "Less than 3 joints are defined, can't open Plates spreadsheet!" : nullptr;
    case 680: return joint_count == 0 ? "No joints are defined, can't open Diaphragms spreadsheet!" : nullptr;
    case 681: return joint_count == 0 ? "No joints are defined, can't open Moving Loads spreadsheet!" : nullptr;
    case 570:
        return joint_count == 0 ? "No joints are defined, can't open Boundary Conditions spreadsheet!" : nullptr;
    case 620:
        return member_count == 0 && wall_panels_in_use() == 0
                   ? "No members or wall panels are defined, can't open Member Point Loads spreadsheet!"
                   : nullptr;
    case 630:
        return member_count == 0 ? "No members are defined, can't open a Member Distributed Loads spreadsheet!"
                                 : nullptr;
    case 635:
        return member_count == 0 && wall_panels_in_use() == 0
                   ? "No members or wall panels are defined, can't open a Member Distributed Loads spreadsheet!"
                   : nullptr;
    case 30002: return fnd_slab_count == 0 ? "No slabs are defined, can't open Slabs spreadsheet!" : nullptr;
    case 30040:
        return fnd_retaining_wall_count == 0 ? "No retaining walls are defined, can't open retaining walls spreadsheet!"
                                             : nullptr;
    case 30006:
    case 30007:
        return fnd_strip_count == 0 && free_design_cuts.empty()
                   ? "No design strips/cuts are defined, can't open Design Strips/Cuts spreadsheet!"
                   : nullptr;
    case 30005: return fnd_point_count == 0 ? "No points are defined, can't open Line Loads spreadsheet!" : nullptr;
    case 30014:
        return fnd_point_load_count + fnd_line_load_count + fnd_area_load_count == 0
                   ? "No loads are defined, can't open All Load Categories spreadsheet!"
                   : nullptr;
    case 30003: return fnd_area_load_count == 0 ? "No area loads are defined, can't open Area Loads spreadsheet!" : nullptr;
    case 30004: return fnd_point_count == 0 ? "No points are defined, can't open Point Loads spreadsheet!" : nullptr;
    case 30001: return fnd_point_count == 0 ? "No points are defined, can't open Beams spreadsheet!" : nullptr;
    case 30012: return fnd_point_count == 0 ? "No points are defined, can't open Pedestals spreadsheet!" : nullptr;
    case 30008:
        return fnd_soil_region_count == 0 ? "No soil regions are defined, can't open Soil Regions spreadsheet!" : nullptr;
    case 30009:
        return fnd_point_count == 0 ? "No points are defined, can't open All Support Types spreadsheet!" : nullptr;
    }
    return nullptr;
}

HWND open_grid_window_of(const grid_def& def)
{
    if (!mdi_client_window)
        return nullptr;
    char caption[grid_title_size];
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!window_class_is(child, "Grid Window"))
            continue;
        GetWindowText(child, caption, sizeof caption);
        if (std::strcmp(caption, def.sheet_caption) == 0)
            return child;
    }
    return nullptr;
}

// The floor program opens a per-floor sheet on the floor of the active model view.
void take_view_floor(grid_def& def)
{
    HWND active = reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0));
    if (!active || !window_class_is(active, "Model View"))
        return;
    const auto* view = reinterpret_cast<const view_record*>(GetWindowLongPtr(active, GWL_USERDATA));
    if (!view)
        return;
    def.floor_index = (view->floor_index >= 0 && view->floor_index < floor_count) ? view->floor_index : 0;
}

struct key_sheet {
    int32_t key;
    int32_t ids[4];  // per program variant; 0 none; negative: a frame command
};

const key_sheet input_keys[] = {
    {'4', {0, 520, 520, 0}},        {'A', {705, 0, 0, 30003}},      {'B', {0, 700, 700, 30014}},
    {'C', {702, 550, 550, 30000}},  {'D', {668, 635, 526, 30005}},  {'E', {504, 506, 506, 0}},
    {'G', {-160, -160, -160, -160}}, {'H', {0, -161, -161, -4256}}, {'I', {0, 0, 680, 0}},
    {'J', {573, 574, 574, 0}},      {'K', {502, 630, 630, 0}},      {'L', {695, 507, 507, 696}},    {'M', {500, 500, 500, 30011}},
    {'N', {0, 610, 610, 0}},        {'O', {0, 570, 570, 0}},        {'P', {663, 620, 525, 30004}},
    {'R', {503, 510, 510, 514}},    {'S', {505, 505, 505, 0}},      {'T', {676, 0, 0, 0}},
    {'U', {0, 0, 572, 0}},          {'V', {0, 681, 681, 0}},        {'W', {500, 500, 500, 0}},
    {'X', {0, 0, 522, 0}},          {'Y', {-198, -198, -198, 0}},   {'Z', {0, 0, 637, 0}},
};

// Result browsers of the foundation program by key.
const key_sheet result_keys[] = {
    {'C', {0, 0, 0, 30115}}, {'D', {0, 0, 0, 30109}}, {'L', {0, 0, 0, 30114}},
    {'N', {0, 0, 0, 30116}}, {'R', {0, 0, 0, 30110}},
};

} // namespace

grid_def* grid_definition_by_title(const char* title)
{
    grid_def* found = nullptr;
    if (!title)
        return nullptr;
    for (int32_t id : leading_titles)
        if (titled(id, title, &found))
            return found;
    if (product_variant != 0 && titled(590, title, &found))
        return found;
    for (int32_t id : middle_titles)
        if (titled(id, title, &found))
            return found;
    static const int32_t floor_rules[] = {598, 626, 627, 628, 599, 611};
    static const int32_t frame_rules[] = {608, 623, 624, 625, 609, 612};
    if (product_variant == 0) {
        for (int32_t id : floor_rules)
            if (titled(id, title, &found))
                return found;
    } else if (product_variant != 3) {
        for (int32_t id : frame_rules)
            if (titled(id, title, &found))
                return found;
    }
    if (product_variant == 0 && titled(613, title, &found))
        return found;
    if (product_variant == 2)
        for (int32_t id : {614, 615, 616})
            if (titled(id, title, &found))
                return found;
    if (product_variant != 3)
        for (int32_t id : {617, 618, 619})
            if (titled(id, title, &found))
                return found;
    for (int32_t id : trailing_titles)
        if (titled(id, title, &found))
            return found;
    return nullptr;
}

void open_spreadsheet(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (id == 522 && plate_count == 0 && wall_panels_in_use() == 0) {
        refuse("No plates or wall panels are defined, can't open this spreadsheet!");
        return;
    }
    if ((id == 525 || id == 526) && member_count == 0 && wall_panels_in_use() == 0) {
        refuse("No members or panels are defined, can't open this spreadsheet!");
        return;
    }
    int32_t table_id = id;
    sheet_for_command(id, &table_id);
    grid_def* def = grid_definition_of(table_id);
    if (!def)
        return;
    if (floor_count < 1 && is_per_floor_sheet(table_id)) {
        refuse("No floor plans have been defined, can't access this spreadsheet.\n"
               "Select \"Plan\" -> \"New\" on the main menu to start a new layout.");
        return;
    }
    if (product_variant == 0 && mdi_client_window)
        take_view_floor(*def);
    if (is_per_floor_sheet(table_id) && table_id != 702) {
        const int32_t floor = def->floor_index < 0 ? 0 : def->floor_index;
        const floor_plan* plan = floor < floor_count ? floor_plan_table[floor] : nullptr;
        if (plan && plan->point_count == 0) {
            char label[label_size];
            std::snprintf(label, sizeof label, "%s", plan->label);
            trim_right(label);
            char text[300];
            std::snprintf(text, sizeof text,
                          "Can't open this spreadsheet because no points are defined for Floor \"%s\"!\n"
                          "Note: Floor used for opening the spreadsheet is based on the current view.",
                          label);
            refuse(text);
            return;
        }
    }
    const bool wall_sheet = table_id == 652 || table_id == 655;
    if (wall_sheet && product_variant != 0 && joint_count < 4) {
        refuse("Less than 4 joints are defined, can't open Wall Panels spreadsheet!");
        return;
    }
    if (!wall_sheet) {
        if (const char* reason = refusal_of(table_id)) {
            refuse(reason);
            return;
        }
    }
    if (!mdi_client_window)
        return;
    const int32_t wanted_width = def->col_left[def->col_count] + grid_scrollbar_width + 10;
    HWND window = open_grid_window_of(*def);
    if (window) {
        ShowWindow(window, SW_RESTORE);
        SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    } else if (def->host_kind == 0 && x == -1) {
        if (def->win_x < 0 && def->win_x != grid_unset_position)
            def->win_x = 0;
        if (def->win_y < 0 && def->win_y != grid_unset_position)
            def->win_y = 0;
        window = CreateMDIWindow("Grid Window", def->sheet_title, 0, def->win_x, def->win_y, def->win_w, def->win_h,
                                 mdi_client_window, GetModuleHandle(nullptr), 0);
        if (window && def->win_w < wanted_width) {
            RECT outer{};
            GetWindowRect(window, &outer);
            POINT at{outer.left, outer.top};
            ScreenToClient(mdi_client_window, &at);
            MoveWindow(window, at.x, at.y, wanted_width, outer.bottom - outer.top, TRUE);
        }
    } else if (def->host_kind == 0) {
        window = CreateMDIWindow("Grid Window", def->sheet_title, 0, x, y, width, height, mdi_client_window,
                                 GetModuleHandle(nullptr), 0);
    }
    if (window)
        SetFocus(window);
}

void open_spreadsheet_by_key(int32_t virtual_key)
{
    const int32_t variant = product_variant >= 0 && product_variant <= 3 ? product_variant : 3;
    if (results_present()) {
        for (const key_sheet& k : result_keys)
            if (k.key == virtual_key && k.ids[variant] > 0)
                open_results_browser(k.ids[variant], -1, -1, -1, -1);
        return;
    }
    for (const key_sheet& k : input_keys) {
        if (k.key != virtual_key || k.ids[variant] == 0)
            continue;
        // The pattern load sheet is offered only while distributed load patterns are in use.
        if (k.key == 'K' && variant != 0 && !load_patterns_enabled)
            return;
        if (k.ids[variant] < 0) {
            if (main_window)
                SendMessage(main_window, WM_COMMAND, -k.ids[variant], 0);
            return;
        }
        open_spreadsheet(k.ids[variant], -1, -1, -1, -1);
        return;
    }
}

BOOL CALLBACK collect_open_sheet_commands(HWND window, LPARAM)
{
    if (window_class_is(window, "Grid Window") && open_sheet_count < open_sheet_capacity) {
        int32_t command = 0;
        browser_group_for_id(window_id(window), &command);
        open_sheet_commands[open_sheet_count++] = command;
    }
    return TRUE;
}

BOOL CALLBACK close_unlisted_sheets(HWND window, LPARAM)
{
    if (!window_class_is(window, "Grid Window"))
        return TRUE;
    int32_t command = 0;
    browser_group_for_id(window_id(window), &command);
    for (int32_t k = 0; k < open_sheet_count; ++k)
        if (open_sheet_commands[k] == command)
            return TRUE;
    SendMessage(GetParent(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    return TRUE;
}

BOOL CALLBACK reopen_all_sheets(HWND window, LPARAM mode)
{
    const int32_t id = window_id(window);
    if ((mode == 0 || mode == 1) && window_class_is(window, "Grid Window")) {
        SendMessage(GetParent(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        open_spreadsheet(id, -1, -1, -1, -1);
    } else if ((mode == 0 || mode == 2) && window_class_is(window, "Browser Window")) {
        SendMessage(GetParent(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        open_results_browser(id, -1, -1, -1, -1);
    }
    return TRUE;
}
