#include "design/bar_size_table.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/product_variant.h"
#include "model/design_rules.h"
#include "settings/global_params.h"
#include "units/unit_labels.h"

int32_t& conc_rebar_set = global_params.rebar_set;
int32_t dynamic_rebar_set = 0;

rebar_size rebar_data[rebar_data_capacity] = {};
rebar_size dynamic_rebar_data[rebar_data_capacity] = {};
int32_t rebar_count = 0;
int32_t rebar_data_count = 0;
int32_t dynamic_rebar_data_count = 0;

char callout_text[callout_text_size] = {};

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double mm = 1.0 / 25.4;

struct bar_row {
    const char* name;
    double diameter;  // inches
};

const bar_row astm_a615[] = {
    {"#3", 0.375}, {"#4", 0.5},   {"#5", 0.625},  {"#6", 0.75},   {"#7", 0.875},  {"#8", 1.0},
    {"#9", 1.128}, {"#10", 1.27}, {"#11", 1.41},  {"#14", 1.693}, {"#18", 2.257},
};
const bar_row astm_a615m[] = {
    {"#8M", 8 * mm},   {"#10M", 10 * mm}, {"#12M", 12 * mm}, {"#16M", 16 * mm}, {"#18M", 18 * mm},
    {"#22M", 22 * mm}, {"#25M", 25 * mm}, {"#28M", 28 * mm}, {"#32M", 32 * mm}, {"#36M", 36 * mm},
};
const bar_row bs_4449[] = {
    {"#6", 6 * mm},   {"#8", 8 * mm},   {"#10", 10 * mm}, {"#12", 12 * mm}, {"#16", 16 * mm},
    {"#20", 20 * mm}, {"#25", 25 * mm}, {"#32", 32 * mm}, {"#40", 40 * mm}, {"#50", 50 * mm},
};
const bar_row prenv_10080[] = {
    {"#6", 6 * mm},   {"#8", 8 * mm},   {"#10", 10 * mm}, {"#12", 12 * mm}, {"#14", 14 * mm}, {"#16", 16 * mm},
    {"#20", 20 * mm}, {"#25", 25 * mm}, {"#28", 28 * mm}, {"#32", 32 * mm}, {"#40", 40 * mm},
};
// The diameters of bars of 100, 200, 300, 500, 700, 1000, 1500 and 2500 mm2.
const bar_row csa_g30_18[] = {
    {"#10", 0.44425196850393706}, {"#15", 0.6282677165354331}, {"#20", 0.7694488188976378},
    {"#25", 0.9933464566929135},  {"#30", 1.1753543307086614}, {"#35", 1.4048031496062994},
    {"#45", 1.7205511811023622},  {"#55", 2.221220472440945},
};
const bar_row is_1786[] = {
    {"#6", 6 * mm},   {"#8", 8 * mm},   {"#10", 10 * mm}, {"#12", 12 * mm}, {"#16", 16 * mm}, {"#18", 18 * mm},
    {"#20", 20 * mm}, {"#22", 22 * mm}, {"#25", 25 * mm}, {"#28", 28 * mm}, {"#32", 32 * mm}, {"#40", 40 * mm},
};

struct bar_set {
    const bar_row* rows;
    int32_t count;
};

template <int32_t N>
constexpr bar_set set_of(const bar_row (&rows)[N])
{
    static_assert(N <= rebar_data_capacity, "a set fits the table");
    return {rows, N};
}

const bar_set bar_sets[rebar_set_count] = {
    set_of(astm_a615), set_of(astm_a615m), set_of(bs_4449), set_of(prenv_10080), set_of(csa_g30_18), set_of(is_1786),
};

// Leading blanks removed, blank-padded to 9 characters and ended there.
void set_bar_name(char (&to)[rebar_name_size], const char* from)
{
    std::memset(to, 0, sizeof to);
    std::memset(to, ' ', rebar_name_width);
    while (*from == ' ')
        ++from;
    const size_t length = std::strlen(from);
    std::memcpy(to, from, length < rebar_name_width ? length : rebar_name_width);
}

