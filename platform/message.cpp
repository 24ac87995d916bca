// The message queue: send, post, peek, get, dispatch and translate; timers; nested modal
// loops; and what a loop does when it has nothing to do.
#include "platform/event_wait.h"
#include "platform/internal/bridge.h"
#include "platform/internal/window_internal.h"
#include "platform/ipc.h"

#include <unistd.h>

#include <algorithm>
#include <deque>

namespace {

struct timer_record {
    HWND window;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    uint64_t due;
};

std::deque<MSG> posted;
std::deque<plat_input_event> input_events;
std::vector<timer_record> timers;
bool quit_pending = false;
int quit_code = 0;
MSG last_retrieved{};
int send_depth = 0;
UINT_PTR next_thread_timer_id = 0x7F00;
unsigned idle_calls_without_progress = 0;

constexpr size_t posted_limit = 10000;
constexpr int send_depth_limit = 1000;
constexpr unsigned idle_call_limit = 100000;

void default_waiter(int timeout_ms)
{
    int ms = timeout_ms < 0 ? 100 : std::min(timeout_ms, 100);
    Sleep(static_cast<DWORD>(ms));
}

void (*event_waiter)(int) = default_waiter;

POINT cursor_now()
{
    POINT p{};
    GetCursorPos(&p);
    return p;
}

MSG make_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return MSG{window, message, wparam, lparam, GetTickCount(), cursor_now()};
}

// ---------------------------------------------------------------------------------------------
// Filters.

bool in_range(UINT message, UINT min, UINT max)
{
    if (min == 0 && max == 0)
        return true;
    if (min <= max)
        return message >= min && message <= max;
    return message >= min || message <= max;  // Win32 wraps a reversed range
}

bool window_matches(HWND filter, HWND window)
{
    if (!filter)
        return true;
    if (filter == reinterpret_cast<HWND>(-1))
        return window == nullptr;
    return window == filter || IsChild(filter, window);
}

bool matches(const MSG& msg, HWND filter, UINT min, UINT max)
{
    return window_matches(filter, msg.hwnd) && in_range(msg.message, min, max);
}

// ---------------------------------------------------------------------------------------------
// Sources in Win32 order: posted, quit, input, paint, timers.

bool take_posted(MSG* out, HWND filter, UINT min, UINT max, bool remove)
{
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!matches(*it, filter, min, max))
            continue;
        *out = *it;
        if (remove)
            posted.erase(it);
        return true;
    }
    return false;
}

bool take_quit(MSG* out, HWND filter, UINT min, UINT max, bool remove)
{
    if (!quit_pending || (filter && filter != reinterpret_cast<HWND>(-1)) || !in_range(WM_QUIT, min, max))
        return false;
    *out = make_message(nullptr, WM_QUIT, static_cast<WPARAM>(quit_code), 0);
    if (remove)
        quit_pending = false;
    return true;
}

