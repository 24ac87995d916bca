// Opening a foundation model file.
#pragma once

#include <cstdint>

// Opens the foundation model file into the model tables and makes it the current model (its
// path in model_path, the frame's title). Until the model file reader exists it only takes the
// path and the title.
void open_fnd_model_file(const char* path, int32_t mode);
