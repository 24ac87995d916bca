#include "settings/recent_files.h"

// Nothing reads or writes the list's file yet, so it starts empty each run.
int32_t recent_file_count = 0;
char recent_file_paths[recent_file_capacity][recent_file_path_size] = {};
