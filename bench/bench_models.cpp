#include "bench/bench_models.h"

#include "app/model_allocation.h"
#include "app/new_model.h"
#include "core/product_variant.h"
#include "commands/fnd_model_save.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "units/unit_factors.h"
#include "settings/global_params.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The mat: 100 ft across, 12 in thick, 3000 ksi concrete, soil of 0.1 kci.
constexpr double mat_side = 1200.0;
constexpr double mat_thickness = 12.0;
constexpr double concrete_modulus = 3000.0;
constexpr double concrete_poisson = 0.15;
constexpr double base_subgrade = 0.1;
constexpr int32_t columns_across = 6;  // column grid of point loads
constexpr int32_t dead_category = 1, live_category = 2, uplift_category = 3;

void set_label(char* label, size_t size, const char* prefix, int32_t number)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s%d", prefix, number);
    std::memset(label, ' ', size - 1);
    std::memcpy(label, text, std::min(std::strlen(text), size - 1));
    label[size - 1] = '\0';
}

int32_t add_point(double z, double x)
{
    fnd_point& p = fnd_points[fnd_point_count];
    init_fnd_point(&p);
    p.z = z;
    p.x = x;
    set_label(p.label, sizeof p.label, "P", fnd_point_count + 1);
    return ++fnd_point_count;
}

// The outline, counter-clockwise in (z, x): a square, or the square less its far quadrant.
int32_t outline(const bench_model_layout& layout, int32_t* points)
{
    const double s = layout.side, h = s / 2;
    if (!layout.l_shaped) {
        const double c[4][2] = {{0, 0}, {s, 0}, {s, s}, {0, s}};
        for (int32_t i = 0; i < 4; ++i)
            points[i] = add_point(c[i][0], c[i][1]);
        return 4;
    }
    const double c[6][2] = {{0, 0}, {s, 0}, {s, h}, {h, h}, {h, s}, {0, s}};
    for (int32_t i = 0; i < 6; ++i)
        points[i] = add_point(c[i][0], c[i][1]);
    return 6;
}

bool inside_mat(const bench_model_layout& layout, double z, double x)
{
    return !(layout.l_shaped && z > layout.side / 2 && x > layout.side / 2);
}

void add_region(double z0, double x0, double z1, double x1, double k)
{
    fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count];
    init_soil_region(&r);
    r.subgrade_modulus = k;
    r.allowable_bearing = 1.0;  // high: the benchmark measures, it does not check bearing
    r.point_count = 4;
    r.points[0] = add_point(z0, x0);
    r.points[1] = add_point(z1, x0);
    r.points[2] = add_point(z1, x1);
    r.points[3] = add_point(z0, x1);
    set_label(r.label, sizeof r.label, "SOIL", fnd_soil_region_count + 1);
    ++fnd_soil_region_count;
}

// One region a little larger than the mat, or a 4 x 4 grid whose moduli vary by a factor of 4.
void add_soil(const bench_model_layout& layout)
{
    const double s = layout.side, margin = 12.0;
    if (!layout.patchy_soil) {
        add_region(-margin, -margin, s + margin, s + margin, base_subgrade);
        return;
    }
    const int32_t grid = 4;
    const double step = (s + 2 * margin) / grid;
    for (int32_t i = 0; i < grid; ++i)
        for (int32_t j = 0; j < grid; ++j) {
            const double k = base_subgrade * (0.5 + 0.5 * ((i * 3 + j * 5) % 4));
            add_region(-margin + i * step, -margin + j * step, -margin + (i + 1) * step,
                       -margin + (j + 1) * step, k);
        }
}

void add_point_load(int32_t at, int32_t category, double magnitude)
{
    fnd_point_load& l = fnd_point_loads[fnd_point_load_count++];
    init_fnd_point_load(&l);
    l.point = at;
    l.direction = 'Y';
    l.magnitude = magnitude;
    l.category = category;
}

// Columns on a regular grid: dead and live load at each; at the corner column an upward load
// of the uplift category large enough to lift the soil around it.
void add_column_loads(const bench_model_layout& layout)
{
    const double step = layout.side / (columns_across + 1);
    for (int32_t i = 1; i <= columns_across; ++i)
        for (int32_t j = 1; j <= columns_across; ++j) {
            const double z = i * step, x = j * step;
            if (!inside_mat(layout, z, x))
                continue;
            const int32_t at = add_point(z, x);
            add_point_load(at, dead_category, 150.0);
            add_point_load(at, live_category, 80.0);
            if (i == 1 && j == 1)
                add_point_load(at, uplift_category, -400.0);
        }
}

