#include "reports/detail_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/default_printer.h"
#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "app/help_launcher.h"
#include "app/main_frame.h"
#include "core/alloc_failure.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "platform/commctrl.h"
#include "platform/common_dialogs.h"
#include "reports/detail_report_page.h"
#include "reports/detail_request.h"
#include "reports/detail_window_programs.h"
#include "reports/page_frame.h"
#include "reports/print_driver.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "settings/detail_option_files.h"
#include "settings/product_identity.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"
#include "sheets/sheet_cells.h"
#include "sheets/spreadsheet_open.h"
#include "tools/tool_dialogs.h"
#include "view/control_subclass.h"
#include "view/drawing_primitives.h"
#include "view/view_helpers.h"
#include "view/view_windows.h"

detail_target_record detail_target;
char current_cut_label[design_cut_label_size] = "";
int32_t expand_diagram_code = 0;

namespace {

constexpr int32_t floor_variant = 0;
constexpr int32_t fnd_variant = 3;

constexpr const char* frame_class = "Beam Detail";
constexpr const char* client_class = "Beam Detail Client";
constexpr const char* expand_class = "Detail Expand";
constexpr int32_t nominal_height = 2000;
constexpr int32_t spare_rows = 5000;
constexpr int32_t copied_width = 574;
constexpr int32_t printed_width = 650;

detail_page_renderer renderer = detail_report_page;
detail_options_dialog options_dialog = nullptr;

detail_request* record_of(HWND window)
{
    return reinterpret_cast<detail_request*>(GetWindowLongPtr(window, GWLP_USERDATA));
}

bool is_class(HWND window, const char* name)
{
    char text[64] = "";
    GetClassName(window, text, sizeof text);
    return std::strcmp(text, name) == 0;
}

std::string point_label(int32_t point)
{
    if (point < 1 || point > fnd_point_count)
        return "";
    return trimmed_field(fnd_points[point - 1].label, sizeof fnd_points[0].label, true);
}

bool is_pile_cap_support(int32_t row)
{
    const int32_t first = fnd_footing_def_count + fnd_pile_def_count;
    const int32_t d = fnd_point_supports[row].definition;
    return d >= first && d < first + fnd_pilecap_def_count;
}

bool tall_kind(int32_t kind) { return kind == detail_kind_pile_cap || kind == detail_kind_retaining_wall; }

// The rows of the solved foundation combinations in table order.
int32_t solved_combination(int32_t n)
{
    for (int32_t j = 0; j < fnd_LC_count; ++j)
        if (fnd_LC_data[j].solved && n-- == 0)
            return j;
    return -1;
}

HWND client_of(HWND frame) { return GetDlgItem(frame, detail_client_id); }

// --- bitmap and rendering ---------------------------------------------------------------------

int32_t render(detail_request& r)
{
    current_detail = &r;
    RECT area{0, 0, r.bitmap_width, r.bitmap_height};
    FillRect(r.mem_dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(r.mem_dc, TRANSPARENT);
    int32_t height = 0;
    renderer(r.mem_dc, &height, 0, 0, 0);
    return height;
}

HBITMAP make_bitmap(HDC dc, int32_t kind, int32_t width, int32_t height)
{
    if (!tall_kind(kind))
        return create_dib_section(dc, width, height);
    // Pile caps and retaining walls get spare rows, fewer when memory is short.
    for (int32_t rows = height + spare_rows;; rows -= 1000) {
        if (HBITMAP bitmap = create_dib_section(dc, width, rows))
            return bitmap;
        if (rows < nominal_height)
            return nullptr;
    }
}

void create_report_bitmap(HWND client, detail_request& r)
{
    RECT rect{};
    GetClientRect(client, &rect);
    r.content_width = rect.right + 1;
    r.content_height = rect.bottom + 1;
    r.scroll_x = r.scroll_y = 0;
    HDC dc = GetDC(client);
    r.mem_dc = CreateCompatibleDC(dc);
    const int32_t width = std::max(GetSystemMetrics(SM_CXSCREEN), 800);
    int32_t height = nominal_height;
    for (;;) {
        r.bitmap = make_bitmap(dc, r.kind, width, height);
        if (!r.bitmap) {
            ReleaseDC(client, dc);
            MessageBox(client, "Couldn't allocate detail bitmap!", "", MB_OK | MB_ICONERROR);
            return;
        }
        r.bitmap_width = width;
        r.bitmap_height = height;
        const HGDIOBJ first = SelectObject(r.mem_dc, r.bitmap);
        const int32_t h = render(r);
        if (h > height) {
            SelectObject(r.mem_dc, first);
            DeleteObject(r.bitmap);
            r.bitmap = nullptr;
            height = h + 10;
            continue;
        }
        r.content_height = std::max(r.content_height, h);
        break;
    }
    ReleaseDC(client, dc);
}

void release_bitmap(detail_request& r)
{
    if (r.mem_dc)
        DeleteDC(r.mem_dc);
    if (r.bitmap)
        DeleteObject(r.bitmap);
    r.mem_dc = nullptr;
    r.bitmap = nullptr;
}

void set_title(HWND frame, const detail_request& r)
{
    char title[200];
    detail_window_title(r, title, sizeof title);
    SetWindowText(frame, title);
}

void rerender(HWND frame, detail_request& r)
{
    set_title(frame, r);
    if (!r.mem_dc || !r.bitmap)
        return;
    r.content_height = render(r);
    HWND client = client_of(frame);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = r.content_height;
    info.nPage = static_cast<UINT>(std::max(r.client_height, 0));
    SetScrollInfo(client, SB_VERT, &info, TRUE);
    if (r.content_height > r.client_height)
        ShowScrollBar(client, SB_VERT, TRUE);
    InvalidateRect(client, nullptr, FALSE);
}

void refresh(HWND frame, detail_request& r)
{
    if (!r.mem_dc || !r.bitmap)
        return;
    r.content_height = std::max(r.content_height, render(r));
    InvalidateRect(client_of(frame), nullptr, TRUE);
}

HWND create_client(HWND frame)
{
    RECT rect{};
    GetClientRect(frame, &rect);
    HWND client = CreateWindowEx(WS_EX_CLIENTEDGE, client_class, "", WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 4,
                                 36, std::max<int>(rect.right - 8, 1), std::max<int>(rect.bottom - 40, 1), frame,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(detail_client_id)),
                                 GetModuleHandle(nullptr), nullptr);
    if (client) {
        ShowScrollBar(client, SB_BOTH, FALSE);
    }
    return client;
}

void recreate_client(HWND frame)
{
    if (HWND client = client_of(frame))
        DestroyWindow(client);
    create_client(frame);
}

// --- frame controls ---------------------------------------------------------------------------

// Every button but "Cut" and "Strip" takes the shared control subclass; "Strip" keeps the system
// font.
HWND add_button(HWND frame, const char* text, int32_t id, int32_t x, int32_t width)
{
    HWND button = CreateWindowEx(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 4, width, 24, frame,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandle(nullptr), nullptr);
    if (!button)
        return nullptr;
    if (std::strcmp(text, "Strip") != 0)
        SendMessage(button, WM_SETFONT, reinterpret_cast<WPARAM>(program_font), FALSE);
    if (id != detail_cut_strip_id)
        subclass_control(button);
    return button;
}

void fill_selector(HWND frame, const detail_request& r)
{
    HWND selector = GetDlgItem(frame, detail_selector_id);
    if (!selector)
        return;
    SendMessage(selector, CB_RESETCONTENT, 0, 0);
    std::vector<std::string> items;
    int32_t chosen = 0;
    detail_selector_items(r, &items, &chosen);
    for (const std::string& item : items)
        SendMessage(selector, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessage(selector, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

void create_controls(HWND frame, const detail_request& r)
{
    const bool fnd = product_variant == fnd_variant;
    const bool selector = !fnd || r.kind == detail_kind_retaining_wall;
    if (selector) {
        HWND box = CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 6, 4, 160,
                                  300, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(detail_selector_id)),
                                  GetModuleHandle(nullptr), nullptr);
        if (box)
            SendMessage(box, WM_SETFONT, reinterpret_cast<WPARAM>(report_value_font), FALSE);
        fill_selector(frame, r);
    }
    const bool floor = product_variant == floor_variant;
    if (floor)
        add_button(frame, "LC / Cat", detail_lc_category_id, 170, 60);
    const int32_t x = floor ? 240 : (selector ? 170 : 6);
    add_button(frame, "<<", detail_previous_id, x, 30);
    add_button(frame, ">>", detail_next_id, x + 30, 30);
    int32_t shift = 0;
    if (!fnd)
        add_button(frame, "Options", floor ? detail_floor_options_id : detail_frame_options_id, x + 70, 60);
    else
        switch (r.kind) {
    case detail_kind_fnd_beam:
    case detail_kind_fnd_beam_alt: add_button(frame, "Options", detail_fnd_beam_options_id, x + 70, 60); break;
    case detail_kind_pile_cap: add_button(frame, "Options", detail_pile_cap_options_id, x + 70, 60); break;
    case detail_kind_retaining_wall: add_button(frame, "Options", detail_retaining_wall_options_id, x + 70, 60); break;
    case detail_kind_strip: add_button(frame, "Cut", detail_cut_strip_id, x + 70, 60); break;
    case detail_kind_strip_cut: add_button(frame, "Strip", detail_cut_strip_id, x + 70, 60); break;
    default: shift = 70; break;
    }
    add_button(frame, "Print", detail_print_id, x + 140 - shift, 60);
    add_button(frame, "Page Setup", detail_page_setup_id, x + 210 - shift, 80);
    add_button(frame, "Help", detail_help_id, x + 300 - shift, 60);
}

// --- commands ---------------------------------------------------------------------------------

std::vector<design_cut>* cut_list_of(const detail_request& r)
{
    if (r.kind == detail_kind_free_cut)
        return &free_design_cuts;
    if (r.index >= 0 && r.index < fnd_strip_count && r.index < fnd_strip_capacity)
        return &fnd_strip_cuts[r.index];
    return nullptr;
}

void step_cut(detail_request& r, int32_t step)
{
    std::vector<design_cut>* list = cut_list_of(r);
    if (!list || list->empty())
        return;  // nothing to step to
    const int32_t n = static_cast<int32_t>(list->size());
    int32_t match = -1;
    for (int32_t k = 0; k < n; ++k)
        if (std::strncmp((*list)[k].label, current_cut_label, sizeof current_cut_label - 1) == 0) {
            match = k;
            break;
        }
    int32_t next;
    if (step > 0)
        next = match < 0 || match == n - 1 ? 0 : match + 1;
    else
        next = match <= 0 ? n - 1 : match - 1;
    std::snprintf(current_cut_label, sizeof current_cut_label, "%s", (*list)[next].label);
}

void on_program_step(HWND frame, detail_request& r, int32_t step)
{
    const int32_t next = step_program_element(r, r.index, step);
    if (next < 0)
        return;
    const bool envelope = detail_shows_envelope(r);
    r.index = next;
    // Frame members rebuild the selector as at creation; floor columns only when the new one
    // differs from the old in being of concrete.
    if (product_variant != floor_variant || envelope != detail_shows_envelope(r))
        fill_selector(frame, r);
    rerender(frame, r);
}

void on_step(HWND frame, detail_request& r, int32_t step)
{
    if (product_variant != fnd_variant) {
        on_program_step(frame, r, step);
        return;
    }
    if (r.kind == detail_kind_free_cut || r.kind == detail_kind_strip_cut) {
        step_cut(r, step);
        rerender(frame, r);
        return;
    }
    const int32_t next = step_detail_element(r.kind, r.index, step);
    if (next < 0)
        return;
    r.index = next;
    if (r.kind == detail_kind_retaining_wall) {
        set_title(frame, r);
        recreate_client(frame);
        return;
    }
    rerender(frame, r);
}

void on_cut_strip(HWND frame, detail_request& r)
{
    if (r.kind == detail_kind_strip) {
        if (r.index >= 0 && r.index < fnd_strip_count) {
            for (const design_cut& cut : fnd_strip_cuts[r.index])
                if (cut.designed) {
                    std::snprintf(current_cut_label, sizeof current_cut_label, "%s", cut.label);
                    break;
                }
            const fnd_strip& strip = fnd_strips[r.index];
            for (const fnd_strip_result_group& group : strip.result_groups) {
                const std::string label = trimmed_field(group.label, sizeof group.label, true);
                if (!label.empty()) {
                    std::snprintf(current_cut_label, sizeof current_cut_label, "%s", group.label);
                    break;
                }
            }
        }
        r.kind = detail_kind_strip_cut;
        SetDlgItemText(frame, detail_cut_strip_id, "Strip");
    } else {
        int32_t strip = 0;
        for (int32_t s = 0; s < fnd_strip_count; ++s)
            for (const design_cut& cut : fnd_strip_cuts[s])
                if (std::strncmp(cut.label, current_cut_label, sizeof current_cut_label - 1) == 0)
                    strip = s;
        r.index = strip;
        r.kind = detail_kind_strip;
        SetDlgItemText(frame, detail_cut_strip_id, "Cut");
    }
    rerender(frame, r);
}

// The printable page of the job: isotropic, 650 logical units across the shorter printable side.
void print_report_page(HWND frame, detail_request& r)
{
    PRINTDLG record{};
    get_default_printer(record, 0);
    record.hwndOwner = frame;
    if (!PrintDlg(&record) || !record.hDC) {
        if (record.hDevMode)
            GlobalFree(record.hDevMode);
        if (record.hDevNames)
            GlobalFree(record.hDevNames);
        return;
    }
    HDC dc = record.hDC;
    if (const DEVMODE* mode = record.hDevMode ? static_cast<const DEVMODE*>(GlobalLock(record.hDevMode)) : nullptr) {
        std::memcpy(default_printer_devmode, mode, std::min(sizeof(DEVMODE), static_cast<size_t>(devmode_copy_size)));
        print_orientation = mode->dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0;
        GlobalUnlock(record.hDevMode);
    }
    int32_t width = 0, height = 0;
    const page_rect page = printer_page_metrics(dc, print_orientation, printed_width, &width, &height);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, printed_width, printed_width, nullptr);
    SetViewportExtEx(dc, width, height, nullptr);
    page_logical_size = printed_width;
    print_area_width = width;
    print_area_height = height;
    SetAbortProc(dc, print_abort_proc);
    HWND monitor = CreateDialog(GetModuleHandle(nullptr), "PRINTMONITORDLG", frame, print_monitor_proc);
    printing_dialog_window = monitor;
    if (monitor) {
        char text[64];
        if (const DEVNAMES* names = record.hDevNames ? static_cast<const DEVNAMES*>(GlobalLock(record.hDevNames)) : nullptr) {
            SetDlgItemText(monitor, printing_printer_text_id, reinterpret_cast<const char*>(names) + names->wDeviceOffset);
            GlobalUnlock(record.hDevNames);
        }
        std::snprintf(text, sizeof text, "%d DPI x %d DPI  ", GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
        SetDlgItemText(monitor, printing_resolution_text_id, text);
        SetDlgItemText(monitor, printing_page_text_id, "Page 1");
    }
    EnableWindow(frame, FALSE);

    char program[product_name_size] = "";
    product_name(product_index(), program, sizeof program);
    char document[96];
    std::snprintf(document, sizeof document, "%s Detail Report", program);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = document;
    if (StartDoc(dc, &info) <= 0)
        MessageBox(frame, " StartDoc Error ", "", MB_OK);
    print_error = 0;
    print_cancelled = 0;
    report_to_printer = 1;
    if (StartPage(dc) <= 0)
        MessageBox(frame, " StartPage Error ", "", MB_OK);
    current_detail = &r;
    int32_t printed = 0;
    renderer(dc, &printed, page.left, page.top, page.right);
    if (!print_cancelled && !print_error && EndPage(dc) <= 0 && !print_cancelled)
        print_error = 1;
    delete_pens_brushes();
    create_pens_brushes();
    report_to_printer = 0;
    if (print_error) {
        MessageBox(frame, " Printer Error ", "", MB_OK);
        // A job left neither ended nor aborted would leave a truncated document.
        AbortDoc(dc);
    } else if (print_cancelled) {
        AbortDoc(dc);
    } else {
        EndDoc(dc);
    }
    close_tool_dialog(monitor);
    printing_dialog_window = nullptr;
    EnableWindow(frame, TRUE);
    DeleteDC(dc);
    if (record.hDevMode)
        GlobalFree(record.hDevMode);
    if (record.hDevNames)
        GlobalFree(record.hDevNames);
}

void page_setup(HWND frame)
{
    PAGESETUPDLG setup{};
    setup.lStructSize = sizeof setup;
    setup.hwndOwner = frame;
    setup.Flags = PSD_RETURNDEFAULT;
    if (!PageSetupDlg(&setup))
        return;
    if (DEVMODE* mode = setup.hDevMode ? static_cast<DEVMODE*>(GlobalLock(setup.hDevMode)) : nullptr) {
        mode->dmOrientation = print_orientation ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        mode->dmFields |= DM_ORIENTATION;
        GlobalUnlock(setup.hDevMode);
    }
    setup.Flags = PSD_INTHOUSANDTHSOFINCHES | PSD_MARGINS | PSD_DISABLEPRINTER | PSD_DISABLEPAPER;
    setup.rtMargin = {print_options.margin_left, print_options.margin_top, print_options.margin_right,
                      print_options.margin_bottom};
    if (PageSetupDlg(&setup)) {
        print_options.margin_left = setup.rtMargin.left;
        print_options.margin_top = setup.rtMargin.top;
        print_options.margin_right = setup.rtMargin.right;
        print_options.margin_bottom = setup.rtMargin.bottom;
        if (DEVMODE* mode = setup.hDevMode ? static_cast<DEVMODE*>(GlobalLock(setup.hDevMode)) : nullptr) {
            print_orientation = mode->dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0;
            GlobalUnlock(setup.hDevMode);
        }
    }
    if (setup.hDevMode)
        GlobalFree(setup.hDevMode);
    if (setup.hDevNames)
        GlobalFree(setup.hDevNames);
}

void copy_image(HWND frame, const detail_request& r)
{
    HWND client = client_of(frame);
    if (!OpenClipboard(frame))
        return;
    EmptyClipboard();
    HDC dc = GetDC(client);
    HBITMAP bitmap = r.mem_dc ? CreateCompatibleBitmap(dc, copied_width, std::max(r.content_height - 1, 1)) : nullptr;
    if (!bitmap) {
        ReleaseDC(client, dc);
        CloseClipboard();
        MessageBox(frame, "Clipboard copy failed!", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    HDC copy = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, copied_width, r.content_height - 1, r.mem_dc, 0, 0, SRCCOPY);
    SelectObject(copy, old);
    DeleteDC(copy);
    ReleaseDC(client, dc);
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
}

int32_t help_topic(int32_t kind)
{
    if (product_variant != fnd_variant)
        return 104;
    switch (kind) {
    case detail_kind_fnd_beam:
    case detail_kind_fnd_beam_alt: return 30234;
    case detail_kind_strip: return 9504;
    case detail_kind_pedestal: return 30168;
    case detail_kind_pile_cap: return 30136;
    case detail_kind_retaining_wall: return 30167;
    default: return 30236;
    }
}

void on_options(HWND frame, detail_request& r, int32_t command)
{
    if (!options_dialog || options_dialog(frame, command, r) != IDOK)
        return;
    if (command == detail_fnd_beam_options_id || command == detail_floor_options_id ||
        command == detail_frame_options_id) {
        rerender(frame, r);
        return;
    }
    detail_target.index = r.index;
    if (command == detail_retaining_wall_options_id)
        set_title(frame, r);
    recreate_client(frame);
}

void show_context_menu(HWND frame, LPARAM lparam)
{
    HWND active = reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0));
    if (active != frame) {
        SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame), 0);
        return;
    }
    HMENU menu = LoadMenu(GetModuleHandle(nullptr), "DETAIL_POPUP_MENU");
    if (!menu)
        return;
    HMENU popup = GetSubMenu(menu, 0);
    DeleteMenu(popup, 4225, MF_BYCOMMAND);  // "Copy &Data"
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, static_cast<short>(LOWORD(lparam)),
                   static_cast<short>(HIWORD(lparam)), 0, frame, nullptr);
    DestroyMenu(menu);
}

