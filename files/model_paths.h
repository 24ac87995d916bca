// Small tests and pieces of model file paths.
#pragma once

// The file name after the last '/' or '\\'.
const char* file_name_part(const char* path);
// Whether the path names the untitled model: its file name is the untitled name (without case);
// a name that only ends in it ("xUntitled.fnd") is a real model.
bool is_untitled_path(const char* path);
