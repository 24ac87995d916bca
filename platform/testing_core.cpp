// The test kit's core.
#include "platform/testing_core.h"
#include "platform/internal/bridge.h"
#include "platform/internal/window_internal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

bool test_mode = false;
void (*failure_handler)(const char*) = nullptr;
bool (*idle_handler)(void*) = nullptr;
void* idle_context = nullptr;
int last_quit_code = 0;

constexpr int run_pending_limit = 100000;

std::vector<std::pair<std::string, std::string>>& event_log()
{
    static std::vector<std::pair<std::string, std::string>> log;
    return log;
}

std::vector<void (*)(bool)>& reset_hooks()
{
    static std::vector<void (*)(bool)> hooks;
    return hooks;
}

void reset_everything()
{
    plat_paint_reset();
    plat_windows_reset();
    plat_classes_reset();
    plat_messages_reset();
    plat_input_reset();
    plat_set_screen_size(1280, 1024);
    event_log().clear();
    idle_handler = nullptr;
    idle_context = nullptr;
    last_quit_code = 0;
}

void destroy_open_windows()
{
    std::vector<HWND> tops;
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
        tops.push_back(h);
    for (HWND h : tops)
        if (IsWindow(h))
            DestroyWindow(h);
}

POINT screen_point(HWND window, int x, int y)
{
    POINT p{x, y};
    if (!ClientToScreen(window, &p))
        plat_fail("input for a window that does not exist (%p)", static_cast<void*>(window));
    return p;
}

