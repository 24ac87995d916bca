#include "reports/footing_detail_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/drawing_resources.h"
#include "app/default_printer.h"
#include "app/frame_dialogs.h"
#include "core/frame_windows.h"
#include "core/message_pump.h"
#include "design/footing_solution.h"
#include "design/footing_work_record.h"
#include "platform/files.h"
#include "reports/footing_detail_report.h"
#include "reports/detail_window.h"
#include "reports/print_driver.h"
#include "settings/product_setup.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"

footing_solution* footing_solution_ptr = nullptr;
int32_t footing_window_size[2] = {687, 600};
HPEN footing_report_pens[15] = {};
HBRUSH footing_report_brushes[15] = {};
HPEN footing_ramp_pens[20] = {};
HBRUSH footing_ramp_brushes[20] = {};
HPEN footing_black_pen = nullptr, footing_black_pen_2 = nullptr;

namespace {

constexpr COLORREF solid_colours[15] = {0x800000, 0x008000, 0x808000, 0x0000e6, 0x800080, 0x0066cc, 0xc0c0c0, 0x808080,
                                        0x00ffff, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0xffffff};
constexpr COLORREF dialog_text = 0x800000;
constexpr COLORREF dialog_back = 0xc0c0c0;
HBRUSH dialog_brush = nullptr;

// Dialog check box of each section flag, in the order of the settings.
struct option_box {
    int32_t id;
    int32_t setting;
};
constexpr option_box option_boxes[] = {
    {2202, fr_sketch},          {2203, fr_geometry},        {2204, fr_loads},          {2205, fr_load_icons},
    {2206, fr_soil_bearing},    {2207, fr_bearing_contours}, {2218, fr_bottom_rebar_plan}, {2210, fr_shear_check},
    {2211, fr_concrete_bearing}, {2213, fr_overturning},     {2214, fr_sliding},        {2215, fr_details},
    {2216, fr_top_rebar_plan},  {2217, fr_elevation},       {2220, fr_pedestal_design}, {2219, fr_pedestal_rebar_plan}};
// Line 1 of the defaults file, in its order.
constexpr int32_t file_order[17] = {fr_sketch,         fr_geometry,          fr_loads,       fr_load_icons,
                                    fr_soil_bearing,   fr_bearing_contours,  fr_bottom_rebar_plan, fr_shear_check,
                                    fr_concrete_bearing, fr_overturning,     fr_sliding,     fr_spare,
                                    fr_details,        fr_top_rebar_plan,    fr_elevation,   fr_pedestal_design,
                                    fr_pedestal_rebar_plan};

INT_PTR colour_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_CTLCOLORBTN && message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC)
        return 0;
    HDC dc = reinterpret_cast<HDC>(wparam);
    const bool plain = reinterpret_cast<HWND>(lparam) && GetDlgCtrlID(reinterpret_cast<HWND>(lparam)) == 2212;
    SetTextColor(dc, plain ? RGB(0, 0, 0) : dialog_text);
    SetBkColor(dc, dialog_back);
    if (!dialog_brush)
        dialog_brush = CreateSolidBrush(dialog_back);
    return reinterpret_cast<INT_PTR>(dialog_brush);
}

void enable_dependents(HWND dialog)
{
    const bool details = IsDlgButtonChecked(dialog, 2215) == BST_CHECKED;
    for (int32_t id : {2216, 2217, 2218, 2219})
        EnableWindow(GetDlgItem(dialog, id), details);
    EnableWindow(GetDlgItem(dialog, 2205), IsDlgButtonChecked(dialog, 2204) == BST_CHECKED);
    EnableWindow(GetDlgItem(dialog, 2207), IsDlgButtonChecked(dialog, 2206) == BST_CHECKED);
}

foot_detail_parms* active_parms()
{
    HWND active = mdi_client_window ? reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0))
                                    : nullptr;
    return footing_window_parms(active);
}

HWND client_of(HWND window) { return FindWindowEx(window, nullptr, "FootDetailClient", nullptr); }

// The window's print command: the printer the user picks, then one job.
void print_footing_window(HWND window)
{
    foot_detail_parms* p = footing_window_parms(window);
    if (!p || !p->footing)
        return;
    PRINTDLG record{};
    get_default_printer(record, 0);
    record.hwndOwner = window;
    if (PrintDlg(&record) && record.hDC) {
        if (print_footing_report(record.hDC, *p) >= 0 && print_error)
            MessageBox(window, " Printer Error ", "", MB_OK);
        DeleteDC(record.hDC);
    }
    if (record.hDevMode)
        GlobalFree(record.hDevMode);
    if (record.hDevNames)
        GlobalFree(record.hDevNames);
}

}  // namespace

COLORREF footing_ramp_colour(int32_t step)
{
    step = std::clamp(step, 0, 19);
    if (step == 0)
        return RGB(255, 0, 0);
    if (step == 19)
        return RGB(0, 0, 255);
    return RGB(255 - 13 * step, 0, 13 * step);
}

