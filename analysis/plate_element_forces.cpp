#include "analysis/plate_element_forces.h"

#include "analysis/fnd_member_axes.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "sparse_solver/plate_element.h"
#include "sparse_solver/plate_element_material.h"
#include "sparse_solver/plate_element_source.h"
#include "units/unit_factors.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double gauss_points[4][2] = {{plate_gauss, plate_gauss}, {-plate_gauss, plate_gauss},
                                       {-plate_gauss, -plate_gauss}, {plate_gauss, -plate_gauss}};

// The element routines stop on error_id; an error of an earlier plate must not stop this one,
// and the latest element error is the one left standing.
class element_errors {
public:
    element_errors() : saved_(error_id) { error_id = 0; }
    ~element_errors()
    {
        if (error_id == 0)
            error_id = saved_;
    }
    element_errors(const element_errors&) = delete;
    element_errors& operator=(const element_errors&) = delete;

private:
    int32_t saved_;
};

// One element in its mapping order: quadrilateral B, A, D, C; triangle A, A, C, B.
struct element_state {
    const plate_record* record = nullptr;
    int32_t nodes = 4;          // 3 for a triangle
    int32_t joints[4] = {};     // point numbers (from 1) in mapping order
    double x[4] = {}, y[4] = {};
    double axes[3][3] = {};     // rows: local x, y, z
    plate_section section{};
};

bool load_element(int32_t plate, int32_t panel, element_state* s)
{
    s->record = plate_source_record(plate, panel);
    if (!s->record)
        return false;
    const int32_t* c = s->record->corners;
    const int32_t a = c[0], b = c[1], cc = c[2];
    const int32_t d = c[3] == 0 ? cc : c[3];
    if (b == a || b == d || b == cc || a == cc) {
        report_plate_error(1200, plate, panel);
        return false;
    }
    const bool triangle = d == cc || d == a;
    const int32_t quad[4] = {b, a, d, cc}, tri[4] = {a, a, cc, b};
    std::memcpy(s->joints, triangle ? tri : quad, sizeof s->joints);
    s->nodes = triangle ? 3 : 4;
    plate_source_axes(plate, panel, triangle ? axes_kind_triangle_plate : axes_kind_quad_plate,
                      s->axes[0], s->axes[1], s->axes[2]);
    double origin[3];
    plate_joint_coordinates(s->joints[2], origin);
    for (int32_t i = 0; i < 4; ++i) {
        double p[3];
        plate_joint_coordinates(s->joints[i], p);
        double local[2];
        for (int32_t k = 0; k < 2; ++k)
            local[k] = (p[0] - origin[0]) * s->axes[k][0] + (p[1] - origin[1]) * s->axes[k][1] +
                       (p[2] - origin[2]) * s->axes[k][2];
        s->x[i] = local[0];
        s->y[i] = local[1];
    }
    plate_section_properties(*s->record, panel, &s->section);
    return error_id == 0;
}

// The combination's result rows when its deflections are there.
fnd_combination_results* current_results()
{
    if (current_combination < 0 ||
        current_combination >= static_cast<int32_t>(fnd_results.combinations.size()))
        return nullptr;
    fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(current_combination)];
    if (lc.deflections.size() != static_cast<size_t>(fnd_point_count))
        return nullptr;
    return &lc;
}

// Global displacements (inches, radians) of a point; 0 where it has no equation.
void point_displacements(int32_t joint, double u[6])
{
    for (int32_t k = 0; k < 6; ++k)
        u[k] = 0.0;
    const fnd_combination_results* lc = current_results();
    if (!lc || joint < 1 || joint > fnd_point_count)
        return;
    const double* d = lc->deflections[static_cast<size_t>(joint - 1)].values;
    for (int32_t k = 0; k < 6; ++k)
        u[k] = k < 3 ? d[k] * length_unit_factor : d[k];
}

// Translations and rotations of each mapping node in local axes.
void local_displacements(const element_state& s, double local[4][6])
{
    for (int32_t n = 0; n < 4; ++n) {
        double u[6];
        point_displacements(s.joints[n], u);
        for (int32_t part = 0; part < 2; ++part)
            for (int32_t k = 0; k < 3; ++k)
                local[n][3 * part + k] = s.axes[k][0] * u[3 * part] +
                                         s.axes[k][1] * u[3 * part + 1] +
                                         s.axes[k][2] * u[3 * part + 2];
    }
}

