// The foundation program's load combination sheet: per combination its description, the solve
// and service check boxes, the allowable bearing increase and the overturning/sliding safety
// factor, and up to eight (load category, factor) entries.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/load_category_names.h"
#include "app/load_category_order.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "results/combination_expansion.h"
#include "sheets/sheet_columns.h"

namespace {

constexpr int32_t description_width = fnd_combination_label_size - 1;
constexpr int32_t code_width = 11;

int32_t combination_rows() { return fnd_LC_count; }

void number_or_empty(double v, double empty_at, char* out)
{
    if (v == empty_at)
        out[0] = '\0';
    else
        number_cell_text(v, out);
}

std::string category_code(int32_t category)
{
    if (category < 0 || category >= load_category_count)
        return "";
    char code[code_width + 1];
    std::snprintf(code, sizeof code, "%.*s", code_width, load_category_codes[category + 1]);
    trim_right(code);
    return code;
}

// A typed or chosen category text: its first 11 characters name the code, any case; no match
// leaves the entry without a category.
int32_t typed_category(const char* t)
{
    while (*t == ' ')
        ++t;
    char head[code_width + 1];
    std::snprintf(head, sizeof head, "%-*.*s", code_width, code_width, t);
    trim_right(head);
    if (!head[0])
        return -1;
    for (int32_t c = 0; c < load_category_count; ++c)
        if (compare_nocase(head, category_code(c).c_str()) == 0)
            return c;
    return -1;
}

template <int32_t entry>
void category_text(int32_t r, char* out, int32_t*)
{
    std::snprintf(out, cell_text_size, "%s", category_code(fnd_LC_data[r].categories[entry]).c_str());
}

template <int32_t entry>
void store_category(int32_t r, const char* t, int32_t*)
{
    fnd_LC_data[r].categories[entry] = typed_category(t);
}

template <int32_t entry>
void category_choices(int32_t r, cell_choices* out)
{
    out->items = {"  "};
    out->selected = 0;
    for (int32_t position = 0; position < load_category_count; ++position) {
        const int32_t c = category_at_list_position(position);
        char item[cell_text_size];
        std::snprintf(item, sizeof item, "%-*.*s (%s)", code_width, code_width,
                      c >= 0 && c < load_category_count ? load_category_codes[c + 1] : "", load_category_name(c));
        out->items.push_back(item);
    }
    const int32_t c = fnd_LC_data[r].categories[entry];
    if (c >= 0 && c < load_category_count)
        out->selected = category_list_position(c) + 1;
}

template <int32_t entry>
void factor_text(int32_t r, char* out, int32_t*)
{
    number_or_empty(fnd_LC_data[r].factors[entry], 0.0, out);
}

template <int32_t entry>
void store_factor(int32_t r, const char* t, int32_t*)
{
    fnd_LC_data[r].factors[entry] = typed_real(t);
}

template <int32_t entry>
constexpr sheet_column category_column()
{
    return {"Category", 4, no_unit, "Select a category to include in the combination (blank for none)",
            category_text<entry>, store_category<entry>, category_choices<entry>};
}

template <int32_t entry>
constexpr sheet_column factor_column()
{
    return {"Factor", 1, no_unit, "Multiplier to apply to the category listed to the left of this field",
            factor_text<entry>, store_factor<entry>};
}

const sheet_column combination_columns[] = {
    {"Label", 3, no_unit, "Load Combination Description",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_LC_data[r].label, description_width, out, name); },
     [](int32_t r, const char* t, int32_t* repaint) {
         while (*t == ' ')
             ++t;
         std::snprintf(fnd_LC_data[r].label, sizeof fnd_LC_data[r].label, "%-*.*s", description_width,
                       description_width, t);
         *repaint = 0;
     }},
    {"Solve", 6, no_unit, "Check to include this combination in the solution",
     [](int32_t r, char* out, int32_t*) { std::snprintf(out, cell_text_size, "%d", fnd_LC_data[r].solve ? 1 : 0); },
     [](int32_t r, const char* t, int32_t* repaint) {
         fnd_LC_data[r].solve = typed_whole(t) ? 1 : 0;
         *repaint = 0;
     }},
    {"Service", 6, no_unit, "Check if this combination is a Service Loads combination",
     [](int32_t r, char* out, int32_t*) { std::snprintf(out, cell_text_size, "%d", fnd_LC_data[r].service ? 1 : 0); },
     [](int32_t r, const char* t, int32_t* repaint) {
         fnd_LC_data[r].service = typed_whole(t) ? 1 : 0;
         *repaint = 0;
     }},
    {"ABIF", 1, no_unit, "Allowable Bearing Increase Factor",
     [](int32_t r, char* out, int32_t*) { number_or_empty(fnd_LC_data[r].abif, 1.0, out); },
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         fnd_LC_data[r].abif = v >= 1.0 ? v : 1.0;
     }},
    {"SF", 1, no_unit, "Overturning / Sliding Safety Factor",
     [](int32_t r, char* out, int32_t*) { number_or_empty(fnd_LC_data[r].sf, 1.0, out); },
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         fnd_LC_data[r].sf = v > 0.0 ? v : 1.0;
     }},
    category_column<0>(), factor_column<0>(), category_column<1>(), factor_column<1>(),
    category_column<2>(), factor_column<2>(), category_column<3>(), factor_column<3>(),
    category_column<4>(), factor_column<4>(), category_column<5>(), factor_column<5>(),
    category_column<6>(), factor_column<6>(), category_column<7>(), factor_column<7>(),
};

const sheet_definition combination_sheet =
    define_sheet(696, "Load Combinations ", "KZ_LOADCOMB_POPUP_MENU", 907, -1, combination_columns, combination_rows);

}  // namespace

const sheet_definition* fnd_combination_sheet(int32_t table_id)
{
    return table_id == combination_sheet.table_id ? &combination_sheet : nullptr;
}
