// The Global Parameters a model file holds are the ones the mesher, the soil springs, the spring
// iteration and the soil pressure use, after Open as after a Save and Open again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "fnd_solve_fixture.h"

#include "app/new_model.h"
#include "commands/fnd_model_open.h"
#include "commands/fnd_model_save.h"
#include "files/model_file_lock.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "analysis/plate_element_forces.h"

namespace fs = std::filesystem;

namespace {

const std::string fixtures = TEST_FIXTURES;

// A 120 x 120 in slab, 12 in thick, of 0.000087 kci (150.3 pcf) concrete, with no soil region: the Global
// Parameters' subgrade modulus carries it everywhere. Its only load is its own weight
// (category 0), g t per unit area, which the plates give their corners in the same quarter shares
// as the springs' tributary areas: the slab settles evenly by g t / k without bending, and the
// soil pressure is g t at every point.
class GlobalParamsSolve : public fnd_solve_test {
protected:
    static constexpr double side = 120, thickness = 12, g = 0.000087;
    // What the model file will carry, none of it a built-in value.
    static constexpr double modulus = 0.1, bearing = 0.02, mesh_size = 30;
    static constexpr int32_t iterations = 20;

    fs::path folder;

    void SetUp() override
    {
        fnd_solve_test::SetUp();
        folder = fs::path(testing::TempDir()) / ("global_params_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        release_model_file_lock();
        fs::remove_all(folder);
        fnd_solve_test::TearDown();
    }

    void build_slab()
    {
        concrete(3000, 0.2).weight_density = g;
        fnd_slab& s = fnd_slabs[fnd_slab_count];
        init_fnd_slab_item(&s);
        s.point_count = 4;
        rectangle(s.points, 0, 0, side, side);
        s.thickness = thickness;
        s.material = 0;
        std::snprintf(s.label, sizeof s.label, "%-31s", "S1");
        ++fnd_slab_count;
        fnd_load_combination& lc = first_combination();
        lc.categories[0] = 0;
        lc.factors[0] = 1.0;
        lc.service = 1;
    }

    // The point at (z, x), 0 when none.
    static int32_t point_at(double z, double x)
    {
        for (int32_t i = 0; i < fnd_point_count; ++i)
            if (std::fabs(fnd_points[i].z - z) < 1e-6 && std::fabs(fnd_points[i].x - x) < 1e-6)
                return i + 1;
        return 0;
    }
    static double y_spring(int32_t number)
    {
        for (int32_t i = 0; i < fnd_boundary_record_count; ++i)
            if (fnd_boundary_codes[i].joint == number)
                return fnd_boundary_codes[i].springs[1];
        return -1.0;
    }

    // Solves and checks every figure against the hand numbers.
    void solve_and_check(const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(run_solve(), 1) << warnings();
        // A 30 in mesh cuts the 120 in square into 4 x 4 plates.
        EXPECT_EQ(fnd_plate_count, 16);
        const int32_t corner = point_at(0, 0), edge = point_at(0, 60), inside = point_at(60, 60);
        ASSERT_NE(corner * edge * inside, 0);
        EXPECT_NEAR(y_spring(inside), modulus * 30 * 30, 1e-9);
        EXPECT_NEAR(y_spring(edge), modulus * 30 * 15, 1e-9);
        EXPECT_NEAR(y_spring(corner), modulus * 15 * 15, 1e-9);
        const double pressure = g * thickness;
        for (int32_t n : {corner, edge, inside}) {
            const double* node = lc().node_stresses.at((size_t)n - 1).values;
            EXPECT_NEAR(node[fnd_ns_soil_pressure], pressure, 1e-9 * pressure) << n;
            EXPECT_DOUBLE_EQ(node[fnd_ns_allowable], bearing) << n;
            EXPECT_NEAR(node[fnd_ns_soil_pressure] / node[fnd_ns_allowable], 0.0522, 1e-9) << n;
        }
        EXPECT_NEAR(total_reaction(), g * thickness * side * side, 1e-9);
    }
};

TEST_F(GlobalParamsSolve, TheFileParametersAreTheOnesSolvedWithAfterSaveAndOpen)
{
    build_slab();
    global_params.subgrade_modulus = modulus;
    global_params.allowable_bearing = bearing;
    global_params.fnd_mesh_size = mesh_size;
    global_params.max_iterations = iterations;
    solve_and_check("as entered");

    const std::string path = (folder / "slab.fnd").string();
    plat_when_dialog("FNDSAVERESULTS", [](HWND) { plat_press_key(VK_ESCAPE); });  // no results file
    ASSERT_EQ(write_fnd_model_file(path.c_str(), 0, nullptr, nullptr, nullptr), 1);
    clear_model();  // File New: the built-in values
    EXPECT_NEAR(global_params.subgrade_modulus, 100.0 / 1728, 1e-12);
    EXPECT_NEAR(global_params.allowable_bearing, 5.0 / 144, 1e-12);
    EXPECT_EQ(global_params.fnd_mesh_size, 12.0);
    EXPECT_EQ(global_params.max_iterations, 10);

    ASSERT_EQ(open_fnd_model_file(path.c_str(), 0), 1);
    EXPECT_DOUBLE_EQ(global_params.subgrade_modulus, modulus);
    EXPECT_DOUBLE_EQ(global_params.allowable_bearing, bearing);
    EXPECT_DOUBLE_EQ(global_params.fnd_mesh_size, mesh_size);
    EXPECT_EQ(global_params.max_iterations, iterations);
    solve_and_check("after Save and Open");
}

// An older file's values, in its own units: mesh 2 ft (files before 3.0 held it in the length
// unit), modulus 100 and bearing 3 in the current units, 20 iterations, friction 0.5.
TEST_F(GlobalParamsSolve, AnOlderFilesParametersAreInForceAfterOpen)
{
    length_unit_factor = 12.0;
    const std::string path = (folder / "version_2_0.fnd").string();
    fs::copy_file(fixtures + "/fnd_read/version_2_0.fnd", path);
    ASSERT_EQ(open_fnd_model_file(path.c_str(), 0), 1);
    EXPECT_EQ(global_params.fnd_mesh_size, 24.0);
    EXPECT_EQ(global_params.subgrade_modulus, 100.0);
    EXPECT_EQ(global_params.allowable_bearing, 3.0);
    EXPECT_EQ(global_params.max_iterations, 20);
    EXPECT_EQ(global_params.friction_coefficient, 0.5);
    EXPECT_EQ(global_params.fnd_footing_fc, 4.0);
}

}  // namespace
