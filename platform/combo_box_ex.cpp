// ComboBoxEx ("ComboBoxEx32"): a window around an inner "ComboBox" child (with that combo's
// "Edit" for editable styles), both real windows the program may subclass. Items go in through
// COMBOBOXEXITEM; CB_* messages pass to the inner combo and its notifications come out as the
// ComboBoxEx's own.
#include "platform/internal/edit_controls_internal.h"
#include "platform/internal/window_internal.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct ex_item {
    int image = 0;
    int selected_image = 0;
    int overlay = 0;
    int indent = 0;
};

struct ex_state {
    HWND combo = nullptr;
    std::vector<ex_item> items;  // beside the inner combo's strings, index for index
    HANDLE image_list = nullptr;
    DWORD extended_style = 0;
    bool edit_changed = false;
};

LRESULT CALLBACK ex_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

ex_state* state_of(HWND window)
{
    plat_window* w = plat_window_of(window);
    if (!w || w->window_class->proc != ex_proc)
        return nullptr;
    return reinterpret_cast<ex_state*>(GetWindowLongPtr(window, 0));
}

LRESULT to_combo(const ex_state& s, UINT message, WPARAM wparam, LPARAM lparam)
{
    return s.combo ? SendMessage(s.combo, message, wparam, lparam) : CB_ERR;
}

HWND edit_of(const ex_state& s)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!s.combo || !GetComboBoxInfo(s.combo, &info) || info.hwndItem == s.combo)
        return nullptr;
    return info.hwndItem;
}

int item_count(const ex_state& s)
{
    return static_cast<int>(s.items.size());
}

// ---------------------------------------------------------------------------------------------
// Items.

void copy_text(const std::string& text, const COMBOBOXEXITEM& item)
{
    if (!item.pszText || item.cchTextMax <= 0)
        return;
    size_t n = std::min(text.size(), static_cast<size_t>(item.cchTextMax) - 1);
    text.copy(item.pszText, n);
    item.pszText[n] = '\0';
}

