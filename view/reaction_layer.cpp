#include "view/reaction_layer.h"

#include <vector>

#include "analysis/fnd_results_recovery.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "view/fnd_load_layer.h"
#include "view/view_colours.h"
#include "view/view_record.h"

void draw_reactions(HDC dc)
{
    if (!dc || !current_view || product_variant != 3 || !fnd_results_available)
        return;
    const view_record& v = *current_view;
    const int32_t k = v.results_combination;
    if (k < 0 || k >= static_cast<int32_t>(fnd_results.combinations.size()))
        return;
    std::vector<double> sums(6 * (static_cast<size_t>(fnd_point_count) + 1), 0.0);
    bool any = false;
    for (const reaction_result& r : fnd_results.combinations[static_cast<size_t>(k)].reactions) {
        // Walls and the total have no point of their own.
        if (r.assembled != reaction_kind_point || r.item < 1 || r.item > fnd_point_count)
            continue;
        for (int32_t c = 0; c < 6; ++c)
            if (r.values[c] != no_reaction_value) {
                sums[6 * static_cast<size_t>(r.item) + static_cast<size_t>(c)] += r.values[c];
                any = true;
            }
    }
    if (!any)
        return;
    const int32_t mask = v.display_options.reaction_mask;
    point_vector_style style;
    style.longest = v.reaction_scale > 0 ? v.reaction_scale : 80.0;
    style.shortest = 0.375 * style.longest;
    style.positive_y_down = false;  // a positive vertical reaction pushes the point up
    style.components = mask & 63;
    style.values = (mask & 64) != 0;
    style.decimals = v.reaction_decimals;
    style.colour = clr_reaction;
    draw_point_vectors(dc, sums, -1, style);
}
