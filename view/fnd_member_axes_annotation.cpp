#include "view/fnd_member_axes_annotation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/fnd_member_axes.h"
#include "model/fnd_tables.h"
#include "model/material_labels.h"
#include "tools/text_rotated.h"
#include "view/view_colours.h"
#include "view/point_projection.h"
#include "view/view_record.h"

namespace {

void copy_trimmed(const char* source, char* text, int32_t size)
{
    std::string s(source);
    const size_t first = s.find_first_not_of(' ');
    const size_t last = s.find_last_not_of(' ');
    s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    std::snprintf(text, static_cast<size_t>(size), "%s", s.c_str());
}

void draw_text_along(HDC dc, const char* text, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    draw_text_rotated(dc, text, x1, y1, x2, y2, 0, 0, clr_text);
}

// The axis-marker drawing of the views is not built yet; this receives what would be drawn and
// draws nothing.
void draw_axis_marker(HDC, int32_t, const double[3], int32_t, int32_t) {}

double plan_length(const fnd_beam& beam)
{
    auto valid = [](int32_t p) { return p >= 1 && p <= fnd_point_count; };
    if (!valid(beam.start_point) || !valid(beam.end_point))
        return 0.0;
    const fnd_point& a = fnd_points[beam.start_point - 1];
    const fnd_point& b = fnd_points[beam.end_point - 1];
    return std::hypot(b.x - a.x, b.z - a.z);
}

}  // namespace

int32_t fnd_beam_annotation_text(int32_t beam, int32_t kind, char* text, int32_t size)
{
    if (size <= 0)
        return 0;
    text[0] = '\0';
    if (beam < 0 || beam >= fnd_beam_count)
        return 0;
    const fnd_beam& b = fnd_beams[beam];
    char buffer[64] = "";
    switch (kind) {
    case beam_annotation_label:
        std::snprintf(buffer, sizeof buffer, "%.32s", b.label);
        break;
    case beam_annotation_number:
        std::snprintf(buffer, sizeof buffer, "%-d", beam + 1);
        break;
    case beam_annotation_text_field:
        std::snprintf(buffer, sizeof buffer, "%.32s", b.shape);
        break;
    case beam_annotation_material:
        get_material_label(buffer, b.material, b.material_type);
        break;
    default:
        return 0;
    }
    copy_trimmed(buffer, text, size);
    return 1;
}

int32_t fnd_beam_axes_origin(int32_t beam, int32_t* x, int32_t* y)
{
    if (beam < 0 || beam >= fnd_beam_count || !current_view)
        return 0;
    const fnd_beam& b = fnd_beams[beam];
    if (b.start_point < 1 || b.start_point > fnd_point_count || b.end_point < 1 ||
        b.end_point > fnd_point_count)
        return 0;
    double ax[3], ay[3], az[3];
    member_local_axes(beam, 1, ax, ay, az);
    const double quarter = plan_length(b) / 4.0;
    const fnd_point& s = fnd_points[b.start_point - 1];
    const fnd_point& e = fnd_points[b.end_point - 1];
    double u1, v1, w1, u2, v2, w2;
    model_to_view(s.x + ax[0] * quarter, 0.0, s.z + ax[2] * quarter, &u1, &v1, &w1);
    model_to_view(e.x - ax[0] * quarter, 0.0, e.z - ax[2] * quarter, &u2, &v2, &w2);
    *x = static_cast<int32_t>((u1 + u2) / 2.0 + 0.49999);
    *y = static_cast<int32_t>((v1 + v2) / 2.0 + 0.49999);
    return 1;
}

void draw_fnd_beam_annotation(HDC dc, int32_t beam, int32_t kind, int32_t x1, int32_t y1, int32_t x2,
                              int32_t y2)
{
    if (!current_view || !current_view->member_selection || beam < 0 || beam >= fnd_beam_count ||
        !(current_view->member_selection[beam] & 1))
        return;
    if (kind == beam_annotation_axes) {
        int32_t ox = 0, oy = 0;
        if (!fnd_beam_axes_origin(beam, &ox, &oy))
            return;
        double axes[3][3];
        member_local_axes(beam, 1, axes[0], axes[1], axes[2]);
        for (int32_t k = 0; k < 3; ++k)
            draw_axis_marker(dc, k + 1, axes[k], ox, oy);
        return;
    }
    char text[64];
    if (fnd_beam_annotation_text(beam, kind, text, sizeof text))
        draw_text_along(dc, text, x1, y1, x2, y2);
}
