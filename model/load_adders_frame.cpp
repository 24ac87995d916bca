#include "model/load_adders_frame.h"

#include "core/error_state.h"
#include "floor/load_case_store.h"
#include "model/area_load_corners.h"
#include "model/load_lists.h"
#include "model/undo_snapshots.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t error_list_full = 1004;  // "Can't add any more, will exceed limit for this data."

// The picked corners with their coordinates; a fourth corner of 0 makes a three-corner load.
int32_t picked_corners(const int32_t* picked, area_corner* corners)
{
    int32_t count = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t joint = picked[i];
        if (i == 3 && joint == 0)
            break;
        area_corner& corner = corners[count++];
        corner.joint = joint;
        corner.p[0] = corner.p[1] = corner.p[2] = 0.0;
        if (joint >= 1 && joint <= joint_capacity && joint_data) {
            corner.p[0] = joint_data[joint - 1].x;
            corner.p[1] = joint_data[joint - 1].y;
            corner.p[2] = joint_data[joint - 1].z;
        }
    }
    return count;
}

void append_area_load(const int32_t* picked, const area_load_tool_settings& tool)
{
    area_load_record* load = &cur_area_loads[cur_area_load_count];
    init_area_load(load);
    load->direction = tool.direction;
    load->distribution = tool.distribution;
    load->magnitude = tool.magnitude;

    area_corner corners[4];
    int32_t count = picked_corners(picked, corners);
    const double tolerance = global_params.merge_tolerance / length_unit_factor;
    count = remove_redundant_corners(corners, count, tolerance);
    orient_area_corners(corners, count, tool.distribution, global_params.vertical_axis);
    for (int32_t i = 0; i < 4; ++i)
        load->joints[i] = i < count ? corners[i].joint : 0;
    ++cur_area_load_count;
}

// Loads of all cases together once the working list has been stored back.
int64_t stored_area_loads()
{
    int64_t total = 0;
    for (int32_t c = 1; c <= basic_load_case_capacity; ++c)
        total += blc_load_counts[blc_area_loads][c];
    return total;
}

}  // namespace

int32_t add_frame_area_load(const int32_t* corners, const area_load_tool_settings& tool)
{
    if (!cur_area_loads)
        return 0;
    const int32_t view_case = tool.load_case;
    // A load outside the cases could not be stored back and would be lost.
    if (view_case < 1 || view_case > basic_load_case_capacity)
        return 0;
    const int32_t previous_case = cur_area_load_case;
    const bool switched = view_case != cur_area_load_case;
    if (switched) {
        store_current_blc_loads(blc_area_loads);
        cur_area_load_case = view_case;
        load_current_blc_loads(blc_area_loads);
    }
    int32_t added = 0;
    if (stored_area_loads() < load_list_capacity) {
        save_undo_state();
        append_area_load(corners, tool);
        store_current_blc_loads(blc_area_loads);
        added = 1;
    } else {
        error_id = error_list_full;
    }
    if (switched) {
        cur_area_load_case = previous_case;
        load_current_blc_loads(blc_area_loads);
    }
    return added;
}
