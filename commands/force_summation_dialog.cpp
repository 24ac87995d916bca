#include "commands/force_summation_dialog.h"

#include <cstdio>

#include "app/drawing_resources.h"
#include "app/help_launcher.h"
#include "core/number_format.h"
#include "results/force_summation.h"
#include "settings/product_setup.h"
#include "units/unit_labels.h"

namespace {

constexpr int location_caption = 10715;
constexpr int resultant_caption = 10716;
constexpr int help_button = 10714;
constexpr int axes_picture = 10700;
constexpr int centre_fields[3] = {10702, 10704, 10703};   // X, Y, Z
constexpr int force_fields[3] = {10705, 10707, 10706};    // F1, F2, F3
constexpr int moment_fields[3] = {10708, 10710, 10709};   // M1, M2, M3
constexpr int normal_fields[3] = {10711, 10713, 10712};   // X, Y, Z

bool is_value_field(int id) { return id >= 10702 && id <= 10713; }

void show_values(HWND dialog, const int (&ids)[3], const double (&values)[3])
{
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(dialog, ids[i], format_browse_number(values[i]));
}

void fill(HWND dialog)
{
    char text[100];
    std::snprintf(text, sizeof text, "Location Information [%s]", units_labels[label_slot_lengths]);
    SetDlgItemText(dialog, location_caption, text);
    std::snprintf(text, sizeof text, "Resultant Forces / Moments [%s/%s]", units_labels[label_slot_forces],
                  units_labels[label_slot_moments]);
    SetDlgItemText(dialog, resultant_caption, text);
    const force_summation_record& r = force_summation_result;
    show_values(dialog, centre_fields, r.centre);
    show_values(dialog, force_fields, r.forces);
    show_values(dialog, moment_fields, r.moments);
    for (int i = 0; i < 3; ++i) {
        std::snprintf(text, sizeof text, "%g", r.normal[i]);
        SetDlgItemText(dialog, normal_fields[i], text);
    }
}

INT_PTR colours(HDC dc, HWND control)
{
    const int id = GetDlgCtrlID(control);
    COLORREF text = RGB(0, 0, 0);
    if (id == location_caption || id == resultant_caption)
        text = RGB(0, 0, 255);
    else if (is_value_field(id))
        text = RGB(0, 128, 0);
    SetTextColor(dc, text);
    SetBkColor(dc, RGB(192, 192, 192));
    return reinterpret_cast<INT_PTR>(dialog_grey_brush);
}

void help(HWND dialog)
{
    show_help_topic(dialog, help_file_path, help_context_command, force_summation_help_context);
}

}  // namespace

INT_PTR CALLBACK force_summation_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        fill(dialog);
        SendDlgItemMessage(dialog, axes_picture, STM_SETIMAGE, IMAGE_BITMAP,
                           reinterpret_cast<LPARAM>(find_program_bitmap("LOCAXES")));
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
        return colours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_HELP:
        help(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, LOWORD(wparam));
            return TRUE;
        case help_button:
            help(dialog);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
