// Record helpers of the foundation model reader: fields of one record, labels held to their
// field width, counted sections and table limits.
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/warning_log.h"
#include "files/fnd_model_reader.h"
#include "files/fnd_model_reader_stage.h"

#include <cmath>
#include "files/number_text.h"
#include "files/read_log.h"
#include "files/record_count_check.h"

int32_t read_limit_reported = 0;

record_fields::record_fields(const char* from)
{
    const char* end = from;
    while (*end && *end != '\n')
        ++end;
    text.assign(from, static_cast<size_t>(end - from));
    p = text.c_str();
}

namespace {

bool ends_field(char c)
{
    return c == '\0' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';' || c == '|' || c == '"';
}

// Whether a field stands at p (not the record's end).
bool field_present(const char* p)
{
    while (*p == ' ' || *p == '\t' || *p == '\r')
        ++p;
    return *p && *p != ';' && *p != '\n';
}

}  // namespace

// A number must be the whole field: "1.5.5", "1e" or "0x1p3" would otherwise shift the fields
// after it.
double record_fields::real()
{
    double value = 0.0;
    const char* q = p;
    if (!bad && parse_real(&q, &value) && ends_field(*q) && std::isfinite(value)) {
        p = q;
        ++converted;
        return value;
    }
    if (!bad && field_present(p))
        malformed = 1;
    bad = 1;
    return 0.0;
}

int32_t record_fields::integer()
{
    int32_t value = 0;
    const char* q = p;
    if (!bad && parse_int32(&q, &value) && ends_field(*q)) {
        p = q;
        ++converted;
        return value;
    }
    if (!bad && field_present(p))
        malformed = 1;
    bad = 1;
    return 0;
}

void record_fields::take(double& to)
{
    const double v = real();
    if (!bad)
        to = v;
}

void record_fields::take(int32_t& to)
{
    const int32_t v = integer();
    if (!bad)
        to = v;
}

int64_t record_fields::remaining() const
{
    const char* semicolon = std::strrchr(p, ';');
    return semicolon ? semicolon - p : static_cast<int64_t>(std::strlen(p));
}

int32_t record_fields::past_bar()
{
    const char* bar = std::strchr(p, '|');
    if (!bar)
        return 0;
    p = bar + 1;
    return 1;
}

int32_t record_fields::quoted(char* destination, int32_t width)
{
    const char* open = std::strchr(p, '"');
    const char* close = open ? std::strchr(open + 1, '"') : nullptr;
    if (!close)
        return 0;
    const char* first = open + 1;
    while (first < close && *first == ' ')
        ++first;
    const char* last = close;
    while (last > first && last[-1] == ' ')
        --last;
    if (last - first > width)
        return 0;
    std::string label(first, static_cast<size_t>(last - first));
    set_padded_text(destination, label.c_str(), width);
    p = close + 1;
    return 1;
}

void log_record_error(fnd_model_stage& stage, const char* tag, int32_t line, const char* what)
{
    char message[512];
    std::snprintf(message, sizeof message, "Read Error : %.200s  Line %d. %.250s\n", tag, line, what);
    append_read_log(message);
    stage.failed = 1;
}

static const char* const bad_label_text = "Strings with incorrect lengths and embedded double quotes.";

int32_t quote_among_fields(char* from, int32_t fields, const char* record_end)
{
    char* probe = from;
    skip_fields(fields, &probe);
    const char* stop = probe < record_end ? probe : record_end;
    return stop > from && std::memchr(from, '"', static_cast<size_t>(stop - from)) ? 1 : 0;
}

// The three label forms are tried in turn, as for any labelled record; a label wider than its
// field is refused in every form rather than cut.
int32_t read_label_record(char** cursor, int32_t label_width, int32_t field_width, char* label, const char* tag,
                          int32_t line, labelled_fields_scan scan, void* context)
{
    static char wide[longest_quoted_label + 1];
    if (label_width < 0 || label_width > longest_quoted_label)
        label_width = longest_quoted_label;
    char* start = *cursor;
    char* end = record_end_of(start);
    for (int32_t mode = label_mode_fixed; mode <= label_mode_to_blank_quote; ++mode) {
        int32_t ok = 1;
        char* p = start;
        read_quoted_label(&p, label_width, longest_quoted_label, wide, mode, end, &ok);
        if (!ok)
            continue;
        int32_t length = longest_quoted_label;
        while (length > 0 && wide[length - 1] == ' ')
            --length;
        if (length > field_width)
            continue;
        const int32_t fields = scan(p, context);
        if (fields < 1 || quote_among_fields(p, fields, end))
            continue;
        wide[length] = '\0';
        set_padded_text(label, wide, field_width);
        skip_to_next_record(&p);
        *cursor = p;
        return 1;
    }
    char message[400];
    std::snprintf(message, sizeof message, "Read Error : %.200s  Line %d. %s\n", tag, line, bad_label_text);
    append_read_log(message);
    return 0;
}

const char* next_plain_record(char** cursor)
{
    char* p = *cursor;
    if (*p == ';')
        ++p;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
        ++p;
    *cursor = record_end_of(p);
    return p;
}

char* open_counted_section(fnd_model_stage& stage, const char* parent, const char* tag, const char* end_tag,
                           char** cursor, int32_t* count)
{
    char* block = nullptr;
    if (!extract_tagged_block(tag, end_tag, parent, &block))
        return nullptr;
    *cursor = block;
    *count = 0;
    if (!seek_tag_count_strict(tag, end_tag, cursor, count) || *count < 0) {
        if (*count < 0) {
            char message[400];
            std::snprintf(message, sizeof message, "Read Error : %.200s  Record counter %d is not valid.\n", tag,
                          *count);
            append_read_log(message);
        }
        stage.failed = 1;
        free_text_image(block);
        return nullptr;
    }
    return block;
}

int32_t rows_within(int32_t count, int32_t capacity, const char* tag)
{
    if (count <= capacity)
        return count;
    report_read_limit(tag, count - capacity);
    return capacity;
}

void report_read_limit(const char* section_tag, int32_t dropped)
{
    char notice[300];
    std::snprintf(notice, sizeof notice, "Max Limit Exceeded! - In %.200s, %d records not read.", section_tag, dropped);
    add_warning_message(notice);
    if (!read_limit_reported)
        error_id = 1324;
    read_limit_reported = 1;
}

int32_t scan_with_filler(const char* text, void* context)
{
    auto* c = static_cast<fill_context*>(context);
    record_fields f(text);
    c->fill(f, c->row);
    // A malformed field refuses the record, whatever came before it.
    return f.malformed ? 0 : f.converted;
}
