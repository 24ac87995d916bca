// Placement of a model view's legend windows along the top edge and in the bottom-left corner.
#pragma once

#include <cstdint>

// The legends in their order of placement.
enum legend_slot : int32_t {
    legend_member, legend_plate, legend_wall_panel, legend_solid, legend_footing, legend_pile, legend_wall,
    legend_clip, legend_area_deck, legend_diaphragm, legend_plot_info, legend_slot_count
};
extern const int32_t legend_ids[legend_slot_count];  // 361, 362, 364, 359, 356, 357, 358, 376, 377, 9376, 363

struct legend_place {
    int32_t x, y;
};

// Left edges of the legends for a client of right edge `right` and bottom edge `bottom`:
// each top legend right of the visible ones before it, 2 pixels apart, 1 pixel below the top;
// the plot info legend at the bottom left. `heights` matters only for the plot info legend.
void place_legends(const bool visible[legend_slot_count], const int32_t widths[legend_slot_count],
                   const int32_t heights[legend_slot_count], int32_t right, int32_t bottom,
                   legend_place places[legend_slot_count]);
