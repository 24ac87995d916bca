#include "design/beam_bar_lists.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "files/fnd_model_values.h"
#include "model/geometry_helpers.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

double beam_top_cover = 0.0;
double beam_bottom_cover = 0.0;
double beam_side_cover = 0.0;
int32_t slab_strip_design = 0;
int32_t& min_one_bar_spacing = global_params.min_bar_dia_spacing;

namespace {

constexpr double smallest_clear_spacing = 1.0;  // inches

bool designing_slab_strip() { return product_variant == 3 && slab_strip_design != 0; }

bool valid_row(int32_t index, int32_t rows) { return index >= 0 && index < rows; }

const rebar_size* table_bar(int32_t index)
{
    return valid_row(index, rebar_data_count) ? &rebar_data[index] : nullptr;
}

double bar_diameter(int32_t index)
{
    const rebar_size* bar = table_bar(index);
    return bar ? bar->diameter : 0.0;
}

// Slab strip bars: the rule's slab top bar for side 1, its slab bottom bar otherwise.
int32_t slab_bar(const design_rule_record* rule, int32_t side)
{
    return side == 1 ? rule->rebar_ints[0] : rule->rebar_ints[1];
}

// Minimum bar spacing of the slab face in section-dimension units (rule pairs: max, min).
double slab_min_spacing(const design_rule_record* rule, int32_t side)
{
    return side == 1 ? rule->spacings[1] : rule->spacings[3];
}

// Layer start or end in inches: lengths are in the length unit, percentages of the span are
// negative and do not depend on the unit.
double layer_station(double value, double L)
{
    return value < 0.0 ? value * L / -100.0 : value * length_unit_factor;
}

// A layer that ends within the model tolerance of the span's end reaches it.
double layer_end(double value, double L)
{
    const double x = layer_station(value, L);
    return is_within_tol(L, x, geometry_epsilon) ? L : x;
}

bar_layout* new_bar(double x, double y, double area, double diameter)
{
    auto* bar = new (std::nothrow) bar_layout{x, y, area, diameter, 0.0, nullptr};
    if (bar == nullptr)
        alloc_failure_exit("bar_layout in get_max_capacity_bars");
    return bar;
}

bar_layout** list_tail(bar_layout** bars)
{
    while (*bars)
        bars = &(*bars)->next;
    return bars;
}

double clear_spacing(int32_t code, int32_t one_bar_option, double db)
{
    double s = db;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 15:
    case 16: s = one_bar_option ? db : 2.0 * db; break;
    case 6:
    case 14: s = std::max(1.4 * db, 1.181); break;
    default: break;
    }
    return std::max(s, smallest_clear_spacing);
}

}  // namespace

void max_capacity_bars_beam(const bm_flex_layout* layout, double x, double h, double L, int32_t side,
                            int32_t* outside, double* steel_area, double* effective_depth,
                            bar_layout** bars, int32_t build_list)
{
    *steel_area = 0.0;
    if (bars)
        *bars = nullptr;
    build_list = build_list && bars && outside;
    if (build_list)
        *outside = 0;
    double lowest = 0.0;
    double highest = 0.0;
    bool any_inside = false;
    bar_layout** tail = bars;
    const auto layer_rows = static_cast<int32_t>(db_bm_flex_layers.size());
    for (int32_t row = layout ? layout->first_layer : -1; valid_row(row, layer_rows);
         row = db_bm_flex_layers[static_cast<std::size_t>(row)].next) {
        const bm_flex_layer& layer = db_bm_flex_layers[static_cast<std::size_t>(row)];
        if (!valid_row(layer.bar_size, dynamic_rebar_data_count))
            continue;
        if (x < layer_station(layer.start, L) || x > layer_end(layer.end, L))
            continue;
        const rebar_size& bar = dynamic_rebar_data[layer.bar_size];
        const double distance = layer.distance * section_dimension_factor;
        const double y = (layer.face & 1) ? h - distance : distance;
        if (y + bar.diameter / 2.0 > h || y - bar.diameter / 2.0 < 0.0) {
            if (build_list)
                *outside = 1;
            continue;
        }
        const double area = layer.bar_count * bar.area;
        *steel_area += area;
        if (build_list) {
            *tail = new_bar(0.0, y, area, bar.diameter);
            tail = &(*tail)->next;
        }
        lowest = any_inside ? std::min(lowest, y) : y;
        highest = any_inside ? std::max(highest, y) : y;
        any_inside = true;
    }
    *effective_depth = h;
    if (side == -1)
        *effective_depth = h - lowest;
    else if (side == 1)
        *effective_depth = highest;
}

