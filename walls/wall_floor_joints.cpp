#include "walls/wall_floor_joints.h"

#include <vector>

#include "model/wall_tables.h"

namespace {

struct floor_joints {
    int32_t floor;
    int32_t bottom;
    int32_t top;
};

std::vector<std::vector<floor_joints>> panel_floors;

}  // namespace

int32_t wall_panel_floor_joints(int32_t panel, int32_t floor, int32_t* bottom, int32_t* top)
{
    if (bottom)
        *bottom = -1;
    if (top)
        *top = -1;
    if (panel < 0 || panel >= static_cast<int32_t>(panel_floors.size()))
        return 0;
    for (const floor_joints& entry : panel_floors[panel])
        if (entry.floor == floor) {
            if (bottom)
                *bottom = entry.bottom;
            if (top)
                *top = entry.top;
            return 1;
        }
    return 0;
}

void set_wall_panel_floor_joints(int32_t panel, int32_t floor, int32_t bottom, int32_t top)
{
    if (panel < 0 || panel >= wall_panel_capacity)
        return;
    if (panel >= static_cast<int32_t>(panel_floors.size()))
        panel_floors.resize(panel + 1);
    for (floor_joints& entry : panel_floors[panel])
        if (entry.floor == floor) {
            entry.bottom = bottom;
            entry.top = top;
            return;
        }
    panel_floors[panel].push_back({floor, bottom, top});
}

void wall_panels_floor_deleted(int32_t floor, double)
{
    for (std::vector<floor_joints>& floors : panel_floors) {
        std::vector<floor_joints> kept;
        for (floor_joints entry : floors) {
            if (entry.floor == floor)
                continue;
            if (entry.floor > floor)
                --entry.floor;
            kept.push_back(entry);
        }
        floors.swap(kept);
    }
}

void clear_wall_floor_joints()
{
    panel_floors.clear();
}
