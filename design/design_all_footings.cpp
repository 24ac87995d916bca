#include "design/design_all_footings.h"

#include <cstdlib>

#include "design/footing_combinations.h"
#include "design/footing_design.h"

footing_combination_row footing_LC_data[footing_combination_capacity];
int32_t footing_LC_count = 0;

footing_solution* fnd_footing_solutions[footing_solution_table_capacity] = {};
int32_t fnd_footing_solution_count = 0;
footing_solution* frame_footing_solutions[footing_solution_table_capacity] = {};
int32_t frame_footing_solution_count = 0;

int32_t fnd_footings_designed = 0;
int32_t frame_footings_designed = 0;

int32_t stress_block_shape = 1;

void free_footing_solutions(footing_solution** table, int32_t* count)
{
    for (int32_t i = 0; i < *count && i < footing_solution_table_capacity; ++i) {
        std::free(table[i]);
        table[i] = nullptr;
    }
    *count = 0;
}

void design_all_footings(footing_solution* r, const footing_design_values& v)
{
    if (!r)
        return;
    footing_category_loads_init(r->category_loads);
    footing_combinations(r->combination_loads, r->category_loads, nullptr);
    design_footing(v.bearing_check, v.fc, v.density, v.fy, v.min_steel_ratio, v.max_steel_ratio, v.pedestal_cover,
                   v.bottom_cover, v.top_cover, v.Ec, v.lambda, v.top_bar, v.bottom_bar, v.pedestal_bar, v.tie_bar,
                   v.code, r);
}
