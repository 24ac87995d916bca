// Handing the model between the programs of the line, and what the running program tells and
// asks of its companion programs.
#pragma once

#include "platform/windows.h"

#include <cstddef>
#include <cstdint>

// The block a running spread-footing program receives at start-up: the running program's file,
// product index, version and install kind, little-endian at fixed offsets.
constexpr ULONG_PTR footing_link_id = 9;
constexpr size_t footing_link_size = 280;
constexpr size_t footing_link_path_size = 260;
void write_footing_link_block(unsigned char block[footing_link_size], const char* program_path, int32_t index,
                              double version, int32_t install_kind);

// Sends the link block to the window titled "PlintoMainWin"; nothing when none runs.
void send_to_footing_program();

// 1 when the footing program is usable from the running product. The foundation program designs
// footings itself; the others need "Plinto.exe" 4.0.0.0 or later registered under "App Paths".
// Found and missing are remembered for the rest of the run; a version too old is checked again.
int32_t find_footing_program();
extern char footing_program_path[751];
// Back to "not yet checked" (the state of a new process).
void forget_footing_program();

// 1 when the model has footing definitions that only the footing program can design here.
int32_t footings_need_companion();
// 1 in the 2D and 3D programs.
int32_t is_frame_product();

// "<name> failed with error <code>: <system text>", caption "Error".
void report_system_error(const char* name);

// EnumChildWindows callback of the vertical-axis swap: turns every model view one way (2) or the
// other (3) and asks it to redraw.
BOOL CALLBACK reorient_views_cb(HWND window, LPARAM direction);
constexpr UINT view_redraw_message = 32773;

// Set while the foundation part of the model has never been taken over from the 3D program: the
// first switch to the foundation program checks the concrete code and brings the foundation
// defaults, later switches keep what the user made of it. A new model or a model read sets it.
extern int32_t fnd_model_fresh;

// Turns the running program into another of the line for good: 2 the 3D program (from the floor
// or the foundation program), 3 the foundation program or 0 the floor program (from the 3D
// program). A refusal or failure leaves the program it was.
void switch_programs(int32_t target);
