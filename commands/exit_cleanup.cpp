#include "commands/exit_cleanup.h"
#include "app/gdiplus_loader.h"
#include "design/conc_design_records.h"
#include "commands/fnd_model_save.h"
#include "files/model_file_lock.h"

void exit_cleanup()
{
    unload_gdiplus();
    delete_fnd_save_recovery_copy();
    free_env_conc_results();
    // The model is closed: another instance may open it now.
    release_model_file_lock();
}
