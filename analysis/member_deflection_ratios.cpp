#include "analysis/member_deflection_ratios.h"

std::vector<std::vector<member_deflection_ratio>> disp_results;

const std::vector<member_deflection_ratio>* deflection_ratios_of(int32_t combination)
{
    if (combination < 0 || static_cast<size_t>(combination) >= disp_results.size())
        return nullptr;
    return &disp_results[static_cast<size_t>(combination)];
}
