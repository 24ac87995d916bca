// Opening a foundation model file (".fnd") or the foundation autosave file, with the results file
// beside it.
#pragma once

#include <cstdint>

// Reads the model at path and makes it the current model; kind 0 a file the user chose (it
// becomes the model path and the title), kind 1 the autosave file. A locked, unreadable or
// refused file leaves the previous model, its path, its lock and its saved state as they were.
// 1 when a model was read; 0 when the previous model stays, or when the user refused to delete a
// damaged results file (an empty untitled model then).
int32_t open_fnd_model_file(const char* path, int32_t kind);

// The results beside a model just read under `key`: read, or, when they are missing, damaged or
// from another save, the mesher's points removed (a damaged file is deleted only when the user
// agrees; `what` names the file in the question). 0 when the user refused: the model has become
// an empty untitled one.
int32_t open_fnd_results_beside(const char* path, const char* key, const char* what);
