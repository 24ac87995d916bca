// The frame programs' log of equations locked or pinned as unstable.
#pragma once

#include <cstddef>
#include <cstdint>

// The current model's path: the lock logs are written beside it. The frame points it at its model
// path at start-up; null reads as an empty path.
extern const char* lock_log_model_path;

// `path` gets the model's path without its extension, followed by `name`.
void lock_log_file(char* path, size_t size, const char* name);

// Appends " joint direction \n" (joint from 1, direction 0..5) of the joint owning `equation`
// (from 1) to the lock log beside the model; error 2030 when the log cannot be opened.
void log_locked_equation(int32_t equation);
