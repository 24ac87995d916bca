// The Global Parameters' built-in values, their defaults file and File New reading it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/new_model.h"
#include "core/product_variant.h"
#include "settings/global_defaults_file.h"
#include "settings/global_params.h"
#include "settings/product_setup.h"
#include "tests/support/files.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace fs = std::filesystem;

namespace {

class GlobalDefaults : public fnd_state_test {
protected:
    fs::path folder;
    char saved_folder[sizeof data_folder] = {};
    double saved_version = 0.0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        std::memcpy(saved_folder, data_folder, sizeof data_folder);
        saved_version = fnd_version;
        fnd_version = 7.25;  // start-up sets the running program's
        folder = fs::path(testing::TempDir()) / ("global_defaults_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
        use_units(0);
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder, sizeof data_folder);
        fnd_version = saved_version;
        fs::remove_all(folder);
        reset_unit_factors();
        fnd_state_test::TearDown();
    }
    // Feet, inches (or centimetres with dimension choice 1), ksi, kcf, ksf ...
    static void use_units(int32_t dimensions)
    {
        units_selection = unit_selection{};
        units_selection.dimensions = dimensions;
        refresh_unit_labels();
        set_builtin_global_params();
    }
    static std::string between(const std::string& text, const std::string& from, const std::string& to)
    {
        const size_t a = text.find(from);
        const size_t b = text.find(to, a);
        return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
    }
};

TEST_F(GlobalDefaults, BuiltInValuesAreHeldInTheCurrentUnits)
{
    // Feet and kcf: the kip-inch defaults divided by the factors.
    EXPECT_NEAR(global_params.subgrade_modulus, 100.0, 1e-9);
    EXPECT_NEAR(global_params.allowable_bearing, 5.0, 1e-9);
    EXPECT_EQ(global_params.fnd_mesh_size, 12.0);
    EXPECT_EQ(global_params.max_iterations, 10);
    EXPECT_EQ(global_params.fnd_merge_tolerance, 0.12);  // inches whatever the units
    EXPECT_NEAR(global_params.camber_min_beam_length, 30.0, 1e-12);
    EXPECT_NEAR(global_params.fnd_footing_concrete_weight, 0.145, 1e-12);
    EXPECT_EQ(global_params.fnd_concrete_code, 16);
    EXPECT_EQ(global_params.wind_base_elevation, elevation_not_given);
    use_units(1);  // centimetres
    EXPECT_NEAR(global_params.fnd_mesh_size, 12.0 / 0.3937, 1e-9);
}

TEST_F(GlobalDefaults, FileLayoutOfTheFoundationProgramAndTheOthers)
{
    const std::string fnd = global_defaults_text();
    EXPECT_EQ(fnd.rfind("[GLOBAL_PARAMETERS]\n\n[.VERSION]\n", 0), 0u);
    // Nothing typed: the description holds its two tags only.
    EXPECT_NE(fnd.find("[.PROJECT_DESCRIPTION]\n\n[.END_PROJECT_DESCRIPTION]\n\n"), std::string::npos);
    // The subgrade modulus in pounds per cubic inch, every real with 17 digits.
    const std::string solution = between(fnd, "[.SOLUTION_PARAMETERS] <1>\n", ";");
    EXPECT_NE(solution.find(" 57.870370370370374 0.034722222222222224 10 12 5 6 0.12 1 "), std::string::npos)
        << solution;
    EXPECT_NE(between(fnd, "[.WIND_PARAMETERS]", "[..IS_WIND").find(" -999999 1;"), std::string::npos);
    EXPECT_NE(fnd.find("[.FND_FOOTING_PARAMETERS] <1>\n"), std::string::npos);
    EXPECT_EQ(fnd.find("[.FOOTING_PARAMETERS]"), std::string::npos);
    EXPECT_NE(fnd.find("[.END_FOOTING_PARAMETERS]\n\n[END_GLOBAL_PARAMETERS]"), std::string::npos);
    EXPECT_EQ(fnd.back(), ']');

    product_variant_guard frame(2);
    const std::string frame_text = global_defaults_text();
    EXPECT_NE(frame_text.find("[.FOOTING_PARAMETERS] <1>\n"), std::string::npos);
    EXPECT_EQ(frame_text.find("[.FND_FOOTING_PARAMETERS]"), std::string::npos);
    char path[700];
    global_defaults_path(path, sizeof path);
    EXPECT_EQ(fs::path(path).filename(), "_global_3d_kz.def");
}

