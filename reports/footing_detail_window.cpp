#include "reports/footing_detail_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>

#include "app/default_printer.h"
#include "app/drawing_resources.h"
#include "app/help_launcher.h"
#include "app/win_main.h"
#include "commands/fnd_design_footings_dialog.h"
#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "design/design_all_footings.h"
#include "design/footing_combinations.h"
#include "design/footing_design.h"
#include "design/footing_flexure_design.h"
#include "design/footing_report_values.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/footing_axes.h"
#include "settings/global_params.h"
#include "settings/settings_values.h"
#include "view/control_subclass.h"
#include "view/grid_refresh.h"
#include "view/view_helpers.h"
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

constexpr int32_t foundation = 3;
constexpr int32_t close_id = 4222, print_id = 4224, frame_print_id = 105, copy_id = 132, help_id = 3052,
                  options_id = 4227, page_setup_id = 4228, redesign_id = 4229, next_id = 4230, previous_id = 4231,
                  client_id = 4226;
constexpr int32_t help_context = 118;
constexpr int32_t client_top = 36, client_inset = 4;
constexpr int32_t scroll_line = 12;

struct window_button {
    const char* caption;
    int32_t x, width, id;
};
constexpr window_button window_buttons[] = {
    {"Close", 10, 60, close_id},          {"Print", 90, 60, print_id},        {"Page Setup", 170, 100, page_setup_id},
    {"Help", 290, 60, help_id},           {"Report Options", 370, 120, options_id}, {"<<", 510, 20, previous_id},
    {">>", 530, 20, next_id},             {"Redesign", 560, 100, redesign_id}};

foot_detail_parms* parms_or_message(HWND window)
{
    foot_detail_parms* p = footing_window_parms(window);
    if (!p)
        MessageBox(window, "pFootDetailParms is Null", "", MB_OK);
    return p;
}

void release_picture(foot_detail_parms& p)
{
    if (p.picture_dc) {
        if (p.old_bitmap)
            SelectObject(p.picture_dc, p.old_bitmap);
        DeleteDC(p.picture_dc);
    }
    if (p.picture)
        DeleteObject(p.picture);
    p.picture_dc = nullptr;
    p.picture = nullptr;
    p.old_bitmap = nullptr;
}

HWND create_picture_client(HWND window, const foot_detail_parms& p)
{
    return CreateWindowEx(WS_EX_CLIENTEDGE, "FootDetailClient", "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                          client_inset, client_top, p.frame_width - 2 * client_inset, p.frame_height - client_top - client_inset,
                          window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(client_id)), GetModuleHandle(nullptr),
                          nullptr);
}

void place_client(HWND client, int32_t width, int32_t height)
{
    MoveWindow(client, client_inset, client_top, width - 2 * client_inset, height - client_top - client_inset, TRUE);
}

// The window's print command: the printer the user picks, one page, the monitor with Cancel.
void print_footing_window(HWND window, foot_detail_parms& p)
{
    PRINTDLG record{};
    get_default_printer(record, 0);
    record.hwndOwner = window;
    record.Flags |= PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
    if (PrintDlg(&record) && record.hDC) {
        HDC dc = record.hDC;
        if (DEVMODE* mode = record.hDevMode ? static_cast<DEVMODE*>(GlobalLock(record.hDevMode)) : nullptr) {
            mode->dmOrientation = print_orientation ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
            mode->dmFields |= DM_ORIENTATION;
            ResetDC(dc, mode);
            GlobalUnlock(record.hDevMode);
        }
        HWND monitor = CreateDialog(GetModuleHandle(nullptr), "PRINTDLG", window, printing_dialog_proc);
        printing_dialog_window = monitor;
        if (monitor) {
            const DEVNAMES* names = record.hDevNames ? static_cast<const DEVNAMES*>(GlobalLock(record.hDevNames)) : nullptr;
            SetDlgItemText(monitor, 14000, names ? reinterpret_cast<const char*>(names) + names->wDeviceOffset : "");
            if (names)
                GlobalUnlock(record.hDevNames);
            char text[64];
            std::snprintf(text, sizeof text, "%d DPI x %d DPI  ", GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
            SetDlgItemText(monitor, 14001, text);
            SetDlgItemText(monitor, 14002, "Page 1");
        }
        EnableWindow(window, FALSE);
        if (print_footing_report(dc, p) >= 0 && print_error)
            MessageBox(window, " Printer Error ", "", MB_OK);
        if (monitor)
            DestroyWindow(monitor);
        printing_dialog_window = nullptr;
        EnableWindow(window, TRUE);
        DeleteDC(dc);
    }
    if (record.hDevMode)
        GlobalFree(record.hDevMode);
    if (record.hDevNames)
        GlobalFree(record.hDevNames);
}

// The picture as a bitmap on the clipboard, which owns it from then on.
void copy_footing_picture(HWND window, const foot_detail_parms& p)
{
    if (!OpenClipboard(window))
        return;
    EmptyClipboard();
    HDC dc = GetDC(p.client);
    HBITMAP bitmap = p.picture ? CreateCompatibleBitmap(dc, p.width, p.document_height) : nullptr;
    if (!bitmap) {
        MessageBox(window, "Clipboard copy failed!", "Error", MB_OK | MB_ICONERROR);
    } else {
        HDC copy = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, p.width, p.document_height, p.picture_dc, 0, 0, SRCCOPY);
        SelectObject(copy, old);
        DeleteDC(copy);
        SetClipboardData(CF_BITMAP, bitmap);
    }
    CloseClipboard();
    ReleaseDC(p.client, dc);
}

