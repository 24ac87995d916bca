#include "sections/shapes/shape_dialog_state.h"

#include <algorithm>
#include <iterator>

char shape_select_name[shape_select_name_size] = "";
int32_t shape_select_mode = 0;
int32_t shape_select_family = -1;
int32_t shape_select_result_family = -1;
int32_t shape_select_products = 0;
int32_t shape_select_list_family = -1;
char browsed_shape_name[shape_select_name_size] = "";

int32_t cur_shape_family = 1;
int32_t cur_shape_type = 1;
int32_t cur_shape_db = 5;
int32_t cur_wood_catalog = 0;
int32_t cur_shape_tab = 0;
int32_t alum_cs_arrangement = 0;
int32_t default_shape_db[material_family_count] = {0, 5, 20, 6, -1, 7, 18, 22, 31, -1};
int32_t default_wood_catalog = 0;
char edit_shape_name[shape_select_name_size] = "";
int32_t edit_shape_name_changed = 0;

int32_t current_shape_index = -1;
double shape_edit_copy[shape_prop_count] = {};
double shape_calc_props[shape_prop_count] = {};

namespace {
constexpr int32_t builtin_dbs[material_family_count - 1] = {0, 5, 20, 6, -1, 7, 18, 22, 31};
}

int32_t builtin_default_shape_db(int32_t family)
{
    return family >= 0 && family < material_family_count - 1 ? builtin_dbs[family] : -1;
}

void set_builtin_shape_db_defaults()
{
    std::copy(std::begin(builtin_dbs), std::end(builtin_dbs), default_shape_db);
    default_wood_catalog = 0;
}

void end_shape_selection()
{
    shape_select_family = -1;
}

void begin_shape_edit()
{
    current_shape_index = -1;
    std::fill(std::begin(shape_edit_copy), std::end(shape_edit_copy), 0.0);
    std::fill(std::begin(shape_calc_props), std::end(shape_calc_props), 0.0);
}
