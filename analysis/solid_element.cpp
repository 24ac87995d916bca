#include "analysis/solid_element.h"

#include "analysis/fnd_point_loads.h"
#include "analysis/frame_solution_state.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/progress.h"
#include "model/frame_tables.h"
#include "model/program_links.h"
#include "model/section_lookup.h"
#include "model/small_geometry.h"
#include "settings/global_params.h"
#include "sparse_solver/frame_dof.h"
#include "sparse_solver/plate_element_material.h"
#include "sparse_solver/plate_self_weight.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

std::vector<std::vector<force_result>> solid_element_results;
std::vector<std::vector<solid_principal_result>> solid_principal_results;
std::vector<std::vector<solid_node_stress>> solid_node_stresses;
int32_t envelope_solution_active = 0;

namespace {

constexpr int32_t active_bit = 0x02;
constexpr int32_t excluded_bit = 0x04;
constexpr double gauss = 0.5773502691896;
constexpr int32_t sign[8][3] = {{1, 1, 1},  {-1, 1, 1},  {-1, -1, 1},  {1, -1, 1},
                                {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};

void shape_derivatives(double r, double s, double t, double dn[3][8], double n[8])
{
    for (int32_t i = 0; i < 8; ++i) {
        double a = 1.0 + sign[i][0] * r, b = 1.0 + sign[i][1] * s, c = 1.0 + sign[i][2] * t;
        n[i] = a * b * c / 8.0;
        dn[0][i] = sign[i][0] * b * c / 8.0;
        dn[1][i] = sign[i][1] * a * c / 8.0;
        dn[2][i] = sign[i][2] * a * b / 8.0;
    }
}

void report_shape_error(int32_t solid)
{
    error_id = 2186;
    const char* label = solid >= 0 && solid < solid_count && solid_data ? solid_data[solid].label : "";
    set_error_args(label, "");
}

// The isotropic elasticity matrix (6 x 6); false with error 1012 when nu is 0.5 or more, where
// 1 - 2 nu vanishes and D is unbounded.
bool elasticity(int32_t solid, double d[36])
{
    const solid_record& rec = solid_data[solid];
    double e = 0.0, g = 0.0, nu = 0.0;
    material_constants(rec.material_type, rec.material, &e, &g, &nu);
    if (error_id > 0)
        return false;
    if (nu >= 0.5) {
        error_id = 1012;
        return false;
    }
    e *= modulus_unit_factor;
    std::memset(d, 0, sizeof(double) * 36);
    double scale = e / ((1.0 + nu) * (1.0 - 2.0 * nu));
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j)
            d[i * 6 + j] = i == j ? scale * (1.0 - nu) : scale * nu;
    for (int32_t i = 3; i < 6; ++i)
        d[i * 6 + i] = e / (2.0 * (1.0 + nu));
    return true;
}

bool is_active(int32_t solid)
{
    return (solid_data[solid].solid_flags & active_bit) != 0;
}

void point_of(int32_t p, double& r, double& s, double& t)
{
    r = sign[p][0] * gauss;
    s = sign[p][1] * gauss;
    t = sign[p][2] * gauss;
}

// Stresses at the eight Gauss points (8 x 6) of a solid from its corner displacements.
bool gauss_stresses(int32_t solid, const double u[24], double out[48])
{
    double d[36];
    if (!elasticity(solid, d))
        return false;
    for (int32_t p = 0; p < 8; ++p) {
        double r, s, t, det = 0.0, b[144];
        point_of(p, r, s, t);
        solid_shape(r, s, t, solid, solid_data[solid].corners, det, b, nullptr, 1);
        if (error_id > 0)
            return false;
        double strain[6] = {};
        for (int32_t i = 0; i < 6; ++i)
            for (int32_t j = 0; j < 24; ++j)
                strain[i] += b[i * 24 + j] * u[j];
        for (int32_t i = 0; i < 6; ++i) {
            double sum = 0.0;
            for (int32_t j = 0; j < 6; ++j)
                sum += d[i * 6 + j] * strain[j];
            out[p * 6 + i] = sum;
        }
    }
    return true;
}

template <typename T>
std::vector<T>& combination_rows(std::vector<std::vector<T>>& table)
{
    if (table.size() <= size_t(current_combination))
        table.resize(size_t(current_combination) + 1);
    return table[size_t(current_combination)];
}

// The direction angles of a unit vector with X, Y and Z.
void angles_of(const double v[3], double* dir)
{
    for (int32_t k = 0; k < 3; ++k)
        dir[k] = std::acos(std::max(-1.0, std::min(1.0, v[k])));
}

}  // namespace

