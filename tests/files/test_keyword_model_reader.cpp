#include "files/keyword_model_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "tests/support/program/fnd_state.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "files/read_log.h"
#include "model/frame_tables.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/fnd_definitions.h"
#include "model/load_lists.h"
#include "model/material_tables.h"
#include "platform/testing.h"
#include "settings/global_params.h"
#include "units/unit_selection.h"
#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;

std::string trimmed(const char* label)
{
    std::string text(label);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Each test reads its files from a private folder, with the read log named after the model.
class KeywordModelReader : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        folder = fs::temp_directory_path() / ("keyword_reader_" + std::to_string(getpid()));
        fs::create_directories(folder);
        portal = read_file(fs::path(TEST_FIXTURES) / "keyword" / "portal.tlr");
        saved_units = units_selection;
        saved_params = global_params;
        saved_version = model_file_version;
    }
    void TearDown() override
    {
        // A read takes the file's units, solution parameters and version: put them back.
        units_selection = saved_units;
        refresh_unit_labels();
        global_params = saved_params;
        model_file_version = saved_version;
        old_2d_model_read = exchange_file_read = 0;
        fs::remove_all(folder);
        fnd_state_test::TearDown();
    }

    std::string put(const std::string& name, const std::string& text)
    {
        fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Reads the file as the opener does; returns the read-failed flag.
    int32_t read(const std::string& path)
    {
        begin_read_log(path.c_str());
        FILE* file = std::fopen(path.c_str(), "rb");
        int32_t failed = 0, finish_pass = 0;
        std::strcpy(key, "  ");
        read_keyword_model(path.c_str(), file, 0, key, &failed, nullptr, &finish_pass);
        if (file) {
            if (std::fscanf(file, " %d", &flag_line) != 1)
                flag_line = -1;
            std::fclose(file);
        }
        return failed;
    }

    std::string log_text() const { return read_file(fs::path(read_log_path)); }

    fs::path folder;
    std::string portal;
    unit_selection saved_units{};
    global_params_record saved_params{};
    double saved_version = 0.0;
    char key[keyword_key_size] = {};
    int32_t flag_line = -1;
};

TEST_F(KeywordModelReader, Reads3dModelIntoTables)
{
    product_variant_guard variant(2);
    clear_all_warning_logs();
    ASSERT_EQ(read(put("portal.tlr", portal)), 0) << log_text();
    EXPECT_EQ(read_log_written, read_log_clean);
    EXPECT_STREQ(key, "123456789");
    EXPECT_DOUBLE_EQ(model_file_version, 11.0);
    EXPECT_EQ(old_2d_model_read, 0);
    // The flag line of the foundation block follows the finish tag.
    EXPECT_EQ(flag_line, 0);

    ASSERT_EQ(joint_count, 4);
    EXPECT_EQ(std::string(node_label[0]), "N1" + std::string(30, ' '));
    EXPECT_DOUBLE_EQ(joint_data[2].x, 240.0);
    EXPECT_DOUBLE_EQ(joint_data[2].y, 144.0);
    EXPECT_DOUBLE_EQ(joint_data[1].temperature, 70.0);
    EXPECT_EQ(joint_data[1].diaphragm_state, 1);
    EXPECT_EQ(joint_data[1].companion_mark, 3);  // link codes up to 6 stay in the 3D program
    EXPECT_EQ(joint_data[2].companion_mark, 0);

    ASSERT_EQ(boundary_record_count, 2);
    EXPECT_EQ(boundary_codes[1].joint, 4);
    EXPECT_EQ(boundary_codes[1].codes[3], 0);
    EXPECT_EQ(boundary_codes[1].codes[5], boundary_spring);
    EXPECT_DOUBLE_EQ(boundary_codes[1].springs[5], 250.5);

    ASSERT_EQ(member_count, 3);
    EXPECT_EQ(trimmed(bm_data[1].label), "M2");
    EXPECT_EQ(trimmed(bm_data[1].shape), "W16X26");
    EXPECT_EQ(bm_data[1].i_joint, 2);
    EXPECT_EQ(bm_data[1].j_joint, 3);
    EXPECT_DOUBLE_EQ(bm_data[1].rotate, 90.0);
    EXPECT_EQ(bm_data[1].end_releases, release_i_rotation_z | release_j_rotation_y);
    EXPECT_EQ(bm_data[1].material_type, 1);

    // Design parameters: the effective-length factor and the rebar layouts that the program chooses.
    EXPECT_EQ(aisc_parms[0].int_first, 2);
    EXPECT_DOUBLE_EQ(aisc_parms[0].k_zz, 2.1);
    EXPECT_DOUBLE_EQ(aisc_parms[1].values_before_k[3], 12.0);
    EXPECT_STREQ(aisc_parms[0].layout_texts[0], "Optimize");
    EXPECT_STREQ(aisc_parms[1].layout_texts[1], "S1");
    EXPECT_STREQ(aisc_parms[2].layout_texts[0], "Optimize");
    const warning_list& warnings = current_warning_log();
    int32_t layout_warnings = 0;
    for (int32_t i = 0; i < warnings.count; ++i)
        layout_warnings += std::string(warnings.entries[i]).find("No rebar layout found for member") == 0;
    EXPECT_EQ(layout_warnings, 1);
    EXPECT_EQ(std::string(warnings.entries[warnings.count - 1]).rfind(
                  "No rebar layout found for member M3, Optimize assigned.", 0),
              0u);
    // The placeholder key is replaced by a fresh one; a real key stays.
    EXPECT_EQ(std::string(bm_data[0].source_tag).find("GeneratedByVexa"), std::string::npos);
    EXPECT_EQ(std::strlen(bm_data[0].source_tag), 36u);
    EXPECT_STREQ(bm_data[1].source_tag, "0f0e0d0c-aaaa-bbbb-cccc-111122223333");
    EXPECT_EQ(bm_data[1].byte_after_text, 1);
    EXPECT_EQ(bm_data[0].i_cardinal_point, 5);
    EXPECT_DOUBLE_EQ(bm_data[0].i_detail_offsets[1], 1.5);
    EXPECT_EQ(bm_data[1].i_cardinal_point, 10);

    EXPECT_EQ(trimmed(blc_description[0]), "Dead");
    EXPECT_EQ(blc_category[0], 1);
    EXPECT_DOUBLE_EQ(blc_gravity_y[0], -1.0);
    EXPECT_EQ(trimmed(blc_description[1]), "");  // case 2 is not in the file
    EXPECT_EQ(trimmed(blc_description[2]), "Live");
    EXPECT_EQ(blc_load_counts[blc_joint_loads][1], 1);
    EXPECT_EQ(blc_load_counts[blc_point_loads][1], 1);
    EXPECT_EQ(blc_load_counts[blc_direct_dist_loads][1], 1);
    EXPECT_EQ(blc_load_counts[blc_area_loads][1], 1);
    EXPECT_EQ(blc_load_counts[blc_surface_loads][1], 1);
    EXPECT_EQ(all_node_loads[0].joint, 2);
    EXPECT_EQ(all_node_loads[0].direction, 'Y');
    EXPECT_DOUBLE_EQ(all_node_loads[0].magnitude, -10.5);
    EXPECT_EQ(all_point_loads[0].member, 2);
    EXPECT_DOUBLE_EQ(all_point_loads[0].location, 60.0);
    EXPECT_DOUBLE_EQ(all_direct_dist_loads[0].end_magnitude, -0.2);
    EXPECT_DOUBLE_EQ(all_direct_dist_loads[0].end_location, 240.0);
    EXPECT_EQ(all_area_loads[0].joints[2], 3);
    EXPECT_EQ(all_area_loads[0].joints[3], 0);  // joint 7 does not exist: a three-joint area
    EXPECT_DOUBLE_EQ(all_area_loads[0].magnitude, -0.05);
    EXPECT_EQ(all_surface_loads[0].element, 1);
    EXPECT_EQ(all_surface_loads[0].element_kind, surface_on_plate);
    // After the load cases are read the spreadsheets show case 1.
    EXPECT_EQ(cur_node_load_case, 1);
    EXPECT_EQ(cur_node_load_count, 1);

    ASSERT_EQ(rigid_diaphragm_count, 2);
    EXPECT_EQ(rigid_diaphragm_joint[2], 3);
    EXPECT_DOUBLE_EQ(rigid_diaphragm_shared_value, 10000000.0);  // the last record's value
    ASSERT_EQ(plate_count, 1);
    EXPECT_EQ(trimmed(plate_data[0].label), "P1");
    EXPECT_EQ(plate_data[0].corners[3], 4);
    EXPECT_EQ(plate_data[0].material_type, 5);
    EXPECT_DOUBLE_EQ(plate_data[0].thickness, 0.5);
    EXPECT_EQ(plate_data[0].corner_releases[3], 24);

    ASSERT_EQ(LC_count, 1);
    EXPECT_EQ(trimmed(LC_data[0].label), "1.2D + 1.6L");
    EXPECT_EQ(LC_data[0].solve, 1);
    EXPECT_EQ(LC_data[0].design_hot_rolled, 1);
    EXPECT_EQ(LC_data[0].design_connection, 0);
    EXPECT_EQ(trimmed(LC_data[0].entry_labels[0]), "DL");
    EXPECT_DOUBLE_EQ(LC_data[0].factors[0], 1.2);
    EXPECT_EQ(trimmed(LC_data[0].entry_labels[1]), "LL");
    EXPECT_DOUBLE_EQ(LC_data[0].factors[1], 1.6);
}