void hold_modifiers(unsigned modifiers, bool down)
{
    const int keys[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
    const unsigned flags[] = {PLAT_SHIFT, PLAT_CONTROL, PLAT_ALT};
    for (int i = 0; i < 3; ++i) {
        int k = down ? i : 2 - i;
        if (modifiers & flags[k])
            plat_input_key(keys[k], down);
    }
}

// The key and shift state that type a character on a US keyboard; false when none does.
bool key_for(unsigned char c, int& vk, bool& shift)
{
    shift = false;
    if (c >= 'a' && c <= 'z') {
        vk = c - 'a' + 'A';
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        vk = c;
        shift = true;
        return true;
    }
    if (c >= '0' && c <= '9') {
        vk = c;
        return true;
    }
    struct entry {
        char plain, shifted;
        int vk;
    };
    static const entry table[] = {
        {';', ':', VK_OEM_1}, {'=', '+', VK_OEM_PLUS}, {',', '<', VK_OEM_COMMA},
        {'-', '_', VK_OEM_MINUS}, {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},
        {'`', '~', VK_OEM_3}, {'[', '{', VK_OEM_4}, {'\\', '|', VK_OEM_5},
        {']', '}', VK_OEM_6}, {'\'', '"', VK_OEM_7}, {' ', 0, VK_SPACE},
        {'\n', 0, VK_RETURN}, {'\r', 0, VK_RETURN}, {'\t', 0, VK_TAB}, {'\b', 0, VK_BACK},
        {'1', '!', '1'}, {'2', '@', '2'}, {'3', '#', '3'}, {'4', '$', '4'}, {'5', '%', '5'},
        {'6', '^', '6'}, {'7', '&', '7'}, {'8', '*', '8'}, {'9', '(', '9'}, {'0', ')', '0'},
    };
    for (const entry& e : table) {
        if (e.plain == static_cast<char>(c)) {
            vk = e.vk;
            return true;
        }
        if (e.shifted && e.shifted == static_cast<char>(c)) {
            vk = e.vk;
            shift = true;
            return true;
        }
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Bridge: failures and events.

void plat_fail(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (failure_handler) {
        failure_handler(text);
        return;
    }
    std::fprintf(stderr, "platform failure: %s\n", text);
    std::abort();
}

void plat_log_event(const char* kind, const char* text)
{
    event_log().emplace_back(kind ? kind : "", text ? text : "");
}

std::vector<std::string> plat_events(const char* kind)
{
    std::vector<std::string> texts;
    for (const auto& [k, text] : event_log())
        if (!kind || k == kind)
            texts.push_back(text);
    return texts;
}

void plat_clear_events()
{
    event_log().clear();
}

plat_failure_handler plat_set_failure_handler(plat_failure_handler handler)
{
    plat_failure_handler previous = failure_handler;
    failure_handler = handler;
    return previous;
}

void plat_set_idle_handler(bool (*handler)(void*), void* context)
{
    idle_handler = handler;
    idle_context = context;
}

bool plat_testing_idle()
{
    return idle_handler && idle_handler(idle_context);
}

// ---------------------------------------------------------------------------------------------
// Test mode.

bool plat_test_mode()
{
    return test_mode;
}

bool plat_testing_active()
{
    return test_mode;
}

void plat_testing_on_reset(void (*hook)(bool at_end))
{
    if (hook)
        reset_hooks().push_back(hook);
}

void plat_testing_begin()
{
    test_mode = true;
    plat_clock_reset(true);
    reset_everything();
    for (auto hook : reset_hooks())
        hook(false);
}

void plat_testing_end()
{
    destroy_open_windows();
    for (auto hook : reset_hooks())
        hook(true);
    reset_everything();
    test_mode = false;
    plat_clock_reset(false);
}

void plat_advance_clock(uint32_t milliseconds)
{
    plat_clock_advance(milliseconds);
}

void plat_set_local_time(const SYSTEMTIME& local_time)
{
    plat_clock_set_local_time(local_time);
}

// ---------------------------------------------------------------------------------------------
// Input.

void plat_key_down(int virtual_key)
{
    plat_input_key(virtual_key, true);
}

void plat_key_up(int virtual_key)
{
    plat_input_key(virtual_key, false);
}

void plat_press_key(int virtual_key, unsigned modifiers)
{
    hold_modifiers(modifiers, true);
    plat_input_key(virtual_key, true);
    plat_input_key(virtual_key, false);
    hold_modifiers(modifiers, false);
}

void plat_type_text(const char* text)
{
    for (const char* p = text; p && *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        int vk;
        bool shift;
        if (key_for(c, vk, shift)) {
            plat_press_key(vk, shift ? static_cast<unsigned>(PLAT_SHIFT) : 0u);
        } else if (c >= 0x80) {
            plat_input_character(c);
        } else {
            plat_fail("plat_type_text: no key types the character 0x%02X", c);
        }
    }
}

void plat_mouse_move(HWND window, int x, int y)
{
    plat_input_mouse_move(screen_point(window, x, y));
}

void plat_mouse_move_screen(int x, int y)
{
    plat_input_mouse_move(POINT{x, y});
}

void plat_mouse_down(HWND window, int x, int y, int button, unsigned modifiers)
{
    POINT p = screen_point(window, x, y);
    hold_modifiers(modifiers, true);
    plat_input_mouse_move(p);
    plat_input_mouse_button(button, true, p);
    hold_modifiers(modifiers, false);
}

void plat_mouse_up(HWND window, int x, int y, int button, unsigned modifiers)
{
    POINT p = screen_point(window, x, y);
    hold_modifiers(modifiers, true);
    plat_input_mouse_move(p);
    plat_input_mouse_button(button, false, p);
    hold_modifiers(modifiers, false);
}

void plat_click(HWND window, int x, int y, int button, unsigned modifiers)
{
    POINT p = screen_point(window, x, y);
    hold_modifiers(modifiers, true);
    plat_input_mouse_move(p);
    plat_input_mouse_button(button, true, p);
    plat_input_mouse_button(button, false, p);
    hold_modifiers(modifiers, false);
}

void plat_double_click(HWND window, int x, int y, int button, unsigned modifiers)
{
    plat_click(window, x, y, button, modifiers);
    plat_click(window, x, y, button, modifiers);
}

void plat_drag(HWND window, POINT from, POINT to, int steps, int button, unsigned modifiers)
{
    POINT start = screen_point(window, from.x, from.y);
    POINT end = screen_point(window, to.x, to.y);
    steps = steps < 1 ? 1 : steps;
    hold_modifiers(modifiers, true);
    plat_input_mouse_move(start);
    plat_input_mouse_button(button, true, start);
    for (int i = 1; i <= steps; ++i)
        plat_input_mouse_move(POINT{start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps});
    plat_input_mouse_button(button, false, end);
    hold_modifiers(modifiers, false);
}

void plat_wheel(HWND window, int x, int y, int delta, unsigned modifiers)
{
    POINT p = screen_point(window, x, y);
    hold_modifiers(modifiers, true);
    plat_input_mouse_move(p);
    plat_input_wheel(delta, p);
    hold_modifiers(modifiers, false);
}

// ---------------------------------------------------------------------------------------------
// Running the queue.

bool plat_run_pending()
{
    MSG msg;
    int count = 0;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            last_quit_code = static_cast<int>(msg.wParam);
            PostQuitMessage(last_quit_code);
            return true;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        if (++count >= run_pending_limit) {
            plat_fail("the queue never empties (last message 0x%04X to %p): a window keeps "
                      "posting or never validates its paint", msg.message, static_cast<void*>(msg.hwnd));
            return false;
        }
    }
    return false;
}

int plat_quit_code()
{
    return last_quit_code;
}
