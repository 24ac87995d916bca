// The dialog manager: building dialogs from templates, modal and modeless, EndDialog and the
// dialog class's procedure DefDlgProc.
#include "platform/internal/dialog_internal.h"

#include "platform/edit_controls.h"
#include "platform/gdi.h"
#include "platform/internal/window_internal.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/testing_core.h"

#include <algorithm>
#include <map>

namespace {

struct dialog_record {
    bool ended = false;
    INT_PTR result = 0;
    HFONT font = nullptr;
    bool own_font = false;
    int base_x = 8;
    int base_y = 16;
    HWND focus_saved = nullptr;
    int default_id = 0;
    HWND owner_disabled = nullptr;  // the owner a modal loop disabled, enabled again by EndDialog
    bool active_at_end = false;     // the dialog had the activation when EndDialog hid it
    std::string name;
};

std::map<HWND, dialog_record>& dialogs()
{
    static std::map<HWND, dialog_record> records;
    return records;
}

dialog_record* record_of(HWND dialog)
{
    auto it = dialogs().find(dialog);
    return it == dialogs().end() ? nullptr : &it->second;
}

void forget_all_dialogs(bool)
{
    dialogs().clear();
}

// ---------------------------------------------------------------------------------------------
// Fonts and dialog units.

struct base_units {
    int x;
    int y;
};

// Win32's rule: the average width of the 52 letters, rounded, and the font's height.
base_units units_of_font(HFONT font)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    GetTextExtentPoint32(dc, letters, 52, &extent);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    base_units units{static_cast<int>((extent.cx + 26) / 52), static_cast<int>(metrics.tmHeight)};
    if (units.x <= 0) units.x = 8;
    if (units.y <= 0) units.y = 16;
    return units;
}

HFONT font_for(const plat_dialog_plan& plan)
{
    if (!(plan.style & DS_SETFONT) || plan.font_face.empty())
        return nullptr;
    int height = -static_cast<int>((plan.font_size * 96 + 36) / 72);
    return CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, plan.font_face.c_str());
}

