#include "model/material_labels.h"

#include <initializer_list>

#include "core/text_fields.h"
#include "model/material_tables.h"
#include "model/table_basics.h"

namespace {

// The label of row `index` of a family table, null when the row is not in use.
const char* table_label(int32_t type, int32_t index)
{
    struct family {
        const char* (*label)(int32_t row);
        const int32_t* count;
    };
    static const family families[] = {
        {[](int32_t row) -> const char* { return mat_gen_data[row].label; }, &mat_gen_count},
        {[](int32_t row) -> const char* { return mat_hrstl_data[row].label; }, &mat_hrstl_count},
        {[](int32_t row) -> const char* { return mat_cfstl_data[row].label; }, &mat_cfstl_count},
        {[](int32_t row) -> const char* { return mat_nds_data[row].label; }, &mat_nds_count},
        {[](int32_t row) -> const char* { return mat_masonry_data[row].label; }, &mat_masonry_count},
        {[](int32_t row) -> const char* { return mat_conc_data[row].label; }, &mat_conc_count},
        {[](int32_t row) -> const char* { return mat_alum_data[row].label; }, &mat_alum_count},
    };
    if (type < 0 || type > material_aluminum || !mat_gen_data)
        return nullptr;
    const family& f = families[type];
    if (index < 0 || index >= *f.count)
        return nullptr;
    return f.label(index);
}

}  // namespace

void get_material_label(char* label, int32_t index, int32_t type)
{
    if (!label)
        return;
    const char* text = "";
    if (type == material_steel_joist)
        text = "Steel Joist Matl";
    else if (type == material_wood_products)
        text = "Wood Products Matl";
    else if (const char* stored = table_label(type, index))
        text = stored;
    set_padded_text(label, text, label_size - 1);
}

void find_material(const char* label, int32_t* index, int32_t* type)
{
    *index = -1;
    *type = -1;
    char wanted[label_size];
    set_padded_text(wanted, label ? label : "", label_size - 1);
    pad_text(wanted, label_size - 1);
    if (is_blank_text(wanted))
        return;
    char stored[label_size];
    for (int32_t family = 0; family <= material_aluminum; ++family)
        for (int32_t row = 0; const char* text = table_label(family, row); ++row) {
            set_padded_text(stored, text, label_size - 1);
            if (compare_nocase(stored, wanted) == 0) {
                *index = row;
                *type = family;
                return;
            }
        }
    for (int32_t family : {material_steel_joist, material_wood_products}) {
        get_material_label(stored, 0, family);
        if (compare_nocase(stored, wanted) == 0) {
            *index = 0;
            *type = family;
            return;
        }
    }
}

int32_t material_global_index(int32_t type, int32_t index)
{
    const int32_t* counts[] = {&mat_gen_count, &mat_hrstl_count,   &mat_cfstl_count, &mat_nds_count,
                               &mat_masonry_count, &mat_conc_count, &mat_alum_count};
    int32_t before = 0;
    for (int32_t t = 0; t < type && t <= material_aluminum; ++t)
        before += *counts[t];
    return before + index;
}
