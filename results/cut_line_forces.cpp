#include "results/cut_line_forces.h"

#include <algorithm>
#include <cmath>

#include "analysis/frame_station_results.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "model/section_lookup.h"
#include "results/cut_geometry.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"

namespace {

double side_of(const design_cut& cut, const double p[3])
{
    return vec3_dot(cut.axis_2, p) + cut.plane_constant;
}

struct running_sum {
    double f[3] = {0, 0, 0}, m[3] = {0, 0, 0};
    double s = 0.0, sx[3] = {0, 0, 0};
    // A force and moment acting at point q, with weight w in the centroid.
    void take(const double force[3], const double moment[3], const double q[3], double w)
    {
        double qf[3];
        vec3_cross(q, force, qf);
        for (int32_t k = 0; k < 3; ++k) {
            f[k] += force[k];
            m[k] += moment[k] + qf[k];
            sx[k] += w * q[k];
        }
        s += w;
    }
};

void add_member(const design_cut& cut, const cut_plane& plane, const cut_line_member& member, running_sum& sum)
{
    if (member.sections.empty())
        return;
    if (side_of(cut, member.a) < cut_tolerance && side_of(cut, member.b) < cut_tolerance)
        return;
    const double t = vec3_compute(member.a, member.b, plane);
    if (t == -1.0)
        return;
    double x[3], y[3], z[3];
    for (int32_t k = 0; k < 3; ++k)
        x[k] = member.x[k], y[k] = member.y[k], z[k] = member.z[k];
    // The axes turn to face the part that is taken away; a member in the plane carries nothing.
    const double along = vec3_dot(x, cut.axis_2);
    const double sign = std::fabs(along) < 1e-12 ? 0.0 : along > 0.0 ? -1.0 : 1.0;
    for (int32_t k = 0; k < 3; ++k)
        x[k] *= sign, y[k] *= sign, z[k] *= sign;
    int32_t i, j;
    double fraction;
    member_section_span(t, static_cast<int32_t>(member.sections.size()), &i, &j, &fraction);
    double v[6];
    for (int32_t k = 0; k < 6; ++k) {
        const double a = member.sections[static_cast<size_t>(i)][static_cast<size_t>(k)];
        const double b = member.sections[static_cast<size_t>(j)][static_cast<size_t>(k)];
        v[k] = a + (b - a) * fraction;
    }
    double force[3], moment[3], q[3];
    for (int32_t k = 0; k < 3; ++k) {
        force[k] = -(v[0] * x[k] + v[1] * y[k] + v[2] * z[k]);
        moment[k] = -(v[3] * x[k] + v[4] * y[k] + v[5] * z[k]);
        q[k] = member.a[k] + (member.b[k] - member.a[k]) * t;
    }
    sum.take(force, moment, q, std::fabs(vec3_dot(x, cut.axis_2)) * member.area);
}

void add_plate(const design_cut& cut, const cut_plane& plane, const cut_line_plate& plate, running_sum& sum)
{
    const int32_t n = plate.corner_count == 3 ? 3 : 4;
    // The distinct points where the plane crosses the edges: the chord through the plate.
    double points[4][3];
    int32_t found = 0;
    for (int32_t k = 0; k < n; ++k) {
        const double* p = plate.corners[k];
        const double* q = plate.corners[(k + 1) % n];
        const double t = vec3_compute(p, q, plane);
        if (t == -1.0)
            continue;
        double c[3];
        for (int32_t i = 0; i < 3; ++i)
            c[i] = p[i] + (q[i] - p[i]) * t;
        bool merged = false;
        for (int32_t m = 0; m < found && !merged; ++m)
            merged = std::fabs(points[m][0] - c[0]) <= cut_tolerance && std::fabs(points[m][1] - c[1]) <= cut_tolerance &&
                     std::fabs(points[m][2] - c[2]) <= cut_tolerance;
        if (!merged && found < 4) {
            for (int32_t i = 0; i < 3; ++i)
                points[found][i] = c[i];
            ++found;
        }
    }
    if (found == 0)
        return;
    const double* first = points[0];
    const double* last = points[found - 1];
    double centre[3], chord[3];
    for (int32_t i = 0; i < 3; ++i) {
        centre[i] = (first[i] + last[i]) / 2.0;
        chord[i] = last[i] - first[i];
    }
    double force[3] = {0, 0, 0}, moment[3] = {0, 0, 0};
    for (int32_t k = 0; k < n; ++k) {
        // A corner within the tolerance of the plane counts with the negative side.
        if (side_of(cut, plate.corners[k]) <= cut_tolerance)
            continue;
        const double arm[3] = {plate.corners[k][0] - centre[0], plate.corners[k][1] - centre[1],
                               plate.corners[k][2] - centre[2]};
        double turn[3];
        vec3_cross(arm, plate.forces[k], turn);
        for (int32_t i = 0; i < 3; ++i) {
            force[i] -= plate.forces[k][i];
            moment[i] -= plate.moments[k][i] + turn[i];
        }
    }
    const double width = std::sqrt(vec3_dot(chord, chord));
    sum.take(force, moment, centre, std::max(width, cut_tolerance));
}

}  // namespace

