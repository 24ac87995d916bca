// Tooltips "tooltips_class32": tools are rectangles of a window (a toolbar's buttons). The
// owner relays its mouse messages (TTM_RELAYEVENT); when the mouse has rested on a tool for the
// initial delay the tip asks for its text (TTN_GETDISPINFO to the tool's window, or the text
// given with the tool) and shows it as a small popup below the cursor, its window text being
// the tip. It goes when the mouse leaves the tool, a button is pressed, or after the
// automatic-pop delay. A tool added with TTF_SUBCLASS needs no relaying: the tip subclasses the
// tool's window (the control itself with TTF_IDISHWND) and relays its mouse messages itself.
#include "platform/internal/common_controls_internal.h"
#include "platform/resources.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr UINT_PTR delay_timer = 1;
constexpr UINT_PTR watch_timer = 2;
constexpr UINT watch_period = 100;
constexpr int margin = 3;

struct tool_record {
    UINT flags = 0;
    HWND window = nullptr;
    UINT_PTR id = 0;
    RECT rect{};
    HINSTANCE instance = nullptr;
    LPSTR text_source = nullptr;  // LPSTR_TEXTCALLBACK, a string id, or null when `text` holds it
    std::string text;
    LPARAM lparam = 0;
};

struct tooltip_record {
    std::vector<tool_record> tools;
    bool active = true;
    UINT initial = 500;
    UINT reshow = 100;
    UINT autopop = 5000;
    int max_width = -1;
    int current = -1;        // the tool under the mouse
    bool shown = false;
    bool suppressed = false;  // a button went down on the current tool
    DWORD shown_at = 0;
    std::string shown_text;
};

tool_record* find_tool(tooltip_record& tip, const TOOLINFO* info, int* index = nullptr)
{
    if (!info)
        return nullptr;
    for (size_t i = 0; i < tip.tools.size(); ++i)
        if (tip.tools[i].window == info->hwnd && tip.tools[i].id == info->uId) {
            if (index)
                *index = static_cast<int>(i);
            return &tip.tools[i];
        }
    return nullptr;
}

void fill_info(const tool_record& tool, TOOLINFO* info)
{
    info->uFlags = tool.flags;
    info->hwnd = tool.window;
    info->uId = tool.id;
    info->rect = tool.rect;
    info->hinst = tool.instance;
    info->lParam = tool.lparam;
    if (tool.text_source == LPSTR_TEXTCALLBACK || (IS_INTRESOURCE(tool.text_source) && tool.text_source))
        info->lpszText = tool.text_source;
}

void take_text(tool_record& tool, LPSTR text)
{
    tool.text.clear();
    tool.text_source = nullptr;
    if (text == LPSTR_TEXTCALLBACK || (IS_INTRESOURCE(text) && text))
        tool.text_source = text;
    else if (text)
        tool.text = text;
}

// Whether the cursor is now over the tool.
bool cursor_on(const tool_record& tool)
{
    POINT point;
    if (!GetCursorPos(&point) || !IsWindow(tool.window))
        return false;
    if (tool.flags & TTF_IDISHWND) {
        RECT r;
        GetWindowRect(reinterpret_cast<HWND>(tool.id), &r);
        return PtInRect(&r, point) != FALSE;
    }
    ScreenToClient(tool.window, &point);
    return PtInRect(&tool.rect, point) != FALSE;
}

std::string load_string(HINSTANCE instance, LPCSTR id)
{
    char buffer[1024] = {};
    LoadString(instance, static_cast<UINT>(reinterpret_cast<UINT_PTR>(id)), buffer, sizeof buffer);
    return buffer;
}

// The tool's text now: its own, a string resource, or the owner's answer to TTN_GETDISPINFO.
std::string text_of(HWND tooltip, tool_record& tool)
{
    if (!tool.text_source)
        return tool.text;
    if (tool.text_source != LPSTR_TEXTCALLBACK)
        return load_string(tool.instance, tool.text_source);
    NMTTDISPINFO request = {};
    request.hinst = nullptr;
    request.uFlags = tool.flags;
    request.lParam = tool.lparam;
    HWND window = tool.window;
    UINT_PTR id = tool.id;
    request.hdr.hwndFrom = tooltip;
    request.hdr.idFrom = id;
    request.hdr.code = TTN_GETDISPINFO;
    SendMessage(window, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&request));
    std::string text;
    if (request.lpszText && IS_INTRESOURCE(request.lpszText))
        text = load_string(request.hinst, request.lpszText);
    else if (request.lpszText && request.lpszText != LPSTR_TEXTCALLBACK)
        text = request.lpszText;
    else
        text = std::string(request.szText, strnlen(request.szText, sizeof request.szText));
    return text;
}

