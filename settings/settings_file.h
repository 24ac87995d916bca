// The settings file of the data folder.
#pragma once

#include <cstdint>

// The folder new models and the autosave file start from.
extern char model_path_stem[600];

// Reads the settings file (kind 0 at start-up). For now only the built-in settings hold: the
// data folder is the model folder, the start sound stays off.
void load_settings(int32_t kind);
