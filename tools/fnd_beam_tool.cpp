#include "tools/fnd_beam_tool.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/error_dialog.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/number_format.h"
#include "model/design_rules.h"
#include "model/section_lookup.h"
#include "model/undo_snapshots.h"
#include "platform/controls.h"
#include "sections/shape_props.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/rebar_layouts.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/view_record.h"

namespace {

constexpr int32_t depth_id = 17013;
constexpr int32_t width_id = 17014;
constexpr int32_t depth_unit_id = 17015;
constexpr int32_t width_unit_id = 17016;
constexpr int32_t picture_id = 7036;
constexpr int32_t picture_d_id = 7269;
constexpr int32_t picture_w_id = 7270;
constexpr int32_t beam_prefix_id = 16623;
constexpr int32_t design_rule_list_id = 30303;
constexpr int32_t flexural_list_id = 40100;
constexpr int32_t shear_list_id = 40101;
constexpr int32_t use_material_id = 17006;
constexpr int32_t use_rule_id = 17038;
constexpr int32_t use_dimensions_id = 3851;
constexpr int32_t use_flexural_id = 40102;
constexpr int32_t use_shear_id = 40103;
constexpr int32_t error_not_positive = 1014;

// In beam_use_flag order.
constexpr int32_t use_ids[5] = {use_material_id, use_rule_id, use_dimensions_id, use_flexural_id, use_shear_id};

void pad_to_label(char* field, const char* text)
{
    set_padded_text(field, text, label_size - 1);
}

void concrete_rectangle_name(char* field, double depth, double width)
{
    char name[80];
    std::snprintf(name, sizeof name, "CRECT%gX%g", depth, width);
    pad_to_label(field, name);
}

// Depth and width of the current shape in section units (0 when it has none).
void current_shape_dimensions(double* depth, double* width)
{
    int32_t type = -1, family = -1;
    section_props props = {};
    get_shape_props(current_shape_name, &type, &family, &props, 0);
    *depth = type >= 0 ? props.dimensions[0] / section_dimension_factor : 0.0;
    *width = type >= 0 ? props.dimensions[1] / section_dimension_factor : 0.0;
}

// The current shape becomes a 12 in square when it is not concrete.
void ensure_concrete_shape()
{
    int32_t type = -1, family = -1;
    get_shape_props(current_shape_name, &type, &family, nullptr, 0);
    if (family != shape_family_concrete) {
        const double side = 12.0 / section_dimension_factor;
        concrete_rectangle_name(current_shape_name, side, side);
        cur_shape_type = shape_concrete_rectangle;
    }
    char name[label_size];
    std::memcpy(name, current_shape_name, sizeof name);
    name[label_size - 1] = 0;
    pad_to_label(current_shape_name, name);
}

// The section picture at the top-right corner of the depth unit label, "D" beside it and "W"
// under it.
void place_section_picture(HWND dialog)
{
    HWND picture = GetDlgItem(dialog, picture_id);
    HWND unit = GetDlgItem(dialog, depth_unit_id);
    if (!picture || !unit)
        return;
    if (HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), "SMSHP8"))
        SendMessage(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    RECT u, p;
    GetWindowRect(unit, &u);
    GetWindowRect(picture, &p);
    POINT corner = {u.right, u.top};
    ScreenToClient(dialog, &corner);
    const int32_t pw = p.right - p.left, ph = p.bottom - p.top;
    MoveWindow(picture, corner.x, corner.y, pw, ph, TRUE);
    if (HWND d = GetDlgItem(dialog, picture_d_id)) {
        RECT r;
        GetWindowRect(d, &r);
        MoveWindow(d, corner.x + pw + 2, corner.y + (ph - (r.bottom - r.top)) / 2, r.right - r.left,
                   r.bottom - r.top, TRUE);
    }
    if (HWND w = GetDlgItem(dialog, picture_w_id)) {
        RECT r;
        GetWindowRect(w, &r);
        MoveWindow(w, corner.x + (pw - (r.right - r.left)) / 2, corner.y + ph + 1, r.right - r.left,
                   r.bottom - r.top, TRUE);
    }
}

// Steps shared by both tabs on opening: picture, materials, current shape and its dimensions.
void show_shape_fields(HWND dialog)
{
    place_section_picture(dialog);
    fill_concrete_material_list(dialog, tool_material_list_id, beam_template.material);
    ensure_concrete_shape();
    double depth, width;
    current_shape_dimensions(&depth, &width);
    SetDlgItemText(dialog, depth_id, format_spread_number(depth));
    SetDlgItemText(dialog, width_id, format_spread_number(width));
    SetDlgItemText(dialog, depth_unit_id, dimension_unit_label);
    SetDlgItemText(dialog, width_unit_id, dimension_unit_label);
}