// Stress resultants at the four Gauss points: sx, sy, txy (stresses), Mx, My, Mxy, Qx, Qy.
bool gauss_values(int32_t plate, int32_t panel, const element_state& s, double values[32])
{
    const plate_section& sec = s.section;
    const double c = sec.e / (1 - sec.nu * sec.nu);
    const double iso_g = sec.e / (2 * (1 + sec.nu));
    const double membrane_g = sec.independent_g ? sec.g : iso_g;
    const double tb3 = sec.t_bending * sec.t_bending * sec.t_bending / 12;
    const double shear_x = 0.8 * sec.t_shear * (sec.independent_g ? sec.g : iso_g);
    const double shear_y = 0.8 * sec.t_shear * iso_g;
    double local[4][6];
    local_displacements(s, local);
    double dm[8], db[12];
    for (int32_t n = 0; n < 4; ++n) {
        dm[2 * n] = local[n][0];
        dm[2 * n + 1] = local[n][1];
        db[3 * n] = local[n][2];
        db[3 * n + 1] = local[n][3];
        db[3 * n + 2] = local[n][4];
    }
    for (int32_t p = 0; p < 4; ++p) {
        const double r = gauss_points[p][0], t = gauss_points[p][1];
        double detJ = 0, bm[24], bb[36], bs[24];
        quad_jacobian(r, t, plate, panel, s.x, s.y, &detJ, bm);
        if (error_id > 0)
            return false;
        plate_bending_strain_matrix(r, t, plate, s.x, s.y, &detJ, bb);
        plate_shear_strain_matrix(r, t, plate, s.x, s.y, &detJ, bs);
        if (error_id > 0)
            return false;
        double eps[3] = {}, kappa[3] = {}, gamma[2] = {};
        for (int32_t col = 0; col < 8; ++col)
            for (int32_t row = 0; row < 3; ++row)
                eps[row] += bm[3 * col + row] * dm[col];
        for (int32_t col = 0; col < 12; ++col) {
            for (int32_t row = 0; row < 3; ++row)
                kappa[row] += bb[3 * col + row] * db[col];
            for (int32_t row = 0; row < 2; ++row)
                gamma[row] += bs[2 * col + row] * db[col];
        }
        double* v = values + 8 * p;
        v[0] = c * (eps[0] + sec.nu * eps[1]);
        v[1] = c * (sec.nu * eps[0] + eps[1]);
        v[2] = membrane_g * eps[2];
        v[3] = tb3 * c * (kappa[0] + sec.nu * kappa[1]);
        v[4] = tb3 * c * (sec.nu * kappa[0] + kappa[1]);
        v[5] = tb3 * (sec.independent_g ? sec.g : c * (1 - sec.nu) / 2) * kappa[2];
        v[6] = shear_x * gamma[0];
        v[7] = shear_y * gamma[1];
    }
    return true;
}

// Corner moments and shears of mapping node n into its point's node-stress record.
void add_node_stress(const element_state& s, const double* corner, node_stress_result& record)
{
    const double per_length = length_unit_factor;
    const double mx = corner[3] * per_length / units_factors[factor_slot_moments];
    const double my = corner[4] * per_length / units_factors[factor_slot_moments];
    const double mxy = corner[5] * per_length / units_factors[factor_slot_moments];
    const double qx = corner[6] * per_length / units_factors[factor_slot_forces];
    const double qy = corner[7] * per_length / units_factors[factor_slot_forces];
    const double* ex = s.axes[0];
    const double* ey = s.axes[1];
    // A plate facing down adds its moments with the opposite sign.
    const double sign = std::fabs(s.axes[2][1] + 1.0) <= 0.001 ? -1.0 : 1.0;
    double* v = record.values;
    ++record.first;
    v[fnd_ns_mxx] += sign * (ex[0] * ex[0] * mx + ey[0] * ey[0] * my + 2 * ex[0] * ey[0] * mxy);
    v[fnd_ns_mzz] += sign * (ex[2] * ex[2] * mx + ey[2] * ey[2] * my + 2 * ex[2] * ey[2] * mxy);
    v[fnd_ns_mxz] += sign * (ex[0] * ex[2] * mx + ey[0] * ey[2] * my +
                             (ex[0] * ey[2] + ex[2] * ey[0]) * mxy);
    v[fnd_ns_shear_x] += sign * (ex[0] * qx + ey[0] * qy);
    v[fnd_ns_shear_z] += sign * (ex[2] * qx + ey[2] * qy);
}

void write_centre(int32_t plate, const element_state& s, const double* centre,
                  plate_element_result& record)
{
    const double force = length_unit_factor / units_factors[factor_slot_forces];
    const double moment = length_unit_factor / units_factors[factor_slot_moments];
    const double t = s.section.t_membrane;
    const double raw[8] = {centre[6], centre[7], centre[3], centre[4], centre[5],
                           centre[0], centre[1], centre[2]};
    const double scale[8] = {force, force, moment, moment, moment, force * t, force * t, force * t};
    record.header = {plate, 1, -1};
    for (int32_t i = 0; i < 8; ++i)
        record.values[i] = raw[i] * raw[i] < 1e-8 ? 0.0 : raw[i] * scale[i];
}

}  // namespace