double solid_shape(double r, double s, double t, int32_t solid, const int32_t joints[8], double& det_j, double* b,
                   double* weights, int32_t mode)
{
    double dn[3][8], n[8];
    shape_derivatives(r, s, t, dn, n);
    double xyz[8][3];
    for (int32_t i = 0; i < 8; ++i) {
        const joint_record& j = joint_data[joints[i] - 1];
        xyz[i][0] = j.x * length_unit_factor;
        xyz[i][1] = j.y * length_unit_factor;
        xyz[i][2] = j.z * length_unit_factor;
    }
    double jac[3][3] = {};
    for (int32_t a = 0; a < 3; ++a)
        for (int32_t c = 0; c < 3; ++c)
            for (int32_t i = 0; i < 8; ++i)
                jac[a][c] += dn[a][i] * xyz[i][c];
    det_j = jac[0][0] * jac[1][1] * jac[2][2] + jac[0][1] * jac[1][2] * jac[2][0] + jac[0][2] * jac[1][0] * jac[2][1] -
            jac[0][2] * jac[1][1] * jac[2][0] - jac[0][0] * jac[1][2] * jac[2][1] - jac[0][1] * jac[1][0] * jac[2][2];
    if (det_j < 1e-8) {
        report_shape_error(solid);
        return det_j;
    }
    if (mode == 1) {
        double inv[3][3];
        inv[0][0] = (jac[1][1] * jac[2][2] - jac[1][2] * jac[2][1]) / det_j;
        inv[0][1] = (jac[0][2] * jac[2][1] - jac[0][1] * jac[2][2]) / det_j;
        inv[0][2] = (jac[0][1] * jac[1][2] - jac[0][2] * jac[1][1]) / det_j;
        inv[1][0] = (jac[1][2] * jac[2][0] - jac[1][0] * jac[2][2]) / det_j;
        inv[1][1] = (jac[0][0] * jac[2][2] - jac[0][2] * jac[2][0]) / det_j;
        inv[1][2] = (jac[0][2] * jac[1][0] - jac[0][0] * jac[1][2]) / det_j;
        inv[2][0] = (jac[1][0] * jac[2][1] - jac[1][1] * jac[2][0]) / det_j;
        inv[2][1] = (jac[0][1] * jac[2][0] - jac[0][0] * jac[2][1]) / det_j;
        inv[2][2] = (jac[0][0] * jac[1][1] - jac[0][1] * jac[1][0]) / det_j;
        std::memset(b, 0, sizeof(double) * 144);
        for (int32_t i = 0; i < 8; ++i) {
            double dx[3] = {};
            for (int32_t c = 0; c < 3; ++c)
                for (int32_t a = 0; a < 3; ++a)
                    dx[c] += inv[c][a] * dn[a][i];
            int32_t u = 3 * i, v = u + 1, w = u + 2;
            b[0 * 24 + u] = dx[0];
            b[1 * 24 + v] = dx[1];
            b[2 * 24 + w] = dx[2];
            b[3 * 24 + u] = dx[1];
            b[3 * 24 + v] = dx[0];
            b[4 * 24 + v] = dx[2];
            b[4 * 24 + w] = dx[1];
            b[5 * 24 + u] = dx[2];
            b[5 * 24 + w] = dx[0];
        }
    } else if (mode == 2) {
        for (int32_t i = 0; i < 8; ++i)
            for (int32_t k = 0; k < 3; ++k)
                weights[3 * i + k] = n[i] * det_j * gravity_factors[k];
    }
    return det_j;
}

void solid_stiffness(int32_t solid, double* k)
{
    std::memset(k, 0, sizeof(double) * 576);
    double d[36];
    if (!elasticity(solid, d))
        return;
    for (int32_t p = 0; p < 8; ++p) {
        double r, s, t, det = 0.0, b[144];
        point_of(p, r, s, t);
        solid_shape(r, s, t, solid, solid_data[solid].corners, det, b, nullptr, 1);
        if (error_id > 0)
            return;
        double db[144] = {};
        for (int32_t i = 0; i < 6; ++i)
            for (int32_t j = 0; j < 24; ++j)
                for (int32_t m = 0; m < 6; ++m)
                    db[i * 24 + j] += d[i * 6 + m] * b[m * 24 + j];
        for (int32_t i = 0; i < 24; ++i)
            for (int32_t j = 0; j < 24; ++j) {
                double sum = 0.0;
                for (int32_t m = 0; m < 6; ++m)
                    sum += b[m * 24 + i] * db[m * 24 + j];
                k[i * 24 + j] += sum * det;
            }
    }
}

