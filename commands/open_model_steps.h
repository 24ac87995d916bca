// Steps that the foundation and frame model openers share: the lock check, the messages of a file
// that cannot be opened or read, and the question before a damaged results file is deleted.
#pragma once

#include <cstdint>
#include <string>

// Open kinds: a model the user chose, the autosave file, and (frame programs) a file chosen
// through the open dialog's second filter, read as an old 2D model.
constexpr int32_t open_user_model = 0;
constexpr int32_t open_autosave_model = 1;
constexpr int32_t open_old_2d_model = 3;

// The model path with its last three characters replaced by `ending` ("log", "__f", "__s" ...);
// empty when the path has fewer than four characters.
std::string companion_file_path(const char* model_path, const char* ending);

// When another instance holds the model's lock: shows `named_format` ("...%s...%s!", path and
// holder) when the lock names its holder, else "File %s is in use by another user!", and returns 1.
int32_t refuse_model_locked_elsewhere(const char* path, const char* named_format);

// 1 when the file exists and can be opened for reading.
int32_t model_file_readable(const char* path);
// Whether path names a plain file (not a folder, pipe or device).
bool regular_model_file(const char* path);

// The message of a model file that cannot be opened. The autosave file's also switches timed
// autosave off. `system_error` (may be null) is added to the user's file message when given.
void report_model_unopened(const char* path, int32_t kind, const char* system_error);

// After a read that wrote to the read log: raises 2220 or 2222 naming the log, shows the error
// dialog, clears the status text and resets the log state. The caller leaves the model alone.
void report_read_log_failure();

// The question before a results file that does not belong to the model is deleted; `what` names
// the file ("Solution Results", "Dynamic Restart", "Foundation Solution Results"). 1 for Yes.
int32_t agree_to_delete_results(const char* what);

// Holds the lock of the model just read, releasing the previous model's lock. A model that cannot
// be locked (a read-only folder) still opens; the previous lock goes in any case.
void hold_opened_model_lock(const char* path);

// Makes `path` the current model's path and shows it in the frame's title.
void set_main_window_title(const char* path);

// The empty model left after the user refused to delete a damaged results file: it belongs to no
// file, so a later Save cannot overwrite the file that was being opened or the previous one.
void become_untitled_empty_model();

// Text of the status bar's first cell; null clears it.
void show_open_status(const char* text);
