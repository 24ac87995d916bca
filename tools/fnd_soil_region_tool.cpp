#include "tools/fnd_soil_region_tool.h"

#include <cstring>
#include <vector>

#include "core/frame_windows.h"
#include "model/undo_snapshots.h"
#include "settings/settings_values.h"
#include "units/unit_choices.h"
#include "units/unit_labels.h"
#include "view/view_record.h"

namespace {

constexpr int32_t subgrade_id = 17017;
constexpr int32_t subgrade_unit_id = 17018;
constexpr int32_t region_prefix_id = 17019;
constexpr int32_t use_subgrade_id = 17020;
constexpr int32_t bearing_id = 17021;
constexpr int32_t bearing_unit_id = 17022;
constexpr int32_t use_bearing_id = 17023;
constexpr int32_t gross_id = 17024;
constexpr int32_t net_id = 17025;
constexpr int32_t use_gross_id = 17026;
constexpr int32_t polygon_kind_soil_region = 5;

// In soil_region_use_flag order.
constexpr int32_t use_ids[3] = {use_subgrade_id, use_bearing_id, use_gross_id};

void show_values(HWND dialog, int32_t gross)
{
    show_number_field(dialog, subgrade_id, soil_region_template.subgrade_modulus);
    SetDlgItemText(dialog, subgrade_unit_id, units_labels[label_slot_weight_densities]);
    show_number_field(dialog, bearing_id, soil_region_template.allowable_bearing);
    SetDlgItemText(dialog, bearing_unit_id, units_labels[label_slot_area_loads]);
    CheckRadioButton(dialog, gross_id, net_id, gross ? gross_id : net_id);
    CheckDlgButton(dialog, tool_keep_open_id, soil_region_tool_memory.keep_open ? BST_CHECKED : BST_UNCHECKED);
}

// The allowable bearing entered, or false after the message of a value of zero or less.
bool read_bearing(HWND dialog, const char* message, double* bearing)
{
    *bearing = read_number_field(dialog, bearing_id);
    if (*bearing <= 0.0) {
        MessageBox(dialog, message, "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// The subgrade modulus entered (zero is accepted), or false after the message of a negative one.
bool read_subgrade(HWND dialog, double* subgrade)
{
    *subgrade = read_number_field(dialog, subgrade_id);
    if (*subgrade < 0.0) {
        MessageBox(dialog, "Subgrade Modulus Mustn't be Less Than Zero!", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void on_new_init(HWND dialog)
{
    begin_tool_dialog(dialog, soil_region_tool, 0);
    soil_region_template_backup = soil_region_template;
    show_prefix_field(dialog, region_prefix_id, program_settings.fnd_springprefix);
    show_prefix_field(dialog, tool_point_prefix_id, program_settings.fnd_jointprefix);
    show_values(dialog, soil_gross_choice);
}

void on_new_apply(HWND dialog)
{
    mark_model_changed();
    read_prefix_field(dialog, region_prefix_id, program_settings.fnd_springprefix);
    read_prefix_field(dialog, tool_point_prefix_id, program_settings.fnd_jointprefix);
    double bearing, subgrade;
    if (!read_bearing(dialog, "Allowable Bearing Must Be Greater Than Zero!", &bearing))
        return;
    soil_region_template.allowable_bearing = bearing;
    if (!read_subgrade(dialog, &subgrade))
        return;
    if (IsDlgButtonChecked(dialog, gross_id) == BST_CHECKED)
        soil_gross_choice = 1;
    else if (IsDlgButtonChecked(dialog, net_id) == BST_CHECKED)
        soil_gross_choice = 0;
    soil_region_template.is_gross = soil_gross_choice;
    soil_region_template.subgrade_modulus = subgrade;
    if (view_record* v = current_view) {
        v->click_mode = v->click_box = 0;
        v->soil_region_draw_on = 1;
        v->polygon_draw_on = 1;
        v->polygon_kind = polygon_kind_soil_region;
        v->poly_draw_count = 0;
        std::memcpy(v->point_prefix, program_settings.fnd_jointprefix, sizeof v->point_prefix);
    }
    show_tool_status("Draw a Soil Region by Clicking Points");
    press_edit_tool_button(4302);
    finish_tool_apply(dialog, soil_region_tool_memory);
}

void on_mod_init(HWND dialog)
{
    begin_tool_dialog(dialog, soil_region_tool, 1);
    soil_region_template_backup = soil_region_template;
    show_values(dialog, soil_region_template.is_gross);
    for (int32_t i = 0; i < 3; ++i)
        set_use_box(dialog, use_ids[i], soil_region_tool_memory.use[i]);
    show_apply_choice(dialog, soil_region_tool_memory.apply_to_selected);
}

// Every selected, not hidden region; one undo snapshot when any region changed.
void modify_selected_regions()
{
    view_record* v = current_view;
    if (!v || !v->soilregion_select)
        return;
    std::vector<int32_t> targets;
    for (int32_t i = 0; i < fnd_soil_region_count; ++i)
        if ((v->soilregion_select[i] & item_selected) && !(v->soilregion_select[i] & item_hidden))
            targets.push_back(i);
    if (targets.empty())
        return;
    std::vector<fnd_soil_region> before(fnd_soil_regions, fnd_soil_regions + fnd_soil_region_count);
    const int32_t saved = save_undo_state();
    for (int32_t i : targets)
        modify_soil_region(soil_region_template, i);
    if (saved && std::memcmp(before.data(), fnd_soil_regions, sizeof(fnd_soil_region) * before.size()) == 0)
        give_back_undo_state();
}

void on_mod_apply(HWND dialog)
{
    mark_model_changed();
    int32_t any = 0;
    for (int32_t i = 0; i < 3; ++i) {
        soil_region_tool_memory.use[i] = IsDlgButtonChecked(dialog, use_ids[i]) == BST_CHECKED;
        any |= soil_region_tool_memory.use[i];
    }
    if (!any) {
        warn_no_use_boxes();
        return;
    }
    double bearing, subgrade;
    if (!read_bearing(dialog, "Allowable Soil Bearing Must Be Greater Than Zero!", &bearing))
        return;
    soil_region_template.allowable_bearing = bearing;
    soil_region_template.is_gross = IsDlgButtonChecked(dialog, net_id) == BST_CHECKED ? 0 : 1;
    if (!read_subgrade(dialog, &subgrade))
        return;
    soil_region_template.subgrade_modulus = subgrade;
    if (view_record* v = current_view) {
        v->click_mode = v->click_box = 0;
        v->polygon_kind = polygon_kind_soil_region;
    }
    if (IsDlgButtonChecked(dialog, tool_apply_selected_id) == BST_CHECKED) {
        soil_region_tool_memory.apply_to_selected = 1;
        if (current_view && (current_view->display_options.show_soil_regions & 1)) {
            modify_selected_regions();
            redraw_active_model_view();
        }
    } else {
        soil_region_tool_memory.apply_to_selected = 0;
        show_tool_status("Click soil regions to be modified");
        if (current_view)
            current_view->click_mode = 171;
    }
    finish_tool_apply(dialog, soil_region_tool_memory);
}

void on_cancel(HWND dialog, int32_t tab)
{
    if (view_record* v = current_view) {
        v->click_mode = v->click_box = 0;
        v->soil_region_draw_on = v->polygon_draw_on = v->polygon_kind = 0;
        v->poly_draw_count = 0;
        if (tab == 0)
            v->area_draw_on = 0;
    }
    close_fnd_tool_dialog(dialog);
}

INT_PTR soil_region_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, int32_t tab)
{
    INT_PTR result = 0;
    if (tool_dialog_common(dialog, message, wparam, lparam, soil_region_tool, tab, tab ? use_ids : nullptr,
                           tab ? 3 : 0, &result))
        return result;
    switch (message) {
    case WM_INITDIALOG:
        if (tab)
            on_mod_init(dialog);
        else
            on_new_init(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            if (tab)
                on_mod_apply(dialog);
            else
                on_new_apply(dialog);
            return TRUE;
        case IDCANCEL:
            on_cancel(dialog, tab);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

const fnd_tool_kind soil_region_tool = {&soil_region_tool_memory,
                                        {"FND_SPRING_NEW", "FND_SPRING_MOD"},
                                        {fnd_spring_new_proc, fnd_spring_mod_proc},
                                        {"Draw Soil Regions", "Modify Soil Regions"},
                                        {9502, 9503}};

INT_PTR CALLBACK fnd_spring_new_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return soil_region_proc(dialog, message, wparam, lparam, 0);
}

INT_PTR CALLBACK fnd_spring_mod_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return soil_region_proc(dialog, message, wparam, lparam, 1);
}

void switch_soil_region_tab(HWND dialog, int32_t tab)
{
    switch_tool_tab(dialog, soil_region_tool, tab);
}

void modify_soil_region(fnd_soil_region_tool_values region_values, int32_t index)
{
    if (index < 0 || index >= fnd_soil_region_count)
        return;
    fnd_soil_region& region = fnd_soil_regions[index];
    if (soil_region_tool_memory.use[soil_use_subgrade])
        region.subgrade_modulus = region_values.subgrade_modulus;
    if (soil_region_tool_memory.use[soil_use_bearing])
        region.allowable_bearing = region_values.allowable_bearing;
    if (soil_region_tool_memory.use[soil_use_gross])
        region.is_gross = region_values.is_gross;
}