void solid_self_weight_loads()
{
    if (gravity_factors[0] == 0.0 && gravity_factors[1] == 0.0 && gravity_factors[2] == 0.0)
        return;
    if (attached_to_floor)
        return;
    for (int32_t solid = 0; solid < solid_count; ++solid) {
        if (!is_active(solid))
            continue;
        const solid_record& rec = solid_data[solid];
        material_props props{};
        get_material_props(nullptr, -60000, rec.material, rec.material_type, &props);
        double density = props.unit_weight * density_unit_factor;
        double forces[24] = {};
        for (int32_t p = 0; p < 8; ++p) {
            double r, s, t, det = 0.0, terms[24];
            point_of(p, r, s, t);
            solid_shape(r, s, t, solid, rec.corners, det, nullptr, terms, 2);
            if (error_id > 0)
                return;
            for (int32_t i = 0; i < 24; ++i)
                forces[i] += terms[i] * density;
        }
        for (int32_t i = 0; i < 8; ++i) {
            int32_t joint = rec.corners[i];
            if (seismic_weight_gathering) {
                int32_t axis = global_params.vertical_axis;
                if (axis >= 1 && axis <= 3)
                    add_to_story_weight(forces[3 * i + axis - 1], joint, 0);
                continue;
            }
            if (!dof_table || !load_vector)
                continue;
            for (int32_t k = 0; k < 3; ++k) {
                int32_t equation = dof_table[joint - 1][k];
                if (equation > 0)
                    load_vector[equation - 1] += forces[3 * i + k];
            }
        }
    }
}

void solid_gauss_to_nodes(double* nodes_out, const double* gauss_stresses)
{
    const double root3 = std::sqrt(3.0);
    const double by_difference[4] = {(5.0 + 3.0 * root3) / 4.0, -(root3 + 1.0) / 4.0, (root3 - 1.0) / 4.0,
                                     (5.0 - 3.0 * root3) / 4.0};
    for (int32_t corner = 0; corner < 8; ++corner)
        for (int32_t c = 0; c < 6; ++c) {
            double sum = 0.0;
            for (int32_t p = 0; p < 8; ++p) {
                int32_t differ = 0;
                for (int32_t k = 0; k < 3; ++k)
                    differ += sign[corner][k] != sign[p][k] ? 1 : 0;
                sum += by_difference[differ] * gauss_stresses[p * 6 + c];
            }
            nodes_out[corner * 6 + c] = sum;
        }
}

void solid_point_stress(double r, double s, double t, const double* gauss_stresses, double* out)
{
    double weights[8], total = 0.0;
    for (int32_t p = 0; p < 8; ++p) {
        double pr, ps, pt;
        point_of(p, pr, ps, pt);
        double d2 = (r - pr) * (r - pr) + (s - ps) * (s - ps) + (t - pt) * (t - pt);
        if (d2 < 1e-8) {
            std::memcpy(out, gauss_stresses + p * 6, sizeof(double) * 6);
            return;
        }
        weights[p] = 1.0 / std::sqrt(d2);
        total += weights[p];
    }
    for (int32_t c = 0; c < 6; ++c) {
        double sum = 0.0;
        for (int32_t p = 0; p < 8; ++p)
            sum += weights[p] / total * gauss_stresses[p * 6 + c];
        out[c] = sum;
    }
}

double von_mises_stress(const double* s)
{
    double sum = (s[0] - s[1]) * (s[0] - s[1]) + (s[0] - s[2]) * (s[0] - s[2]) + (s[1] - s[2]) * (s[1] - s[2]) +
                 6.0 * (s[3] * s[3] + s[4] * s[4] + s[5] * s[5]);
    return std::sqrt(sum / 2.0);
}

