// Stiffness of one flat shell element in global axes.
#include "sparse_solver/plate_element.h"

#include "core/error_state.h"
#include "sparse_solver/plate_element_material.h"
#include "sparse_solver/plate_element_source.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr double gauss = 0.5773502691896;
constexpr double gauss_points[4][2] = {{gauss, gauss}, {-gauss, gauss}, {-gauss, -gauss},
                                       {gauss, -gauss}};

// Element geometry in local axes.
struct plate_geometry {
    int32_t nodes;           // 4, or 3 for a triangle
    int32_t n;               // freedoms
    int32_t corner_of[4];    // corner index (0 A .. 3 D) of each element node after merging
    double x[4], y[4];       // local node coordinates in element node order (before merging)
    double axes[3][3];       // rows: local x, y, z
};

// Adds B^T D B * scale into the freedoms `dofs` (first freedom of each column's node block)
// of K. B is column-major rows x cols with `per_node` columns per node.
void add_btdb(double* K, int32_t n, const double* B, int32_t rows, int32_t cols, const double* D,
              int32_t per_node, int32_t first_dof, double scale)
{
    double db[3 * 12];
    for (int32_t c = 0; c < cols; ++c)
        for (int32_t r = 0; r < rows; ++r) {
            double sum = 0;
            for (int32_t k = 0; k < rows; ++k)
                sum += D[r * rows + k] * B[c * rows + k];
            db[c * rows + r] = sum;
        }
    for (int32_t a = 0; a < cols; ++a) {
        const int32_t ia = (a / per_node) * 6 + first_dof + a % per_node;
        for (int32_t b = 0; b < cols; ++b) {
            const int32_t ib = (b / per_node) * 6 + first_dof + b % per_node;
            double sum = 0;
            for (int32_t k = 0; k < rows; ++k)
                sum += B[a * rows + k] * db[b * rows + k];
            K[ia * n + ib] += sum * scale;
        }
    }
}

// Checks the corners and sets the element's node order; false with error_id set on failure.
bool read_corners(const plate_record& rec, int32_t plate, int32_t panel, int32_t joints[4],
                  plate_geometry* g)
{
    const int32_t a = rec.corners[0], b = rec.corners[1], c = rec.corners[2];
    int32_t d = rec.corners[3];
    if (b == a || b == d || b == c || a == c) {
        report_plate_error(1200, plate, panel);
        return false;
    }
    if (d == 0)
        d = c;
    const bool triangle = d == c || d == a;
    if (triangle) {
        const int32_t order[4] = {a, a, c, b};
        const int32_t corner[4] = {0, 2, 1, -1};
        std::copy(order, order + 4, joints);
        std::copy(corner, corner + 4, g->corner_of);
    } else {
        const int32_t order[4] = {b, a, d, c};
        const int32_t corner[4] = {1, 0, 3, 2};
        std::copy(order, order + 4, joints);
        std::copy(corner, corner + 4, g->corner_of);
    }
    g->nodes = triangle ? 3 : 4;
    g->n = g->nodes * 6;
    return true;
}

bool local_geometry(int32_t plate, int32_t panel, const int32_t joints[4], plate_geometry* g)
{
    plate_source_axes(plate, panel, g->nodes == 3 ? 3 : 2, g->axes[0], g->axes[1], g->axes[2]);
    double origin[3];
    plate_joint_coordinates(joints[2], origin);
    for (int32_t i = 0; i < 4; ++i) {
        double p[3];
        plate_joint_coordinates(joints[i], p);
        double local[3];
        for (int32_t k = 0; k < 3; ++k)
            local[k] = (p[0] - origin[0]) * g->axes[k][0] + (p[1] - origin[1]) * g->axes[k][1] +
                       (p[2] - origin[2]) * g->axes[k][2];
        if (local[2] * local[2] > 0.01) {
            report_plate_error(2068, plate, panel);
            return false;
        }
        g->x[i] = local[0];
        g->y[i] = local[1];
    }
    return true;
}

void elasticity(double e, double nu, double shear, double scale, double D[9])
{
    const double c = e / (1 - nu * nu);
    const double m[9] = {c, c * nu, 0, c * nu, c, 0, 0, 0, shear};
    for (int32_t i = 0; i < 9; ++i)
        D[i] = m[i] * scale;
}