void on_selector_change(HWND frame, detail_request& r)
{
    const int32_t item = static_cast<int32_t>(SendDlgItemMessage(frame, detail_selector_id, CB_GETCURSEL, 0, 0));
    if (product_variant == fnd_variant) {
        if (r.kind != detail_kind_retaining_wall)
            return;
        const int32_t row = solved_combination(item);
        if (row >= 0)
            r.lc = row;
    } else if (detail_shows_envelope(r)) {
        return;  // the envelope has no choice
    } else if (product_variant == floor_variant) {
        (r.by_combination ? r.lc : r.category) = std::max(item, 0);
        set_floor_category_factors(r);
    } else {
        const int32_t row = frame_combination_with_results(item);
        if (row >= 0)
            r.lc = row;
    }
    rerender(frame, r);
}

LRESULT on_command(HWND frame, detail_request& r, WPARAM wparam)
{
    const int32_t id = LOWORD(wparam);
    switch (id) {
    case detail_close_id: SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(frame), 0); break;
    case detail_next_id: on_step(frame, r, 1); break;
    case detail_previous_id: on_step(frame, r, -1); break;
    case detail_copy_image_id: copy_image(frame, r); break;
    case detail_print_id:
    case detail_print_alt_id: print_report_page(frame, r); break;
    case detail_page_setup_id: page_setup(frame); break;
    case detail_help_id:
    case control_help_command: show_help_topic(frame, help_file_path, 15, help_topic(r.kind)); break;
    case detail_selector_id:
        if (HIWORD(wparam) == CBN_SELCHANGE)
            on_selector_change(frame, r);
        break;
    case detail_lc_category_id:
        if (HIWORD(wparam) == BN_CLICKED && product_variant == floor_variant && !detail_shows_envelope(r)) {
            r.by_combination = !r.by_combination;
            fill_selector(frame, r);
            set_floor_category_factors(r);
            rerender(frame, r);
        }
        break;
    case detail_floor_options_id:
    case detail_frame_options_id:
    case detail_fnd_beam_options_id:
    case detail_pile_cap_options_id:
    case detail_retaining_wall_options_id: on_options(frame, r, id); break;
    case detail_cut_strip_id: on_cut_strip(frame, r); break;
    default: break;
    }
    return 0;
}

