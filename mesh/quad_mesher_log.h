// The quad mesher's logs: text streams and levels copied from the parameters of each run, one for the
// first mesh and one for the refinement.
#pragma once

#include <cstdint>
#include <cstdio>

extern int32_t mesher_log_level;
extern std::FILE* mesher_log_stream;
extern int32_t refine_log_level;
extern std::FILE* refine_log_stream;

// Each writes to its stream when one is set and its level is not 0, flushes it at once (a crash
// keeps the log) and answers the number of characters written, else 0.
int32_t mesher_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
int32_t refine_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
