// What the other parts of the layer need of the window manager beyond the public calls:
// the window and class records, system classes, nested modal loops, the input queue and the
// fixed non-client metrics.
#pragma once

#include "platform/window.h"

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Fixed non-client metrics, chosen once (the classic 96-dpi look). "Window size minus client
// size" is built from these only, so the program's non-client arithmetic holds:
//   WS_THICKFRAME           4 on each side (sizing frame)
//   WS_CAPTION, no sizing   3 on each side (fixed dialog frame); WS_EX_DLGMODALFRAME the same
//   WS_BORDER only          1 on each side
//   caption (WS_CAPTION)   19 on top (15 with WS_EX_TOOLWINDOW)
//   menu bar               19 on top, top-level windows with a menu
//   WS_EX_CLIENTEDGE        2 on each side; WS_EX_STATICEDGE 1
//   WS_VSCROLL / WS_HSCROLL 17 taken from the client width / height
namespace plat_metric {
constexpr int caption = 19;
constexpr int small_caption = 15;
constexpr int sizing_frame = 4;
constexpr int fixed_frame = 3;
constexpr int border = 1;
constexpr int client_edge = 2;
constexpr int static_edge = 1;
constexpr int menu_bar = 19;
constexpr int scroll_bar = 17;
constexpr int caption_button = 18;
constexpr int icon = 32;
constexpr int small_icon = 16;
constexpr int cursor = 32;
constexpr int double_click_box = 4;
constexpr int double_click_ms = 500;
constexpr int minimized_width = 160;
constexpr int minimized_height = caption + 2 * fixed_frame - 1;
}  // namespace plat_metric

// ---------------------------------------------------------------------------------------------
// Records.
struct plat_class {
    std::string name;
    ATOM atom = 0;
    bool system = false;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int class_extra = 0;
    int window_extra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON small_icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCSTR menu_name = nullptr;  // an id (IS_INTRESOURCE) or points into menu_name_text
    std::string menu_name_text;
    std::map<int, LONG_PTR> extra;
    int window_count = 0;
};

struct plat_window {
    HWND handle = nullptr;
    plat_class* window_class = nullptr;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    LONG_PTR id = 0;
    HMENU menu = nullptr;
    LONG_PTR user_data = 0;
    std::map<int, LONG_PTR> extra;
    std::string text;
    plat_window* parent = nullptr;  // the desktop for top-level windows
    HWND owner = nullptr;
    std::vector<plat_window*> children;  // z-order, topmost first
    RECT window_rect{};                  // both in the parent's client coordinates
    RECT client_rect{};
    RECT normal_rect{};  // placement to restore to from minimised or maximised
    bool destroying = false;
    bool sized_once = false;
    // Painting: the update region is kept as its bounding rectangle (client coordinates).
    RECT update{};
    bool erase_pending = false;
    bool internal_paint = false;
    bool frame_pending = false;
    cairo_surface_t* image = nullptr;  // top-level windows only
};

// The record behind a handle, or null for a stale or foreign handle (sets no error).
plat_window* plat_window_of(HWND window);
// Same, but sets ERROR_INVALID_WINDOW_HANDLE when null.
plat_window* plat_checked_window(HWND window);
plat_window* plat_desktop();
bool plat_is_top_level(const plat_window* window);
plat_window* plat_top_level_of(plat_window* window);

// Geometry helpers (window_geometry.cpp).
MINMAXINFO plat_default_min_max_info(const plat_window* window);
void plat_recalculate_client(plat_window* window);  // sends WM_NCCALCSIZE
RECT plat_client_rect_for(const plat_window* window, const RECT& window_rect);
POINT plat_client_origin(const plat_window* window);  // screen coordinates
POINT plat_window_origin(const plat_window* window);  // screen coordinates
bool plat_is_visible(const plat_window* window);       // the window and all its parents
void plat_set_screen_size(int width, int height);
// The deepest window under a screen point that takes mouse input (visible, enabled, hit test
// not transparent), with the hit-test code; null when none.
plat_window* plat_mouse_target(POINT screen, int* hit_test);

// Housekeeping when a window goes: its timers and queued messages (message.cpp), and its
// focus, capture and activation (input.cpp).
void plat_forget_window(plat_window* window);
void plat_release_input_of(HWND window);

