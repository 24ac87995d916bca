#include "commands/global_params_sheet.h"

#include "sheets/result_tables.h"
#include "analysis/dynamic_results.h"
#include "analysis/fnd_combination_solution.h"
#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "app/save_check.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/code_factors.h"
#include "design/concrete_code_factors.h"
#include "design/design_all_footings.h"
#include "files/fnd_results_file.h"
#include "model/frame_tables.h"
#include "model/member_sections.h"
#include "model/program_links.h"
#include "model/undo_snapshots.h"
#include "platform/commctrl.h"
#include "results/result_buffers.h"
#include "settings/global_defaults_file.h"
#include "settings/global_params_rules.h"
#include "settings/product_setup.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/grid_refresh.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t sheet_changed = 0;
int32_t sheet_change_kept = 0;
int32_t sheet_applied = 0;
int32_t sheet_center_pending = 0;
int32_t last_global_page[3] = {0, 0, 0};

namespace {

enum fnd_page : int32_t { description_page = 0, solution_page = 1, design_page = 2, fnd_page_count = 3 };

constexpr int32_t fnd_group = 2;
const int help_topics[fnd_page_count] = {121, 9517, 9518};
const char* const internal_section_texts[internal_section_choices] = {"5", "10", "20", "40", "60",
                                                                      "80", "100", "150", "200"};

HWND pages_made[fnd_page_count] = {};
int32_t filling = 0;      // controls are being set from the record: their notifications are no change
int32_t cancel_done = 0;  // every page hears the cancel; the restore runs once

void set_number(HWND page, int id, double value)
{
    SetDlgItemText(page, id, format_spread_number(value));
}

void set_integer(HWND page, int id, int32_t value)
{
    SetDlgItemInt(page, id, (UINT)value, TRUE);
}

// The leading numeric part of the text; text that is no number reads 0.
double read_number(HWND page, int id)
{
    char text[64] = "";
    GetDlgItemText(page, id, text, sizeof text);
    return std::atof(text);
}

// The value as stored while its box still shows it as it was filled: the shown digits are
// rounded, and reading them back would change the record without any edit.
double read_number_kept(HWND page, int id, double stored)
{
    char text[64] = "";
    GetDlgItemText(page, id, text, sizeof text);
    if (std::strcmp(text, format_spread_number(stored)) == 0)
        return stored;
    return std::atof(text);
}

int32_t read_integer(HWND page, int id)
{
    const double value = read_number(page, id);
    if (!(std::fabs(value) < 2.0e9))
        return value > 0 ? 2000000000 : -2000000000;
    return (int32_t)value;
}

void read_text(HWND page, int id, char* field, int size)
{
    GetDlgItemText(page, id, field, size - 1);
    field[size - 1] = 0;
}

void check(HWND page, int id, bool on)
{
    CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED);
}

bool checked(HWND page, int id)
{
    return GetDlgItem(page, id) && IsDlgButtonChecked(page, id) == BST_CHECKED;
}

void fill_combo(HWND page, int id, const char* const* texts, int32_t count)
{
    SendDlgItemMessage(page, id, CB_RESETCONTENT, 0, 0);
    for (int32_t i = 0; i < count; ++i)
        SendDlgItemMessage(page, id, CB_ADDSTRING, 0, (LPARAM)texts[i]);
}

void select(HWND page, int id, int32_t position)
{
    SendDlgItemMessage(page, id, CB_SETCURSEL, (WPARAM)position, 0);
}

int32_t selection(HWND page, int id)
{
    return (int32_t)SendDlgItemMessage(page, id, CB_GETCURSEL, 0, 0);
}

char* text_field(int32_t index)
{
    char* fields[5] = {global_params.fnd_model_title, global_params.fnd_company_name,
                       global_params.fnd_designer_name, global_params.fnd_job_number,
                       global_params.fnd_checker_name};
    return fields[index];
}

void fill_description(HWND page)
{
    for (int32_t i = 0; i < 5; ++i)
        SetDlgItemText(page, gp_title + i, text_field(i));
    SetDlgItemText(page, gp_notes, global_params.fnd_model_notes);
}

