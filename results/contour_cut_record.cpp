#include "results/contour_cut_record.h"

#include <cstdlib>

contour_cut* free_view_object(contour_cut* cut)
{
    if (!cut)
        return nullptr;
    std::free(cut->value_block);
    std::free(cut->combination_slots);
    std::free(cut->stations);
    std::free(cut);
    return nullptr;
}

double cut_station_value(const contour_cut& cut, int32_t station, int32_t component, int32_t combination)
{
    if (station < 0 || station >= cut.station_count || component < 0 || component >= contour_component_count ||
        combination < 0 || combination >= cut.combination_count || !cut.combination_slots)
        return 0.0;
    const int32_t slot = cut.combination_slots[combination];
    const double* values = cut.stations[station].values;
    if (slot < 0 || slot >= cut.slot_count || !values)
        return 0.0;
    return values[static_cast<int64_t>(component) * cut.slot_count + slot];
}
