#include "app/frame_dialogs.h"

#include "app/drawing_resources.h"
#include "app/frame_dialogs_common.h"
#include "app/main_frame.h"
#include "core/product_variant.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

int32_t single_combination_choice = 0;

int32_t sketch_number = -1;
int32_t no_sketch_number = 0;
char sketch_prefix[sketch_prefix_length + 2] = "";
char print_comments[print_comments_length + 1] = "";

int32_t print_cancelled = 0;
HWND printing_dialog_window = nullptr;

int32_t detail_report_member = 0;

diaphragm_report_link* diaphragm_reports = nullptr;
HWND diaphragm_report_dialog = nullptr;
int32_t last_reviewed_diaphragm = -1;

// ---------------------------------------------------------------------------------------------
// Look and placement

bool is_frame_dialog_colour(UINT message)
{
    return message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC ||
           message == WM_CTLCOLORBTN || message == WM_CTLCOLOREDIT ||
           message == WM_CTLCOLORLISTBOX;
}

INT_PTR frame_dialog_paint(WPARAM dc, COLORREF colour)
{
    HDC device = reinterpret_cast<HDC>(dc);
    SetTextColor(device, colour);
    SetBkColor(device, RGB(192, 192, 192));
    HBRUSH brush = palette_brushes[colour_light_grey];
    if (!brush)
        brush = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    return reinterpret_cast<INT_PTR>(brush);
}

static RECT area_of(HWND area)
{
    RECT rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (area && IsWindow(area))
        GetWindowRect(area, &rect);
    return rect;
}

void centre_dialog_over(HWND dialog, HWND area)
{
    const RECT outer = area_of(area);
    RECT frame = {};
    GetWindowRect(dialog, &frame);
    const int x = outer.left + (outer.right - outer.left - (frame.right - frame.left)) / 2;
    const int y = outer.top + (outer.bottom - outer.top - (frame.bottom - frame.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void place_dialog_below_top(HWND dialog, HWND area, int below)
{
    const RECT outer = area_of(area);
    RECT frame = {};
    GetWindowRect(dialog, &frame);
    const int x = outer.left + (outer.right - outer.left - (frame.right - frame.left)) / 2;
    SetWindowPos(dialog, nullptr, x, outer.top + below, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT item_rect(HWND dialog, int id)
{
    RECT rect = {};
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return rect;
    GetWindowRect(item, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ScreenToClient(dialog, &corners[0]);
    ScreenToClient(dialog, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// ---------------------------------------------------------------------------------------------
// Kernels

double clamp_print_scale(double value)
{
    if (value == 0.0)
        return 1.0;
    if (!(value >= 0.1))  // also catches NaN
        return 0.1;
    if (value > 10.0)
        return 10.0;
    return value;
}

void parse_sketch_number(const char* text, int32_t* number, int32_t* blank)
{
    while (*text == ' ')
        ++text;
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    char trimmed[64] = "";
    if (length >= sizeof trimmed)
        length = sizeof trimmed - 1;
    std::memcpy(trimmed, text, length);
    trimmed[length] = '\0';

    if (trimmed[0] == '\0') {
        *blank = 1;
        return;
    }
    const long long value = std::strtoll(trimmed, nullptr, 10);
    // atoi gives 0 for text that is no number; only a leading "0" makes 0 a real answer.
    if (value == 0 && trimmed[0] != '0') {
        *blank = 1;
        return;
    }
    *blank = 0;
    if (value < 0)
        *number = 1;
    else
        *number = value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

void reset_frame_dialog_state()
{
    solution_kind = solution_single;
    single_combination_choice = 0;
    print_title_bar = 1;
    print_symbol_scale = 0.5;
    print_text_scale = 0.5;
    sketch_number = -1;
    no_sketch_number = 0;
    sketch_prefix[0] = '\0';
    print_comments[0] = '\0';
    print_cancelled = 0;
    detail_report_member = 0;
    last_reviewed_diaphragm = -1;
}

// ---------------------------------------------------------------------------------------------
// The list of open diaphragm reports

int32_t diaphragm_report_count(const diaphragm_report_link* any)
{
    if (!any)
        return 0;
    int32_t count = 0;
    for (const diaphragm_report_link* link = any->first; link; link = link->next)
        ++count;
    return count;
}

diaphragm_report_link* diaphragm_report_at(diaphragm_report_link* any, int32_t n)
{
    if (!any || n < 0)
        return nullptr;
    diaphragm_report_link* link = any->first;
    for (int32_t i = 0; link && i < n; ++i)
        link = link->next;
    return link;
}

diaphragm_report_link* diaphragm_report_append(diaphragm_report_link*& list,
                                               const diaphragm_report_link& record)
{
    auto* added = static_cast<diaphragm_report_link*>(std::calloc(1, sizeof(diaphragm_report_link)));
    if (!added)
        return nullptr;
    added->window = record.window;
    added->diaphragm = record.diaphragm;
    if (!list) {
        added->first = added;
        list = added;
        return added;
    }
    diaphragm_report_link* last = list->first;
    while (last->next)
        last = last->next;
    added->first = list->first;
    added->previous = last;
    last->next = added;
    return added;
}

void clear_diaphragm_reports()
{
    diaphragm_report_link* link = diaphragm_reports ? diaphragm_reports->first : nullptr;
    while (link) {
        diaphragm_report_link* next = link->next;
        std::free(link);
        link = next;
    }
    diaphragm_reports = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Entry points

INT_PTR run_new_model_dialog(HWND owner)
{
    const char* name = product_variant == 3   ? "FNDNEWFILEDLG"
                       : product_variant == 0 ? "KZNEWFILEDLG"
                                              : "NEWFILEDLG";
    return DialogBox(GetModuleHandle(nullptr), name, owner, new_model_dialog_proc);
}

INT_PTR run_solve_choices(HWND owner)
{
    return DialogBox(GetModuleHandle(nullptr), "SOLVEBUTTONDLG", owner, solve_choices_proc);
}

INT_PTR run_print_options(HWND owner)
{
    return DialogBox(GetModuleHandle(nullptr), "PRNDLG", owner, print_options_dialog_proc);
}

INT_PTR run_member_detail_report(HWND owner)
{
    return DialogBox(GetModuleHandle(nullptr), "DETAILDLG", owner, member_detail_report_proc);
}

HWND open_diaphragm_report_dialog(HWND owner)
{
    if (diaphragm_report_dialog && IsWindow(diaphragm_report_dialog))
        DestroyWindow(diaphragm_report_dialog);
    diaphragm_report_dialog = nullptr;
    HWND dialog = CreateDialog(GetModuleHandle(nullptr), MAKEINTRESOURCE(3477), owner,
                               diaphragm_report_dialog_proc);
    return dialog && IsWindow(dialog) ? dialog : nullptr;
}
