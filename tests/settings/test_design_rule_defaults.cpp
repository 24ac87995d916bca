// The member design rule default file: written in one set of units and read back in another, a
// size section without rules, and the older combined file read and replaced by the current one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/new_model.h"
#include "core/product_variant.h"
#include "model/design_rules.h"
#include "settings/design_rule_defaults.h"
#include "settings/fnd_definition_defaults.h"
#include "settings/product_setup.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

namespace fs = std::filesystem;

namespace {

constexpr double cm = 0.3937;   // inches per centimetre, as the file's factors have it
constexpr double mm = 0.03937;  // inches per millimetre
constexpr double mpa = 0.1450377;  // ksi per MPa

class design_rule_defaults : public fnd_state_test {
protected:
    fs::path folder;
    char saved_folder[sizeof data_folder] = {};
    int32_t saved_variant = 0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant = product_variant;
        product_variant = 3;
        std::memcpy(saved_folder, data_folder, sizeof data_folder);
        folder = fs::path(testing::TempDir()) / ("design_rule_defaults_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder, sizeof data_folder);
        product_variant = saved_variant;
        fs::remove_all(folder);
        fnd_state_test::TearDown();
    }
    void write(const char* name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string read(const char* name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void set_factors(double dimension, double deflection, double stress)
    {
        units_factors[factor_slot_dimensions] = dimension;
        units_factors[factor_slot_deflections] = deflection;
        units_factors[factor_slot_stresses] = stress;
    }
};

std::string label_of(const design_rule_record& r) { return std::string(r.label); }

}  // namespace

// Rules entered in centimetres, millimetres and MPa come back in inches and ksi; "none" limits
// stay -1 whatever the units, and labels come back padded to 32.
TEST_F(design_rule_defaults, WrittenInMetricReadBackInInches)
{
    set_factors(cm, mm, mpa);
    member_design_rule_count = 2;
    for (int32_t k = 0; k < 2; ++k) {
        design_rule_record& r = redesign_data[k];
        init_member_design_rules(&r);
        std::snprintf(r.label, sizeof r.label, k == 0 ? "Beams" : "Slabs");
        r.max_depth = 50.0;
        r.min_depth = -1.0;
        r.max_bending_check = 0.95;
        r.deflection[1] = {12.0, 360.0};
        r.deflection_int_a = 3;
        r.deflection_a = {-1.0, 240.0};
        r.min_flexural_bar = 1;
        r.rebar_values[0] = 420.0;
        r.legs_per_stirrup = 4;
        r.cover_top = 5.0;
        r.spacings[0] = 30.0;
        r.rebar_ints[6] = 2;
        r.rebar_value_c = 4.0;
    }
    ASSERT_EQ(write_member_design_rule_defaults(), 1);
    const std::string text = read("_dsgn_rl_mem_fnd.def");
    EXPECT_EQ(text.rfind("[MEMBER_DESIGN_RULES]", 0), 0u);
    EXPECT_NE(text.find("[.SIZE_UC_RULES] <2>"), std::string::npos);
    EXPECT_NE(text.find("\"Beams\" 19.685 -1.000000"), std::string::npos) << text;  // 50 cm x 0.3937
    EXPECT_EQ(text.substr(text.size() - 25), "[END_MEMBER_DESIGN_RULES]");

    set_factors(1.0, 1.0, 1.0);
    set_builtin_member_design_rule();
    read_dsgn_rl_mem_defaults();
    ASSERT_EQ(member_design_rule_count, 2);
    const design_rule_record& r = redesign_data[1];
    EXPECT_EQ(label_of(r), "Slabs" + std::string(27, ' '));
    EXPECT_NEAR(r.max_depth, 50.0 * cm, 1e-9);
    EXPECT_EQ(r.min_depth, -1.0);
    EXPECT_NEAR(r.max_bending_check, 0.95, 1e-9);
    EXPECT_NEAR(r.deflection[1].absolute, 12.0 * mm, 1e-6);
    EXPECT_NEAR(r.deflection[1].ratio, 360.0, 1e-9);
    EXPECT_EQ(r.deflection_int_a, 3);
    EXPECT_EQ(r.deflection_a.absolute, -1.0);
    EXPECT_EQ(r.min_flexural_bar, 1);
    EXPECT_NEAR(r.rebar_values[0], 420.0 * mpa, 1e-6);
    EXPECT_EQ(r.legs_per_stirrup, 4);
    EXPECT_NEAR(r.cover_top, 5.0 * cm, 1e-6);
    EXPECT_NEAR(r.spacings[0], 30.0 * cm, 1e-6);
    EXPECT_EQ(r.rebar_ints[6], 2);
    EXPECT_NEAR(r.rebar_value_c, 4.0 * cm, 1e-6);

    // Read again in the units it was written in, the values are the ones entered.
    set_factors(cm, mm, mpa);
    read_dsgn_rl_mem_defaults();
    EXPECT_NEAR(redesign_data[0].max_depth, 50.0, 1e-9);
    EXPECT_NEAR(redesign_data[0].deflection[1].absolute, 12.0, 1e-6);
    EXPECT_NEAR(redesign_data[0].rebar_values[0], 420.0, 1e-4);
}

// No size rules: the built-in rule stays and the deflection and rebar sections are not read.
TEST_F(design_rule_defaults, NoSizeRulesStopsTheReader)
{
    set_factors(1.0, 1.0, 1.0);
    set_builtin_member_design_rule();
    const double cover = redesign_data[0].cover_top;
    write("_dsgn_rl_mem_fnd.def",
          "[MEMBER_DESIGN_RULES]\n[.SIZE_UC_RULES] <0>\n[.END_SIZE_UC_RULES]\n"
          "[.DEFLECTION_RULES] <1>\n\"Typical\" 1 2 3 4 5 6 3 7 8 -1 9 10;\n[.END_DEFLECTION_RULES]\n"
          "[.REBAR_RULES] <1>\n\"Typical\" 0 1 2 60 60 60 60 2 9 9 9 9 9 9 9 9 9 0 0 0 0 0 0 0 9;\n"
          "[.END_REBAR_RULES]\n[END_MEMBER_DESIGN_RULES]");
    read_dsgn_rl_mem_defaults();
    EXPECT_EQ(member_design_rule_count, 1);
    EXPECT_EQ(label_of(redesign_data[0]).substr(0, 8), "Typical ");
    EXPECT_NE(redesign_data[0].deflection[0].absolute, 1.0);
    EXPECT_EQ(redesign_data[0].cover_top, cover);
}

// Only the older combined file: a new model reads it, and the current file exists afterwards and
// holds the same rule.
TEST_F(design_rule_defaults, OlderCombinedFileIsReadAndRewritten)
{
    set_factors(1.0, 1.0, 1.0);
    write("_dsgn_rl_fnd.def",
          "[DESIGN_RULES]\n[.VERSION]\n1.0;\n[.END_VERSION]\n"
          "[.SIZE_UC_RULES] <1>\n\"Old\" 24 -1 -1 -1 0.9 1;\n[.END_SIZE_UC_RULES]\n"
          "[.REBAR_RULES] <1>\n\"Old\" 1 4 0 60 60 60 60 3 2 2 1.5 12 4 12 4 1 0.75 1 2 0 3 4 5 1 2;\n"
          "[.END_REBAR_RULES]\n[END_DESIGN_RULES]");
    clear_model();
    ASSERT_EQ(member_design_rule_count, 1);
    EXPECT_EQ(label_of(redesign_data[0]), "Old" + std::string(29, ' '));
    EXPECT_EQ(redesign_data[0].max_depth, 24.0);
    EXPECT_EQ(redesign_data[0].legs_per_stirrup, 3);
    EXPECT_EQ(redesign_data[0].rebar_value_c, 2.0);
    const std::string current = read("_dsgn_rl_mem_fnd.def");
    EXPECT_NE(current.find("\"Old                             \" 24 "), std::string::npos) << current;
}

// Each program writes its own file name and its own version line.
TEST_F(design_rule_defaults, FileNameAndVersionLineFollowTheProgram)
{
    const double versions[3] = {frame_version, floor_version, fnd_version};
    frame_version = 9.5;
    floor_version = 5.25;
    fnd_version = 3.125;
    set_builtin_member_design_rule();
    struct program {
        int32_t variant;
        const char* name;
        const char* version_line;
    } programs[] = {
        {0, "_dsgn_rl_mem_3d_kz.def", "[.VERSION]\r\n9.500000 5.250000;\r\n"},
        {1, "_dsgn_rl_mem_2d.def", "[.VERSION]\r\n9.500000;\r\n"},
        {2, "_dsgn_rl_mem_3d_kz.def", "[.VERSION]\r\n9.500000 5.250000;\r\n"},
        {3, "_dsgn_rl_mem_fnd.def", "[.VERSION]\r\n3.125000;\r\n"},
    };
    for (const program& p : programs) {
        SCOPED_TRACE(p.variant);
        fs::remove_all(folder);
        fs::create_directories(folder);
        product_variant = p.variant;
        ASSERT_EQ(write_member_design_rule_defaults(), 1);
        const std::string text = read(p.name);
        EXPECT_NE(text.find(p.version_line), std::string::npos) << text;
    }
    frame_version = versions[0];
    floor_version = versions[1];
    fnd_version = versions[2];
}
