#include "tools/fnd_tool_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/drawing_resources.h"
#include "app/help_launcher.h"
#include "core/frame_windows.h"
#include "core/message_pump.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "platform/commctrl.h"
#include "settings/product_setup.h"
#include "tools/tab_strip.h"
#include "tools/tool_dialogs.h"
#include "view/model_view_window.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

namespace {

constexpr COLORREF silver = RGB(192, 192, 192);
constexpr int32_t first_offset = 40;  // pixels from the MDI child's corner at the first opening

bool is_use_box(int32_t id, const int32_t* use_ids, int32_t use_count)
{
    for (int32_t i = 0; i < use_count; ++i)
        if (use_ids[i] == id)
            return true;
    return false;
}

INT_PTR paint_colours(HWND control, HDC dc, const int32_t* use_ids, int32_t use_count)
{
    const int32_t id = control ? GetDlgCtrlID(control) : 0;
    COLORREF text = RGB(0, 0, 0);
    if (id == tool_apply_group_id)
        text = RGB(255, 0, 0);
    else if (id >= 450 && id <= 459)
        text = RGB(0, 0, 255);
    else if (is_use_box(id, use_ids, use_count) && SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
        text = RGB(255, 0, 0);
    SetTextColor(dc, text);
    SetBkColor(dc, silver);
    return reinterpret_cast<INT_PTR>(dialog_grey_brush);
}

}  // namespace

HWND open_tool_tab(const fnd_tool_kind& tool, int32_t tab)
{
    if (tab != 0 && tab != 1)
        return nullptr;
    if (tool_dialog)
        close_fnd_tool_dialog(tool_dialog);
    HWND parent = active_mdi_child();
    tool_dialog = CreateDialog(GetModuleHandle(nullptr), tool.templates[tab], parent, tool.procedures[tab]);
    if (tool_dialog)
        ShowWindow(tool_dialog, SW_SHOW);
    return tool_dialog;
}

void begin_tool_dialog(HWND dialog, const fnd_tool_kind& tool, int32_t tab)
{
    const fnd_tool_memory& memory = *tool.memory;
    RECT r;
    GetWindowRect(dialog, &r);
    int32_t left = memory.left, top = memory.top;
    if (memory.left == -1) {
        left = top = first_offset;
        if (HWND child = active_mdi_child()) {
            RECT c;
            GetWindowRect(child, &c);
            left = c.left + first_offset;
            top = c.top + first_offset;
        }
    }
    HWND parent = GetParent(dialog);
    POINT corner = {left, top};
    if (parent && (GetWindowLongPtr(dialog, GWL_STYLE) & WS_CHILD))
        ScreenToClient(parent, &corner);
    MoveWindow(dialog, corner.x, corner.y, r.right - r.left, r.bottom - r.top, TRUE);
    create_tab_strip(dialog, 2, tab, tool.tab_captions);
}

void switch_tool_tab(HWND dialog, const fnd_tool_kind& tool, int32_t tab)
{
    fnd_tool_memory& memory = *tool.memory;
    memory.tab = tab;
    RECT r;
    GetWindowRect(dialog, &r);
    memory.left = r.left;
    memory.top = r.top;
    close_fnd_tool_dialog(dialog);
    open_tool_tab(tool, tab);
}

bool tool_dialog_common(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, const fnd_tool_kind& tool,
                        int32_t tab, const int32_t* use_ids, int32_t use_count, INT_PTR* result)
{
    *result = 0;
    switch (message) {
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        if (!header || header->idFrom != static_cast<UINT_PTR>(tool_tab_strip_id))
            return false;
        if (header->code == TCN_SELCHANGE) {
            const int32_t chosen = static_cast<int32_t>(SendMessage(header->hwndFrom, TCM_GETCURSEL, 0, 0));
            if (chosen != tab)
                switch_tool_tab(dialog, tool, chosen);
        }
        *result = TRUE;
        return true;
    }
    case WM_HELP:
        show_help_topic(dialog, help_file_path, help_context_command, tool.help_topics[tab]);
        *result = TRUE;
        return true;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
        *result = paint_colours(reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam), use_ids, use_count);
        return true;
    case WM_COMMAND: {
        const int32_t id = LOWORD(wparam);
        if (id == tool_help_id) {
            show_help_topic(dialog, help_file_path, help_context_command, tool.help_topics[tab]);
            *result = TRUE;
            return true;
        }
        if (id == tool_clear_use_id) {
            for (int32_t i = 0; i < use_count; ++i)
                set_use_box(dialog, use_ids[i], 0);
            *result = TRUE;
            return true;
        }
        if (is_use_box(id, use_ids, use_count) && HIWORD(wparam) == BN_CLICKED) {
            set_use_box(dialog, id, IsDlgButtonChecked(dialog, id) == BST_CHECKED);
            *result = TRUE;
            return true;
        }
        return false;
    }
    }
    return false;
}

