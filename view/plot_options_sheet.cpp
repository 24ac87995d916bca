#include "view/plot_options_sheet.h"

#include <cstdio>
#include <memory>

#include "app/drawing_resources.h"
#include "app/help_launcher.h"
#include "core/product_variant.h"
#include "platform/commctrl.h"
#include "platform/gdi.h"
#include "platform/property_sheet.h"
#include "platform/windows.h"
#include "settings/product_setup.h"
#include "view/model_view_window.h"
#include "view/plot_options.h"
#include "view/results_choice.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

int32_t plot_options_last_page[3] = {0, 0, 0};
HWND plot_options_window = nullptr;
view_record* plot_options_undo_copy = nullptr;
int32_t plot_options_changed = 0;
int32_t plot_options_applied = 0;

namespace {

constexpr int32_t plot_default_button = 5732;  // "Make the Current Plot Settings the Default"

struct page_kind {
    const char* name;
    int32_t help_topic;
};

const page_kind frame_2d_pages[] = {{"JOINTDLG2D", 310}, {"MEMBERDLG", 311}, {"PLATEDLG", 312},
                                    {"WALLPANELDLG", 317}, {"LOADSDLG2D", 313}, {"DEFLECTDLG", 314},
                                    {"MISCDLG2D", 315}};
const page_kind frame_3d_pages[] = {{"JOINTDLG", 310},     {"MEMBERDLG", 311},  {"PLATEDLG", 312},
                                    {"WALLPANELDLG", 317}, {"SOLIDDLG", 316},   {"LOADSDLG", 313},
                                    {"DEFLECTDLG", 314},   {"MISCDLG", 315}};
const page_kind foundation_pages[] = {{"FNDJOINTDLG", 9512}, {"FNDMEMBERDLG", 9513},    {"FNDSLABDLG", 9514},
                                      {"FNDLOADSDLG", 9515}, {"FNDDEFLECTDLG", 314},    {"DESIGNSTRIPSDLG", 9516},
                                      {"FNDMISCDLG", 315}};
const page_kind floor_pages[] = {{"KZMEMBERDLG", 6200}, {"KZOTHERDLG", 6201}, {"KZLOADSDLG", 6202},
                                 {"KZMISCDLG", 6204}};

int32_t family()
{
    return product_variant == 3 ? 1 : (product_variant == 0 ? 2 : 0);
}

const page_kind* program_pages(int32_t* count)
{
    switch (product_variant) {
    case 0: *count = 4; return floor_pages;
    case 1: *count = 7; return frame_2d_pages;
    case 2: *count = 8; return frame_3d_pages;
    }
    *count = 7;
    return foundation_pages;
}

int32_t page_index(HWND page) { return static_cast<int32_t>(GetWindowLongPtr(page, GWLP_USERDATA)); }

// The results group is offered when results can be shown and do not follow the results toolbar.
void enable_results_group(HWND page)
{
    const bool same = current_view && current_view->display_options.same_lc_for_loads;
    enable_group_controls(page, program_results_allowed() && !same ? 1 : 0);
}

void pass_results_choice(HWND page)
{
    if (product_variant == 3)
        update_results_toolbar_choice(page, current_view, program_results_allowed());
    else
        apply_page_results_combination(page, current_view, program_results_allowed());
}

// The view's picture painted again over its whole square and its client window invalidated.
void repaint_view()
{
    if (!plot_options_window)
        return;
    redraw_view(GetDlgItem(plot_options_window, view_client_control));
    plot_options_applied = 1;
}

void show_page_help(HWND page)
{
    int32_t count = 0;
    const page_kind* pages = program_pages(&count);
    const int32_t index = page_index(page);
    if (index >= 0 && index < count)
        show_help_topic(page, help_file_path, 15, pages[index].help_topic);
}

LRESULT on_notify(HWND page, const NMHDR& header)
{
    switch (header.code) {
    case PSN_SETACTIVE:
        plot_options_last_page[family()] = page_index(page);
        set_lc_combo_selection(page, 0);
        enable_results_group(page);
        return 0;
    case PSN_KILLACTIVE:
        // Pages read their own controls back here; the results choice is common to all.
        plot_options_changed = 1;
        pass_results_choice(page);
        return 0;
    case PSN_APPLY:
        SendMessage(GetParent(page), PSM_UNCHANGED, reinterpret_cast<WPARAM>(page), 0);
        if (plot_options_changed) {
            repaint_view();
            plot_options_changed = 0;
        }
        return PSNRET_NOERROR;
    case PSN_QUERYCANCEL:
        if (current_view && plot_options_undo_copy)
            *current_view = *plot_options_undo_copy;
        if (plot_options_applied)
            repaint_view();
        return 0;
    case PSN_HELP:
        show_page_help(page);
        return 0;
    }
    return 0;
}

bool is_blue_control(HWND control)
{
    const int32_t id = GetDlgCtrlID(control);
    return id == page_results_label || (id >= 450 && id <= 459);
}

} // namespace

