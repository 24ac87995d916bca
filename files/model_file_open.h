// Opening the frame programs' and the floor program's model files.
#pragma once

#include <cstdint>

// Neither reads anything until those file formats exist; the model stays as it is.
void open_model_file(const char* path, int32_t mode, int32_t* status, void* none);
void open_floor_file(const char* path, int32_t mode);
