// What the controls and property sheets need of the dialog manager beyond the public calls.
#pragma once

#include "platform/dialog.h"

#include <string>
#include <vector>

// A dialog template as the dialog manager builds from: the compiled resource tables and the
// in-memory DLGTEMPLATE both become this.
struct plat_dialog_item_plan {
    std::string class_name;
    std::string text;
    bool text_is_id = false;  // the text is the number `text_id` (an image resource)
    WORD text_id = 0;
    int id = 0;
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
};

struct plat_dialog_plan {
    std::string name;  // the template's name ("#123" for a number), for the test kit
    DWORD style = 0;
    DWORD ex_style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::string class_name;  // empty: "#32770"
    bool has_menu = false;
    std::string menu_name;
    WORD menu_id = 0;
    WORD font_size = 0;  // points; 0 without DS_SETFONT
    std::string font_face;
    std::vector<plat_dialog_item_plan> items;
};

bool plat_dialog_plan_from_resource(HINSTANCE instance, LPCSTR name, plat_dialog_plan* plan);
bool plat_dialog_plan_from_memory(LPCDLGTEMPLATE dialog_template, plat_dialog_plan* plan);

// Makes the dialog window, its font and controls, and sends WM_INITDIALOG; a modeless dialog
// then shows when its template says WS_VISIBLE, a modal one stays hidden for
// plat_run_modal_dialog. Null when it cannot be made.
HWND plat_create_dialog(HINSTANCE instance, const plat_dialog_plan& plan, HWND parent, DLGPROC proc,
                        LPARAM param, bool modal);
// Runs a modal dialog made by plat_create_dialog to its end and destroys it; the result of
// EndDialog (or IDCANCEL when the test kit had to end it). `pre_translate` sees each message
// before IsDialogMessage and may take it by returning true.
INT_PTR plat_run_modal_dialog(HWND dialog, HWND owner, bool (*pre_translate)(HWND dialog, MSG* msg) = nullptr);

// True for a window that the dialog manager made (from a template, whatever its class).
bool plat_is_dialog(HWND window);
// Focus moved to `focus` (may be null or outside): the default push button look follows a
// focused push button and goes back to the dialog's default id otherwise. Buttons call it on
// WM_SETFOCUS and WM_KILLFOCUS.
void plat_dialog_default_follows_focus(HWND control, HWND focus);
// Moves the focus inside a dialog as the dialog manager does (selecting all text of edit
// controls with DLGC_HASSETSEL).
void plat_dialog_set_focus(HWND dialog, HWND control);
// The saved focus to restore when the dialog is activated.
void plat_dialog_save_focus(HWND dialog, HWND control);

// Test kit hook (testing_dialogs.cpp): called once a modal dialog or sheet is initialised and
// shown; runs the queued expectation's callback or reports that none was queued. True when
// the dialog may run its loop, false when it was ended.
bool plat_testing_dialog_opened(HWND dialog, const std::string& name);
// Called when a modal loop of the test kit has nothing left to do with the dialog still open.
void plat_testing_dialog_left_open(HWND dialog, const std::string& name);
