// Reading a foundation model file: the writer's own file reads back into the same tables and
// writes the same bytes; files that cannot be read leave the model in memory as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>

#include "tests/support/program/fnd_state.h"
#include "core/error_state.h"
#include "core/warning_log.h"
#include "files/fnd_model_reader.h"
#include "files/fnd_model_writer.h"
#include "files/fnd_results_file.h"
#include "files/read_log.h"
#include "files/tagged_text.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/fnd_selection_states.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "platform/testing.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "resources/program_resources.h"
#include "settings/global_params.h"
#include "settings/rebar_layouts.h"
#include "tests/support/files.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

std::string without_cr(std::string text)
{
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

std::string trimmed(const char* s)
{
    std::string t(s);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

void replace_once(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

const std::string fixtures = TEST_FIXTURES;

class fnd_model_reader : public fnd_state_test {
protected:
    fnd_model_file_values values{};
    std::string log_model;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        clear_fnd_model_file_values(&values);
        clear_rebar_layouts();
        clear_warning_log(current_warning_log());
        // Per process: ctest runs the tests of this file side by side.
        log_model = testing::TempDir() + "reader_model_" + std::to_string(getpid()) + ".fnd";
        begin_read_log(log_model.c_str());
        read_limit_reported = 0;
    }
    void TearDown() override
    {
        std::remove(read_log_path);
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        free_design_cuts.clear();
        clear_rebar_layouts();
        clear_warning_log(current_warning_log());
        fnd_state_test::TearDown();
    }

    std::string log_text() const { return without_cr(read_file(read_log_path)); }

    // A model in memory that a refused read must leave alone.
    void put_sentinel_model()
    {
        fnd_point_count = 1;
        init_fnd_point(&fnd_points[0]);
        set_padded_text(fnd_points[0].label, "KEEP", label_size - 1);
        fnd_points[0].x = 7.5;
        fnd_selection_state_count = 0;
    }
    void expect_sentinel_model() const
    {
        EXPECT_EQ(fnd_point_count, 1);
        EXPECT_EQ(trimmed(fnd_points[0].label), "KEEP");
        EXPECT_EQ(fnd_points[0].x, 7.5);
        EXPECT_EQ(fnd_beam_count, 0);
        EXPECT_EQ(fnd_selection_state_count, 0);
    }
};

TEST_F(fnd_model_reader, the_written_file_reads_back_and_writes_the_same_bytes)
{
    const std::string path = fixtures + "/pump_house.fnd";
    const fnd_read_outcome outcome = read_fnd_model_file(path.c_str(), &values, 1);
    ASSERT_EQ(outcome.status, fnd_read_done) << log_text();
    EXPECT_EQ(read_log_written, read_log_clean);
    EXPECT_STREQ(outcome.key, "123456789012345");
    EXPECT_EQ(outcome.newer_than_program, 0);
    EXPECT_EQ(fnd_file_version, 4.0);

    EXPECT_STREQ(values.project.title, "Pump house");
    EXPECT_STREQ(values.project.notes, "Line one\nLine two");
    EXPECT_EQ(values.solution.max_iterations, 20);
    EXPECT_EQ(values.footing.fc, 4.0);
    EXPECT_EQ(values.units[1], 1);
    EXPECT_EQ(global_params.fnd_num_sections, 5);
    EXPECT_EQ(global_params.fnd_footing_otm_factor, 1.5);

    ASSERT_EQ(fnd_point_count, 4);
    EXPECT_EQ(fnd_points[2].x, 10.0);
    EXPECT_EQ(fnd_points[2].z, 8.0);
    ASSERT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(fnd_beams[0].end_point, 2);
    EXPECT_EQ(trimmed(fnd_beams[0].shape), "CRECT12X24");
    ASSERT_EQ(fnd_slab_count, 1);
    EXPECT_EQ(fnd_slabs[0].point_count, 4);
    EXPECT_EQ(fnd_slabs[0].points[0], 3);
    EXPECT_EQ(fnd_slabs[0].points[3], 2);
    EXPECT_EQ(fnd_point_load_count, 1);  // the generated load was never written
    ASSERT_EQ(fnd_strip_count, 1);
    EXPECT_EQ(fnd_strips[0].vertex_z[2], 6.0);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 1u);
    EXPECT_EQ(trimmed(fnd_strip_cuts[0][0].label), "C1");
    ASSERT_EQ(free_design_cuts.size(), 1u);
    EXPECT_EQ(free_design_cuts[0].end_2[0], 10.0);
    EXPECT_EQ(fnd_LC_count, 1);
    EXPECT_EQ(fnd_LC_data[0].factors[1], 1.6);
    EXPECT_EQ(fnd_pile_def_count, 1);
    EXPECT_EQ(fnd_pile_defs[0].comp_stiffness, rigid_stiffness);
    ASSERT_EQ(db_bm_flex_layouts.size(), 1u);  // the model's layout joined the empty database
    EXPECT_EQ(db_bm_flex_layouts[0].layer_count, 1);

    // The file carries no footing, pile cap or wall definitions: the model has none either, not
    // the new model's.
    EXPECT_EQ(fnd_footing_def_count + fnd_pilecap_def_count + fnd_retainwall_def_count, 0);

    // The rebar layouts in use are handed to the writer by the caller, as a save does.
    const fnd_file_beam_layout beam_layout = {"B1", 60.0, 0};
    const fnd_file_rebar_layer layer = {"B1", 2.5, 0.0, -100.0, 5, 3, 1};
    values.rebar_layouts = {&beam_layout, 1, &layer, 1, nullptr, 0, nullptr, 0};
    std::string text;
    format_fnd_model_text(text, values, outcome.key, 0);
    EXPECT_EQ(text, without_cr(read_file(path)));
}

TEST_F(fnd_model_reader, an_older_file_is_brought_up_to_the_current_model)
{
    // Version 3.0: strip corners name points, light concrete, beams without layout names, a pile
    // under a support that says vertical type 3, cuts on the first and third strips.
    const std::string path = fixtures + "/fnd_read/version_3_0.fnd";
    const fnd_read_outcome outcome = read_fnd_model_file(path.c_str(), &values, 1);
    ASSERT_EQ(outcome.status, fnd_read_done) << log_text();
    EXPECT_EQ(fnd_file_version, 3.0);

    // The file's densities are in k/ft^3 (its units): 0.110 k/ft^3 is 110 pcf, at or below the
    // 115 pcf of lightweight concrete, so lambda is 0.75; 150 pcf keeps the file's 1.0. The
    // program's units before the read were k/in^3.
    EXPECT_EQ(units_selection.weight_densities, 0);
    ASSERT_EQ(mat_conc_count, 2);
    EXPECT_EQ(mat_conc_data[0].weight_density, 0.110);
    EXPECT_EQ(mat_conc_data[0].lambda, 0.75);
    EXPECT_EQ(mat_conc_data[1].lambda, 1.0);
    EXPECT_EQ(values.concrete.optimize_overturning, 0);
    EXPECT_EQ(values.concrete.shear_region_increment, 1.0);  // 0 in the file

    ASSERT_EQ(fnd_beam_count, 2);
    EXPECT_EQ(trimmed(fnd_beams[0].flexural_layout), "Optimize");
    EXPECT_EQ(trimmed(fnd_beams[0].shear_layout), "Optimize");
    EXPECT_EQ(trimmed(fnd_beams[1].flexural_layout), "Optimize");  // "Default" in the file
    EXPECT_EQ(trimmed(fnd_beams[1].shear_layout), "S2");
    EXPECT_EQ(fnd_beams[1].material, 0);  // -1 in the file

    ASSERT_EQ(fnd_point_support_count, 1);
    EXPECT_EQ(fnd_point_supports[0].support_type, 0);
    EXPECT_EQ(fnd_point_supports[0].definition, 0);

    ASSERT_EQ(fnd_strip_count, 3);
    const fnd_strip& strip = fnd_strips[0];
    ASSERT_EQ(strip.point_count, 3);
    const double xs[3] = {0.0, 20.0, 20.0}, zs[3] = {0.0, 0.0, 15.0};  // points 1, 2, 3
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(strip.points[k], k);
        EXPECT_EQ(strip.vertex_x[k], xs[k]);
        EXPECT_EQ(strip.vertex_z[k], zs[k]);
    }

    // Cuts of strips 1 and 3 go to those strips, in file order; strip 2 has none.
    ASSERT_EQ(fnd_strip_cuts[0].size(), 1u);
    EXPECT_EQ(fnd_strip_cuts[1].size(), 0u);
    ASSERT_EQ(fnd_strip_cuts[2].size(), 2u);
    EXPECT_EQ(trimmed(fnd_strip_cuts[2][0].label), "C2");
    EXPECT_EQ(fnd_strip_cuts[2][1].end_1[0], 7.0);
    EXPECT_EQ(fnd_strip_cuts[2][1].strip_cut, 1);
}