LRESULT on_frame_create(HWND frame)
{
    auto* r = new (std::nothrow) detail_request();
    if (!r)
        alloc_failure_exit("detail parameters");
    SetWindowLongPtr(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(r));
    current_detail = r;
    r->index = detail_target.index;
    r->kind = product_variant == fnd_variant ? detail_target.fnd_kind : detail_target.member_kind;
    r->floor = detail_target.floor;
    if (product_variant == fnd_variant) {
        if (r->kind == detail_kind_fnd_beam || r->kind == detail_kind_fnd_beam_alt || tall_kind(r->kind))
            r->fnd_report_options = detail_option_defaults.fnd_report_options;
        if (r->kind == detail_kind_retaining_wall) {
            const int32_t p = detail_target.preferred_lc;
            r->lc = p >= 0 && p < fnd_LC_count && fnd_LC_data[p].solved ? p : std::max(solved_combination(0), 0);
        }
    } else if (product_variant == floor_variant) {
        r->by_combination = r->category = r->lc = 0;
        set_floor_category_factors(*r);
        r->kz_detail_options = detail_option_defaults.kz_detail_options;
    } else {
        r->tlr_detail_options = detail_option_defaults.tlr_detail_options;
        r->lc = frame_detail_start_combination(detail_target.preferred_lc);
    }
    set_title(frame, *r);
    create_client(frame);
    create_controls(frame, *r);
    return 0;
}

