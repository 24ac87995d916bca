#include "model/combination_checks.h"

#include "connections/seismic_checks.h"
#include "model/frame_tables.h"
#include "results/combination_expansion.h"

int32_t combinations_have_om_factor()
{
    for (int32_t row = 0; LC_data && row < LC_count; ++row) {
        const load_combination_record& combination = LC_data[row];
        const bool checked = combination.solve || (lc_has_moving_loads && combination.solved);
        if (checked && !combination_has_om_factor(row))
            return 0;
    }
    return 1;
}

int32_t update_governing_value(int32_t member, int32_t take_larger, int32_t held_lc,
                               double held_value, int32_t cand_lc, double cand_value,
                               int32_t* out_lc, double* out_value)
{
    *out_lc = held_lc;
    *out_value = held_value;
    if (cand_lc <= 0 || !seismic_member_checks_apply(member))
        return 0;
    if (held_lc > 0) {
        const double gain = take_larger ? cand_value - held_value : held_value - cand_value;
        if (gain < 1e-10)
            return 0;
    }
    *out_lc = cand_lc;
    *out_value = cand_value;
    return 1;
}
