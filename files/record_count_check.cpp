#include "files/record_count_check.h"

#include "files/read_log.h"
#include "files/tagged_text.h"

#include <cstdio>
#include <cstring>

int32_t count_records_between(const char* start_tag, const char* end_tag, const char* position, int32_t count)
{
    const char* end = position ? std::strstr(position, end_tag) : nullptr;
    int32_t records = 0;
    if (end) {
        for (const char* p = std::strchr(position, ';'); p && p < end; p = std::strchr(p + 1, ';')) {
            const char* q = p + 1;
            while (*q == ' ' || *q == '\t')
                ++q;
            if (*q == '\n')
                ++records;
        }
    }
    if (end && records == count)
        return 1;
    char message[400];
    std::snprintf(message, sizeof message,
                  "Read Error : Record Counter does not match the number of records b/w %.150s and %.150s\n",
                  start_tag, end_tag);
    append_read_log(message);
    return 0;
}

int32_t seek_tag_count_strict(const char* tag, const char* end_tag, char** cursor, int32_t* count)
{
    if (!seek_tag_count(tag, cursor, count))
        return 0;
    return count_records_between(tag, end_tag, *cursor, *count);
}
