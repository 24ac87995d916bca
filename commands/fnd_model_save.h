// Saving the foundation model: the model file (or the autosave file), the length check, and the
// results file beside it with the same data-integrity key. A save never destroys the only good
// copy: the text goes to a temporary file in the model's folder, every write is checked, and only
// a complete file replaces the old one; the old model file is kept as a recovery copy.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Writes the model to `path`. autosave 1 writes the autosave file (no results, no title, no
// recovery copy). When `open_file` is given (the 3D writer's), the foundation part is appended to
// it with the byte count continuing from *byte_count and the handed-in key, and the file is
// closed; otherwise `key` is ignored and a new key is made. *byte_count, when given, receives the
// running count of bytes written (CR LF counted as two).
// 1 when the model file is complete on disk; 0 when nothing was saved (the user was told why,
// and any old model and results files are as they were).
int32_t write_fnd_model_file(const char* path, int32_t autosave, FILE* open_file, int64_t* byte_count,
                             const char* key);

// "<base>_VEXA_recovery_.<ext>": the copy of the previous model file kept by the last save.
std::string fnd_save_recovery_path(const char* path);

// The recovery copy the last save made, empty when none.
const char* fnd_save_recovery_copy();
// Deletes that copy; for whoever closes the model.
void delete_fnd_save_recovery_copy();

// Puts `path` first in the recent-files list (moving it up when it is there already, dropping
// the oldest entry of a full list) and rebuilds the File menu entries.
void note_recent_model_file(const char* path);