TEST_F(KeywordModelReader, Reads2dModelFlatInThe2dProgram)
{
    product_variant_guard variant(1);
    const std::string text = read_file(fs::path(TEST_FIXTURES) / "keyword" / "frame.dvr");
    ASSERT_EQ(read(put("frame.dvr", text)), 0) << log_text();
    EXPECT_EQ(old_2d_model_read, 1);
    ASSERT_EQ(joint_count, 2);
    for (int32_t j = 0; j < joint_count; ++j) {
        EXPECT_DOUBLE_EQ(joint_data[j].z, 0.0);
        EXPECT_EQ(joint_data[j].companion_mark, 0);
    }
    // Out-of-plane freedoms are fixed whatever the file says.
    EXPECT_EQ(boundary_codes[0].codes[2], boundary_fixed);
    EXPECT_EQ(boundary_codes[0].codes[3], boundary_fixed);
    EXPECT_EQ(boundary_codes[0].codes[4], boundary_fixed);
    EXPECT_EQ(boundary_codes[0].codes[5], boundary_fixed);
    ASSERT_EQ(member_count, 1);
    EXPECT_EQ(bm_data[0].k_joint, 0);
}

TEST_F(KeywordModelReader, A2dFileInThe3dProgramKeepsItsGeometryAndIsMarked)
{
    product_variant_guard variant(2);
    const std::string text = read_file(fs::path(TEST_FIXTURES) / "keyword" / "frame.dvr");
    ASSERT_EQ(read(put("frame.dvr", text)), 0) << log_text();
    EXPECT_EQ(old_2d_model_read, 1);
    EXPECT_DOUBLE_EQ(joint_data[0].z, 5.0);
    EXPECT_EQ(joint_data[0].companion_mark, 4);
    EXPECT_EQ(bm_data[0].k_joint, 2);
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct refusal_case {
    const char* name;
    const char* file_name;
    const char* from;  // the fixture text replaced ...
    const char* to;    // ... by this
    const char* log;   // expected in the read log, or null
    const char* box;   // expected in a message box, or null
};

// Each bad file is refused with its message and leaves the model read before it untouched.
TEST_F(KeywordModelReader, BadFilesAreRefusedAndLeaveTheModel)
{
    product_variant_guard variant(2);
    const refusal_case cases[] = {
        {"duplicate keyword", "dup.tlr", "[END_NODES]\n", "[END_NODES]\n[NODES] <0>\n[END_NODES]\n", nullptr,
         "[NODES]"},
        {"count beyond capacity", "count.tlr", "[LOAD_COMBINATIONS] <1>", "[LOAD_COMBINATIONS] <5001>",
         "Record Counter does not match the number of records b/w [LOAD_COMBINATIONS] and [END_LOAD_COMBINATIONS]",
         nullptr},
        {"dangling member joint", "dangling.tlr", "\"M3\" \"None\" \"W10X33\" 4 3", "\"M3\" \"None\" \"W10X33\" 4 9",
         "Read Error : [.MEMBERS_MAIN_DATA]  Line 3. Joint 9 does not exist.", nullptr},
        {"dangling support", "support.tlr", "4 1 1 1 0 0 2 -1", "5 1 1 1 0 0 2 -1",
         "Read Error : [BOUNDARY_CONDITIONS]  Line 2. Joint 5 does not exist.", nullptr},
        {"truncated", "cut.tlr", "[.END_MEMBERS_MAIN_DATA]\n[END_MEMBERS]", "", "Read Error : Missing Tag [END_MEMBERS].",
         nullptr},
        {"label with a quote", "label.tlr", "\"N3\" 240.0", "\"N\"3\" 240.0",
         "Read Error : [NODES]  Line 3. Strings with incorrect lengths and embedded double quotes.", nullptr},
        {"dangling plate corner", "plate.tlr", "\"P1\" 3 1 2 3 4", "\"P1\" 3 1 2 3 12",
         "Read Error : [PLATES]  Line 1. Joint 12 does not exist.", nullptr},
        {"dangling point load", "point.tlr", "2 89 -5.0 60.0 0 2", "4 89 -5.0 60.0 0 2",
         "Read Error : [POINT_LOADS]  Line 1. Member 4 does not exist.", nullptr},
        {"slave to a missing joint", "slave.tlr", "1 1 1 1 1 1 1 -1 0.0", "1 1 1 1 1 1 -8 -1 0.0",
         "Read Error : [BOUNDARY_CONDITIONS]  Line 1. Joint 8 does not exist.", nullptr},
        {"case claims more loads", "claims.tlr", "1 \"Dead\" 1 1", "1 \"Dead\" 1 2",
         "The load cases hold 2 point loads; 1 were read.", nullptr},
        {"load case number", "case.tlr", "3 \"Live\"", "1001 \"Live\"", "[BASIC_LOAD_CASES]  Line 2.", nullptr},
        {"material label with a quote", "material.tlr", "\"A36_Gr36\"", "\"A36\"Gr36\"",
         "Read Error : [.HR_STEEL_MATERIAL]  Line 2. Strings with incorrect lengths", nullptr},
        {"section-set count", "sets.tlr", "[.WOOD_SECTION_SETS] <1>", "[.WOOD_SECTION_SETS] <2>",
         "Record Counter does not match the number of records b/w [.WOOD_SECTION_SETS]", nullptr},
        {"grid label with a quote", "grid.tlr", "\"B\" 240.0", "\"B\"x\" 240.0",
         "Read Error : [.HORIZ_GRID]  Line 2. Strings with incorrect lengths", nullptr},
        {"rebar rule label with a quote", "rule.tlr", "\"Girders\" 4 9", "\"Gird\"ers\" 4 9",
         "Read Error : [.MEMBER_REBAR_RULES]  Line 2. Strings with incorrect lengths", nullptr},
        {"materials cut short", "materials.tlr", "[END_MATERIAL_PROPERTIES]\n", "",
         "Read Error : Missing Tag [END_MATERIAL_PROPERTIES].", nullptr},
        {"exchange type in a model file", "type.tlr", "[.FILE_TYPE]\n0;", "[.FILE_TYPE]\n1;", nullptr,
         "File Extn and File Type Data mis-match"},
        {"model type in an exchange file", "type.EXC", "[.FILE_SOURCE]", "[.FILE_SOURCE]", nullptr,
         "File Extn and File Type Data mis-match"},
    };
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(read(put("good.tlr", portal)), 0);
        std::string text = replaced(portal, c.from, c.to);
        if (std::string(c.name) == "truncated")
            text = text.substr(0, text.find("\"M3\""));
        if (c.box)
            plat_answer_message_box({IDOK, plat_box_key::none, c.box, ""});
        EXPECT_EQ(read(put(c.file_name, text)), 1);
        EXPECT_STREQ(key, "  ");
        if (c.log) {
            EXPECT_NE(log_text().find(c.log), std::string::npos) << log_text();
        }
        EXPECT_EQ(joint_count, 4);
        EXPECT_EQ(member_count, 3);
        EXPECT_EQ(bm_data[2].j_joint, 3);
        EXPECT_EQ(boundary_codes[1].joint, 4);
        EXPECT_EQ(trimmed(node_label[2]), "N3");
        EXPECT_EQ(trimmed(blc_description[2]), "Live");
        EXPECT_EQ(LC_count, 1);
    }
}

