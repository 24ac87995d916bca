#include "commands/dxf_export_options_dialog.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "app/help_launcher.h"
#include "core/error_state.h"
#include "settings/dxf_export_settings.h"
#include "settings/product_setup.h"

namespace {

const char* const unit_names[dxf_unit_count] = {"in", "ft", "mm", "cm", "m", "No Units"};

struct layer_row {
    const char* label;
    int id;
    dxf_layer layer;
    int label_height;
};

// Top to bottom.
const layer_row layer_rows[dxf_layer_count] = {
    {"Grid Layer", 10864, dxf_layer_grid, 18},
    {"Footing Layer", 10860, dxf_layer_footing, 18},
    {"Footing Label Layer", 10863, dxf_layer_footing_label, 18},
    {"Beam Layer", 10861, dxf_layer_beam, 16},
    {"Beam Callout Layer", 10868, dxf_layer_beam_text, 16},
    {"Pedestal Layer", 10882, dxf_layer_pedestal, 16},
    {"Pedestal Callout Layer", 10883, dxf_layer_pedestal_callout, 16},
    {"Slab Layer", 10862, dxf_layer_slab, 18},
    {"Slab Callout Layer", 10867, dxf_layer_slab_callout, 18},
    {"Design Strip Layer (H)", 10865, dxf_layer_strip_h, 18},
    {"Design Strip Layer (V)", 10866, dxf_layer_strip_v, 18},
    {"Pile Layer", 10884, dxf_layer_pile, 16},
    {"Pile Callout Layer", 10885, dxf_layer_pile_callout, 16},
    {"Pile Cap Layer", 10886, dxf_layer_pilecap, 16},
    {"P. Cap Callout Layer", 10887, dxf_layer_pilecap_callout, 16},
};

HBRUSH grey_brush = nullptr;
HBRUSH white_brush = nullptr;

HWND control(HWND dialog, const char* kind, const char* text, DWORD style, DWORD ex_style, int id, int x, int y,
             int width, int height)
{
    HWND made = CreateWindowEx(ex_style, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog,
                               (HMENU)(INT_PTR)id, GetModuleHandle(nullptr), nullptr);
    if (made && dialog_font)
        SendMessage(made, WM_SETFONT, (WPARAM)dialog_font, 0);
    return made;
}

HWND edit(HWND dialog, int id, const char* text, int x, int y)
{
    return control(dialog, "EDIT", text, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, id, x, y, 140, 20);
}

HWND drop_list(HWND dialog, int id, const char* const* items, int count, int selected, int y)
{
    HWND list = control(dialog, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, id, 145, y, 140, 150);
    for (int k = 0; k < count; ++k)
        SendMessage(list, CB_ADDSTRING, 0, (LPARAM)items[k]);
    SendMessage(list, CB_SETCURSEL, (WPARAM)selected, 0);
    return list;
}

int32_t list_selection(HWND dialog, int id, int32_t count)
{
    const LRESULT k = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
    return k >= 0 && k < count ? static_cast<int32_t>(k) : 0;
}

// The unit beside the standoff: the units list's text, a blank for "No Units".
void show_standoff_unit(HWND dialog)
{
    const int32_t units = list_selection(dialog, dxfout_units_id, dxf_unit_count);
    SetDlgItemText(dialog, dxfout_standoff_unit_id, units == 5 ? " " : unit_names[units]);
}

void on_init(HWND dialog)
{
    if (HWND parent = GetParent(dialog)) {
        RECT over{};
        GetWindowRect(parent, &over);
        SetWindowPos(dialog, nullptr, over.left + ((over.right - over.left) - 282) / 2, over.top + 80, 325, 605,
                     SWP_NOZORDER);
    }
    const dxf_export_settings_record& s = dxf_export_settings;
    control(dialog, "BUTTON", "DXF Export Options", BS_GROUPBOX, 0, dxfout_group_id, 10, 7, 300, 125);
    control(dialog, "STATIC", "Select DXF Units", 0, 0, -1, 20, 27, 130, 18);
    drop_list(dialog, dxfout_units_id, unit_names, dxf_unit_count, s.units, 25);
    char number[64];
    control(dialog, "STATIC", "CAD Scale Factor", 0, 0, -1, 20, 55, 130, 18);
    std::snprintf(number, sizeof number, "%g", s.scale_factor);
    edit(dialog, dxfout_scale_id, number, 145, 53);
    control(dialog, "STATIC", "Standoff Distance", 0, 0, -1, 20, 80, 130, 18);
    std::snprintf(number, sizeof number, "%g", s.standoff);
    edit(dialog, dxfout_standoff_id, number, 145, 78);
    control(dialog, "STATIC", "", 0, 0, dxfout_standoff_unit_id, 290, 80, 18, 18);
    control(dialog, "STATIC", "Grid Bubble Type", 0, 0, -1, 20, 105, 130, 18);
    const char* const bubbles[] = {"Circle", "Hexagon"};
    drop_list(dialog, dxfout_bubble_id, bubbles, 2, s.bubble_type, 103);
    control(dialog, "BUTTON", "DXF Layer Options", BS_GROUPBOX, 0, dxfout_group_id, 10, 135, 300, 395);
    for (int k = 0; k < dxf_layer_count; ++k) {
        const int y = 155 + 25 * k;
        control(dialog, "STATIC", layer_rows[k].label, 0, 0, -1, 20, y, 120, layer_rows[k].label_height);
        edit(dialog, layer_rows[k].id, s.layers[layer_rows[k].layer], 145, y - 2);
    }
    HWND ok = control(dialog, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, IDOK, 12, 540, 60, 20);
    control(dialog, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, IDCANCEL, 82, 540, 60, 20);
    control(dialog, "BUTTON", "Save Defaults", BS_PUSHBUTTON | WS_TABSTOP, 0, dxfout_save_defaults_id, 152, 540, 80,
            20);
    control(dialog, "BUTTON", "Help", BS_PUSHBUTTON | WS_TABSTOP, 0, dxfout_help_id, 242, 540, 60, 20);
    show_standoff_unit(dialog);
    SetFocus(ok);
}

// The number that the edit's text begins with; 0 for a text that begins with none.
double leading_number(HWND dialog, int id, char* text, int size)
{
    text[0] = '\0';
    GetDlgItemText(dialog, id, text, size);
    return std::strtod(text, nullptr);
}

// Steps shared by OK and Save Defaults: the units are stored at once, then the scale is tested.
// False (after the error) when the scale is not above zero; nothing else is stored then.
bool take_units_and_scale(HWND dialog, double& scale)
{
    dxf_export_settings.units = list_selection(dialog, dxfout_units_id, dxf_unit_count);
    char text[20];
    scale = leading_number(dialog, dxfout_scale_id, text, sizeof text);
    if (scale > 0)
        return true;
    error_id = 1014;
    set_error_entry_text(text);
    show_error_dialog();
    error_id = 0;
    return false;
}

void take_the_rest(HWND dialog, double scale)
{
    dxf_export_settings_record& s = dxf_export_settings;
    s.scale_factor = scale;
    char text[40];
    const double standoff = leading_number(dialog, dxfout_standoff_id, text, 20);
    s.standoff = standoff < 0 ? 0 : standoff;
    s.bubble_type = list_selection(dialog, dxfout_bubble_id, 2);
    for (const layer_row& row : layer_rows) {
        char name[40] = "";
        GetDlgItemText(dialog, row.id, name, sizeof name);
        for (char* c = name; *c; ++c)
            *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        std::snprintf(s.layers[row.layer], dxf_layer_name_size, "%s", name);
    }
}

void on_command(HWND dialog, int id)
{
    double scale = 0;
    switch (id) {
    case dxfout_units_id: show_standoff_unit(dialog); return;
    case IDOK:
        if (!take_units_and_scale(dialog, scale))
            return;
        take_the_rest(dialog, scale);
        EndDialog(dialog, 1);
        return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case dxfout_save_defaults_id:
        if (!take_units_and_scale(dialog, scale))
            return;
        take_the_rest(dialog, scale);
        save_dxfout_defaults(dxf_export_settings);  // a file that cannot be written is passed over
        return;
    case dxfout_help_id: show_help_topic(dialog, help_file_path, 15, dxfout_help_topic); return;
    default: return;
    }
}

INT_PTR colour(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!grey_brush)
        grey_brush = CreateSolidBrush(RGB(192, 192, 192));
    if (!white_brush)
        white_brush = CreateSolidBrush(RGB(255, 255, 255));
    HDC dc = (HDC)wparam;
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
        SetBkColor(dc, RGB(255, 255, 255));
        return (INT_PTR)white_brush;
    }
    SetBkColor(dc, RGB(192, 192, 192));
    if (message == WM_CTLCOLORSTATIC && lparam &&
        GetDlgCtrlID(reinterpret_cast<HWND>(lparam)) == dxfout_group_id)
        SetTextColor(dc, RGB(0, 0, 255));
    (void)dialog;
    return (INT_PTR)grey_brush;
}

}  // namespace

int dxfout_layer_edit_id(int32_t layer)
{
    for (const layer_row& row : layer_rows)
        if (row.layer == layer)
            return row.id;
    return 0;
}

INT_PTR CALLBACK dxf_export_options_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG: on_init(dialog); return FALSE;
    case WM_COMMAND: on_command(dialog, LOWORD(wparam)); return TRUE;
    case WM_HELP: show_help_topic(dialog, help_file_path, 15, dxfout_help_topic); return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: return colour(dialog, message, wparam, lparam);
    default: return FALSE;
    }
}

int32_t run_dxf_export_options_dialog(HWND owner)
{
    return DialogBox(GetModuleHandle(nullptr), "FND_DXFOUT_DIALOG", owner, dxf_export_options_proc) == 1 ? 1 : 0;
}