void notify_owner(HWND tooltip, const tool_record& tool, UINT code)
{
    NMHDR header = {tooltip, tool.id, code};
    if (IsWindow(tool.window))
        SendMessage(tool.window, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&header));
}

void hide(HWND tooltip, tooltip_record& tip)
{
    KillTimer(tooltip, watch_timer);
    if (!tip.shown)
        return;
    tip.shown = false;
    ShowWindow(tooltip, SW_HIDE);
    if (tip.current >= 0 && static_cast<size_t>(tip.current) < tip.tools.size())
        notify_owner(tooltip, tip.tools[static_cast<size_t>(tip.current)], TTN_POP);
}

void show(HWND tooltip, tooltip_record& tip)
{
    if (tip.current < 0 || static_cast<size_t>(tip.current) >= tip.tools.size())
        return;
    UINT_PTR id = tip.tools[static_cast<size_t>(tip.current)].id;
    std::string text = text_of(tooltip, tip.tools[static_cast<size_t>(tip.current)]);
    if (!cc_record<tooltip_record>(tooltip) || tip.current < 0 ||
        static_cast<size_t>(tip.current) >= tip.tools.size() || tip.tools[static_cast<size_t>(tip.current)].id != id)
        return;  // the owner changed the tools while answering
    if (text.empty())
        return;
    tip.shown_text = text;
    SetWindowText(tooltip, text.c_str());
    SIZE size = cc_text_size(nullptr, text);
    POINT at;
    GetCursorPos(&at);
    int width = size.cx + 2 * margin + 2, height = size.cy + 2 * margin;
    int x = std::min(at.x, GetSystemMetrics(SM_CXSCREEN) - width);
    int y = at.y + 20;
    if (y + height > GetSystemMetrics(SM_CYSCREEN))
        y = at.y - height - 4;
    SetWindowPos(tooltip, HWND_TOPMOST, std::max(x, 0), std::max(y, 0), width, height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    tip.shown = true;
    tip.shown_at = GetTickCount();
    notify_owner(tooltip, tip.tools[static_cast<size_t>(tip.current)], TTN_SHOW);
    SetTimer(tooltip, watch_timer, watch_period, nullptr);
}

int tool_at(const tooltip_record& tip, HWND window, POINT point)
{
    for (size_t i = 0; i < tip.tools.size(); ++i) {
        const tool_record& tool = tip.tools[i];
        if (tool.flags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(tool.id) == window)
                return static_cast<int>(i);
        } else if (tool.window == window && PtInRect(&tool.rect, point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

LRESULT relay(HWND tooltip, tooltip_record& tip, const MSG* msg)
{
    if (!msg)
        return 0;
    switch (msg->message) {
    case WM_MOUSEMOVE: {
        POINT point = {GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
        int tool = tool_at(tip, msg->hwnd, point);
        if (tool == tip.current)
            return 0;
        bool was_shown = tip.shown;
        hide(tooltip, tip);
        tip.current = tool;
        tip.suppressed = false;
        KillTimer(tooltip, delay_timer);
        if (tool >= 0 && tip.active)
            SetTimer(tooltip, delay_timer, was_shown ? tip.reshow : tip.initial, nullptr);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        KillTimer(tooltip, delay_timer);
        hide(tooltip, tip);
        tip.suppressed = true;
        return 0;
    }
    return 0;
}

void on_timer(HWND tooltip, tooltip_record& tip, UINT_PTR id)
{
    bool on_tool = tip.current >= 0 && static_cast<size_t>(tip.current) < tip.tools.size() &&
                   cursor_on(tip.tools[static_cast<size_t>(tip.current)]);
    if (id == delay_timer) {
        KillTimer(tooltip, delay_timer);
        if (on_tool && tip.active && !tip.suppressed)
            show(tooltip, tip);
        else if (!on_tool)
            tip.current = -1;
        return;
    }
    if (id == watch_timer) {
        if (!on_tool) {
            hide(tooltip, tip);
            tip.current = -1;
        } else if (GetTickCount() - tip.shown_at >= tip.autopop) {
            hide(tooltip, tip);
            tip.suppressed = true;
        }
    }
}

// TTF_SUBCLASS: the tool's window (the control itself with TTF_IDISHWND) hands its mouse
// messages to the tip before its own procedure sees them.
struct subclassed_window {
    HWND tooltip;
    WNDPROC original;
};

std::map<HWND, subclassed_window>& subclassed_windows()
{
    static std::map<HWND, subclassed_window> windows;
    return windows;
}

LRESULT CALLBACK relaying_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto& windows = subclassed_windows();
    auto found = windows.find(window);
    if (found == windows.end())
        return DefWindowProc(window, message, wparam, lparam);
    const subclassed_window entry = found->second;
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (IsWindow(entry.tooltip)) {
            MSG msg = {};
            msg.hwnd = window;
            msg.message = message;
            msg.wParam = wparam;
            msg.lParam = lparam;
            SendMessage(entry.tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
        }
        break;
    case WM_NCDESTROY:
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.original));
        windows.erase(window);
        break;
    default:
        break;
    }
    return CallWindowProc(entry.original, window, message, wparam, lparam);
}

void subclass_tool_window(HWND tooltip, const tool_record& tool)
{
    HWND target = (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.window;
    if (!IsWindow(target))
        return;
    auto& windows = subclassed_windows();
    auto found = windows.find(target);
    if (found != windows.end()) {
        found->second.tooltip = tooltip;
        return;
    }
    auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(target, GWLP_WNDPROC));
    windows[target] = {tooltip, original};
    SetWindowLongPtr(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(relaying_proc));
}

LRESULT add_tool(HWND tooltip, tooltip_record& tip, const TOOLINFO* info)
{
    if (!info || find_tool(tip, info))
        return FALSE;
    tool_record tool;
    tool.flags = info->uFlags;
    tool.window = info->hwnd;
    tool.id = info->uId;
    tool.rect = info->rect;
    tool.instance = info->hinst;
    tool.lparam = info->lParam;
    take_text(tool, info->lpszText);
    tip.tools.push_back(tool);
    if (tool.flags & TTF_SUBCLASS)
        subclass_tool_window(tooltip, tool);
    return TRUE;
}

LRESULT delete_tool(HWND tooltip, tooltip_record& tip, const TOOLINFO* info)
{
    int index = -1;
    if (!find_tool(tip, info, &index))
        return 0;
    if (index == tip.current) {
        hide(tooltip, tip);
        KillTimer(tooltip, delay_timer);
        tip.current = -1;
    } else if (index < tip.current) {
        --tip.current;
    }
    tip.tools.erase(tip.tools.begin() + index);
    return 0;
}

LRESULT get_text(tooltip_record& tip, const TOOLINFO* info)
{
    tool_record* tool = find_tool(tip, info);
    if (!tool || !info->lpszText || IS_INTRESOURCE(info->lpszText))
        return 0;
    std::string text = tool->text;
    if (tool->text_source && tool->text_source != LPSTR_TEXTCALLBACK)
        text = load_string(tool->instance, tool->text_source);
    else if (tool->text_source == LPSTR_TEXTCALLBACK && tip.current >= 0 &&
             &tip.tools[static_cast<size_t>(tip.current)] == tool)
        text = tip.shown_text;
    memcpy(info->lpszText, text.c_str(), text.size() + 1);
    return 0;
}

LRESULT set_delay(tooltip_record& tip, WPARAM which, LPARAM lparam)
{
    int ms = static_cast<SHORT>(LOWORD(lparam));
    UINT base = ms < 0 ? GetDoubleClickTime() : static_cast<UINT>(ms);
    switch (which) {
    case TTDT_AUTOMATIC:
        tip.initial = base;
        tip.autopop = base * 10;
        tip.reshow = base / 5;
        break;
    case TTDT_INITIAL: tip.initial = base; break;
    case TTDT_AUTOPOP: tip.autopop = ms < 0 ? base * 10 : base; break;
    case TTDT_RESHOW: tip.reshow = ms < 0 ? base / 5 : base; break;
    }
    return 0;
}

LRESULT get_delay(const tooltip_record& tip, WPARAM which)
{
    switch (which) {
    case TTDT_AUTOPOP: return tip.autopop;
    case TTDT_RESHOW: return tip.reshow;
    default: return tip.initial;
    }
}

void paint(HWND tooltip, const tooltip_record& tip)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(tooltip, &paint_info);
    RECT client;
    GetClientRect(tooltip, &client);
    cc_fill(dc, client, GetSysColor(COLOR_INFOBK));
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT box = client;
    InflateRect(&box, -margin, -margin);
    cc_text(dc, nullptr, tip.shown_text, box, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX,
            GetSysColor(COLOR_INFOTEXT));
    EndPaint(tooltip, &paint_info);
}

LRESULT tool_message(HWND tooltip, tooltip_record& tip, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* info = reinterpret_cast<TOOLINFO*>(lparam);
    switch (message) {
    case TTM_ADDTOOL: return add_tool(tooltip, tip, info);
    case TTM_DELTOOL: return delete_tool(tooltip, tip, info);
    case TTM_NEWTOOLRECT:
        if (tool_record* tool = find_tool(tip, info))
            tool->rect = info->rect;
        return 0;
    case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(tip.tools.size());
    case TTM_ENUMTOOLS:
        if (!info || wparam >= tip.tools.size())
            return FALSE;
        fill_info(tip.tools[wparam], info);
        return TRUE;
    case TTM_GETTOOLINFO:
        if (tool_record* tool = find_tool(tip, info)) {
            fill_info(*tool, info);
            return TRUE;
        }
        return FALSE;
    case TTM_GETCURRENTTOOL:
        if (tip.current < 0 || !tip.shown)
            return FALSE;
        if (info)
            fill_info(tip.tools[static_cast<size_t>(tip.current)], info);
        return TRUE;
    case TTM_UPDATETIPTEXT:
        if (tool_record* tool = find_tool(tip, info))
            take_text(*tool, info->lpszText);
        return 0;
    case TTM_GETTEXT: return get_text(tip, info);
    case TTM_RELAYEVENT: return relay(tooltip, tip, reinterpret_cast<const MSG*>(lparam));
    case TTM_ACTIVATE:
        tip.active = wparam != 0;
        if (!tip.active)
            hide(tooltip, tip);
        return 0;
    case TTM_SETDELAYTIME: return set_delay(tip, wparam, lparam);
    case TTM_GETDELAYTIME: return get_delay(tip, wparam);
    case TTM_POP: hide(tooltip, tip); return 0;
    case TTM_SETMAXTIPWIDTH: {
        int previous = tip.max_width;
        tip.max_width = static_cast<int>(lparam);
        return previous;
    }
    case TTM_GETMAXTIPWIDTH: return tip.max_width;
    }
    return 0;
}

LRESULT CALLBACK tooltip_proc(HWND tooltip, UINT message, WPARAM wparam, LPARAM lparam)
{
    tooltip_record* tip = cc_record<tooltip_record>(tooltip);
    if (!tip) {
        if (message != WM_NCCREATE)
            return DefWindowProc(tooltip, message, wparam, lparam);
        tip = cc_attach<tooltip_record>(tooltip);
        tip->initial = GetDoubleClickTime();
        tip->reshow = tip->initial / 5;
        tip->autopop = tip->initial * 10;
    }
    if (message >= WM_USER && message < WM_USER + 0x40)
        return tool_message(tooltip, *tip, message, wparam, lparam);
    switch (message) {
    case WM_TIMER:
        on_timer(tooltip, *tip, wparam);
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint(tooltip, *tip);
        return 0;
    case WM_NCDESTROY:
        cc_detach<tooltip_record>(tooltip);
        break;
    }
    return DefWindowProc(tooltip, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_tooltip_class()
{
    return cc_register_class(TOOLTIPS_CLASS, tooltip_proc, CS_SAVEBITS);
}
