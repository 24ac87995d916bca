// The foundation results file as the open and save commands use it: read or written, with the
// error dialog for what went wrong.
#pragma once

#include <cstdint>

// write_fnd_results_file, showing the error dialog on failure.
int32_t write_fnd_results(const char* model_path, const char* key);

// read_fnd_results_file, showing the error dialog for a pending error.
int32_t read_fnd_results(const char* model_path, const char* key);
