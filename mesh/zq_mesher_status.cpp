#include "mesh/zq_mesher_status.h"

#include "mesh/quad_mesher_progress.h"

int32_t mesher_check_cancel()
{
    if (mesher_progress()->step(0))
        throw_mesher_status(mesher_cancelled_status);
    return 0;
}

void throw_mesher_status(int32_t code) { throw code; }
