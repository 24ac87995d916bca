// The print and page setup dialogs on screen. There is one printer (the PDF printer), so the
// print dialog names it and offers copies, orientation and paper; page setup offers paper,
// orientation and margins.
#include "platform/internal/dialog_internal.h"
#include "platform/windows.h"
#include "platform/x11_common_dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

enum : int {
    id_printer = 1201,
    id_copies,
    id_portrait,
    id_landscape,
    id_paper,
    id_left,
    id_right,
    id_top,
    id_bottom
};

struct paper_kind {
    short code;
    const char* name;
    double width_inches, height_inches;
};

const paper_kind papers[] = {
    {DMPAPER_LETTER, "Letter (8.5 x 11 in)", 8.5, 11.0},
    {DMPAPER_A4, "A4 (210 x 297 mm)", 210 / 25.4, 297 / 25.4},
    {DMPAPER_LEGAL, "Legal (8.5 x 14 in)", 8.5, 14.0},
};
constexpr int paper_count = sizeof papers / sizeof papers[0];

// Paper and orientation, shared by both dialogs.
void add_sheet_items(plat_dialog_plan& plan, int top)
{
    plat_plan_item(plan, "Static", "Pape&r:", -1, SS_LEFT, 7, top + 2, 40, 8);
    plat_plan_item(plan, "ComboBox", "", id_paper, WS_TABSTOP | CBS_DROPDOWNLIST, 50, top, 120, 60);
    plat_plan_item(plan, "Static", "Orientation:", -1, SS_LEFT, 7, top + 20, 40, 8);
    plat_plan_item(plan, "Button", "&Portrait", id_portrait, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 50, top + 19,
                   55, 10);
    plat_plan_item(plan, "Button", "&Landscape", id_landscape, BS_AUTORADIOBUTTON, 110, top + 19, 60, 10);
}

void add_buttons(plat_dialog_plan& plan)
{
    int y = plan.cy - 21;
    plat_plan_item(plan, "Button", "OK", IDOK, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, plan.cx - 114, y, 50, 14);
    plat_plan_item(plan, "Button", "Cancel", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, plan.cx - 57, y, 50, 14);
}

void show_sheet(HWND dialog, const DEVMODE& mode)
{
    HWND list = GetDlgItem(dialog, id_paper);
    int chosen = 0;
    for (int i = 0; i < paper_count; ++i) {
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(papers[i].name));
        if (papers[i].code == mode.dmPaperSize)
            chosen = i;
    }
    SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    CheckRadioButton(dialog, id_portrait, id_landscape,
                     mode.dmOrientation == DMORIENT_LANDSCAPE ? id_landscape : id_portrait);
}

const paper_kind& chosen_paper(HWND dialog)
{
    int index = static_cast<int>(SendDlgItemMessage(dialog, id_paper, CB_GETCURSEL, 0, 0));
    return papers[index >= 0 && index < paper_count ? index : 0];
}

