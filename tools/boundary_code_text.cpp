#include "tools/boundary_code_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "model/frame_tables.h"
#include "model/table_basics.h"

namespace {

bool starts(const char* t, const char* word)
{
    for (; *word; ++t, ++word)
        if (std::toupper(static_cast<unsigned char>(*t)) != *word)
            return false;
    return true;
}

bool rest_is_blank(const char* t)
{
    while (*t == ' ' || *t == '\t' || *t == '\r' || *t == '\n')
        ++t;
    return *t == '\0';
}

// The number that makes up the rest of the text; false when there is none or more follows.
bool number_after(const char* t, double* v)
{
    char* end = nullptr;
    *v = std::strtod(t, &end);
    return end != t && rest_is_blank(end) && std::isfinite(*v);
}

double spring_value(double k)
{
    if (k > 1e30)
        return 1e30;
    return k < 0.0001 ? 0.0 : k;
}

int32_t slave_code(const char* label, int32_t row_joint)
{
    char wanted[label_size];
    set_padded_text(wanted, label, label_size - 1);
    pad_text(wanted, label_size - 1);
    if (row_joint <= 0 || is_blank_text(wanted) || !node_label)
        return 0;
    for (int32_t j = 0; j < joint_count; ++j) {
        char other[label_size];
        set_padded_text(other, node_label[j], label_size - 1);
        pad_text(other, label_size - 1);
        if (compare_nocase(other, wanted) == 0)
            return j + 1 == row_joint ? 0 : -(j + 1);
    }
    return 0;
}

} // namespace

void parse_boundary_code(double* value, int32_t* code, int32_t row_joint, const char* text)
{
    while (*text == ' ')
        ++text;
    double k = 0.0;
    if (rest_is_blank(text)) {
        *code = 0;
        *value = 0.0;
    } else if (starts(text, "F") || (text[0] == '1' && rest_is_blank(text + 1))) {
        *code = 1;
        *value = 0.0;
    } else if (starts(text, "R")) {
        *code = 4;
        *value = 0.0;
    } else if ((starts(text, "CS") || starts(text, "TS")) && number_after(text + 2, &k)) {
        *code = starts(text, "CS") ? 5 : 6;
        *value = spring_value(k);
    } else if (starts(text, "SL")) {
        const int32_t slave = slave_code(std::strlen(text) > 5 ? text + 5 : "", row_joint);
        if (slave == 0) {
            error_id = error_bad_slave_joint;
            return;
        }
        *code = slave;
        *value = 0.0;
    } else if (starts(text, "ST")) {
        const char* n = text + 2;
        while (std::isalpha(static_cast<unsigned char>(*n)))
            ++n;
        if (row_joint <= 0 || !number_after(n, &k) || k != std::floor(k) || k < 0 || k > 199) {
            error_id = error_bad_story;
            return;
        }
        *code = 1000 + static_cast<int32_t>(k);
        *value = 0.0;
    } else if (starts(text, "S") && number_after(text + 1, &k)) {
        *code = 2;
        *value = spring_value(k);
    } else {
        error_id = error_bad_boundary_code;
    }
}