void principal_stresses(double* stress, double* dir1, double* dir2, double* dir3)
{
    double values[3] = {}, vectors[3][3] = {};
    double* dirs[3] = {dir1, dir2, dir3};
    stress[6] = stress[7] = stress[8] = 0.0;
    for (double* d : dirs)
        d[0] = d[1] = d[2] = 0.0;
    const double sx = stress[0], sy = stress[1], sz = stress[2];
    const double txy = stress[3], tyz = stress[4], tzx = stress[5];
    const bool xy = txy * txy >= 1e-8, yz = tyz * tyz >= 1e-8, zx = tzx * tzx >= 1e-8;
    if (!xy && !yz && !zx) {
        for (int32_t k = 0; k < 3; ++k) {
            values[k] = stress[k];
            vectors[k][k] = 1.0;
        }
    } else if (int32_t(xy) + int32_t(yz) + int32_t(zx) == 1) {
        // One shear couples normal stresses a and b; axis c stays principal.
        int32_t a = 0, b = 1, c = 2;
        double tau = txy;
        if (yz)
            a = 1, b = 2, c = 0, tau = tyz;
        if (zx)
            a = 2, b = 0, c = 1, tau = tzx;
        double sa = stress[a], sb = stress[b];
        double centre = (sa + sb) / 2.0, half = (sa - sb) / 2.0;
        double radius = std::sqrt(half * half + tau * tau);
        double theta = half * half < 1e-8 ? (sa >= 0.0 ? -M_PI / 4.0 : M_PI / 4.0) : std::atan(2.0 * tau / (sa - sb)) / 2.0;
        double along = centre + half * std::cos(2.0 * theta) + tau * std::sin(2.0 * theta);
        if (!(std::fabs(along - (centre + radius)) < std::fabs(along - (centre - radius))))
            theta += M_PI / 2.0;
        values[0] = centre + radius;
        vectors[0][a] = std::cos(theta);
        vectors[0][b] = std::sin(theta);
        values[1] = centre - radius;
        vectors[1][a] = -std::sin(theta);
        vectors[1][b] = std::cos(theta);
        values[2] = stress[c];
        vectors[2][c] = 1.0;
    } else {
        const double a1 = -(sx + sy + sz);
        const double a2 = sx * sy + sy * sz + sz * sx - txy * txy - tyz * tyz - tzx * tzx;
        const double det = sx * (sy * sz - tyz * tyz) - txy * (txy * sz - tyz * tzx) + tzx * (txy * tyz - sy * tzx);
        const double a3 = -det;
        auto f = [&](double l) { return ((l + a1) * l + a2) * l + a3; };
        auto df = [&](double l) { return (3.0 * l + 2.0 * a1) * l + a2; };
        double root = std::max({sx, sy, sz});
        if (std::fabs(df(root)) < 1e-8)
            root += 1.0;
        bool converged = false;
        for (int32_t step = 0; step < 200; ++step) {
            double slope = df(root);
            if (std::fabs(slope) < 1e-8) {
                converged = true;
                break;
            }
            double change = f(root) / slope;
            root -= change;
            if (std::fabs(change) < 0.001 * std::fabs(root)) {
                converged = true;
                break;
            }
        }
        if (!converged)
            return;
        double b1, b0;
        if (std::fabs(root) < 1e-8)
            b1 = a1, b0 = a2;
        else
            b1 = a1 + root, b0 = -a3 / root;
        double disc = b1 * b1 - 4.0 * b0;
        if (disc < 0.0)
            return;
        values[0] = root;
        values[1] = (-b1 + std::sqrt(disc)) / 2.0;
        values[2] = (-b1 - std::sqrt(disc)) / 2.0;
        const double tensor[3][3] = {{sx, txy, tzx}, {txy, sy, tyz}, {tzx, tyz, sz}};
        for (int32_t k = 0; k < 3; ++k) {
            if (std::fabs(values[k]) < 1e-8)
                continue;
            double m[3][3];
            for (int32_t i = 0; i < 3; ++i)
                for (int32_t j = 0; j < 3; ++j)
                    m[i][j] = tensor[i][j] - (i == j ? values[k] : 0.0);
            // The cofactors of the first row: a vector the other two rows are orthogonal to.
            double v[3] = {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[1][2] * m[2][0] - m[1][0] * m[2][2],
                           m[1][0] * m[2][1] - m[1][1] * m[2][0]};
            double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            if (length < 1e-8)
                return;
            for (int32_t i = 0; i < 3; ++i)
                vectors[k][i] = v[i] / length;
        }
    }
    int32_t index[3] = {0, 1, 2};
    double sorted[3] = {values[0], values[1], values[2]};
    max_sort_with_index(3, sorted, index);
    for (int32_t k = 0; k < 3; ++k) {
        stress[6 + k] = sorted[k];
        if (vectors[index[k]][0] != 0.0 || vectors[index[k]][1] != 0.0 || vectors[index[k]][2] != 0.0)
            angles_of(vectors[index[k]], dirs[k]);
    }
}