void create_footing_report_pens()
{
    delete_footing_report_pens();
    footing_black_pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    footing_black_pen_2 = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    for (int32_t k = 0; k < 15; ++k) {
        footing_report_pens[k] = CreatePen(PS_SOLID, 0, solid_colours[k]);
        footing_report_brushes[k] = CreateSolidBrush(solid_colours[k]);
    }
    for (int32_t k = 0; k < 20; ++k) {
        footing_ramp_pens[k] = CreatePen(PS_SOLID, 0, footing_ramp_colour(k));
        footing_ramp_brushes[k] = CreateSolidBrush(footing_ramp_colour(k));
    }
}

void delete_footing_report_pens()
{
    auto drop = [](auto& handle) {
        if (handle)
            DeleteObject(handle);
        handle = nullptr;
    };
    drop(footing_black_pen);
    drop(footing_black_pen_2);
    for (int32_t k = 0; k < 15; ++k)
        drop(footing_report_pens[k]), drop(footing_report_brushes[k]);
    for (int32_t k = 0; k < 20; ++k)
        drop(footing_ramp_pens[k]), drop(footing_ramp_brushes[k]);
}

foot_detail_parms* footing_window_parms(HWND window)
{
    if (!window)
        return nullptr;
    char name[32] = "";
    GetClassName(window, name, sizeof name);
    if (std::strcmp(name, "Footing Detail") != 0)
        return nullptr;
    return reinterpret_cast<foot_detail_parms*>(GetWindowLongPtr(window, GWLP_USERDATA));
}

LRESULT CALLBACK footing_detail_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE: {
        auto* p = new foot_detail_parms;
        p->footing = footing_solution_ptr;
        std::copy(report_option_defaults, report_option_defaults + fr_setting_count, p->settings);
        SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(p));
        create_footing_report_pens();
        RECT area{};
        GetClientRect(window, &area);
        p->width = area.right + 1;
        CreateWindowEx(0, "FootDetailClient", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, area.right, area.bottom, window,
                       nullptr, GetModuleHandle(nullptr), nullptr);
        break;
    }
    case WM_SIZE:
        if (foot_detail_parms* p = footing_window_parms(window))
            p->width = LOWORD(lparam) + 1;
        if (HWND client = client_of(window))
            MoveWindow(client, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        break;
    case WM_COMMAND:
        if (LOWORD(wparam) == detail_print_id) {
            print_footing_window(window);
            return 0;
        }
        if (LOWORD(wparam) == detail_close_id) {
            SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
            return 0;
        }
        break;
    case WM_DESTROY:
        delete footing_window_parms(window);
        SetWindowLongPtr(window, GWLP_USERDATA, 0);
        delete_footing_report_pens();
        break;
    }
    return DefMDIChildProc(window, message, wparam, lparam);
}

LRESULT CALLBACK footing_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_PAINT)
        return DefWindowProc(window, message, wparam, lparam);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    if (foot_detail_parms* p = footing_window_parms(GetParent(window)); p && p->footing) {
        RECT area{};
        GetClientRect(window, &area);
        p->width = area.right + 1;
        int32_t bottom = 0;
        footing_solution_report(dc, *p, 2, 2, p->width - 2, &bottom, footing_report_call_of(*p->footing, 0));
    }
    EndPaint(window, &paint);
    return 0;
}

INT_PTR CALLBACK footing_report_options_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    foot_detail_parms* p = active_parms();
    switch (message) {
    case WM_INITDIALOG:
        if (p) {
            CheckDlgButton(dialog, p->settings[fr_header] == 2 ? 2201 : 2200, BST_CHECKED);
            for (const option_box& box : option_boxes)
                CheckDlgButton(dialog, box.id, p->settings[box.setting] == 1 ? BST_CHECKED : BST_UNCHECKED);
        }
        enable_dependents(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int32_t id = LOWORD(wparam);
        if (id == 2204 || id == 2206 || id == 2215) {
            enable_dependents(dialog);
            return TRUE;
        }
        if (id != IDOK)
            return FALSE;
        if (p) {
            p->settings[fr_header] = IsDlgButtonChecked(dialog, 2201) == BST_CHECKED ? 2 : 1;
            p->settings[fr_further] = 0;
            p->settings[fr_spare] = 0;
            for (const option_box& box : option_boxes)
                p->settings[box.setting] = IsDlgButtonChecked(dialog, box.id) == BST_CHECKED ? 1 : 0;
            std::copy(p->settings, p->settings + fr_setting_count, report_option_defaults);
            if (IsDlgButtonChecked(dialog, 2212) == BST_CHECKED)
                save_footing_report_defaults(p->settings);
        }
        EndDialog(dialog, 1);
        return TRUE;
    }
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    }
    return colour_message(message, wparam, lparam);
}

