// Opening the frame programs' model files (3D ".tlr", 2D ".dvr", their autosave files, tower
// files ".mst" and exchange files ".exc"), with the results files beside them and the foundation
// model a 3D file may carry; and the floor program's model files.
#pragma once

#include <cstdint>
#include <cstdio>

// Reads the model at path and makes it the current model. kind 0 a file the user chose, 1 the
// autosave file, 3 a file to read as an old 2D model. `read_size` (may be null) receives the
// length of the text actually read for a tower file, else 0. `file` is an already open text file
// positioned at the model (the floor program's reader hands it in and keeps it open), or null.
// A locked, unreadable or refused file leaves the previous model, its path and its lock. 1 when
// the model was read; 0 when the previous model stays, or when the user refused to delete
// results that do not belong to the model (an empty untitled model then).
int32_t open_model_file(const char* path, int32_t kind, int32_t* read_size, FILE* file);

// The floor program's model files cannot be read yet: the model stays as it is, and 0 says so.
int32_t open_floor_file(const char* path, int32_t kind);
