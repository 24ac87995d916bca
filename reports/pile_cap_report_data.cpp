#include "reports/pile_cap_report_data.h"

#include <algorithm>

#include "design/punching_records.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "settings/global_params.h"
#include "units/unit_labels.h"

pile_cap_inputs pile_cap_inputs_of(int32_t definition, int32_t support, int32_t results)
{
    pile_cap_inputs in;
    in.code = global_params.fnd_concrete_code;
    if (support >= 0 && support < fnd_point_support_count)
        in.support = &fnd_point_supports[support];
    if (fnd_pilecap_defs && definition >= 0 && definition < fnd_pilecap_def_count) {
        in.cap = &fnd_pilecap_defs[definition];
        if (fnd_pile_defs && in.cap->pile_def >= 0 && in.cap->pile_def < fnd_pile_def_count)
            in.pile = &fnd_pile_defs[in.cap->pile_def];
        if (mat_conc_data && in.cap->material >= 0 && in.cap->material < mat_conc_count)
            in.concrete = &mat_conc_data[in.cap->material];
        in.pile_count = std::clamp(in.cap->pile_count + 2, 0, pile_cap_max_piles);
    }
    if (results >= 0 && results < static_cast<int32_t>(pile_cap_results.size()))
        in.results = &pile_cap_results[static_cast<size_t>(results)];
    return in;
}

const char* unit_text(int32_t slot)
{
    return slot >= 0 && slot < unit_label_slot_count ? units_labels[slot] : "";
}

std::string unit_heading(int32_t slot, const char* power)
{
    return std::string("(") + unit_text(slot) + power + ")";
}

std::string word_unit_heading(const char* word, int32_t slot)
{
    return std::string(word) + " (" + unit_text(slot) + ")";
}
