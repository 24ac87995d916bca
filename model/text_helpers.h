// Small text helpers of the file readers and dialogs. Numbers typed as percentages are in
// percent_text.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Reads one line of `stream` into `buffer` (room for `size` bytes with the terminator): carriage
// returns are dropped, a line feed or the end of the file ends the line and is not stored.
// Characters that do not fit are read and dropped, so the next call starts on the next line.
// Returns 0 when the file ended before any character or line end, else 1.
int32_t line_reader(std::FILE* stream, char* buffer, size_t size);

// 1 when the rebar layout database holds a layout named `name` (compared without case, not
// trimmed) in list `kind`: 0 beam flexural, 1 column flexural, 2 shear.
int32_t name_in_list(const char* name, int32_t kind);
