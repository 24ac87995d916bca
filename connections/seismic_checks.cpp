#include "connections/seismic_checks.h"

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/frame_tables.h"

int32_t combination_has_om_factor(int32_t row)
{
    if (!LC_data || row < 0 || row >= LC_count)
        return 0;
    for (const auto& entry : LC_data[row].entry_labels) {
        const char* label = trim_copy(entry, 0);
        if (label[0] == 'O' && label[1] == 'm')
            return 1;
    }
    return 0;
}

int32_t seismic_member_checks_apply(int32_t member)
{
    if (product_variant != 2)
        return 1;
    // The steel code and the rule's per-kind switches come with the seismic detailing.
    if (!bm_data || member < 0 || member >= member_count)
        return 0;
    return bm_data[member].seismic_rule >= 0 ? 1 : 0;
}