TEST_F(fnd_model_reader, the_oldest_record_forms_are_read)
{
    // Version 1.0001: points carry an ignored integer before theirs, beams an extra label, area
    // loads no category.
    const std::string path = fixtures + "/fnd_read/version_1_0001.fnd";
    const fnd_read_outcome outcome = read_fnd_model_file(path.c_str(), &values, 1);
    ASSERT_EQ(outcome.status, fnd_read_done) << log_text();
    ASSERT_EQ(fnd_point_count, 3);
    EXPECT_EQ(fnd_points[1].point_attr, 7);
    EXPECT_EQ(fnd_points[1].angle, fnd_angle_not_set);
    ASSERT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(trimmed(fnd_beams[0].label), "B1");
    EXPECT_EQ(trimmed(fnd_beams[0].shape), "CRECT12X18");
    ASSERT_EQ(fnd_area_load_count, 1);
    EXPECT_EQ(fnd_area_loads[0].category, 0);
    EXPECT_EQ(fnd_area_loads[0].magnitude, -0.1);
    EXPECT_EQ(fnd_area_loads[0].points[2], 3);
    ASSERT_EQ(fnd_pedestal_count, 1);
    EXPECT_EQ(fnd_pedestals[0].ped_attr_b, 250);
    EXPECT_EQ(fnd_pedestals[0].height, 12.0);
    EXPECT_EQ(fnd_pedestals[0].design_rule, -1);
}

