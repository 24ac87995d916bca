// The foundation model writer: the text of a ".fnd" file, section by section, from the model
// tables and the values the tables do not hold. The same text is the autosave file and the
// foundation part that follows a 3D model in its file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "files/fnd_model_format.h"

// Appends the whole file text, single line feeds, ending with "[FINISH]" and no line feed.
// `key` is this save's data-integrity key; `attached` is 1 when the text follows a 3D model.
void format_fnd_model_text(std::string& text, const fnd_model_file_values& values, const char* key,
                           int32_t attached);

// Writes that text to a stream opened in binary mode, each line feed as CR LF, adding the bytes
// written to *byte_count when it is not null. 1 when every byte was written, else 0.
int32_t write_fnd_model_text(FILE* file, const fnd_model_file_values& values, const char* key, int32_t attached,
                             int64_t* byte_count);
