#include "view/load_dispatch.h"

#include <algorithm>

#include "core/product_variant.h"
#include "model/fnd_definitions.h"
#include "results/combination_factors.h"
#include "view/fnd_area_load_layer.h"
#include "view/fnd_load_layer.h"
#include "view/view_record.h"

static_assert(fnd_load_category_count == 65);

void fnd_view_load_factors(double factors[65])
{
    std::fill(factors, factors + fnd_load_category_count, 0.0);
    if (!current_view)
        return;
    const display_options_block& o = current_view->display_options;
    if (o.fnd_load_kind == 3) {
        if (o.load_category_fnd >= 0 && o.load_category_fnd < fnd_load_category_count)
            factors[o.load_category_fnd] = 1.0;
    } else if (o.fnd_load_kind == 2 && o.load_combination >= 0 && o.load_combination < fnd_LC_count) {
        fnd_combination_factors(o.load_combination, factors);
    }
}

void draw_loads(HDC dc, void*, int32_t item, int32_t kind)
{
    if (!current_view || product_variant != 3)
        return;
    const display_options_block& o = current_view->display_options;
    double factors[fnd_load_category_count];
    fnd_view_load_factors(factors);
    if (o.show_point_loads && (kind == -1 || kind == 1))
        fndplplot(dc, factors, item);
    if (o.show_area_loads && (kind == -1 || kind == 3))
        draw_fnd_sla(dc, factors, item);
    if (o.show_dist_loads && (kind == -1 || kind == 4))
        fnd_line_load_plot(dc, factors);
}
