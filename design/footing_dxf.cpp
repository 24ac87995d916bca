#include "design/footing_dxf.h"

int32_t write_footing_dxf(const void*, const char*, int32_t, double*, int32_t)
{
    return 0;
}