RECT to_pixels(const base_units& units, short x, short y, short cx, short cy)
{
    auto scale = [](int value, int unit, int per) { return (value * unit + (value >= 0 ? per / 2 : -per / 2)) / per; };
    RECT r{scale(x, units.x, 4), scale(y, units.y, 8), 0, 0};
    r.right = r.left + scale(cx, units.x, 4);
    r.bottom = r.top + scale(cy, units.y, 8);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Creation.

struct dialog_window_params {
    DWORD style;
    DWORD ex_style;
    HWND parent_or_owner;
    bool visible;
};

dialog_window_params window_params(const plat_dialog_plan& plan, HWND parent)
{
    dialog_window_params p{plan.style, plan.ex_style, parent, (plan.style & WS_VISIBLE) != 0};
    p.style &= ~WS_VISIBLE;
    if (p.style & DS_MODALFRAME)
        p.ex_style |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
    if (p.style & DS_CONTROL) {
        p.style &= ~(WS_CAPTION | WS_SYSMENU);
        p.ex_style |= WS_EX_CONTROLPARENT;
    }
    if (!(p.style & WS_CHILD) && parent)
        p.parent_or_owner = GetAncestor(parent, GA_ROOT);
    return p;
}

// The window rectangle: the template's client size in dialog units, placed relative to the
// parent's (owner's) client area, centred on request, kept on the screen for popups.
RECT window_rect_for(const plat_dialog_plan& plan, const dialog_window_params& p, const base_units& units,
                     bool has_menu)
{
    RECT r = to_pixels(units, plan.x, plan.y, plan.cx, plan.cy);
    RECT frame{0, 0, r.right - r.left, r.bottom - r.top};
    AdjustWindowRectEx(&frame, p.style, has_menu && !(p.style & WS_CHILD), p.ex_style);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    POINT at{r.left, r.top};
    if (p.style & WS_CHILD)
        return RECT{at.x, at.y, at.x + width, at.y + height};
    if (p.parent_or_owner && !(p.style & DS_ABSALIGN))
        ClientToScreen(p.parent_or_owner, &at);
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    if (p.style & DS_CENTER) {
        at.x = work.left + (work.right - work.left - width) / 2;
        at.y = work.top + (work.bottom - work.top - height) / 2;
    } else if (p.style & DS_CENTERMOUSE) {
        POINT cursor{};
        GetCursorPos(&cursor);
        at.x = cursor.x - width / 2;
        at.y = cursor.y - height / 2;
    }
    at.x = std::max(work.left, std::min<LONG>(at.x, work.right - width));
    at.y = std::max(work.top, std::min<LONG>(at.y, work.bottom - height));
    return RECT{at.x, at.y, at.x + width, at.y + height};
}

HMENU menu_for(HINSTANCE instance, const plat_dialog_plan& plan)
{
    if (!plan.has_menu)
        return nullptr;
    return LoadMenu(instance, plan.menu_name.empty() ? MAKEINTRESOURCE(plan.menu_id) : plan.menu_name.c_str());
}

bool create_items(HWND dialog, HINSTANCE instance, const plat_dialog_plan& plan, const base_units& units,
                  HFONT font)
{
    for (const plat_dialog_item_plan& item : plan.items) {
        RECT r = to_pixels(units, item.x, item.y, item.cx, item.cy);
        LPCSTR text = item.text_is_id ? MAKEINTRESOURCE(item.text_id) : item.text.c_str();
        HWND control = CreateWindowEx(item.ex_style | WS_EX_NOPARENTNOTIFY, item.class_name.c_str(), text,
                                      (item.style | WS_CHILD) & ~WS_POPUP, r.left, r.top, r.right - r.left,
                                      r.bottom - r.top, dialog,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
        if (!IsWindow(dialog))
            return false;
        if (!control) {
            if (plan.style & DS_NOFAILCREATE)
                continue;
            return false;
        }
        if (font)
            SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return true;
}

int first_default_button_id(HWND dialog)
{
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            return GetDlgCtrlID(c);
    return 0;
}

bool send_init_dialog(HWND dialog, LPARAM param)
{
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    LRESULT give_focus = SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(dialog))
        return false;
    dialog_record* record = record_of(dialog);
    if (give_focus && record) {
        // The first tab stop as it is now: the procedure may have changed the controls.
        first = GetNextDlgTabItem(dialog, nullptr, FALSE);
        if (IsWindowVisible(dialog))
            plat_dialog_set_focus(dialog, first);
        else
            record->focus_saved = first;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// DefDlgProc's own handling.

bool result_is_direct(UINT message)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG: return true;
    }
    return false;
}

bool usable(HWND dialog, HWND control)
{
    return control && IsWindow(control) && IsChild(dialog, control) && IsWindowVisible(control) &&
           IsWindowEnabled(control);
}

void restore_focus(HWND dialog, dialog_record* record)
{
    HWND target = record && usable(dialog, record->focus_saved) ? record->focus_saved
                                                                 : GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (target)
        plat_dialog_set_focus(dialog, target);
    else
        SetFocus(dialog);
}

LRESULT on_activate(HWND dialog, dialog_record* record, WPARAM wparam)
{
    if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (record && focus && IsChild(dialog, focus))
            record->focus_saved = focus;
        return 0;
    }
    if (!(GetWindowLong(dialog, GWL_STYLE) & WS_MINIMIZE))
        restore_focus(dialog, record);
    return 0;
}

LRESULT on_next_dialog_control(HWND dialog, WPARAM wparam, LPARAM lparam)
{
    HWND target;
    if (LOWORD(lparam))
        target = reinterpret_cast<HWND>(wparam);
    else
        target = GetNextDlgTabItem(dialog, GetFocus(), wparam != 0);
    if (target && IsChild(dialog, target))
        plat_dialog_set_focus(dialog, target);
    return 0;
}

// The default push button look: on the focused push button while it has the focus, else on
// the button of the dialog's default id.
void update_default_look(HWND dialog, HWND focus)
{
    dialog_record* record = record_of(dialog);
    if (!record)
        return;
    HWND target = nullptr;
    if (focus && GetParent(focus) == dialog &&
        (SendMessage(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        target = focus;
    else if (record->default_id)
        target = GetDlgItem(dialog, record->default_id);
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (c != target && (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            SendMessage(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (target && (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        SendMessage(target, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

LRESULT on_get_default_id(HWND dialog, dialog_record* record)
{
    int id = record && record->default_id ? record->default_id : first_default_button_id(dialog);
    return id ? MAKELRESULT(id, DC_HASDEFID) : 0;
}

LRESULT on_set_default_id(HWND dialog, dialog_record* record, WPARAM wparam)
{
    if (!record)
        return FALSE;
    record->default_id = static_cast<int>(wparam);
    HWND focus = GetFocus();
    update_default_look(dialog, focus && IsChild(dialog, focus) ? focus : nullptr);
    return TRUE;
}

LRESULT on_erase_background(HWND dialog, HDC dc)
{
    auto answer = reinterpret_cast<HGDIOBJ>(
        SendMessage(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)));
    HBRUSH brush = answer && GetObjectType(answer) == OBJ_BRUSH ? static_cast<HBRUSH>(answer)
                                                               : GetSysColorBrush(COLOR_3DFACE);
    RECT client{};
    GetClientRect(dialog, &client);
    FillRect(dc, &client, brush);
    return TRUE;
}

// The dialog closes as if Cancel were pressed, unless its Cancel button is disabled.
LRESULT on_close(HWND dialog)
{
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel))
        return 0;
    PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    return 0;
}

void on_nc_destroy(HWND dialog)
{
    dialog_record* record = record_of(dialog);
    if (!record)
        return;
    if (record->own_font && record->font)
        DeleteObject(record->font);
    dialogs().erase(dialog);
}

LRESULT default_dialog_handling(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    dialog_record* record = record_of(dialog);
    switch (message) {
    case WM_ACTIVATE: return on_activate(dialog, record, wparam);
    case WM_SETFOCUS: restore_focus(dialog, record); return 0;
    case WM_NEXTDLGCTL: return on_next_dialog_control(dialog, wparam, lparam);
    case DM_GETDEFID: return on_get_default_id(dialog, record);
    case DM_SETDEFID: return on_set_default_id(dialog, record, wparam);
    case DM_REPOSITION: return 0;
    case WM_SETFONT:
        if (record)
            record->font = reinterpret_cast<HFONT>(wparam);
        return 0;
    case WM_GETFONT: return record ? reinterpret_cast<LRESULT>(record->font) : 0;
    case WM_ERASEBKGND: return on_erase_background(dialog, reinterpret_cast<HDC>(wparam));
    case WM_CLOSE: return on_close(dialog);
    case WM_NCDESTROY: {
        LRESULT r = DefWindowProc(dialog, message, wparam, lparam);
        on_nc_destroy(dialog);
        return r;
    }
    }
    return DefWindowProc(dialog, message, wparam, lparam);
}

// ---------------------------------------------------------------------------------------------
// Modal loops.

struct modal_state {
    HWND dialog;
    bool left_open_reported;
    bool (*pre_translate)(HWND dialog, MSG* msg);
};

bool modal_finished(void* context)
{
    auto* state = static_cast<modal_state*>(context);
    dialog_record* record = record_of(state->dialog);
    if (!record || !IsWindow(state->dialog))
        return true;
    if (record->ended)
        return true;
    if (plat_test_mode()) {
        MSG pending{};
        if (!PeekMessage(&pending, nullptr, 0, 0, PM_NOREMOVE) && !state->left_open_reported) {
            state->left_open_reported = true;
            plat_testing_dialog_left_open(state->dialog, record->name);
            if ((record = record_of(state->dialog)) && !record->ended)
                EndDialog(state->dialog, IDCANCEL);
            return true;
        }
    }
    return false;
}

// Once a modal dialog is gone the keyboard belongs to its owner again, so that the next key
// reaches the program without a click: the owner is active when the dialog had the activation,
// and the focus goes back where it was before the dialog (or to the owner) unless the owner's
// own activation handling put it somewhere inside the owner.
void give_keyboard_back(HWND owner, HWND focus_before, bool dialog_was_active)
{
    if (!owner || !IsWindow(owner) || !IsWindowEnabled(owner) || !IsWindowVisible(owner) || IsIconic(owner))
        return;
    HWND active = GetActiveWindow();
    if (active != owner && !(dialog_was_active && !active))
        return;
    if (active != owner)
        SetActiveWindow(owner);
    HWND focus = GetFocus();
    if (GetActiveWindow() != owner || (focus && (focus == owner || IsChild(owner, focus))))
        return;
    bool can_return = focus_before && IsChild(owner, focus_before) && IsWindowVisible(focus_before) &&
                      IsWindowEnabled(focus_before);
    SetFocus(can_return ? focus_before : owner);
}

bool modal_pre_translate(MSG* msg, void* context)
{
    auto* state = static_cast<modal_state*>(context);
    if (state->pre_translate && state->pre_translate(state->dialog, msg))
        return true;
    return IsDialogMessage(state->dialog, msg) != FALSE;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Internal calls.

bool plat_is_dialog(HWND window)
{
    return window && record_of(window) && IsWindow(window);
}

void plat_dialog_save_focus(HWND dialog, HWND control)
{
    if (dialog_record* record = record_of(dialog))
        record->focus_saved = control;
}

void plat_dialog_set_focus(HWND dialog, HWND control)
{
    if (!control || !IsWindow(control))
        return;
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, -1);
    SetFocus(control);
    if (dialog_record* record = record_of(dialog); record && GetFocus() == control)
        record->focus_saved = control;
}

void plat_dialog_default_follows_focus(HWND control, HWND focus)
{
    if (HWND dialog = control ? GetParent(control) : nullptr)
        update_default_look(dialog, focus);
}

HWND plat_create_dialog(HINSTANCE instance, const plat_dialog_plan& plan, HWND parent, DLGPROC proc, LPARAM param,
                        bool modal)
{
    if (parent && !IsWindow(parent)) {
        plat_set_last_error(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    dialog_window_params p = window_params(plan, parent);
    if ((p.style & WS_CHILD) && !p.parent_or_owner) {
        plat_set_last_error(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    HFONT font = font_for(plan);
    base_units units = units_of_font(font);
    HMENU menu = (p.style & WS_CHILD) ? nullptr : menu_for(instance, plan);
    RECT r = window_rect_for(plan, p, units, menu != nullptr);
    const char* class_name = plan.class_name.empty() ? "#32770" : plan.class_name.c_str();
    HWND dialog = CreateWindowEx(p.ex_style, class_name, plan.caption.c_str(), p.style, r.left, r.top,
                                 r.right - r.left, r.bottom - r.top, p.parent_or_owner, menu, instance, nullptr);
    if (!dialog) {
        if (font)
            DeleteObject(font);
        if (menu)
            DestroyMenu(menu);
        return nullptr;
    }
    dialog_record& record = dialogs()[dialog];
    record.font = font;
    record.own_font = font != nullptr;
    record.base_x = units.x;
    record.base_y = units.y;
    record.name = plan.name;
    SetWindowLong(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (font)
        SendMessage(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!IsWindow(dialog) || !create_items(dialog, instance, plan, units, font)) {
        if (IsWindow(dialog))
            DestroyWindow(dialog);
        return nullptr;
    }
    if (dialog_record* made = record_of(dialog))
        made->default_id = first_default_button_id(dialog);
    if (!send_init_dialog(dialog, param))
        return nullptr;
    if (p.visible && !modal)
        ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : nullptr;
}

INT_PTR plat_run_modal_dialog(HWND dialog, HWND owner, bool (*pre_translate)(HWND dialog, MSG* msg))
{
    dialog_record* record = record_of(dialog);
    if (!record)
        return -1;
    HWND focus_before = GetFocus();
    // As on the platform: the owner is disabled before the dialog shows, and enabled again
    // before the dialog goes (by EndDialog), so that activation returns to it.
    if (owner && IsWindowEnabled(owner) && !record->ended) {
        record->owner_disabled = owner;
        EnableWindow(owner, FALSE);
    }
    if ((record = record_of(dialog)) && !record->ended)
        ShowWindow(dialog, SW_SHOWNORMAL);
    if ((record = record_of(dialog)) && plat_test_mode() && !record->ended)
        plat_testing_dialog_opened(dialog, record->name);
    modal_state state{dialog, false, pre_translate};
    plat_modal_loop_params params;
    params.finished = modal_finished;
    params.pre_translate = modal_pre_translate;
    params.context = &state;
    plat_modal_loop(params);
    INT_PTR result = 0;
    HWND disabled = nullptr;
    bool was_active = false;
    if ((record = record_of(dialog))) {
        result = record->ended ? record->result : 0;
        disabled = record->owner_disabled;
        was_active = record->active_at_end || GetActiveWindow() == dialog;
    }
    if (disabled && IsWindow(disabled) && !IsWindowEnabled(disabled))
        EnableWindow(disabled, TRUE);
    if (IsWindow(dialog))
        DestroyWindow(dialog);
    give_keyboard_back(owner, focus_before, was_active);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Public calls.

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc, LPARAM param)
{
    plat_dialog_plan plan;
    if (!plat_dialog_plan_from_resource(instance, template_name, &plan))
        return -1;
    HWND dialog = plat_create_dialog(instance, plan, parent, proc, param, true);
    if (!dialog)
        return -1;
    return plat_run_modal_dialog(dialog, GetWindow(dialog, GW_OWNER));
}

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent, DLGPROC proc,
                               LPARAM param)
{
    plat_dialog_plan plan;
    if (!plat_dialog_plan_from_memory(dialog_template, &plan)) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return -1;
    }
    HWND dialog = plat_create_dialog(instance, plan, parent, proc, param, true);
    if (!dialog)
        return -1;
    return plat_run_modal_dialog(dialog, GetWindow(dialog, GW_OWNER));
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc, LPARAM param)
{
    plat_dialog_plan plan;
    if (!plat_dialog_plan_from_resource(instance, template_name, &plan))
        return nullptr;
    return plat_create_dialog(instance, plan, parent, proc, param, false);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialog_template, HWND parent, DLGPROC proc,
                               LPARAM param)
{
    plat_dialog_plan plan;
    if (!plat_dialog_plan_from_memory(dialog_template, &plan)) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return plat_create_dialog(instance, plan, parent, proc, param, false);
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    dialog_record* record = record_of(dialog);
    if (!record || !IsWindow(dialog)) {
        plat_set_last_error(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!record->ended)
        record->active_at_end = GetActiveWindow() == dialog;
    record->ended = true;
    record->result = result;
    // The owner comes back before the dialog hides, so that activation returns to it.
    HWND owner = record->owner_disabled;
    if (owner && IsWindow(owner))
        EnableWindow(owner, TRUE);
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!IsWindow(dialog))
        return 0;
    SetWindowLong(dialog, DWLP_MSGRESULT, 0);
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLong(dialog, DWLP_DLGPROC));
    INT_PTR handled = proc ? proc(dialog, message, wparam, lparam) : 0;
    if (!IsWindow(dialog))
        return result_is_direct(message) ? handled : 0;
    if (result_is_direct(message)) {
        if (handled || message == WM_INITDIALOG)
            return handled;
        return default_dialog_handling(dialog, message, wparam, lparam);
    }
    if (handled)
        return GetWindowLong(dialog, DWLP_MSGRESULT);
    return default_dialog_handling(dialog, message, wparam, lparam);
}

LONG GetDialogBaseUnits()
{
    static base_units units = units_of_font(nullptr);
    return MAKELONG(units.x, units.y);
}

BOOL MapDialogRect(HWND dialog, LPRECT rect)
{
    dialog_record* record = record_of(dialog);
    if (!record || !rect) {
        plat_set_last_error(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    auto scale = [](LONG value, int unit, int per) { return (value * unit + (value >= 0 ? per / 2 : -per / 2)) / per; };
    rect->left = scale(rect->left, record->base_x, 4);
    rect->right = scale(rect->right, record->base_x, 4);
    rect->top = scale(rect->top, record->base_y, 8);
    rect->bottom = scale(rect->bottom, record->base_y, 8);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// The dialog class.

ATOM plat_register_dialog_class()
{
    static bool reset_hooked = false;
    if (!reset_hooked) {
        reset_hooked = true;
        plat_testing_on_reset(forget_all_dialogs);
    }
    WNDCLASSEX window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS | CS_SAVEBITS;
    window_class.lpfnWndProc = DefDlgProc;
    window_class.cbWndExtra = DLGWINDOWEXTRA;
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.lpszClassName = "#32770";
    return plat_register_system_class(&window_class);
}
