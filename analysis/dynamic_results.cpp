#include "analysis/dynamic_results.h"

std::vector<force_result> mode_shapes[mode_family_count];
int32_t mode_shape_joint_rows = 0;
std::vector<double> mode_frequencies[mode_family_count];
int32_t frequency_mass_case = 0;
int32_t mode_shape_mass_case = 0;
int32_t mode_shape_mode = 0;
int32_t residual_mode_included = 0;

void clear_dynamic_results(int32_t) {}

int32_t dynamic_results_available()
{
    for (const std::vector<force_result>& family : mode_shapes)
        if (!family.empty())
            return 1;
    return 0;
}

const force_result* mode_shape_row(int32_t family, int64_t row)
{
    if (family < 0 || family >= mode_family_count || row < 0 ||
        static_cast<size_t>(row) >= mode_shapes[family].size())
        return nullptr;
    return &mode_shapes[family][static_cast<size_t>(row)];
}
