#include "model/dynamics_settings.h"

#include "loads/seismic_code.h"

#include <algorithm>

dynamics_settings_record dynamics_settings = {};
int32_t dynamics_dialog_busy = 0;
int32_t dynamic_solution_modes[mass_case_count] = {};
int32_t current_mass_case = 0;

void init_dynamics_settings(dynamics_settings_record* settings)
{
    if (!settings)
        return;
    *settings = {};
    settings->modes = 3;
    for (int32_t c = 0; c < mass_case_count; ++c) {
        settings->mass_combination[c] = 1;
        settings->include_combination[c] = 1;
    }
    settings->case_requested[0] = 1;
    settings->combination_method = combination_cqc;
    settings->damping = 5.0;
}

int32_t spectrum_of_list_index(int32_t index)
{
    if (index == 0)
        return 17;
    if (index == 1)
        return 15;
    if (index <= 15)
        return index - 1;
    if (index == 16)
        return 16;
    return index + 1;
}

int32_t list_index_of_spectrum(int32_t spectrum)
{
    if (spectrum == 17)
        return 0;
    if (spectrum == 15)
        return 1;
    if (spectrum == 16)
        return 16;
    if (spectrum <= 14)
        return spectrum + 1;
    return spectrum - 1;
}

int32_t spectrum_for_seismic_code(int32_t code)
{
    switch (code) {
    case 1:
    case 3: return 4;
    case 2:
    case 4: return 5;
    case 6: return 7;
    case 7: return 11;
    case 8: return 16;
    case 9: return 17;
    }
    return 15;
}

int32_t spectrum_matches_seismic_code(int32_t spectrum)
{
    return spectrum == spectrum_for_seismic_code(seismic_code) ? 1 : 0;
}

int32_t limit_modes(int32_t typed)
{
    return std::clamp(typed, 1, max_dynamic_modes);
}

double limit_damping(double typed)
{
    return std::clamp(typed, 0.0, 99.0);
}

double limit_cutoff(double typed)
{
    return typed < 0.0 ? 0.0 : typed;
}
