// The graphic print options in front of every graphic print, and the "Printing" dialog with the
// abort procedure of the print job.
#include "app/frame_dialogs.h"

#include "app/default_printer.h"
#include "app/drawing_resources.h"
#include "app/frame_dialogs_common.h"
#include "app/help_launcher.h"
#include "platform/common_dialogs.h"
#include "reports/report_print_dialog.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double scale_from(HWND dialog, int id)
{
    char text[64] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return clamp_print_scale(std::strtod(text, nullptr));
}

void show_scale(HWND dialog, int id, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    SetDlgItemText(dialog, id, text);
}

void show_sketch(HWND dialog)
{
    if (sketch_number == -1) {
        sketch_number = program_settings.sketchnumber;
        no_sketch_number = sketch_number == -1 ? 1 : 0;
        std::snprintf(sketch_prefix, sizeof sketch_prefix, "%.*s", sketch_prefix_length,
                      program_settings.sketchprefix);
    }
    char number[16] = "";
    if (!no_sketch_number)
        std::snprintf(number, sizeof number, "%d", sketch_number);
    SetDlgItemText(dialog, print_sketch_number_id, number);
    SetDlgItemText(dialog, print_sketch_prefix_id, sketch_prefix);
}

INT_PTR on_init(HWND dialog)
{
    SetWindowPos(dialog, nullptr, 50, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CheckRadioButton(dialog, print_portrait_id, print_landscape_id,
                     print_orientation == 1 ? print_landscape_id : print_portrait_id);
    CheckDlgButton(dialog, print_title_bar_id, print_title_bar ? BST_CHECKED : BST_UNCHECKED);
    show_scale(dialog, print_symbol_scale_id, print_symbol_scale);
    show_scale(dialog, print_text_scale_id, print_text_scale);
    show_sketch(dialog);
    SetDlgItemText(dialog, print_comments_id, "");

    char parent_title[64] = "";
    if (HWND parent = GetParent(dialog))
        GetWindowText(parent, parent_title, sizeof parent_title);
    if (std::strcmp(parent_title, "Wall Panel Editor") == 0)
        DestroyWindow(GetDlgItem(dialog, print_report_instead_id));
    SetFocus(GetDlgItem(dialog, IDOK));
    return FALSE;
}

void on_continue(HWND dialog)
{
    print_orientation = IsDlgButtonChecked(dialog, print_landscape_id) == BST_CHECKED ? 1 : 0;
    print_symbol_scale = scale_from(dialog, print_symbol_scale_id);
    print_text_scale = scale_from(dialog, print_text_scale_id);

    char text[64] = "";
    GetDlgItemText(dialog, print_sketch_number_id, text, sizeof text);
    parse_sketch_number(text, &sketch_number, &no_sketch_number);

    char prefix[sketch_prefix_length + 1] = "";
    GetDlgItemText(dialog, print_sketch_prefix_id, prefix, sizeof prefix);
    std::snprintf(sketch_prefix, sizeof sketch_prefix, "%s", prefix);

    print_title_bar = IsDlgButtonChecked(dialog, print_title_bar_id) == BST_CHECKED ? 1 : 0;
    GetDlgItemText(dialog, print_comments_id, print_comments, sizeof print_comments);
    EndDialog(dialog, 1);
}

// The default printer's settings with the orientation of the Landscape box.
void prepare_page_setup(HWND dialog, PAGESETUPDLG& setup)
{
    PRINTDLG printer = {};
    get_default_printer(printer, 0);
    if (DEVMODE* mode = printer.hDevMode ? static_cast<DEVMODE*>(GlobalLock(printer.hDevMode)) : nullptr) {
        const bool landscape = IsDlgButtonChecked(dialog, print_landscape_id) == BST_CHECKED;
        mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        mode->dmFields |= DM_ORIENTATION;
        GlobalUnlock(printer.hDevMode);
    }
    std::memset(&setup, 0, sizeof setup);
    setup.lStructSize = sizeof setup;
    setup.hwndOwner = dialog;
    setup.hDevMode = printer.hDevMode;
    setup.hDevNames = printer.hDevNames;
    setup.Flags = PSD_DISABLEPAPER | PSD_DISABLEPRINTER | PSD_INTHOUSANDTHSOFINCHES | PSD_MARGINS;
    setup.rtMargin = RECT{print_options.margin_left, print_options.margin_top,
                          print_options.margin_right, print_options.margin_bottom};
}

void on_page_setup(HWND dialog)
{
    PAGESETUPDLG setup;
    prepare_page_setup(dialog, setup);
    if (PageSetupDlg(&setup)) {
        print_options.margin_left = setup.rtMargin.left;
        print_options.margin_top = setup.rtMargin.top;
        print_options.margin_right = setup.rtMargin.right;
        print_options.margin_bottom = setup.rtMargin.bottom;
        if (DEVMODE* mode = setup.hDevMode ? static_cast<DEVMODE*>(GlobalLock(setup.hDevMode)) : nullptr) {
            print_orientation = mode->dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0;
            GlobalUnlock(setup.hDevMode);
        }
        CheckRadioButton(dialog, print_portrait_id, print_landscape_id,
                         print_orientation == 1 ? print_landscape_id : print_portrait_id);
    }
    if (setup.hDevMode)
        GlobalFree(setup.hDevMode);
    if (setup.hDevNames)
        GlobalFree(setup.hDevNames);
}

bool is_dialog_class(HWND window)
{
    char name[64] = "";
    GetClassName(window, name, sizeof name);
    return std::strcmp(name, "Dialog") == 0 || std::strcmp(name, "#32770") == 0 ||
           std::strcmp(name, "HH Parent") == 0;
}

// F1 belongs to this dialog unless the focus sits in another dialog or in the help viewer.
void on_help_key(HWND dialog)
{
    for (HWND window = GetFocus(); window; window = GetParent(window)) {
        if (window == dialog)
            break;
        if (is_dialog_class(window))
            return;
    }
    show_help_topic(dialog, help_file_path, help_context_command, print_options_help_context);
}

INT_PTR on_command(HWND dialog, int id)
{
    switch (id) {
    case IDOK:
        on_continue(dialog);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    case print_page_setup_id:
        on_page_setup(dialog);
        return TRUE;
    case print_report_instead_id:
        print_report_dialog(dialog);
        EndDialog(dialog, 0);
        return TRUE;
    case frame_dialog_help_id:
        show_help_topic(dialog, help_file_path, help_context_command, print_options_help_context);
        return TRUE;
    }
    return FALSE;
}

} // namespace

