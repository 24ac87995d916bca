#include "sheets/control_strip.h"

#include <algorithm>
#include <cstdio>

#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "app/load_category_names.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "floor/load_case_store.h"
#include "floor/project_grid_generation.h"
#include "floor/project_grid_settings.h"
#include "model/frame_tables.h"
#include "model/load_case_use.h"
#include "model/load_lists.h"
#include "model/program_links.h"
#include "model/undo_snapshots.h"
#include "platform/controls.h"
#include "results/combination_expansion.h"
#include "sheets/browser_controls.h"
#include "sheets/grid_strip_fields.h"
#include "sheets/grid_tabs.h"
#include "sheets/grid_window.h"
#include "sheets/result_tables.h"
#include "units/unit_choices.h"
#include "units/unit_labels.h"
#include "view/control_subclass.h"

int32_t selector_rebuild = 0;

namespace {

constexpr int32_t combo_width = 200;
constexpr int32_t combo_list_height = 200;

const char* const force_components[] = {"Axial Force",      "Shear z-z",        "Shear y-y",       "Moment z-z (Top)",
                                        "Moment y-y (Top)", "Moment z-z (Bot)", "Moment y-y (Bot)"};

bool in(int32_t id, int32_t first, int32_t last)
{
    return id >= first && id <= last;
}

bool is_force_table(int32_t id)
{
    return in(id, 12056, 12058);
}

// Result tables whose strip chooses a floor (or, for 12056-12058, a force component).
bool is_selector_browser(int32_t id)
{
    return id == 592 || in(id, 12001, 12006) || in(id, 12011, 12014) || in(id, 12021, 12024) ||
           in(id, 12031, 12034) || in(id, 12041, 12043) || id == 12045 || id == 12050 || is_force_table(id) ||
           in(id, 12067, 12069) || in(id, 12121, 12124);
}

bool is_blc_sheet(int32_t id)
{
    switch (id) {
    case 610: case 620: case 621: case 630: case 635: case 636: case 637: case 659: case 660:
        return true;
    }
    return false;
}

bool is_category_sheet(int32_t id)
{
    return in(id, 30003, 30005);
}

bool is_floor_strip_sheet(int32_t id)
{
    return id == 642 || in(id, 661, 662) || in(id, 664, 665) || in(id, 669, 674) || in(id, 676, 679) || id == 698 ||
           id == 702;
}

bool is_project_grid_sheet(int32_t id)
{
    return id == 811 || id == 812;
}

HWND make_control(HWND window, const char* class_name, const char* text, DWORD style, int32_t x, int32_t y,
                  int32_t w, int32_t h, int32_t id)
{
    HWND control = CreateWindowEx(0, class_name, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (control && dialog_font)
        SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(dialog_font), 0);
    return control;
}

HWND make_selector(HWND window, int32_t x, int32_t y, int32_t id)
{
    return make_control(window, "ComboBox", "", WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, x, y, combo_width,
                        combo_list_height, id);
}

HWND make_field(HWND window, const char* class_name, const char* text, DWORD style, int32_t x, int32_t y,
                int32_t w, int32_t h, int32_t id)
{
    HWND control = make_control(window, class_name, text, style, x, y, w, h, id);
    subclass_control(control);
    return control;
}

void project_grid_strip(HWND window, int32_t table_id)
{
    const bool first = table_id == 811;
    if (product_variant == 1 || product_variant == 2) {
        char caption[64];
        std::snprintf(caption, sizeof caption, "Elevation (%s):", units_labels[label_slot_lengths]);
        make_control(window, "Static", caption, 0, 10, 65, 80, 20, -1);
        make_field(window, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, 10, 80, 80, 20, strip_elevation_id);
    }
    HWND detach = make_field(window, "Button", "Detach Model", BS_AUTOCHECKBOX, 10, 45, 95, 20, strip_detach_model_id);
    if (detach && product_variant != 0 && attached_to_floor)
        EnableWindow(detach, FALSE);
    make_control(window, "Button", "Grid Generation", BS_GROUPBOX, 115, 40, 305, 100, -1);
    make_control(window, "Static", "Start Label", 0, 120, 62, 68, 16, -1);
    make_field(window, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, 190, 60, 50, 20, first ? 342 : 367);
    make_control(window, "Static", "Start Location", 0, 241, 62, 97, 16, -1);
    make_field(window, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, 340, 60, 50, 20, first ? 343 : 368);
    make_control(window, "Static", "Increments", 0, 120, 87, 68, 16, -1);
    make_field(window, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, 190, 85, 200, 20, first ? 344 : 369);
    make_field(window, "Button", "Generate", BS_PUSHBUTTON, 325, 112, 65, 20, strip_generate_id);
    make_control(window, "Static", "Label Order:", SS_RIGHT, 120, 113, 80, 12, -1);
    make_field(window, "Button", "A to Z", BS_AUTORADIOBUTTON | WS_GROUP, 206, 115, 52, 12, strip_a_to_z_id);
    make_field(window, "Button", "Z to A", BS_AUTORADIOBUTTON, 260, 115, 52, 12, strip_z_to_a_id);
}

void add_item(HWND combo, const char* text, LPARAM data)
{
    const auto at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (at >= 0)
        SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), data);
}

