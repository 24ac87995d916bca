#include "app/autosave.h"

int32_t autosave_recover()
{
    return 0;
}