void add_area_load(double z0, double x0, double z1, double x1, int32_t category, double magnitude)
{
    fnd_area_load& a = fnd_area_loads[fnd_area_load_count];
    init_fnd_area_load(&a);
    a.category = category;
    a.magnitude = magnitude;
    a.direction = 'Y';
    a.point_count = 4;
    a.points[0] = add_point(z0, x0);
    a.points[1] = add_point(z1, x0);
    a.points[2] = add_point(z1, x1);
    a.points[3] = add_point(z0, x1);
    set_label(a.label, sizeof a.label, "AREA", fnd_area_load_count + 1);
    ++fnd_area_load_count;
}

void add_combination(const char* label, const int32_t* categories, const double* factors, int32_t count)
{
    fnd_load_combination& lc = fnd_LC_data[fnd_LC_count++];
    init_fnd_load_combination(&lc);
    std::memset(lc.label, ' ', sizeof lc.label);
    std::memcpy(lc.label, label, std::strlen(label));
    lc.solve = 1;
    lc.service = 1;
    for (int32_t i = 0; i < count; ++i) {
        lc.categories[i] = categories[i];
        lc.factors[i] = factors[i];
    }
}

}  // namespace

bench_model_layout bench_layout_for(int32_t target_points, int32_t l_shaped, int32_t patchy_soil)
{
    bench_model_layout layout{};
    std::snprintf(layout.name, sizeof layout.name, "%s_%s_%d", l_shaped ? "L" : "square", patchy_soil ? "patchy" : "uniform",
                  target_points);
    layout.l_shaped = l_shaped;
    layout.patchy_soil = patchy_soil;
    layout.target_points = target_points;
    layout.side = mat_side;
    // A square grid of m x m cells has (m + 1)^2 points; the L keeps three quarters of them.
    const double share = l_shaped ? 0.75 : 1.0;
    const double cells = std::sqrt(target_points / share) - 1.0;
    layout.mesh_size = mat_side / (cells > 1 ? cells : 1);
    return layout;
}

int32_t build_bench_model(const bench_model_layout& layout)
{
    product_variant = 3;
    reset_unit_factors();
    startup_allocate_model();
    clear_model();
    global_params.fnd_mesh_size = layout.mesh_size;

    concrete_material& c = mat_conc_data[0];
    c.elastic_modulus = concrete_modulus;
    c.poisson = concrete_poisson;
    c.shear_modulus = concrete_modulus / (2 * (1 + concrete_poisson));
    if (mat_conc_count < 1)
        mat_conc_count = 1;

    fnd_slab& s = fnd_slabs[fnd_slab_count];
    init_fnd_slab_item(&s);
    s.point_count = outline(layout, s.points);
    s.thickness = mat_thickness;
    s.material = 0;
    set_label(s.label, sizeof s.label, "MAT", 1);
    ++fnd_slab_count;

    add_soil(layout);
    add_column_loads(layout);
    // A storage area and a strip of partition load.
    const double q = layout.side / 4;
    add_area_load(0.1 * q, 0.1 * q, 1.6 * q, 1.6 * q, live_category, 0.002);
    add_area_load(0.1 * q, 2.2 * q, 1.9 * q, 1.9 * q + 30, dead_category, 0.001);

    const int32_t dl[1] = {dead_category};
    const double dl_f[1] = {1.0};
    add_combination("DL", dl, dl_f, 1);
    const int32_t dll[2] = {dead_category, live_category};
    const double dll_f[2] = {1.0, 1.0};
    add_combination("DL+LL", dll, dll_f, 2);
    const int32_t up[2] = {dead_category, uplift_category};
    const double up_f[2] = {0.6, 1.0};
    add_combination("0.6DL+UPLIFT", up, up_f, 2);
    return fnd_point_count;
}

int32_t write_bench_model(const bench_model_layout& layout, const std::string& path)
{
    build_bench_model(layout);
    return write_fnd_model_file(path.c_str(), 0, nullptr, nullptr, nullptr);
}