LRESULT CALLBACK frame_proc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam)
{
    detail_request* r = record_of(frame);
    if (r)
        current_detail = r;
    switch (message) {
    case WM_CREATE: return on_frame_create(frame);
    case WM_SIZE:
        if (wparam != SIZE_MINIMIZED)
            if (HWND client = client_of(frame))
                MoveWindow(client, 4, 36, std::max<int>(LOWORD(lparam) - 8, 1), std::max<int>(HIWORD(lparam) - 40, 1),
                           TRUE);
        break;
    case WM_COMMAND:
        if (r)
            return on_command(frame, *r, wparam);
        break;
    case WM_CONTEXTMENU: show_context_menu(frame, lparam); return 0;
    case WM_KEYDOWN:
        if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) < 0 && wparam >= 'A' && wparam <= 'Z') {
            open_spreadsheet_by_key(static_cast<int32_t>(wparam));
            return 0;
        }
        if (wparam == VK_ESCAPE) {
            SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(frame), 0);
            return 0;
        }
        if (wparam == VK_F1 && r) {
            show_help_topic(frame, help_file_path, 15, help_topic(r->kind));
            return 0;
        }
        if (wparam == VK_PRIOR || wparam == VK_NEXT || wparam == VK_END || wparam == VK_HOME || wparam == VK_UP ||
            wparam == VK_DOWN || wparam == VK_LEFT || wparam == VK_RIGHT)
            if (HWND client = client_of(frame))
                return SendMessage(client, WM_KEYDOWN, wparam, lparam);
        break;
    case WM_MOUSEWHEEL:
        if (HWND client = client_of(frame))
            SendMessage(client, WM_KEYDOWN, static_cast<short>(HIWORD(wparam)) > 0 ? VK_UP : VK_DOWN, 0);
        return 0;
    case WM_MDIACTIVATE:
        if (reinterpret_cast<HWND>(lparam) == frame) {
            rebuild_results_toolbar(840);
            if (main_toolbar)
                SendMessage(main_toolbar, TB_ENABLEBUTTON, detail_copy_image_id, TRUE);
            status_help_text(0, 0, 0, 0);
        }
        break;
    case detail_refresh_message:
        if (r)
            refresh(frame, *r);
        return 0;
    case WM_DESTROY:
        if (r) {
            release_bitmap(*r);
            SetWindowLongPtr(frame, GWLP_USERDATA, 0);
            delete r;
            current_detail = nullptr;
        }
        break;
    }
    return DefMDIChildProc(frame, message, wparam, lparam);
}

