#include "files/model_file_open.h"

void open_model_file(const char*, int32_t, int32_t* status, void*)
{
    if (status)
        *status = 0;
}

void open_floor_file(const char*, int32_t) {}
