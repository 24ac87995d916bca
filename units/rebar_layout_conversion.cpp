#include "units/rebar_layout_conversion.h"

#include "settings/rebar_layouts.h"
#include "units/unit_conversion_basics.h"

namespace {

struct changed_kinds {
    bool lengths, dimensions, stresses;
};

void convert_span(double& start, double& end, const changed_kinds& k)
{
    if (!k.lengths)
        return;
    convert_positive(start, factor_slot_lengths);
    convert_positive(end, factor_slot_lengths);
}

void convert_dimensions(double* values, int32_t count, const changed_kinds& k)
{
    if (k.dimensions)
        convert_values(values, count, factor_slot_dimensions);
}

}  // namespace

void convert_rebar_layout_units()
{
    const changed_kinds k{unit_kind_changed(unit_kind_lengths), unit_kind_changed(unit_kind_dimensions),
                          unit_kind_changed(unit_kind_stresses)};
    if (!k.lengths && !k.dimensions && !k.stresses)
        return;
    if (k.stresses) {
        for (bm_flex_layout& l : db_bm_flex_layouts)
            convert_value(l.fy, factor_slot_stresses);
        for (col_flex_layout& l : db_col_flex_layouts)
            convert_value(l.fy, factor_slot_stresses);
        for (shear_layout& l : db_shear_layouts)
            convert_value(l.fy, factor_slot_stresses);
    }
    for (bm_flex_layer& layer : db_bm_flex_layers) {
        convert_dimensions(&layer.distance, 1, k);
        convert_span(layer.start, layer.end, k);
    }
    for (col_flex_layer& layer : db_col_flex_layers) {
        convert_dimensions(layer.dimensions, 3, k);
        convert_span(layer.start, layer.end, k);
    }
    for (col_single_bar& bar : db_col_single_bars) {
        convert_dimensions(bar.dimensions, 2, k);
        convert_span(bar.start, bar.end, k);
    }
    for (shear_region& region : db_shear_regions) {
        convert_dimensions(&region.spacing, 1, k);
        convert_span(region.start, region.end, k);
    }
}