void interpolate_gauss_values(int32_t n, double xi, double eta, const double* values, double* out)
{
    const int32_t points = 2 * n > 4 ? 4 : 2 * n;
    for (int32_t k = 0; k < 8; ++k)
        out[k] = 0.0;
    int32_t exact = -1;
    double weights[4] = {}, total = 0;
    for (int32_t i = 0; i < points; ++i) {
        const double dx = xi - gauss_points[i][0], dy = eta - gauss_points[i][1];
        const double d2 = dx * dx + dy * dy;
        if (d2 < 1e-8)
            exact = i;
        else
            total += weights[i] = 1.0 / std::sqrt(d2);
    }
    if (exact >= 0) {
        std::memcpy(out, values + 8 * exact, 8 * sizeof(double));
        return;
    }
    for (int32_t i = 0; i < points; ++i)
        for (int32_t k = 0; k < 8; ++k)
            out[k] += weights[i] / total * values[8 * i + k];
}

void extrapolate_gauss_to_corners(double* out, const double* values)
{
    const double r = std::sqrt(3.0) / 2;
    const double m[4][4] = {{1 + r, -0.5, 1 - r, -0.5},
                            {-0.5, 1 + r, -0.5, 1 - r},
                            {1 - r, -0.5, 1 + r, -0.5},
                            {-0.5, 1 - r, -0.5, 1 + r}};
    for (int32_t j = 0; j < 4; ++j)
        for (int32_t i = 0; i < 8; ++i) {
            double sum = 0;
            for (int32_t p = 0; p < 4; ++p)
                sum += m[j][p] * values[8 * p + i];
            out[i + 16 * j] = sum;
        }
}

void plate_element_forces(int32_t plate, int32_t panel, int32_t to_buffer, int32_t,
                          corner_forces_result* buffer, double* work)
{
    if (product_variant != 3)
        return;
    element_errors scope;
    element_state s;
    if (!load_element(plate, panel, &s))
        return;
    // The foundation keeps K u itself: unlike the frame programs it takes no load terms off.
    double K[plate_matrix_size * plate_matrix_size];
    double scratch[plate_matrix_size * plate_matrix_size];
    plate_stiffness(plate, panel, 2, K, work ? work : scratch, nullptr, nullptr, nullptr);
    if (error_id > 0)
        return;
    // Matrix nodes: quadrilateral B, A, D, C; triangle A, C, B.
    const int32_t n = 6 * s.nodes;
    const int32_t matrix_joints[4] = {s.joints[s.nodes == 3 ? 1 : 0], s.joints[s.nodes == 3 ? 2 : 1],
                                      s.joints[s.nodes == 3 ? 3 : 2], s.joints[3]};
    double u[plate_matrix_size] = {}, f[plate_matrix_size] = {};
    for (int32_t node = 0; node < s.nodes; ++node)
        point_displacements(matrix_joints[node], u + 6 * node);
    for (int32_t i = 0; i < n; ++i) {
        double sum = 0;
        for (int32_t j = 0; j < n; ++j)
            sum += K[i * n + j] * u[j];
        f[i] = sum * sum < 1e-15 ? 0.0 : sum;
    }
    corner_forces_result* record = nullptr;
    if (to_buffer && buffer) {
        record = buffer + plate;
    } else {
        fnd_combination_results* lc = current_results();
        if (!lc || lc->corner_forces.size() <= static_cast<size_t>(plate))
            return;
        record = &lc->corner_forces[static_cast<size_t>(plate)];
    }
    record->word = panel;
    record->header = {plate, 1, -1};
    // Corners A, B, C, D from the matrix nodes.
    static const int32_t quad_nodes[4] = {1, 0, 3, 2}, tri_nodes[4] = {0, 2, 1, 1};
    const int32_t* nodes = s.nodes == 3 ? tri_nodes : quad_nodes;
    const bool current_units = !(to_buffer && buffer);
    for (int32_t corner = 0; corner < 4; ++corner)
        for (int32_t k = 0; k < 6; ++k) {
            double v = f[6 * nodes[corner] + k];
            if (current_units)
                v /= units_factors[k < 3 ? factor_slot_forces : factor_slot_moments];
            record->values[6 * corner + k] = v;
        }
}

void plate_internal_forces(int32_t plate, int32_t panel, int32_t gauss_points_per_direction,
                           int32_t, double*, double*, double*, double*)
{
    fnd_combination_results* lc = current_results();
    if (product_variant != 3 || !lc || lc->elements.size() <= static_cast<size_t>(plate) ||
        lc->node_stresses.size() != static_cast<size_t>(fnd_point_count))
        return;
    element_errors scope;
    element_state s;
    if (!load_element(plate, panel, &s))
        return;
    double values[32];
    if (!gauss_values(plate, panel, s, values))
        return;
    double centre[8];
    interpolate_gauss_values(gauss_points_per_direction, 0.0, 0.0, values, centre);
    write_centre(plate, s, centre, lc->elements[static_cast<size_t>(plate)]);
    double corners[64];
    extrapolate_gauss_to_corners(corners, values);
    // A triangle's doubled first mapping node is one corner, counted once.
    for (int32_t n = s.nodes == 3 ? 1 : 0; n < 4; ++n) {
        const int32_t joint = s.joints[n];
        if (joint >= 1 && joint <= fnd_point_count)
            add_node_stress(s, corners + 16 * n, lc->node_stresses[static_cast<size_t>(joint - 1)]);
    }
}