void read_description_page(HWND page)
{
    for (int32_t i = 0; i < 5; ++i)
        read_text(page, gp_title + i, text_field(i), global_text_size);
    read_text(page, gp_notes, global_params.fnd_model_notes, global_notes_size);
}

void set_unit_label(HWND page, int id, const char* label)
{
    SetDlgItemText(page, id, label);
}

void fill_solution(HWND page)
{
    const global_params_record& g = global_params;
    if (GetDlgItem(page, gp_num_sections)) {
        set_integer(page, gp_num_sections, g.fnd_num_sections);
        select(page, gp_internal_sections, g.fnd_internal_sections_index);
    }
    set_number(page, gp_subgrade, g.subgrade_modulus);
    set_number(page, gp_mesh, g.fnd_mesh_size);
    set_number(page, gp_bearing, g.allowable_bearing);
    set_integer(page, gp_iterations, g.max_iterations);
    set_number(page, gp_friction, g.friction_coefficient);
    set_number(page, gp_merge, g.fnd_merge_tolerance / section_dimension_factor);
    check(page, gp_skyline, g.solver_kind == 0);
    check(page, gp_sparse, g.solver_kind == 1);
}

void read_solution_page(HWND page)
{
    global_params_record& g = global_params;
    g.fnd_merge_tolerance =
        read_number_kept(page, gp_merge, g.fnd_merge_tolerance / section_dimension_factor) * section_dimension_factor;
    g.subgrade_modulus = read_number_kept(page, gp_subgrade, g.subgrade_modulus);
    g.allowable_bearing = read_number_kept(page, gp_bearing, g.allowable_bearing);
    g.fnd_mesh_size = read_number_kept(page, gp_mesh, g.fnd_mesh_size);
    g.max_iterations = read_integer(page, gp_iterations);
    g.friction_coefficient = read_number_kept(page, gp_friction, g.friction_coefficient);
    g.solver_kind = checked(page, gp_sparse) ? 1 : 0;
    const bool linked = attached_to_3d != 0;
    if (!linked)
        g.fnd_num_sections = read_integer(page, gp_num_sections);
    if (apply_fnd_solution_rules(g, linked)) {
        MessageBox(page, "Number of sections can not be more than 20", "Error", MB_OK | MB_ICONERROR);
        ++filling;
        SetDlgItemText(page, gp_num_sections, "20");
        --filling;
    }
    if (!linked) {
        const int32_t index = selection(page, gp_internal_sections);
        if (index >= 0 && index < internal_section_choices)
            g.fnd_internal_sections_index = index;
    }
}

void fill_design(HWND page)
{
    const global_params_record& g = global_params;
    select(page, gp_shear_regions, g.fnd_shear_region_count == 2 ? 0 : 1);
    set_number(page, gp_spacing_increment, g.fnd_region_spacing_increment);
    check(page, gp_optimize_otm, g.fnd_optimize_otm_sliding != 0);
    check(page, gp_min_bar_spacing, g.fnd_min_bar_dia_spacing != 0);
    check(page, gp_rectangular, g.fnd_stress_block == 1);
    check(page, gp_parabolic, g.fnd_stress_block != 1);
    select(page, gp_rebar_set, g.fnd_rebar_set == 1 ? 1 : g.fnd_rebar_set == 4 ? 2 : 0);
    set_number(page, gp_parme_beta, g.fnd_parme_beta);
    const int32_t position = fnd_code_list_pos(g.fnd_concrete_code);
    select(page, gp_code, position >= 0 ? position : 1);
}

void read_codes_page(HWND page)
{
    global_params_record& g = global_params;
    g.fnd_concrete_code = fnd_code_from_list_pos(selection(page, gp_code));
    g.fnd_shear_region_count = selection(page, gp_shear_regions) == 1 ? 4 : 2;
    g.fnd_region_spacing_increment = read_number_kept(page, gp_spacing_increment, g.fnd_region_spacing_increment);
    g.fnd_min_bar_dia_spacing = checked(page, gp_min_bar_spacing) ? 1 : 0;
    g.fnd_optimize_otm_sliding = checked(page, gp_optimize_otm) ? 1 : 0;
    g.fnd_stress_block = checked(page, gp_rectangular) ? 1 : 2;
    g.fnd_parme_beta = read_number_kept(page, gp_parme_beta, g.fnd_parme_beta);
    const int32_t rebar = selection(page, gp_rebar_set);
    g.fnd_rebar_set = rebar == 1 ? 1 : rebar == 2 ? 4 : 0;
    apply_fnd_design_rules(g);
}