footing_solution** footing_table(int32_t** count)
{
    if (product_variant == foundation) {
        *count = &fnd_footing_solution_count;
        return fnd_footing_solutions;
    }
    *count = &frame_footing_solution_count;
    return frame_footing_solutions;
}

void step_footing(HWND window, foot_detail_parms& p, int32_t step)
{
    int32_t* count = nullptr;
    footing_solution** table = footing_table(&count);
    const int32_t n = std::min(*count, footing_solution_table_capacity);
    const int32_t at = static_cast<int32_t>(std::find(table, table + n, p.footing) - table);
    if (at >= n)
        return;
    for (int32_t k = 1; k < n; ++k)
        if (footing_solution* next = table[((at + step * k) % n + n) % n]) {
            p.footing = next;
            break;
        }
    rebuild_footing_picture(window);
}

// The design values of a redesign: the definition's in the foundation program, the global
// footing settings in the frame programs.
bool redesign_values(const footing_solution& r, footing_design_values* v, footing_report_inputs* in)
{
    if (product_variant == foundation) {
        if (r.footing_def_index < 0 || r.footing_def_index >= fnd_footing_def_count)
            return false;
        *v = fnd_footing_design_values(r.footing_def_index);
        *in = fnd_footing_report_inputs(r.footing_def_index, *v);
        return true;
    }
    const footing_report_call c = footing_report_call_of(r, 0);
    *v = {c.concrete_bearing_check, c.top_bar_size, c.bottom_bar_size, c.pedestal_bar_size, c.tie_size,
          c.top_cover, c.bottom_cover, c.pedestal_cover, c.fc, c.fy, global_params.footing_ec,
          c.concrete_unit_weight, 1.0, c.min_steel_ratio, c.max_steel_ratio, c.concrete_code};
    in->fc = c.fc;
    in->fy = c.fy;
    in->bottom_cover = c.bottom_cover;
    in->bottom_bar = c.bottom_bar_size;
    in->top_bar = c.top_bar_size;
    in->code = c.concrete_code;
    in->safety_factor = c.safety_factor;
    return true;
}

int32_t support_row_of(const footing_solution& r)
{
    if (product_variant != foundation)
        return -1;
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        if (fnd_point_supports[i].point == r.support_index + 1 && fnd_point_supports[i].definition == r.footing_def_index)
            return i;
    return -1;
}