void finish_tool_apply(HWND dialog, fnd_tool_memory& memory)
{
    if (IsDlgButtonChecked(dialog, tool_keep_open_id) == BST_CHECKED) {
        memory.keep_open = 1;
        return;
    }
    memory.keep_open = 0;
    close_fnd_tool_dialog(dialog);
}

void close_fnd_tool_dialog(HWND dialog)
{
    if (dialog == tool_dialog)
        tool_dialog = nullptr;
    close_tool_dialog(dialog);
}

void read_prefix_field(HWND dialog, int32_t id, char* slot)
{
    char text[prefix_characters + 1] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    std::memcpy(slot, text, sizeof text);
}

void show_prefix_field(HWND dialog, int32_t id, const char* slot)
{
    char text[prefix_characters + 1];
    std::snprintf(text, sizeof text, "%s", slot);
    SetDlgItemText(dialog, id, text);
}

double read_number_field(HWND dialog, int32_t id)
{
    char text[64] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end == text ? 0.0 : value;
}

void show_number_field(HWND dialog, int32_t id, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    SetDlgItemText(dialog, id, text);
}

void fill_concrete_material_list(HWND dialog, int32_t id, int32_t selected)
{
    SendDlgItemMessage(dialog, id, CB_RESETCONTENT, 0, 0);
    for (int32_t i = 0; mat_conc_data && i < mat_conc_count; ++i) {
        char label[label_size];
        std::snprintf(label, sizeof label, "%s", mat_conc_data[i].label);
        SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label));
    }
    SendDlgItemMessage(dialog, id, CB_SETCURSEL, selected, 0);
}

int32_t list_choice(HWND dialog, int32_t id)
{
    const LRESULT chosen = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
    return chosen < 0 ? 0 : static_cast<int32_t>(chosen);
}

void set_use_box(HWND dialog, int32_t id, int32_t checked)
{
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
    HFONT font = checked ? bold_program_font : medium_font;
    if (font)
        SendDlgItemMessage(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetDlgItemText(dialog, id, "Use?");
}

void show_apply_choice(HWND dialog, int32_t apply_to_selected)
{
    CheckRadioButton(dialog, tool_apply_selected_id, tool_apply_clicking_id,
                     apply_to_selected == 1 ? tool_apply_selected_id : tool_apply_clicking_id);
}

void warn_no_use_boxes()
{
    MessageBox(mdi_client_window,
               "No \"Use?\" boxes have been checked! Before any entries on this panel\n"
               "can be Applied, the appropriate \"Use?\" boxes must be checked!\n\n"
               "Click \"Close\" to close this panel without Applying anything.",
               "", MB_OK | MB_ICONWARNING);
}

void mark_model_changed()
{
    solution_state = 0;
    model_saved = 0;
}

void redraw_active_model_view()
{
    HWND child = active_mdi_child();
    if (!child || !view_of_window(child))
        return;
    redraw_view(GetDlgItem(child, view_client_control));
}

void show_tool_status(const char* text)
{
    set_status_text(0, text);
}

void press_edit_tool_button(int32_t id)
{
    if (current_view && current_view->edit_toolbar)
        SendMessage(current_view->edit_toolbar, TB_PRESSBUTTON, id, TRUE);
}
