#include "commands/dynamics_dialog.h"

#include "analysis/dynamic_results.h"
#include "analysis/response_curve_library.h"
#include "app/frame_dialogs_common.h"
#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "app/save_check.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "loads/seismic_code.h"
#include "model/frame_tables.h"
#include "platform/commctrl.h"
#include "settings/product_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* dynamics_dialog_template()
{
    if (attached_to_floor)
        return "KZDYNAMICSDLG";
    return product_variant == 1 ? "DYNAMICSDLG2D" : "DYNAMICSDLG";
}

namespace {

// The spectrum choices at opening, put back by Cancel.
int32_t opening_spectra[spectrum_direction_count];

int32_t case_bit(int32_t mass_case)
{
    return 1 << mass_case;
}

int32_t directions_in_program()
{
    return product_variant == 1 ? 2 : spectrum_direction_count;
}

int32_t mass_cases_in_model()
{
    return attached_to_floor ? mass_case_count : 1;
}

double item_number(HWND dialog, int id)
{
    char text[64] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return std::atof(text);
}

void set_item_general(HWND dialog, int id, double value, bool blank_zero)
{
    char text[64] = "";
    if (!(blank_zero && value == 0.0))
        std::snprintf(text, sizeof text, "%g", value);
    SetDlgItemText(dialog, id, text);
}

void fill_mass_combinations(HWND dialog)
{
    for (int32_t c = 0; c < mass_cases_in_model(); ++c) {
        HWND list = GetDlgItem(dialog, dynamics_mass_combination_id + c);
        if (!list)
            continue;
        for (int32_t i = 0; i < LC_count && LC_data; ++i) {
            char label[combination_label_size + 1];
            std::memcpy(label, LC_data[i].label, combination_label_size);
            label[combination_label_size] = '\0';
            trim_right(label);
            char line[combination_label_size + 16];
            std::snprintf(line, sizeof line, "%-d: %s", i + 1, label);
            SendMessage(list, CB_ADDSTRING, 0, (LPARAM)line);
        }
        int32_t& stored = dynamics_settings.mass_combination[c];
        stored = std::clamp(stored, 1, std::max(LC_count, 1));
        SendMessage(list, CB_SETCURSEL, (WPARAM)(stored - 1), 0);
    }
}

void add_modes_spin(HWND dialog)
{
    HWND edit = GetDlgItem(dialog, dynamics_modes_id);
    RECT r;
    GetWindowRect(edit, &r);
    POINT corner = {r.right, r.top};
    ScreenToClient(dialog, &corner);
    CreateUpDownControl(WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, corner.x, corner.y, 16, r.bottom - r.top, dialog,
                        dynamics_modes_spin_id, GetModuleHandle(nullptr), edit, max_dynamic_modes, 1,
                        dynamics_settings.modes);
}

void fill_spectra(HWND dialog)
{
    int32_t count = 0;
    read_spectra_library(&count);
    for (int32_t d = 0; d < directions_in_program(); ++d) {
        HWND list = GetDlgItem(dialog, dynamics_spectrum_id + d);
        for (int32_t k = 0; k < count; ++k)
            SendMessage(list, CB_ADDSTRING, 0, (LPARAM)spectra_names[spectrum_of_list_index(k) - 1]);
        int32_t& spectrum = dynamics_settings.spectrum[d];
        if (spectrum <= 0 || spectrum > count)
            spectrum = spectrum_for_seismic_code(seismic_code);
        opening_spectra[d] = spectrum;
        SendMessage(list, CB_SETCURSEL, (WPARAM)list_index_of_spectrum(spectrum), 0);
    }
}

void enable_direction(HWND dialog, int32_t d)
{
    const BOOL on = IsDlgButtonChecked(dialog, dynamics_direction_id + d) == BST_CHECKED;
    EnableWindow(GetDlgItem(dialog, dynamics_spectrum_id + d), on);
    EnableWindow(GetDlgItem(dialog, dynamics_signage_id + d), on);
    EnableWindow(GetDlgItem(dialog, dynamics_cutoff_id + d), on);
}

void show_settings(HWND dialog)
{
    const dynamics_settings_record& s = dynamics_settings;
    SetDlgItemInt(dialog, dynamics_modes_id, (UINT)s.modes, FALSE);
    if (attached_to_floor) {
        for (int32_t c = 0; c < mass_case_count; ++c) {
            CheckDlgButton(dialog, dynamics_case_id + c, s.case_requested[c] ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(dialog, dynamics_include_combination_id + c,
                           s.include_combination[c] ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(dialog, dynamics_include_diaphragm_id + c,
                           s.include_diaphragm_mass[c] ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    HWND method = GetDlgItem(dialog, dynamics_method_id);
    for (const char* name : {"CQC", "SRSS", "Gupta"})
        SendMessage(method, CB_ADDSTRING, 0, (LPARAM)name);
    SendMessage(method, CB_SETCURSEL, (WPARAM)std::clamp(s.combination_method - 1, 0, 2), 0);
    set_item_general(dialog, dynamics_damping_id, s.damping, false);
    for (int32_t d = 0; d < directions_in_program(); ++d) {
        set_item_general(dialog, dynamics_cutoff_id + d, s.cutoff_frequency[d], true);
        CheckDlgButton(dialog, dynamics_direction_id + d, s.direction_on[d] ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, dynamics_signage_id + d, s.dominant_signage[d] ? BST_CHECKED : BST_UNCHECKED);
        enable_direction(dialog, d);
    }
}

INT_PTR on_init(HWND dialog)
{
    dynamics_dialog_busy = 1;
    place_dialog_below_top(dialog, main_window, 100);
    fill_mass_combinations(dialog);
    add_modes_spin(dialog);
    fill_spectra(dialog);
    show_settings(dialog);
    return TRUE;
}

void end_dialog(HWND dialog, INT_PTR result)
{
    dynamics_dialog_busy = 0;
    EndDialog(dialog, result);
}

void on_cancel(HWND dialog)
{
    for (int32_t d = 0; d < spectrum_direction_count; ++d)
        dynamics_settings.spectrum[d] = opening_spectra[d];
    end_dialog(dialog, 0);
}

int32_t typed_modes(HWND dialog)
{
    return limit_modes((int32_t)item_number(dialog, dynamics_modes_id));
}

// Ordinary models: an existing eigensolution is kept only when its mode count is the one typed
// and the user chooses to reuse it. Returns true when it is reused.
bool reuse_centered_solution(HWND dialog)
{
    if (!(dynamic_results_present & case_bit(0)))
        return false;
    const int32_t modes = dynamic_solution_modes[0];
    if (typed_modes(dialog) == modes) {
        char text[320];
        std::snprintf(text, sizeof text,
                      "An eigensolution for %d modes is already present! \n Should this eigensolution be "
                      "re-used?\nClick \"Yes\" to re-use current eigensolution, \"No\" to perform a new "
                      "eigensolution",
                      modes);
        if (MessageBox(dialog, text, "Eigensolution Already Done", MB_YESNO | MB_ICONINFORMATION) == IDYES)
            return true;
    }
    clear_dynamic_results(0);
    dynamic_results_present = 0;
    return false;
}

// Floor-handed models: the requested cases, each existing solution kept or dropped by the user.
// False when nothing can be solved (reported).
bool read_floor_cases(HWND dialog)
{
    static const char* const names[] = {"CENTER MASS", "PLUS X MASS", "MINUS X MASS", "PLUS Z MASS",
                                        "MINUS Z MASS"};
    static const char* const captions[] = {
        "Center Mass Eigensolution Already Done", "Plus X Mass Eigensolution Already Done",
        "Minus X Mass Eigensolution Already Done", "Plus Z Mass Eigensolution Already Done",
        "Minus Z Mass Eigensolution Already Done"};
    int32_t requested[mass_case_count];
    bool any = false;
    for (int32_t c = 0; c < mass_case_count; ++c) {
        requested[c] = IsDlgButtonChecked(dialog, dynamics_case_id + c) == BST_CHECKED;
        any = any || requested[c];
    }
    if (!dynamic_results_present && !any) {
        MessageBox(dialog, "No dynamic solutions are marked!", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    for (int32_t c = 0; c < mass_case_count; ++c) {
        dynamics_settings.case_requested[c] = requested[c];
        if (!requested[c] || !(dynamic_results_present & case_bit(c)))
            continue;
        char text[360];
        std::snprintf(text, sizeof text,
                      "A %s eigensolution for %d modes is already present! \n\n Should this eigensolution "
                      "be re-used?\n\nClick \"Yes\" to re-use current eigensolution, \"No\" to perform a new "
                      "eigensolution",
                      names[c], dynamic_solution_modes[c]);
        if (MessageBox(dialog, text, captions[c], MB_YESNO | MB_ICONINFORMATION) == IDNO) {
            clear_dynamic_results(c + 1);
            dynamic_results_present &= ~case_bit(c);
        }
    }
    return true;
}

// The mass settings of a new eigensolution; false when the floor-handed model has no mass.
bool read_mass_settings(HWND dialog)
{
    dynamics_settings_record& s = dynamics_settings;
    if (attached_to_floor) {
        bool any = false;
        for (int32_t c = 0; c < mass_case_count; ++c) {
            any = any || IsDlgButtonChecked(dialog, dynamics_include_combination_id + c) == BST_CHECKED ||
                  IsDlgButtonChecked(dialog, dynamics_include_diaphragm_id + c) == BST_CHECKED;
        }
        if (!any) {
            MessageBox(dialog, "No mass has been defined for the model, a dynamic solution is not possible.",
                       "Error", MB_OK | MB_ICONERROR);
            return false;
        }
        for (int32_t c = 0; c < mass_case_count; ++c) {
            s.include_combination[c] = IsDlgButtonChecked(dialog, dynamics_include_combination_id + c) == BST_CHECKED;
            s.include_diaphragm_mass[c] = IsDlgButtonChecked(dialog, dynamics_include_diaphragm_id + c) == BST_CHECKED;
        }
    }
    s.modes = typed_modes(dialog);
    for (int32_t c = 0; c < mass_cases_in_model(); ++c) {
        const LRESULT chosen = SendDlgItemMessage(dialog, dynamics_mass_combination_id + c, CB_GETCURSEL, 0, 0);
        const int32_t combination = chosen == CB_ERR ? 1 : (int32_t)chosen + 1;
        s.mass_combination[c] = std::clamp(combination, 1, std::max(LC_count, 1));
    }
    return true;
}

void on_start(HWND dialog)
{
    if (!confirm_clear_results(0))
        return;
    bool reused = false;
    if (attached_to_floor) {
        if (!read_floor_cases(dialog))
            return;
    } else {
        reused = reuse_centered_solution(dialog);
        dynamics_settings.case_requested[0] = 1;
    }
    if (!reused && !read_mass_settings(dialog))
        return;
    read_spectra_settings(dialog);
    end_dialog(dialog, 1);
}

INT_PTR on_command(HWND dialog, int id, int code)
{
    if (id >= dynamics_direction_id && id < dynamics_direction_id + spectrum_direction_count) {
        if (code == BN_CLICKED)
            enable_direction(dialog, id - dynamics_direction_id);
        return TRUE;
    }
    switch (id) {
    case IDOK:
        on_start(dialog);
        return TRUE;
    case IDCANCEL:
        on_cancel(dialog);
        return TRUE;
    case dynamics_help_id:
        show_help_topic(dialog, help_file_path, help_context_command, dynamics_help_context);
        return TRUE;
    }
    return FALSE;
}

// The arrows move the typed number by one, whatever was typed.
INT_PTR on_notify(HWND dialog, const NMHDR* header)
{
    if (header->idFrom != dynamics_modes_spin_id || header->code != (UINT)UDN_DELTAPOS)
        return FALSE;
    const NMUPDOWN* change = reinterpret_cast<const NMUPDOWN*>(header);
    const int32_t step = change->iDelta > 0 ? 1 : change->iDelta < 0 ? -1 : 0;
    const int32_t modes = (int32_t)item_number(dialog, dynamics_modes_id) + step;
    SetDlgItemInt(dialog, dynamics_modes_id, (UINT)limit_modes(modes), FALSE);
    SetWindowLongPtr(dialog, DWLP_MSGRESULT, 1);
    return TRUE;
}

} // namespace

void read_spectra_settings(HWND dialog)
{
    dynamics_settings_record& s = dynamics_settings;
    const LRESULT method = SendDlgItemMessage(dialog, dynamics_method_id, CB_GETCURSEL, 0, 0);
    s.combination_method = method == CB_ERR ? combination_cqc : (int32_t)method + 1;
    s.damping = limit_damping(item_number(dialog, dynamics_damping_id));
    for (int32_t d = 0; d < spectrum_direction_count; ++d) {
        const bool shown = d < directions_in_program();
        s.direction_on[d] = shown && IsDlgButtonChecked(dialog, dynamics_direction_id + d) == BST_CHECKED;
        if (shown) {
            const LRESULT index = SendDlgItemMessage(dialog, dynamics_spectrum_id + d, CB_GETCURSEL, 0, 0);
            if (index != CB_ERR)
                s.spectrum[d] = spectrum_of_list_index((int32_t)index);
            s.dominant_signage[d] = IsDlgButtonChecked(dialog, dynamics_signage_id + d) == BST_CHECKED;
            s.cutoff_frequency[d] = limit_cutoff(item_number(dialog, dynamics_cutoff_id + d));
        }
        s.special_option[d] = 0;
    }
}

INT_PTR CALLBACK dynamics_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init(dialog);
    case WM_COMMAND:
        return on_command(dialog, LOWORD(wparam), HIWORD(wparam));
    case WM_NOTIFY:
        return on_notify(dialog, reinterpret_cast<const NMHDR*>(lparam));
    case WM_HELP:
        show_help_topic(dialog, help_file_path, help_context_command, dynamics_help_context);
        return TRUE;
    }
    if (is_frame_dialog_colour(message))
        return frame_dialog_paint(wparam, frame_dialog_navy);
    return FALSE;
}