void redesign_footing(HWND window, foot_detail_parms& p)
{
    footing_solution* r = p.footing;
    if (!r)
        return;
    footing_max_length = r->length;
    footing_max_width = r->width;
    footing_max_thickness = r->thickness;
    if (DialogBox(GetModuleHandle(nullptr), "FOOTREDESIGNDLG", window, footing_redesign_proc) != 1)
        return;
    const double length = footing_max_length, width = footing_max_width, thickness = footing_max_thickness;
    footing_design_values v{};
    footing_report_inputs in;
    if (!redesign_values(*r, &v, &in))
        return;
    const int32_t number = r->footing_number;
    footing_context_init(r, r->footing_def_index);
    current_allowable_bearing = r->allowable_bearing;
    current_bearing_is_gross = r->allowable_is_gross;
    // The typed size is the only size tried.
    footing_min_length = footing_max_length = length;
    footing_min_width = footing_max_width = width;
    footing_min_thickness = footing_max_thickness = thickness;
    footing_force_square = footing_int_options[0] = 0;
    footing_size_increment = footing_thickness_increment = 0.0;
    current_footing_point = r->support_index + 1;
    footing_local_axes(r->footing_def_index, r->support_index, support_row_of(*r), footing_axes.x, footing_axes.y,
                       footing_axes.z);
    current_footing_concrete_density = v.density;
    design_footing(v.bearing_check, v.fc, v.density, v.fy, v.min_steel_ratio, v.max_steel_ratio, v.pedestal_cover,
                   v.bottom_cover, v.top_cover, v.Ec, v.lambda, v.top_bar, v.bottom_bar, v.pedestal_bar, v.tie_bar,
                   v.code, r);
    footing_report_values(r, in);
    r->designed = r->status < 0.0 ? 0 : 1;
    r->footing_number = number;
    refresh_all_grids(0);
    rebuild_footing_picture(window);
}

// Scrolls one direction of the client by `delta` pixels toward the end.
void scroll_picture(HWND client, foot_detail_parms& p, int32_t bar, int32_t delta)
{
    const bool across = bar == SB_HORZ;
    int32_t& offset = across ? p.offset_x : p.offset_y;
    const int32_t next = detail_scroll_offset(offset, delta, across ? p.width : p.document_height,
                                              across ? p.view_width : p.view_height);
    const int32_t step = next - offset;
    if (!step)
        return;
    ScrollWindow(client, across ? step : 0, across ? 0 : step, nullptr, nullptr);
    offset = next;
    SetScrollPos(client, bar, -offset, TRUE);
    UpdateWindow(client);
}

void fit_scroll_bar(HWND client, foot_detail_parms& p, int32_t bar)
{
    const bool across = bar == SB_HORZ;
    int32_t& offset = across ? p.offset_x : p.offset_y;
    const int32_t document = across ? p.width : p.document_height, view = across ? p.view_width : p.view_height;
    if (view < document - 1) {
        ShowScrollBar(client, bar, TRUE);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = document;
        info.nPage = static_cast<UINT>(view);
        info.nPos = -offset;
        SetScrollInfo(client, bar, &info, TRUE);
        // No space beyond the document's end.
        if (-offset + view > document)
            scroll_picture(client, p, bar, document - view + offset);
    } else {
        if (offset)
            InvalidateRect(client, nullptr, FALSE);
        offset = 0;
        ShowScrollBar(client, bar, FALSE);
    }
}

void scroll_message(HWND client, foot_detail_parms& p, int32_t bar, WPARAM wparam)
{
    const int32_t page = bar == SB_HORZ ? p.view_width : p.view_height;
    const int32_t offset = bar == SB_HORZ ? p.offset_x : p.offset_y;
    int32_t delta = 0;
    switch (LOWORD(wparam)) {
    case SB_LINEUP: delta = -scroll_line; break;
    case SB_LINEDOWN: delta = scroll_line; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(client, bar, &info);
        delta = info.nTrackPos + offset;
        break;
    }
    default: return;
    }
    scroll_picture(client, p, bar, delta);
}