// --- client -----------------------------------------------------------------------------------

void scroll_to(HWND client, detail_request& r, int32_t bar, int32_t offset)
{
    int32_t& current = bar == SB_VERT ? r.scroll_y : r.scroll_x;
    const int32_t change = offset - current;
    if (change == 0)
        return;
    current = offset;
    if (bar == SB_VERT)
        ScrollWindow(client, 0, change, nullptr, nullptr);
    else
        ScrollWindow(client, change, 0, nullptr, nullptr);
    SetScrollPos(client, bar, -offset, TRUE);
}

void on_scroll(HWND client, detail_request& r, int32_t bar, int32_t code, int32_t thumb)
{
    const int32_t content = bar == SB_VERT ? r.content_height : r.content_width;
    const int32_t visible = bar == SB_VERT ? r.client_height : r.client_width;
    const int32_t offset = bar == SB_VERT ? r.scroll_y : r.scroll_x;
    int32_t line = (content - visible) / 10;
    if (line == 0)
        line = 1;
    int32_t page = visible == 0 ? 1 : visible;
    int32_t delta = 0;
    switch (code) {
    case SB_LINEUP: delta = -line; break;
    case SB_LINEDOWN: delta = line; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scroll_to(client, r, bar, -thumb); return;
    default: return;
    }
    if ((delta < 0 ? -delta : delta) <= 0)
        return;
    if (line < 0 || page < 0)
        return;
    scroll_to(client, r, bar, detail_scroll_offset(offset, delta, content, visible));
}

