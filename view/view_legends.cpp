#include "view/view_legends.h"

#include <initializer_list>

const int32_t legend_ids[legend_slot_count] = {361, 362, 364, 359, 356, 357, 358, 376, 377, 9376, 363};

void place_legends(const bool visible[legend_slot_count], const int32_t widths[legend_slot_count],
                   const int32_t heights[legend_slot_count], int32_t right, int32_t bottom,
                   legend_place places[legend_slot_count])
{
    // Width taken by legend k when it is visible.
    auto taken = [&](int32_t k) { return visible[k] ? widths[k] + 2 : 0; };
    auto left_of = [&](int32_t width, std::initializer_list<int32_t> before) {
        int32_t x = right - width - 2;
        for (int32_t k : before)
            x -= taken(k);
        return x;
    };
    for (int32_t k = 0; k < legend_slot_count; ++k)
        places[k] = {0, 1};
    places[legend_member].x = left_of(widths[legend_member], {});
    places[legend_plate].x = left_of(widths[legend_plate], {legend_member});
    places[legend_wall_panel].x = left_of(widths[legend_wall_panel], {legend_member, legend_plate});
    places[legend_solid].x = left_of(widths[legend_solid], {legend_member, legend_plate, legend_wall_panel});
    places[legend_footing].x =
        left_of(widths[legend_footing], {legend_member, legend_plate, legend_wall_panel, legend_solid});
    places[legend_pile].x = left_of(widths[legend_pile],
                                    {legend_member, legend_plate, legend_wall_panel, legend_solid, legend_footing});
    places[legend_wall].x = left_of(
        widths[legend_wall], {legend_member, legend_plate, legend_wall_panel, legend_solid, legend_footing, legend_pile});
    places[legend_clip].x = left_of(widths[legend_clip], {legend_member});
    places[legend_area_deck].x = left_of(widths[legend_area_deck], {legend_member});
    // The diaphragm legend is as wide as the area deck legend plus 20.
    int32_t x = right - widths[legend_area_deck] - 22;
    for (int32_t k : {legend_member, legend_plate, legend_wall_panel, legend_solid})
        x -= taken(k);
    if (visible[legend_footing])
        x -= widths[legend_footing] - 2;
    places[legend_diaphragm].x = x;
    places[legend_plot_info] = {1, bottom - heights[legend_plot_info] - 2};
}
