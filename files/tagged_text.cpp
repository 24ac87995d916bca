#include "files/tagged_text.h"

#include "core/alloc_failure.h"
#include "core/text_fields.h"
#include "files/read_log.h"
#include "files/number_text.h"
#include "platform/paths.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int32_t load_text_image(const char* path, char** image, int64_t* length)
{
    *image = nullptr;
    if (length)
        *length = 0;
    FILE* file = plat_fopen(path, "rb");
    if (!file)
        return 0;
    size_t capacity = 1 << 16, used = 0;
    char* text = static_cast<char*>(std::malloc(capacity + 1));
    while (text) {
        used += std::fread(text + used, 1, capacity - used, file);
        if (used < capacity)
            break;
        capacity *= 2;
        char* grown = static_cast<char*>(std::realloc(text, capacity + 1));
        if (!grown)
            std::free(text);
        text = grown;
    }
    bool failed = !text || std::ferror(file);
    std::fclose(file);
    if (failed) {
        std::free(text);
        return 0;
    }
    // Text mode: CR LF becomes LF; a lone CR stays.
    size_t out = 0;
    for (size_t in = 0; in < used; ++in) {
        if (text[in] == '\r' && in + 1 < used && text[in + 1] == '\n')
            continue;
        text[out++] = text[in];
    }
    text[out] = '\0';
    *image = text;
    if (length)
        *length = static_cast<int64_t>(out);
    return 1;
}

void free_text_image(char* image)
{
    std::free(image);
}

void strip_comment_lines(char* text)
{
    if (!text)
        return;
    // The line feed before the comment goes too, so the line before runs on in blanks and a
    // record ended there stays ended; the comment's own line feed stays.
    for (char* p = std::strstr(text, "\n//"); p; p = std::strstr(p, "\n//")) {
        *p++ = ' ';
        while (*p && *p != '\n')
            *p++ = ' ';
    }
}

int32_t extract_tagged_block(const char* start_tag, const char* end_tag, const char* text, char** block)
{
    *block = nullptr;
    if (!text)
        return 0;
    const char* start = std::strstr(text, start_tag);
    if (!start)
        return 0;
    const char* end = std::strstr(start + std::strlen(start_tag), end_tag);
    if (!end)
        return 0;
    size_t size = static_cast<size_t>(end - start) + std::strlen(end_tag);
    char* copy = static_cast<char*>(std::malloc(size + 1));
    if (!copy)
        alloc_failure_exit("tagged block");
    std::memcpy(copy, start, size);
    copy[size] = '\0';
    *block = copy;
    return 1;
}

int32_t seek_tag_count(const char* tag, char** cursor, int32_t* count)
{
    if (!*cursor)
        return 0;
    char* found = std::strstr(*cursor, tag);
    if (!found) {
        *cursor = nullptr;
        return 0;
    }
    char* bracket = std::strchr(found, ']');
    if (!bracket) {
        *cursor = found + std::strlen(found);
        return 1;
    }
    if (bracket[1] == '\0' || bracket[2] != '<') {
        *cursor = bracket + 1;
        return 1;
    }
    // " %*[^<] < %d >" from the bracket: the number after the '<'.
    const char* number = bracket + 3;
    int32_t value = 0;
    if (parse_int32(&number, &value)) {
        *count = value;
    } else {
        while (*number == ' ' || *number == '\t' || *number == '\n')
            ++number;
        if (*number == '\0')
            *count = 0;
    }
    char* close = std::strchr(bracket + 2, '>');
    *cursor = close ? close + 1 : bracket + std::strlen(bracket);
    return 1;
}

void skip_to_next_record(char** cursor)
{
    char* p = *cursor;
    for (;;) {
        char* semicolon = std::strchr(p, ';');
        if (!semicolon) {
            p += std::strlen(p);
            break;
        }
        p = semicolon + 1;
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*p == '\n' || *p == '\0')
            break;
    }
    *cursor = p;
}

char* record_end_of(char* cursor)
{
    char* end = cursor;
    skip_to_next_record(&end);
    return end;
}

int32_t skip_fields(int32_t n, char** cursor)
{
    char* start = *cursor;
    char* p = start;
    for (int32_t i = 0; i < n; ++i) {
        char* blank = std::strchr(p, ' ');
        if (!blank) {
            p += std::strlen(p);
            break;
        }
        p = blank + 1;
    }
    size_t stop = std::strcspn(p, "; ");
    p += stop;
    *cursor = p;
    return std::memchr(start, '"', static_cast<size_t>(p - start)) ? 1 : 0;
}

