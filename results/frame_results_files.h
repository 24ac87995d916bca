// The frame programs' results files beside a model: static results ("__s", 2D "__e") and the
// dynamic restart file ("__r", 2D "__d"). Their readers do not exist yet: each reports the file
// as absent, so a model opens without its results and nothing is deleted.
#pragma once

#include <cstdint>

// Where the results in use came from, as the static results reader leaves it: 1 when they were
// read from the results file, and then 1 when the file holds enveloped results (0: results per
// combination, each solved one marked by its `solved` flag). Both 0 at start.
extern int32_t results_read_from_file;
extern int32_t results_file_enveloped;

// Forgets where the results came from; runs when the results are cleared.
void clear_results_file_state();

// 0 absent, 1 read, 2 damaged or not matching the model's key (or, unless -1, its read size).
int32_t read_static_results_file(const char* path, const char* key, int32_t kind, int64_t read_size);
// 0 absent, 1 read, 2 damaged.
int32_t read_dynamic_results(const char* path, const char* key);