short chosen_orientation(HWND dialog)
{
    return IsDlgButtonChecked(dialog, id_landscape) == BST_CHECKED ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

void refuse(HWND dialog, int id, const char* text)
{
    MessageBox(dialog, text, "Page Setup", MB_OK | MB_ICONWARNING);
    HWND item = GetDlgItem(dialog, id);
    SetFocus(item);
    SendMessage(item, EM_SETSEL, 0, -1);
}

// ---------------------------------------------------------------------------------------------
// Print.

struct print_dialog {
    DEVMODE mode;
    int copies;
    plat_print_answer* answer;
};

void print_ok(HWND dialog, print_dialog& d)
{
    BOOL translated = FALSE;
    UINT copies = GetDlgItemInt(dialog, id_copies, &translated, FALSE);
    if (!translated || copies < 1 || copies > 9999) {
        MessageBox(dialog, "Enter a number of copies between 1 and 9999.", "Print", MB_OK | MB_ICONWARNING);
        SetFocus(GetDlgItem(dialog, id_copies));
        SendDlgItemMessage(dialog, id_copies, EM_SETSEL, 0, -1);
        return;
    }
    d.answer->ok = true;
    d.answer->copies = static_cast<short>(copies);
    d.answer->orientation = chosen_orientation(dialog);
    d.answer->paper = chosen_paper(dialog).code;
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK print_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* d = reinterpret_cast<print_dialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        d = reinterpret_cast<print_dialog*>(lparam);
        SetWindowLongPtr(dialog, DWLP_USER, lparam);
        SetDlgItemInt(dialog, id_copies, static_cast<UINT>(d->copies), FALSE);
        show_sheet(dialog, d->mode);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK && d)
            print_ok(dialog, *d);
        else if (LOWORD(wparam) == IDCANCEL)
            EndDialog(dialog, IDCANCEL);
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// ---------------------------------------------------------------------------------------------
// Page setup. Margins show as inches or millimetres, the dialog's units being thousandths of an
// inch or hundredths of a millimetre.

struct page_dialog {
    DEVMODE mode;
    RECT margins;
    RECT least;
    bool metric;
    DWORD flags;
    plat_page_setup_answer* answer;
};

const int margin_ids[4] = {id_left, id_right, id_top, id_bottom};

void show_margin(HWND dialog, int id, LONG value, bool metric)
{
    char text[32];
    std::snprintf(text, sizeof text, metric ? "%.1f" : "%.2f", metric ? value / 100.0 : value / 1000.0);
    SetDlgItemText(dialog, id, text);
}

// A margin typed in inches or mm, as thousandths of an inch; false when it is no length.
bool read_margin(HWND dialog, int id, bool metric, LONG* thousandths)
{
    char text[32] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    char* end = nullptr;
    double value = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (end == text || (end && *end) || !std::isfinite(value) || value < 0 || value > 1000)
        return false;
    *thousandths = static_cast<LONG>(std::lround(metric ? value / 25.4 * 1000 : value * 1000));
    return true;
}

void page_ok(HWND dialog, page_dialog& d)
{
    plat_page_setup_answer& a = *d.answer;
    a = plat_page_setup_answer{};
    if (!(d.flags & PSD_DISABLEMARGINS)) {
        LONG m[4];
        for (int i = 0; i < 4; ++i)
            if (!read_margin(dialog, margin_ids[i], d.metric, &m[i])) {
                refuse(dialog, margin_ids[i], "Enter the margin as a length of zero or more.");
                return;
            }
        const LONG least[4] = {d.least.left, d.least.right, d.least.top, d.least.bottom};
        for (int i = 0; i < 4; ++i) {
            LONG smallest = d.metric ? static_cast<LONG>(std::ceil(least[i] / 2.54)) : least[i];
            if (m[i] < smallest) {
                char text[96];
                std::snprintf(text, sizeof text, d.metric ? "The margin must be at least %.1f mm." :
                              "The margin must be at least %.2f in.", d.metric ? least[i] / 100.0 : least[i] / 1000.0);
                refuse(dialog, margin_ids[i], text);
                return;
            }
        }
        const paper_kind& paper = chosen_paper(dialog);
        bool landscape = chosen_orientation(dialog) == DMORIENT_LANDSCAPE;
        double width = (landscape ? paper.height_inches : paper.width_inches) * 1000;
        double height = (landscape ? paper.width_inches : paper.height_inches) * 1000;
        if (m[0] + m[1] >= width || m[2] + m[3] >= height) {
            refuse(dialog, m[0] + m[1] >= width ? id_left : id_top, "The margins leave no room on the paper.");
            return;
        }
        a.set_margins = true;
        a.margins = RECT{m[0], m[2], m[1], m[3]};
    }
    if (!(d.flags & PSD_DISABLEPAPER))
        a.paper = chosen_paper(dialog).code;
    if (!(d.flags & PSD_DISABLEORIENTATION))
        a.orientation = chosen_orientation(dialog);
    a.ok = true;
    EndDialog(dialog, IDOK);
}

void page_init(HWND dialog, page_dialog& d)
{
    show_sheet(dialog, d.mode);
    const LONG values[4] = {d.margins.left, d.margins.right, d.margins.top, d.margins.bottom};
    for (int i = 0; i < 4; ++i) {
        show_margin(dialog, margin_ids[i], values[i], d.metric);
        EnableWindow(GetDlgItem(dialog, margin_ids[i]), !(d.flags & PSD_DISABLEMARGINS));
    }
    EnableWindow(GetDlgItem(dialog, id_paper), !(d.flags & PSD_DISABLEPAPER));
    EnableWindow(GetDlgItem(dialog, id_portrait), !(d.flags & PSD_DISABLEORIENTATION));
    EnableWindow(GetDlgItem(dialog, id_landscape), !(d.flags & PSD_DISABLEORIENTATION));
}

INT_PTR CALLBACK page_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* d = reinterpret_cast<page_dialog*>(GetWindowLongPtr(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtr(dialog, DWLP_USER, lparam);
        page_init(dialog, *reinterpret_cast<page_dialog*>(lparam));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK && d)
            page_ok(dialog, *d);
        else if (LOWORD(wparam) == IDCANCEL)
            EndDialog(dialog, IDCANCEL);
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

plat_screen_result plat_x11_print_dialog(HWND owner, const DEVMODE& mode, int copies, plat_print_answer* answer)
{
    plat_dialog_plan plan = plat_common_dialog_plan("Print", 190, 98);
    plat_plan_item(plan, "Static", "Printer:", -1, SS_LEFT, 7, 8, 40, 8);
    plat_plan_item(plan, "Static", PLAT_PRINTER_NAME, id_printer, SS_LEFT | SS_NOPREFIX, 50, 8, 133, 8);
    plat_plan_item(plan, "Static", "&Copies:", -1, SS_LEFT, 7, 24, 40, 8);
    plat_plan_item(plan, "Edit", "", id_copies, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 50, 22, 30, 12);
    add_sheet_items(plan, 40);
    add_buttons(plan);
    print_dialog d{mode, copies > 0 ? copies : 1, answer};
    *answer = plat_print_answer{};
    return plat_run_common_dialog(plan, owner, print_proc, reinterpret_cast<LPARAM>(&d));
}

plat_screen_result plat_x11_page_setup_dialog(HWND owner, const DEVMODE& mode, const RECT& margins, const RECT& least,
                                              bool metric, DWORD flags, plat_page_setup_answer* answer)
{
    plat_dialog_plan plan = plat_common_dialog_plan("Page Setup", 190, 118);
    add_sheet_items(plan, 7);
    plat_plan_item(plan, "Static", metric ? "Margins (millimetres):" : "Margins (inches):", -1, SS_LEFT, 7, 44, 120,
                   8);
    const char* labels[4] = {"L&eft:", "R&ight:", "&Top:", "&Bottom:"};
    for (int i = 0; i < 4; ++i) {
        int x = 7 + (i % 2) * 90, y = 58 + (i / 2) * 16;
        plat_plan_item(plan, "Static", labels[i], -1, SS_LEFT, x, y + 2, 35, 8);
        plat_plan_item(plan, "Edit", "", margin_ids[i], WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, x + 40, y, 40, 12);
    }
    add_buttons(plan);
    page_dialog d{mode, margins, least, metric, flags, answer};
    *answer = plat_page_setup_answer{};
    return plat_run_common_dialog(plan, owner, page_proc, reinterpret_cast<LPARAM>(&d));
}
