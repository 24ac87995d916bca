#include "results/combination_factors.h"

#include "model/fnd_definitions.h"

void fnd_combination_factors(int32_t row, double factors[fnd_load_category_count])
{
    for (int32_t c = 0; c < fnd_load_category_count; ++c)
        factors[c] = 0.0;
    if (!fnd_LC_data || row < 0 || row >= fnd_combination_rows_allocated)
        return;
    const fnd_load_combination& lc = fnd_LC_data[row];
    for (int32_t e = 0; e < fnd_combination_entries; ++e)
        if (lc.categories[e] >= 0 && lc.categories[e] < fnd_load_category_count)
            factors[lc.categories[e]] += lc.factors[e];
}