// Reads depth and width; a value of zero or less puts the current shape's dimension back in its
// field and leaves error 1014 pending.
void read_dimensions(HWND dialog, double* depth, double* width)
{
    double shown_depth, shown_width;
    current_shape_dimensions(&shown_depth, &shown_width);
    *depth = read_number_field(dialog, depth_id);
    *width = read_number_field(dialog, width_id);
    if (*depth <= 0.0) {
        show_number_field(dialog, depth_id, shown_depth);
        error_id = error_not_positive;
    }
    if (*width <= 0.0) {
        show_number_field(dialog, width_id, shown_width);
        error_id = error_not_positive;
    }
}

void enter_beam_drawing()
{
    if (view_record* v = current_view) {
        v->beam_draw_on = 1;
        if (v->display_options.member_draw == 0)
            v->display_options.member_draw = 1;
        v->click_mode = 0;
        v->click_box = 0;
        v->draw_from_set = 0;
    }
    show_tool_status("Draw Beams by Point to Point");
    press_edit_tool_button(4303);
}

void on_new_init(HWND dialog)
{
    begin_tool_dialog(dialog, beam_tool, 0);
    beam_template_backup = beam_template;
    show_shape_fields(dialog);
    show_prefix_field(dialog, beam_prefix_id, program_settings.fnd_beamprefix);
    show_prefix_field(dialog, tool_point_prefix_id, program_settings.fnd_jointprefix);
    CheckDlgButton(dialog, tool_keep_open_id, beam_tool_memory.keep_open ? BST_CHECKED : BST_UNCHECKED);
    SetFocus(GetDlgItem(dialog, tool_apply_id));
}

void on_new_apply(HWND dialog)
{
    mark_model_changed();
    beam_template.member_flags = 19;
    beam_template.material_type = shape_family_concrete;
    read_prefix_field(dialog, beam_prefix_id, program_settings.fnd_beamprefix);
    read_prefix_field(dialog, tool_point_prefix_id, program_settings.fnd_jointprefix);
    if (current_view)
        std::memcpy(current_view->point_prefix, program_settings.fnd_jointprefix, sizeof current_view->point_prefix);
    double depth, width;
    read_dimensions(dialog, &depth, &width);
    if (error_id) {
        show_error_dialog();
        error_id = 0;
        return;
    }
    concrete_rectangle_name(current_shape_name, depth, width);
    std::memcpy(beam_template.shape, current_shape_name, label_size);
    current_shape_family = shape_family_concrete;
    beam_template.material = list_choice(dialog, tool_material_list_id);
    enter_beam_drawing();
    finish_tool_apply(dialog, beam_tool_memory);
}

void on_new_cancel(HWND dialog)
{
    if (view_record* v = current_view) {
        v->click_mode = v->click_box = 0;
        v->beam_draw_on = 0;
        v->draw_from_set = 0;
    }
    beam_template = beam_template_backup;
    close_fnd_tool_dialog(dialog);
}

void fill_name_list(HWND dialog, int32_t id, const char* first, int32_t chosen)
{
    SendDlgItemMessage(dialog, id, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(first));
    auto add = [&](const char* name, int32_t size) {
        char text[80];
        std::snprintf(text, sizeof text, "%.*s", size, name);
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    };
    if (id == design_rule_list_id)
        for (int32_t i = 0; i < member_design_rule_count; ++i)
            add(redesign_data[i].label, design_rule_label_size - 1);
    else if (id == flexural_list_id)
        for (const bm_flex_layout& layout : db_bm_flex_layouts)
            add(layout.name, rebar_layout_name_size - 1);
    else
        for (const shear_layout& layout : db_shear_layouts)
            add(layout.name, rebar_layout_name_size - 1);
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, chosen, 0);
}

void on_mod_init(HWND dialog)
{
    begin_tool_dialog(dialog, beam_tool, 1);
    show_shape_fields(dialog);
    fill_name_list(dialog, design_rule_list_id, "Default", beam_template.design_rule + 1);
    fill_name_list(dialog, flexural_list_id, "Optimize", beam_flexural_choice);
    fill_name_list(dialog, shear_list_id, "Optimize", beam_shear_choice);
    for (int32_t i = 0; i < 5; ++i)
        set_use_box(dialog, use_ids[i], beam_tool_memory.use[i]);
    show_apply_choice(dialog, beam_tool_memory.apply_to_selected);
    CheckDlgButton(dialog, tool_keep_open_id, BST_UNCHECKED);
}

// Modifies every selected, not hidden beam; one undo snapshot when any beam changed.
void modify_selected_beams()
{
    view_record* v = current_view;
    if (!v || !v->member_selection)
        return;
    std::vector<int32_t> targets;
    for (int32_t i = 0; i < fnd_beam_count; ++i)
        if ((v->member_selection[i] & item_selected) && !(v->member_selection[i] & item_hidden))
            targets.push_back(i);
    if (targets.empty())
        return;
    std::vector<fnd_beam> before(fnd_beams, fnd_beams + fnd_beam_count);
    const int32_t saved = save_undo_state();
    for (int32_t i : targets)
        modify_beam(i);
    if (saved && std::memcmp(before.data(), fnd_beams, sizeof(fnd_beam) * before.size()) == 0)
        give_back_undo_state();
}

