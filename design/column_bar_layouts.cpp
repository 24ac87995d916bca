#include "design/column_bar_layouts.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "core/alloc_failure.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/conc_member_geometry.h"
#include "design/section_capacity.h"
#include "model/design_rules.h"
#include "settings/rebar_layouts.h"
#include "units/unit_factors.h"

int32_t col_outside_bars_warning_armed = 0;

namespace {

constexpr double pi = 3.14159265358979323846;

bar_layout** list_tail(bar_layout** head)
{
    while (*head != nullptr) head = &(*head)->next;
    return head;
}

bar_layout* new_bar(const char* name, double x, double y, double area, double diameter)
{
    bar_layout* node = new (std::nothrow) bar_layout{};
    if (node == nullptr) alloc_failure_exit(name);
    node->x = x;
    node->y = y;
    node->area = area;
    node->diameter = diameter;
    return node;
}

double tidy(double v) { return std::fabs(v) < 0.0001 ? 0.0 : v; }

// Start or end location in inches; a negative value is a percentage of the member length.
double location(double value, double length)
{
    if (value < 0.0) return length * value / -100.0;
    return value * length_unit_factor;
}

struct placing {
    const col_flex_layout& layout;
    double width, depth, length, position;
    bar_layout** tail;
    double area = 0.0;
    bool outside = false;
    int32_t* first_size = nullptr;
    int32_t* other_size = nullptr;
    col_bar_region* regions = nullptr;
    col_bar_region* last_region = nullptr;
    bool round() const { return layout.arrangement == 1; }

    bool active(double start, double end) const
    {
        const double s = location(start, length);
        double e = location(end, length);
        if (std::fabs(e - length) <= 1e-8) e = length;
        return s <= position && position <= e;
    }
    bool inside(double x, double y, double diameter) const
    {
        const double r = diameter / 2.0;
        if (round())
            return y - r >= -depth / 2.0 && y + r <= depth / 2.0 && x - r >= -width / 2.0 && x + r <= width / 2.0;
        return y - r >= 0.0 && y + r <= depth && x - r >= 0.0 && x + r <= width;
    }
    // Places one bar when inside; returns 1 when placed.
    int32_t put(int32_t size, double x, double y, bool row_outside = false)
    {
        const rebar_size& bar = dynamic_rebar_data[size];
        if (row_outside || !inside(x, y, bar.diameter)) {
            outside = true;
            return 0;
        }
        *tail = new_bar("bar_layout in fill_col_rebar_list_user_defined", x, y, bar.area, bar.diameter);
        tail = &(*tail)->next;
        area += bar.area;
        if (*first_size == -1)
            *first_size = size;
        else if (size != *first_size)
            *other_size = size;
        return 1;
    }
    void record(int32_t size, int32_t placed, int32_t face)
    {
        if (regions == nullptr || placed == 0) return;
        col_bar_region* r = regions;
        if (last_region != nullptr) {
            r = new (std::nothrow) col_bar_region{};
            if (r == nullptr) alloc_failure_exit("col_bar_region in fill_col_rebar_list_user_defined");
            r->previous = last_region;
            last_region->next = r;
        }
        r->bar_size = size;
        r->bars_placed = placed;
        r->face = face;
        r->first = regions;
        last_region = r;
    }
};

bool valid_size(int32_t size) { return size >= 0 && size < rebar_data_capacity; }

}  // namespace

void get_max_capacity_bars_col(int32_t size, int32_t count, double width, double depth,
                               const design_rule_record& rule, bar_layout** bars_out)
{
    if (!valid_size(size) || count <= 0) return;
    const double tie = valid_size(rule.shear_bar) ? rebar_data[rule.shear_bar].diameter : 0.0;
    const rebar_size& bar = rebar_data[size];
    const double g = tie + col_shear_cover + bar.diameter / 2.0;
    bar_layout** tail = list_tail(bars_out);
    const char* name = "bar_layout in get_max_capacity_bars";
    if (stress_block_kind == 251) {
        const double radius = depth / 2.0 - g;
        for (int32_t i = 0; i < count; ++i) {
            const double angle = i * 2.0 * pi / count;
            *tail = new_bar(name, tidy(radius * std::cos(angle)), tidy(radius * std::sin(angle)), bar.area,
                            bar.diameter);
            tail = &(*tail)->next;
        }
        return;
    }
    const int32_t m = count / 4;
    if (m <= 0) return;
    const double sx = (width - 2.0 * g) / m;
    const double sy = (depth - 2.0 * g) / m;
    for (int32_t r = 0; r <= m; ++r) {
        for (int32_t c = 0; c <= m; ++c) {
            if (r != 0 && r != m && c != 0 && c != m) continue;
            *tail = new_bar(name, g + c * sx, g + r * sy, bar.area, bar.diameter);
            tail = &(*tail)->next;
        }
    }
}