bool take_input(MSG* out, HWND filter, UINT min, UINT max, bool remove)
{
    for (size_t i = 0; i < input_events.size();) {
        plat_input_event event = input_events[i];
        MSG msg{};
        bool made = plat_input_peek(event, &msg);
        if (!made) {
            if (remove)
                input_events.erase(input_events.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
            continue;
        }
        if (!matches(msg, filter, min, max)) {
            ++i;
            continue;
        }
        if (!remove) {
            *out = msg;
            return true;
        }
        input_events.erase(input_events.begin() + static_cast<std::ptrdiff_t>(i));
        if (plat_input_commit(event, &msg)) {
            *out = msg;
            return true;
        }
    }
    return false;
}

bool needs_paint(const plat_window* w)
{
    return !IsRectEmpty(&w->update) || w->internal_paint;
}

// Parents before children, windows in z-order, visible windows only.
plat_window* window_to_paint(plat_window* w, HWND filter)
{
    for (plat_window* c : w->children) {
        if (!(c->style & WS_VISIBLE))
            continue;
        if (needs_paint(c) && window_matches(filter, c->handle))
            return c;
        if (plat_window* inner = window_to_paint(c, filter))
            return inner;
    }
    return nullptr;
}

bool take_paint(MSG* out, HWND filter, UINT min, UINT max)
{
    if (!in_range(WM_PAINT, min, max))
        return false;
    plat_window* w = window_to_paint(plat_desktop(), filter);
    if (!w)
        return false;
    *out = make_message(w->handle, WM_PAINT, 0, 0);
    return true;
}

bool timer_matches(const timer_record& t, HWND filter, UINT min, UINT max)
{
    return in_range(WM_TIMER, min, max) && window_matches(filter, t.window);
}

bool take_timer(MSG* out, HWND filter, UINT min, UINT max, bool remove)
{
    uint64_t now = plat_now_ms();
    timer_record* best = nullptr;
    for (auto& t : timers)
        if (t.due <= now && timer_matches(t, filter, min, max) && (!best || t.due < best->due))
            best = &t;
    if (!best)
        return false;
    *out = make_message(best->window, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc));
    if (remove) {
        // Expiries that passed while nobody looked fold into this one message.
        uint64_t periods = (now - best->due) / best->elapse + 1;
        best->due += periods * best->elapse;
    }
    return true;
}

bool find_message(MSG* out, HWND filter, UINT min, UINT max, bool remove)
{
    plat_ipc_poll();  // other processes' messages: sent ones run now, posted ones join the queue
    return take_posted(out, filter, min, max, remove) || take_quit(out, filter, min, max, remove) ||
           take_input(out, filter, min, max, remove) || take_paint(out, filter, min, max) ||
           take_timer(out, filter, min, max, remove);
}

// ---------------------------------------------------------------------------------------------
// Waiting.

// Milliseconds to the next timer the filter would take; -1 when none.
int64_t next_timer_in(HWND filter, UINT min, UINT max)
{
    int64_t best = -1;
    uint64_t now = plat_now_ms();
    for (const auto& t : timers) {
        if (!timer_matches(t, filter, min, max))
            continue;
        int64_t in = t.due > now ? static_cast<int64_t>(t.due - now) : 0;
        if (best < 0 || in < best)
            best = in;
    }
    return best;
}

// Waits for something to arrive. False when nothing ever can (test mode without an idle
// handler): the failure is reported and a WM_QUIT posted so that every loop ends.
bool wait_for_message(HWND filter, UINT min, UINT max)
{
    plat_ipc_waiting();
    int64_t next = next_timer_in(filter, min, max);
    if (!plat_test_mode()) {
        event_waiter(next < 0 ? -1 : static_cast<int>(std::min<int64_t>(next, 1 << 30)));
        return true;
    }
    // Watched descriptors that are ready now come before the virtual clock moves on.
    if (plat_wait_events(0) > 0)
        return true;
    // The test's idle handler comes before the clock moves on: a program that always has a
    // timer pending (the frame's 50 ms tick) would otherwise never let a test act.
    if (++idle_calls_without_progress < idle_call_limit && plat_testing_idle())
        return true;
    if (next >= 0) {
        idle_calls_without_progress = 0;
        plat_clock_advance(static_cast<uint64_t>(next));
        return true;
    }
    idle_calls_without_progress = 0;
    plat_fail("the message loop would wait forever: no message, timer or idle handler");
    PostQuitMessage(0);
    return false;
}