void fit_scroll(HWND client, detail_request& r, int32_t bar)
{
    const int32_t content = bar == SB_VERT ? r.content_height : r.content_width;
    const int32_t visible = bar == SB_VERT ? r.client_height : r.client_width;
    int32_t& offset = bar == SB_VERT ? r.scroll_y : r.scroll_x;
    if (visible < content - 1) {
        const int32_t excess = std::abs(offset) + visible - content;
        if (excess > 0)
            scroll_to(client, r, bar, offset + excess);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = content;
        info.nPage = static_cast<UINT>(visible);
        info.nPos = -offset;
        SetScrollInfo(client, bar, &info, TRUE);
        ShowScrollBar(client, bar, TRUE);
    } else {
        scroll_to(client, r, bar, 0);
        ShowScrollBar(client, bar, FALSE);
    }
}

void on_client_paint(HWND client, const detail_request& r)
{
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(client, &ps);
    if (r.mem_dc) {
        const RECT& a = ps.rcPaint;
        BitBlt(dc, a.left, a.top, a.right - a.left, a.bottom - a.top, r.mem_dc, a.left - r.scroll_x, a.top - r.scroll_y,
               SRCCOPY);
    }
    EndPaint(client, &ps);
}

void on_client_click(HWND client, detail_request& r, int32_t x, int32_t y)
{
    SetFocus(client);
    if (!detail_click_opens_diagrams(r))
        return;
    int32_t column = 0, row = 0;
    detail_diagram_cell(r, x - r.scroll_x, y - r.scroll_y, &column, &row);
    const int32_t code = detail_expand_code(r, column, row);
    WNDCLASS existing{};
    if (code <= 0 || !GetClassInfo(GetModuleHandle(nullptr), expand_class, &existing))
        return;
    detail_target.index = r.index;
    expand_diagram_code = code;
    CreateMDIWindow(expand_class, "", 0, CW_USEDEFAULT, CW_USEDEFAULT, 750, 450, mdi_client_window,
                    GetModuleHandle(nullptr), 0);
}