TEST_F(fnd_model_reader, strips_of_the_first_releases_carry_their_cuts)
{
    // Version 1.0: each strip is followed by a line with its number of cuts, then the cuts;
    // before 1.0 the cuts follow without that line, as many as the strip says.
    const std::string text_1_0 = without_cr(read_file(fixtures + "/fnd_read/version_1_0.fnd"));
    std::string text_0_9 = text_1_0;
    replace_once(text_0_9, "\n1;\n[END_FND_VERSION_NUMBER]", "\n0.9;\n[END_FND_VERSION_NUMBER]");
    replace_once(text_0_9, ";\n2\n\"C1\"", ";\n\"C1\"");
    replace_once(text_0_9, ";\n0\n\"ST3\"", ";\n\"ST3\"");
    replace_once(text_0_9, ";\n1\n\"C3\"", ";\n\"C3\"");
    const struct {
        const char* name;
        const std::string& text;
    } cases[] = {{"1.0", text_1_0}, {"0.9", text_0_9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        const fnd_read_outcome outcome = read_fnd_model_text(c.text.c_str(), &values, 1);
        ASSERT_EQ(outcome.status, fnd_read_done) << log_text();
        ASSERT_EQ(fnd_strip_count, 3);
        EXPECT_EQ(trimmed(fnd_strips[2].label), "ST3");
        EXPECT_EQ(fnd_strips[2].vertex_z[2], 15.0);  // corners still come from the points
        ASSERT_EQ(fnd_strip_cuts[0].size(), 2u);
        EXPECT_EQ(trimmed(fnd_strip_cuts[0][0].label), "C1");
        EXPECT_EQ(trimmed(fnd_strip_cuts[0][1].label), "C2");
        EXPECT_EQ(fnd_strip_cuts[0][1].end_1[0], 6.0);
        EXPECT_EQ(fnd_strip_cuts[1].size(), 0u);
        ASSERT_EQ(fnd_strip_cuts[2].size(), 1u);
        const design_cut& cut = fnd_strip_cuts[2][0];
        EXPECT_EQ(trimmed(cut.label), "C3");
        EXPECT_EQ(cut.end_1[0], 7.0);
        EXPECT_EQ(cut.end_2[2], 12.5);
        EXPECT_EQ(cut.strip_cut, 1);
        EXPECT_EQ(cut.combination, 0);  // the trailing integer is not kept
        EXPECT_EQ(cut.design_rule, -1);  // the strip's
    }
}

// Metric units for a file: lengths m, dimensions cm, material strengths MPa, densities kg/m^3,
// temperatures C, area loads kPa, stresses MPa.
const char* const metric_units = "0 2 1 2 7 0 0 1 0 0 0 5 0 2;";

// Hand conversions: 1 in = 2.54 cm, 1 ksi = 6.894757 MPa, 1 lb/ft^3 = 16.018463 kg/m^3,
// 1 psf = 47.880259 Pa.
constexpr double cm_per_in = 2.54, mpa_per_ksi = 6.894757, kgm3_per_pcf = 16.018463, kpa_per_ksf = 47.880259;

struct converted_default {
    const char* what;
    double value;
    double hand;
};

void expect_hand_values(const std::vector<converted_default>& table)
{
    for (const converted_default& d : table)
        EXPECT_NEAR(d.value, d.hand, 1e-4 * d.hand) << d.what;
}

TEST_F(fnd_model_reader, values_the_file_does_not_carry_are_in_its_units)
{
    // The program is in kip-inch units; the version-3.0 file has no solution or footing values,
    // so the program's stay, converted to the file's metric units.
    values.solution.mesh_size = 12.0;                   // in
    values.concrete.shear_region_increment = 6.0;       // in (the file says 0: it becomes 1)
    values.solution.subgrade_modulus = 100.0 / 1728.0;  // 100 kcf in k/in^3
    values.solution.allowable_bearing = 3.0 / 144.0;    // 3 ksf in ksi
    values.footing.fc = 4.0;                            // ksi
    values.footing.fy = 60.0;                           // ksi
    values.footing.weight_density = 0.150 / 1728.0;     // 150 pcf in k/in^3
    values.solution.merge_tolerance = 0.12;             // always inches
    std::string text = without_cr(read_file(fixtures + "/fnd_read/version_3_0.fnd"));
    replace_once(text, "0 0 0 0 0 0 0 0 0 0 0 0 0 0;", metric_units);
    ASSERT_EQ(read_fnd_model_text(text.c_str(), &values, 1).status, fnd_read_done) << log_text();

    expect_hand_values({
        {"mesh size, cm", values.solution.mesh_size, 12.0 * cm_per_in},
        {"subgrade modulus, kg/m^3", values.solution.subgrade_modulus, 100.0 * 1000.0 * kgm3_per_pcf},
        {"allowable bearing, kPa", values.solution.allowable_bearing, 3.0 * 1000.0 * kpa_per_ksf / 1000.0},
        {"f'c, MPa", values.footing.fc, 4.0 * mpa_per_ksi},
        {"Fy, MPa", values.footing.fy, 60.0 * mpa_per_ksi},
        {"weight density, kg/m^3", values.footing.weight_density, 150.0 * kgm3_per_pcf},
    });
    EXPECT_EQ(values.concrete.shear_region_increment, 1.0);
    EXPECT_EQ(values.solution.merge_tolerance, 0.12);
}

TEST_F(fnd_model_reader, defaults_of_older_files_come_out_in_the_files_units)
{
    // A version-2.0 file in metric units: the global footing values become rule R2 and, with an
    // f'c no material has, material CONC3; their fixed defaults are in the file's units. The
    // mesh size, then in the length unit (2 m), goes to the dimension unit.
    std::string text = without_cr(read_file(fixtures + "/fnd_read/version_2_0.fnd"));
    replace_once(text, "[END_FND_VERSION_NUMBER]\n",
                 std::string("[END_FND_VERSION_NUMBER]\n\n[FND_UNITS] <1>\n") + metric_units + "\n[END_FND_UNITS]\n");
    replace_once(text, "0.000087 4.000000 3605.000000", "0.000087 28.000000 3605.000000");
    ASSERT_EQ(read_fnd_model_text(text.c_str(), &values, 1).status, fnd_read_done) << log_text();

    ASSERT_EQ(member_design_rule_count, 2);
    const design_rule_record& r = redesign_data[1];
    ASSERT_EQ(mat_conc_count, 4);  // "Beam_3" for beam B1, then "CONC4" for the footings
    const concrete_material& m = mat_conc_data[3];
    EXPECT_EQ(trimmed(m.label), "CONC4");
    expect_hand_values({
        {"side cover, cm", r.cover_side, 1.5 * cm_per_in},
        {"slab top bar spacing, cm", r.spacings[0], 18.0 * cm_per_in},
        {"slab spacing increment, cm", r.rebar_value_a, 2.0 * cm_per_in},
        {"rebar rule stress, MPa", r.rebar_values[0], 80.0 * mpa_per_ksi},
        {"shear modulus, MPa", m.shear_modulus, 1584.0 * mpa_per_ksi},
        {"shear Fy, MPa", m.fy_shear, 60.0 * mpa_per_ksi},
        {"mesh size, cm", values.solution.mesh_size, 2.0 * 100.0},
    });
    EXPECT_EQ(m.fc, 28.0);
    EXPECT_DOUBLE_EQ(m.thermal_coeff, 1.08e-5);  // Celsius
}

TEST_F(fnd_model_reader, a_model_layout_that_differs_from_the_database_is_renamed)
{
    bm_flex_layout same{};
    set_padded_text(same.name, "B1", rebar_layout_name_size - 1);
    same.fy = 60.0;
    const int32_t row = append_bm_flex_layout(same);
    bm_flex_layer layer{};
    layer.distance = 2.0;  // the model's layer lies at 2.5
    layer.start = 0.0;
    layer.end = -100.0;
    layer.bar_size = 5;
    layer.bar_count = 3;
    layer.face = 1;
    append_bm_flex_layer(row, layer);

    std::string text = without_cr(read_file(fixtures + "/pump_house.fnd"));
    replace_once(text, "\"Optimize                        \" \"Optimize", "\"B1                              \" \"Optimize");
    ASSERT_EQ(read_fnd_model_text(text.c_str(), &values, 1).status, fnd_read_done) << log_text();
    ASSERT_EQ(db_bm_flex_layouts.size(), 2u);
    EXPECT_EQ(trimmed(db_bm_flex_layouts[1].name), "B1_COA");
    EXPECT_EQ(trimmed(fnd_beams[0].flexural_layout), "B1_COA");
    const warning_list& log = current_warning_log();
    ASSERT_EQ(log.count, 1);
    EXPECT_EQ(trimmed(log.entries[0]), "User defined Beam Rebar Layout changed from \"B1\" to \"B1_COA\"");

    // Read again with the database now equal: nothing more is added.
    begin_read_log(log_model.c_str());
    layer.distance = 2.5;
    db_bm_flex_layers[db_bm_flex_layouts[0].first_layer].distance = 2.5;
    ASSERT_EQ(read_fnd_model_text(text.c_str(), &values, 1).status, fnd_read_done);
    EXPECT_EQ(db_bm_flex_layouts.size(), 2u);
    EXPECT_EQ(trimmed(fnd_beams[0].flexural_layout), "B1");
}

// Every variant name B1_COA .. B1_COZ taken: the beam goes back to "Optimize" rather than keep a
// name that now means the database's different layout, and the layout is dropped.
TEST_F(fnd_model_reader, a_model_layout_with_no_free_name_left_is_dropped)
{
    register_program_resources();
    for (char letter = '@'; letter <= 'Z'; ++letter) {
        bm_flex_layout taken{};
        const std::string name = letter == '@' ? std::string("B1") : std::string("B1_CO") + letter;
        set_padded_text(taken.name, name.c_str(), rebar_layout_name_size - 1);
        taken.fy = 60.0;
        append_bm_flex_layout(taken);
    }
    std::string text = without_cr(read_file(fixtures + "/pump_house.fnd"));
    replace_once(text, "\"Optimize                        \" \"Optimize", "\"B1                              \" \"Optimize");
    ASSERT_EQ(read_fnd_model_text(text.c_str(), &values, 1).status, fnd_read_done) << log_text();
    EXPECT_EQ(db_bm_flex_layouts.size(), 27u);
    EXPECT_EQ(trimmed(fnd_beams[0].flexural_layout), "Optimize");
    const warning_list& log = current_warning_log();
    ASSERT_EQ(log.count, 1);
    const std::string entry = trimmed(log.entries[0]);
    EXPECT_EQ(entry.rfind("Can't add more new rebar layout name (s). Default layout is restored", 0), 0u) << entry;
    EXPECT_NE(entry.find("B1"), std::string::npos) << entry;
}

TEST_F(fnd_model_reader, more_records_than_a_table_holds_keeps_the_first_and_reports_the_rest)
{
    std::string text = without_cr(read_file(fixtures + "/pump_house.fnd"));
    std::string states = "[FND_SAVED_SELECTION_STATES] <20>\n";
    for (int32_t i = 1; i <= 20; ++i)
        states += "\"State " + std::to_string(i) + "\";\n";
    const size_t from = text.find("[FND_SAVED_SELECTION_STATES]");
    const size_t to = text.find("[END_FND_SAVED_SELECTION_STATES]");
    text.replace(from, to - from, states);

    ASSERT_EQ(read_fnd_model_text(text.c_str(), &values, 1).status, fnd_read_done) << log_text();
    EXPECT_EQ(fnd_selection_state_count, 15);
    EXPECT_EQ(trimmed(fnd_selection_state_names[14]), "State 15");
    EXPECT_EQ(error_id, 1324);
    const warning_list& log = current_warning_log();
    ASSERT_EQ(log.count, 1);
    EXPECT_EQ(trimmed(log.entries[0]), "Max Limit Exceeded! - In [.FND_SAVED_SELECTION_STATES], 5 records not read.");
    error_id = 0;
}

struct refused_case {
    const char* name;
    const char* from;     // text of pump_house.fnd to replace
    const char* to;
    const char* logged;   // part of the read-log message
};

TEST_F(fnd_model_reader, a_file_that_cannot_be_read_leaves_the_model_as_it_was)
{
    const refused_case cases[] = {
        {"a dangling point reference", "19 1 2 5 0 -1", "19 1 9 5 0 -1",
         "Read Error : [.FND_BEAMS]  Line 1. Point 9 does not exist."},
        {"a support naming a definition that does not exist", "1 4 0.000000 -1 0.000000 ;",
         "1 4 0.000000 3 0.000000 ;", "Read Error : [.FND_POINT_SUPPORTS]  Line 1. Footing, pile or pile cap 3"},
        {"a slab corner count beyond what a polygon holds", "12.000000 0 4 65535", "12.000000 0 201 65535",
         "Read Error : [..FND_SLABS]  Line 1. The number of corner points is above 200."},
        {"a corner list shorter than its count", "12.000000 0 4 65535 | 3 | 4 | 1 | 2;",
         "12.000000 0 4 65535 | 3 | 4;", "Read Error : [..FND_SLABS]  Line 1. The corner list is shorter"},
        {"an over-long label", "\"P2                              \"", "\"P2 is a label longer than thirty-two letters\"",
         "Read Error : [.FND_POINT_LOCATIONS]  Line 2. Strings with incorrect lengths and embedded double quotes."},
        {"a record counter that does not match", "[.FND_POINT_LOCATIONS] <4>", "[.FND_POINT_LOCATIONS] <5>",
         "Record Counter does not match the number of records b/w [.FND_POINT_LOCATIONS]"},
        {"a cut of a strip that does not exist", "\"ST1                             \" \"C1",
         "\"ST9                             \" \"C1", "Read Error : [.FND_STRIP_CUTS]  Line 1. The cut names a strip"},
        {"a layer of a layout that does not exist", "\"B1\" 2.500000", "\"B7\" 2.500000",
         "Read Error : [.FND_BEAM_REBAR_LAYERS]  Line 1. The record names a rebar layout"},
        {"a pile cap of a pattern beyond the thirteen", "[END_FND_PILE_DATA]",
         "[END_FND_PILE_DATA]\n[FND_PILECAP_DATA] <1>\n\"PC1                             \" 0 13 0 -1 "
         "0.000000 3.000000 12.000000 24.000000 0.000000 0.000000 0.000000 0.001800 0.040000 0.750000 "
         "0.750000 0.100000 ;\n[END_FND_PILECAP_DATA]",
         "Read Error : [FND_PILECAP_DATA]  Line 1. Pile pattern 13 does not exist."},
        // Every field parses whole as its type: the rest of a record never shifts.
        {"a real with two points", "\" 10.000000 0.000000 0 1000", "\" 10.0.5 0.000000 0 1000",
         "Read Error : [.FND_POINT_LOCATIONS]  Line 2."},
        {"a hexadecimal real", "\" 10.000000 0.000000 0 1000", "\" 0x1p3 0.000000 0 1000",
         "Read Error : [.FND_POINT_LOCATIONS]  Line 2."},
        {"an exponent without digits", "\" 10.000000 0.000000 0 1000", "\" 1e 0.000000 0 1000",
         "Read Error : [.FND_POINT_LOCATIONS]  Line 2."},
        {"not a number in the solution parameters", "0.120000 6 5 100.000000", "0.120000 6 5 nan",
         "Read Error : [.FND_SOLUTION_PARAMETERS]  Line 1. A value is not a number of its kind."},
        {"a negative subgrade modulus", "0.120000 6 5 100.000000", "0.120000 6 5 -100.000000",
         "Read Error : [.FND_SOLUTION_PARAMETERS]  Line 1. The subgrade modulus is negative."},
        {"a concrete code of no list", "[.FND_DESIGN_CODES] <1>\n1;", "[.FND_DESIGN_CODES] <1>\n77;",
         "Read Error : [.FND_DESIGN_CODES]  Line 1. The concrete code is not one of the list."},
        {"a file cut short", "[.FND_LAYOUT_ADDITIONAL_DATA]", "",
         "Read Error : [GRUNDO_INPUT_DATA]  The file ends before [GRUNDO_FINISH]."},
    };
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = without_cr(read_file(fixtures + "/pump_house.fnd"));
        replace_once(text, c.from, c.to);
        if (std::string(c.name) == "a file cut short")
            text.resize(text.find("[..FND_SLABS]") + 20);
        put_sentinel_model();
        begin_read_log(log_model.c_str());
        const fnd_read_outcome outcome = read_fnd_model_text(text.c_str(), &values, 1);
        EXPECT_EQ(outcome.status, fnd_read_refused);
        EXPECT_EQ(read_log_written, read_log_has_messages);
        EXPECT_NE(log_text().find(c.logged), std::string::npos) << log_text();
        expect_sentinel_model();
        EXPECT_EQ(values.project.title[0], '\0');  // nothing of the file reached the caller
    }
}

