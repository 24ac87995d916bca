// Property sheets: a modal dialog holding a tab strip, the pages (child dialogs made when first
// shown) and the OK, Cancel, Apply and Help buttons. Pages answer notifications through
// DWLP_MSGRESULT, which SendMessage hands back here through DefDlgProc.
#include "platform/property_sheet.h"

#include "platform/commctrl.h"
#include "platform/internal/dialog_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/resources.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

// A page handle owns a copy of the program's PROPSHEETPAGE (all dwSize bytes of it: programs
// append their own fields); the page's WM_INITDIALOG receives a pointer to this copy.
struct _PSP {
    std::vector<BYTE> data;
    PROPSHEETPAGEA* page() { return reinterpret_cast<PROPSHEETPAGEA*>(data.data()); }
};

namespace {

std::set<_PSP*>& live_pages()
{
    static std::set<_PSP*> pages;
    return pages;
}

bool valid_page(HPROPSHEETPAGE page)
{
    return page && live_pages().count(page) != 0;
}

// ---------------------------------------------------------------------------------------------
// The sheet's state.

struct sheet_page {
    HPROPSHEETPAGE handle = nullptr;
    plat_dialog_plan plan;
    HWND window = nullptr;
    bool changed = false;
};

struct sheet_state {
    DWORD flags = 0;
    HINSTANCE instance = nullptr;
    PFNPROPSHEETCALLBACK callback = nullptr;
    std::vector<sheet_page> pages;
    int current = -1;
    int start = 0;
    std::string caption;
    HWND sheet = nullptr;
    HWND tab = nullptr;
    RECT page_area{};
    bool applied = false;  // an apply went through: the sheet's result is 1
};

std::map<HWND, sheet_state*>& sheets()
{
    static std::map<HWND, sheet_state*> map;
    return map;
}

sheet_state* state_of(HWND sheet)
{
    auto it = sheets().find(sheet);
    return it == sheets().end() ? nullptr : it->second;
}

// Layout in dialog units of the sheet's font.
constexpr short margin = 4;
constexpr short tab_strip = 14;
constexpr short button_cx = 50;
constexpr short button_cy = 14;
constexpr short button_gap = 4;

bool help_shown(const sheet_state& s)
{
    if (s.flags & PSH_HASHELP)
        return true;
    for (const sheet_page& p : s.pages)
        if (p.handle->page()->dwFlags & PSP_HASHELP)
            return true;
    return false;
}

plat_dialog_item_plan button_plan(const char* text, int id, DWORD style, short x, short y)
{
    plat_dialog_item_plan b;
    b.class_name = "Button";
    b.text = text;
    b.id = id;
    b.style = WS_CHILD | WS_TABSTOP | style;
    b.x = x;
    b.y = y;
    b.cx = button_cx;
    b.cy = button_cy;
    return b;
}

plat_dialog_plan sheet_plan(const sheet_state& s)
{
    short page_cx = 0, page_cy = 0;
    for (const sheet_page& p : s.pages) {
        page_cx = std::max(page_cx, p.plan.cx);
        page_cy = std::max(page_cy, p.plan.cy);
    }
    bool apply = !(s.flags & PSH_NOAPPLYNOW);
    bool help = help_shown(s);
    int buttons = 2 + (apply ? 1 : 0) + (help ? 1 : 0);
    short needed = static_cast<short>(buttons * button_cx + (buttons - 1) * button_gap);
    short tab_cx = std::max<short>(page_cx + 2 * margin, needed);
    short tab_cy = page_cy + tab_strip + 2 * margin;
    plat_dialog_plan plan;
    plan.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_SETFONT | DS_CENTER;
    plan.ex_style = WS_EX_CONTROLPARENT | ((s.flags & PSH_NOCONTEXTHELP) ? 0 : WS_EX_CONTEXTHELP);
    plan.cx = static_cast<short>(tab_cx + 2 * margin);
    short buttons_y = static_cast<short>(margin + tab_cy + 7);
    plan.cy = static_cast<short>(buttons_y + button_cy + 7);
    plan.caption = s.caption;
    const plat_dialog_plan& first = s.pages.front().plan;
    plan.font_size = first.font_size ? first.font_size : 8;
    plan.font_face = first.font_size ? first.font_face : "MS Sans Serif";
    // OK, Cancel, Apply, Help from left to right, against the right edge.
    short x = static_cast<short>(margin + tab_cx - needed);
    auto next_x = [&x] {
        short at = x;
        x = static_cast<short>(x + button_cx + button_gap);
        return at;
    };
    plan.items.push_back(button_plan("OK", IDOK, WS_VISIBLE | WS_GROUP | BS_DEFPUSHBUTTON, next_x(), buttons_y));
    plan.items.push_back(button_plan("Cancel", IDCANCEL, WS_VISIBLE, next_x(), buttons_y));
    plan.items.push_back(button_plan("&Apply", ID_APPLY_NOW, WS_DISABLED | (apply ? WS_VISIBLE : 0),
                                     apply ? next_x() : 0, buttons_y));
    plan.items.push_back(button_plan("Help", IDHELP, help ? WS_VISIBLE : 0, help ? next_x() : 0, buttons_y));
    return plan;
}

// ---------------------------------------------------------------------------------------------
// Notifications to pages.

LRESULT notify_page(sheet_state& s, int index, UINT code, LPARAM lparam = 0)
{
    HWND page = s.pages[static_cast<size_t>(index)].window;
    if (!IsWindow(page))
        return 0;
    PSHNOTIFY n{};
    n.hdr.hwndFrom = s.sheet;
    n.hdr.idFrom = 0;
    n.hdr.code = code;
    n.lParam = lparam;
    return SendMessage(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&n));
}