void remember(const MSG& msg)
{
    last_retrieved = msg;
    idle_calls_without_progress = 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sending.

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!proc)
        return 0;
    return proc(window, message, wparam, lparam);
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (window == HWND_BROADCAST) {
        std::vector<HWND> tops;
        for (plat_window* w : plat_desktop()->children)
            tops.push_back(w->handle);
        for (HWND h : tops)
            if (plat_window_of(h))
                SendMessage(h, message, wparam, lparam);
        return TRUE;
    }
    if (plat_is_remote_window(window))
        return plat_remote_send(window, message, wparam, lparam);
    plat_window* w = plat_checked_window(window);
    if (!w)
        return 0;
    if (send_depth >= send_depth_limit) {
        plat_fail("messages nest deeper than %d sends (message 0x%04X): a window procedure "
                  "keeps sending to itself", send_depth_limit, message);
        return 0;
    }
    WNDPROC proc = w->proc ? w->proc : DefWindowProc;
    ++send_depth;
    LRESULT result = proc(window, message, wparam, lparam);
    --send_depth;
    return result;
}

BOOL SendNotifyMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (window != HWND_BROADCAST && !plat_checked_window(window))
        return FALSE;
    SendMessage(window, message, wparam, lparam);
    return TRUE;
}

BOOL InSendMessage()
{
    return FALSE;  // one thread: no message is ever sent from another thread
}

// ---------------------------------------------------------------------------------------------
// Posting.

DWORD GetCurrentThreadId()
{
    static const DWORD id = static_cast<DWORD>(getpid());
    return id;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (window == HWND_BROADCAST) {
        for (plat_window* w : plat_desktop()->children)
            PostMessage(w->handle, message, wparam, lparam);
        return TRUE;
    }
    if (plat_is_remote_window(window))
        return plat_remote_post(window, message, wparam, lparam);
    if (window && !plat_checked_window(window))
        return FALSE;
    if (posted.size() >= posted_limit) {
        plat_set_last_error(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    posted.push_back(make_message(window, message, wparam, lparam));
    return TRUE;
}

BOOL PostThreadMessage(DWORD thread_id, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (thread_id != GetCurrentThreadId()) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return PostMessage(nullptr, message, wparam, lparam);
}

void PostQuitMessage(int exit_code)
{
    quit_pending = true;
    quit_code = exit_code;
}

void plat_queue_input(const plat_input_event& event)
{
    input_events.push_back(event);
}

// ---------------------------------------------------------------------------------------------
// Retrieving.

BOOL PeekMessage(LPMSG msg, HWND window, UINT filter_min, UINT filter_max, UINT remove)
{
    if (window && window != reinterpret_cast<HWND>(-1) && !plat_checked_window(window))
        return FALSE;
    MSG found{};
    const bool take = (remove & PM_REMOVE) != 0;
    bool have = find_message(&found, window, filter_min, filter_max, take);
    // Long work pumps with PeekMessage only: looking at an empty queue lets the screen catch up
    // and input arrive (a progress bar moves, Cancel can be pressed), every few milliseconds.
    if (!have && !plat_test_mode() && event_waiter != default_waiter) {
        static uint64_t last_catch_up = 0;
        const uint64_t now = plat_now_ms();
        if (now - last_catch_up >= 15) {
            last_catch_up = now;
            event_waiter(0);
            have = find_message(&found, window, filter_min, filter_max, take);
        }
    }
    if (!have)
        return FALSE;
    remember(found);
    if (msg)
        *msg = found;
    return TRUE;
}

BOOL GetMessage(LPMSG msg, HWND window, UINT filter_min, UINT filter_max)
{
    if (!msg || (window && window != reinterpret_cast<HWND>(-1) && !plat_checked_window(window)))
        return -1;
    for (;;) {
        if (find_message(msg, window, filter_min, filter_max, true)) {
            remember(*msg);
            return msg->message != WM_QUIT;
        }
        if (!wait_for_message(window, filter_min, filter_max)) {
            *msg = make_message(nullptr, WM_QUIT, 0, 0);
            return FALSE;
        }
    }
}

BOOL WaitMessage()
{
    MSG ignored;
    while (!find_message(&ignored, nullptr, 0, 0, false))
        if (!wait_for_message(nullptr, 0, 0))
            return TRUE;
    return TRUE;
}

LONG GetMessageTime()
{
    return static_cast<LONG>(last_retrieved.time);
}

DWORD GetMessagePos()
{
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(last_retrieved.pt.x),
                                       static_cast<WORD>(last_retrieved.pt.y)));
}