int64_t text_span(const char* first, const char* last)
{
    return static_cast<int64_t>(last - first);
}

namespace {

// Characters a label may take: the record's room less the quotes, never more than the limit.
int32_t label_room(const char* cursor, const char* record_end)
{
    int64_t room = text_span(cursor, record_end) - 2;
    if (room > longest_quoted_label)
        room = longest_quoted_label;
    return room < 0 ? 0 : static_cast<int32_t>(room);
}

// Mode 0: exactly the label width. Returns the characters taken; *bad when cut or unclosed.
int32_t take_fixed(const char* p, int32_t width, int32_t room, int32_t* step, bool* bad)
{
    int32_t n = width;
    if (n > room) {
        n = room;
        *bad = true;
    }
    if (n < 0)
        n = 0;
    if (p[n] != '"')
        *bad = true;
    *step = p[n] ? n + 1 : n;
    return n;
}

int32_t take_to_quote(const char* p, int32_t room, int32_t* step, bool* bad)
{
    int32_t n = 0;
    while (n < room && p[n] != '"')
        ++n;
    if (p[n] != '"')
        *bad = true;
    *step = p[n] ? n + 1 : n;
    return n;
}

int32_t take_to_blank_quote(const char* p, int32_t room, int32_t* step, bool* bad)
{
    int32_t n = 0;
    while (n < room) {
        char c = p[n++];
        if (c == ' ' && p[n] == '"') {
            *step = n + 1;
            return n;
        }
    }
    *bad = true;
    *step = p[n] ? n + 1 : n;
    return n;
}

} // namespace

void read_quoted_label(char** cursor, int32_t label_width, int32_t stored_width, char* destination,
                       int32_t mode, const char* record_end, int32_t* ok)
{
    if (!*ok)
        return;
    destination[0] = '\0';
    char* quote = std::strchr(*cursor, '"');
    if (!quote || quote + 1 > record_end) {
        *ok = 0;
        return;
    }
    char* p = quote + 1;
    int32_t room = label_room(p, record_end);
    int32_t step = 0;
    bool bad = false;
    int32_t taken = 0;
    if (mode == label_mode_fixed)
        taken = take_fixed(p, label_width, room, &step, &bad);
    else if (mode == label_mode_to_quote)
        taken = take_to_quote(p, room, &step, &bad);
    else
        taken = take_to_blank_quote(p, room, &step, &bad);

    // Leading blanks go (an all-blank label stays as it is), then the label takes its stored width.
    int32_t first = 0;
    while (first < taken && p[first] == ' ')
        ++first;
    if (first == taken)
        first = 0;
    int32_t length = taken - first;
    if (length > stored_width)
        length = stored_width;
    std::memcpy(destination, p + first, static_cast<size_t>(length));
    for (int32_t i = length; i < stored_width; ++i)
        destination[i] = ' ';
    destination[stored_width] = '\0';

    *cursor = p + step;
    if (bad)
        *ok = 0;
}

int32_t read_labelled_record(char** cursor, int32_t label_width, int32_t stored_width, char* label,
                             const char* section_tag, int32_t record_number, labelled_fields_scan scan,
                             void* context)
{
    char* start = *cursor;
    char* end = record_end_of(start);
    for (int32_t mode = label_mode_fixed; mode <= label_mode_to_blank_quote; ++mode) {
        int32_t ok = 1;
        char* p = start;
        read_quoted_label(&p, label_width, stored_width, label, mode, end, &ok);
        if (!ok)
            continue;
        int32_t fields = scan(p, context);
        if (fields < 1)
            continue;
        char* probe = p;
        if (skip_fields(fields, &probe))
            continue;
        skip_to_next_record(&p);
        *cursor = p;
        return 1;
    }
    char message[400];
    std::snprintf(message, sizeof message,
                  "Read Error : %.200s  Line %d. Strings with incorrect lengths and embedded double quotes.\n",
                  section_tag, record_number);
    append_read_log(message);
    return 0;
}

int32_t read_text_until(const char** cursor, const char* stops, int32_t stop_at_line_end, int32_t skip_space,
                        char* destination, int32_t size)
{
    const char* p = *cursor;
    if (skip_space)
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
    int32_t kept = 0, taken = 0;
    while (*p && !std::strchr(stops, *p) && !(stop_at_line_end && *p == '\n')) {
        if (kept < size - 1)
            destination[kept++] = *p;
        ++taken;
        ++p;
    }
    if (size > 0)
        destination[kept] = '\0';
    *cursor = p;
    return taken > 0 ? 1 : 0;
}