// Membrane, bending and shear integrated into K (local axes); false on a degenerate mapping.
bool integrate(int32_t plate, int32_t panel, int32_t order, const plate_geometry& g,
               const plate_section& sec, double* K)
{
    const double nu = sec.nu, e = sec.e;
    const double iso_shear = e / (1 - nu * nu) * (1 - nu) / 2;
    double dm[9], db[9];
    elasticity(e, nu, sec.independent_g ? sec.g : iso_shear, 1, dm);
    const double tb3 = sec.t_bending * sec.t_bending * sec.t_bending;
    elasticity(e, nu, iso_shear, 1, db);
    // D_b = E' tb^3 / (12 (1 - nu^2)) [...]; with an independent G its last term is tb^3 G / 12.
    for (int32_t i = 0; i < 9; ++i)
        db[i] *= tb3 / 12;
    db[8] = sec.independent_g ? tb3 * sec.g / 12 : tb3 / 12 * iso_shear;
    const double g_iso = e / (2 * (1 + nu));
    const double ds[4] = {0.8 * sec.t_shear * (sec.independent_g ? sec.g : g_iso), 0, 0,
                          0.8 * sec.t_shear * g_iso};
    const bool triangle = g.nodes == 3;
    const int32_t points = std::clamp(2 * order, 1, 4);
    for (int32_t p = 0; p < points; ++p) {
        const double r = gauss_points[p][0], s = gauss_points[p][1];
        double detJ = 0, bm[3 * 8], bb[3 * 12], bs[2 * 12];
        quad_jacobian(r, s, plate, panel, g.x, g.y, &detJ, bm);
        if (error_id > 0)
            return false;
        plate_bending_strain_matrix(r, s, plate, g.x, g.y, &detJ, bb);
        plate_shear_strain_matrix(r, s, plate, g.x, g.y, &detJ, bs);
        if (error_id > 0)
            return false;
        if (triangle) {
            merge_collapsed_corner_columns(bm, 3, 8);
            merge_collapsed_corner_columns(bb, 3, 12);
            merge_collapsed_corner_columns(bs, 2, 12);
        }
        add_btdb(K, g.n, bm, 3, 2 * g.nodes, dm, 2, 0, sec.t_membrane * detJ);
        add_btdb(K, g.n, bb, 3, 3 * g.nodes, db, 3, 2, detJ);
        add_btdb(K, g.n, bs, 2, 3 * g.nodes, ds, 3, 2, detJ);
    }
    return true;
}

// Every node's drilling freedom gets 1/1000 of the smallest positive diagonal term.
void add_drilling(double* K, int32_t n)
{
    double smallest = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double d = K[i * n + i];
        if (d > 0 && (smallest == 0 || d < smallest))
            smallest = d;
    }
    for (int32_t i = 5; i < n; i += 6)
        K[i * n + i] = smallest / 1000;
}

// K = T^T K T on every 3 x 3 block, T's rows being the local axes.
void to_global(double* K, double* work, int32_t n, const double t[3][3])
{
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) {
            const int32_t jb = j - j % 3, jc = j % 3;
            double sum = 0;
            for (int32_t k = 0; k < 3; ++k)
                sum += K[i * n + jb + k] * t[k][jc];
            work[i * n + j] = sum;
        }
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) {
            const int32_t ib = i - i % 3, ic = i % 3;
            double sum = 0;
            for (int32_t k = 0; k < 3; ++k)
                sum += t[k][ic] * work[(ib + k) * n + j];
            K[i * n + j] = sum;
        }
}

}  // namespace

void plate_stiffness(int32_t plate, int32_t panel, int32_t order, double* K, double* work,
                     double* released_rows, double* loads, double* released_loads)
{
    std::memset(K, 0, sizeof(double) * plate_matrix_size * plate_matrix_size);
    const plate_record* rec = plate_source_record(plate, panel);
    if (!rec)
        return;
    plate_geometry g{};
    int32_t joints[4];
    if (!read_corners(*rec, plate, panel, joints, &g))
        return;
    plate_section sec{};
    plate_section_properties(*rec, panel, &sec);
    if (error_id > 0)
        return;
    if (!local_geometry(plate, panel, joints, &g))
        return;
    if (!integrate(plate, panel, order, g, sec, K))
        return;
    add_drilling(K, g.n);

    int32_t node_releases[4] = {};
    bool any_release = false;
    for (int32_t i = 0; i < g.nodes; ++i) {
        node_releases[i] = rec->corner_releases[g.corner_of[i]] & 0x3f;
        any_release = any_release || node_releases[i] != 0;
    }
    if (any_release)
        condense_released_freedoms(g.n, node_releases, K, work, released_rows, loads,
                                   released_loads);
    to_global(K, work, g.n, g.axes);
}