// Activation (input.cpp).
void plat_activate(plat_window* top_level, bool by_click);
void plat_activate_other(plat_window* leaving);

// Painting (paint.cpp).
void plat_resize_image(plat_window* top_level);
void plat_invalidate(plat_window* window, const RECT* client_rect, UINT rdw_flags);
// Draws the frame, caption and menu-bar background of a window into its image.
void plat_paint_frame(plat_window* window);
// Fills the client area with the class brush; false when the class has none.
bool plat_erase_background(HWND window, HDC dc);

// Classes registered by the layer itself ("Button", "Edit", "MDICLIENT", "#32770", ...).
// They survive test resets, cannot be unregistered by the program, and the program may
// register a class of the same name, which then takes precedence.
ATOM plat_register_system_class(const WNDCLASSEX* window_class);
plat_class* plat_find_class(LPCSTR name);
// Registers every system class once, on the first class look-up (system_classes.cpp). Each
// control's file offers a register function that this calls: static initialisers would be
// dropped by the linker when nothing else in their file is used.
void plat_register_builtin_classes();

// Last-error code of the window manager's calls.
void plat_set_last_error(DWORD code);

// ---------------------------------------------------------------------------------------------
// Nested modal loops (dialog boxes, property sheets, popup menus, common dialogs).
// Runs messages until finished(context) turns true, with owner_to_disable disabled meanwhile
// (re-enabled on the way out, before the caller destroys its window). pre_translate may take a
// message (IsDialogMessage and the like) by returning true. Returns 1 when finished, 0 when a
// WM_QUIT ended the loop; the WM_QUIT is posted again so that the outer loops end too.
struct plat_modal_loop_params {
    HWND owner_to_disable = nullptr;
    bool (*finished)(void* context) = nullptr;
    bool (*pre_translate)(MSG* msg, void* context) = nullptr;
    void* context = nullptr;
};
int plat_modal_loop(const plat_modal_loop_params& params);

// ---------------------------------------------------------------------------------------------
// Input entering the queue as a user's would (the test kit and the screen presenter call these).
// Positions are screen coordinates; buttons are VK_LBUTTON, VK_RBUTTON or VK_MBUTTON.
void plat_input_key(int virtual_key, bool down);
void plat_input_character(unsigned char character);  // arrives as WM_CHAR at the focus
void plat_input_mouse_move(POINT screen);
void plat_input_mouse_button(int button, bool down, POINT screen);
void plat_input_wheel(int delta, POINT screen);

// A raw input event waiting in the queue; it becomes a message (and finds its window) only
// when a loop retrieves it, as Win32 does.
struct plat_input_event {
    enum kind_t { key, character, mouse_move, mouse_button, wheel } kind = key;
    int virtual_key = 0;  // key, button, or the character no key makes
    bool down = false;
    POINT screen{};
    int delta = 0;
    DWORD time = 0;
};
void plat_queue_input(const plat_input_event& event);
// The message an input event makes now, without side effects; false when it makes none.
bool plat_input_peek(const plat_input_event& event, MSG* msg);
// Side effects of retrieving it (key state, double-clicks, activation, cursor); false when
// the message is eaten.
bool plat_input_commit(const plat_input_event& event, MSG* msg);

// Where a message loop with nothing to do waits. A presenter replaces it with one that also
// waits on its display connection; it returns when input may have arrived or the timeout ran
// out (timeout_ms < 0: no timer pending).
void plat_set_event_waiter(void (*waiter)(int timeout_ms));

// ---------------------------------------------------------------------------------------------
// The caret's owner and whether it shows (input.cpp).
bool plat_caret_shown(HWND* owner);

// Test mode (set by testing_core.cpp).
bool plat_test_mode();
void plat_clock_reset(bool test_mode);
void plat_clock_advance(uint64_t ms);
void plat_clock_set_local_time(const SYSTEMTIME& time);
uint64_t plat_now_ms();
void plat_windows_reset();
void plat_classes_reset();
void plat_messages_reset();
void plat_input_reset();
void plat_paint_reset();
// Called by a message loop that would wait forever in test mode: the idle handler's verdict.
bool plat_testing_idle();
