#include "analysis/fnd_assembly_beam.h"

#include "analysis/fnd_assembly.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_dof_work.h"
#include "analysis/fnd_member_axes.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/section_lookup.h"
#include "model/table_basics.h"
#include "sections/shape_props.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void (*fnd_beam_stiffness_props_of)(int32_t row, fnd_beam_stiffness_props* props) = rectangular_beam_props;

namespace {

template <typename T>
void moduli_of(const T* table, int32_t count, int32_t index, double* e, double* g, double* nu)
{
    if (!table || index < 0 || index >= count)
        return;
    *e = table[index].elastic_modulus;
    *g = table[index].shear_modulus;
    *nu = table[index].poisson;
}

// Saint-Venant torsion constant of a solid rectangle.
double rectangle_torsion(double b, double h)
{
    const double a = std::max(b, h), c = std::min(b, h);
    if (a <= 0)
        return 0;
    const double r = c / a;
    return a * c * c * c * (1.0 / 3.0 - 0.21 * r * (1.0 - r * r * r * r / 12.0));
}

bool valid_point(int32_t number) { return number >= 1 && number <= fnd_point_count; }

}  // namespace

int32_t fnd_beam_section(int32_t row, section_props* section)
{
    *section = section_props{};
    if (row < 0 || row >= fnd_beam_count)
        return -1;
    // The shape field is fixed width and need not be terminated.
    char name[label_size + 1] = {};
    std::memcpy(name, fnd_beams[row].shape, label_size);
    int32_t type = -1, family = -1;
    get_shape_props(name, &type, &family, section, 0.0);
    if (type < 0)
        *section = section_props{};
    return type;
}

void rectangular_beam_props(int32_t row, fnd_beam_stiffness_props* props)
{
    *props = {};
    section_props section{};
    const int32_t shape = fnd_beam_section(row, &section);
    if (shape < 0)
        return;
    const fnd_beam& beam = fnd_beams[row];
    double e = 0, g = 0, nu = 0;
    if (beam.material_type == material_concrete)
        moduli_of(mat_conc_data, mat_conc_count, beam.material, &e, &g, &nu);
    else if (beam.material_type == material_general)
        moduli_of(mat_gen_data, mat_gen_count, beam.material, &e, &g, &nu);
    props->e = e * modulus_unit_factor;
    props->g = (g > 0 ? g : e / (2 * (1 + nu))) * modulus_unit_factor;
    const double h = section.dimensions[0];
    const double b = section.dimensions[1];
    if (shape == shape_concrete_round) {
        const double r2 = h * h / 4;
        props->area = M_PI * r2;
        props->iz = props->iy = M_PI * r2 * r2 / 4;
        props->j = 2 * props->iz;
        return;
    }
    props->area = b * h;
    props->iz = b * h * h * h / 12;
    props->iy = h * b * b * b / 12;
    props->j = rectangle_torsion(b, h);
}

void beam_segment_stiffness(const double axes[3][3], double length, const fnd_beam_stiffness_props& p,
                            double k[144])
{
    std::memset(k, 0, sizeof(double) * 144);
    if (length <= 0)
        return;
    const double L = length, L2 = L * L, L3 = L2 * L;
    double local[12][12] = {};
    auto put = [&](int r, int c, double v) { local[r][c] = local[c][r] = v; };
    const double a = p.e * p.area / L, t = p.g * p.j / L;
    put(0, 0, a), put(6, 6, a), put(0, 6, -a);
    put(3, 3, t), put(9, 9, t), put(3, 9, -t);
    // Bending in the local x-y plane (v, rotation about z).
    const double z12 = 12 * p.e * p.iz / L3, z6 = 6 * p.e * p.iz / L2, z4 = 4 * p.e * p.iz / L, z2 = z4 / 2;
    put(1, 1, z12), put(7, 7, z12), put(1, 7, -z12);
    put(1, 5, z6), put(1, 11, z6), put(5, 7, -z6), put(7, 11, -z6);
    put(5, 5, z4), put(11, 11, z4), put(5, 11, z2);
    // Bending in the local x-z plane (w, rotation about y).
    const double y12 = 12 * p.e * p.iy / L3, y6 = 6 * p.e * p.iy / L2, y4 = 4 * p.e * p.iy / L, y2 = y4 / 2;
    put(2, 2, y12), put(8, 8, y12), put(2, 8, -y12);
    put(2, 4, -y6), put(2, 10, -y6), put(4, 8, y6), put(8, 10, y6);
    put(4, 4, y4), put(10, 10, y4), put(4, 10, y2);

    // K = T^T k T with T four copies of the axes (local = axes * global).
    double kt[12][12] = {};
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            double s = 0;
            for (int m = 0; m < 3; ++m)
                s += local[r][(c / 3) * 3 + m] * axes[m][c % 3];
            kt[r][c] = s;
        }
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            double s = 0;
            for (int m = 0; m < 3; ++m)
                s += axes[m][r % 3] * kt[(r / 3) * 3 + m][c];
            k[r * 12 + c] = s;
        }
}

int32_t assemble_member_stiffness(int32_t beam)
{
    fnd_beam_stiffness_props props{};
    fnd_beam_stiffness_props_of(beam, &props);
    double axes[3][3];
    member_local_axes(beam, axes_kind_beam, axes[0], axes[1], axes[2]);
    beam_point_lists lists;
    const int32_t listed = lists.list(beam);
    double k[144];
    int32_t entries[12];
    for (int32_t s = 0; s + 1 < listed; ++s) {
        const int32_t p = lists.points[s], q = lists.points[s + 1];
        if (!valid_point(p) || !valid_point(q))
            continue;
        const fnd_point& a = fnd_points[p - 1];
        const fnd_point& b = fnd_points[q - 1];
        const double length = std::hypot(a.z - b.z, a.x - b.x) * length_unit_factor;
        beam_segment_stiffness(axes, length, props, k);
        for (int32_t d = 0; d < 6; ++d) {
            entries[d] = fnd_nodedof[p - 1][d];
            entries[6 + d] = fnd_nodedof[q - 1][d];
        }
        const int32_t status = add_element_stiffness(12, entries, k);
        if (status < 0)
            return status;
    }
    return 0;
}
