#include "results/frame_results_files.h"

int32_t results_read_from_file = 0;
int32_t results_file_enveloped = 0;

void clear_results_file_state()
{
    results_read_from_file = 0;
    results_file_enveloped = 0;
}

int32_t read_static_results_file(const char*, const char*, int32_t, int64_t)
{
    return 0;
}

int32_t read_dynamic_results(const char*, const char*)
{
    return 0;
}