void fill_page(int32_t index)
{
    HWND page = pages_made[index];
    if (!page)
        return;
    ++filling;
    if (index == description_page)
        fill_description(page);
    else if (index == solution_page)
        fill_solution(page);
    else
        fill_design(page);
    --filling;
}

void read_page(int32_t index, HWND page)
{
    if (index == description_page)
        read_description_page(page);
    else if (index == solution_page)
        read_solution_page(page);
    else
        read_codes_page(page);
}

void init_solution_page(HWND page)
{
    if (attached_to_3d) {
        const int ids[] = {gp_sections_group, gp_num_sections, gp_sections_updown, gp_sections_label,
                           gp_internal_sections, gp_internal_label};
        for (int id : ids)
            if (HWND control = GetDlgItem(page, id))
                DestroyWindow(control);
    } else {
        SendDlgItemMessage(page, gp_sections_updown, UDM_SETRANGE, 0, MAKELPARAM(20, 2));
        fill_combo(page, gp_internal_sections, internal_section_texts, internal_section_choices);
    }
    set_unit_label(page, gp_subgrade_unit, units_labels[label_slot_weight_densities]);
    set_unit_label(page, gp_mesh_unit, dimension_unit_label);
    char bearing[64];
    std::snprintf(bearing, sizeof bearing, "%s (Net Allowable)", units_labels[label_slot_area_loads]);
    set_unit_label(page, gp_bearing_unit, bearing);
    set_unit_label(page, gp_merge_unit, dimension_unit_label);
}

void init_design_page(HWND page)
{
    const char* const regions[] = {"2", "4"};
    fill_combo(page, gp_shear_regions, regions, 2);
    const char* const rebar_sets[] = {"ASTM A615", "ASTM A615M", "CSA G30.18"};
    fill_combo(page, gp_rebar_set, rebar_sets, 3);
    fill_combo(page, gp_code, fnd_code_list_captions, fnd_code_list_size);
    set_unit_label(page, gp_spacing_unit, dimension_unit_label);
    SetDlgItemText(page, gp_optimize_otm, "Optimize Footings\nfor OTM / Sliding");
    SetDlgItemText(page, gp_min_bar_spacing, "Min 1 Bar Dia Spacing\n(For Beams Only)");
    const int32_t code = global_params.fnd_concrete_code;
    const bool bar_spacing = code == 1 || code == 2 || code == 3 || code == 12 || code == 15 || code == 16;
    if (!bar_spacing)
        DestroyWindow(GetDlgItem(page, gp_min_bar_spacing));
}

