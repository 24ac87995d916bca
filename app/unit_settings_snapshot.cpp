#include "app/unit_settings_snapshot.h"

#include "units/unit_factors.h"
#include "units/unit_selection.h"

void snapshot_unit_settings()
{
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        old_units_selection[kind - 1] = unit_choice_of(units_selection, kind);
    for (int32_t slot = 0; slot < unit_factor_slot_count; ++slot)
        old_units_factors[slot] = units_factors[slot];
}
