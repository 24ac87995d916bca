#include "app/update_check.h"

int32_t network_update_check()
{
    return 0;
}