// Draws the report once into the off-screen picture.
void make_picture(HWND client, foot_detail_parms& p)
{
    RECT area{};
    GetClientRect(client, &area);
    p.width = area.right + 1;
    p.document_height = area.bottom + 1;
    p.offset_x = p.offset_y = 0;
    HDC dc = GetDC(client);
    p.picture_dc = CreateCompatibleDC(dc);
    int32_t height = footing_picture_height();
    p.picture = footing_picture_bitmap(dc, std::max(800, screen_width), &height, create_dib_section);
    ReleaseDC(client, dc);
    if (!p.picture) {
        MessageBox(client, "Couldn't allocate detail bitmap", "", MB_OK | MB_ICONERROR);
        return;
    }
    p.old_bitmap = SelectObject(p.picture_dc, p.picture);
    PatBlt(p.picture_dc, 0, 0, std::max(800, screen_width), height, WHITENESS);
    SetBkMode(p.picture_dc, TRANSPARENT);
    if (p.footing) {
        int32_t bottom = 0;
        footing_solution_report(p.picture_dc, p, 2, 2, p.width - 4, &bottom, footing_report_call_of(*p.footing, 0));
        p.document_height = std::clamp(bottom, p.document_height, std::max(height, p.document_height));
    }
    InvalidateRect(client, nullptr, TRUE);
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

namespace {
// The drawing objects are shared by every open footing window; the last one to close frees them.
int32_t open_footing_windows = 0;
}  // namespace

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

int32_t footing_picture_height()
{
    int32_t services = 0, strengths = 0;
    for (int32_t i = 0; i < std::min(footing_LC_count, footing_combination_capacity); ++i)
        if (footing_LC_data[i].solve)
            ++(footing_LC_data[i].service ? services : strengths);
    return services / 5 * 300 + strengths * 50 + 5300;
}

HBITMAP footing_picture_bitmap(HDC dc, int32_t width, int32_t* height, HBITMAP (*make)(HDC, int32_t, int32_t))
{
    for (;;) {
        if (HBITMAP bitmap = make(dc, width, *height))
            return bitmap;
        if (*height <= 1999)
            return nullptr;
        *height -= 1000;
    }
}

void rebuild_footing_picture(HWND window)
{
    foot_detail_parms* p = footing_window_parms(window);
    if (!p)
        return;
    if (p->client)
        DestroyWindow(p->client);
    release_picture(*p);
    p->client = create_picture_client(window, *p);
    RECT area{};
    GetClientRect(window, &area);
    if (p->client)
        place_client(p->client, area.right, area.bottom);
}

LRESULT CALLBACK footing_detail_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE: {
        auto* p = new (std::nothrow) foot_detail_parms;
        if (!p)
            alloc_failure_exit("Footing detail parameters");
        p->footing = footing_solution_ptr;
        std::copy(report_option_defaults, report_option_defaults + fr_setting_count, p->settings);
        SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(p));
        if (open_footing_windows++ == 0)
            create_footing_report_pens();
        RECT area{};
        GetClientRect(window, &area);
        p->frame_width = area.right;
        p->frame_height = area.bottom;
        p->client = create_picture_client(window, *p);
        for (const window_button& b : window_buttons) {
            HWND button = CreateWindowEx(0, "Button", b.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, b.x, 8, b.width, 20,
                                         window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)),
                                         GetModuleHandle(nullptr), nullptr);
            SendMessage(button, WM_SETFONT, reinterpret_cast<WPARAM>(program_font), 0);
            subclass_control(button);
        }
        break;
    }
    case WM_SIZE:
        if (foot_detail_parms* p = footing_window_parms(window); p && p->client && wparam != SIZE_MINIMIZED)
            place_client(p->client, LOWORD(lparam), HIWORD(lparam));
        break;
    case WM_MOUSEACTIVATE:
    case WM_SETFOCUS:
        if (HWND close = GetDlgItem(window, close_id); close && GetFocus() != close)
            SetFocus(close);
        break;
    case WM_COMMAND: {
        foot_detail_parms* p = parms_or_message(window);
        if (!p)
            break;
        const int32_t id = LOWORD(wparam), code = HIWORD(wparam);
        switch (id) {
        case close_id:
            if (code == 0)
                SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
            return 0;
        case print_id:
        case frame_print_id:
            if (code == 0 && p->footing)
                print_footing_window(window, *p);
            return 0;
        case copy_id: copy_footing_picture(window, *p); return 0;
        case help_id: show_help_topic(window, help_file_path, help_context_command, help_context); return 0;
        case options_id: open_footing_report_options(window); return 0;
        case page_setup_id: detail_page_setup(window); return 0;
        case redesign_id: redesign_footing(window, *p); return 0;
        case next_id: step_footing(window, *p, 1); return 0;
        case previous_id: step_footing(window, *p, -1); return 0;
        }
        break;
    }
    case WM_DESTROY:
        if (foot_detail_parms* p = footing_window_parms(window)) {
            release_picture(*p);
            delete p;
        }
        SetWindowLongPtr(window, GWLP_USERDATA, 0);
        if (open_footing_windows > 0 && --open_footing_windows == 0)
            delete_footing_report_pens();
        break;
    }
    return DefMDIChildProc(window, message, wparam, lparam);
}