TEST_F(fnd_model_reader, a_model_keyword_given_twice_refuses_the_file)
{
    std::string text = without_cr(read_file(fixtures + "/pump_house.fnd"));
    replace_once(text, "[FND_VERSION_NUMBER]", "[NODES]\n[NODES]\n[FND_VERSION_NUMBER]");
    put_sentinel_model();
    plat_answer_message_box({IDOK, plat_box_key::none, "Multiple instances of the following keywords", "Input File Error"});
    const fnd_read_outcome outcome = read_fnd_model_text(text.c_str(), &values, 1);
    EXPECT_EQ(outcome.status, fnd_read_refused);
    EXPECT_EQ(outcome.duplicate_keywords, 1);
    expect_sentinel_model();
}

TEST_F(fnd_model_reader, a_file_without_a_foundation_model_reads_nothing)
{
    put_sentinel_model();
    EXPECT_EQ(read_fnd_model_text("[TELLAR_INPUT_DATA]\n[TELLAR_FINISH]\n", &values, 1).status, fnd_read_no_model);
    EXPECT_EQ(read_fnd_model_file((fixtures + "/fnd_read/missing.fnd").c_str(), &values, 1).status, fnd_read_unopened);
    EXPECT_EQ(read_log_written, read_log_clean);
    expect_sentinel_model();
}

