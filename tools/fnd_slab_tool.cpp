#include "tools/fnd_slab_tool.h"

#include <cstring>
#include <vector>

#include "core/frame_windows.h"
#include "model/fnd_cell_edits.h"
#include "model/frame_tables.h"
#include "model/undo_snapshots.h"
#include "settings/settings_values.h"
#include "units/unit_labels.h"
#include "view/view_record.h"

namespace {

constexpr int32_t slab_prefix_id = 17001;
constexpr int32_t use_thickness_id = 17003;
constexpr int32_t thickness_id = 17004;
constexpr int32_t thickness_unit_id = 17005;
constexpr int32_t use_material_id = 17006;
constexpr int32_t polygon_kind_slab = 4;

// In slab_use_flag order.
constexpr int32_t use_ids[2] = {use_material_id, use_thickness_id};

void show_common_fields(HWND dialog)
{
    fill_concrete_material_list(dialog, tool_material_list_id, slab_template.material);
    show_number_field(dialog, thickness_id, slab_template.thickness);
    SetDlgItemText(dialog, thickness_unit_id, dimension_unit_label);
    CheckDlgButton(dialog, tool_keep_open_id, slab_tool_memory.keep_open ? BST_CHECKED : BST_UNCHECKED);
}

// The thickness entered, stored into the template; false after the message of a value of zero
// or less.
bool read_thickness(HWND dialog)
{
    const double thickness = read_number_field(dialog, thickness_id);
    if (thickness <= 0.0) {
        MessageBox(dialog, "Slab Thickness Must Be Greater Than Zero!", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    slab_template.thickness = thickness;
    return true;
}

void on_new_init(HWND dialog)
{
    begin_tool_dialog(dialog, slab_tool, 0);
    slab_template_backup = slab_template;
    show_prefix_field(dialog, slab_prefix_id, program_settings.fnd_slabprefix);
    show_prefix_field(dialog, tool_point_prefix_id, program_settings.fnd_jointprefix);
    show_common_fields(dialog);
    SetFocus(GetDlgItem(dialog, tool_apply_id));
}

void on_new_apply(HWND dialog)
{
    mark_model_changed();
    slab_template.material = list_choice(dialog, tool_material_list_id);
    read_prefix_field(dialog, slab_prefix_id, program_settings.fnd_slabprefix);
    read_prefix_field(dialog, tool_point_prefix_id, program_settings.fnd_jointprefix);
    if (!read_thickness(dialog))
        return;
    if (view_record* v = current_view) {
        v->click_mode = v->click_box = 0;
        v->slab_draw_on = 1;
        v->polygon_draw_on = 1;
        v->polygon_kind = polygon_kind_slab;
        v->poly_draw_count = 0;
        std::memcpy(v->point_prefix, program_settings.fnd_jointprefix, sizeof v->point_prefix);
    }
    show_tool_status("Draw a Slab by Clicking Points");
    press_edit_tool_button(4301);
    finish_tool_apply(dialog, slab_tool_memory);
}

void on_mod_init(HWND dialog)
{
    begin_tool_dialog(dialog, slab_tool, 1);
    show_common_fields(dialog);
    for (int32_t i = 0; i < 2; ++i)
        set_use_box(dialog, use_ids[i], slab_tool_memory.use[i]);
    show_apply_choice(dialog, slab_tool_memory.apply_to_selected);
}

// Every selected, not hidden slab; one undo snapshot when any slab changed.
void modify_selected_slabs()
{
    view_record* v = current_view;
    if (!v || !v->slab_select)
        return;
    std::vector<int32_t> targets;
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        if ((v->slab_select[i] & item_selected) && !(v->slab_select[i] & item_hidden))
            targets.push_back(i);
    if (targets.empty())
        return;
    std::vector<fnd_slab> before(fnd_slabs, fnd_slabs + fnd_slab_count);
    const int32_t saved = save_undo_state();
    for (int32_t i : targets)
        modify_slab(slab_template, i);
    if (saved && std::memcmp(before.data(), fnd_slabs, sizeof(fnd_slab) * before.size()) == 0)
        give_back_undo_state();
}

void on_mod_apply(HWND dialog)
{
    mark_model_changed();
    if (current_view)
        current_view->polygon_kind = polygon_kind_slab;
    slab_tool_memory.use[slab_use_material] = IsDlgButtonChecked(dialog, use_material_id) == BST_CHECKED;
    slab_tool_memory.use[slab_use_thickness] = IsDlgButtonChecked(dialog, use_thickness_id) == BST_CHECKED;
    if (!slab_tool_memory.use[slab_use_material] && !slab_tool_memory.use[slab_use_thickness]) {
        warn_no_use_boxes();
        return;
    }
    slab_template.material = list_choice(dialog, tool_material_list_id);
    if (!read_thickness(dialog))
        return;
    if (current_view)
        current_view->click_mode = current_view->click_box = 0;
    if (IsDlgButtonChecked(dialog, tool_apply_selected_id) == BST_CHECKED) {
        slab_tool_memory.apply_to_selected = 1;
        if (current_view && current_view->display_options.plate_draw > 0) {
            modify_selected_slabs();
            redraw_active_model_view();
        }
    } else {
        slab_tool_memory.apply_to_selected = 0;
        show_tool_status("Click Slabs to be modified");
        if (current_view)
            current_view->click_mode = 170;
    }
    finish_tool_apply(dialog, slab_tool_memory);
}

void on_cancel(HWND dialog, int32_t tab)
{
    if (view_record* v = current_view) {
        v->click_mode = v->click_box = 0;
        v->slab_draw_on = v->polygon_draw_on = v->polygon_kind = 0;
        v->poly_draw_count = 0;
        if (tab == 0)
            v->area_draw_on = 0;
    }
    close_fnd_tool_dialog(dialog);
}

INT_PTR slab_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, int32_t tab)
{
    INT_PTR result = 0;
    if (tool_dialog_common(dialog, message, wparam, lparam, slab_tool, tab, tab ? use_ids : nullptr, tab ? 2 : 0,
                           &result))
        return result;
    switch (message) {
    case WM_INITDIALOG:
        if (tab)
            on_mod_init(dialog);
        else
            on_new_init(dialog);
        return FALSE;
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

const fnd_tool_kind slab_tool = {&slab_tool_memory,
                                 {"FND_SLAB_NEW", "FND_SLAB_MOD"},
                                 {fnd_slab_new_proc, fnd_slab_mod_proc},
                                 {"Draw Slabs", "Modify Slabs"},
                                 {9500, 9501}};

INT_PTR CALLBACK fnd_slab_new_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return slab_proc(dialog, message, wparam, lparam, 0);
}

INT_PTR CALLBACK fnd_slab_mod_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return slab_proc(dialog, message, wparam, lparam, 1);
}

void switch_slab_tab(HWND dialog, int32_t tab)
{
    switch_tool_tab(dialog, slab_tool, tab);
}

void modify_slab(fnd_slab_tool_values slab_values, int32_t index)
{
    if (index < 0 || index >= fnd_slab_count)
        return;
    if (slab_tool_memory.use[slab_use_material])
        fnd_slabs[index].material = slab_values.material;
    if (slab_tool_memory.use[slab_use_thickness])
        fnd_slabs[index].thickness = slab_values.thickness;
}

void update_slab_plates(int32_t index, int32_t which)
{
    if (which == 0 || which == 1)
        copy_slab_to_plates(index, which);
}
