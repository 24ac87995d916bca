// Strain matrices of the shell element at one integration point.
#include "sparse_solver/plate_element.h"

#include "sparse_solver/plate_element_source.h"

#include <cmath>
#include <cstring>

namespace {

struct shape_derivatives {
    double dx[4];
    double dy[4];
};

// Cartesian derivatives of the bilinear shape functions; false for a degenerate mapping.
bool cartesian_derivatives(double r, double s, const double x[4], const double y[4], double* detJ,
                           shape_derivatives* d)
{
    const double nr[4] = {(1 + s) / 4, -(1 + s) / 4, -(1 - s) / 4, (1 - s) / 4};
    const double ns[4] = {(1 + r) / 4, (1 - r) / 4, -(1 - r) / 4, -(1 + r) / 4};
    double xr = 0, xs = 0, yr = 0, ys = 0;
    for (int i = 0; i < 4; ++i) {
        xr += nr[i] * x[i];
        xs += ns[i] * x[i];
        yr += nr[i] * y[i];
        ys += ns[i] * y[i];
    }
    *detJ = xr * ys - yr * xs;
    if (*detJ < 1e-8)
        return false;
    for (int i = 0; i < 4; ++i) {
        d->dx[i] = (ys * nr[i] - yr * ns[i]) / *detJ;
        d->dy[i] = (xr * ns[i] - xs * nr[i]) / *detJ;
    }
    return true;
}

// (cos, sin) of a direction, snapping near-axis directions exactly onto the axis.
void direction_cos_sin(double dx, double dy, double* c, double* s)
{
    if (dx * dx < 1e-8) {
        *c = 0;
        *s = dy <= 0 ? -1 : 1;
    } else if (dy * dy < 1e-8) {
        *c = dx <= 0 ? -1 : 1;
        *s = 0;
    } else {
        const double len = std::sqrt(dx * dx + dy * dy);
        *c = dx / len;
        *s = dy / len;
    }
}

}  // namespace

void quad_jacobian(double r, double s, int32_t plate, int32_t panel, const double x[4],
                   const double y[4], double* detJ, double* B)
{
    shape_derivatives d;
    std::memset(B, 0, sizeof(double) * 3 * 8);
    if (!cartesian_derivatives(r, s, x, y, detJ, &d)) {
        report_plate_shape_error(plate, panel);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        double* u = B + 3 * (2 * i);
        double* v = B + 3 * (2 * i + 1);
        u[0] = d.dx[i];
        u[2] = d.dy[i];
        v[1] = d.dy[i];
        v[2] = d.dx[i];
    }
}

void plate_bending_strain_matrix(double r, double s, int32_t plate, const double x[4],
                                 const double y[4], double* detJ, double* B)
{
    shape_derivatives d;
    std::memset(B, 0, sizeof(double) * 3 * 12);
    if (!cartesian_derivatives(r, s, x, y, detJ, &d)) {
        report_plate_shape_error(plate, -1);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        double* tx = B + 3 * (3 * i + 1);
        double* ty = B + 3 * (3 * i + 2);
        tx[1] = -d.dy[i];
        tx[2] = -d.dx[i];
        ty[0] = d.dx[i];
        ty[2] = d.dy[i];
    }
}

void plate_shear_strain_matrix(double r, double s, int32_t plate, const double x[4],
                               const double y[4], double* detJ, double* B)
{
    std::memset(B, 0, sizeof(double) * 2 * 12);
    double cos_s, sin_s, cos_r, sin_r;
    direction_cos_sin((x[0] + x[1] - x[2] - x[3]) / 2, (y[0] + y[1] - y[2] - y[3]) / 2, &cos_s,
                      &sin_s);
    direction_cos_sin((x[0] + x[3] - x[1] - x[2]) / 2, (y[0] + y[3] - y[1] - y[2]) / 2, &cos_r,
                      &sin_r);
    shape_derivatives d;
    if (!cartesian_derivatives(r, s, x, y, detJ, &d)) {
        report_plate_shape_error(plate, -1);
        return;
    }
    const double dx12 = x[0] - x[1], dy12 = y[0] - y[1], dx43 = x[3] - x[2], dy43 = y[3] - y[2];
    const double dx14 = x[0] - x[3], dy14 = y[0] - y[3], dx23 = x[1] - x[2], dy23 = y[1] - y[2];
    const double sp = 1 + s, sm = 1 - s, rp = 1 + r, rm = 1 - r;
    // Covariant shears tied at the edge midpoints, per node (w, thx, thy).
    const double grz[4][3] = {{sp / 2, -dy12 * sp / 4, dx12 * sp / 4},
                              {-sp / 2, -dy12 * sp / 4, dx12 * sp / 4},
                              {-sm / 2, -dy43 * sm / 4, dx43 * sm / 4},
                              {sm / 2, -dy43 * sm / 4, dx43 * sm / 4}};
    const double gsz[4][3] = {{rp / 2, -dy14 * rp / 4, dx14 * rp / 4},
                              {rm / 2, -dy23 * rm / 4, dx23 * rm / 4},
                              {-rm / 2, -dy23 * rm / 4, dx23 * rm / 4},
                              {-rp / 2, -dy14 * rp / 4, dx14 * rp / 4}};
    const double ax = x[0] - x[1] - x[2] + x[3], bx = x[0] - x[1] + x[2] - x[3],
                 cx = x[0] + x[1] - x[2] - x[3];
    const double ay = y[0] - y[1] - y[2] + y[3], by = y[0] - y[1] + y[2] - y[3],
                 cy = y[0] + y[1] - y[2] - y[3];
    const double scale_rz = std::hypot(cx + r * bx, cy + r * by) / (8 * *detJ);
    const double scale_sz = std::hypot(ax + s * bx, ay + s * by) / (8 * *detJ);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) {
            const double rz = grz[i][k] * scale_rz;
            const double sz = gsz[i][k] * scale_sz;
            double* col = B + 2 * (3 * i + k);
            col[0] = rz * sin_s - sz * sin_r;
            col[1] = sz * cos_r - rz * cos_s;
        }
}

void merge_collapsed_corner_columns(double* B, int32_t rows, int32_t cols)
{
    const int32_t k = cols / 4;
    const int32_t node = k * rows;  // doubles per node
    for (int32_t i = 0; i < node; ++i)
        B[i] += B[node + i];
    std::memmove(B + node, B + 2 * node, sizeof(double) * 2 * node);
    std::memset(B + 3 * node, 0, sizeof(double) * node);
}