LRESULT CALLBACK client_proc(HWND client, UINT message, WPARAM wparam, LPARAM lparam)
{
    detail_request* r = record_of(GetParent(client));
    if (r)
        current_detail = r;
    switch (message) {
    case WM_CREATE:
        if (r)
            create_report_bitmap(client, *r);
        return 0;
    case WM_SIZE:
        if (r && wparam != SIZE_MINIMIZED) {
            r->client_width = LOWORD(lparam);
            r->client_height = HIWORD(lparam);
            fit_scroll(client, *r, SB_HORZ);
            fit_scroll(client, *r, SB_VERT);
        }
        return 0;
    case WM_PAINT:
        if (r) {
            on_client_paint(client, *r);
            return 0;
        }
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (r)
            on_scroll(client, *r, message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wparam),
                      static_cast<int16_t>(HIWORD(wparam)));
        return 0;
    case WM_KEYDOWN:
        if (r)
            switch (wparam) {
            case VK_PRIOR:
            case VK_HOME: on_scroll(client, *r, SB_VERT, SB_PAGEUP, 0); break;
            case VK_NEXT:
            case VK_END: on_scroll(client, *r, SB_VERT, SB_PAGEDOWN, 0); break;
            case VK_UP: on_scroll(client, *r, SB_VERT, SB_LINEUP, 0); break;
            case VK_DOWN: on_scroll(client, *r, SB_VERT, SB_LINEDOWN, 0); break;
            case VK_LEFT: on_scroll(client, *r, SB_HORZ, SB_LINEUP, 0); break;
            case VK_RIGHT: on_scroll(client, *r, SB_HORZ, SB_LINEDOWN, 0); break;
            default: break;
            }
        return 0;
    case WM_SETFOCUS:
        if (r) {
            detail_target.index = r->index;
            detail_target.member_kind = r->kind;
            detail_target.floor = r->floor;
        }
        return 0;
    case WM_MOUSEMOVE:
        if (r) {
            int32_t column = 0, row = 0;
            detail_diagram_cell(*r, static_cast<int16_t>(LOWORD(lparam)) - r->scroll_x,
                                static_cast<int16_t>(HIWORD(lparam)) - r->scroll_y, &column, &row);
            const bool hand = column > 0 && row > 0 && !(column == 1 && row == (product_variant == floor_variant ? 2 : 1));
            SetCursor(hand ? LoadCursor(GetModuleHandle(nullptr), "HANDCURSOR") : LoadCursor(nullptr, IDC_ARROW));
        }
        return 0;
    case WM_LBUTTONDOWN:
        if (r)
            on_client_click(client, *r, static_cast<int16_t>(LOWORD(lparam)), static_cast<int16_t>(HIWORD(lparam)));
        return 0;
    }
    return DefWindowProc(client, message, wparam, lparam);
}

}  // namespace

void detail_page_setup(HWND owner) { page_setup(owner); }

LRESULT CALLBACK detail_frame_proc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam)
{
    return frame_proc(frame, message, wparam, lparam);
}

LRESULT CALLBACK detail_client_proc(HWND client, UINT message, WPARAM wparam, LPARAM lparam)
{
    return client_proc(client, message, wparam, lparam);
}

void register_detail_window_classes()
{
    WNDCLASS existing{};
    if (GetClassInfo(GetModuleHandle(nullptr), frame_class, &existing))
        return;
    WNDCLASS frame{};
    frame.lpfnWndProc = frame_proc;
    frame.hInstance = GetModuleHandle(nullptr);
    frame.hCursor = LoadCursor(nullptr, IDC_ARROW);
    frame.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    frame.lpszClassName = frame_class;
    RegisterClass(&frame);
    WNDCLASS client{};
    client.lpfnWndProc = client_proc;
    client.hInstance = GetModuleHandle(nullptr);
    client.hCursor = nullptr;
    client.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    client.lpszClassName = client_class;
    RegisterClass(&client);
}

