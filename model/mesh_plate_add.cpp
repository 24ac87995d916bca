#include "model/mesh_plate_add.h"

#include <cstdio>

#include "floor/unique_labels.h"
#include "model/frame_row_adds.h"
#include "model/frame_row_deletes.h"
#include "model/frame_tables.h"
#include "model/table_basics.h"
#include "model/view_notices.h"

void add_mesh_plate(const int32_t corners[4], int32_t material_type, int32_t material, double thickness,
                    double direction_1, double direction_2, int32_t activity, int32_t formulation,
                    const int32_t releases[4], const char* prefix, int32_t slab)
{
    if (!(thickness > 0.0) || !(direction_1 >= -1.0 && direction_1 <= 1.0) ||
        !(direction_2 >= -1.0 && direction_2 <= 1.0) || !fnd_plate_data || fnd_plate_count >= fnd_plate_capacity)
        return;
    // Dynamic results belong to the frame programs; a slab mesh leaves them alone.
    model_saved = 0;
    model_prepared = 0;
    plate_record* plate = &fnd_plate_data[fnd_plate_count++];
    init_plate(plate);
    char stem[label_size] = "";
    std::snprintf(stem, sizeof stem, "%s", prefix ? prefix : "");
    make_unique_label(label_kind_plate, stem, fnd_plate_count, plate->label);
    note_plate_labelled(fnd_plate_count - 1);
    for (int32_t c = 0; c < 4; ++c) {
        plate->corners[c] = corners[c];
        plate->corner_releases[c] = releases ? releases[c] : 0;
    }
    plate->material_type = material_type;
    plate->material = material;
    plate->thickness = thickness;
    plate->values_not_in_file[0] = direction_1;
    plate->values_not_in_file[1] = direction_2;
    plate->plate_flags = item_state_for_activity(activity);
    plate->plane_stress = formulation;
    plate->ints_after_plane_stress[1] = slab;
    view_flags_row_added(view_flags_plates, fnd_plate_count - 1);
}