// The floors of the lateral model by level number; the selection is the item of `floor`.
void fill_level_floors(HWND combo, int32_t floor)
{
    int32_t levels = 0;
    for (int32_t f = 0; f < floor_count; ++f)
        if (floor_plan_table[f])
            levels = std::max(levels, floor_plan_table[f]->level + 1);
    int32_t selected = 0, position = 0;
    char text[64];
    for (int32_t f = 0; f < floor_count; ++f) {
        const floor_plan* plan = floor_plan_table[f];
        for (int32_t b = 0; plan && b < levels; ++b) {
            if (plan->level != b)
                continue;
            std::snprintf(text, sizeof text, "%-d: %s", f + 1, plan->label);
            add_item(combo, text, b);
            if (f == floor)
                selected = position;
            ++position;
        }
    }
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void fill_floors(HWND combo, int32_t floor)
{
    char text[64];
    for (int32_t f = 0; f < floor_count; ++f)
        if (floor_plan_table[f]) {
            std::snprintf(text, sizeof text, "%-d: %s", f + 1, floor_plan_table[f]->label);
            add_item(combo, text, f);
        }
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(floor), 0);
}

void fill_blcs(HWND combo, int32_t current)
{
    const int32_t n = last_used_blc_row();
    char text[96];
    for (int32_t i = 1; i <= n + 1 && i <= basic_load_case_capacity; ++i) {
        std::snprintf(text, sizeof text, "BLC %-d:%.*s", i, label_size - 1, blc_description[i - 1]);
        add_item(combo, text, i);
    }
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(current - 1), 0);
}

