// The recent-files list: the model files used last, most recent first.
#pragma once

#include <cstdint>

constexpr int32_t recent_file_capacity = 5;
constexpr int32_t recent_file_path_size = 600;

extern int32_t recent_file_count;  // 0 to 5
extern char recent_file_paths[recent_file_capacity][recent_file_path_size];
