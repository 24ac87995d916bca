#include "view/deflected_layers.h"

#include "analysis/dynamic_results.h"
#include "analysis/frame_solution_state.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/frame_tables.h"
#include "view/deflected_members.h"
#include "view/deflected_plates.h"
#include "view/deflected_solids.h"
#include "view/view_record.h"

void draw_deflected_layers(HDC dc, void* graphics)
{
    if (!current_view || product_variant == 0)
        return;
    const int32_t kind = current_view->display_options.deflected_kind;
    if (product_variant == 3) {
        if (kind == 1 && fnd_results_available && fnd_plate_count > 0)
            draw_deflected_plates(dc, graphics, -1);
        return;
    }
    const bool due = (kind == 1 && frame_solution_done && !envelope_solution_done) ||
                     (kind == 2 && dynamic_results_available());
    if (!due)
        return;
    if (solid_count > 0)
        draw_deflected_solids(dc, graphics, -1);
    if (plate_count > 0)
        draw_deflected_plates(dc, graphics, -1);
    if (member_count > 0)
        draw_deflected_shape(dc, -1);
}