void uniform_bar_layer(int32_t index, int32_t count, double width, double h,
                       const design_rule_record* rule, int32_t side, bar_layout** bars)
{
    const rebar_size* bar = table_bar(index);
    if (bar == nullptr || count <= 0)
        return;
    const double db = bar->diameter;
    double y = 0.0;
    double first_x = 0.0;
    if (designing_slab_strip()) {
        const double slab_db = bar_diameter(slab_bar(rule, side));
        y = side == 1 ? h - (beam_top_cover + slab_db / 2.0) : beam_bottom_cover + slab_db / 2.0;
        first_x = slab_db / 2.0;
    } else {
        const double stirrup = bar_diameter(rule->shear_bar);
        if (side == 1)
            y = h - (beam_top_cover + stirrup + db / 2.0);
        else if (side == -1)
            y = beam_bottom_cover + stirrup + db / 2.0;
        first_x = beam_side_cover + stirrup + db / 2.0;
    }
    const double spacing = count >= 2 ? (width - db) / (count - 1) : 0.0;
    bar_layout** tail = list_tail(bars);
    for (int32_t i = 0; i < count; ++i) {
        *tail = new_bar(first_x + i * spacing, y, bar->area, db);
        tail = &(*tail)->next;
    }
}

void bar_layer_effective_depth(const design_rule_record* rule, double h, double* effective_depth,
                               int32_t index, int32_t side)
{
    *effective_depth = h;
    if (designing_slab_strip()) {
        const double slab_db = bar_diameter(slab_bar(rule, side));
        if (side == -1)
            *effective_depth = h - (beam_bottom_cover + slab_db / 2.0);
        else if (side == 1)
            *effective_depth = h - (beam_top_cover + slab_db / 2.0);
        return;
    }
    const double db = bar_diameter(index == -1 ? rule->max_flexural_bar : index);
    const double stirrup = bar_diameter(rule->shear_bar);
    if (side == -1)
        *effective_depth = h - (stirrup + beam_bottom_cover + db / 2.0);
    else if (side == 1)
        *effective_depth = h - (stirrup + beam_top_cover + db / 2.0);
}

void layer_bar_choice(double max_area, double width, const design_rule_record* rule,
                      int32_t floor_flag, int32_t* index, int32_t* count, double* steel_area,
                      int32_t side)
{
    *index = 0;
    *count = 0;
    *steel_area = 0.0;
    const bool strip = designing_slab_strip();
    const int32_t first = strip ? slab_bar(rule, side) : rule->min_flexural_bar;
    const int32_t last = strip ? first : rule->max_flexural_bar;
    const int32_t code = strip ? global_params.fnd_concrete_code : concrete_code;
    const int32_t one_bar = strip ? global_params.fnd_min_bar_dia_spacing
                                  : min_one_bar_spacing;
    for (int32_t i = std::max(first, 0); i <= last && i < rebar_data_count; ++i) {
        const double db = rebar_data[i].diameter;
        const double ab = rebar_data[i].area;
        int32_t n = 0;
        if (strip) {
            const double s = std::max(slab_min_spacing(rule, side) * section_dimension_factor,
                                      smallest_clear_spacing);
            n = static_cast<int32_t>(std::floor((width + s) / s));
        } else {
            const double s = clear_spacing(code, one_bar, db);
            n = static_cast<int32_t>(std::floor((width + s) / (db + s)));
        }
        while (n > 0 && n * ab > max_area)
            --n;
        const bool admissible = n >= 2 || ((floor_flag || strip) && n >= 1);
        if (admissible && n * ab > *steel_area) {
            *index = i;
            *count = n;
            *steel_area = n * ab;
        }
    }
}
