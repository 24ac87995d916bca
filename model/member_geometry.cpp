#include "model/member_geometry.h"

#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/geometry_helpers.h"
#include "model/plane_geometry.h"
#include "model/section_lookup.h"
#include "model/small_geometry.h"
#include "settings/fnd_mesh_settings.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"
#include "walls/wall_panel_corners.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

const joint_record* joint_at(int32_t number)
{
    if (!joint_data || number < 1 || number > joint_count)
        return nullptr;
    return &joint_data[number - 1];
}

void set_zero(double v[3])
{
    v[0] = v[1] = v[2] = 0.0;
}

void difference(const joint_record& a, const joint_record& b, double out[3])
{
    out[0] = b.x - a.x;
    out[1] = b.y - a.y;
    out[2] = b.z - a.z;
}

void cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

void member_length(int32_t member, double* length)
{
    if (!length)
        return;
    *length = 0.0;
    if (!bm_data || member < 0 || member >= member_count)
        return;
    const joint_record* i = joint_at(bm_data[member].i_joint);
    const joint_record* j = joint_at(bm_data[member].j_joint);
    if (i && j)
        *length = dist_3d(i->x, i->y, i->z, j->x, j->y, j->z);
}

namespace {

// A stored offset below -0.1 names (as its one's complement) the member whose half depth it is;
// any other is a section dimension.
double end_offset(double stored)
{
    if (stored < -0.1) {
        const int32_t other = ~static_cast<int32_t>(stored);
        if (other < 0 || other >= member_count)
            return 0.0;
        int32_t type = 0, index = 0, shape = 0;
        section_props section{};
        get_member_section(nullptr, other, &type, &index, &shape, &section);
        return section.dimensions[0] / (2.0 * length_unit_factor);
    }
    return stored * section_dimension_factor / length_unit_factor;
}

}  // namespace

void member_end_offsets(int32_t member, double* i_offset, double* j_offset)
{
    double i = 0.0, j = 0.0;
    if (bm_data && member >= 0 && member < member_count) {
        i = end_offset(bm_data[member].i_offset);
        j = end_offset(bm_data[member].j_offset);
    }
    if (i_offset)
        *i_offset = i;
    if (j_offset)
        *j_offset = j;
}

namespace {

// First boundary row of each joint, so that looking up every point of a large mesh is not a scan
// of the table per point. Rows appended since the last look-up are added to it; a smaller count
// or another table builds it afresh. A row found through it is checked against the table (a row
// that no longer matches rebuilds it), and a joint it does not know is still searched for, so
// edits of the table in place never give a wrong answer.
struct boundary_index {
    const boundary_record* table = nullptr;
    int32_t count = -1;
    std::vector<int32_t> first_row;  // by joint number, -1 none

    void add_rows(int32_t from, int32_t to)
    {
        for (int32_t row = from; row < to; ++row) {
            const int32_t j = table[row].joint;
            if (j < 1)
                continue;
            if (static_cast<size_t>(j) >= first_row.size())
                first_row.resize(static_cast<size_t>(j) + 1, -1);
            if (first_row[static_cast<size_t>(j)] < 0)
                first_row[static_cast<size_t>(j)] = row;
        }
        count = to;
    }

    void build(const boundary_record* rows, int32_t n)
    {
        table = rows;
        first_row.clear();
        add_rows(0, n);
    }

    int32_t indexed(int32_t number) const
    {
        return number >= 1 && static_cast<size_t>(number) < first_row.size() ? first_row[static_cast<size_t>(number)]
                                                                              : -1;
    }

    int32_t find(const boundary_record* rows, int32_t n, int32_t number, bool trusted = false)
    {
        if (!rows)
            return -1;
        if (rows != table || n < count || count < 0)
            build(rows, n);
        else if (n > count)
            add_rows(count, n);
        int32_t row = indexed(number);
        if (row >= 0 && rows[row].joint != number) {
            build(rows, n);
            row = indexed(number);
        }
        if (row >= 0 || trusted)
            return row;
        for (int32_t r = 0; rows && r < n; ++r)
            if (rows[r].joint == number) {
                build(rows, n);
                return r;
            }
        return -1;
    }
};

boundary_index fnd_boundary_index, frame_boundary_index;
int32_t fnd_lookup_scopes = 0;

}  // namespace

fnd_boundary_lookup_scope::fnd_boundary_lookup_scope()
{
    if (fnd_lookup_scopes++ == 0)
        fnd_boundary_index.build(fnd_boundary_codes, fnd_boundary_record_count);
}

fnd_boundary_lookup_scope::~fnd_boundary_lookup_scope()
{
    --fnd_lookup_scopes;
}

void find_joint_boundary(int32_t joint, int32_t* position, int32_t foundation)
{
    if (!position)
        return;
    const bool in_foundation = foundation != 0 || product_variant == 3;
    *position = in_foundation ? fnd_boundary_index.find(fnd_boundary_codes, fnd_boundary_record_count, joint + 1,
                                                        fnd_lookup_scopes > 0)
                              : frame_boundary_index.find(boundary_codes, boundary_record_count, joint + 1);
}

void beam_plan_length(int32_t row, double* length)
{
    if (!length)
        return;
    *length = 0.0;
    if (row < 0 || row >= fnd_beam_count)
        return;
    const int32_t a = fnd_beams[row].start_point;
    const int32_t b = fnd_beams[row].end_point;
    if (a < 1 || b < 1 || a > fnd_point_count || b > fnd_point_count)
        return;
    *length = dist_2d(fnd_points[a - 1].x, fnd_points[a - 1].z, fnd_points[b - 1].x,
                      fnd_points[b - 1].z);
}