// PSN_KILLACTIVE: a non-zero answer keeps the page.
bool current_page_lets_go(sheet_state& s)
{
    return s.current < 0 || notify_page(s, s.current, PSN_KILLACTIVE) == 0;
}

void update_apply_button(sheet_state& s)
{
    bool any = std::any_of(s.pages.begin(), s.pages.end(), [](const sheet_page& p) { return p.changed; });
    EnableWindow(GetDlgItem(s.sheet, ID_APPLY_NOW), any ? TRUE : FALSE);
}

bool create_page(sheet_state& s, int index)
{
    sheet_page& p = s.pages[static_cast<size_t>(index)];
    PROPSHEETPAGEA* page = p.handle->page();
    if ((page->dwFlags & PSP_USECALLBACK) && page->pfnCallback && !page->pfnCallback(nullptr, PSPCB_CREATE, page))
        return false;
    plat_dialog_plan plan = p.plan;
    plan.style = (plan.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | WS_DISABLED)) |
                 WS_CHILD | DS_CONTROL;
    plan.x = plan.y = 0;
    HWND window = plat_create_dialog(page->hInstance, plan, s.sheet, page->pfnDlgProc, reinterpret_cast<LPARAM>(page),
                                     false);
    if (!window || !IsWindow(s.sheet))
        return false;
    s.pages[static_cast<size_t>(index)].window = window;
    const RECT& a = s.page_area;
    SetWindowPos(window, HWND_TOP, a.left, a.top, a.right - a.left, a.bottom - a.top, SWP_NOACTIVATE);
    return true;
}

