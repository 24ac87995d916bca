#include "app/save_check.h"

#include "analysis/dynamic_results.h"
#include "analysis/frame_solution_state.h"
#include "app/child_windows.h"
#include "core/error_state.h"
#include "app/frame_pending.h"
#include "app/frame_title.h"
#include "app/main_frame.h"
#include "files/model_paths.h"
#include "core/message_pump.h"
#include "files/model_file_lock.h"
#include "files/read_log.h"
#include "core/product_variant.h"
#include "app/drawing_resources.h"
#include "commands/fnd_model_save.h"
#include "model/frame_tables.h"
#include "model/program_links.h"
#include "sheets/grid_strip_fields.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "results/results_clearing.h"
#include "settings/settings_values.h"
#include "view/view_record.h"
#include "view/view_windows.h"

#include <cstdio>
#include <cstring>
#include <strings.h>


namespace {

constexpr int32_t warning_text_id = 14010;
constexpr int32_t question_text_id = 14011;
constexpr int32_t always_warn_box = 4518;

const char read_only_text[] =
    "The file you are trying to save to is read-only. Click OK and save it to another file.";

bool file_read_only(const char* path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// The field being edited in the active child stores its text, as it would on losing the focus.
void commit_edited_field()
{
    if (!mdi_client_window)
        return;
    HWND child = (HWND)SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0);
    HWND focus = GetFocus();
    if (child && focus && IsChild(child, focus))
        commit_grid_strip_field(focus);
}

// Asks for the new path; false when the user cancelled.
// The file type a Save As offers: its one filter, title, default extension and the warning
// for another extension.
struct save_file_type {
    const char* filter;
    const char* title;
    const char* extension;
    const char* warning;
};

save_file_type chosen_save_type()
{
    if (product_variant == 0 || (product_variant == 2 && attached_to_floor))
        return {"Kazmira Data Files\0*.kzl\0", "Save Kazmira Data File", "kzl",
                "WARNING: You've used an extension other than .KZL!\nAre you sure you want to do this?"};
    if (product_variant == 3 && !attached_to_3d)
        return {"Grundo Data Files\0*.fnd\0", "Save Grundo Data File", "fnd",
                "WARNING: You've used an extension other than .FND!\nAre you sure you want to do this?"};
    if (product_variant == 1)
        return {"Dovar Data Files\0*.dvr\0", "Save Dovar Data File", "dvr",
                "WARNING: You've used an extension other than .DVR!\nAre you sure you want to do this?"};
    return {"Tellar Data Files\0*.tlr\0", "Save Tellar Data File", "tlr",
            "WARNING: You've used an extension other than .TLR!\nAre you sure you want to do this?"};
}

// The dialog adds the type's extension to a name typed without one. *other_extension tells
// whether the name has an extension other than the type's.
bool ask_save_path(char* path, size_t size, bool* other_extension)
{
    const save_file_type type = chosen_save_type();
    std::snprintf(path, size, "%s", is_untitled_path(model_path) ? untitled_name : model_path);
    OPENFILENAME dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = main_window;
    dialog.lpstrFilter = type.filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = (DWORD)size;
    dialog.lpstrInitialDir = model_folder[0] ? model_folder : nullptr;
    dialog.lpstrTitle = type.title;
    dialog.lpstrDefExt = type.extension;
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT;
    if (GetSaveFileName(&dialog) == 0)
        return false;
    *other_extension = (dialog.Flags & OFN_EXTENSIONDIFFERENT) != 0;
    return true;
}

// Another extension is saved only when the user confirms it.
bool other_extension_declined()
{
    return MessageBox(main_window, chosen_save_type().warning, "Warning",
                      MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES;
}

// The untitled name stays free for new models.
bool untitled_name_refused(const char* path)
{
    if (!is_untitled_path(path))
        return false;
    char text[80];
    std::snprintf(text, sizeof text, "Can't use a file name of \" %s \" !", untitled_name);
    MessageBox(main_window, text, "File Error", MB_OK | MB_ICONERROR);
    return true;
}

// A file whose lock another instance holds, or that may not be written, is refused.
bool save_path_refused(const char* path)
{
    char holder[lock_holder_size] = {};
    if (model_file_locked(path, holder)) {
        char text[model_path_size + lock_holder_size + 80];
        if (holder[0])
            std::snprintf(text, sizeof text, "File %s is in use by: %s\nPlease choose another file name!", path,
                          holder);
        else
            std::snprintf(text, sizeof text, "File %s is in use by another user!\nPlease choose another file name!",
                          path);
        MessageBox(main_window, text, "", MB_OK | MB_ICONWARNING);
        return true;
    }
    if (file_read_only(path)) {
        MessageBox(main_window, read_only_text, "Vexa", MB_OK | MB_ICONWARNING);
        return true;
    }
    // A model saved where it could not be opened again would be lost to the user.
    if (!read_log_possible(path)) {
        char text[model_path_size + 160];
        std::snprintf(text, sizeof text,
                      "The model could not be opened again from %s: the path is too long or the file is "
                      "named like its read log (.log).\nPlease choose another file name!",
                      path);
        MessageBox(main_window, text, "", MB_OK | MB_ICONWARNING);
        return true;
    }
    return false;
}

browser_reopen_list& reopen_list_of_variant()
{
    if (product_variant == 0)
        return browser_reopen_lists[0];
    if (product_variant == 3)
        return browser_reopen_lists[2];
    return browser_reopen_lists[1];
}

void reset_children_keeping_view()
{
    view_record* const view = current_view;
    if (mdi_client_window)
        EnumChildWindows(mdi_client_window, reset_child_windows_cb, 0);
    current_view = view;
}

bool floor_results_pending()
{
    return product_variant == 2 && attached_to_floor && floor_results_stage == 1 && clear_results_warning;
}

// 1 when the user chose Yes.
bool ask_clear_results()
{
    return DialogBox(GetModuleHandle(nullptr), "RESULTSWARNDLG", main_window, results_warning_proc) == 1;
}

void init_results_warning(HWND dialog)
{
    CheckDlgButton(dialog, always_warn_box, clear_results_warning ? BST_CHECKED : BST_UNCHECKED);
    if (attached_to_floor && floor_results_stage == 1) {
        if (frame_solution_done) {
            RECT box;
            GetWindowRect(dialog, &box);
            SetWindowPos(dialog, nullptr, 0, 0, box.right - box.left + 20, box.bottom - box.top,
                         SWP_NOMOVE | SWP_NOZORDER);
            HWND text = GetDlgItem(dialog, warning_text_id);
            GetWindowRect(text, &box);
            SetWindowPos(text, nullptr, 0, 0, box.right - box.left + 20, box.bottom - box.top,
                         SWP_NOMOVE | SWP_NOZORDER);
            SetDlgItemText(dialog, warning_text_id, "This operation will cause Tellar && Kazmira results to be cleared!");
        } else {
            SetDlgItemText(dialog, warning_text_id, "This operation will cause Kazmira results to be cleared!");
        }
    }
    SetFocus(GetDlgItem(dialog, IDOK));
}

// Everything that shows results goes back to its no-results state.
void clear_results_everywhere()
{
    const bool frame_program = product_variant == 1 || product_variant == 2;
    if (results_bar && !(frame_program && dynamic_results_present)) {
        DestroyWindow(results_bar);
        results_bar = nullptr;
    }
    browser_reopen_list& list = reopen_list_of_variant();
    if (!list.recording)
        list.count = 0;
    list.recording = 0;
    reset_children_keeping_view();
    clear_results();
    fnd_results_available = 0;
    if (product_variant != 3) {
        frame_solution_done = 0;
        envelope_solution_done = 0;
        if (product_variant == 0) {
            floor_solution_state = 0;
            clear_dynamic_results(0);
        }
    }
    connection_results_available = 0;
    HWND top = mdi_client_window ? GetWindow(mdi_client_window, GW_CHILD) : nullptr;
    if (top)
        SendMessage(mdi_client_window, WM_MDIACTIVATE, (WPARAM)top, 0);
    else
        rebuild_results_toolbar(840);
    reset_children_keeping_view();
    update_results_menus();
}

}  // namespace

bool results_present()
{
    switch (product_variant) {
    case 0:
        return floor_solution_state != 0;
    case 3:
        return fnd_results_available != 0;
    default:
        return frame_solution_done != 0;
    }
}

int32_t write_model_by_variant(const char* path)
{
    // Only the foundation writer exists so far; the others cannot save yet.
    if (product_variant == 3 && !attached_to_3d)
        return write_fnd_model_file(path, 0, nullptr, nullptr, nullptr);
    return 0;
}

int32_t save_as_dialog()
{
    char path[model_path_size];
    for (;;) {
        bool other_extension = false;
        if (!ask_save_path(path, sizeof path, &other_extension))
            return 0;
        if (save_path_refused(path) || (other_extension && other_extension_declined()) ||
            untitled_name_refused(path))
            continue;
        break;
    }
    // The writer makes the saved path the model's path, so whether the model moves is known only
    // before it runs.
    const bool moving = strcasecmp(path, model_path) != 0;
    if (!write_model_by_variant(path))
        return 0;
    if (moving)
        take_model_file_lock(path);
    std::snprintf(model_path, sizeof model_path, "%s", path);
    model_saved = 1;
    set_frame_title();
    return 1;
}

int32_t check_for_save(HWND window)
{
    error_id = 0;
    commit_edited_field();
    if (error_id) {
        SetFocus(window);
        return 0;
    }
    if (model_saved)
        return 1;
    char text[model_path_size + 40];
    std::snprintf(text, sizeof text, "Save changes to [%s] ?", model_path);
    const int answer = MessageBox(window, text, "Check for Save", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL)
        return 0;
    if (answer == IDNO)
        return 1;
    // Going on without the save the user asked for would lose the changes: a cancelled or failed
    // save stops the caller.
    if (is_untitled_path(model_path))
        return save_as_dialog();
    if (file_read_only(model_path)) {
        MessageBox(window, read_only_text, "Vexa", MB_OK | MB_ICONWARNING);
        return save_as_dialog();
    }
    if (!write_model_by_variant(model_path))
        return 0;
    model_saved = 1;
    return 1;
}

int32_t confirm_clear_results(int32_t mode)
{
    bool asked = false;
    if (floor_results_pending()) {
        if (!ask_clear_results())
            return 0;
        floor_results_stage = 2;
        asked = true;
    }
    if (!results_present()) {
        if ((product_variant == 1 || product_variant == 2) && bm_data) {
            for (int32_t i = 0; i < member_count; ++i)
                bm_data[i].interior_joints[0] = 0;
        }
        return 1;
    }
    if (mode < 2 && clear_results_warning && !asked && !ask_clear_results()) {
        refresh_all_views();
        return 0;
    }
    clear_results_everywhere();
    return 1;
}

INT_PTR CALLBACK results_warning_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        init_results_warning(dialog);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            clear_results_warning = IsDlgButtonChecked(dialog, always_warn_box) == BST_CHECKED ? 1 : 0;
            EndDialog(dialog, LOWORD(wparam) == IDOK ? 1 : 0);
            return TRUE;
        }
        return FALSE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: {
        HDC dc = (HDC)wparam;
        const int id = GetDlgCtrlID((HWND)lparam);
        const bool red = message == WM_CTLCOLORSTATIC && (id == warning_text_id || id == question_text_id);
        SetTextColor(dc, red ? RGB(255, 0, 0) : RGB(0, 0, 0));
        SetBkColor(dc, RGB(192, 192, 192));
        return (INT_PTR)dialog_grey_brush;
    }
    default:
        return FALSE;
    }
}
