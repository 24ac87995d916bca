#include "app/control_builders.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"

#include <cstdio>
#include <strings.h>

WNDPROC recorded_control_procs[control_kind_count] = {};

namespace {

struct control_sample {
    const char* class_name;
    DWORD style;
    DWORD ex_style;
};
constexpr control_sample control_samples[control_kind_count] = {
    {"EDIT", 0, WS_EX_CLIENTEDGE},
    {"EDIT", WS_BORDER | WS_TABSTOP, 0},
    {"EDIT", WS_BORDER | ES_AUTOHSCROLL, 0},
    {"COMBOBOX", CBS_DROPDOWNLIST, 0},
    {"BUTTON", BS_PUSHBUTTON, 0},
    {"BUTTON", BS_CHECKBOX, 0},
    {"BUTTON", BS_OWNERDRAW, 0},
    {"BUTTON", BS_RADIOBUTTON, 0},
};

HWND make_control(const char* class_name, const char* text, DWORD style, DWORD ex_style, int x, int y, int width,
                  int height, HWND parent, int32_t id)
{
    HWND control = CreateWindowEx(ex_style, class_name, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                  (HMENU)(INT_PTR)id, GetModuleHandle(nullptr), nullptr);
    if (control && dialog_font)
        SendMessage(control, WM_SETFONT, (WPARAM)dialog_font, 0);
    return control;
}

void subclass(HWND control)
{
    if (control)
        SetWindowLongPtr(control, GWLP_WNDPROC, (LONG_PTR)dialog_control_proc);
}

WNDPROC procedure_for(HWND window)
{
    char name[16] = "";
    GetClassName(window, name, sizeof name);
    const DWORD style = (DWORD)GetWindowLong(window, GWL_STYLE);
    for (int32_t kind = 0; kind < control_kind_count; ++kind) {
        const control_sample& sample = control_samples[kind];
        if (strcasecmp(name, sample.class_name) != 0 || !recorded_control_procs[kind])
            continue;
        if (strcasecmp(name, "BUTTON") == 0 && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX && kind != check_box)
            continue;
        return recorded_control_procs[kind];
    }
    return nullptr;
}

}  // namespace

void record_control_procs(HWND frame)
{
    for (int32_t kind = 0; kind < control_kind_count; ++kind) {
        const control_sample& sample = control_samples[kind];
        HWND control = CreateWindowEx(sample.ex_style, sample.class_name, "", WS_CHILD | sample.style, 0, 0, 10, 10,
                                      frame, nullptr, GetModuleHandle(nullptr), nullptr);
        if (!control)
            continue;
        recorded_control_procs[kind] = (WNDPROC)GetWindowLongPtr(control, GWLP_WNDPROC);
        DestroyWindow(control);
    }
}

LRESULT CALLBACK dialog_control_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (WNDPROC previous = procedure_for(window))
        return CallWindowProc(previous, window, message, wparam, lparam);
    return DefWindowProc(window, message, wparam, lparam);
}

void create_labeled_edit(HWND parent, int32_t edit_id, double number, int32_t integer, const char* text, int32_t kind,
                         int32_t label_left, int32_t edit_left, int32_t top, int32_t edit_width, int32_t height,
                         int32_t units_width, const char* label_text, int32_t units_id, const char* units_text,
                         int32_t label_id)
{
    make_control("STATIC", label_text ? label_text : "", SS_RIGHT, 0, label_left + 2, top + 2,
                 edit_left - label_left - 4, height, parent, label_id);
    char value[64] = "";
    if (kind == 1)
        std::snprintf(value, sizeof value, "%s", format_spread_number(number));
    else if (kind == 2)
        std::snprintf(value, sizeof value, "%d", integer);
    else if (kind == 3)
        std::snprintf(value, sizeof value, "%s", text ? text : "");
    subclass(make_control("EDIT", value, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, edit_left, top,
                          edit_width, height, parent, edit_id));
    if (units_text && units_text[0])
        make_control("STATIC", units_text, 0, 0, edit_left + edit_width + 2, top + 2, units_width - 2, height, parent,
                     units_id);
}

void create_check_box(HWND parent, int32_t id, int32_t checked, int32_t left, int32_t top, int32_t width,
                      int32_t height, const char* text, int32_t label_left, const char* label_text)
{
    HWND box = make_control("BUTTON", text ? text : "", BS_AUTOCHECKBOX | WS_TABSTOP, 0, left, top, width, height,
                            parent, id);
    subclass(box);
    if (box && checked)
        SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    if (label_text && label_text[0])
        make_control("STATIC", label_text, SS_RIGHT, 0, label_left, top + 2, left - label_left - 4, height, parent, -1);
}