INT_PTR CALLBACK print_options_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return on_init(dialog);
    case WM_COMMAND:
        return on_command(dialog, LOWORD(wparam));
    case WM_HELP:
        on_help_key(dialog);
        return TRUE;
    }
    if (is_frame_dialog_colour(message))
        return frame_dialog_paint(wparam, frame_dialog_black);
    return FALSE;
}

// ---------------------------------------------------------------------------------------------
// "Printing"

INT_PTR CALLBACK printing_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        if (HBITMAP picture = find_program_bitmap("PRINTER"))
            SendDlgItemMessage(dialog, printing_picture_id, STM_SETIMAGE, IMAGE_BITMAP,
                               reinterpret_cast<LPARAM>(picture));
        printing_dialog_window = dialog;
        print_cancelled = 0;
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDCANCEL || LOWORD(wparam) == IDOK) {
            print_cancelled = 1;
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        if (printing_dialog_window == dialog)
            printing_dialog_window = nullptr;
        return FALSE;
    }
    if (is_frame_dialog_colour(message))
        return frame_dialog_paint(wparam, frame_dialog_navy);
    return FALSE;
}

BOOL CALLBACK print_abort_proc(HDC, int)
{
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Put it back for the main loop, or the program would not close after the print.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (printing_dialog_window && IsDialogMessage(printing_dialog_window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return print_cancelled ? FALSE : TRUE;
}