void solid_element_stresses(int32_t solid, int32_t to_caller, force_result* element_result,
                            solid_node_stress* node_stress)
{
    const solid_record& rec = solid_data[solid];
    double u[24] = {};
    for (int32_t i = 0; i < 8; ++i)
        for (int32_t k = 0; k < 3; ++k) {
            int32_t equation = dof_table ? dof_table[rec.corners[i] - 1][k] : 0;
            u[3 * i + k] = equation > 0 && load_vector ? load_vector[equation - 1] : 0.0;
        }
    double at_points[48];
    if (!gauss_stresses(solid, u, at_points))
        return;
    double centre[6];
    solid_point_stress(0.0, 0.0, 0.0, at_points, centre);
    const double unit = unit_factor_or_one(factor_slot_stresses);
    solid_node_stress* corners_into = to_caller ? node_stress : nullptr;
    if (!to_caller && current_combination >= 0 && size_t(current_combination) < solid_node_stresses.size())
        corners_into = solid_node_stresses[size_t(current_combination)].data();
    if (!envelope_solution_active && corners_into) {
        double corners[48];
        solid_gauss_to_nodes(corners, at_points);
        for (int32_t i = 0; i < 8; ++i) {
            double s[10];
            std::memcpy(s, corners + i * 6, sizeof(double) * 6);
            double d1[3], d2[3], d3[3];
            principal_stresses(s, d1, d2, d3);
            s[9] = von_mises_stress(s);
            solid_node_stress& record = corners_into[rec.corners[i] - 1];
            for (int32_t k = 0; k < 10; ++k)
                record.values[k] += s[k] / unit;
            record.count += 1;
        }
    }
    for (double& value : centre)
        if (value * value < 1e-8)
            value = 0.0;
    const int32_t status = is_active(solid) && !(rec.solid_flags & excluded_bit) ? 1 : 2;
    force_result* element = element_result;
    if (!to_caller) {
        std::vector<force_result>& rows = combination_rows(solid_element_results);
        if (size_t(solid) >= rows.size())
            return;
        element = &rows[size_t(solid)];
    }
    if (!element)
        return;
    element->header = {solid, status, -1};
    for (int32_t k = 0; k < 6; ++k)
        element->values[k] = to_caller ? centre[k] : centre[k] / unit;
    if (to_caller)
        return;
    std::vector<solid_principal_result>& principals = combination_rows(solid_principal_results);
    if (size_t(solid) >= principals.size())
        return;
    double s[10];
    std::memcpy(s, centre, sizeof centre);
    double dirs[3][3];
    principal_stresses(s, dirs[0], dirs[1], dirs[2]);
    solid_principal_result& principal = principals[size_t(solid)];
    principal.header = {solid, status, -1};
    principal.values[0] = s[6] / unit;
    principal.values[1] = s[7] / unit;
    principal.values[2] = s[8] / unit;
    principal.values[3] = von_mises_stress(s) / unit;
    for (int32_t axis = 0; axis < 3; ++axis)
        for (int32_t k = 0; k < 3; ++k)
            principal.values[4 + axis * 3 + k] = dirs[axis][k];
}

void solid_results()
{
    if (current_combination < 0)
        return;
    std::vector<force_result>& elements = combination_rows(solid_element_results);
    std::vector<solid_principal_result>& principals = combination_rows(solid_principal_results);
    elements.assign(size_t(solid_count) + 5, force_result{});
    principals.assign(size_t(solid_count) + 5, solid_principal_result{});
    for (force_result& r : elements)
        init_solid_element_result(&r);
    for (solid_principal_result& r : principals)
        init_solid_principal_result(&r);
    std::vector<solid_node_stress>& nodes = combination_rows(solid_node_stresses);
    nodes.clear();
    if (!envelope_solution_active) {
        nodes.assign(size_t(joint_count), solid_node_stress{});
        for (solid_node_stress& r : nodes)
            init_solid_node_stress(&r);
    }
    progress().set_text(progress_line::step, "Calculate Solid Results...");
    progress().begin_stage(solid_count / 3);
    for (int32_t solid = 0; solid < solid_count; ++solid) {
        if (solid % 3 == 0) {
            progress().step();
            if (pump_messages_check_cancel())
                return;
        }
        if (is_active(solid)) {
            solid_element_stresses(solid, 0, nullptr, nullptr);
            if (error_id > 0)
                return;
        } else {
            elements[size_t(solid)].header.item = solid;
            principals[size_t(solid)].header.item = solid;
        }
    }
    for (solid_node_stress& record : nodes)
        if (record.count > 1)
            for (double& value : record.values)
                value /= record.count;
}
