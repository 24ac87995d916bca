#include "view/pixel_to_plane.h"

#include <cmath>

#include "core/product_variant.h"
#include "view/point_projection.h"
#include "view/view_record.h"

namespace {

constexpr double tolerance = 1e-8;

bool within(double a, double b) { return std::fabs(a - b) <= tolerance; }

struct screen_point {
    double x, y;
};

// Window pixel of the model point for the plane pair (a, b), rounded half away from zero.
screen_point plane_pixel(int32_t kind, double a, double b, double c)
{
    double p[3];
    if (product_variant == 0 || product_variant == 3 || kind == 1)
        p[0] = a, p[1] = c, p[2] = b;
    else if (kind == 2)
        p[0] = b, p[1] = a, p[2] = c;
    else
        p[0] = c, p[1] = b, p[2] = a;
    double px = 0.0, py = 0.0, depth = 0.0;
    model_to_view(p[0], p[1], p[2], &px, &py, &depth);
    return {static_cast<double>(static_cast<int32_t>(px) - current_view->blit_x),
            static_cast<double>(static_cast<int32_t>(py) - current_view->blit_y)};
}

} // namespace

void pixel_to_plane(int32_t x, int32_t y, int32_t kind, double* first, double* second, double c)
{
    *first = *second = -9999.0;
    if (!current_view) {
        *first = *second = 0.0;
        return;
    }
    // The plane's square of side 100: S0 at (0, 0), S1 along a, S3 along b.
    const screen_point s0 = plane_pixel(kind, 0.0, 0.0, c);
    const screen_point s1 = plane_pixel(kind, 100.0, 0.0, c);
    const screen_point s3 = plane_pixel(kind, 0.0, 100.0, c);
    const double px = x, py = y;

    if (s0.x == s1.x) {
        *second = within(s1.y, s0.y) ? 0.0 : (py - s0.y) / (s1.y - s0.y) * 100.0;
        *first = within(s3.x, s0.x) ? 0.0 : (px - s0.x) / (s3.x - s0.x) * 100.0;
        return;
    }
    if (s0.x == s3.x) {
        *second = within(s1.x, s0.x) ? 0.0 : (px - s0.x) / (s1.x - s0.x) * 100.0;
        *first = within(s3.y, s0.y) ? 0.0 : (py - s0.y) / (s3.y - s0.y) * 100.0;
        return;
    }
    // Both axes slant on the screen: through the pixel, a line parallel to one axis meets the other.
    const double m1 = (s1.y - s0.y) / (s1.x - s0.x);
    const double m3 = (s3.y - s0.y) / (s3.x - s0.x);
    if (within(s1.x, s0.x) || within(s3.x, s0.x) || within(m1, m3)) {
        *first = *second = 0.0;
        return;
    }
    const double xa = ((py - m3 * px) - (s0.y - m1 * s0.x)) / (m1 - m3);
    *second = (xa - s0.x) / (s1.x - s0.x) * 100.0;
    const double xb = ((py - m1 * px) - (s0.y - m3 * s0.x)) / (m3 - m1);
    *first = (xb - s0.x) / (s3.x - s0.x) * 100.0;
}