std::string combo_text(const ex_state& s, int index)
{
    LRESULT length = to_combo(s, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR)
        return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    to_combo(s, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

void apply_fields(ex_state& s, int index, const COMBOBOXEXITEM& item)
{
    ex_item& e = s.items[index];
    if (item.mask & CBEIF_IMAGE) e.image = item.iImage;
    if (item.mask & CBEIF_SELECTEDIMAGE) e.selected_image = item.iSelectedImage;
    if (item.mask & CBEIF_OVERLAY) e.overlay = item.iOverlay;
    if (item.mask & CBEIF_INDENT) e.indent = item.iIndent;
    if (item.mask & CBEIF_LPARAM)
        to_combo(s, CB_SETITEMDATA, index, item.lParam);
}

LRESULT insert_item(ex_state& s, const COMBOBOXEXITEM* item)
{
    if (!item)
        return -1;
    int index = static_cast<int>(item->iItem);
    if (index < 0 || index > item_count(s))
        index = item_count(s);
    const char* text = (item->mask & CBEIF_TEXT) && item->pszText ? item->pszText : "";
    LRESULT at = to_combo(s, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text));
    if (at == CB_ERR || at < 0)
        return -1;
    s.items.insert(s.items.begin() + at, ex_item{});
    apply_fields(s, static_cast<int>(at), *item);
    return at;
}

LRESULT get_item(const ex_state& s, COMBOBOXEXITEM* item)
{
    if (!item)
        return FALSE;
    int index = static_cast<int>(item->iItem);
    if (index == -1) {
        // The field's own text.
        if (item->mask & CBEIF_TEXT) {
            char buffer[CBEMAXSTRLEN] = {};
            GetWindowText(s.combo, buffer, sizeof buffer);
            copy_text(buffer, *item);
        }
        return TRUE;
    }
    if (index < 0 || index >= item_count(s))
        return FALSE;
    const ex_item& e = s.items[index];
    if (item->mask & CBEIF_TEXT)
        copy_text(combo_text(s, index), *item);
    if (item->mask & CBEIF_IMAGE) item->iImage = e.image;
    if (item->mask & CBEIF_SELECTEDIMAGE) item->iSelectedImage = e.selected_image;
    if (item->mask & CBEIF_OVERLAY) item->iOverlay = e.overlay;
    if (item->mask & CBEIF_INDENT) item->iIndent = e.indent;
    if (item->mask & CBEIF_LPARAM) item->lParam = to_combo(s, CB_GETITEMDATA, index, 0);
    return TRUE;
}

LRESULT set_item(ex_state& s, const COMBOBOXEXITEM* item)
{
    if (!item)
        return FALSE;
    int index = static_cast<int>(item->iItem);
    if (index == -1) {
        if (item->mask & CBEIF_TEXT)
            SetWindowText(s.combo, item->pszText ? item->pszText : "");
        return TRUE;
    }
    if (index < 0 || index >= item_count(s))
        return FALSE;
    if ((item->mask & CBEIF_TEXT) && item->pszText) {
        // The inner list holds the text: replace the string, keeping data and selection.
        LRESULT data = to_combo(s, CB_GETITEMDATA, index, 0);
        bool selected = to_combo(s, CB_GETCURSEL, 0, 0) == index;
        to_combo(s, CB_DELETESTRING, index, 0);
        to_combo(s, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(item->pszText));
        to_combo(s, CB_SETITEMDATA, index, data);
        if (selected)
            to_combo(s, CB_SETCURSEL, index, 0);
    }
    apply_fields(s, index, *item);
    return TRUE;
}

LRESULT delete_item(ex_state& s, WPARAM index)
{
    LRESULT left = to_combo(s, CB_DELETESTRING, index, 0);
    if (left != CB_ERR && static_cast<int>(index) < item_count(s))
        s.items.erase(s.items.begin() + static_cast<int>(index));
    return left;
}

// ---------------------------------------------------------------------------------------------
// Notifications: the inner combo's become the ComboBoxEx's.

void send_end_edit(HWND window, ex_state& s, int why)
{
    HWND parent = GetParent(window);
    if (!parent)
        return;
    NMCBEENDEDIT end{};
    end.hdr.hwndFrom = window;
    end.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window));
    end.hdr.code = CBEN_ENDEDIT;
    end.fChanged = s.edit_changed;
    end.iNewSelection = static_cast<int>(to_combo(s, CB_GETCURSEL, 0, 0));
    GetWindowText(s.combo, end.szText, sizeof end.szText);
    end.iWhy = why;
    SendMessage(parent, WM_NOTIFY, end.hdr.idFrom, reinterpret_cast<LPARAM>(&end));
}

