#include "sheets/sheet_columns.h"

#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <cstring>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/fnd_tables.h"

const sheet_definition* find_sheet_definition(int32_t table_id)
{
    for (auto family : {fnd_geometry_sheet, fnd_load_sheet})
        if (const sheet_definition* found = family(table_id))
            return found;
    return nullptr;
}

void label_cell_text(const char* label, int32_t width, char* out, int32_t* is_name)
{
    std::snprintf(out, cell_text_size, "%.*s", width, label);
    trim_right(out);
    *is_name = 1;
}

void number_cell_text(double v, char* out)
{
    std::snprintf(out, cell_text_size, "%s", format_spread_number(v));
}

void exact_number_cell_text(double v, char* out)
{
    number_cell_text(v, out);
    if (std::strtod(out, nullptr) == v)
        return;
    // The short form would show a rounded value that differs from the stored one.
    std::snprintf(out, cell_text_size, "%f", v);
    for (size_t n = std::strlen(out); n > 1 && out[n - 1] == '0'; --n)
        out[n - 1] = '\0';
}

void blank_number_cell_text(double v, double blank_value, char* out)
{
    if (v == blank_value)
        out[0] = '\0';
    else
        number_cell_text(v, out);
}

double typed_real(const char* t)
{
    return std::atof(t);
}

int32_t typed_whole(const char* t)
{
    return static_cast<int32_t>(std::atol(t));
}

namespace {

// First row other than `skip` whose label equals the padded text without regard to case.
int32_t matching_row(const char* padded, int32_t rows, const char* (*label_of)(int32_t), int32_t width, int32_t skip)
{
    char other[cell_text_size];
    for (int32_t r = 0; r < rows; ++r) {
        if (r == skip)
            continue;
        std::snprintf(other, sizeof other, "%.*s", width, label_of(r));
        pad_text(other, width);
        if (compare_nocase(other, padded) == 0)
            return r;
    }
    return -1;
}

} // namespace

int32_t find_row_by_label(const char* t, int32_t rows, const char* (*label_of)(int32_t), int32_t width)
{
    char wanted[cell_text_size];
    std::snprintf(wanted, sizeof wanted, "%.*s", width, t);
    pad_text(wanted, width);
    return matching_row(wanted, rows, label_of, width, -1);
}

bool accept_label(const char* t, int32_t row, int32_t rows, const char* (*label_of)(int32_t), int32_t width,
                  char* padded)
{
    std::snprintf(padded, static_cast<size_t>(width) + 1, "%s", t);
    pad_text(padded, width);
    if (is_blank_text(padded)) {
        error_id = error_blank_label;
        return false;
    }
    if (matching_row(padded, rows, label_of, width, row) >= 0) {
        set_error_entry_text(t);
        error_id = error_label_used;
        return false;
    }
    return true;
}

void fnd_point_number_text(int32_t number, char* out, int32_t* is_name)
{
    if (number >= 1 && number <= fnd_point_count)
        label_cell_text(fnd_points[number - 1].label, label_size - 1, out, is_name);
    else
        out[0] = '\0';
}

void store_fnd_point_number(int32_t* field, const char* t)
{
    const int32_t found =
        find_row_by_label(t, fnd_point_count, [](int32_t r) -> const char* { return fnd_points[r].label; },
                          label_size - 1);
    if (found < 0) {
        set_error_entry_text(t);
        error_id = error_unknown_label;
        return;
    }
    *field = found + 1;
}