void fill_col_rebar_list_user_defined(double position, const col_flex_layout& layout, double width, double depth,
                                      double length, const char* label, double* area_out, bar_layout** bars_out,
                                      int32_t* first_size_out, int32_t* other_size_out,
                                      col_bar_region* regions_out)
{
    *area_out = 0.0;
    if (regions_out != nullptr) *regions_out = col_bar_region{};
    placing p{layout, width, depth, length, position, list_tail(bars_out)};
    int32_t first_local = -1;
    int32_t other_local = -1;
    p.first_size = first_size_out != nullptr ? first_size_out : &first_local;
    p.other_size = other_size_out != nullptr ? other_size_out : &other_local;
    p.regions = regions_out;
    const double dim = section_dimension_factor;
    const auto layer_at = [](int32_t row) -> const col_flex_layer* {
        return (row >= 0 && row < static_cast<int32_t>(db_col_flex_layers.size())) ? &db_col_flex_layers[row] : nullptr;
    };
    if (p.round()) {
        for (const col_flex_layer* l = layer_at(layout.first_layer); l != nullptr; l = layer_at(l->next)) {
            if (!valid_size(l->bar_size) || !p.active(l->start, l->end)) continue;
            const double radius = depth / 2.0 - l->dimensions[1] * dim;
            int32_t placed = 0;
            for (int32_t i = 0; i < l->bar_count; ++i) {
                const double angle = i * 2.0 * pi / l->bar_count;
                placed += p.put(l->bar_size, tidy(radius * std::cos(angle)), tidy(radius * std::sin(angle)));
            }
            p.record(l->bar_size, placed, l->face);
        }
    } else {
        double top = 0.0;
        double bottom = 0.0;
        bool have_top = false;
        bool have_bottom = false;
        for (const int32_t bit : {1, 2}) {
            for (const col_flex_layer* l = layer_at(layout.first_layer); l != nullptr; l = layer_at(l->next)) {
                if ((l->face & bit) == 0 || !valid_size(l->bar_size) || !p.active(l->start, l->end)) continue;
                const double y1 = l->dimensions[0] * dim;
                const double z1 = l->dimensions[1] * dim;
                const double z2 = l->dimensions[2] * dim;
                const double d = dynamic_rebar_data[l->bar_size].diameter;
                const double y = bit == 1 ? depth - y1 : y1;
                const bool row_outside = y - d / 2.0 < 0.0 || y + d / 2.0 > depth;
                if (!row_outside) {
                    double& edge = bit == 1 ? top : bottom;
                    bool& have = bit == 1 ? have_top : have_bottom;
                    if (!have || y1 < edge) edge = y1;
                    have = true;
                }
                const double spacing = l->bar_count > 1 ? (width - (z1 + z2)) / (l->bar_count - 1) : 0.0;
                int32_t placed = 0;
                for (int32_t i = 0; i < l->bar_count; ++i) placed += p.put(l->bar_size, z1 + i * spacing, y, row_outside);
                p.record(l->bar_size, placed, bit);
            }
        }
        for (const int32_t bit : {4, 8}) {
            for (const col_flex_layer* l = layer_at(layout.first_layer); l != nullptr; l = layer_at(l->next)) {
                if ((l->face & bit) == 0 || !valid_size(l->bar_size) || !p.active(l->start, l->end)) continue;
                const double y1 = l->dimensions[0] * dim;
                const double spacing = (depth - (bottom + top)) / (l->bar_count + 1);
                const double x = bit == 4 ? y1 : width - y1;
                int32_t placed = 0;
                for (int32_t j = 1; j <= l->bar_count; ++j) placed += p.put(l->bar_size, x, bottom + j * spacing);
                p.record(l->bar_size, placed, bit);
            }
        }
    }
    for (int32_t row = layout.first_bar; row >= 0 && row < static_cast<int32_t>(db_col_single_bars.size());
         row = db_col_single_bars[row].next) {
        const col_single_bar& b = db_col_single_bars[row];
        if (!valid_size(b.bar_size) || !p.active(b.start, b.end)) continue;
        const double y = b.dimensions[0] * dim;
        const double z = b.dimensions[1] * dim;
        const int32_t placed = p.round() ? p.put(b.bar_size, z, y) : p.put(b.bar_size, width / 2.0 + z, depth / 2.0 + y);
        p.record(b.bar_size, placed, 999);
    }
    *area_out = p.area;
    if (p.outside && conc_redesign_active == 0 && col_outside_bars_warning_armed != 0) {
        char text[300];
        std::snprintf(text, sizeof text,
                      "Member %s: Rebar(s) falls outside the cross section. They are ignored in Capacity Calculation",
                      trim_copy(label != nullptr ? label : "", 2));
        add_warning_message(text);
        col_outside_bars_warning_armed = 0;
    }
}

void free_col_bar_regions(col_bar_region* first)
{
    if (first == nullptr) return;
    col_bar_region* r = first->next;
    while (r != nullptr) {
        col_bar_region* next = r->next;
        delete r;
        r = next;
    }
    first->next = nullptr;
}