void on_mod_apply(HWND dialog)
{
    mark_model_changed();
    int32_t any = 0;
    for (int32_t i = 0; i < 5; ++i) {
        beam_tool_memory.use[i] = IsDlgButtonChecked(dialog, use_ids[i]) == BST_CHECKED;
        any |= beam_tool_memory.use[i];
    }
    if (!any) {
        warn_no_use_boxes();
        return;
    }
    if (beam_tool_memory.use[beam_use_material])
        beam_template.material = list_choice(dialog, tool_material_list_id);
    if (beam_tool_memory.use[beam_use_design_rule])
        beam_template.design_rule = list_choice(dialog, design_rule_list_id) - 1;
    if (beam_tool_memory.use[beam_use_flexural_layout])
        beam_flexural_choice = list_choice(dialog, flexural_list_id);
    if (beam_tool_memory.use[beam_use_shear_layout])
        beam_shear_choice = list_choice(dialog, shear_list_id);
    double depth, width;
    read_dimensions(dialog, &depth, &width);
    if (error_id) {
        show_error_dialog();
        error_id = 0;
        return;
    }
    char name[label_size];
    concrete_rectangle_name(name, depth, width);
    int32_t type = -1, family = -1;
    get_shape_props(name, &type, &family, nullptr, 0);
    if (type < 0) {
        MessageBox(mdi_client_window, "Invalid Shape!", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    if (family != shape_family_concrete) {
        MessageBox(mdi_client_window, "Invalid Shape! Wrong material type.", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    std::memcpy(current_shape_name, name, label_size);
    if (IsDlgButtonChecked(dialog, tool_apply_selected_id) == BST_CHECKED) {
        beam_tool_memory.apply_to_selected = 1;
        if (current_view && current_view->display_options.member_draw != 0)
            modify_selected_beams();
        redraw_active_model_view();
    } else {
        beam_tool_memory.apply_to_selected = 0;
        show_tool_status("Click individual members to apply new properties");
        if (current_view) {
            current_view->click_mode = 1;
            current_view->click_box = 0;
        }
    }
    finish_tool_apply(dialog, beam_tool_memory);
}

void on_mod_cancel(HWND dialog)
{
    if (view_record* v = current_view)
        v->click_mode = v->click_box = 0;
    close_fnd_tool_dialog(dialog);
}

INT_PTR beam_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, int32_t tab)
{
    INT_PTR result = 0;
    if (tool_dialog_common(dialog, message, wparam, lparam, beam_tool, tab, tab ? use_ids : nullptr, tab ? 5 : 0,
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
            if (tab)
                on_mod_cancel(dialog);
            else
                on_new_cancel(dialog);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

const fnd_tool_kind beam_tool = {&beam_tool_memory,
                                 {"FND_BEAM_NEW", "FND_BEAM_MOD"},
                                 {fnd_beam_new_proc, fnd_beam_mod_proc},
                                 {"Draw Beams", "Modify Properties"},
                                 {9505, 9506}};

INT_PTR CALLBACK fnd_beam_new_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return beam_proc(dialog, message, wparam, lparam, 0);
}

INT_PTR CALLBACK fnd_beam_mod_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return beam_proc(dialog, message, wparam, lparam, 1);
}

void switch_beam_tab(HWND dialog, int32_t tab)
{
    switch_tool_tab(dialog, beam_tool, tab);
}

void modify_beam(int32_t index)
{
    if (index < 0 || index >= fnd_beam_count)
        return;
    fnd_beam& beam = fnd_beams[index];
    const int32_t* use = beam_tool_memory.use;
    if (use[beam_use_material])
        beam.material = beam_template.material;
    if (use[beam_use_design_rule])
        beam.design_rule = beam_template.design_rule;
    if (use[beam_use_dimensions])
        std::memcpy(beam.shape, current_shape_name, label_size);
    auto layout_name = [](char* field, int32_t choice, int32_t count, auto name_at) {
        if (choice == 0)
            pad_to_label(field, "Optimize");
        else if (choice > 0 && choice <= count)
            pad_to_label(field, name_at(choice - 1));
    };
    if (use[beam_use_flexural_layout])
        layout_name(beam.flexural_layout, beam_flexural_choice, static_cast<int32_t>(db_bm_flex_layouts.size()),
                    [](int32_t i) { return db_bm_flex_layouts[i].name; });
    if (use[beam_use_shear_layout])
        layout_name(beam.shear_layout, beam_shear_choice, static_cast<int32_t>(db_shear_layouts.size()),
                    [](int32_t i) { return db_shear_layouts[i].name; });
}
