// The record-count check of sections: the count in a section's tag must equal the number of
// records (a ";" followed, after blanks or tabs, by a line feed) before its end tag.
#pragma once

#include <cstdint>

// Counts the record ends from position up to the end tag; when their number differs from count
// (or the end tag is missing) logs "Read Error : Record Counter does not match the number of
// records b/w <start_tag> and <end_tag>" to the read log and returns 0; else 1.
int32_t count_records_between(const char* start_tag, const char* end_tag, const char* position, int32_t count);

// seek_tag_count, then count_records_between; 1 only when the tag was found and the counts agree.
int32_t seek_tag_count_strict(const char* tag, const char* end_tag, char** cursor, int32_t* count);
