#include "analysis/frame_station_results.h"

int32_t member_result_stations = 21;
member_station_forces* lc_member_section_forces[frame_combination_slots] = {};
member_station_deflections* lc_member_section_deflections[frame_combination_slots] = {};
env_force_record* env_force_results = nullptr;
int32_t env_results_in_use = 0;

namespace {
bool valid_slot(int32_t combination, int32_t member, int32_t station)
{
    return combination >= 0 && combination < frame_combination_slots && member >= 0 &&
           station >= 0 && station < member_result_stations;
}
}  // namespace

const member_station_forces* station_forces_of(int32_t combination, int32_t member, int32_t station)
{
    if (!valid_slot(combination, member, station) || !lc_member_section_forces[combination])
        return nullptr;
    return &lc_member_section_forces[combination][member * member_result_stations + station];
}

const member_station_deflections* station_deflections_of(int32_t combination, int32_t member,
                                                         int32_t station)
{
    if (!valid_slot(combination, member, station) || !lc_member_section_deflections[combination])
        return nullptr;
    return &lc_member_section_deflections[combination][member * member_result_stations + station];
}

const env_force_record* env_station_forces_of(int32_t member, int32_t station)
{
    if (!valid_slot(0, member, station) || !env_force_results)
        return nullptr;
    return &env_force_results[member * member_result_stations + station];
}
