// The settings file of the data folder: "tellarw.ini" ("dovarw.ini" in the 2D program), key=value
// lines under one bracketed section line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The folder new models and the autosave file start from: the data folder.
extern char model_path_stem[600];

// mode 0 (start-up): built-in values, the file, then the working copies and the current model
// folder. mode 1 (reset): built-in values and fonts, then the same last step without reading the
// file; the caller puts the batch-results menu checks in step. mode 2 (re-read after a cancelled Preferences sheet):
// built-in values and the file only. Returns 1.
int32_t load_settings(int32_t mode);

// The settings file's path in data_folder for the running product.
void settings_file_path(char* path, size_t size);

// Reads the key=value lines of an open settings file into the settings, from its section line up
// to the next bracketed line; a file without a section line changes nothing.
void read_settings_lines(std::FILE* file);
