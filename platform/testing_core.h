// The test kit's core: test mode with a virtual clock and screen, input synthesis through the
// queue, running the queue, the failure and idle handlers, and the event log.
#pragma once

#include "platform/window.h"

#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Test mode. Begin puts the layer in a known state: virtual clock at the fixed local time
// 2024-03-15 09:30:00.000 (tick count 1,000,000), a 1280×1024 screen, no windows, no program
// classes, an empty queue, no timers, focus, capture, keys, cursor, caret or events. Windows
// left at the end are destroyed with their messages, so keep what their procedures use alive
// until then (declare the session after it).
void plat_testing_begin();
void plat_testing_end();
bool plat_testing_active();

struct plat_test_session {
    plat_test_session() { plat_testing_begin(); }
    ~plat_test_session() { plat_testing_end(); }
    plat_test_session(const plat_test_session&) = delete;
    plat_test_session& operator=(const plat_test_session&) = delete;
};

// Other parts of the layer register here to reset their own test state (scripted answers and
// the like) at begin and at end; at end a hook may report what was left unused via plat_fail.
void plat_testing_on_reset(void (*hook)(bool at_end));

// ---------------------------------------------------------------------------------------------
// Virtual screen and clock.
void plat_set_screen_size(int width, int height);
// Moves the clock; timers that come due produce WM_TIMER when their loop next looks.
void plat_advance_clock(uint32_t milliseconds);
// The local time "now"; the tick count goes on from where it is.
void plat_set_local_time(const SYSTEMTIME& local_time);

// ---------------------------------------------------------------------------------------------
// Input, queued exactly as a user's input is. Modifiers are held around the action.
enum plat_modifier : unsigned {
    PLAT_SHIFT = 1,
    PLAT_CONTROL = 2,
    PLAT_ALT = 4,
};

void plat_key_down(int virtual_key);
void plat_key_up(int virtual_key);
void plat_press_key(int virtual_key, unsigned modifiers = 0);
// Types text on a US keyboard (shift where needed; '\n' is Enter). Characters no key makes
// (bytes 0x80 and up) arrive as WM_CHAR at the focus window.
void plat_type_text(const char* text);

// Mouse positions are client coordinates of the window; buttons are VK_LBUTTON, VK_RBUTTON
// or VK_MBUTTON. Two clicks with no clock advance between them make a double-click on a
// CS_DBLCLKS window, as a user's quick clicks would.
void plat_mouse_move(HWND window, int x, int y);
void plat_mouse_move_screen(int x, int y);
void plat_mouse_down(HWND window, int x, int y, int button = VK_LBUTTON, unsigned modifiers = 0);
void plat_mouse_up(HWND window, int x, int y, int button = VK_LBUTTON, unsigned modifiers = 0);
void plat_click(HWND window, int x, int y, int button = VK_LBUTTON, unsigned modifiers = 0);
void plat_double_click(HWND window, int x, int y, int button = VK_LBUTTON, unsigned modifiers = 0);
// Down at from, `steps` moves along the line, up at to.
void plat_drag(HWND window, POINT from, POINT to, int steps = 4, int button = VK_LBUTTON,
               unsigned modifiers = 0);
// delta in WHEEL_DELTA units (120 = one notch away from the user).
void plat_wheel(HWND window, int x, int y, int delta, unsigned modifiers = 0);

// Runs the queue until it is empty, translating and dispatching as a message loop does; due
// timers fire, the clock does not move. Returns true when a WM_QUIT stopped it (the WM_QUIT
// stays pending for the program's loop; plat_quit_code() gives its code).
bool plat_run_pending();
int plat_quit_code();

// ---------------------------------------------------------------------------------------------
// Handlers.
// Where plat_fail reports; without one it prints and aborts.
typedef void (*plat_failure_handler)(const char* text);
// Returns the handler it replaces, so a test that captures failures can put it back.
plat_failure_handler plat_set_failure_handler(plat_failure_handler handler);
// Called when a loop would wait forever in test mode (no message and no timer). Returns true
// when it gave the loop something to do; false lets the loop fail and end.
void plat_set_idle_handler(bool (*handler)(void* context), void* context);

// ---------------------------------------------------------------------------------------------
// Observing.
std::vector<std::string> plat_events(const char* kind);
void plat_clear_events();
// The caret's owner and whether it is shown.
bool plat_caret_shown(HWND* owner);
