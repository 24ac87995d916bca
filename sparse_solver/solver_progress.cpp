#include "sparse_solver/solver_progress.h"

#include "app/message_pump.h"

// For now only the cancel poll; the dialog's bar and stage texts are not driven yet.
int32_t solver_progress(int32_t code, int32_t value)
{
    (void)code;
    (void)value;
    return pump_messages_check_cancel() ? 1 : 0;
}
