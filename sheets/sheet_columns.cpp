#include "sheets/sheet_columns.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <cstring>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "model/material_tables.h"
#include "sections/shape_props.h"

const sheet_definition* find_sheet_definition(int32_t table_id)
{
    for (auto family : {fnd_geometry_sheet, fnd_load_sheet, fnd_support_sheet, fnd_footing_sheet, fnd_pile_sheet,
                        fnd_rebar_sheet, fnd_slab_design_sheet, concrete_material_sheet, fnd_combination_sheet,
                        fnd_retaining_wall_sheet, design_rule_sheet})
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

bool sign_allowed(double v, sign_rule rule, const char* t)
{
    if ((rule == sign_rule::positive && !(v > 0.0)) || (rule == sign_rule::not_negative && !(v >= 0.0))) {
        set_error_entry_text(t);
        error_id = error_not_positive;
        return false;
    }
    return true;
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

int32_t typed_fnd_point(const char* t)
{
    if (is_blank_text(t)) {
        error_id = error_blank_label;
        return 0;
    }
    int32_t number = 0;
    store_fnd_point_number(&number, t);
    return number;
}

void store_shape_name(char* field, const char* t)
{
    char padded[label_size];
    set_padded_text(padded, t, label_size - 1);
    pad_text(padded, label_size - 1);
    int32_t type = 0;
    int32_t family = 0;
    get_shape_props(padded, &type, &family, nullptr, 0.0);
    if (is_blank_text(padded)) {
        error_id = error_blank_label;
    } else if (type < 0) {
        set_error_entry_text(t);
        error_id = error_bad_shape;
    } else {
        std::memcpy(field, padded, label_size);
    }
}

void material_cell_text(int32_t index, int32_t type, char* out, int32_t* is_name)
{
    char label[label_size];
    get_material_label(label, index, type);
    label_cell_text(label, label_size - 1, out, is_name);
}

void store_material_of_type(int32_t* index, int32_t type, const char* t)
{
    int32_t found = -1;
    int32_t found_type = -1;
    find_material(t, &found, &found_type);
    // The list offers only the member's family; another family's row would name a wrong material.
    if (found >= 0 && found_type == type)
        *index = found;
}

void concrete_material_choices(int32_t selected, cell_choices* out)
{
    for (int32_t m = 0; m < mat_conc_count; ++m) {
        char text[cell_text_size];
        int32_t name = 0;
        label_cell_text(mat_conc_data[m].label, label_size - 1, text, &name);
        out->items.emplace_back(text);
    }
    out->selected = selected;
}

void design_rule_cell_text(int32_t rule, char* out, int32_t* is_name)
{
    if (rule >= 0 && rule < member_design_rule_count)
        label_cell_text(redesign_data[rule].label, label_size - 1, out, is_name);
    else
        label_cell_text("Default", label_size - 1, out, is_name);
}

int32_t typed_design_rule(const char* t)
{
    // "Default" and any text that names no rule select the default rule.
    return find_row_by_label(t, member_design_rule_count, [](int32_t r) -> const char* { return redesign_data[r].label; },
                             label_size - 1);
}

void design_rule_choices(int32_t rule, cell_choices* out)
{
    out->items.emplace_back("Default");
    for (int32_t k = 0; k < member_design_rule_count; ++k) {
        char text[cell_text_size];
        int32_t name = 0;
        label_cell_text(redesign_data[k].label, label_size - 1, text, &name);
        out->items.emplace_back(text);
    }
    out->selected = rule >= 0 && rule < member_design_rule_count ? rule + 1 : 0;
}

double reduced_angle(double degrees, double limit)
{
    if (!std::isfinite(degrees))
        return 0.0;
    // Whole turns at once: a huge entry would take forever one turn at a time.
    if (degrees > limit)
        degrees -= std::ceil((degrees - limit) / limit) * limit;
    else if (degrees < -limit)
        degrees += std::ceil((-limit - degrees) / limit) * limit;
    while (degrees > limit)
        degrees -= limit;
    while (degrees < -limit)
        degrees += limit;
    return degrees;
}