TEST_F(KeywordModelReader, MaterialsAndSectionSetsAreRead)
{
    product_variant_guard variant(2);
    ASSERT_EQ(read(put("portal.tlr", portal)), 0) << log_text();
    ASSERT_EQ(pg_h_count, 3);
    EXPECT_DOUBLE_EQ(pg_h_location[1], 240.0);
    EXPECT_DOUBLE_EQ(pg_h_increment[2], 240.0);
    ASSERT_EQ(pg_v_count, 2);
    EXPECT_EQ(trimmed(pg_v_label[0]), "1");
    EXPECT_DOUBLE_EQ(pg_v_location[1], 144.0);

    ASSERT_EQ(mat_gen_count, 1);
    EXPECT_EQ(trimmed(mat_gen_data[0].label), "gen_Conc3NW");
    EXPECT_DOUBLE_EQ(mat_gen_data[0].shear_modulus, 1372.0);
    ASSERT_EQ(mat_hrstl_count, 2);
    EXPECT_EQ(trimmed(mat_hrstl_data[1].label), "A36_Gr36");
    EXPECT_DOUBLE_EQ(mat_hrstl_data[1].fy, 36.0);
    EXPECT_DOUBLE_EQ(mat_hrstl_data[1].ry, 1.5);
    EXPECT_DOUBLE_EQ(mat_hrstl_data[1].fu, 58.0);
    EXPECT_DOUBLE_EQ(mat_hrstl_data[1].rt, 1.2);
    ASSERT_EQ(mat_cfstl_count, 1);
    EXPECT_DOUBLE_EQ(mat_cfstl_data[0].fu, 45.0);
    ASSERT_EQ(mat_alum_count, 1);
    EXPECT_EQ(mat_alum_data[0].temper_table, 1);
    EXPECT_DOUBLE_EQ(mat_alum_data[0].ftu, 19.0);
    EXPECT_DOUBLE_EQ(mat_alum_data[0].fsu, 12.0);
    EXPECT_DOUBLE_EQ(mat_alum_data[0].ct, 141000.0);
    ASSERT_EQ(mat_nds_count, 1);
    EXPECT_EQ(trimmed(mat_nds_data[0].species_name), "Douglas Fir-Larch");
    EXPECT_EQ(mat_nds_data[0].species, 3);
    EXPECT_EQ(mat_nds_data[0].grade, 2);
    EXPECT_DOUBLE_EQ(mat_nds_data[0].weight_density, 0.00002);
    ASSERT_EQ(mat_conc_count, 2);
    EXPECT_DOUBLE_EQ(mat_conc_data[0].fc, 3.0);
    EXPECT_DOUBLE_EQ(mat_conc_data[1].lambda, 0.85);  // a version-11 file keeps its lambda
    EXPECT_DOUBLE_EQ(mat_conc_data[1].fy_shear, 60.0);
    ASSERT_EQ(mat_masonry_count, 1);
    EXPECT_DOUBLE_EQ(mat_masonry_data[0].fm, 1.5);
    EXPECT_DOUBLE_EQ(mat_masonry_data[0].fy_shear, 40.0);

    ASSERT_EQ(HR_section_set_count, 2);
    EXPECT_EQ(trimmed(HR_section_set_data[0].label), "Columns");
    EXPECT_EQ(trimmed(HR_section_set_data[0].design_list), "Wide Flange");
    EXPECT_EQ(trimmed(HR_section_set_data[0].shape), "W10X33");
    EXPECT_EQ(HR_section_set_data[0].ints_after_family[2], 1);  // the second hot-rolled steel
    EXPECT_DOUBLE_EQ(HR_section_set_data[1].inertia_a, 301.0);
    EXPECT_EQ(CF_section_set_count, 0);
    ASSERT_EQ(NDS_section_set_count, 1);
    EXPECT_DOUBLE_EQ(NDS_section_set_data[0].area, 13.875);
    ASSERT_EQ(CONC_section_set_count, 1);
    EXPECT_DOUBLE_EQ(CONC_section_set_data[0].torsion, 32572.0);
    EXPECT_EQ(CONC_section_set_data[0].ints_after_family[2], 0);  // concrete 5 of 2 falls back to the first

    ASSERT_EQ(member_design_rule_count, 2);
    const design_rule_record& girders = redesign_data[1];
    EXPECT_EQ(trimmed(girders.label), "Girders");
    EXPECT_DOUBLE_EQ(girders.min_depth, 12.0);
    EXPECT_DOUBLE_EQ(girders.max_shear_check, 0.9);
    EXPECT_DOUBLE_EQ(girders.deflection[1].ratio, 480.0);
    EXPECT_EQ(girders.deflection_int_b, 4);
    EXPECT_DOUBLE_EQ(girders.deflection_b.ratio, 900.0);
    EXPECT_EQ(girders.max_flexural_bar, 9);
    EXPECT_DOUBLE_EQ(girders.rebar_values[0], 1.0);
    EXPECT_DOUBLE_EQ(girders.rebar_values[1], 2.0);
    EXPECT_EQ(girders.legs_per_stirrup, 4);
    EXPECT_DOUBLE_EQ(girders.cover_side, 1.75);
}

