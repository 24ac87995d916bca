#include "floor/project_grid_settings.h"

#include <cstring>

int32_t grid_detach_model = 0;
double grid_elevation = 0.0;
char grid_start_labels[2][label_size] = {};
double grid_start_locations[2] = {};
char grid_generation_increments[2][grid_increment_text_size] = {"10@10", "10@10"};
int32_t grid_label_order = 1;

void reset_project_grid_settings()
{
    grid_detach_model = 0;
    grid_elevation = 0.0;
    grid_label_order = 1;
    for (int i = 0; i < 2; ++i) {
        set_padded_text(grid_start_labels[i], "", label_size - 1);
        grid_start_locations[i] = 0.0;
        std::strcpy(grid_generation_increments[i], "10@10");
    }
}
