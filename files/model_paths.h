// The current model's path and names, and small tests and pieces of model file paths.
#pragma once

#include <cstdint>
#include <string>

// The current model's path, the name of a new model, the folder of the last opened model and the
// product's name shown first in the title.
constexpr int32_t model_path_size = 1000;
extern char model_path[model_path_size];
extern char untitled_name[13];
extern char model_folder[model_path_size];
extern char product_title[32];

// The file name after the last '/' or '\\'.
const char* file_name_part(const char* path);
// Whether the path names the untitled model: its file name is the untitled name (without case);
// a name that only ends in it ("xUntitled.fnd") is a real model.
bool is_untitled_path(const char* path);

// Saves write "<target>.saving-XXXXXX" beside the file they replace (mkstemp fills the X's), so
// that one an interrupted save left behind can be told from other files.
std::string save_temporary_template(const std::string& target);
// Removes every such leftover of `target` (a save of that file is never running at the same
// time: the model lock keeps other instances out).
void remove_stale_save_temporaries(const std::string& target);
