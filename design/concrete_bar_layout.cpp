#include "design/concrete_bar_layout.h"

#include <cmath>
#include <new>

#include "core/alloc_failure.h"
#include "units/unit_factors.h"

void round_bar_spacing(double length, double* rounded)
{
    if (rounded == nullptr) return;
    const double per_unit = section_dimension_factor != 0.0 ? 1.0 / section_dimension_factor : 0.0;
    if (std::fabs(per_unit - 25.4) < 0.0001) {
        *rounded = std::trunc(length / 10.0) * 10.0;
    } else if (std::fabs(per_unit - 2.54) < 0.0001) {
        // Tenths of a centimetre first, then whole centimetres by integer division.
        const int64_t tenths = static_cast<int64_t>(std::trunc(10.0 * length));
        *rounded = static_cast<double>(tenths / 10);
    } else {
        *rounded = std::trunc(length);
    }
}

void make_face_bar_layout(int32_t bar_size, double cover, double thickness, int32_t face, bar_layer** out)
{
    if (out == nullptr) return;
    bar_layer* layer = new (std::nothrow) bar_layer;
    if (layer == nullptr) alloc_failure_exit("bar_layout in get_max_capacity_bars");
    layer->layer = 0.0;
    layer->distance = face == 1 ? thickness - cover : cover;
    const bool known = bar_size >= 0 && bar_size < rebar_data_count;
    layer->bar_area = known ? rebar_data[bar_size].area : 0.0;
    layer->bar_diameter = known ? rebar_data[bar_size].diameter : 0.0;
    layer->extra[0] = 0.0;
    layer->extra[1] = 0.0;
    layer->next = nullptr;
    *out = layer;
}

void free_rebar_layer_list(bar_layer* head)
{
    while (head != nullptr) {
        bar_layer* next = head->next;
        delete head;
        head = next;
    }
}
