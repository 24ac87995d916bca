// Sections of a results file read into memory: one byte range of the open file into a buffer,
// and nested sections found inside it as views that copy nothing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/membuf.h"

// Reads the bytes [start, end) of the file into the buffer, replacing its previous image, with
// the read position at the start. Returns 0, the buffer untouched, when either offset is -1 or
// the range is not a valid one; 1 otherwise. A file shorter than the range gives the bytes it has.
int isolateSeg(int64_t start, int64_t end, FILE* file, membuf* buffer);

// Searches the opening tag from the read position (with `wrap`, when absent there, from the
// image's start) and the closing tag behind it. On success the buffer's sub-buffer becomes the
// section from the opening tag up to, not including, the closing tag, the parent's read position
// is left on the closing tag, and 1 is returned. With `stop_at_record` the opening tag must lie
// before the next "{START_LINE}". Otherwise the read position is unchanged and 0 is returned.
int find_section_segment(const char* open_tag, const char* close_tag, membuf* buffer, int wrap,
                         int stop_at_record);
