#include "commands/fnd_results_open_save.h"

#include "app/error_dialog.h"
#include "core/error_state.h"
#include "files/fnd_results_file.h"

int32_t write_fnd_results(const char* model_path, const char* key)
{
    const int32_t written = write_fnd_results_file(model_path, key);
    if (!written)
        show_error_dialog();
    return written;
}

int32_t read_fnd_results(const char* model_path, const char* key)
{
    const int32_t outcome = read_fnd_results_file(model_path, key);
    if (error_id)
        show_error_dialog();
    return outcome;
}