int32_t write_crlf_text(FILE* file, const char* text, int64_t* byte_count)
{
    int64_t written = 0;
    bool good = true;
    const char* p = text;
    while (*p && good) {
        size_t run = std::strcspn(p, "\n");
        if (run > 0) {
            good = std::fwrite(p, 1, run, file) == run;
            written += good ? static_cast<int64_t>(run) : 0;
            p += run;
        }
        if (good && *p == '\n') {
            good = std::fwrite("\r\n", 1, 2, file) == 2;
            written += good ? 2 : 0;
            ++p;
        }
    }
    if (byte_count)
        *byte_count += written;
    return good ? 1 : 0;
}

int32_t write_quoted_label(FILE* file, const char* label, int32_t width, int64_t* byte_count)
{
    char text[longest_quoted_label + 4];
    if (width > longest_quoted_label)
        width = longest_quoted_label;
    std::snprintf(text + 1, sizeof text - 1, "%s", label);
    pad_text(text + 1, width);
    text[0] = '"';
    text[width + 1] = '"';
    text[width + 2] = '\0';
    return write_crlf_text(file, text, byte_count);
}

void read_free_text_section(const char* block, const char* name, char* destination, int32_t size, int32_t whole)
{
    std::string tag = std::string("[..") + name + "]";
    std::string end_tag = std::string("[..END_") + name + "]";
    char* section = nullptr;
    if (!extract_tagged_block(tag.c_str(), end_tag.c_str(), block, &section))
        return;
    const char* p = std::strchr(section, '\n');
    const char* end = std::strstr(section, end_tag.c_str());
    if (!p || !end || p + 1 > end) {
        destination[0] = '\0';
        free_text_image(section);
        return;
    }
    ++p;
    int64_t length = end - p;
    if (whole) {
        if (length > 0 && p[length - 1] == '\n')
            --length;
    } else {
        const char* line_end = std::strchr(p, '\n');
        if (line_end && line_end < end)
            length = line_end - p;
    }
    if (length > size - 1)
        length = size - 1;
    std::memcpy(destination, p, static_cast<size_t>(length));
    destination[length] = '\0';
    if (!whole)
        for (int64_t n = length; n > 0 && destination[n - 1] == ' '; --n)
            destination[n - 1] = '\0';
    free_text_image(section);
}

int32_t report_unbalanced_sections(const char* block, const char* outer_start, const char* outer_end,
                                   const char* const* free_text)
{
    if (!block)
        return 0;
    auto is_free_text = [free_text](const std::string& tag) {
        for (const char* const* t = free_text; t && *t; ++t)
            if (tag == *t)
                return true;
        return false;
    };
    auto log = [](const std::string& tag, const char* what) {
        append_read_log(("Read Error : [" + tag + "]  " + what + "\n").c_str());
    };
    std::vector<std::string> open;
    bool in_free_text = false;
    int32_t faults = 0;
    for (const char* line = block; *line; ) {
        const char* end = std::strchr(line, '\n');
        const char* next = end ? end + 1 : line + std::strlen(line);
        const char* close = *line == '[' ? static_cast<const char*>(std::memchr(line, ']', next - line)) : nullptr;
        if (close) {
            const std::string tag(line + 1, close);
            const size_t dots = tag.find_first_not_of('.');
            if (dots == std::string::npos) {  // "[]" or dots alone name no section
                line = next;
                continue;
            }
            const std::string name = tag.substr(dots);
            const bool is_end = name.rfind("END_", 0) == 0;
            const std::string opened = tag.substr(0, dots) + (is_end ? name.substr(4) : name);
            if (in_free_text) {
                // Inside a free text only its own end tag counts.
                if (is_end && opened == open.back()) {
                    open.pop_back();
                    in_free_text = false;
                }
            } else if (tag == outer_start || tag == outer_end) {
            } else if (is_end) {
                if (!open.empty() && open.back() == opened) {
                    open.pop_back();
                } else {
                    log(tag, "This end tag closes no section.");
                    ++faults;
                }
            } else {
                open.push_back(tag);
                in_free_text = is_free_text(tag);
            }
        }
        line = next;
    }
    for (const std::string& tag : open) {
        const size_t dots = tag.find_first_not_of('.');
        log(tag, ("The section has no end tag [" + tag.substr(0, dots) + "END_" + tag.substr(dots) + "].").c_str());
        ++faults;
    }
    return faults;
}