void fill_categories(HWND combo, int32_t current)
{
    char text[96];
    for (int32_t c = 0; c < load_category_count; ++c) {
        std::snprintf(text, sizeof text, "%s (%s)", load_category_codes[c + 1], load_category_name(c));
        add_item(combo, text, c);
    }
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

void set_field_text(HWND window, int32_t id, const char* text)
{
    if (HWND field = GetDlgItem(window, id))
        SetWindowText(field, text);
}

void fill_project_grid_fields(HWND window, int32_t table_id)
{
    const int32_t set = table_id == 811 ? 0 : 1;
    const int32_t base = set == 0 ? 342 : 367;
    set_field_text(window, strip_elevation_id, format_spread_number(grid_elevation));
    set_field_text(window, base + 1, format_spread_number(grid_start_locations[set]));
    set_field_text(window, base, grid_start_labels[set]);
    set_field_text(window, base + 2, grid_generation_increments[set]);
    if (HWND box = GetDlgItem(window, strip_detach_model_id))
        SendMessage(box, BM_SETCHECK, grid_detach_model ? BST_CHECKED : BST_UNCHECKED, 0);
    if (HWND a_to_z = GetDlgItem(window, strip_a_to_z_id))
        SendMessage(a_to_z, BM_SETCHECK, grid_label_order == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    if (HWND z_to_a = GetDlgItem(window, strip_z_to_a_id))
        SendMessage(z_to_a, BM_SETCHECK, grid_label_order == 1 ? BST_UNCHECKED : BST_CHECKED, 0);
}

// The selection a result browser keeps for its selector.
int32_t browser_selection(int32_t table_id)
{
    const result_grid_def* def = browser_table_for_id(table_id);
    if (!def)
        return 0;
    return std::max(0, is_force_table(table_id) ? def->force_component : def->grid.floor_index);
}

} // namespace

int32_t strip_load_kind(int32_t table_id)
{
    switch (table_id) {
    case 610: return blc_joint_loads;
    case 620: case 621: case 30004: return blc_point_loads;
    case 630: case 30005: return blc_dist_loads;
    case 659: case 660: return blc_surface_loads;
    case 635: case 636: return blc_direct_dist_loads;
    case 637: case 30003: return blc_area_loads;
    }
    return 0;
}

int32_t* strip_current_slice(int32_t table_id)
{
    switch (table_id) {
    case 610: return &cur_node_load_case;
    case 620: case 621: return &cur_point_load_case;
    case 630: return &cur_dist_load_case;
    case 635: case 636: return &cur_direct_dist_load_case;
    case 637: return &cur_area_load_case;
    case 659: case 660: return &cur_surface_load_case;
    case 30003: return &cur_area_load_category;
    case 30004: return &cur_point_load_category;
    case 30005: return &cur_line_load_category;
    }
    return nullptr;
}

int32_t floor_sheet_group(int32_t table_id, int32_t* out)
{
    static const int32_t groups[][8] = {{642, 669, 670, 671, 672, 673, 679}, {661, 662}, {664, 665},
                                        {674, 677, 678, 698}, {676}, {702}, {30001}};
    for (const auto& group : groups)
        for (int32_t id : group)
            if (id == table_id) {
                int32_t n = 0;
                for (int32_t member : group)
                    if (member)
                        out[n++] = member;
                return n;
            }
    return 0;
}

void grid_toolbar_strip(HWND window, int32_t tab_group, int32_t table_id, int32_t left)
{
    int32_t tabs = 0;
    if (result_grid_def* result = browser_table_for_id(table_id)) {
        create_browser_tab_strip(window, *result);
        tabs = result->tab_strip_height;
    } else if (tab_group > 0) {
        grid_tab_control(window, table_id, tab_group);
        tabs = grid_tab_strip_height;
    }
    const int32_t x = left;
    int32_t floor = 0;
    if (is_selector_browser(table_id)) {
        HWND combo = make_selector(window, x, tabs + 4, strip_floor_selector_id);
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(browser_selection(table_id)), 0);
        floor = browser_table_for_id(table_id) ? browser_table_for_id(table_id)->grid.floor_index : 0;
    } else if (is_blc_sheet(table_id)) {
        const int32_t y0 = tabs + 2;
        make_selector(window, x, y0, strip_load_selector_id);
        make_control(window, "Button", "Next BLC", BS_PUSHBUTTON, x + 210, y0 + 2, 60, 20, strip_next_id);
        make_control(window, "Button", "Prev BLC", BS_PUSHBUTTON, x + 280, y0 + 2, 60, 20, strip_previous_id);
    } else if (is_category_sheet(table_id)) {
        make_selector(window, x, 2, strip_load_selector_id);
        make_control(window, "Button", "<<", BS_PUSHBUTTON, x + 210, 4, 30, 24, strip_previous_id);
        make_control(window, "Button", ">>", BS_PUSHBUTTON, x + 240, 4, 30, 24, strip_next_id);
    } else if (is_floor_strip_sheet(table_id)) {
        if (floor_count < 1)
            return;
        make_selector(window, x, tabs + 4, strip_floor_selector_id);
        if (const grid_def* def = grid_definition_of(table_id))
            floor = std::max(0, def->floor_index);
    } else if (is_project_grid_sheet(table_id)) {
        project_grid_strip(window, table_id);
    } else {
        return;
    }
    fill_force_selector(window, table_id, floor);
}

void fill_force_selector(HWND window, int32_t table_id, int32_t floor)
{
    if (is_project_grid_sheet(table_id)) {
        fill_project_grid_fields(window, table_id);
        return;
    }
    HWND combo = GetDlgItem(window, strip_floor_selector_id);
    if (!combo)
        combo = GetDlgItem(window, strip_load_selector_id);
    if (!combo)
        return;
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    if (is_force_table(table_id)) {
        for (int32_t k = 0; k < 7; ++k)
            add_item(combo, force_components[k], k);
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(browser_selection(table_id)), 0);
    } else if (is_selector_browser(table_id)) {
        fill_level_floors(combo, floor);
    } else if (is_blc_sheet(table_id)) {
        fill_blcs(combo, *strip_current_slice(table_id));
    } else if (is_category_sheet(table_id)) {
        fill_categories(combo, *strip_current_slice(table_id));
    } else {
        fill_floors(combo, floor);
    }
}