void center_sheet(HWND sheet)
{
    sheet_center_pending = 0;
    if (!mdi_client_window)
        return;
    RECT client, box;
    GetWindowRect(mdi_client_window, &client);
    GetWindowRect(sheet, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    SetWindowPos(sheet, nullptr, (client.left + client.right - width) / 2, (client.top + client.bottom - height) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void show_unit_in_status(const char* text)
{
    if (status_bar)
        SendMessage(status_bar, SB_SETTEXT, 1, (LPARAM)text);
}

// The solution page shows the unit of the box being edited.
void status_for_control(int id)
{
    switch (id) {
    case gp_merge:
    case gp_mesh:
        show_unit_in_status(dimension_unit_label);
        break;
    case gp_subgrade:
        show_unit_in_status(units_labels[label_slot_weight_densities]);
        break;
    case gp_bearing:
        show_unit_in_status(units_labels[label_slot_area_loads]);
        break;
    case gp_num_sections:
    case gp_internal_sections:
    case gp_iterations:
    case gp_friction:
        show_unit_in_status("");
        break;
    default:
        break;
    }
}

void refill_made_pages()
{
    for (int32_t i = 0; i < fnd_page_count; ++i)
        fill_page(i);
}

// Steps A.3 to A.13 of an apply of the solution or design page.
void apply_page(HWND page, int32_t index, bool by_ok)
{
    PropSheet_UnChanged(GetParent(page), page);
    if (!sheet_changed)
        return;
    if (fnd_footings_designed && footing_params_changed(true)) {
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
        fnd_footings_designed = 0;
        close_report_windows();
    }
    const bool results = index == design_page ? fnd_results_available != 0 : results_present() || fnd_results_available;
    if (!results || !results_relevant_change(false, false)) {
        if (by_ok)
            sheet_change_kept = 1;
        set_member_sections();
    } else if (confirm_clear_results(0)) {
        model_saved = 0;
        sheet_change_kept = 1;
        set_member_sections();
    } else {
        // Every page shows the record again, so that a later reading cannot bring the edits back.
        restore_global_params();
        refill_made_pages();
        if (by_ok) {
            set_member_sections();
            sheet_change_kept = 0;
        }
    }
    check_dynamic_invalidation();
    if (index == solution_page) {
        if (code_changed(1)) {
            code_clause_table(0);
            set_steel_resistance_factors();
        }
        if (code_changed(2)) {
            code_clause_table(0);
            cf_resistance_factors();
        }
        if (code_changed(6))
            code_clause_table(0);
    }
    if (code_changed(5))
        set_concrete_code_factors();
    if (index == solution_page)
        code_changed(3);
    init_rebar_data();
    sheet_changed = 0;
    refresh_all_grids(1);
    sheet_applied = 1;
}

void cancel_sheet(int32_t index)
{
    last_global_page[fnd_group] = index;
    if (cancel_done)
        return;
    cancel_done = 1;
    restore_global_params();
    set_member_sections();
    if (sheet_applied) {
        code_clause_table(0);
        set_steel_resistance_factors();
        cf_resistance_factors();
        set_concrete_code_factors();
        init_rebar_data();
        refresh_all_grids(1);
    }
    sheet_change_kept = 0;
}

LRESULT on_notify(HWND page, int32_t index, const PSHNOTIFY* notify)
{
    switch (notify->hdr.code) {
    case PSN_KILLACTIVE:
        last_global_page[fnd_group] = index;
        read_page(index, page);
        if (index == design_page)
            init_rebar_data();
        if (error_id) {
            show_error_dialog();
            return TRUE;
        }
        return FALSE;
    case PSN_APPLY:
        if (index == description_page) {
            PropSheet_UnChanged(GetParent(page), page);
            sheet_change_kept = 1;
        } else {
            apply_page(page, index, notify->lParam != 0);
        }
        return PSNRET_NOERROR;
    case PSN_RESET:
    case PSN_QUERYCANCEL:
        cancel_sheet(index);
        return FALSE;
    case PSN_HELP:
        show_help_topic(page, html_help_file_path, help_context_command, help_topics[index]);
        return 0;
    default:
        return 0;
    }
}

void on_command(HWND page, int32_t index, int id, int code)
{
    if (id == gp_save_defaults) {
        read_page(index, page);
        write_global_defaults();
        return;
    }
    if (id == gp_help_command) {
        show_help_topic(page, html_help_file_path, help_context_command, help_topics[index]);
        return;
    }
    if (filling || id == IDOK || id == IDCANCEL)
        return;
    const bool input = code == EN_CHANGE || code == EN_SETFOCUS || code == CBN_SELCHANGE || code == BN_CLICKED;
    if (!input)
        return;
    PropSheet_Changed(GetParent(page), page);
    if (index != description_page)
        sheet_changed = 1;
    if (index == solution_page)
        status_for_control(id);
}

INT_PTR page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam, int32_t index)
{
    switch (message) {
    case WM_INITDIALOG:
        if (sheet_center_pending)
            center_sheet(GetParent(page));
        pages_made[index] = page;
        if (index == solution_page)
            init_solution_page(page);
        else if (index == design_page)
            init_design_page(page);
        fill_page(index);
        return TRUE;
    case WM_COMMAND:
        on_command(page, index, LOWORD(wparam), HIWORD(wparam));
        return FALSE;
    case WM_NOTIFY:
        SetWindowLong(page, DWLP_MSGRESULT, on_notify(page, index, reinterpret_cast<const PSHNOTIFY*>(lparam)));
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
        HDC dc = (HDC)wparam;
        const int id = GetDlgCtrlID((HWND)lparam);
        if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
            SetTextColor(dc, RGB(0, 0, 128));
            SetBkColor(dc, RGB(255, 255, 255));
            return (INT_PTR)GetStockObject(WHITE_BRUSH);
        }
        const bool blue_title = index == design_page && (id == 30349 || id == 30350 || id == 30352);
        SetTextColor(dc, blue_title ? RGB(0, 0, 255) : RGB(0, 0, 0));
        SetBkColor(dc, RGB(192, 192, 192));
        return (INT_PTR)dialog_grey_brush;
    }
    case WM_DESTROY:
        pages_made[index] = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK fnd_description_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return page_proc(page, message, wparam, lparam, description_page);
}

INT_PTR CALLBACK solution_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return page_proc(page, message, wparam, lparam, solution_page);
}