LRESULT on_command(HWND window, ex_state& s, WPARAM wparam, LPARAM lparam)
{
    if (reinterpret_cast<HWND>(lparam) != s.combo)
        return 0;
    int code = HIWORD(wparam);
    if (code == CBN_EDITCHANGE)
        s.edit_changed = true;
    if (code == CBN_KILLFOCUS && s.edit_changed && edit_of(s)) {
        send_end_edit(window, s, CBENF_KILLFOCUS);
        if (state_of(window) != &s)
            return 0;
        s.edit_changed = false;
    }
    plat_notify_parent(window, code);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Creation and size.

LRESULT on_create(HWND window, LPARAM lparam)
{
    auto* s = new ex_state{};
    SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(s));
    auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    DWORD combo_style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL | (style & 3 ? style & 3 : CBS_DROPDOWN) |
                        (style & (CBS_NOINTEGRALHEIGHT | CBS_DISABLENOSCROLL));
    int width = cs ? cs->cx : 100, height = cs ? cs->cy : 100;
    s->combo = CreateWindowEx(0, "ComboBox", "", combo_style, 0, 0, width, height, window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(window))), nullptr, nullptr);
    if (!s->combo)
        return -1;
    RECT inner;
    GetWindowRect(s->combo, &inner);
    SetWindowPos(window, nullptr, 0, 0, width, inner.bottom - inner.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// The ComboBoxEx is as high as its combo's field; the height asked for goes to the combo.
LRESULT on_window_pos_changing(ex_state& s, LPARAM lparam)
{
    auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
    if (!pos || (pos->flags & SWP_NOSIZE) || !s.combo)
        return 0;
    MoveWindow(s.combo, 0, 0, pos->cx, pos->cy, TRUE);
    RECT inner;
    GetWindowRect(s.combo, &inner);
    pos->cy = inner.bottom - inner.top;
    return 0;
}

LRESULT on_destroy(HWND window, ex_state* s)
{
    SetWindowLongPtr(window, 0, 0);
    delete s;
    return 0;
}

LRESULT ex_message(HWND window, ex_state& s, UINT message, WPARAM wparam, LPARAM lparam, bool* handled)
{
    *handled = true;
    switch (message) {
    case CBEM_INSERTITEM: return insert_item(s, reinterpret_cast<const COMBOBOXEXITEM*>(lparam));
    case CBEM_GETITEM: return get_item(s, reinterpret_cast<COMBOBOXEXITEM*>(lparam));
    case CBEM_SETITEM: return set_item(s, reinterpret_cast<const COMBOBOXEXITEM*>(lparam));
    case CBEM_DELETEITEM: return delete_item(s, wparam);
    case CBEM_GETCOMBOCONTROL: return reinterpret_cast<LRESULT>(s.combo);
    case CBEM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(edit_of(s));
    case CBEM_SETIMAGELIST: {
        HANDLE old = s.image_list;
        s.image_list = reinterpret_cast<HANDLE>(lparam);
        return reinterpret_cast<LRESULT>(old);
    }
    case CBEM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s.image_list);
    case CBEM_SETEXTENDEDSTYLE: {
        DWORD old = s.extended_style;
        DWORD mask = wparam ? static_cast<DWORD>(wparam) : 0xFFFFFFFF;
        s.extended_style = (s.extended_style & ~mask) | (static_cast<DWORD>(lparam) & mask);
        return old;
    }
    case CBEM_GETEXTENDEDSTYLE: return s.extended_style;
    case CBEM_HASEDITCHANGED: return s.edit_changed;
    case CB_RESETCONTENT:
        s.items.clear();
        return to_combo(s, message, wparam, lparam);
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT;
        item.iItem = message == CB_ADDSTRING ? -1 : static_cast<INT_PTR>(static_cast<int>(wparam));
        item.pszText = reinterpret_cast<LPSTR>(lparam);
        LRESULT at = insert_item(s, &item);
        return at < 0 ? CB_ERR : at;
    }
    case WM_COMMAND: return on_command(window, s, wparam, lparam);
    case WM_NCDESTROY: return on_destroy(window, &s);
    case WM_WINDOWPOSCHANGING: return on_window_pos_changing(s, lparam);
    case WM_SETFOCUS: SetFocus(s.combo); return 0;
    case WM_ENABLE: EnableWindow(s.combo, static_cast<BOOL>(wparam)); return 0;
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return to_combo(s, message, wparam, lparam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        if (HWND parent = GetParent(window))
            return SendMessage(parent, message, wparam, lparam);
        break;
    }
    if (message >= CB_GETEDITSEL && message <= CB_GETCOMBOBOXINFO)
        return to_combo(s, message, wparam, lparam);
    *handled = false;
    return 0;
}

LRESULT CALLBACK ex_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE)
        return on_create(window, lparam);
    ex_state* s = state_of(window);
    if (!s)
        return DefWindowProc(window, message, wparam, lparam);
    bool handled;
    LRESULT result = ex_message(window, *s, message, wparam, lparam, &handled);
    return handled ? result : DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

void plat_register_combo_box_ex_class()
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = ex_proc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = WC_COMBOBOXEX;
    plat_register_system_class(&wc);
}
