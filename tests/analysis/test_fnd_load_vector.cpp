// The load vector of a combination: area loads clipped to the slab plates, self weight, and whole
// mats through the real solution chain. Kip-inch units (every unit factor 1).
#include "test_fnd_boundary_fixture.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_load_vector.h"
#include "analysis/frame_solution_state.h"
#include "core/warning_log.h"
#include "model/material_tables.h"
#include "model/table_basics.h"
#include "sparse_solver/plate_self_weight.h"
#include "units/unit_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct plan_corner {
    double z;
    double x;
};

class AreaLoads : public fnd_boundary_test {
protected:
    std::vector<int32_t> dofs;
    std::vector<double> loads;

    void SetUp() override
    {
        fnd_boundary_test::SetUp();
        init_fnd_load_combination(&fnd_LC_data[0]);
        combination_entry(0, 2, 1.5);
        fnd_LC_count = 1;
        current_combination = 0;
        clear_all_warning_logs();
    }
    void TearDown() override
    {
        fnd_nodedof = nullptr;
        fnd_num_equations = 0;
        clear_all_warning_logs();
        fnd_boundary_test::TearDown();
    }
    void combination_entry(int32_t entry, int32_t category, double factor)
    {
        fnd_LC_data[0].categories[entry] = category;
        fnd_LC_data[0].factors[entry] = factor;
    }
    // 2 x 2 plates of 4 x 4 over [0,8] x [0,8]; points 1..9 row by row (z fastest).
    void mesh_grid()
    {
        for (int32_t i = 0; i < 3; ++i)
            for (int32_t j = 0; j < 3; ++j)
                point(4.0 * j, 4.0 * i);
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < 2; ++j) {
                const int32_t a = 3 * i + j + 1;
                plate(a, a + 1, a + 4, a + 3);
                fnd_plate_data[fnd_plate_count - 1].thickness = 12;
                fnd_plate_data[fnd_plate_count - 1].material_type = material_concrete;
                fnd_plate_data[fnd_plate_count - 1].material = 0;
            }
    }
    void area_load(const std::vector<plan_corner>& corners, double pressure, int32_t category,
                   const char* label)
    {
        fnd_area_load& l = fnd_area_loads[fnd_area_load_count++];
        init_fnd_area_load(&l);
        std::memset(l.label, ' ', sizeof l.label);
        std::memcpy(l.label, label, std::strlen(label));
        l.magnitude = pressure;
        l.category = category;
        l.point_count = 0;
        for (const plan_corner& c : corners)
            l.points[l.point_count++] = point(c.z, c.x);
    }
    // Every direction of every point free: equation 6 (n - 1) + d + 1.
    void run()
    {
        dofs.assign((size_t)fnd_point_count * 6, 0);
        for (int32_t i = 0; i < fnd_point_count * 6; ++i)
            dofs[(size_t)i] = i + 1;
        fnd_nodedof = reinterpret_cast<int32_t(*)[6]>(dofs.data());
        fnd_num_equations = 6 * fnd_point_count;
        loads.assign((size_t)fnd_num_equations + 100, 0.0);
        calc_loads_into(loads.data());
    }
    double y_at(int32_t point) const { return loads[(size_t)(6 * (point - 1) + 1)]; }
    // Resultant of the Y entries and its plan position.
    void resultant(double* force, double* z, double* x) const
    {
        double f = 0, mz = 0, mx = 0, other = 0;
        for (int32_t p = 1; p <= fnd_point_count; ++p) {
            f += y_at(p);
            mz += y_at(p) * fnd_points[p - 1].z;
            mx += y_at(p) * fnd_points[p - 1].x;
            for (int32_t d = 0; d < 6; ++d)
                if (d != 1)
                    other += std::fabs(loads[(size_t)(6 * (p - 1) + d)]);
        }
        EXPECT_EQ(other, 0.0);
        *force = f;
        *z = f != 0 ? mz / f : 0;
        *x = f != 0 ? mx / f : 0;
    }
    std::string warnings() const
    {
        std::string all;
        const warning_list& log = error_log_strings.foundation;
        for (int32_t i = 0; i < log.count; ++i)
            all += std::string(log.entries[i]) + "\n";
        return all;
    }
};

std::vector<plan_corner> box(double z0, double x0, double z1, double x1)
{
    return {{z0, x0}, {z1, x0}, {z1, x1}, {z0, x1}};
}

