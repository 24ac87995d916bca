#include "results/frame_results_files.h"

int32_t read_static_results_file(const char*, const char*, int32_t, int64_t)
{
    return 0;
}

int32_t read_dynamic_results(const char*, const char*)
{
    return 0;
}
