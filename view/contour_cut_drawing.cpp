#include "view/contour_cut_drawing.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/number_format.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "platform/gdi.h"
#include "results/contour_cut.h"
#include "units/unit_factors.h"
#include "view/layer_text.h"
#include "view/point_projection.h"
#include "view/strip_layer.h"
#include "view/view_commands.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_fnd = 3;
constexpr COLORREF diagram_blue = RGB(0, 0, 255);
constexpr COLORREF value_navy = RGB(0, 0, 128);

// A station is drawn when its element is active and shown in this view.
std::vector<char> drawn_stations(const view_record& v, const contour_cut& cut)
{
    const bool foundation = product_variant == variant_fnd;
    const plate_record* plates = foundation ? fnd_plate_data : plate_data;
    const int32_t count = foundation ? fnd_plate_count : plate_count;
    std::vector<char> drawn(static_cast<size_t>(cut.station_count), 0);
    for (int32_t i = 0; i < cut.station_count; ++i) {
        const cut_station& st = cut.stations[i];
        if (st.plate < 0)
            continue;
        if (st.wall_panel >= 0) {
            drawn[static_cast<size_t>(i)] = !v.wall_panel_selection || (v.wall_panel_selection[st.wall_panel] & 1);
            continue;
        }
        if (!plates || st.plate >= count)
            continue;
        const int32_t flags = plates[st.plate].plate_flags;
        drawn[static_cast<size_t>(i)] =
            (flags & 2) && !(flags & 4) && (!v.plate_selection || (v.plate_selection[st.plate] & 1));
    }
    return drawn;
}

void write_value(HDC dc, const double at[3], double value)
{
    double x, y, depth;
    model_to_view(at[0] / length_unit_factor, at[1] / length_unit_factor, at[2] / length_unit_factor, &x, &y, &depth);
    char text[64];
    std::snprintf(text, sizeof text, " %s ", format_browse_number(value));
    TextOut(dc, static_cast<int32_t>(x), static_cast<int32_t>(y), text, static_cast<int>(std::strlen(text)));
}

}  // namespace

void draw_contour_cut(HDC dc)
{
    if (!dc || !current_view || !current_view->contour_cut || !contour_cut_allowed(*current_view))
        return;
    view_record& v = *current_view;
    contour_cut& cut = *static_cast<contour_cut*>(v.contour_cut);
    const std::vector<char> drawn = drawn_stations(v, cut);
    const contour_cut_diagram d = lay_out_contour_cut(cut, v.display_options.contour_value, v.results_combination,
                                                      drawn, product_variant == variant_fnd);
    if (d.drawn_count == 0)
        return;

    const int old_rop = SetROP2(dc, R2_NOTXORPEN);
    for (int32_t i = 0; i + 1 < cut.station_count; ++i)
        if (drawn[static_cast<size_t>(i)] && drawn[static_cast<size_t>(i) + 1]) {
            line_to_screen(dc, cut.stations[i].diagram_point, cut.stations[i + 1].diagram_point, diagram_blue, 1);
            line_to_screen(dc, cut.stations[i].point, cut.stations[i + 1].point, diagram_blue, 1);
        }
    for (int32_t i = 0; i < cut.station_count; ++i)
        if (drawn[static_cast<size_t>(i)])
            line_to_screen(dc, cut.stations[i].point, cut.stations[i].diagram_point, diagram_blue, 1);

    HGDIOBJ old_font = SelectObject(dc, view_text_font());
    const COLORREF old_text = SetTextColor(dc, value_navy);
    const COLORREF old_back = SetBkColor(dc, RGB(255, 255, 255));
    const int old_mode = SetBkMode(dc, OPAQUE);
    write_value(dc, cut.stations[d.min_station].diagram_point, d.min_value);
    write_value(dc, cut.stations[d.max_station].diagram_point, d.max_value);

    char status[256];
    std::snprintf(status, sizeof status, "Total Integral: %g,    Positive Integral: %g,    Negative Integral: %g    (%s)",
                  cut.total_integral, cut.positive_integral, cut.negative_integral, cut.integral_unit);
    set_status_text(0, status);

    SetROP2(dc, old_rop);
    SelectObject(dc, old_font);
    SetTextColor(dc, old_text);
    SetBkColor(dc, old_back);
    SetBkMode(dc, old_mode);
}