// Every value read back as it was held, the foundation shear-region spacing in centimetres
// included (the reader once left that one in inches).
TEST_F(GlobalDefaults, EveryValueReadsBackAsHeld)
{
    use_units(1);
    global_params_record& g = global_params;
    std::snprintf(g.fnd_model_title, sizeof g.fnd_model_title, "%s", "Pump house");
    std::snprintf(g.fnd_model_notes, sizeof g.fnd_model_notes, "%s", "First line\nsecond line");
    g.subgrade_modulus = 123.456789;
    g.allowable_bearing = 3.25;
    g.fnd_mesh_size = 45.5;
    g.max_iterations = 17;
    g.friction_coefficient = 0.45;
    g.fnd_region_spacing_increment = 7.5;
    g.fnd_footing_concrete_weight = 0.145;
    g.fnd_footing_fc = 4.5;
    g.fnd_footing_top_cover = 6.0;
    g.wind_base_elevation = 12.5;
    g.seismic_params.rd = 2.75;
    g.fnd_concrete_code = 14;
    const global_params_record written = g;
    write_global_defaults();

    set_builtin_global_params();
    read_global_defaults();
    auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b); };
    EXPECT_STREQ(g.fnd_model_title, "Pump house");
    EXPECT_STREQ(g.fnd_model_notes, "First line\nsecond line");
    EXPECT_TRUE(same(g.subgrade_modulus, written.subgrade_modulus)) << g.subgrade_modulus;
    EXPECT_TRUE(same(g.allowable_bearing, written.allowable_bearing));
    EXPECT_TRUE(same(g.fnd_mesh_size, written.fnd_mesh_size));
    EXPECT_TRUE(same(g.fnd_region_spacing_increment, 7.5)) << g.fnd_region_spacing_increment;
    EXPECT_TRUE(same(g.fnd_footing_concrete_weight, 0.145)) << g.fnd_footing_concrete_weight;
    EXPECT_TRUE(same(g.fnd_footing_fc, 4.5));
    EXPECT_TRUE(same(g.fnd_footing_top_cover, 6.0));
    EXPECT_TRUE(same(g.wind_base_elevation, 12.5));
    EXPECT_EQ(g.max_iterations, 17);
    EXPECT_EQ(g.friction_coefficient, 0.45);
    EXPECT_EQ(g.seismic_params.rd, 2.75);
    EXPECT_EQ(g.fnd_concrete_code, 14);
    EXPECT_EQ(g.nbc_seismic_present, 1);
}

TEST_F(GlobalDefaults, OlderFilesAndValuesThatDoNotConvert)
{
    // A foundation file of version 1.13 held the subgrade modulus, the bearing and the mesh size
    // in display units; a value that does not convert stops its record there.
    const std::string text =
        "[GLOBAL_PARAMETERS]\n[.VERSION]\n1.130000;\n[.END_VERSION]\n"
        "[.SOLUTION_PARAMETERS] <1>\n"
        "0 0 0.12 144 1 0 1 1 0.75 3 0.25 0.75 360 0.005 6 5 1 2 0 386.4 150 4 15 18 5 6 0.12 1 12 1 0 1 "
        "x 1 1 3 1;\n[.END_SOLUTION_PARAMETERS]\n"
        "[.CONCRETE_PARAMETERS]\n4 4 1 1 0 2 0.65 1 0 8 2 0 abc;\n[.END_CONCRETE_PARAMETERS]\n"
        "[END_GLOBAL_PARAMETERS]";
    const double spacing = global_params.fnd_region_spacing_increment;
    read_global_defaults_text(text.c_str());
    EXPECT_EQ(global_params.subgrade_modulus, 150.0);
    EXPECT_EQ(global_params.allowable_bearing, 4.0);
    EXPECT_EQ(global_params.fnd_mesh_size, 18.0);
    EXPECT_EQ(global_params.max_iterations, 15);
    EXPECT_EQ(global_params.friction_coefficient, 0.3);  // "x": it and what follows keep theirs
    EXPECT_EQ(global_params.fnd_region_spacing_increment, spacing);
    EXPECT_EQ(global_params.bad_framing_warnings, 0);

    // From 1.14 on they are in base units.
    std::string newer = text;
    newer.replace(newer.find("1.130000"), 8, "4.000000");
    read_global_defaults_text(newer.c_str());
    EXPECT_NEAR(global_params.subgrade_modulus, 150.0 / 1000 * 1728, 1e-9);
    EXPECT_NEAR(global_params.allowable_bearing, 4.0 * 144, 1e-9);
}

// File New starts from the built-in values and then the user's saved defaults.
TEST_F(GlobalDefaults, FileNewReadsTheSavedDefaults)
{
    global_params.subgrade_modulus = 250.0;
    global_params.max_iterations = 30;
    write_global_defaults();
    global_params.subgrade_modulus = 1.0;
    global_params.max_iterations = 2;
    clear_model();
    EXPECT_NEAR(global_params.subgrade_modulus, 250.0, 1e-9);
    EXPECT_EQ(global_params.max_iterations, 30);
    fs::remove(folder / "_global_fnd.def");
    clear_model();
    EXPECT_NEAR(global_params.subgrade_modulus, 100.0, 1e-9);
    EXPECT_EQ(global_params.max_iterations, 10);
}

}  // namespace
