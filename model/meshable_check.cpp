#include "model/meshable_check.h"

#include "app/main_frame.h"
#include "app/product_variant.h"
#include "files/fnd_point_insert.h"
#include "mesh/slab_meshing.h"
#include "model/fnd_tables.h"
#include "platform/message_box.h"

void check_meshable()
{
    if (product_variant == 3) {
        if (fnd_slab_count == 0) {
            if (fnd_beam_count == 0)
                MessageBox(mdi_client_window, "There is no slab or beam. The model can not be meshed.", "Error",
                           MB_OK | MB_ICONERROR);
            return;
        }
    }
    const int32_t result = mesh_slabs(0, nullptr, 0, nullptr, 0, nullptr);
    if (result == 3)
        MessageBox(mdi_client_window,
                   " No solution! Nodes are more than the maximum node limit. You may need to increase mesh size.",
                   "Error", MB_OK | MB_ICONERROR);
    if (result == 2 || result == 3 || result == 4 || result == -99)
        clear_generated_points();
    // Dividing the foundation beams at the mesh nodes follows here once the beam mesher exists.
}