int32_t element_axes_first_joint = 0;
int32_t element_axes_second_joint = 0;
int32_t element_axes_axis_code = 'Z';
int32_t element_axes_joints[3] = {0, 0, 0};

namespace {

using normalizer = void (*)(double v[3]);

bool is_zero(const double v[3]) { return v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0; }


// x from I to J; z from a usable K (not on the member line), else by the default rule; y = z x x.
// Returns false, with y and z zero, for an element of no length.
bool axes_from_joints(const joint_record& i, const joint_record& j, const joint_record* k, int32_t k_number,
                      int32_t i_number, int32_t j_number, normalizer normalize, double x[3], double z[3])
{
    difference(i, j, x);
    normalize(x);
    if (is_zero(x))
        return false;
    bool usable = false;
    if (k && k_number != i_number && k_number != j_number) {
        double toward_k[3];
        difference(i, *k, toward_k);
        normalize(toward_k);
        usable = !is_zero(toward_k) && !same_within_tolerance(toward_k, x, 1.0) &&
                 !same_within_tolerance(toward_k, x, -1.0);
        if (usable)
            cross(x, toward_k, z);
    }
    if (!usable)
        default_local_z(x, z);
    normalize(z);
    return true;
}

}  // namespace

bool same_within_tolerance(const double a[3], const double b[3], double sign)
{
    for (int32_t k = 0; k < 3; ++k)
        if (std::fabs(a[k] - sign * b[k]) > 1e-6)
            return false;
    return true;
}

void normalize_vector_plain(double v[3])
{
    const double d = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    if (d < small_value_threshold) {
        set_zero(v);
        return;
    }
    const double length = std::sqrt(d);
    for (int32_t k = 0; k < 3; ++k)
        v[k] /= length;
}

void default_local_z(const double x[3], double z[3])
{
    switch (global_params.member_orientation) {
    case 1:
        if (x[0] == 0.0 && x[1] == 0.0)
            z[0] = x[2], z[1] = 0.0, z[2] = 0.0;
        else
            z[0] = x[1], z[1] = -x[0], z[2] = 0.0;
        break;
    case 2:
        if (x[2] == 0.0 && x[1] == 0.0)
            z[0] = 0.0, z[1] = x[0], z[2] = 0.0;
        else
            z[0] = 0.0, z[1] = x[2], z[2] = -x[1];
        break;
    default:
        if (x[0] == 0.0 && x[2] == 0.0)
            z[0] = 0.0, z[1] = 0.0, z[2] = x[1];
        else
            z[0] = -x[2], z[1] = 0.0, z[2] = x[0];
        break;
    }
    if (product_variant == 1)
        z[0] = 0.0, z[1] = 0.0, z[2] = 1.0;
}

int32_t element_local_axes(int32_t element, int32_t kind, double x[3], double y[3], double z[3])
{
    if (product_variant == 0 || product_variant == 3)
        return 0;
    set_zero(x);
    set_zero(y);
    set_zero(z);
    int32_t i = 0, j = 0, k = 0;
    double angle = 0.0;
    switch (kind) {
    case 1:
        if (!bm_data || element < 0 || element >= member_count)
            return 0;
        i = bm_data[element].i_joint, j = bm_data[element].j_joint, k = bm_data[element].k_joint;
        angle = bm_data[element].rotate;
        break;
    case 2:
    case 3:
        if (!plate_data || element < 0 || element >= plate_count)
            return 0;
        i = plate_data[element].corners[kind == 2 ? 3 : 2];
        j = plate_data[element].corners[kind == 2 ? 2 : 1];
        k = plate_data[element].corners[0];
        break;
    case 4:
        i = element_axes_first_joint, j = element_axes_second_joint;
        break;
    case 5:
        i = element_axes_joints[0], j = element_axes_joints[1], k = element_axes_joints[2];
        break;
    case 7: wall_panel_corner_joints(element, &i, &j, &k); break;
    default: return 0;
    }
    const joint_record* ji = joint_at(i);
    const joint_record* jj = joint_at(j);
    if (!ji || !jj)
        return 0;
    const normalizer normalize = kind == 7 ? normalize_vector_plain : normalize_vector;
    if (!axes_from_joints(*ji, *jj, k > 0 ? joint_at(k) : nullptr, k, i, j, normalize, x, z)) {
        set_zero(x);
        return 0;
    }
    if (kind == 1 && angle != 0.0) {
        const double radians = angle * std::numbers::pi / 180.0;
        double turned[3];
        cross(x, z, turned);
        for (int32_t c = 0; c < 3; ++c)
            z[c] = z[c] * std::cos(radians) + turned[c] * std::sin(radians);
        normalize(z);
    }
    if (kind == 4) {
        int32_t code = element_axes_axis_code;
        if (code > 90)
            code -= 3;
        if (code == 'X')
            z[0] = x[1], z[1] = -x[0], z[2] = 0.0;
        else if (code == 'Y')
            z[0] = 0.0, z[1] = x[2], z[2] = -x[1];
        else if (code == 'Z')
            z[0] = -x[2], z[1] = 0.0, z[2] = x[0];
    }
    cross(z, x, y);
    normalize(y);
    return 0;
}

void member_draw_extents(int32_t, int32_t, int32_t, double* y_offset, double* z_offset)
{
    if (y_offset)
        *y_offset = 0.0;
    if (z_offset)
        *z_offset = 0.0;
}