HWND open_detail_window()
{
    if (!mdi_client_window)
        return nullptr;
    register_detail_window_classes();
    return CreateMDIWindow(frame_class, "", 0, CW_USEDEFAULT, CW_USEDEFAULT, 687, 450, mdi_client_window,
                           GetModuleHandle(nullptr), 0);
}

HWND open_fnd_detail_window(int32_t kind, int32_t index, int32_t preferred_lc)
{
    detail_target.fnd_kind = kind;
    detail_target.member_kind = kind;
    detail_target.index = index;
    detail_target.preferred_lc = preferred_lc;
    return open_detail_window();
}

detail_request* detail_request_of(HWND window)
{
    return window && is_class(window, frame_class) ? record_of(window) : nullptr;
}

detail_page_renderer set_detail_page_renderer(detail_page_renderer next)
{
    const detail_page_renderer old = renderer;
    renderer = next ? next : detail_report_page;
    return old;
}

detail_options_dialog set_detail_options_dialog(detail_options_dialog dialog)
{
    const detail_options_dialog old = options_dialog;
    options_dialog = dialog;
    return old;
}

int32_t step_detail_element(int32_t kind, int32_t from, int32_t step)
{
    int32_t count = 0;
    auto qualifies = [kind](int32_t row) {
        switch (kind) {
        case detail_kind_fnd_beam:
        case detail_kind_fnd_beam_alt: return fnd_beams[row].member_flags != 2;
        case detail_kind_pile_cap: return is_pile_cap_support(row);
        default: return true;
        }
    };
    switch (kind) {
    case detail_kind_fnd_beam:
    case detail_kind_fnd_beam_alt: count = fnd_beam_count; break;
    case detail_kind_strip: count = fnd_strip_count; break;
    case detail_kind_pedestal: count = fnd_pedestal_count; break;
    case detail_kind_pile_cap: count = fnd_point_support_count; break;
    case detail_kind_retaining_wall: count = fnd_retaining_wall_count; break;
    default: return from;
    }
    if (count <= 0)
        return -1;
    const int32_t direction = step < 0 ? -1 : 1;
    int32_t row = std::clamp(from, 0, count - 1);
    for (int32_t k = 0; k < count; ++k) {
        row = (row + direction + count) % count;
        if (qualifies(row))
            return row;
    }
    return -1;
}

void detail_window_title(const detail_request& r, char* title, size_t size)
{
    if (product_variant != fnd_variant) {
        std::snprintf(title, size, "%s", program_detail_title(r).c_str());
        return;
    }
    std::string label;
    const char* format = "Detail Report for %s";
    switch (r.kind) {
    case detail_kind_fnd_beam:
    case detail_kind_fnd_beam_alt:
        if (r.index >= 0 && r.index < fnd_beam_count)
            label = trimmed_field(fnd_beams[r.index].label, sizeof fnd_beams[0].label, true);
        break;
    case detail_kind_strip:
        format = "Detail Report for Design Strip %s";
        if (r.index >= 0 && r.index < fnd_strip_count)
            label = trimmed_field(fnd_strips[r.index].label, sizeof fnd_strips[0].label, true);
        break;
    case detail_kind_pedestal:
        format = "Detail Report for Pedestal %s";
        if (r.index >= 0 && r.index < fnd_pedestal_count)
            label = point_label(fnd_pedestals[r.index].point);
        break;
    case detail_kind_pile_cap:
        format = "Detail Report for Pile Cap %s";
        if (r.index >= 0 && r.index < fnd_point_support_count)
            label = point_label(fnd_point_supports[r.index].point);
        break;
    case detail_kind_retaining_wall:
        format = "Detail Report for Retaining Wall %s";
        if (fnd_retainingwall_values && r.index >= 0 && r.index < fnd_retaining_wall_count)
            label = trimmed_field(fnd_retainingwall_values[r.index].label, sizeof fnd_retainingwall_values[0].label, true);
        break;
    default:
        format = "Detail Report for Design Cut %s";
        label = trimmed_field(current_cut_label, sizeof current_cut_label, true);
        break;
    }
    std::snprintf(title, size, format, label.c_str());
}

void detail_diagram_cell(const detail_request& r, int32_t x, int32_t y, int32_t* column, int32_t* row)
{
    *column = 0;
    *row = 0;
    for (int32_t c = 1; c <= 3; ++c)
        if (r.diagram_x[c - 1] < x && x < r.diagram_x[c])
            *column = c;
    for (int32_t k = 1; k <= 4; ++k)
        if (r.diagram_y[k - 1] < y && y < r.diagram_y[k])
            *row = k;
    const bool outer_rows_off = product_variant == fnd_variant || concrete_frame_member_rows_limited(r);
    if (outer_rows_off && (*row == 1 || *row == 4))
        *row = 0;
}

int32_t detail_scroll_offset(int32_t offset, int32_t delta, int32_t content, int32_t client)
{
    int32_t next = offset - delta;
    if (next > 0)
        next = 0;
    if (-next + client > content)
        next = std::min(0, client - content);
    return next;
}
