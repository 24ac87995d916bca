#include "floor/category_flags.h"

int32_t default_category_flag(int32_t slot)
{
    return (slot == 3 || (slot >= 7 && slot <= 15)) ? 1 : 0;
}