// Force = pressure x factor x overlap area, acting down at the overlap's centroid (the bilinear
// shares of each patch reproduce its centroid, so the resultant lands on the whole overlap's).
TEST_F(AreaLoads, force_is_pressure_times_overlap_at_its_centroid)
{
    struct row {
        const char* name;
        std::vector<plan_corner> outline;
        double pressure;
        int32_t category;
        double force;  // Y, up positive
        double z, x;
        bool warned;
    };
    const row cases[] = {
        // 4 x 4 centred on the middle point: 0.5 x 1.5 x 16 = 12 at (4, 3).
        {"over four plates", box(2, 1, 6, 5), 0.5, 2, -12.0, 4, 3, false},
        {"one plate exactly", box(0, 0, 4, 4), 1.0, 2, -24.0, 2, 2, false},
        // 1 x 2 inside the first plate: 2 x 1.5 x 2 = 6 at (1.5, 2).
        {"inside one plate", box(1, 1, 2, 3), 2.0, 2, -6.0, 1.5, 2, false},
        // Only z in [6,8] of [6,10] x [2,6] is on the slab: 1 x 1.5 x 8 = 12 at (7, 4).
        {"half off the slab", box(6, 2, 10, 6), 1.0, 2, -12.0, 7, 4, false},
        // L: [1,7] x [1,3] (12, centroid (4,2)) plus [1,3] x [3,7] (8, centroid (2,5)):
        // area 20 at ((48 + 16) / 20, (24 + 40) / 20) = (3.2, 3.2); 1 x 1.5 x 20 = 30.
        {"concave outline", {{1, 1}, {7, 1}, {7, 3}, {3, 3}, {3, 7}, {1, 7}}, 1.0, 2, -30.0, 3.2, 3.2,
         false},
        {"off every slab", box(20, 20, 24, 24), 1.0, 2, 0.0, 0, 0, true},
        {"zero pressure", box(2, 1, 6, 5), 1e-9, 2, 0.0, 0, 0, false},
        {"category not in the combination", box(2, 1, 6, 5), 1.0, 3, 0.0, 0, 0, false},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        mesh_grid();
        area_load(c.outline, c.pressure, c.category, "AL7");
        run();
        double force = 0, z = 0, x = 0;
        resultant(&force, &z, &x);
        EXPECT_NEAR(force, c.force, 1e-9);
        if (c.force != 0.0) {
            EXPECT_NEAR(z, c.z, 1e-9);
            EXPECT_NEAR(x, c.x, 1e-9);
        }
        EXPECT_EQ(error_id, 0);
        EXPECT_EQ(warnings().find("Area load AL7 is not on a slab") != std::string::npos, c.warned)
            << warnings();
    }
}

TEST_F(AreaLoads, whole_plate_goes_a_quarter_to_each_corner_and_restrained_directions_drop_it)
{
    mesh_grid();
    area_load(box(0, 0, 4, 4), 1.0, 2, "AL1");  // 1 x 1.5 x 16 = 24
    run();
    for (int32_t corner : {1, 2, 4, 5})
        EXPECT_NEAR(y_at(corner), -6.0, 1e-9) << corner;
    // Point 1's Y direction restrained: its share has no equation and is dropped.
    dofs[1] = 0;
    loads.assign(loads.size(), 0.0);
    calc_loads_into(loads.data());
    EXPECT_EQ(loads[1], 0.0);
    EXPECT_NEAR(y_at(2) + y_at(4) + y_at(5), -18.0, 1e-9);
}

// Feet and ksf: 1 ksf over a 4 ft x 4 ft plate, factor 1.5: 24 kips
// (12^2 in^2/ft^2 x 1/144 ksi/ksf x 1 ksf x 16 ft^2 x 1.5).
TEST_F(AreaLoads, pressure_and_lengths_convert_to_kips)
{
    length_unit_factor = 12.0;
    area_load_unit_factor = 1.0 / 144.0;
    mesh_grid();
    area_load(box(0, 0, 4, 4), 1.0, 2, "AL1");
    run();
    double force = 0, z = 0, x = 0;
    resultant(&force, &z, &x);
    EXPECT_NEAR(force, -24.0, 1e-9);
}

TEST_F(AreaLoads, self_weight_only_when_category_zero_is_combined)
{
    // Concrete 150 pcf = 0.15 / 1728 kci, plates 12 thick over 8 x 8: weight 0.15/1728 x 12 x 64.
    mat_conc_data[0].weight_density = 0.15 / 1728;
    if (mat_conc_count < 1)
        mat_conc_count = 1;
    mesh_grid();
    run();
    EXPECT_EQ(gravity_factors[1], 0.0);
    double force = 0, z = 0, x = 0;
    resultant(&force, &z, &x);
    EXPECT_EQ(force, 0.0);

    combination_entry(1, 0, 1.2);
    run();
    EXPECT_EQ(gravity_factors[0], 0.0);
    EXPECT_EQ(gravity_factors[1], -1.2);
    EXPECT_EQ(gravity_factors[2], 0.0);
    resultant(&force, &z, &x);
    EXPECT_NEAR(force, -1.2 * 0.15 / 1728 * 12 * 64, 1e-12);
    EXPECT_NEAR(z, 4.0, 1e-9);
    EXPECT_NEAR(x, 4.0, 1e-9);
}

}  // namespace
