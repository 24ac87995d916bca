#include "view/footing_pressure_drawing.h"

#include "view/plate_contours.h"
#include "view/symbol_primitives.h"

namespace {

constexpr int32_t cells = 8;  // per side

}  // namespace

void draw_footing_soil_pressure(HDC dc, void* graphics, const footing_solution&, int32_t, int32_t, int32_t,
                                const double*, int32_t, const double values[4], const int32_t xs[4],
                                const int32_t ys[4], int32_t)
{
    // Bilinear in (s, t) over A (0,0), B (1,0), C (1,1), D (0,1): exact for the planar pressure of
    // a rectangle in full contact.
    auto blend = [](const double c[4], double s, double t) {
        return (1 - s) * (1 - t) * c[0] + s * (1 - t) * c[1] + s * t * c[2] + (1 - s) * t * c[3];
    };
    const double px[4] = {double(xs[0]), double(xs[1]), double(xs[2]), double(xs[3])};
    const double py[4] = {double(ys[0]), double(ys[1]), double(ys[2]), double(ys[3])};
    for (int32_t i = 0; i < cells; ++i)
        for (int32_t j = 0; j < cells; ++j) {
            const double s0 = double(i) / cells, s1 = double(i + 1) / cells;
            const double t0 = double(j) / cells, t1 = double(j + 1) / cells;
            const double st[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
            int32_t cx[4], cy[4];
            for (int32_t k = 0; k < 4; ++k) {
                cx[k] = static_cast<int32_t>(blend(px, st[k][0], st[k][1]) + 0.5);
                cy[k] = static_cast<int32_t>(blend(py, st[k][0], st[k][1]) + 0.5);
            }
            const double value = blend(values, (s0 + s1) / 2, (t0 + t1) / 2);
            fill_quad(dc, graphics, cx, cy, contour_level_color(contour_band(value, contour_table_plate), contour_table_plate), 1.0);
        }
}
