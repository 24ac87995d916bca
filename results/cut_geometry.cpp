#include "results/cut_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void vec3_cross(const double a[3], const double b[3], double out[3])
{
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    out[0] = r[0];
    out[1] = r[1];
    out[2] = r[2];
}

void vec3_normalize(double v[3])
{
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (n > 0.0)
        for (int i = 0; i < 3; ++i)
            v[i] /= n;
}

double vec3_dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double vec3_compute(const double p0[3], const double p1[3], const cut_plane& plane)
{
    const double r = plane.a * (p1[0] - p0[0]) + plane.b * (p1[1] - p0[1]) + plane.c * (p1[2] - p0[2]);
    if (std::fabs(r) < cut_tolerance)
        return -1.0;
    double t = -(plane.a * p0[0] + plane.b * p0[1] + plane.c * p0[2] + plane.d) / r;
    if (t - 1.0 > cut_tolerance || t < -cut_tolerance)
        return -1.0;
    if (t < cut_tolerance)
        t = 0.0;
    if (t > 1.0 - cut_tolerance)
        return 1.0;
    return t;
}

namespace {

// Signed area (times 1) of a closed polygon of local coordinates.
double shoelace(const double* x, const double* y, int32_t n)
{
    double a = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t l = (k + 1) % n;
        a += (y[k] + y[l]) * (x[l] - x[k]) / 2.0;
    }
    return a;
}

}  // namespace

element_cut_part intersect_cut_with_element(const double x[4], const double y[4], const double z[4],
                                            const cut_plane& plane)
{
    element_cut_part out{};
    double p[4][3];
    for (int32_t i = 0; i < 4; ++i) {
        p[i][0] = x[i];
        p[i][1] = y[i];
        p[i][2] = z[i];
    }
    double ex[3], ey[3], ez[3], e2[3];
    for (int i = 0; i < 3; ++i) {
        ex[i] = p[1][i] - p[0][i];
        e2[i] = p[2][i] - p[1][i];
    }
    vec3_cross(ex, e2, ez);
    vec3_cross(ez, ex, ey);
    vec3_normalize(ex);
    vec3_normalize(ey);
    vec3_normalize(ez);
    auto same = [&](int32_t i, int32_t j) { return p[i][0] == p[j][0] && p[i][1] == p[j][1] && p[i][2] == p[j][2]; };
    const int32_t count = (same(3, 0) || same(3, 2)) ? 3 : 4;
    int32_t side[4];
    bool positive = false;
    for (int32_t i = 0; i < count; ++i) {
        const double s = plane.a * p[i][0] + plane.b * p[i][1] + plane.c * p[i][2] + plane.d;
        side[i] = s > cut_tolerance ? 1 : (s < -cut_tolerance ? -1 : 0);
        positive = positive || side[i] == 1;
    }
    if (!positive)
        return out;
    // The clipped polygon in space.
    double clip[8][3];
    int32_t n = 0;
    auto append = [&](const double v[3]) {
        if (n > 0 && clip[n - 1][0] == v[0] && clip[n - 1][1] == v[1] && clip[n - 1][2] == v[2])
            return;
        if (n < 8) {
            clip[n][0] = v[0];
            clip[n][1] = v[1];
            clip[n][2] = v[2];
            ++n;
        }
    };
    for (int32_t i = 0; i < count; ++i) {
        const int32_t j = (i + 1) % count;
        if (side[i] >= 0)
            append(p[i]);
        if (side[i] * side[j] == -1) {
            const double t = vec3_compute(p[i], p[j], plane);
            if (t != -1.0) {
                const double q[3] = {p[i][0] + t * (p[j][0] - p[i][0]), p[i][1] + t * (p[j][1] - p[i][1]),
                                     p[i][2] + t * (p[j][2] - p[i][2])};
                append(q);
            }
        }
    }
    if (n < 3)
        return out;
    double lx[8], ly[8];
    for (int32_t k = 0; k < n; ++k) {
        lx[k] = vec3_dot(ex, clip[k]);
        ly[k] = vec3_dot(ey, clip[k]);
    }
    double a = 0.0, sx = 0.0, sy = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t l = (k + 1) % n;
        const double dx = lx[l] - lx[k], dy = ly[l] - ly[k];
        a += (ly[k] + ly[l]) * dx / 2.0;
        sx += dx * (ly[k] * ly[k] + ly[k] * ly[l] + ly[l] * ly[l]) / 6.0;
        sy -= dy * (lx[k] * lx[k] + lx[k] * lx[l] + lx[l] * lx[l]) / 6.0;
    }
    const double cx = a != 0.0 ? sy / a : 0.0;
    const double cy = a != 0.0 ? sx / a : 0.0;
    double ox[4], oy[4];
    for (int32_t k = 0; k < count; ++k) {
        ox[k] = vec3_dot(ex, p[k]);
        oy[k] = vec3_dot(ey, p[k]);
    }
    const double whole = std::fabs(shoelace(ox, oy, count));
    out.area = std::fabs(a);
    // A collinear element has no area to take a fraction of.
    double fraction = whole > 0.0 ? out.area / whole : 0.0;
    if (fraction < cut_tolerance)
        fraction = 0.0;
    else if (fraction > 1.0 - cut_tolerance)
        fraction = 1.0;
    out.fraction = fraction;
    const double z0 = vec3_dot(ez, p[0]);
    for (int i = 0; i < 3; ++i)
        out.centroid[i] = cx * ex[i] + cy * ey[i] + z0 * ez[i];
    return out;
}

int32_t point_in_polygon_tol(int32_t count, const double* x, const double* y, double px, double py, double tol)
{
    if (count <= 0)
        return 0;
    const double xmin = *std::min_element(x, x + count), xmax = *std::max_element(x, x + count);
    const double ymin = *std::min_element(y, y + count), ymax = *std::max_element(y, y + count);
    if (px > xmax + tol || px < xmin - tol || py > ymax + tol || py < ymin - tol)
        return 0;
    int32_t sum = 0, t = 0, r = 0, o = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t j = (i + 1) % count;
        const double ux = x[j] - x[i], uy = y[j] - y[i];
        const double length = std::sqrt(ux * ux + uy * uy);
        if (length > 0.0) {
            const double along = ((px - x[i]) * ux + (py - y[i]) * uy) / length;
            const double off = std::fabs((px - x[i]) * uy - (py - y[i]) * ux) / length;
            if (off <= tol && along >= -tol && along <= length + tol)
                return 2;
        }
        if (std::fabs(x[i] - x[j]) < tol) {
            t = 0;
            continue;
        }
        if (px < std::min(x[i], x[j]) - tol || px > std::max(x[i], x[j]) + tol)
            continue;
        const double ye = y[i] + (y[j] - y[i]) * (px - x[i]) / (x[j] - x[i]);
        if (py >= ye - tol && py <= ye + tol)
            return 1;
        if (py < ye - tol) {
            const int32_t u = x[j] > x[i] ? 1 : -1;
            if (i == 0)
                r = u;
            if (i == count - 1)
                o = u;
            if (u != t)
                sum += u;
            t = u;
        } else {
            t = 0;
        }
    }
    if (o == r)
        sum -= r;
    return std::abs(sum);
}