// Shows page `index`, creating it on first use. With `ask_current`, the page being left may
// refuse (PSN_KILLACTIVE).
bool set_current(sheet_state& s, int index, bool ask_current)
{
    if (index < 0 || index >= static_cast<int>(s.pages.size()))
        return false;
    if (index == s.current)
        return true;
    if (ask_current && !current_page_lets_go(s))
        return false;
    if (!s.pages[static_cast<size_t>(index)].window && !create_page(s, index))
        return false;
    int old = s.current;
    s.current = index;
    notify_page(s, index, PSN_SETACTIVE);
    HWND shown = s.pages[static_cast<size_t>(index)].window;
    ShowWindow(shown, SW_SHOW);
    if (old >= 0)
        ShowWindow(s.pages[static_cast<size_t>(old)].window, SW_HIDE);
    if (s.tab)
        SendMessage(s.tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    bool page_help = (s.pages[static_cast<size_t>(index)].handle->page()->dwFlags & PSP_HASHELP) != 0;
    EnableWindow(GetDlgItem(s.sheet, IDHELP), page_help ? TRUE : FALSE);
    return true;
}

// PSN_APPLY to every page made so far; PSNRET_INVALID moves to the refusing page,
// PSNRET_INVALID_NOCHANGEPAGE stays where it is; either keeps the sheet open.
bool apply_all(sheet_state& s, bool by_ok)
{
    for (int i = 0; i < static_cast<int>(s.pages.size()); ++i) {
        if (!s.pages[static_cast<size_t>(i)].window)
            continue;
        LRESULT answer = notify_page(s, i, PSN_APPLY, by_ok ? TRUE : FALSE);
        if (answer == PSNRET_INVALID) {
            set_current(s, i, false);
            return false;
        }
        if (answer == PSNRET_INVALID_NOCHANGEPAGE)
            return false;
    }
    for (sheet_page& p : s.pages)
        p.changed = false;
    s.applied = true;
    update_apply_button(s);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Buttons.

void on_ok(sheet_state& s)
{
    if (current_page_lets_go(s) && apply_all(s, true))
        EndDialog(s.sheet, IDOK);
}

bool on_apply(sheet_state& s)
{
    return current_page_lets_go(s) && apply_all(s, false);
}

void on_cancel(sheet_state& s)
{
    if (s.current >= 0 && notify_page(s, s.current, PSN_QUERYCANCEL) != 0)
        return;
    for (int i = 0; i < static_cast<int>(s.pages.size()); ++i)
        if (s.pages[static_cast<size_t>(i)].window)
            notify_page(s, i, PSN_RESET);
    EndDialog(s.sheet, IDCANCEL);
}

INT_PTR on_command(sheet_state& s, WPARAM wparam, LPARAM lparam)
{
    switch (LOWORD(wparam)) {
    case IDOK: on_ok(s); return TRUE;
    case IDCANCEL: on_cancel(s); return TRUE;
    case ID_APPLY_NOW: on_apply(s); return TRUE;
    case IDHELP:
        if (s.current >= 0)
            notify_page(s, s.current, PSN_HELP);
        return TRUE;
    }
    // Buttons a page added to the sheet speak to the page.
    if (s.current >= 0)
        SendMessage(s.pages[static_cast<size_t>(s.current)].window, WM_COMMAND, wparam, lparam);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Sheet messages.

int index_of_window(const sheet_state& s, HWND page)
{
    for (size_t i = 0; i < s.pages.size(); ++i)
        if (s.pages[i].window == page)
            return static_cast<int>(i);
    return -1;
}

INT_PTR answer(HWND sheet, LRESULT result)
{
    SetWindowLong(sheet, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR on_changed(sheet_state& s, HWND page, bool changed)
{
    int index = index_of_window(s, page);
    if (index >= 0)
        s.pages[static_cast<size_t>(index)].changed = changed;
    update_apply_button(s);
    return answer(s.sheet, 0);
}

INT_PTR on_set_cursel(sheet_state& s, WPARAM index, LPARAM page)
{
    int wanted = static_cast<int>(index);
    if (page) {
        wanted = -1;
        for (size_t i = 0; i < s.pages.size(); ++i)
            if (s.pages[i].handle == reinterpret_cast<HPROPSHEETPAGE>(page))
                wanted = static_cast<int>(i);
    }
    return answer(s.sheet, set_current(s, wanted, true) ? TRUE : FALSE);
}

INT_PTR on_press_button(sheet_state& s, WPARAM button)
{
    int id = button == PSBTN_OK ? IDOK
             : button == PSBTN_CANCEL ? IDCANCEL
             : button == PSBTN_APPLYNOW ? ID_APPLY_NOW
             : button == PSBTN_HELP ? IDHELP
                                    : 0;
    HWND control = GetDlgItem(s.sheet, id);
    if (id && control && IsWindowEnabled(control))
        SendMessage(s.sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    return answer(s.sheet, 0);
}

std::string title_text(HINSTANCE instance, LPCSTR text, DWORD style)
{
    std::string title;
    if (text && IS_INTRESOURCE(text)) {
        char buffer[256];
        LoadString(instance, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)), buffer, sizeof buffer);
        title = buffer;
    } else if (text) {
        title = text;
    }
    if (style & PSH_PROPTITLE)
        title += " Properties";
    return title;
}

INT_PTR on_query_siblings(sheet_state& s, WPARAM wparam, LPARAM lparam)
{
    for (const sheet_page& p : s.pages)
        if (IsWindow(p.window))
            if (LRESULT r = SendMessage(p.window, PSM_QUERYSIBLINGS, wparam, lparam))
                return answer(s.sheet, r);
    return answer(s.sheet, 0);
}

INT_PTR on_cancel_to_close(sheet_state& s)
{
    EnableWindow(GetDlgItem(s.sheet, IDCANCEL), FALSE);
    SetDlgItemText(s.sheet, IDOK, "Close");
    return answer(s.sheet, 0);
}

// The tab strip: a page may refuse to be left before the selection changes.
INT_PTR on_notify(sheet_state& s, LPARAM lparam)
{
    auto* header = reinterpret_cast<const NMHDR*>(lparam);
    if (!header || !s.tab || header->hwndFrom != s.tab)
        return FALSE;
    if (header->code == TCN_SELCHANGING)
        return answer(s.sheet, current_page_lets_go(s) ? FALSE : TRUE);
    if (header->code == TCN_SELCHANGE) {
        int wanted = static_cast<int>(SendMessage(s.tab, TCM_GETCURSEL, 0, 0));
        if (!set_current(s, wanted, false))
            SendMessage(s.tab, TCM_SETCURSEL, static_cast<WPARAM>(s.current), 0);
        return answer(s.sheet, 0);
    }
    return FALSE;
}

void make_tab_strip(sheet_state& s)
{
    RECT strip{margin, margin, 0, 0};
    RECT client{};
    GetClientRect(s.sheet, &client);
    MapDialogRect(s.sheet, &strip);
    RECT below{0, 0, margin, tab_strip + margin};
    MapDialogRect(s.sheet, &below);
    RECT button{};
    GetWindowRect(GetDlgItem(s.sheet, IDOK), &button);
    MapWindowPoints(nullptr, s.sheet, reinterpret_cast<POINT*>(&button), 2);
    RECT gap{0, 0, 0, 7};
    MapDialogRect(s.sheet, &gap);
    RECT tab{strip.left, strip.top, client.right - strip.left, button.top - gap.bottom};
    // The sheet belongs to the common controls, which register the tab strip's class.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    s.tab = CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, tab.left,
                           tab.top, tab.right - tab.left, tab.bottom - tab.top, s.sheet,
                           reinterpret_cast<HMENU>(0x3020), nullptr, nullptr);
    s.page_area = RECT{tab.left + below.right, tab.top + below.bottom, tab.right - below.right, tab.bottom - below.right};
    if (!s.tab)
        return;
    // Under the pages and buttons, so that the mouse reaches whatever lies over its display area.
    SetWindowPos(s.tab, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(s.tab, WM_SETFONT, SendMessage(s.sheet, WM_GETFONT, 0, 0), FALSE);
    for (size_t i = 0; i < s.pages.size(); ++i) {
        PROPSHEETPAGEA* page = s.pages[i].handle->page();
        std::string title = (page->dwFlags & PSP_USETITLE) ? title_text(page->hInstance, page->pszTitle, 0)
                                                            : s.pages[i].plan.caption;
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        SendMessage(s.tab, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
}

INT_PTR on_init(HWND sheet, sheet_state* s)
{
    s->sheet = sheet;
    sheets()[sheet] = s;
    make_tab_strip(*s);
    if (!set_current(*s, s->start, false) && !set_current(*s, 0, false)) {
        EndDialog(sheet, -1);
        return FALSE;
    }
    HWND page = s->pages[static_cast<size_t>(s->current)].window;
    HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
    plat_dialog_save_focus(sheet, first ? first : s->tab);
    if ((s->flags & PSH_USECALLBACK) && s->callback)
        s->callback(sheet, PSCB_INITIALIZED, 0);
    return FALSE;
}

INT_PTR CALLBACK sheet_proc(HWND sheet, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG)
        return on_init(sheet, reinterpret_cast<sheet_state*>(lparam));
    sheet_state* s = state_of(sheet);
    if (!s)
        return FALSE;
    switch (message) {
    case WM_COMMAND: return on_command(*s, wparam, lparam);
    case WM_NOTIFY: return on_notify(*s, lparam);
    case WM_DESTROY: sheets().erase(sheet); return FALSE;
    case PSM_SETCURSEL: return on_set_cursel(*s, wparam, lparam);
    case PSM_CHANGED: return on_changed(*s, reinterpret_cast<HWND>(wparam), true);
    case PSM_UNCHANGED: return on_changed(*s, reinterpret_cast<HWND>(wparam), false);
    case PSM_PRESSBUTTON: return on_press_button(*s, wparam);
    case PSM_APPLY: return answer(sheet, on_apply(*s) ? TRUE : FALSE);
    case PSM_CANCELTOCLOSE: return on_cancel_to_close(*s);
    case PSM_QUERYSIBLINGS: return on_query_siblings(*s, wparam, lparam);
    case PSM_GETCURRENTPAGEHWND:
        return answer(sheet, reinterpret_cast<LRESULT>(s->current >= 0 ? s->pages[static_cast<size_t>(s->current)].window
                                                                         : nullptr));
    case PSM_GETTABCONTROL: return answer(sheet, reinterpret_cast<LRESULT>(s->tab));
    case PSM_SETTITLE:
        SetWindowText(sheet, title_text(s->instance, reinterpret_cast<LPCSTR>(lparam), static_cast<DWORD>(wparam)).c_str());
        return answer(sheet, 0);
    case PSM_ISDIALOGMESSAGE:
        return answer(sheet, IsDialogMessage(sheet, reinterpret_cast<LPMSG>(lparam)));
    }
    return FALSE;
}

// Ctrl+Tab and Ctrl+Page Down go to the next page, with Shift or Page Up to the previous one.
bool switch_page_by_key(sheet_state& s, const MSG* msg)
{
    if (msg->message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0)
        return false;
    bool back;
    if (msg->wParam == VK_TAB)
        back = GetKeyState(VK_SHIFT) < 0;
    else if (msg->wParam == VK_NEXT || msg->wParam == VK_PRIOR)
        back = msg->wParam == VK_PRIOR;
    else
        return false;
    int n = static_cast<int>(s.pages.size());
    set_current(s, (s.current + (back ? n - 1 : 1)) % n, true);
    return true;
}

// Keys go to the current page first (PSN_TRANSLATEACCELERATOR), then to the page switching
// keys, then to the dialog manager.
bool sheet_pre_translate(HWND sheet, MSG* msg)
{
    sheet_state* s = state_of(sheet);
    if (!s || s->current < 0 || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return false;
    if (msg->hwnd != sheet && !IsChild(sheet, msg->hwnd))
        return false;
    if (notify_page(*s, s->current, PSN_TRANSLATEACCELERATOR, reinterpret_cast<LPARAM>(msg)) ==
        PSNRET_MESSAGEHANDLED)
        return true;
    return switch_page_by_key(*s, msg);
}

// ---------------------------------------------------------------------------------------------
// Building the sheet from the header.

bool read_page_template(sheet_page& p)
{
    PROPSHEETPAGEA* page = p.handle->page();
    if (page->dwFlags & PSP_DLGINDIRECT)
        return plat_dialog_plan_from_memory(page->pResource, &p.plan);
    return plat_dialog_plan_from_resource(page->hInstance, page->pszTemplate, &p.plan);
}

// Pages from the header: an array of PROPSHEETPAGE (each as long as its dwSize says) or handles.
bool collect_pages(LPCPROPSHEETHEADERA header, sheet_state& s)
{
    const BYTE* at = reinterpret_cast<const BYTE*>(header->ppsp);
    for (UINT i = 0; i < header->nPages; ++i) {
        HPROPSHEETPAGE handle = nullptr;
        if (header->dwFlags & PSH_PROPSHEETPAGE) {
            auto* page = reinterpret_cast<LPCPROPSHEETPAGEA>(at);
            if (!page || !(handle = CreatePropertySheetPageA(page)))
                return false;
            at += page->dwSize;
        } else {
            handle = header->phpage ? header->phpage[i] : nullptr;
            if (!valid_page(handle))
                return false;
        }
        s.pages.push_back(sheet_page{});
        s.pages.back().handle = handle;
        if (!read_page_template(s.pages.back()))
            return false;
    }
    return !s.pages.empty();
}

int start_index(LPCPROPSHEETHEADERA header, const sheet_state& s)
{
    if (!(header->dwFlags & PSH_USEPSTARTPAGE))
        return header->nStartPage < s.pages.size() ? static_cast<int>(header->nStartPage) : 0;
    std::string wanted = title_text(header->hInstance, header->pStartPage, 0);
    for (size_t i = 0; i < s.pages.size(); ++i) {
        PROPSHEETPAGEA* page = s.pages[i].handle->page();
        std::string title = (page->dwFlags & PSP_USETITLE) ? title_text(page->hInstance, page->pszTitle, 0)
                                                            : s.pages[i].plan.caption;
        if (title == wanted)
            return static_cast<int>(i);
    }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Public calls.

HPROPSHEETPAGE CreatePropertySheetPageA(LPCPROPSHEETPAGEA page)
{
    constexpr DWORD minimum = offsetof(PROPSHEETPAGEA, pcRefParent);
    if (!page || page->dwSize < minimum) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* handle = new _PSP;
    handle->data.assign(std::max<size_t>(page->dwSize, sizeof(PROPSHEETPAGEA)), 0);
    std::memcpy(handle->data.data(), page, page->dwSize);
    live_pages().insert(handle);
    return handle;
}

BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page)
{
    if (!valid_page(page)) {
        plat_set_last_error(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    PROPSHEETPAGEA* copy = page->page();
    if ((copy->dwFlags & PSP_USECALLBACK) && copy->pfnCallback)
        copy->pfnCallback(nullptr, PSPCB_RELEASE, copy);
    live_pages().erase(page);
    delete page;
    return TRUE;
}

INT_PTR PropertySheetA(LPCPROPSHEETHEADERA header)
{
    if (!header || header->dwSize < sizeof(PROPSHEETHEADERA) || header->nPages == 0 ||
        (header->dwFlags & (PSH_MODELESS | PSH_WIZARD))) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return -1;
    }
    sheet_state s;
    s.flags = header->dwFlags;
    s.instance = header->hInstance;
    s.callback = (header->dwFlags & PSH_USECALLBACK) ? header->pfnCallback : nullptr;
    s.caption = title_text(header->hInstance, header->pszCaption, header->dwFlags & PSH_PROPTITLE);
    INT_PTR result = -1;
    if (collect_pages(header, s)) {
        s.start = start_index(header, s);
        plat_dialog_plan plan = sheet_plan(s);
        if (s.callback)
            s.callback(nullptr, PSCB_PRECREATE, 0);
        HWND sheet = plat_create_dialog(header->hInstance, plan, header->hwndParent, sheet_proc,
                                        reinterpret_cast<LPARAM>(&s), true);
        if (sheet) {
            INT_PTR ended = plat_run_modal_dialog(sheet, GetWindow(sheet, GW_OWNER), sheet_pre_translate);
            result = ended == -1 ? -1 : (ended == IDOK || s.applied) ? 1 : 0;
        }
    }
    for (auto it = sheets().begin(); it != sheets().end();)
        it = it->second == &s ? sheets().erase(it) : std::next(it);
    // The sheet owns its pages, those passed as handles too.
    for (sheet_page& p : s.pages)
        DestroyPropertySheetPage(p.handle);
    return result;
}