int32_t grid_selector_changed(HWND window, grid_def& def, int32_t command)
{
    int32_t step = 0;
    switch (command) {
    case strip_next_id: step = 1; break;
    case strip_previous_id: step = -1; break;
    case strip_load_selector_id:
    case strip_floor_selector_id: break;
    default: return 0;
    }
    const int32_t table = def.table_id;
    int32_t* slice = strip_current_slice(table);
    const int32_t kind = strip_load_kind(table);
    int32_t changed = 0;
    if (slice && is_blc_sheet(table)) {
        int32_t next = *slice + step;
        if (step == 0) {
            HWND combo = GetDlgItem(window, strip_load_selector_id);
            next = (combo ? static_cast<int32_t>(SendMessage(combo, CB_GETCURSEL, 0, 0)) : -1) + 1;
        }
        next = std::clamp(next, 1, strip_blc_limit);
        if (next == *slice)
            return 0;
        store_current_blc_loads(kind);
        *slice = next;
        load_current_blc_loads(kind);
        changed = next;
    } else if (slice && is_category_sheet(table)) {
        int32_t next = *slice + step;
        if (step == 0) {
            HWND combo = GetDlgItem(window, strip_load_selector_id);
            next = combo ? static_cast<int32_t>(SendMessage(combo, CB_GETCURSEL, 0, 0)) : -1;
        }
        if (next < 0)
            next = load_category_count - 1;
        else if (next >= load_category_count)
            next = 0;
        if (next == *slice)
            return 0;
        // The working list holds nothing that is not in the store already.
        *slice = next;
        load_current_blc_loads(kind);
        changed = next;
    } else {
        int32_t group[8];
        const int32_t n = floor_sheet_group(table, group);
        HWND combo = GetDlgItem(window, strip_floor_selector_id);
        const int32_t chosen = combo ? static_cast<int32_t>(SendMessage(combo, CB_GETCURSEL, 0, 0)) : -1;
        if (n < 1 || step != 0 || chosen < 0 || chosen == def.floor_index)
            return 0;
        for (int32_t k = 0; k < n; ++k)
            if (grid_def* member = grid_definition_of(group[k]))
                member->floor_index = chosen;
        def.floor_index = chosen;
        changed = chosen;
    }
    if (HWND editor = GetDlgItem(window, grid_editor_id))
        DestroyWindow(editor);
    if (HWND button = GetDlgItem(window, grid_cell_button_id))
        DestroyWindow(button);
    def.editing = 0;
    selector_rebuild = 1;
    SendMessage(window, grid_reset_message, 0, 0);
    selector_rebuild = 0;
    return changed;
}

namespace {

// Generate: a run of project grid lines from the strip's settings, refused while the foundation
// model is linked with the 3D program.
void generate_project_grid(HWND window, const grid_def& def)
{
    if (product_variant == 3 && fnd_linked_to_3d) {
        MessageBox(window, "Can't change the project grid while linked with Tellar.", "Warniing", MB_OK | MB_ICONERROR);
        return;
    }
    save_undo_state();
    if (!pg_generate(def.table_id))
        show_error_dialog();
    SendMessage(window, WM_APP + 5, 0, 0);
    SetFocus(window);
}

} // namespace

bool grid_strip_command(HWND window, grid_def& def, WPARAM wparam, LPARAM lparam)
{
    HWND control = reinterpret_cast<HWND>(lparam);
    if (!control || GetParent(control) != window)
        return false;
    const int32_t id = LOWORD(wparam);
    const int32_t code = HIWORD(wparam);
    switch (id) {
    case strip_load_selector_id:
    case strip_floor_selector_id:
        if (code == CBN_SELCHANGE)
            grid_selector_changed(window, def, id);
        return true;
    case strip_next_id:
    case strip_previous_id:
        if (code == BN_CLICKED)
            grid_selector_changed(window, def, id);
        return true;
    case strip_generate_id:
        if (code == BN_CLICKED)
            generate_project_grid(window, def);
        return true;
    case strip_detach_model_id:
    case strip_a_to_z_id:
    case strip_z_to_a_id:
        if (code == BN_CLICKED)
            commit_grid_strip_field(control);
        return true;
    case strip_elevation_id:
    case 342: case 343: case 344: case 367: case 368: case 369:
        if (code == EN_KILLFOCUS)
            commit_grid_strip_field(control);
        return true;
    }
    return false;
}
