#include "files/keyword_model_reader_records.h"

#include <cstdio>
#include <cstring>

#include "files/fnd_model_reader.h"
#include "files/keyword_model_reader_stage.h"
#include "files/read_log.h"
#include "files/record_count_check.h"
#include "files/tagged_text.h"

namespace {

// Longest numeric tail of a record that is scanned; longer records are cut, which only loses
// fields that no section has.
constexpr int32_t record_copy_size = 2048;

}  // namespace

char* copy_record(char* cursor, char* buffer, int32_t size)
{
    char* end = record_end_of(cursor);
    int64_t length = end > cursor ? text_span(cursor, end) : 0;
    if (length > size - 1)
        length = size - 1;
    std::memcpy(buffer, cursor, static_cast<size_t>(length));
    buffer[length] = '\0';
    return end;
}

char* open_section(const char* text, const char* start_tag, const char* end_tag, char** cursor, int32_t* count)
{
    char* block = nullptr;
    if (!extract_tagged_block(start_tag, end_tag, text, &block)) {
        // A section that starts and never ends is a cut-off file, not a missing section.
        if (text && std::strstr(text, start_tag))
            log_missing_end_tag(end_tag);
        return nullptr;
    }
    *cursor = block;
    *count = 0;
    seek_tag_count(start_tag, cursor, count);
    if (*count < 0)
        *count = 0;
    return block;
}

char* open_counted_section(const char* text, const char* start_tag, const char* end_tag, char** cursor,
                           int32_t* count, int32_t* miscounted)
{
    char* block = open_section(text, start_tag, end_tag, cursor, count);
    if (!block && text && std::strstr(text, start_tag))
        *miscounted = 1;
    if (block && !count_records_between(start_tag, end_tag, *cursor, *count)) {
        free_text_image(block);
        *miscounted = 1;
        return nullptr;
    }
    return block;
}

void log_missing_end_tag(const char* end_tag)
{
    char message[200];
    std::snprintf(message, sizeof message, "Read Error : Missing Tag %.150s.\n", end_tag);
    append_read_log(message);
}

int32_t clamp_to_capacity(const char* tag, int32_t count, int32_t capacity)
{
    if (count <= capacity)
        return count;
    report_read_limit(tag, count - capacity);
    return capacity;
}

void log_record_error(const char* tag, int32_t record_number, const char* what)
{
    char message[400];
    std::snprintf(message, sizeof message, "Read Error : %.120s  Line %d. %.200s\n", tag, record_number, what);
    append_read_log(message);
}

int32_t read_labelled_fields(char** cursor, const record_label_field* labels, int32_t label_count,
                             const char* tag, int32_t record_number, record_fields_scan scan, void* context)
{
    char* start = *cursor;
    char* end = record_end_of(start);
    char fields[record_copy_size];
    for (int32_t mode = label_mode_fixed; mode <= label_mode_to_blank_quote; ++mode) {
        int32_t ok = 1;
        char* p = start;
        for (int32_t i = 0; i < label_count && ok; ++i)
            read_quoted_label(&p, labels[i].width, labels[i].stored_width, labels[i].destination, mode, end, &ok);
        if (!ok)
            continue;
        copy_record(p, fields, record_copy_size);
        int32_t converted = scan(fields, context);
        if (converted < 1)
            continue;
        char* probe = p;
        if (skip_fields(converted, &probe) && probe <= end)
            continue;
        *cursor = end;
        return 1;
    }
    log_record_error(tag, record_number, "Strings with incorrect lengths and embedded double quotes.");
    return 0;
}