// Files before the member rules were named keep them under "[DESIGN_RULES]".
TEST_F(KeywordModelReader, OlderDesignRuleSectionIsRead)
{
    product_variant_guard variant(2);
    std::string text = portal;
    for (const char* name : {"SIZE_UC_RULES", "DEFLECTION_RULES", "REBAR_RULES"}) {
        text = replaced(text, std::string("[.MEMBER_") + name + "]", std::string("[.") + name + "]");
        text = replaced(text, std::string("[.END_MEMBER_") + name + "]", std::string("[.END_") + name + "]");
    }
    text = replaced(replaced(text, "[MEMBER_DESIGN_RULES]", "[DESIGN_RULES]"), "[END_MEMBER_DESIGN_RULES]",
                    "[END_DESIGN_RULES]");
    ASSERT_EQ(read(put("rules.tlr", text)), 0) << log_text();
    ASSERT_EQ(member_design_rule_count, 2);
    EXPECT_DOUBLE_EQ(redesign_data[1].cover_top, 2.0);
}

// Files from before lightweight concrete carried its lambda: 115 pcf or less gets 0.75.
TEST_F(KeywordModelReader, LightweightConcreteOfOlderFilesGetsItsLambda)
{
    product_variant_guard variant(2);
    // 115 pcf = 115 / 1728 / 1000 k/in^3 = 6.655e-5; 110 pcf lies below, 145 pcf above.
    const std::string light = replaced(portal, "0.000064 3.0 -1 0.85", "0.0000636574 3.0 -1 0.85");
    struct {
        const char* version;
        double lambda_110, lambda_145;
    } cases[] = {{"9.0;", 0.75, 1.0}, {"9.1;", 0.85, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_EQ(read(put("old.tlr", replaced(light, "11.0;", c.version))), 0) << log_text();
        EXPECT_DOUBLE_EQ(mat_conc_data[1].lambda, c.lambda_110);
        EXPECT_DOUBLE_EQ(mat_conc_data[0].lambda, c.lambda_145);
    }
}

// Files before 9.1 did not store Ry and Rt: 50 ksi gives Ry 1.1 and Rt 1.2, 36 ksi 1.5 and 1.2.
TEST_F(KeywordModelReader, OlderFilesTakeRyAndRtFromTheYieldStress)
{
    product_variant_guard variant(2);
    const std::string text = replaced(portal, "0.000284 50.0 -1 1.1 65.0 1.1", "0.000284 50.0 -1 9.0 65.0 9.0");
    struct {
        const char* version;
        double ry_50, rt_50, ry_36, rt_36;
    } cases[] = {{"9.0;", 1.1, 1.2, 1.5, 1.2}, {"9.1;", 9.0, 9.0, 1.5, 1.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_EQ(read(put("steel.tlr", replaced(text, "11.0;", c.version))), 0) << log_text();
        EXPECT_DOUBLE_EQ(mat_hrstl_data[0].ry, c.ry_50);
        EXPECT_DOUBLE_EQ(mat_hrstl_data[0].rt, c.rt_50);
        EXPECT_DOUBLE_EQ(mat_hrstl_data[1].ry, c.ry_36);
        EXPECT_DOUBLE_EQ(mat_hrstl_data[1].rt, c.rt_36);
    }
}

// Subsections are read in the writer's order: one that is missing ends the reading of the later
// ones, except wood.
TEST_F(KeywordModelReader, AMissingMaterialSubsectionEndsTheLaterOnes)
{
    product_variant_guard variant(2);
    std::string text = replaced(portal, "[.CF_STEEL_MATERIAL] <1>", "[.CF_STEEL_MATERIALS] <1>");
    text = replaced(text, "[.END_CF_STEEL_MATERIAL]", "[.END_CF_STEEL_MATERIALS]");
    ASSERT_EQ(read(put("missing.tlr", text)), 0) << log_text();
    EXPECT_EQ(mat_hrstl_count, 2);
    EXPECT_EQ(mat_cfstl_count, 0);
    EXPECT_EQ(mat_conc_count, 0);

    text = replaced(portal, "[.WOOD_MATERIAL] <1>", "[.WOODS] <1>");
    ASSERT_EQ(read(put("nowood.tlr", text)), 0) << log_text();
    EXPECT_EQ(mat_nds_count, 0);
    EXPECT_EQ(mat_conc_count, 2);
    EXPECT_EQ(mat_masonry_count, 1);
}

// Later duplicates get "_n"; joints compare without blanks or case, members byte for byte,
// materials across the families.
TEST_F(KeywordModelReader, DuplicateLabelsAreNumbered)
{
    product_variant_guard variant(2);
    std::string text = replaced(portal, "\"N2\" 0.0 144.0", "\"n 1\" 0.0 144.0");
    text = replaced(text, "\"N3\" 240.0", "\"N1\" 240.0");
    text = replaced(text, "\"N4\" 240.0", "\"A B\" 240.0");
    text = replaced(text, "\"M2\" \"None\" \"W16X26\" 2 3", "\"m1\" \"None\" \"W16X26\" 2 3");
    const std::string long_label = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    text = replaced(text, "\"M1\" \"None\"", "\"" + long_label + "\" \"None\"");
    text = replaced(text, "\"M3\" \"None\"", "\"" + long_label + "\" \"None\"");
    text = replaced(text, "\"A36_Gr36\"", "\"gen_conc3nw\"");
    text = replaced(text, "\"Beams\"", "\"Columns\"");
    // The design records carry the member labels too.
    text = replaced(text, "\"M1\" 2 144.0", "\"" + long_label + "\" 2 144.0");
    text = replaced(text, "\"M2\" 1 240.0", "\"m1\" 1 240.0");
    text = replaced(text, "\"M3\" 2 144.0", "\"" + long_label + "\" 2 144.0");
    ASSERT_EQ(read(put("labels.tlr", text)), 0) << log_text();
    EXPECT_EQ(trimmed(node_label[0]), "N1");
    EXPECT_EQ(trimmed(node_label[1]), "N1_1");
    EXPECT_EQ(trimmed(node_label[2]), "N1_2");
    EXPECT_EQ(trimmed(node_label[3]), "A B");
    EXPECT_EQ(trimmed(bm_data[0].label), long_label);
    EXPECT_EQ(trimmed(bm_data[1].label), "m1");
    EXPECT_EQ(trimmed(bm_data[2].label), long_label.substr(0, 26) + "_1");
    EXPECT_EQ(trimmed(mat_hrstl_data[1].label), "gen_conc3nw_1");
    EXPECT_EQ(trimmed(HR_section_set_data[1].label), "Columns_1");
    // Grid lines compare without case; a blank one takes a number and leaves no error.
    EXPECT_EQ(trimmed(pg_h_label[2]), "B_1");
    EXPECT_EQ(trimmed(pg_v_label[1]), "_1");
    EXPECT_EQ(error_id, 0);
}

TEST_F(KeywordModelReader, UnknownSectionsAreNotRead)
{
    product_variant_guard variant(2);
    const std::string text = replaced(portal, "[NODES]", "[FUTURE_ITEMS] <1>\n\"X\" 1 2 3;\n[END_FUTURE_ITEMS]\n[NODES]");
    ASSERT_EQ(read(put("future.tlr", text)), 0) << log_text();
    EXPECT_EQ(joint_count, 4);
}

// A section longer than its table is read up to the capacity; the rest is reported once.
TEST_F(KeywordModelReader, CombinationsBeyondCapacityAreCutAndReported)
{
    product_variant_guard variant(2);
    std::string records;
    for (int32_t i = 1; i <= combination_capacity + 2; ++i)
        records += "\"C" + std::to_string(i) + "\" 1 1 1 0 0 1.0 1.0 1.0 0 0 1 1 1 0 0 1 1 -1 1 0 1 \"DL\" 1.0;\n";
    std::string text = portal.substr(0, portal.find("[LOAD_COMBINATIONS]")) + "[LOAD_COMBINATIONS] <" +
                       std::to_string(combination_capacity + 2) + ">\n" + records +
                       portal.substr(portal.find("[END_LOAD_COMBINATIONS]"));
    clear_all_warning_logs();
    ASSERT_EQ(read(put("many.tlr", text)), 0) << log_text();
    EXPECT_EQ(LC_count, combination_capacity);
    EXPECT_EQ(trimmed(LC_data[combination_capacity - 1].label), "C5000");
    EXPECT_EQ(error_id, 1324);
    const warning_list& warnings = current_warning_log();
    ASSERT_GE(warnings.count, 1);
    EXPECT_NE(std::string(warnings.entries[warnings.count - 1]).find("In [LOAD_COMBINATIONS], 2 records not read."),
              std::string::npos);
}

TEST_F(KeywordModelReader, NewerFileOpensAfterTheVersionWarning)
{
    product_variant_guard variant(2);
    plat_answer_message_box({IDOK, plat_box_key::none, "more recent version of Tellar", "File Version Warning"});
    ASSERT_EQ(read(put("new.tlr", replaced(portal, "11.0;", "99.0;"))), 0);
    EXPECT_EQ(joint_count, 4);
    EXPECT_DOUBLE_EQ(model_file_version, 99.0);
}

TEST_F(KeywordModelReader, OldCombinationsDesignConnectionsWithHotRolled)
{
    product_variant_guard variant(2);
    ASSERT_EQ(read(put("old.tlr", replaced(portal, "11.0;", "9.1;"))), 0);
    EXPECT_EQ(LC_data[0].design_connection, LC_data[0].design_hot_rolled);
}

class KeywordExchange : public KeywordModelReader {
protected:
    std::string exchange_naming(const std::string& base_path)
    {
        std::string text = read_file(fs::path(TEST_FIXTURES) / "keyword" / "link.exc");
        return put("link.exc", replaced(text, "BASE_PATH", base_path));
    }
};

TEST_F(KeywordExchange, MergesIntoItsBaseModel)
{
    product_variant_guard variant(2);
    std::string base = put("Base.tlr", read_file(fs::path(TEST_FIXTURES) / "keyword" / "linked_base.tlr"));
    // The link names the base as written on its side: backslashes, other case.
    std::replace(base.begin(), base.end(), '/', '\\');
    base.replace(base.size() - 8, 8, "BASE.TLR");
    ASSERT_EQ(read(exchange_naming(base)), 0) << log_text();
    EXPECT_EQ(exchange_file_read, 1);
    EXPECT_STREQ(key, "123456789");  // the exchange file has no key of its own

    // Joint 57 updated by identifier; the -2 joint matched within the merge tolerance 0.12 with its
    // unset label and temperature left alone; joint 60 appended; the unlinked exchange joint ignored.
    ASSERT_EQ(joint_count, 5);
    EXPECT_EQ(trimmed(node_label[1]), "N2X");
    EXPECT_DOUBLE_EQ(joint_data[1].y, 150.0);
    EXPECT_EQ(trimmed(node_label[2]), "N3");
    EXPECT_DOUBLE_EQ(joint_data[2].y, 144.05);
    EXPECT_DOUBLE_EQ(joint_data[2].temperature, 70.0);
    EXPECT_EQ(trimmed(node_label[4]), "N5");
    EXPECT_DOUBLE_EQ(joint_data[4].x, 480.0);
    EXPECT_EQ(joint_data[4].slab_polygon, 60);

    // Member 9 is gone from the link and deleted; member 10 updated with its joints renumbered into
    // the base (exchange joints 2 and 3 are base joints 3 and 5); the new member appended; the
    // unlinked member stays.
    ASSERT_EQ(member_count, 3);
    EXPECT_EQ(trimmed(bm_data[0].label), "M1");
    EXPECT_EQ(trimmed(bm_data[1].label), "M3X");
    EXPECT_EQ(trimmed(bm_data[1].shape), "W12X40");
    EXPECT_EQ(bm_data[1].i_joint, 3);
    EXPECT_EQ(bm_data[1].j_joint, 5);
    EXPECT_EQ(trimmed(bm_data[2].label), "M4");
    EXPECT_EQ(bm_data[2].i_joint, 2);
    EXPECT_EQ(bm_data[2].j_joint, 5);
    EXPECT_EQ(bm_data[2].int_before_source_tag, -2);

    // The -2 plate matches base plate 20 by its corners in another order; plate 21 is gone from the
    // link and deleted; the unlinked plate stays.
    ASSERT_EQ(plate_count, 2);
    EXPECT_EQ(trimmed(plate_data[0].label), "P1X");
    EXPECT_DOUBLE_EQ(plate_data[0].thickness, 0.75);
    EXPECT_EQ(plate_data[0].corners[0], 4);
    EXPECT_EQ(trimmed(plate_data[1].label), "P3");

    // The base's supports and loads are kept.
    EXPECT_EQ(boundary_record_count, 2);
    EXPECT_EQ(LC_count, 1);
}

TEST_F(KeywordExchange, MissingBaseGivesTheExchangeDataAlone)
{
    product_variant_guard variant(2);
    ASSERT_EQ(read(exchange_naming((folder / "gone.tlr").string())), 0) << log_text();
    ASSERT_EQ(joint_count, 4);
    EXPECT_EQ(plate_count, 1);
    EXPECT_EQ(trimmed(node_label[2]), "N5");
    ASSERT_EQ(member_count, 2);
    EXPECT_EQ(bm_data[0].i_joint, 2);
    EXPECT_EQ(bm_data[0].j_joint, 3);
    EXPECT_EQ(boundary_record_count, 0);
}

// A file source of 10 or less means the named base is not this program's: it is not read.
TEST_F(KeywordExchange, LowFileSourceForgetsTheBase)
{
    product_variant_guard variant(2);
    const std::string base = put("base.tlr", read_file(fs::path(TEST_FIXTURES) / "keyword" / "linked_base.tlr"));
    std::string text = read_file(fs::path(TEST_FIXTURES) / "keyword" / "link.exc");
    text = replaced(replaced(text, "BASE_PATH", base), "[.FILE_SOURCE]\n11;", "[.FILE_SOURCE]\n2;");
    ASSERT_EQ(read(put("low.exc", text)), 0) << log_text();
    EXPECT_EQ(joint_count, 4);
    EXPECT_EQ(member_count, 2);
    EXPECT_TRUE(fs::exists(base));
}

// The last source that forgets the base is 10: 11 reads and merges it (five joints, the base
// name kept), 10 gives the exchange data alone (four joints, the name emptied).
TEST_F(KeywordExchange, FileSourceTenIsTheLastThatForgetsTheBase)
{
    product_variant_guard variant(2);
    const std::string base = put("base.tlr", read_file(fs::path(TEST_FIXTURES) / "keyword" / "linked_base.tlr"));
    const std::string text = replaced(read_file(fs::path(TEST_FIXTURES) / "keyword" / "link.exc"), "BASE_PATH", base);
    struct row {
        const char* source;
        int32_t joints;
        bool base_kept;
    };
    const row rows[] = {{"10", 4, false}, {"11", 5, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.source);
        const std::string exchange =
            replaced(text, "[.FILE_SOURCE]\n11;", std::string("[.FILE_SOURCE]\n") + r.source + ";");
        ASSERT_EQ(read(put("source.exc", exchange)), 0) << log_text();
        EXPECT_EQ(joint_count, r.joints);
        EXPECT_EQ(model_file_info.base_file[0] != '\0', r.base_kept);
    }
}

TEST_F(KeywordExchange, BaseMustBeKeywordDelimited)
{
    product_variant_guard variant(2);
    ASSERT_EQ(read(put("good.tlr", portal)), 0);
    const std::string base = put("old.tlr", "3.0\nold positional model\n");
    plat_answer_message_box({IDOK, plat_box_key::none, "Base File must be Keyword Delimited",
                             "Base Exchange Compatibility"});
    EXPECT_EQ(read(exchange_naming(base)), 1);
    EXPECT_EQ(joint_count, 4);
    EXPECT_EQ(member_count, 3);
}

// The merge tolerance is 0.12 inch: 0.01 in a base model in feet, so the exchange joint 0.05 away
// from the base joint no longer coincides with it and is appended.
TEST_F(KeywordExchange, ToleranceFollowsTheBaseLengthUnit)
{
    product_variant_guard variant(2);
    const std::string feet = replaced(read_file(fs::path(TEST_FIXTURES) / "keyword" / "linked_base.tlr"),
                                      "[NODES]", "[UNITS] <1>\n0 0 0 0 0 1 0 1 1 2 0 0 1 0;\n[END_UNITS]\n[NODES]");
    ASSERT_EQ(read(exchange_naming(put("feet.tlr", feet))), 0) << log_text();
    EXPECT_EQ(units_selection.lengths, 0);
    ASSERT_EQ(joint_count, 6);
    EXPECT_DOUBLE_EQ(joint_data[2].y, 144.0);
    EXPECT_DOUBLE_EQ(joint_data[4].y, 144.05);
}

// Categories this program does not have become "None", with one message for all of them; a 2D
// program's cases carry no area or surface loads and no Z gravity.
TEST_F(KeywordModelReader, LoadCasesKeepToTheProgram)
{
    {
        product_variant_guard variant(2);
        std::string text = replaced(portal, "1 \"Dead\" 1 1 0 1 1 1 1", "1 \"Dead\" 1 1 0 1 1 1 66");
        text = replaced(text, "3 \"Live\" 0 0 0 0 0 0 2", "3 \"Live\" 0 0 0 0 0 0 70");
        plat_answer_message_box({IDOK, plat_box_key::none, "BLC Categories greater than 65", "Warning"});
        const size_t boxes = plat_message_box_log().size();
        ASSERT_EQ(read(put("categories.tlr", text)), 0) << log_text();
        EXPECT_EQ(blc_category[0], 0);
        EXPECT_EQ(blc_category[2], 0);
        EXPECT_EQ(plat_message_box_log().size(), boxes + 1);
    }
    {
        product_variant_guard variant(1);
        const std::string text = read_file(fs::path(TEST_FIXTURES) / "keyword" / "frame.dvr");
        const std::string with_case = replaced(
            text, "[Tellar_FINISH]",
            "[BASIC_LOAD_CASES] <1>\n1 \"Dead\" 0 0 0 0 2 3 1 0.0 -1.0 -1.0 -1;\n[END_BASIC_LOAD_CASES]\n[Tellar_FINISH]");
        ASSERT_EQ(read(put("cases.dvr", with_case)), 0) << log_text();
        EXPECT_EQ(blc_load_counts[blc_area_loads][1], 0);
        EXPECT_EQ(blc_load_counts[blc_surface_loads][1], 0);
        EXPECT_DOUBLE_EQ(blc_gravity_y[0], -1.0);
        EXPECT_DOUBLE_EQ(blc_gravity_z[0], 0.0);
    }
}

TEST_F(KeywordModelReader, MaterialIndexPastItsTableBecomesZero)
{
    product_variant_guard variant(2);
    const std::string text = replaced(portal, "\"M1\" \"None\" \"W10X33\" 1 2 0 0.0 -1 0 -1 1 0",
                                      "\"M1\" \"None\" \"W10X33\" 1 2 0 0.0 -1 0 -1 1 999");
    ASSERT_EQ(read(put("material.tlr", text)), 0) << log_text();
    EXPECT_EQ(bm_data[0].material_type, 1);
    EXPECT_EQ(bm_data[0].material, 0);
}
}  // namespace

namespace {

class KeywordExchangeDefinitions : public KeywordModelReader {
protected:
    static std::string with_sections(std::string text, const std::string& sections)
    {
        return replaced(text, "[NODES]", sections + "[NODES]");
    }
};

// Materials and section sets merge by identifier (or label for -2); unmatched linked base rows go,
// and every reference follows: base ones down the table, exchange ones to the merged rows.
TEST_F(KeywordExchangeDefinitions, MaterialsAndSectionSetsMergeWithTheirReferences)
{
    product_variant_guard variant(2);
    std::string base = read_file(fs::path(TEST_FIXTURES) / "keyword" / "linked_base.tlr");
    base = with_sections(base,
                         "[MATERIAL_PROPERTIES]\n[.GENERAL_MATERIAL] <0>\n[.END_GENERAL_MATERIAL]\n"
                         "[.HR_STEEL_MATERIAL] <3>\n"
                         "\"A992\" 29000.0 11154.0 0.3 0.65 0.000284 50.0 5 1.1 65.0 1.1;\n"
                         "\"A36\" 29000.0 11154.0 0.3 0.65 0.000284 36.0 7 1.5 58.0 1.2;\n"
                         "\"A500\" 29000.0 11154.0 0.3 0.65 0.000284 46.0 -1 1.4 58.0 1.3;\n"
                         "[.END_HR_STEEL_MATERIAL]\n[END_MATERIAL_PROPERTIES]\n"
                         "[SECTION_SETS]\n[.HR_STEEL_SECTION_SETS] <2>\n"
                         "\"Cols\" \"Wide Flange\" \"W10X33\" 2 1 1 0 0 9.71 171.0 36.6 0.583 -1;\n"
                         "\"Beams\" \"Wide Flange\" \"W16X26\" 1 1 2 0 0 7.68 301.0 9.59 0.262 4;\n"
                         "[.END_HR_STEEL_SECTION_SETS]\n[END_SECTION_SETS]\n");
    // M1 (unlinked) on A500 and on the set Beams.
    base = replaced(base, "\"M1\" \"None\" \"W10X33\" 1 2 0 0.0 -1 0 -1 1 0", "\"M1\" \"None\" \"W10X33\" 1 2 0 0.0 1 0 -1 1 2");
    const std::string base_path = put("Base.tlr", base);

    std::string x = replaced(read_file(fs::path(TEST_FIXTURES) / "keyword" / "link.exc"), "BASE_PATH", base_path);
    x = with_sections(x, "[MATERIAL_PROPERTIES]\n[.GENERAL_MATERIAL] <0>\n[.END_GENERAL_MATERIAL]\n"
                         "[.HR_STEEL_MATERIAL] <2>\n"
                         "\"A992x\" 29000.0 11154.0 0.3 0.65 0.000284 55.0 5 -98765 65.0 1.1;\n"
                         "\"A572\" 29000.0 11154.0 0.3 0.65 0.000284 50.0 -2 1.1 65.0 1.1;\n"
                         "[.END_HR_STEEL_MATERIAL]\n[END_MATERIAL_PROPERTIES]\n"
                         "[SECTION_SETS]\n[.HR_STEEL_SECTION_SETS] <1>\n"
                         "\"Girders\" \"Wide Flange\" \"W8X10\" 1 1 1 0 0 2.96 30.8 2.09 0.0426 -2;\n"
                         "[.END_HR_STEEL_SECTION_SETS]\n[END_SECTION_SETS]\n");
    // M4 on the exchange's second steel and first set.
    x = replaced(x, "\"M4\" \"None\" \"W8X10\" 1 3 0 0.0 -1 0 -1 1 0", "\"M4\" \"None\" \"W8X10\" 1 3 0 0.0 0 0 -1 1 1");
    ASSERT_EQ(read(put("link.exc", x)), 0) << log_text();

    ASSERT_EQ(mat_hrstl_count, 3);
    EXPECT_EQ(trimmed(mat_hrstl_data[0].label), "A992x");
    EXPECT_DOUBLE_EQ(mat_hrstl_data[0].fy, 55.0);
    EXPECT_DOUBLE_EQ(mat_hrstl_data[0].ry, 1.1);  // unset in the exchange: the base value stays
    EXPECT_EQ(trimmed(mat_hrstl_data[1].label), "A500");
    EXPECT_EQ(trimmed(mat_hrstl_data[2].label), "A572");
    ASSERT_EQ(HR_section_set_count, 2);
    EXPECT_EQ(trimmed(HR_section_set_data[0].label), "Cols");
    EXPECT_EQ(HR_section_set_data[0].ints_after_family[2], 0);  // on the deleted A36: now the first
    EXPECT_EQ(trimmed(HR_section_set_data[1].label), "Girders");
    EXPECT_EQ(HR_section_set_data[1].ints_after_family[2], 2);  // A572's merged row

    const member_record* m1 = nullptr;
    const member_record* m4 = nullptr;
    for (int32_t i = 0; i < member_count; ++i) {
        if (trimmed(bm_data[i].label) == "M1")
            m1 = &bm_data[i];
        if (trimmed(bm_data[i].label) == "M4")
            m4 = &bm_data[i];
    }
    ASSERT_NE(m1, nullptr);
    ASSERT_NE(m4, nullptr);
    EXPECT_EQ(m1->material, 1);     // A500 moved down past the deleted A36
    EXPECT_EQ(m1->section_set, 0);  // Beams was deleted
    EXPECT_EQ(m4->material, 2);
    EXPECT_EQ(m4->section_set, 1);
}

}  // namespace

// "[FOOTING_DATA]" fills the frame programs' footing definitions: label, nineteen reals, then the
// nine integers in record order. A record without its label refuses the file and keeps the table.
TEST_F(KeywordModelReader, FootingDefinitionsAreRead)
{
    product_variant_guard variant(2);
    const std::string footings =
        "[FOOTING_DATA] <2>\n"
        "\"FA\" 120 24 96 36 24 12 6 1 16 18 6 2 -1 3 4 0.02 0.001 5 0.4 1 1 1 0 1 0 -1 1 1;\n"
        "\"FB\" 60 24 60 24 12 12 6 1 12 12 0 0 0 0 0 0.01 0 0 0.3 0 0 0 1 0 0 -1 0 0;\n"
        "[END_FOOTING_DATA]\n[BASIC_LOAD_CASES]";
    ASSERT_EQ(read(put("footings.tlr", replaced(portal, "[BASIC_LOAD_CASES]", footings))), 0) << log_text();
    ASSERT_EQ(footing_def_count, 2);
    const footing_def& a = footing_defs[0];
    EXPECT_EQ(trimmed(a.label), "FA");
    EXPECT_EQ(a.max_length, 120.0);
    EXPECT_EQ(a.min_width, 36.0);
    EXPECT_EQ(a.thick_increment, 1.0);
    EXPECT_EQ(a.ecc_z, -1.0);
    EXPECT_EQ(a.bl_z, 4.0);
    EXPECT_EQ(a.allowable_bearing, 0.02);
    EXPECT_EQ(a.friction_coeff, 0.4);
    const int32_t flags[] = {a.option_a, a.use_bl, a.is_gross, a.options_b[0], a.options_b[1], a.options_b[2],
                             a.option_c, a.option_d, a.options_b[3]};
    const int32_t expected[] = {1, 1, 1, 0, 1, 0, -1, 1, 1};
    EXPECT_TRUE(std::equal(flags, flags + 9, expected));
    EXPECT_EQ(footing_defs[1].options_b[0], 1);
    EXPECT_EQ(footing_defs[1].min_steel_ratio, 0.0018);  // not in the record: the initial value

    const std::string unlabelled = replaced(portal, "[BASIC_LOAD_CASES]",
                                            "[FOOTING_DATA] <1>\n120 24 96 36;\n[END_FOOTING_DATA]\n[BASIC_LOAD_CASES]");
    EXPECT_EQ(read(put("unlabelled.tlr", unlabelled)), 1);
    EXPECT_NE(log_text().find("[FOOTING_DATA]"), std::string::npos) << log_text();
    EXPECT_EQ(footing_def_count, 2);
    EXPECT_EQ(trimmed(footing_defs[1].label), "FB");
}