// Fills table for set; false (table untouched) for a set outside 0 to 5.
bool build_table(int32_t set, rebar_size (&table)[rebar_data_capacity], int32_t* rows)
{
    const int32_t count = rebar_set_rows(set);
    if (count == 0)
        return false;
    const bar_set& source = bar_sets[set];
    for (int32_t i = 0; i < rebar_data_capacity; ++i) {
        rebar_size& row = table[i];
        if (i >= count) {
            row = rebar_size{};
            continue;
        }
        set_bar_name(row.name, source.rows[i].name);
        row.diameter = source.rows[i].diameter;
        row.area = pi * row.diameter * row.diameter / 4.0;
    }
    *rows = count;
    rebar_count = count;
    return true;
}

void clamp_index(int32_t* index, int32_t last)
{
    if (*index > last)
        *index = last;
}

// Bar indices chosen in a longer set keep their index, limited to the last row of the new one.
void clamp_rule_bars(design_rule_record& rule, int32_t last)
{
    clamp_index(&rule.min_flexural_bar, last);
    clamp_index(&rule.max_flexural_bar, last);
    clamp_index(&rule.shear_bar, last);
    // Slab top and bottom, then (after the slab option) footing top and bottom, pedestal bars and ties.
    for (int32_t k : {0, 1, 3, 4, 5, 6})
        clamp_index(&rule.rebar_ints[k], last);
}

void clamp_stored_bar_indices(int32_t last)
{
    for (design_rule_record& rule : redesign_data)
        clamp_rule_bars(rule, last);
    for (design_rule_record& rule : default_rules)
        clamp_rule_bars(rule, last);
    clamp_index(&global_params.fnd_footing_top_bar, last);
    clamp_index(&global_params.fnd_footing_bottom_bar, last);
    clamp_index(&global_params.fnd_pedestal_bar, last);
    clamp_index(&global_params.fnd_pedestal_tie, last);
}

const char* format_callout(const rebar_size* table, int32_t rows, int32_t count, int32_t index, int32_t spacing,
                           int32_t spacing_flag)
{
    callout_text[0] = '\0';
    // An index past the table would name a bar of no set.
    if (count <= 0 || index < 0 || index >= rows)
        return callout_text;
    char name[rebar_name_size];
    std::memcpy(name, table[index].name, sizeof name);
    name[rebar_name_size - 1] = '\0';
    for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n)
        name[n - 1] = '\0';
    if (spacing_flag == 0) {
        std::snprintf(callout_text, sizeof callout_text, "%d %s", count, name);
        return callout_text;
    }
    char at[32];
    std::snprintf(at, sizeof at, "@%d%s", spacing, dimension_unit_label);
    std::snprintf(callout_text, sizeof callout_text, "%d %s %s", count, name, at);
    return callout_text;
}

}  // namespace

int32_t rebar_set_rows(int32_t set)
{
    return set >= 0 && set < rebar_set_count ? bar_sets[set].count : 0;
}

int32_t init_rebar_data()
{
    const int32_t set = product_rebar_set();
    build_table(set, rebar_data, &rebar_data_count);
    // No table yet (a set outside 0 to 5 before any build): no last row to clamp to.
    if (rebar_data_count > 0)
        clamp_stored_bar_indices(rebar_data_count - 1);
    return rebar_data_count - 1;
}

void init_dynamic_rebar_data()
{
    build_table(dynamic_rebar_set, dynamic_rebar_data, &dynamic_rebar_data_count);
}

double bar_area_times(int32_t index, int32_t count)
{
    if (index < 0 || count <= 0 || index >= rebar_data_count)
        return 0.0;
    return count * rebar_data[index].area;
}

const char* format_rebar_text(int32_t count, int32_t index, int32_t spacing, int32_t spacing_flag)
{
    return format_callout(rebar_data, rebar_data_count, count, index, spacing, spacing_flag);
}

const char* format_rebar_text_alt(int32_t count, int32_t index, int32_t spacing, int32_t spacing_flag)
{
    return format_callout(dynamic_rebar_data, dynamic_rebar_data_count, count, index, spacing, spacing_flag);
}