// A read that replaces the model empties it through the New-model reset start-up installs: what
// the file does not hold (a 3D model's joints, the old results) does not survive it; a read that
// adds to a carried 3D model leaves them.
TEST_F(fnd_model_reader, a_replacing_read_empties_the_model_first)
{
    const std::string text = without_cr(read_file(fixtures + "/pump_house.fnd"));
    for (const int32_t clear_first : {1, 0}) {
        SCOPED_TRACE(clear_first);
        joint_count = 3;
        fnd_results_available = 1;
        ASSERT_EQ(read_fnd_model_text(text.c_str(), &values, clear_first).status, fnd_read_done);
        EXPECT_EQ(joint_count, clear_first ? 0 : 3);
        EXPECT_EQ(fnd_results_available, clear_first ? 0 : 1);
    }
    joint_count = 0;
    fnd_results_available = 0;
}

TEST_F(fnd_model_reader, a_newer_file_is_read_and_flagged_for_the_warning)
{
    std::string text = without_cr(read_file(fixtures + "/pump_house.fnd"));
    replace_once(text, "[FND_VERSION_NUMBER] <1>\n4;", "[FND_VERSION_NUMBER] <1>\n5;");
    const fnd_read_outcome outcome = read_fnd_model_text(text.c_str(), &values, 1);
    EXPECT_EQ(outcome.status, fnd_read_done);
    EXPECT_EQ(outcome.newer_than_program, 1);
}

}  // namespace

