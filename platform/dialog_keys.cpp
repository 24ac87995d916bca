// The dialog manager's keyboard interface: tab order, radio groups, Enter, Esc, mnemonics and F1.
// Tab order is z-order; controls inside WS_EX_CONTROLPARENT children (property pages, child
// dialogs) count as if they were the dialog's own.
#include "platform/internal/dialog_internal.h"

#include "platform/window.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

DWORD style_of(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

// Visible and enabled as far as the dialog is concerned: the dialog itself may still be hidden
// (WM_INITDIALOG runs before it shows).
bool usable_within(HWND dialog, HWND control)
{
    for (HWND w = control; w && w != dialog; w = GetParent(w)) {
        DWORD style = style_of(w);
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED))
            return false;
    }
    return true;
}

bool is_control_parent(HWND window)
{
    return (GetWindowLong(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
}

void collect_controls(HWND dialog, HWND parent, std::vector<HWND>& out)
{
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (is_control_parent(c)) {
            if (usable_within(dialog, c))
                collect_controls(dialog, c, out);
        } else {
            out.push_back(c);
        }
    }
}

std::vector<HWND> controls_of(HWND dialog)
{
    std::vector<HWND> list;
    collect_controls(dialog, dialog, list);
    return list;
}

int index_of(const std::vector<HWND>& list, HWND control)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == control)
            return static_cast<int>(i);
    return -1;
}

// The dialog's own control holding `window`: a combo box for its inner edit, say.
HWND item_of(HWND dialog, HWND window)
{
    for (HWND w = window; w && w != dialog; w = GetParent(w)) {
        HWND parent = GetParent(w);
        if (parent == dialog || (parent && is_control_parent(parent)))
            return w;
    }
    return window;
}

HWND focus_within(HWND dialog)
{
    HWND focus = GetFocus();
    return focus && IsChild(dialog, focus) ? focus : nullptr;
}

UINT dialog_code(HWND control, const MSG* msg)
{
    return static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, msg ? msg->wParam : 0,
                                         reinterpret_cast<LPARAM>(msg)));
}

// ---------------------------------------------------------------------------------------------
// Keys.

bool on_tab(HWND dialog)
{
    bool back = GetKeyState(VK_SHIFT) < 0;
    HWND next = GetNextDlgTabItem(dialog, focus_within(dialog), back);
    if (next)
        plat_dialog_set_focus(dialog, next);
    return true;
}

