// The common dialogs on screen: modal dialogs of our own on the dialog manager, used while the
// presenter is active and the test kit is off. common_dialogs.cpp keeps the checks, questions
// and results; these only let the user choose and hand back what was chosen, in the same form
// as the test kit's answers.
#pragma once

#include "platform/common_dialogs.h"
#include "platform/print.h"
#include "platform/testing_print.h"

#include <string>
#include <vector>

// Whether the common dialogs go on screen now.
bool plat_x11_common_dialogs_on_screen();

// How a dialog on screen ended; `failed` when it could not be made.
enum class plat_screen_result { ok, cancelled, failed };

// Open and save. `folder` is absolute; `filters` is description, patterns, ...; the answer's
// file is an absolute path.
struct plat_screen_file_request {
    HWND owner = nullptr;
    bool save = false;
    std::string title;
    std::vector<std::string> filters;
    int filter_index = 1;  // 1-based; ignored without filters
    std::string folder;
    std::string name;
};
plat_screen_result plat_x11_file_dialog(const plat_screen_file_request& request, plat_file_answer* answer);

// Print: printer, copies, orientation and paper, starting from `mode` and `copies`.
plat_screen_result plat_x11_print_dialog(HWND owner, const DEVMODE& mode, int copies, plat_print_answer* answer);

// Page setup: margins no smaller than `least` (both in the dialog's units, shown as inches or
// millimetres), orientation and paper; `flags` are the PSD_* flags that disable parts.
plat_screen_result plat_x11_page_setup_dialog(HWND owner, const DEVMODE& mode, const RECT& margins, const RECT& least,
                                              bool metric, DWORD flags, plat_page_setup_answer* answer);

// Font: face, size in points (kept within min..max with limit_size), bold and italic.
struct plat_screen_font_request {
    HWND owner = nullptr;
    std::string face;
    int points = 10;
    LONG weight = FW_NORMAL;
    bool italic = false;
    bool limit_size = false;
    int min_points = 0;
    int max_points = 0;
    bool fixed_pitch_only = false;
};
plat_screen_result plat_x11_font_dialog(const plat_screen_font_request& request, plat_font_answer* answer);
// The font families installed, sorted without case.
std::vector<std::string> plat_installed_font_faces(bool fixed_pitch_only);

// Colour: the basic colours, the 16 custom colours (updated in place when the user adds one)
// and RGB edits.
plat_screen_result plat_x11_colour_dialog(HWND owner, COLORREF start, COLORREF* custom, plat_colour_answer* answer);

// Shared by the dialogs above (x11_common_dialogs.cpp).
struct plat_dialog_plan;
// A control of a plan in dialog units.
void plat_plan_item(plat_dialog_plan& plan, const char* class_name, const std::string& text, int id, DWORD style,
                    int x, int y, int cx, int cy);
// A captioned modal dialog of cx by cy dialog units in the classic font.
plat_dialog_plan plat_common_dialog_plan(const std::string& caption, int cx, int cy);
// Runs a plan as a modal dialog centred over its owner: ok when it ended with IDOK.
plat_screen_result plat_run_common_dialog(const plat_dialog_plan& plan, HWND owner, DLGPROC proc, LPARAM param);
// Centres a dialog over its owner (or the screen), kept on the screen.
void plat_centre_dialog(HWND dialog, HWND owner);