LRESULT CALLBACK footing_detail_client_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
    case WM_SIZE:
    case WM_PAINT:
    case WM_HSCROLL:
    case WM_VSCROLL: break;
    case WM_SETFOCUS: ShowCaret(window); return 0;
    default: return DefWindowProc(window, message, wparam, lparam);
    }
    foot_detail_parms* p = parms_or_message(GetParent(window));
    if (!p)
        return DefWindowProc(window, message, wparam, lparam);
    switch (message) {
    case WM_CREATE: make_picture(window, *p); return 0;
    case WM_SIZE:
        p->view_width = LOWORD(lparam);
        p->view_height = HIWORD(lparam);
        fit_scroll_bar(window, *p, SB_HORZ);
        fit_scroll_bar(window, *p, SB_VERT);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        if (p->picture_dc && p->picture) {
            const RECT& r = paint.rcPaint;
            BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, p->picture_dc, r.left - p->offset_x,
                   r.top - p->offset_y, SRCCOPY);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_HSCROLL: scroll_message(window, *p, SB_HORZ, wparam); return 0;
    case WM_VSCROLL: scroll_message(window, *p, SB_VERT, wparam); return 0;
    }
    return DefWindowProc(window, message, wparam, lparam);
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
        rebuild_footing_picture(window);
}

int32_t print_footing_report(HDC dc, foot_detail_parms& p, const char* output)
{
    const int32_t across = std::max(1, p.width - 4);
    const int32_t dpi_x = std::max(1, GetDeviceCaps(dc, LOGPIXELSX)), dpi_y = std::max(1, GetDeviceCaps(dc, LOGPIXELSY));
    auto pixels = [](int32_t margin, int32_t dpi) { return printer_round(margin * static_cast<double>(dpi) / 1000.0); };
    const int32_t left = pixels(print_options.margin_left, dpi_x), top = pixels(print_options.margin_top, dpi_y);
    print_area_width = std::max(1, GetDeviceCaps(dc, PHYSICALWIDTH) - left - pixels(print_options.margin_right, dpi_x));
    print_area_height = std::max(1, GetDeviceCaps(dc, PHYSICALHEIGHT) - top - pixels(print_options.margin_bottom, dpi_y));
    // Two-colour printers get the contour ramp as grey fills.
    const bool two_colours = GetDeviceCaps(dc, NUMCOLORS) == 2;
    if (two_colours)
        for (int32_t i = 0; i < 20; ++i) {
            DeleteObject(footing_ramp_pens[i]);
            DeleteObject(footing_ramp_brushes[i]);
            footing_ramp_pens[i] = CreatePen(PS_NULL, 0, 0);
            footing_ramp_brushes[i] = CreateSolidBrush(RGB(13 * i, 13 * i, 13 * i));
        }
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, across, across, nullptr);
    SetViewportExtEx(dc, print_area_width, print_area_height, nullptr);
    const double scale = std::min(print_area_width, print_area_height) / static_cast<double>(across);
    const int32_t left_units = static_cast<int32_t>((left - GetDeviceCaps(dc, PHYSICALOFFSETX)) / scale);
    const int32_t top_units = static_cast<int32_t>((top - GetDeviceCaps(dc, PHYSICALOFFSETY)) / scale);
    SetAbortProc(dc, print_abort_proc);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Plinto Detail";
    info.lpszOutput = output;
    int32_t bottom = -1;
    print_error = 0;
    print_cancelled = 0;
    if (StartDoc(dc, &info) > 0) {
        bottom = 0;
        if (StartPage(dc) <= 0)
            print_error = 1;
        report_to_printer = 1;
        if (!print_error && p.footing)
            footing_solution_report(dc, p, std::max(0, left_units), std::max(0, top_units),
                                    std::max(0, left_units) + across, &bottom, footing_report_call_of(*p.footing, 1));
        report_to_printer = 0;
        if (!print_cancelled && !print_error && EndPage(dc) <= 0)
            print_error = 1;
        // A failed page is not reported as printed.
        if (print_cancelled || print_error)
            AbortDoc(dc);
        else
            EndDoc(dc);
    }
    if (two_colours) {
        delete_footing_report_pens();
        create_footing_report_pens();
    }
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
