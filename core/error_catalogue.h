// The error message catalogue: the program's string table holds each message as a pair, number n
// the first line (a format with up to two "%s") and n + 1 the second (at most one "%s"). The
// shown code is worked out from the message number; three codes are warnings.
#pragma once

#include <cstddef>
#include <cstdint>

// LoadString's limit for one catalogue string, terminator included.
constexpr int32_t error_string_size = 200;
// Room for a formatted line: the format and both insertion texts.
constexpr int32_t error_line_size = 512;

// The code shown for a message: (n - 1000) / 2 + 1001 below 2000, (n - 2000) / 2 + 2001 from 2000,
// with division truncating toward zero, so an odd number shows the code of the even one below.
int32_t error_code_of(int32_t message);

// True for the three codes shown as warnings: 1078, 1083 and 1138.
bool is_warning_code(int32_t code);

// Copies `format` into `out`, replacing the first "%s" by `first`, the second by `second` and any
// further one by nothing; "%%" gives "%" and any other '%' stays as it is. The catalogue text is
// only ever a format for these insertions, never for printf, so a stray conversion cannot read
// arguments that are not there. Null texts are empty; the result is cut to `size` - 1 characters.
void insert_error_texts(const char* format, const char* first, const char* second, char* out,
                        size_t size);

// Loads catalogue string `number` and formats it with the insertion texts. Returns false, with
// `out` empty, when the string table has no such string.
bool format_error_line(int32_t number, const char* first, const char* second, char* out,
                       size_t size);
