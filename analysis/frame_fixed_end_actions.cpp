#include "analysis/frame_fixed_end_actions.h"

#include "sparse_solver/member_load_helpers.h"

#include <cmath>

void partial_linear_load_fixed_end_actions(int32_t code, double wa, double wb, double c, double L,
                                           double out[4])
{
    out[0] = out[1] = out[2] = out[3] = 0;
    const double end = L - c;
    if (L <= 0 || end <= 0)
        return;
    // Each point-load action is a cubic in the load position and the load is linear, so three
    // Gauss points integrate the product exactly (degree 4 < 6).
    static const double nodes[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    static const double weights[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    const double half = end / 2;
    for (int i = 0; i < 3; ++i) {
        const double s = half * (1 + nodes[i]);        // from the I end
        const double w = wa + (wb - wa) * s / end;
        double v1, v2, m1, m2;
        point_load_fixed_end_actions(code, w, L - s, L, &v1, &v2, &m1, &m2);
        const double h = half * weights[i];
        out[0] += h * v1;
        out[1] += h * m1;
        out[2] += h * v2;
        out[3] += h * m2;
    }
}

void trapezoid_moment_terms(double L, double w1, double w2, double x1, double x2, double out[2])
{
    out[0] = out[1] = 0;
    const double d = x2 - x1;
    if (L <= 0 || d <= 0)
        return;
    const double total = (w1 + w2) * d / 2;
    const double first_moment = d * (w1 * (2 * x1 + x2) + w2 * (x1 + 2 * x2)) / 6;  // about I
    out[1] = first_moment / L;
    out[0] = total - out[1];
}