bool on_arrow(HWND dialog, WPARAM key)
{
    HWND focus = focus_within(dialog);
    if (!focus)
        return true;
    HWND next = GetNextDlgGroupItem(dialog, focus, key == VK_LEFT || key == VK_UP);
    if (!next || next == focus)
        return true;
    plat_dialog_set_focus(dialog, next);
    if ((dialog_code(next, nullptr) & DLGC_RADIOBUTTON) && (style_of(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
        SendMessage(next, BM_CLICK, 0, 0);
    return true;
}

void press(HWND dialog, int id, HWND button)
{
    if (button && !IsWindowEnabled(button))
        return;
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Enter: the focused push button, else the default id, else IDOK.
bool on_enter(HWND dialog)
{
    HWND focus = focus_within(dialog);
    if (focus && (dialog_code(focus, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        press(dialog, GetDlgCtrlID(focus), focus);
        return true;
    }
    LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    press(dialog, id, GetDlgItem(dialog, id));
    return true;
}

bool on_escape(HWND dialog)
{
    press(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
    return true;
}

// F1: WM_HELP to the focused control (the dialog when none), which passes it up.
bool on_help_key(HWND dialog)
{
    HWND target = focus_within(dialog);
    if (!target)
        target = dialog;
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = GetDlgCtrlID(target);
    info.hItemHandle = target;
    info.dwContextId = GetWindowContextHelpId(target);
    GetCursorPos(&info.MousePos);
    SendMessage(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    return true;
}

bool on_key_down(HWND dialog, MSG* msg)
{
    if (msg->wParam == VK_F1)
        return on_help_key(dialog);
    UINT code = dialog_code(msg->hwnd, msg);
    if (code & DLGC_WANTMESSAGE)
        return false;
    switch (msg->wParam) {
    case VK_TAB: return (code & DLGC_WANTTAB) ? false : on_tab(dialog);
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return (code & DLGC_WANTARROWS) ? false : on_arrow(dialog, msg->wParam);
    case VK_RETURN: return on_enter(dialog);
    case VK_ESCAPE: return on_escape(dialog);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Mnemonics: "&X" in the text of buttons and statics.

char mnemonic_of(const char* text)
{
    for (const char* p = std::strchr(text, '&'); p && p[1]; p = std::strchr(p + 2, '&'))
        if (p[1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(p[1])));
    return 0;
}

bool has_mnemonic(HWND control, char key)
{
    UINT code = dialog_code(control, nullptr);
    if (!(code & (DLGC_STATIC | DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)))
        return false;
    if ((code & DLGC_STATIC) && (style_of(control) & SS_NOPREFIX) && !(code & DLGC_BUTTON))
        return false;
    char text[256];
    GetWindowText(control, text, sizeof text);
    return mnemonic_of(text) == key;
}

void activate_mnemonic(HWND dialog, HWND control)
{
    UINT code = dialog_code(control, nullptr);
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendMessage(control, BM_CLICK, 0, 0);
    } else if (code & DLGC_BUTTON) {
        if ((style_of(control) & BS_TYPEMASK) == BS_GROUPBOX) {
            if (HWND next = GetNextDlgTabItem(dialog, control, FALSE))
                plat_dialog_set_focus(dialog, next);
            return;
        }
        plat_dialog_set_focus(dialog, control);
        SendMessage(control, BM_CLICK, 0, 0);
    } else if (HWND next = GetNextDlgTabItem(dialog, control, FALSE)) {
        // A label gives the focus to the control after it.
        plat_dialog_set_focus(dialog, next);
    }
}

bool on_mnemonic(HWND dialog, WPARAM character)
{
    char key = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    if (!key)
        return false;
    std::vector<HWND> list = controls_of(dialog);
    int start = index_of(list, item_of(dialog, focus_within(dialog)));
    int n = static_cast<int>(list.size());
    for (int step = 1; step <= n; ++step) {
        HWND c = list[static_cast<size_t>((start + step + n) % n)];
        if (usable_within(dialog, c) && has_mnemonic(c, key)) {
            activate_mnemonic(dialog, c);
            return true;
        }
    }
    return false;
}

bool on_char(HWND dialog, MSG* msg)
{
    if (dialog_code(msg->hwnd, msg) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE))
        return false;
    return on_mnemonic(dialog, msg->wParam);
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    if (!IsWindow(dialog))
        return nullptr;
    std::vector<HWND> list = controls_of(dialog);
    int n = static_cast<int>(list.size());
    if (n == 0)
        return nullptr;
    control = item_of(dialog, control);
    int start = index_of(list, control);
    if (start < 0)
        start = previous ? n : -1;
    for (int step = 1; step <= n; ++step) {
        int i = previous ? start - step : start + step;
        HWND c = list[static_cast<size_t>(((i % n) + n) % n)];
        if (c != control && (style_of(c) & WS_TABSTOP) && usable_within(dialog, c))
            return c;
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    if (!IsWindow(dialog))
        return nullptr;
    if (!control || !IsChild(dialog, control))
        return GetNextDlgTabItem(dialog, nullptr, FALSE);
    control = item_of(dialog, control);
    // The group: from the nearest WS_GROUP control at or before `control` to the next one.
    HWND parent = GetParent(control);
    std::vector<HWND> siblings;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        siblings.push_back(c);
    int at = index_of(siblings, control);
    int first = at;
    while (first > 0 && !(style_of(siblings[static_cast<size_t>(first)]) & WS_GROUP))
        --first;
    int last = at;
    while (last + 1 < static_cast<int>(siblings.size()) &&
           !(style_of(siblings[static_cast<size_t>(last + 1)]) & WS_GROUP))
        ++last;
    int size = last - first + 1;
    for (int step = 1; step < size; ++step) {
        int offset = ((at - first + (previous ? -step : step)) % size + size) % size;
        HWND c = siblings[static_cast<size_t>(first + offset)];
        if (usable_within(dialog, c))
            return c;
    }
    return control;
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg)
{
    if (!msg || !IsWindow(dialog))
        return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))
        return FALSE;
    bool taken = false;
    switch (msg->message) {
    case WM_KEYDOWN: taken = on_key_down(dialog, msg); break;
    case WM_CHAR: taken = on_char(dialog, msg); break;
    case WM_SYSCHAR: taken = on_mnemonic(dialog, msg->wParam); break;
    }
    if (taken)
        return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
