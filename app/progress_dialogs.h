// The small modeless progress dialogs of long operations, and the "Temp Window" MDI child class.
#pragma once

#include "platform/windows.h"

// Static text that the switching dialogs show their stage in.
constexpr int progress_text_id = 370;
// Static text of "ASSEMBLE3D" that shows the assembly stage.
constexpr int assembly_stage_text_id = 14010;

// The open switching dialog and its progress bar; 0 when none is open.
extern HWND switch_progress_dialog;
extern HWND switch_progress_bar;

// Procedure of "ANIMATEPBDLG", "ASSEMBLE3D", "NOTIONALLOADPB" and "SEISMICLOADPB": centres the
// dialog over the MDI client and paints navy text on light grey. The operation that opens it
// adds and updates the controls itself.
INT_PTR CALLBACK progress_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Procedure of "SWITCH3D_TO_FND" and "SWITCHFND_TO_3D": adds a progress bar running 0 to 10 in
// steps of 1, clears cancel_requested and sets it when Cancel is pressed.
INT_PTR CALLBACK switch_progress_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Window procedure of the MDI child class "Temp Window": everything goes to the default MDI
// child handling.
LRESULT CALLBACK temp_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
