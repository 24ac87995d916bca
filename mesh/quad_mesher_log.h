// The quad mesher's log: a text stream and a level copied from the parameters of each run.
#pragma once

#include <cstdint>
#include <cstdio>

extern int32_t mesher_log_level;
extern std::FILE* mesher_log_stream;

// Writes to the log stream when one is set and the level is above 0, and flushes it.
void mesher_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
