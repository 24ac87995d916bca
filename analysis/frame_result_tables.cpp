#include "analysis/frame_result_tables.h"

std::vector<frame_combination_tables> frame_combination_results;

const frame_combination_tables* frame_results_of(int32_t combination)
{
    if (combination < 0 || static_cast<size_t>(combination) >= frame_combination_results.size())
        return nullptr;
    return &frame_combination_results[static_cast<size_t>(combination)];
}

const corner_correction* find_corner_correction(const std::vector<corner_correction>& list, int32_t plate,
                                                int32_t joint, int32_t component)
{
    for (const corner_correction& c : list)
        if (c.plate == plate && c.joint == joint && c.component == component)
            return &c;
    return nullptr;
}
