#include "mesh/zq_mesher_status.h"

#include "mesh/quad_mesher_progress.h"

void mesher_check_cancel()
{
    zqProgress_Interface* progress = mesher_progress();
    if (progress && progress->step(0))
        throw_mesher_status(mesher_cancelled_status);
}

void throw_mesher_status(int32_t code) { throw code; }
