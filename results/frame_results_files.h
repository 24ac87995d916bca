// The frame programs' results files beside a model: static results ("__s", 2D "__e") and the
// dynamic restart file ("__r", 2D "__d"). Their readers do not exist yet: each reports the file
// as absent, so a model opens without its results and nothing is deleted.
#pragma once

#include <cstdint>

// 0 absent, 1 read, 2 damaged or not matching the model's key (or, unless -1, its read size).
int32_t read_static_results_file(const char* path, const char* key, int32_t kind, int64_t read_size);
// 0 absent, 1 read, 2 damaged.
int32_t read_dynamic_results(const char* path, const char* key);