void member_section_span(double t, int32_t count, int32_t* i, int32_t* j, double* fraction)
{
    const int32_t last = std::max(count - 1, 0);
    const double u = t * last;
    *i = std::clamp(static_cast<int32_t>(std::floor(u)), 0, last);
    *j = std::clamp(static_cast<int32_t>(std::ceil(u)), 0, last);
    *fraction = std::clamp(u - *i, 0.0, 1.0);
}

cut_line_resultant sum_cut_line_forces(const design_cut& cut, const std::vector<cut_line_member>& members,
                                       const std::vector<cut_line_plate>& plates)
{
    const cut_plane plane{cut.axis_2[0], cut.axis_2[1], cut.axis_2[2], cut.plane_constant};
    running_sum sum;
    for (const cut_line_member& member : members)
        add_member(cut, plane, member, sum);
    for (const cut_line_plate& plate : plates)
        add_plate(cut, plane, plate, sum);
    cut_line_resultant r{};
    if (sum.s == 0.0)
        return r;
    r.found = 1;
    for (int32_t k = 0; k < 3; ++k)
        r.centroid[k] = sum.sx[k] / sum.s;
    double cf[3], m[3];
    vec3_cross(r.centroid, sum.f, cf);
    for (int32_t k = 0; k < 3; ++k)
        m[k] = sum.m[k] - cf[k];
    const double* axes[3] = {cut.axis_1, cut.axis_2, cut.axis_3};
    for (int32_t k = 0; k < 3; ++k) {
        r.forces[k] = vec3_dot(sum.f, axes[k]);
        r.moments[k] = vec3_dot(m, axes[k]);
    }
    return r;
}

void store_cut_line_resultant(design_cut& cut, const cut_line_resultant& r)
{
    const double q[6] = {r.forces[1], r.forces[0], r.forces[2], r.moments[1], r.moments[0], r.moments[2]};
    for (int32_t k = 0; k < 6; ++k) {
        cut.force_envelope[k][0] = std::max(0.0, q[k]);
        cut.force_envelope[k][1] = std::min(0.0, q[k]);
    }
    for (int32_t k = 0; k < 3; ++k)
        cut.centroid[k] = r.centroid[k];
}

std::vector<cut_line_member> frame_cut_line_members(int32_t combination, const uint8_t* shown)
{
    std::vector<cut_line_member> members;
    const double length = length_unit_factor;
    const double force = unit_factor_or_one(factor_slot_forces), moment = unit_factor_or_one(factor_slot_moments);
    const double dimension = unit_factor_or_one(factor_slot_dimensions);
    for (int32_t row = 0; bm_data && row < member_count; ++row) {
        const member_record& m = bm_data[row];
        if (!(m.member_flags & 2) || (shown && (!(shown[row] & 1) || (shown[row] & 2))))
            continue;
        if (m.i_joint < 1 || m.i_joint > joint_count || m.j_joint < 1 || m.j_joint > joint_count)
            continue;
        if (!station_forces_of(combination, row, 0))
            continue;
        cut_line_member c{};
        const joint_record& a = joint_data[m.i_joint - 1];
        const joint_record& b = joint_data[m.j_joint - 1];
        c.a[0] = a.x * length, c.a[1] = a.y * length, c.a[2] = a.z * length;
        c.b[0] = b.x * length, c.b[1] = b.y * length, c.b[2] = b.z * length;
        element_local_axes(row, 1, c.x, c.y, c.z);
        int32_t type = 0, material = 0, shape = 0;
        section_props section{};
        get_member_section(nullptr, row, &type, &material, &shape, &section);
        c.area = section.area * dimension * dimension;
        for (int32_t s = 0; s < member_result_stations; ++s) {
            const member_station_forces* f = station_forces_of(combination, row, s);
            if (!f)
                break;
            c.sections.push_back({f->axial * force, f->shear_y * force, f->shear_z * force, f->torque * moment,
                                  f->moment_yy * moment, f->moment_zz * moment});
        }
        members.push_back(std::move(c));
    }
    return members;
}
