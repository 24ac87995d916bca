// Station results of the frame solution as the concrete design reads them: per combination the
// section forces and deflections of every member at each of member_result_stations stations,
// and the envelope station records. Rows of member m start at m * member_result_stations.
// The frame solution fills them; until it does, every table is null and reads as no results.
#pragma once

#include <cstdint>

// Result stations along every member (set from the member-sections setting).
extern int32_t member_result_stations;

struct member_station_forces {
    int32_t member;     // 1-based
    double axial;
    double shear_y;
    double shear_z;
    double torque;
    double moment_yy;
    double moment_zz;
};

struct member_station_deflections {
    int32_t member;     // 1-based
    double y_defl;
    double z_defl;
};

// Envelope station record: largest and smallest of axial, shear y, shear z, torsion, moment y,
// moment z, the governing combination of each, and twelve alternative values.
enum env_force_quantity : int32_t {
    env_axial = 0,
    env_shear_y = 1,
    env_shear_z = 2,
    env_torque = 3,
    env_moment_yy = 4,
    env_moment_zz = 5,
};
struct env_force_record {
    int32_t member;     // 1-based
    double max[6];
    double min[6];
    int32_t max_combination[6];
    int32_t min_combination[6];
    double alternative[12];
    int32_t alternative_combination[12];
};

constexpr int32_t frame_combination_slots = 5000;

extern member_station_forces* lc_member_section_forces[frame_combination_slots];
extern member_station_deflections* lc_member_section_deflections[frame_combination_slots];
extern env_force_record* env_force_results;  // members x stations + 5 records, or null
extern int32_t env_results_in_use;           // 1 when enveloped member results are in use

// The record of member (0-based) at station (0-based) of combination (0-based); null when the
// combination has none.
const member_station_forces* station_forces_of(int32_t combination, int32_t member, int32_t station);
const member_station_deflections* station_deflections_of(int32_t combination, int32_t member,
                                                         int32_t station);
const env_force_record* env_station_forces_of(int32_t member, int32_t station);
