#include "core/text_fields.h"

#include <cstring>

namespace {

char trim_buffer[trim_buffer_size];

// Bounds of the text left after trimming: mode 0 leading, 1 trailing, 2 both.
void trimmed_range(const char* text, size_t length, int mode, size_t* first, size_t* end)
{
    size_t begin = 0, stop = length;
    if (mode == 0 || mode == 2)
        while (begin < stop && text[begin] == ' ')
            begin++;
    if (mode == 1 || mode == 2)
        while (stop > begin && text[stop - 1] == ' ')
            stop--;
    *first = begin;
    *end = stop;
}

int lower_ascii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

} // namespace

int pad_text(char* text, int width)
{
    if (!text)
        return 0;
    if (width < 0)
        width = 0;
    size_t length = strlen(text);
    size_t lead = 0;
    while (lead < length && text[lead] == ' ')
        lead++;
    size_t kept = length - lead;
    if (kept > (size_t) width)
        kept = (size_t) width;
    memmove(text, text + lead, kept);
    memset(text + kept, ' ', (size_t) width - kept);
    text[width] = '\0';
    return width;
}

void trim_text(char* text, int mode)
{
    if (!text)
        return;
    if (mode == 1)
        trim_in_place(text, 0);
    else if (mode == 2)
        trim_right(text);
}

void trim_right(char* text)
{
    if (!text)
        return;
    size_t length = strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        length--;
    text[length] = '\0';
}

char* trim_copy(const char* text, int mode)
{
    trim_buffer[0] = '\0';
    if (!text)
        return trim_buffer;
    size_t length = strnlen(text, trim_buffer_size - 1);
    size_t first, end;
    trimmed_range(text, length, mode, &first, &end);
    memcpy(trim_buffer, text + first, end - first);
    trim_buffer[end - first] = '\0';
    return trim_buffer;
}

void trim_in_place(char* text, int mode)
{
    if (!text)
        return;
    size_t first, end;
    trimmed_range(text, strlen(text), mode, &first, &end);
    memmove(text, text + first, end - first);
    text[end - first] = '\0';
}

void find_first_nonblank(const char* text, int* all_blank, int* index)
{
    int first = 0;
    int blank = is_blank_text(text, &first);
    if (all_blank)
        *all_blank = blank;
    if (index)
        *index = blank ? 0 : first;
}

int is_blank_text(const char* text, int* first_nonblank)
{
    int i = 0;
    if (text)
        while (text[i] == ' ')
            i++;
    if (first_nonblank)
        *first_nonblank = i;
    return (!text || text[i] == '\0') ? 1 : 0;
}

int is_nonblank(const char* field, int length)
{
    if (!field)
        return 0;
    for (int i = 0; i < length; i++)
        if (field[i] != ' ')
            return 1;
    return 0;
}

void fill_blanks(char* buffer, int n)
{
    if (!buffer || n < 1)
        return;
    memset(buffer, ' ', (size_t) n - 1);
    buffer[n - 1] = '\0';
}

int is_number_text(const char* text)
{
    if (!text)
        return 1;
    int points = 0, pluses = 0, minuses = 0, exponents = 0;
    for (const char* c = text; *c; c++) {
        if (*c >= '0' && *c <= '9')
            continue;
        switch (*c) {
        case '.': points++; break;
        case '+': pluses++; break;
        case '-': minuses++; break;
        case 'e':
        case 'E': exponents++; break;
        default: return 0;
        }
    }
    return (points <= 1 && pluses <= 1 && minuses <= 1 && exponents <= 1) ? 1 : 0;
}

int compare_nocase(const char* a, const char* b)
{
    if (!a)
        a = "";
    if (!b)
        b = "";
    for (;; a++, b++) {
        int ca = lower_ascii((unsigned char) *a), cb = lower_ascii((unsigned char) *b);
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

int labels_equal(const char* a, const char* b)
{
    if (!a)
        a = "";
    if (!b)
        b = "";
    while (*a == ' ')
        a++;
    while (*b == ' ')
        b++;
    size_t la = strlen(a), lb = strlen(b);
    while (la > 0 && a[la - 1] == ' ')
        la--;
    while (lb > 0 && b[lb - 1] == ' ')
        lb--;
    if (la != lb)
        return 0;
    for (size_t i = 0; i < la; i++)
        if (lower_ascii((unsigned char) a[i]) != lower_ascii((unsigned char) b[i]))
            return 0;
    return 1;
}
