// The default files that the footing, pile and pile cap sheets save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "settings/fnd_definition_defaults.h"
#include "settings/product_setup.h"
#include "sheets/sheet_defaults.h"
#include "tests/sheets/footing_compare.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

namespace fs = std::filesystem;

namespace {

class sheet_defaults_test : public fnd_state_test {
protected:
    fs::path folder;
    char saved_folder[sizeof data_folder] = {};
    double saved_version = 0.0;
    double saved_factors[unit_factor_slot_count] = {};

    void SetUp() override
    {
        fnd_state_test::SetUp();
        std::memcpy(saved_folder, data_folder, sizeof data_folder);
        std::memcpy(saved_factors, units_factors, sizeof saved_factors);
        saved_version = fnd_version;
        fnd_version = 7.25;
        folder = fs::path(testing::TempDir()) / ("sheet_defaults_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
        // Feet, inches, kips, ksf and kips per inch.
        units_factors[factor_slot_lengths] = 12.0;
        units_factors[factor_slot_dimensions] = 1.0;
        units_factors[factor_slot_forces] = 1.0;
        units_factors[factor_slot_area_loads] = 1.0 / 144.0;
        units_factors[factor_slot_trans_springs] = 1.0;
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder, sizeof data_folder);
        std::memcpy(units_factors, saved_factors, sizeof saved_factors);
        fnd_version = saved_version;
        fs::remove_all(folder);
        fnd_state_test::TearDown();
    }
    std::string file(const char* name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace

// One footing: every field of the record, in the file's order and base units, whichever page saves.
TEST_F(sheet_defaults_test, FootingFileHoldsEveryField)
{
    footing_def& f = fnd_footing_defs[fnd_footing_def_count++];
    init_footing(&f);
    set_padded_text(f.label, "F1", 32);
    f.max_length = 10.0;
    f.min_length = 4.0;
    f.max_width = 8.0;
    f.min_width = 3.0;
    f.max_thickness = 24.0;
    f.min_thickness = 12.0;
    f.lw_increment = 0.5;
    f.thick_increment = 1.0;
    f.ped_x = 16.0;
    f.ped_z = 18.0;
    f.ped_height = 6.0;
    f.ecc_x = 2.0;
    f.ecc_z = -1.0;
    f.bl_x = 1.0;
    f.bl_z = 2.0;
    f.allowable_bearing = 3.6;
    f.overburden = 0.144;
    f.passive = 5.0;
    f.friction_coeff = 0.4;
    f.option_a = 1;
    f.use_bl = 1;
    f.is_gross = 1;
    f.options_b[0] = 1;
    f.options_b[1] = 0;
    f.options_b[2] = 7;
    f.options_b[3] = 1;
    f.option_d = 1;
    f.design_rule = 2;
    f.material = 3;
    f.option_e = 0;
    const std::string record =
        "\"F1                              \" 120.000000 48.000000 96.000000 36.000000 24.000000 12.000000 "
        "6.000000 1.000000 16.000000 18.000000 6.000000 2.000000 -1.000000 12.000000 24.000000 0.025000 "
        "0.001000 5.000000 0.400000 1 1 1 1 0 7 1 2 3 0 0.001800 0.007500 1;";
    EXPECT_EQ(footing_defaults_text(),
              "[VERSION]\n7.250000;\n[END_VERSION]\n\n[FOOTING_DATA] <1>\n" + record + "\n[END_FOOTING_DATA]");
    for (int32_t table : {697, 30010, 30013, 30015}) {
        SCOPED_TRACE(table);
        fs::remove(folder / "_footings_fnd.def");
        EXPECT_EQ(save_grid_defaults(table), 1);
        const std::string written = file("_footings_fnd.def");
        EXPECT_NE(written.find(record + "\r\n[END_FOOTING_DATA]"), std::string::npos);
        EXPECT_EQ(written.substr(written.size() - 18), "[END_FOOTING_DATA]");
    }
}

// Piles keep a rigid spring as the rigid value; caps write their integers first; a read-only file
// is written over.
TEST_F(sheet_defaults_test, PileAndCapFiles)
{
    pile_def& p = fnd_pile_defs[fnd_pile_def_count++];
    init_pile(&p);
    set_padded_text(p.label, "P1", 32);
    p.shape = 1;
    p.diameter = 12.0;
    p.embed = 3.0;
    p.comp_capacity = 100.0;
    p.ten_capacity = 20.0;
    p.shear_capacity = 10.0;
    p.ten_stiffness = 50.0;
    EXPECT_EQ(pile_defaults_text(), "[VERSION]\n7.250000;\n[END_VERSION]\n\n[PILE_DATA] <1>\n"
                                    "\"P1                              \" 1 12.000000 3.000000 100.000000 20.000000 "
                                    "10.000000 50.000000 100000000000000000000.000000 "
                                    "100000000000000000000.000000;\n[END_PILE_DATA]");

    pile_cap_def& c = *init_pile_cap(&fnd_pilecap_defs[fnd_pilecap_def_count++]);
    set_padded_text(c.label, "C1", 32);
    c.edge_distance = 18.0;
    c.thickness = 30.0;
    c.overburden = 0.288;
    c.design_rule = -1;
    EXPECT_NE(pile_cap_defaults_text().find("\"C1                              \" 0 2 0 -1 0.002000 1.500000 "
                                            "18.000000 30.000000 0.000000 0.000000 0.000000 0.001800 0.007500 "
                                            "1.000000 1.000000 0.000000;\n[END_PILECAP_DATA]"),
              std::string::npos);

    std::ofstream(folder / "_pile_fnd.def") << "old";
    fs::permissions(folder / "_pile_fnd.def", fs::perms::owner_read);
    EXPECT_EQ(save_grid_defaults(30016), 1);
    EXPECT_NE(file("_pile_fnd.def").find("[PILE_DATA] <1>"), std::string::npos);
    EXPECT_EQ(save_grid_defaults(30018), 1);
    EXPECT_NE(file("_pilecap_fnd.def").find("[PILECAP_DATA] <1>"), std::string::npos);
    EXPECT_EQ(save_grid_defaults(30000), 0);  // the points have no default file
}

// The frame programs write their own table under their own names, with their versions and without
// the rule, material and steel ratios; reading the file back gives the same records, the last
// check box included.
TEST_F(sheet_defaults_test, FrameFootingFilesRoundTrip)
{
    const double saved_frame = frame_version, saved_floor = floor_version;
    frame_version = 12.5;
    floor_version = 4.25;
    footing_def& f = footing_defs[footing_def_count++];
    init_footing(&f);
    set_padded_text(f.label, "Frame F", 32);
    f.max_length = 10.0;
    f.min_thickness = 12.0;
    f.bl_z = 2.0;
    f.allowable_bearing = 3.6;
    f.passive = 5.0;
    f.friction_coeff = 0.4;
    f.option_a = 1;
    f.options_b[1] = 1;
    f.option_d = 1;
    f.options_b[3] = 1;
    f.design_rule = 4;  // not the frame programs' to keep
    const std::string record =
        "\"Frame F                         \" 120.000000 0.000000 0.000000 0.000000 0.000000 12.000000 "
        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 24.000000 0.025000 "
        "0.000000 5.000000 0.400000 1 0 0 0 1 0 1 1;";
    struct program {
        int32_t variant;
        const char* file;
        const char* version;
    } programs[] = {
        {1, "_footings_2d.def", "12.500000;"},
        {2, "_footings_3d_kz.def", "12.500000 4.250000;"},
        {0, "_footings_3d_kz.def", "12.500000 4.250000;"},
    };
    const footing_def written = f;
    for (const program& p : programs) {
        SCOPED_TRACE(p.variant);
        product_variant_guard variant(p.variant);
        fs::remove(folder / p.file);
        EXPECT_EQ(footing_defaults_text(), std::string("[VERSION]\n") + p.version +
                                               "\n[END_VERSION]\n\n[FOOTING_DATA] <1>\n" + record +
                                               "\n[END_FOOTING_DATA]");
        for (int32_t table : {685, 686, 687}) {
            fs::remove(folder / p.file);
            EXPECT_EQ(save_grid_defaults(table), 1);
            EXPECT_NE(file(p.file).find(record), std::string::npos);
        }
        footing_def_count = 0;
        read_footings_defaults();
        ASSERT_EQ(footing_def_count, 1);
        footing_def expected = written;
        init_footing(&expected);
        std::memcpy(expected.label, written.label, sizeof expected.label);
        for (double footing_def::*v : {&footing_def::max_length, &footing_def::min_thickness, &footing_def::bl_z,
                                       &footing_def::passive, &footing_def::friction_coeff})
            expected.*v = written.*v;
        expected.allowable_bearing = 0.025 * 144.0;
        expected.option_a = expected.options_b[1] = expected.option_d = expected.options_b[3] = 1;
        EXPECT_TRUE(same_footing(footing_defs[0], expected));
        footing_defs[0] = written;
    }
    EXPECT_EQ(fnd_footing_def_count, 0);
    frame_version = saved_frame;
    floor_version = saved_floor;
}
