// The View Edit Tools bar of a model view: the one place where a drawing or modification tool
// of the model starts, from its own buttons, the main menu or a view's popup menu. Starting a
// tool settles the previous one, refuses when the model holds nothing to act on and opens the
// tool's dialog on its remembered page. The bar also switches the drawing grid and the
// universal snap points.
#pragma once

#include <cstdint>

#include "platform/windows.h"

constexpr int32_t edit_toolbar_control = 843;

// Screen place of the bar's top-left corner when the last command reached it.
extern int32_t edit_bar_origin_x;
extern int32_t edit_bar_origin_y;

LRESULT CALLBACK view_edit_tools_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// One entry of a program's button table: command 0 is a separator.
struct edit_tool_button {
    int32_t command;
    int32_t image;
};
// The program's button table and its length, and the bitmap resource of its images.
const edit_tool_button* edit_tool_buttons(int32_t variant, int32_t* count);
int32_t edit_tool_bitmap(int32_t variant);

enum class tool_start : uint8_t {
    none,
    tool,            // the common tool start
    tool_unasked,    // the tool start without the results question
    drawing_family,  // the frame programs' four drawing families
    confirm_only,    // the results question and the drawing modes cancelled, no tool start
};
enum class tool_parent : uint8_t { none, bar, view, frame };

// What a command of the bar does in the running program with the model as it stands: which
// start, whether it is refused (and the message), which dialog opens where.
struct edit_tool_plan {
    bool handled = false;          // false: passed on to the model view unchanged
    tool_start start = tool_start::none;
    bool second_confirm = false;   // asks about the results again after the start
    bool command_again = false;    // tool_command set again before the page opens
    const char* refusal = nullptr; // the model holds nothing to act on
    const char* dialog = nullptr;  // template; null: none (a page memory out of range too)
    tool_parent parent = tool_parent::none;
    bool modal = false;
};
edit_tool_plan plan_edit_tool(int32_t command);

// Commands the bar handles; the model view hands these to its bar.
bool is_edit_tool_command(int32_t command);

// Hands an edit command that reached the model view to its bar, opening the bar first when it is
// hidden. False when the command is not the bar's.
bool route_to_edit_tools(HWND model_view, WPARAM wparam, LPARAM lparam);