INT_PTR CALLBACK fnd_design_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    return page_proc(page, message, wparam, lparam, design_page);
}

} // namespace

bool code_changed(int32_t kind)
{
    const global_params_record& g = global_params;
    const global_params_record& s = global_params_saved;
    bool differs = false;
    switch (kind) {
    case 1:
        differs = g.steel_code != s.steel_code || g.connection_code != s.connection_code;
        break;
    case 2:
        differs = g.cold_formed_code != s.cold_formed_code;
        break;
    case 3:
        differs = g.wood_code != s.wood_code;
        break;
    case 4:
        differs = g.masonry_code != s.masonry_code;
        break;
    case 5:
        differs = product_variant == 3 ? g.fnd_concrete_code != s.fnd_concrete_code : g.concrete_code != s.concrete_code;
        break;
    case 6:
        differs = g.aluminum_code != s.aluminum_code || g.aluminum_bridge != s.aluminum_bridge;
        break;
    default:
        break;
    }
    if (differs || sheet_change_kept) {
        sheet_change_kept = 1;
        return true;
    }
    return false;
}

void check_dynamic_invalidation()
{
    const int32_t kind = dynamic_invalidation_kind();
    if (kind == 2)
        stiffness_factor_valid = 0;
    if (kind > 0)
        clear_dynamic_results(0);
}

void global_parameters_dialog(HWND owner)
{
    // Only the foundation program's pages exist so far.
    if (product_variant != 3)
        return;
    sheet_applied = 0;
    sheet_change_kept = 0;
    sheet_changed = 1;
    sheet_center_pending = 1;
    cancel_done = 0;
    const int32_t undo_taken = save_undo_state();
    snapshot_global_params();

    const char* const templates[fnd_page_count] = {"FNDGLOBALDESCDLG", "FNDGLOBALSOLDLG", "FNDGLOBALDESIGNDLG"};
    const DLGPROC procedures[fnd_page_count] = {fnd_description_page_proc, solution_page_proc, fnd_design_page_proc};
    PROPSHEETPAGE pages[fnd_page_count] = {};
    for (int32_t i = 0; i < fnd_page_count; ++i) {
        pages[i].dwSize = sizeof(PROPSHEETPAGE);
        pages[i].dwFlags = PSP_HASHELP;
        pages[i].hInstance = GetModuleHandle(nullptr);
        pages[i].pszTemplate = templates[i];
        pages[i].pfnDlgProc = procedures[i];
        pages[i].lParam = i;
    }
    PROPSHEETHEADER header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP | PSH_NOCONTEXTHELP;
    header.hwndParent = owner ? owner : mdi_client_window;
    header.hInstance = GetModuleHandle(nullptr);
    header.pszCaption = "Global Parameters";
    header.nPages = fnd_page_count;
    const int32_t start = last_global_page[fnd_group];
    header.nStartPage = start >= 0 && start < fnd_page_count ? start : 0;
    header.ppsp = pages;
    PropertySheet(&header);

    // Undo cannot step onto a snapshot of a model nothing changed; OK keeps a change even when
    // no field differs from the opening state.
    const bool unchanged = std::memcmp(&global_params, &global_params_saved, sizeof global_params) == 0;
    if ((!sheet_change_kept || unchanged) && undo_taken)
        give_back_undo_state();
    // A design code changed names its capacities afresh in the result headers.
    if (sheet_change_kept && !unchanged)
        retitle_result_tables();
    show_unit_in_status("");
}