namespace {

TEST_F(fnd_model_reader, reinforcement_fy_moves_from_rules_to_materials_in_older_files)
{
    // Version 2.0: strip ST1 uses R1 (flexural Fy 40, shear Fy 50 in its rebar rule), ST2 the
    // default rule (60 and 60): the slab takes the lowest of each; beam B1 uses R1 with material
    // "Beam" of Fy 60 and gets a copy of it with R1's Fy. The global footing values become a rule
    // and the footing definition's material; the mesh size, then in feet, goes to inches.
    length_unit_factor = 12.0;
    const std::string path = fixtures + "/fnd_read/version_2_0.fnd";
    const fnd_read_outcome outcome = read_fnd_model_file(path.c_str(), &values, 1);
    ASSERT_EQ(outcome.status, fnd_read_done) << log_text();

    EXPECT_EQ(mat_conc_data[0].fy_flexure, 40.0);
    EXPECT_EQ(mat_conc_data[0].fy_shear, 50.0);
    ASSERT_EQ(mat_conc_count, 3);
    EXPECT_EQ(trimmed(mat_conc_data[2].label), "Beam_3");
    EXPECT_EQ(mat_conc_data[2].fy_flexure, 40.0);
    EXPECT_EQ(mat_conc_data[2].fc, 4.0);
    EXPECT_EQ(fnd_beams[0].material, 2);
    const warning_list& log = current_warning_log();
    ASSERT_EQ(log.count, 2);
    EXPECT_NE(std::string(log.entries[0]).find("The lowest flex Fy 40.000"), std::string::npos);
    EXPECT_NE(std::string(log.entries[1]).find("The lowest shear Fy 50.000"), std::string::npos);

    // R1's covers are 1.5, not the global 2 and 3: a rule "R2" is added for the footings.
    ASSERT_EQ(member_design_rule_count, 2);
    EXPECT_EQ(trimmed(redesign_data[1].label), "R2");
    EXPECT_EQ(redesign_data[1].cover_bottom, 3.0);
    EXPECT_EQ(redesign_data[1].rebar_ints[5], 6);
    EXPECT_EQ(redesign_data[1].deflection[2].ratio, 360.0);
    ASSERT_EQ(fnd_footing_def_count, 1);
    EXPECT_EQ(fnd_footing_defs[0].design_rule, 1);
    EXPECT_EQ(fnd_footing_defs[0].material, 1);  // "Beam" matches E, density, f'c and Fy
    EXPECT_EQ(fnd_footing_defs[0].min_steel_ratio, 0.002);
    EXPECT_EQ(values.solution.mesh_size, 24.0);  // 2 ft
}

TEST_F(fnd_model_reader, rules_of_the_first_releases_are_read_from_their_general_section)
{
    const std::string path = fixtures + "/fnd_read/version_1_1.fnd";
    ASSERT_EQ(read_fnd_model_file(path.c_str(), &values, 1).status, fnd_read_done) << log_text();
    ASSERT_EQ(member_design_rule_count, 1);
    const design_rule_record& r = redesign_data[0];
    EXPECT_EQ(r.cover_top, 1.25);
    EXPECT_EQ(r.cover_bottom, 2.5);
    EXPECT_EQ(r.max_shear_check, 0.95);
    EXPECT_EQ(r.rebar_values[0], 80.0);
    EXPECT_EQ(r.cover_side, 1.75);
    EXPECT_EQ(r.spacings[3], 4.0);
    EXPECT_EQ(r.rebar_ints[6], 9);
    EXPECT_EQ(r.rebar_value_c, 2.25);
    // From 1.05 on the footings are "[FND_FOOTING_DATA]": the older tag is not read.
    EXPECT_EQ(fnd_footing_def_count, 0);
}

}  // namespace
