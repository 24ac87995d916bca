#include "files/fnd_model_format.h"

#include <cstdio>
#include <cstring>

#include "files/number_text.h"

void clear_fnd_model_file_values(fnd_model_file_values* values)
{
    if (values)
        std::memset(values, 0, sizeof *values);
}

void put_text(std::string& text, const char* piece)
{
    if (piece)
        text += piece;
}

void put_int(std::string& text, int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    text += buffer;
}

void put_fixed(std::string& text, double value)
{
    char buffer[400];  // the largest double in fixed form fits
    format_fixed(buffer, sizeof buffer, value, 0, 6);
    text += buffer;
}

void put_general(std::string& text, double value)
{
    char buffer[40];
    format_general(buffer, sizeof buffer, value, 0, 6);
    text += buffer;
}

void put_quoted(std::string& text, const char* label, int32_t width)
{
    const char* shown = label ? label : "";
    text += '"';
    if (width <= 0) {
        text += shown;
    } else {
        size_t length = std::strlen(shown);
        if (length > static_cast<size_t>(width))
            length = static_cast<size_t>(width);
        text.append(shown, length);
        text.append(static_cast<size_t>(width) - length, ' ');
    }
    text += '"';
}

void put_counted_tag(std::string& text, const char* tag, int32_t count)
{
    text += tag;
    text += " <";
    put_int(text, count);
    text += ">\n";
}

// "[" then upper-case letters, digits, dots, underscores, blanks or colons, then "]": the shape
// of every section tag, which the reader finds anywhere in the text.
static bool starts_section_tag(const char* text)
{
    if (*text != '[')
        return false;
    bool letter = false;
    for (const char* c = text + 1; *c; ++c) {
        if (*c == ']')
            return letter;
        if (*c >= 'A' && *c <= 'Z')
            letter = true;
        else if (!((*c >= '0' && *c <= '9') || *c == '.' || *c == '_' || *c == ' ' || *c == ':'))
            return false;
    }
    return false;
}

const char* project_text_problem(const char* text)
{
    if (!text)
        return nullptr;
    for (const char* c = text; *c; ++c) {
        const bool line_start = c == text || c[-1] == '\n';
        if (line_start && c[0] == '/' && c[1] == '/')
            return "A line of this text may not begin with \"//\": the model file would not read back.";
        if (starts_section_tag(c))
            return "This text may not hold a bracketed section tag such as \"[FINISH]\": the model file "
                   "would not read back.";
    }
    return nullptr;
}