INT_PTR CALLBACK plot_page_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (plot_options_window)
        if (view_record* view = view_of_window(plot_options_window))
            current_view = view;
    switch (message) {
    case WM_INITDIALOG: {
        const int32_t index = static_cast<int32_t>(reinterpret_cast<const PROPSHEETPAGE*>(lparam)->lParam);
        SetWindowLongPtr(page, GWLP_USERDATA, index);
        plot_options_last_page[family()] = index;
        set_lc_combo_selection(page, 1);
        enable_results_group(page);
        return TRUE;
    }
    case WM_NOTIFY:
        SetWindowLongPtr(page, DWLP_MSGRESULT, on_notify(page, *reinterpret_cast<const NMHDR*>(lparam)));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == plot_default_button && HIWORD(wparam) == BN_CLICKED) {
            // The Misc page's button: the view's settings become every new view's.
            if (current_view)
                write_plot_options(*current_view);
            return TRUE;
        }
        // A choice in an option control makes Apply available.
        if (HIWORD(wparam) == BN_CLICKED || HIWORD(wparam) == CBN_SELCHANGE)
            SendMessage(GetParent(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
        return TRUE;
    case WM_HELP:
        show_page_help(page);
        return TRUE;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wparam);
        SetTextColor(dc, message != WM_CTLCOLORDLG && is_blue_control(reinterpret_cast<HWND>(lparam))
                             ? RGB(0, 0, 255)
                             : RGB(0, 0, 0));
        SetBkColor(dc, RGB(192, 192, 192));
        return reinterpret_cast<INT_PTR>(dialog_grey_brush);
    }
    }
    return FALSE;
}

void open_plot_options(HWND window)
{
    view_record* view = view_of_window(window);
    if (!view)
        return;
    int32_t count = 0;
    const page_kind* kinds = program_pages(&count);
    PROPSHEETPAGE pages[8] = {};
    for (int32_t i = 0; i < count; ++i) {
        pages[i].dwSize = sizeof(PROPSHEETPAGE);
        pages[i].dwFlags = PSP_HASHELP;
        pages[i].hInstance = GetModuleHandle(nullptr);
        pages[i].pszTemplate = kinds[i].name;
        pages[i].pfnDlgProc = plot_page_proc;
        pages[i].lParam = i;
    }
    const int32_t start = plot_options_last_page[family()];
    PROPSHEETHEADER header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP | PSH_NOCONTEXTHELP;
    header.hwndParent = window;
    header.hInstance = GetModuleHandle(nullptr);
    header.pszCaption = "Set Options for Current View";
    header.nPages = count;
    header.nStartPage = start >= 0 && start < count ? start : 0;
    header.ppsp = pages;

    auto undo_copy = std::make_unique<view_record>(*view);
    plot_options_undo_copy = undo_copy.get();
    plot_options_applied = 0;
    plot_options_window = window;
    PropertySheet(&header);
    plot_options_undo_copy = nullptr;
    plot_options_window = nullptr;
    if (product_variant == 0)
        layout_legends(window, -1);
    view->tool_command = 5601;
}

HWND create_percent_slider(HWND page, int32_t id, int32_t x, int32_t y, int32_t percent)
{
    HWND slider = CreateWindowEx(0, TRACKBAR_CLASS, "", WS_CHILD | WS_VISIBLE | TBS_FIXEDLENGTH | TBS_TOP | TBS_AUTOTICKS,
                                 x, y, 50, 18, page, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandle(nullptr), nullptr);
    if (!slider)
        return nullptr;
    SendMessage(slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessage(slider, TBM_SETTHUMBLENGTH, 15, 0);
    SendMessage(slider, TBM_SETPOS, TRUE, percent / 10);
    return slider;
}

int32_t percent_slider_scroll(HWND page, WPARAM wparam, LPARAM lparam, int32_t label_id)
{
    const int32_t request = LOWORD(wparam);
    if (request == TB_ENDTRACK)
        return -1;
    int32_t position = 0;
    if (request == TB_THUMBTRACK || request == TB_THUMBPOSITION)
        position = static_cast<int16_t>(HIWORD(wparam));
    else
        position = static_cast<int32_t>(SendMessage(reinterpret_cast<HWND>(lparam), TBM_GETPOS, 0, 0));
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", position * 10);
    SetDlgItemText(page, label_id, text);
    SendMessage(GetParent(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
    return position;
}
