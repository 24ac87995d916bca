// The frame's command dispatch (WM_COMMAND of the main window) and the File, import and export
// commands with the steps they share.
#pragma once

#include "files/model_paths.h"

#include "app/main_frame.h"
#include "platform/windows.h"

#include <cstdint>

// Dispatches one WM_COMMAND of the frame: forwarded to the active child, handled here, by the
// solution commands, by program switching, or else by the default frame procedure.
LRESULT frame_command(HWND frame, WPARAM wparam, LPARAM lparam);

// Whether the id belongs to the active child window (editing, view and selection commands).
bool forwarded_command(int32_t id);

// ---------------------------------------------------------------------------------------------
// Last-used paths of the import and export families. Each file dialog starts in the family's
// folder with the file-name part of its path; a successful operation updates both.
struct last_used_path {
    char path[model_path_size];
    char folder[model_path_size];
};
extern last_used_path dxf_file;        // "Untitled.dxf" at start
extern last_used_path staad_file;      // "Untitled.std" at start
extern last_used_path prosteel_file;   // empty at start
extern last_used_path exchange_file;   // only its folder is used

// Puts the four families back to their start values.
void reset_last_used_paths();
// Takes `path` as the family's path and its folder (up to and with the last separator, when that
// is not the first character).
void remember_last_used(last_used_path& family, const char* path);

// Handlers of the two families; 1 when the id was theirs.
int32_t on_file_command(HWND frame, int32_t id, WPARAM wparam, LPARAM lparam);
int32_t on_exchange_command(HWND frame, int32_t id);

// ---------------------------------------------------------------------------------------------
// Steps the commands share.

// The active MDI child, or 0.
HWND active_child_window();
// False (after saying why) while the program is tied to another one and may not start a model.
bool new_model_allowed();
// Destroys every child, rebuilds the results toolbar and updates the client.
void close_all_windows();
// Reads the model file by program. True when the file became the current model; a failed read
// leaves the previous model, its path, its lock and its saved state as they were.
bool open_model_by_variant(const char* path, int32_t mode);
// Records and closes the result browsers before the model is replaced; closes the Results bar.
void record_and_close_result_browsers();
// The save dialog of an export family: asked again while the user typed another extension and
// declines to keep it. False when cancelled. `extension` is without the dot.
bool ask_export_path(last_used_path& family, const char* title, const char* description,
                     const char* pattern, const char* extension, char* path, size_t size);
// The open (save false) or save dialog of a family, starting in its folder with the file-name
// part of its path; false when cancelled.
bool ask_file_path(bool save, last_used_path& family, const char* title, const char* description,
                   const char* pattern, const char* extension, char* path, size_t size);
// The open dialog of a family; false when cancelled.
bool ask_import_path(last_used_path& family, const char* title, const char* description,
                     const char* pattern, const char* extension, char* path, size_t size);
