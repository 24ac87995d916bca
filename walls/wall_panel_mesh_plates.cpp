#include "walls/wall_panel_mesh_plates.h"

#include <vector>

#include "model/wall_tables.h"

int32_t wall_panel_plate_count = 0;

namespace {

std::vector<std::vector<plate_record>>& panel_plates()
{
    static std::vector<std::vector<plate_record>> plates;
    return plates;
}

}  // namespace

plate_record* append_wall_panel_plate(int32_t panel)
{
    if (!wallPanel || panel < 0 || panel >= wall_panel_count)
        return nullptr;
    auto& plates = panel_plates();
    if (plates.size() <= static_cast<size_t>(panel))
        plates.resize(static_cast<size_t>(panel) + 1);
    plates[panel].push_back(plate_record{});
    wallPanel[panel].mesh_plate_count = static_cast<int32_t>(plates[panel].size());
    return &plates[panel].back();
}

plate_record* wall_panel_plate(int32_t panel, int32_t index)
{
    auto& plates = panel_plates();
    if (panel < 0 || static_cast<size_t>(panel) >= plates.size() || index < 0 ||
        static_cast<size_t>(index) >= plates[panel].size())
        return nullptr;
    return &plates[panel][index];
}

void clear_wall_panel_plates()
{
    panel_plates().clear();
    wall_panel_plate_count = 0;
}