DWORD GetQueueStatus(UINT flags)
{
    DWORD status = 0;
    if (!posted.empty() || quit_pending)
        status |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    for (const auto& e : input_events)
        status |= (e.kind == plat_input_event::key || e.kind == plat_input_event::character) ? QS_KEY
                  : e.kind == plat_input_event::mouse_move ? QS_MOUSEMOVE
                                                           : QS_MOUSEBUTTON;
    uint64_t now = plat_now_ms();
    for (const auto& t : timers)
        if (t.due <= now)
            status |= QS_TIMER;
    if (window_to_paint(plat_desktop(), nullptr))
        status |= QS_PAINT;
    status &= flags;
    return MAKELONG(status, status);
}

// ---------------------------------------------------------------------------------------------
// Dispatching.

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        // Only a procedure that a live timer registered is called.
        for (const auto& t : timers) {
            if (t.window == msg->hwnd && t.id == msg->wParam &&
                reinterpret_cast<LPARAM>(t.proc) == msg->lParam) {
                TIMERPROC proc = t.proc;
                proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
                return 0;
            }
        }
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    plat_window* w = plat_checked_window(msg->hwnd);
    if (!w)
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// ---------------------------------------------------------------------------------------------
// Timers.

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse_ms, TIMERPROC proc)
{
    if (window && !plat_checked_window(window))
        return 0;
    elapse_ms = std::clamp<UINT>(elapse_ms, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    uint64_t due = plat_now_ms() + elapse_ms;
    if (!window) {
        auto existing = std::find_if(timers.begin(), timers.end(),
                                     [&](const timer_record& t) { return !t.window && t.id == id && id; });
        if (existing == timers.end()) {
            id = next_thread_timer_id++;
            timers.push_back({nullptr, id, elapse_ms, proc, due});
        } else {
            *existing = {nullptr, id, elapse_ms, proc, due};
        }
        return id;
    }
    for (auto& t : timers)
        if (t.window == window && t.id == id) {
            t = {window, id, elapse_ms, proc, due};
            return id ? id : 1;
        }
    timers.push_back({window, id, elapse_ms, proc, due});
    return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const timer_record& t) { return t.window == window && t.id == id; });
    if (it == timers.end()) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    timers.erase(it);
    // A WM_TIMER already in a caller's hands is fine; none waits in the queue since they are
    // made on demand.
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Window cleanup, reset, waiting hook.

void plat_forget_window(plat_window* window)
{
    HWND h = window->handle;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const timer_record& t) { return t.window == h; }),
                 timers.end());
    posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const MSG& m) { return m.hwnd == h; }),
                 posted.end());
}

void plat_messages_reset()
{
    posted.clear();
    input_events.clear();
    timers.clear();
    quit_pending = false;
    quit_code = 0;
    last_retrieved = MSG{};
    send_depth = 0;
    idle_calls_without_progress = 0;
}

void plat_set_event_waiter(void (*waiter)(int timeout_ms))
{
    event_waiter = waiter ? waiter : default_waiter;
}

// ---------------------------------------------------------------------------------------------
// Nested modal loops.

int plat_modal_loop(const plat_modal_loop_params& params)
{
    HWND owner = params.owner_to_disable;
    bool disabled_owner = owner && IsWindowEnabled(owner);
    if (disabled_owner)
        EnableWindow(owner, FALSE);
    int result = 1;
    while (!params.finished || !params.finished(params.context)) {
        MSG msg{};
        BOOL got = GetMessage(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            result = 0;
            break;
        }
        if (params.pre_translate && params.pre_translate(&msg, params.context))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (disabled_owner && IsWindow(owner))
        EnableWindow(owner, TRUE);
    return result;
}
