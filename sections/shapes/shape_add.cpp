#include "sections/shapes/shape_add.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "sections/shape_props.h"
#include "sections/shapes/edit_shape_store.h"
#include "sections/shapes/shape_dialog_state.h"
#include "sections/shapes/shape_names.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"

namespace {

constexpr int32_t error_not_positive = 1108;
constexpr int32_t error_multi_shape_name = 2182;
constexpr int32_t error_too_many_shapes = 1114;
constexpr int32_t error_shape_not_found = 1242;

// The power of f that turns each of the thirteen values into inches.
constexpr int32_t value_powers[general_shape_value_count] = {2, 4, 4, 4, 1, 1, 1, 1, 1, 0, 0, 0, 0};
constexpr int32_t value_controls[general_shape_value_count] = {7080, 7081, 7082, 7083, 7084, 7085, 7086,
                                                               7087, 7088, 7221, 7222, 7223, 7224};

}  // namespace

void read_general_shape_values(const field_text_source& text_of, double f, double* values)
{
    for (int32_t i = 0; i < general_shape_value_count; ++i) {
        char text[100] = "";
        text_of(value_controls[i], text, sizeof text);
        values[i] = leading_number(text) * std::pow(f, value_powers[i]);
        if (value_powers[i] == 0)
            values[i] = std::min(values[i], 1.0);
    }
}

int32_t check_new_shape_values(const double* values, int32_t n, double f)
{
    for (int32_t i = 0; i < n && i < general_shape_value_count; ++i)
        if (!(values[i] > 0)) {
            error_id = error_not_positive;
            std::snprintf(error_entry_text, sizeof error_entry_text, "%g", values[i] / std::pow(f, value_powers[i]));
            return 0;
        }
    return 1;
}

int32_t check_new_shape_name(const char* typed_name, char* padded_name)
{
    std::snprintf(padded_name, composed_name_size, "%s", typed_name ? typed_name : "");
    pad_text(padded_name, label_length);
    char single[composed_name_size];
    std::snprintf(single, sizeof single, "%s", padded_name);
    int32_t count = 0, arrangement = 0;
    parse_double_section_name(single, &count, &arrangement);
    if (arrangement > 0) {
        error_id = error_multi_shape_name;
        std::snprintf(error_entry_text, sizeof error_entry_text, "%s", padded_name);
        return 0;
    }
    int32_t changed = 0;
    return check_edited_shape_name(padded_name, "", &changed);
}

int32_t shape_count_guard()
{
    if (shape_count < shape_count_limit)
        return 1;
    error_id = error_too_many_shapes;
    std::snprintf(error_entry_text, sizeof error_entry_text, "Calc && Save");
    --shape_count;
    return 0;
}

void store_shape_row(const char* name, int32_t db_index, int32_t modified_db)
{
    std::snprintf(shapename[shape_count].data(), 33, "%s", name);
    pad_text(shapename[shape_count].data(), label_length);
    db_parms_record& r = db_parms[shape_count];
    r = {};
    r.db_index = db_index;
    r.shape_type = cur_shape_type;
    r.material_family = cur_shape_family;
    std::copy(shape_calc_props, shape_calc_props + shape_prop_count, r.props);
    shapes_modified = 1;
    mark_shape_db_modified(modified_db);
}

int32_t delete_shape(const char* name)
{
    const int32_t row = find_database_shape(name);
    if (row <= 0) {
        error_id = error_shape_not_found;
        std::snprintf(error_entry_text, sizeof error_entry_text, "%s", name ? name : "");
        return 0;
    }
    char blank[composed_name_size];
    fill_blanks(blank, composed_name_size);
    char old_name[composed_name_size];
    std::snprintf(old_name, sizeof old_name, "%s", shapename[row].data());
    rename_shape_in_model(old_name, blank);
    mark_shape_db_modified(db_parms[row].db_index);
    shapes_modified = 1;
    std::move(db_parms.begin() + row + 1, db_parms.begin() + shape_count + 1, db_parms.begin() + row);
    std::move(shapename.begin() + row + 1, shapename.begin() + shape_count + 1, shapename.begin() + row);
    db_parms[shape_count] = {};
    shapename[shape_count].fill(' ');
    shapename[shape_count][32] = '\0';
    --shape_count;
    return 1;
}
