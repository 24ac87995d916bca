// The foundation model that a 3D model file may carry after its own block: a line "1" after
// "[Tellar_FINISH]" and then the foundation file's text.
#pragma once

#include <cstdint>
#include <cstdio>

// Reads the flag line where the model reader left `file` and, when it is 1, the foundation model
// after it with its results beside `model_path`. 0 only when the user refused to delete damaged
// foundation results (the model is then an empty untitled one); a foundation block that cannot be
// read is reported and leaves the 3D model as read.
int32_t read_fnd_block_after_model(FILE* file, const char* model_path);

// Opens `base_path` and positions it just after its "[Tellar_INPUT_DATA]" ... "[Tellar_FINISH]"
// block (the floor program's starts at "[Kazmira_INPUT_DATA]"); null when it cannot be opened or
// holds no such block.
FILE* open_base_file_after_model(const char* base_path);
