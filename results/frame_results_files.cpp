#include "results/frame_results_files.h"

#include "files/fnd_results_file_common.h"
#include "files/frame_results_file.h"
#include "results/results_clearing.h"

int32_t results_read_from_file = 0;
int32_t results_file_enveloped = 0;

void clear_results_file_state()
{
    results_read_from_file = 0;
    results_file_enveloped = 0;
    release_frame_file_results();
}

int32_t read_static_results_file(const char* path, const char* key, int32_t, int64_t read_size)
{
    const int64_t model_size = read_size < 0 ? results_model_file_length(path) : read_size;
    const int32_t outcome = read_frame_static_results(path, key, model_size);
    // A refused file leaves no results behind, whatever was in memory before.
    if (outcome == 2)
        clear_results();
    return outcome;
}

int32_t read_dynamic_results(const char*, const char*)
{
    return 0;
}