INT_PTR CALLBACK footing_redesign_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG: {
        if (HWND active = mdi_client_window
                              ? reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0))
                              : nullptr) {
            RECT child{}, self{};
            GetWindowRect(active, &child);
            GetWindowRect(dialog, &self);
            MoveWindow(dialog, child.left + 40, child.top + 40, self.right - self.left, self.bottom - self.top, FALSE);
        }
        char text[64];
        const double values[] = {footing_max_length, footing_max_width, footing_max_thickness};
        const int32_t ids[] = {4101, 4111, 4121};
        for (int32_t k = 0; k < 3; ++k) {
            std::snprintf(text, sizeof text, "%g", values[k]);
            SetDlgItemText(dialog, ids[k], text);
        }
        SetDlgItemText(dialog, 4132, units_labels[label_slot_lengths]);
        SetDlgItemText(dialog, 4142, units_labels[label_slot_lengths]);
        SetDlgItemText(dialog, 4152, units_labels[label_slot_dimensions]);
        SetFocus(GetDlgItem(dialog, 4101));
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK) {
            char text[191];
            double* values[] = {&footing_max_length, &footing_max_width, &footing_max_thickness};
            const int32_t ids[] = {4101, 4111, 4121};
            for (int32_t k = 0; k < 3; ++k) {
                GetDlgItemText(dialog, ids[k], text, sizeof text);
                *values[k] = std::atof(text);
            }
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    return colour_message(message, wparam, lparam);
}

INT_PTR CALLBACK solution_progress_proc(HWND, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        cancel_requested = 0;
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == 1 || LOWORD(wparam) == 2)
            cancel_requested = 1;
        return TRUE;
    }
    return colour_message(message, wparam, lparam);
}

void open_footing_report_options(HWND window)
{
    if (!footing_window_parms(window))
        return;
    if (DialogBox(GetModuleHandle(nullptr), "FOOTDETAILOPTDLG", window, footing_report_options_proc) == 1)
        if (HWND client = client_of(window))
            InvalidateRect(client, nullptr, TRUE);
}

int32_t print_footing_report(HDC dc, foot_detail_parms& p, const char* output)
{
    const int32_t across = std::max(1, p.width - 4);
    print_area_width = GetDeviceCaps(dc, HORZRES);
    print_area_height = GetDeviceCaps(dc, VERTRES);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Footing Detail Report";
    info.lpszOutput = output;
    if (StartDoc(dc, &info) <= 0)
        return -1;
    print_error = 0;
    print_cancelled = 0;
    if (StartPage(dc) <= 0)
        print_error = 1;
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, across, across, nullptr);
    SetViewportExtEx(dc, print_area_width, print_area_height, nullptr);
    int32_t bottom = 0;
    report_to_printer = 1;
    if (!print_error && p.footing)
        footing_solution_report(dc, p, 2, 2, across - 2, &bottom, footing_report_call_of(*p.footing, 1));
    report_to_printer = 0;
    if (!print_cancelled && !print_error && EndPage(dc) <= 0)
        print_error = 1;
    if (print_cancelled || print_error)
        AbortDoc(dc);
    else
        EndDoc(dc);
    return bottom;
}

std::string footing_defaults_path() { return std::string(data_folder) + "detail.def"; }

std::string footing_defaults_text(const int32_t* settings)
{
    std::string text;
    char number[16];
    for (int32_t k = 0; k < 17; ++k) {
        std::snprintf(number, sizeof number, k ? " %d" : "%d", file_order[k] == fr_spare ? 0 : settings[file_order[k]]);
        text += number;
    }
    std::snprintf(number, sizeof number, "\r\n%d %d\r\n", settings[fr_header], 0);
    return text + number;
}

bool save_footing_report_defaults(const int32_t* settings)
{
    const std::string path = footing_defaults_path(), temporary = path + ".tmp";
    std::FILE* f = plat_fopen(temporary.c_str(), "wb");
    if (!f)
        return false;
    const std::string text = footing_defaults_text(settings);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok && MoveFileEx(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFile(temporary.c_str());
    return false;
}

bool read_footing_report_defaults()
{
    std::FILE* f = plat_fopen(footing_defaults_path().c_str(), "rb");
    if (!f)
        return false;
    int32_t values[19] = {};
    int32_t n = 0;
    char word[32];
    while (n < 19 && std::fscanf(f, "%31s", word) == 1) {
        char* end = nullptr;
        const long v = std::strtol(word, &end, 10);
        if (*end || v < 0 || v > 2)
            break;
        values[n++] = static_cast<int32_t>(v);
    }
    std::fclose(f);
    if (n != 19)
        return false;
    for (int32_t k = 0; k < 17; ++k)
        if (file_order[k] != fr_spare)
            report_option_defaults[file_order[k]] = values[k] ? 1 : 0;
    report_option_defaults[fr_header] = values[17] == 2 ? 2 : 1;
    report_option_defaults[fr_further] = 0;
    return true;
}
