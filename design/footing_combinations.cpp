#include "design/footing_combinations.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/product_variant.h"
#include "design/design_all_footings.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "results/combination_factors.h"

static_assert(fnd_load_category_count == footing_category_capacity);

support_reaction* category_reaction_lists[footing_category_capacity] = {};
footing_axis_set footing_axes = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
int32_t current_footing_point = -1;

namespace {

constexpr int32_t floor_variant = 0;
constexpr int32_t foundation_variant = 3;

double dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Reaction noise (and the no-reaction marker) must not reach the design as a load.
double settled(double value)
{
    return value * value < 0.0001 ? 0.0 : value;
}

void project(const support_reaction& reaction, category_load& load)
{
    const double* force = reaction.values;
    const double* moment = reaction.values + 3;
    load.p = settled(-dot(force, footing_axes.y));
    load.v1 = settled(-dot(force, footing_axes.x));
    load.v2 = settled(-dot(force, footing_axes.z));
    load.m1 = settled(-dot(moment, footing_axes.x));
    load.m2 = settled(-dot(moment, footing_axes.z));
}

// Records each list holds; the frame programs keep no reaction count here yet.
int32_t reaction_list_length()
{
    return product_variant == foundation_variant ? std::max(fnd_results.nreact, 0) : 0;
}

const support_reaction* first_reaction_at_point(const support_reaction* list, int32_t count)
{
    const bool skip_kind = product_variant != foundation_variant;
    for (int32_t k = 0; k < count; ++k) {
        if (skip_kind && list[k].state == frame_reaction_kind_skipped)
            continue;
        if (list[k].item == current_footing_point)
            return &list[k];
    }
    return nullptr;
}

void foundation_combinations(combination_load* list, const category_load* table)
{
    if (!fnd_LC_data)
        return;
    const int32_t rows = std::min(fnd_LC_count, footing_combination_capacity);
    int32_t entry = 0;
    for (int32_t row = 0; row < rows; ++row) {
        if (!fnd_LC_data[row].solved)
            continue;
        double factors[fnd_load_category_count];
        fnd_combination_factors(row, factors);
        combination_load& sum = list[entry++];
        for (int32_t c = 0; c < footing_category_capacity; ++c) {
            if (!category_reaction_lists[c])
                continue;
            sum.p += factors[c] * table[c].p;
            sum.v1 += factors[c] * table[c].v1;
            sum.v2 += factors[c] * table[c].v2;
            sum.m1 += factors[c] * table[c].m1;
            sum.m2 += factors[c] * table[c].m2;
        }
    }
}

// The frame programs read each combination's own reaction list, which this build does not keep
// yet: the included combinations take their entries with zero loads.
void frame_combinations()
{
    if (!LC_data)
        return;
    int32_t entry = 0;
    for (int32_t row = 0; row < LC_count && entry < footing_combination_capacity; ++row)
        if (LC_data[row].solve && LC_data[row].design_footings)
            ++entry;
}

}  // namespace

void footing_category_loads_init(category_load* table)
{
    for (int32_t c = 0; c < footing_category_capacity; ++c)
        table[c] = {c, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (product_variant == floor_variant)
        return;
    const int32_t count = reaction_list_length();
    for (int32_t c = 0; c < footing_category_capacity; ++c) {
        if (!category_reaction_lists[c])
            continue;
        if (const support_reaction* reaction = first_reaction_at_point(category_reaction_lists[c], count))
            project(*reaction, table[c]);
    }
}

void footing_combinations(combination_load* list, const category_load* table, const void* /*extra*/)
{
    std::fill(list, list + footing_combination_capacity, combination_load{});
    if (product_variant == foundation_variant)
        foundation_combinations(list, table);
    else
        frame_combinations();
}

void build_footing_combinations()
{
    footing_LC_count = 0;
    for (int32_t row = 0; row < fnd_LC_count && footing_LC_count < footing_combination_capacity; ++row) {
        const fnd_load_combination& lc = fnd_LC_data[row];
        if (!lc.solved)
            continue;
        footing_combination_row& f = footing_LC_data[footing_LC_count++];
        std::memset(&f, 0, sizeof f);
        std::snprintf(f.label, sizeof f.label, "%.32s", lc.label);
        f.solve = 1;
        f.combination = row + 1;
        f.abif = lc.abif;
        f.service = lc.service;
        f.sf = lc.sf;
        for (int32_t s = 0; s < footing_combination_slots; ++s) {
            const bool set = lc.factors[s] != 0.0;
            f.categories[s] = set ? lc.categories[s] : -1;
            f.factors[s] = set ? lc.factors[s] : 0.0;
        }
    }
}
