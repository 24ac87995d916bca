#include "results/suggested_design.h"

int32_t suggested_design_step(int32_t)
{
    return 0;
}
