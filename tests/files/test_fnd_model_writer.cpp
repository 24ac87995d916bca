// The foundation model file as the writer produces it: a hand-written file matched byte for byte
// and read back section by section, the sections an empty model gets, and what stays out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <algorithm>
#include <vector>
#include <unistd.h>

#include "tests/support/program/fnd_state.h"
#include "files/fnd_model_writer.h"
#include "files/number_text.h"
#include "files/read_log.h"
#include "files/record_count_check.h"
#include "files/tagged_text.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/fnd_selection_states.h"
#include "model/material_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "files/fnd_saved_views.h"
#include "tests/support/files.h"

namespace {

void clear_writer_tables()
{
    pg_h_count = 0;
    pg_v_count = 0;
    fnd_selection_state_count = 0;
    fnd_saved_view_count = 0;
    for (auto& cuts : fnd_strip_cuts)
        cuts.clear();
    free_design_cuts.clear();
    mat_conc_count = 0;
    member_design_rule_count = 0;
}

class fnd_model_writer : public fnd_state_test {
protected:
    fnd_model_file_values values{};

    void SetUp() override
    {
        fnd_state_test::SetUp();
        clear_writer_tables();
        clear_fnd_model_file_values(&values);
    }
    void TearDown() override
    {
        clear_writer_tables();
        fnd_state_test::TearDown();
    }

    std::string text(int32_t attached = 0)
    {
        std::string out;
        format_fnd_model_text(out, values, "123456789012345", attached);
        return out;
    }

    void add_point(const char* label, double x, double z)
    {
        fnd_point& p = fnd_points[fnd_point_count++];
        init_fnd_point(&p);
        set_padded_text(p.label, label, label_size - 1);
        p.x = x;
        p.z = z;
    }
    void add_point_load(int32_t point, double magnitude, int32_t flag)
    {
        fnd_point_load& l = fnd_point_loads[fnd_point_load_count++];
        init_fnd_point_load(&l);
        l.point = point;
        l.category = 0;
        l.direction = 'Y';
        l.magnitude = magnitude;
        l.load_flag = flag;
    }
    static design_cut make_cut(const char* label, double x1, double z1, double x2, double z2)
    {
        design_cut cut{};
        init_design_cut(&cut);
        set_padded_text(cut.label, label, label_size - 1);
        const double a[3] = {x1, 0.0, z1}, b[3] = {x2, 0.0, z2};
        std::memcpy(cut.end_1, a, sizeof a);
        std::memcpy(cut.end_2, b, sizeof b);
        cut.combination = 0;
        cut.design_rule = -1;
        return cut;
    }

    void build_pump_house();
};

void fnd_model_writer::build_pump_house()
{
    const int32_t units[fnd_unit_choice_count] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    std::memcpy(values.units, units, sizeof units);
    std::strcpy(values.project.title, "Pump house");
    std::strcpy(values.project.notes, "Line one\r\nLine two");
    values.solution = {0.12, 6, 5, 100.0, 3.0, 20, 12.0, 0, 0, 1, 0.5};
    values.concrete_code = 1;
    values.concrete = {2, 1.0, 0, 0, 0, 1, 0, 0.0, 0.65, 1};
    values.footing = {0.15, 4.0, 3605.0, 60.0, 0.0018, 0.0075, 1.5, 2.0, 3.0, 2.0, 5, 5, 6, 3, 1};

    pg_h_count = 1;
    set_padded_text(pg_h_label[0], "A", label_size - 1);
    pg_h_location[0] = 0.0;
    pg_h_increment[0] = 0.0;

    concrete_material& m = mat_conc_data[mat_conc_count++];
    init_fnd_material(&m);
    set_padded_text(m.label, "Conc4000", label_size - 1);
    m.elastic_modulus = 3605.0;
    m.shear_modulus = 1502.0;
    m.poisson = 0.2;
    m.thermal_coeff = 0.000006;
    m.weight_density = 0.15;
    m.fc = 4.0;

    design_rule_record& rule = redesign_data[member_design_rule_count++];
    init_fnd_design_rules(&rule);
    set_padded_text(rule.label, "R1", label_size - 1);

    pile_def& pile = fnd_pile_defs[fnd_pile_def_count++];
    init_pile(&pile);
    set_padded_text(pile.label, "P12", label_size - 1);
    pile.diameter = 12.0;
    pile.embed = 3.0;
    pile.comp_capacity = 100.0;
    pile.ten_capacity = 40.0;
    pile.shear_capacity = 10.0;
    pile.ten_stiffness = 500.0;

    fnd_load_combination& c = fnd_LC_data[fnd_LC_count++];
    init_fnd_load_combination(&c);
    std::strcpy(c.label, "DL+LL");
    c.solve = 1;
    c.service = 0;
    c.abif = 1.0;
    c.sf = 1.5;
    c.categories[0] = 0;
    c.factors[0] = 1.2;
    c.categories[1] = 1;
    c.factors[1] = 1.6;

    fnd_selection_state_count = 1;
    set_padded_text(fnd_selection_state_names[0], "Beams", saved_name_width);

    add_point("P1", 0.0, 0.0);
    add_point("P2", 10.0, 0.0);
    add_point("P3", 10.0, 8.0);
    add_point("P4", 0.0, 8.0);

    fnd_beam& beam = fnd_beams[fnd_beam_count++];
    init_fnd_member(&beam);
    set_padded_text(beam.label, "B1", label_size - 1);
    set_padded_text(beam.shape, "CRECT12X24", label_size - 1);
    beam.start_point = 1;
    beam.end_point = 2;
    beam.design_rule = -1;

    fnd_pedestal& ped = fnd_pedestals[fnd_pedestal_count++];
    init_fnd_pedestal(&ped);
    ped.point = 3;
    ped.design_rule = -1;

    add_point_load(3, -10.0, 0);
    add_point_load(2, -99.0, 1);  // generated from reactions: not in the file

    fnd_point_support& support = fnd_point_supports[fnd_point_support_count++];
    init_point_support(&support);
    support.point = 1;
    support.support_type = 4;
    support.support_value = 0.0;
    support.definition = -1;
    support.angle = 0.0;

    fnd_slab& slab = fnd_slabs[fnd_slab_count++];
    init_fnd_slab_item(&slab);
    set_padded_text(slab.label, "S1", label_size - 1);
    slab.thickness = 12.0;
    slab.material = 0;
    const int32_t corners[4] = {3, 4, 1, 2};
    std::memcpy(slab.points, corners, sizeof corners);
    slab.point_count = 4;

    fnd_strip& strip = fnd_strips[fnd_strip_count++];
    init_design_strip(&strip);
    set_padded_text(strip.label, "ST1", label_size - 1);
    strip.rebar_angle = 0.0;
    strip.design_rule = -1;
    strip.point_count = 4;
    const double xs[4] = {0.0, 10.0, 10.0, 0.0}, zs[4] = {2.0, 2.0, 6.0, 6.0};
    for (int32_t k = 0; k < 4; ++k) {
        strip.points[k] = k;
        strip.vertex_x[k] = xs[k];
        strip.vertex_z[k] = zs[k];
    }
    fnd_strip_cuts[0].push_back(make_cut("C1", 5.0, 2.0, 5.0, 6.0));
    free_design_cuts.push_back(make_cut("M1", 0.0, 4.0, 10.0, 4.0));
}

TEST_F(fnd_model_writer, writes_the_hand_made_file_byte_for_byte_and_it_reads_back)
{
    build_pump_house();
    const fnd_file_beam_layout beam_layout = {"B1", 60.0, 0};
    const fnd_file_rebar_layer layer = {"B1", 2.5, 0.0, -100.0, 5, 3, 1};
    values.rebar_layouts.beam_layouts = &beam_layout;
    values.rebar_layouts.beam_layout_count = 1;
    values.rebar_layouts.layers = &layer;
    values.rebar_layouts.layer_count = 1;

    const std::string path = testing::TempDir() + "pump_house_written_" + std::to_string(getpid()) + ".fnd";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    int64_t bytes = 0;
    EXPECT_EQ(write_fnd_model_text(file, values, "123456789012345", 0, &bytes), 1);
    std::fclose(file);

    const std::string expected = read_file(std::string(TEST_FIXTURES) + "/pump_house.fnd");
    ASSERT_FALSE(expected.empty());
    const std::string written = read_file(path);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(bytes, static_cast<int64_t>(written.size()));

    // Read back: every counted section's count agrees with its records, and values come back.
    char* image = nullptr;
    int64_t length = 0;
    ASSERT_EQ(load_text_image(path.c_str(), &image, &length), 1);
    begin_read_log(path.c_str());
    const char* counted[][2] = {
        {"[.FND_HORIZ_GRID]", "[.END_FND_HORIZ_GRID]"},
        {"[.FND_CONC_MATERIAL]", "[.END_FND_CONC_MATERIAL]"},
        {"[.FND_REBAR_RULES]", "[.END_FND_REBAR_RULES]"},
        {"[FND_PILE_DATA]", "[END_FND_PILE_DATA]"},
        {"[FND_LOAD_COMBINATIONS]", "[END_FND_LOAD_COMBINATIONS]"},
        {"[FND_SAVED_SELECTION_STATES]", "[END_FND_SAVED_SELECTION_STATES]"},
        {"[.FND_BEAM_REBAR_LAYERS]", "[.END_FND_BEAM_REBAR_LAYERS]"},
        {"[.FND_SHEAR_REBAR_REGIONS]", "[.END_FND_SHEAR_REBAR_REGIONS]"},
        {"[.FND_POINT_LOCATIONS]", "[.END_FND_POINT_LOCATIONS]"},
        {"[.FND_POINT_LOADS]", "[.END_FND_POINT_LOADS]"},
        {"[..FND_SLABS]", "[..END_FND_SLABS]"},
        {"[..FND_STRIP_COORDINATES]", "[..END_FND_STRIP_COORDINATES]"},
        {"[..FND_STRIP_CUTS]", "[..END_FND_STRIP_CUTS]"},
        {"[..FND_MANUAL_CUTS]", "[..END_FND_MANUAL_CUTS]"},
    };
    for (const auto& section : counted) {
        char* cursor = image;
        int32_t count = -1;
        EXPECT_EQ(seek_tag_count_strict(section[0], section[1], &cursor, &count), 1) << section[0];
    }
    EXPECT_EQ(read_log_written, read_log_clean);

    char* cursor = image;
    int32_t count = 0;
    ASSERT_EQ(seek_tag_count("[..FND_SLABS]", &cursor, &count), 1);
    char label[label_size];
    int32_t ok = 1;
    const char* slab_end = record_end_of(cursor);
    read_quoted_label(&cursor, 32, label_size - 1, label, label_mode_fixed, slab_end, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_STREQ(label, fnd_slabs[0].label);
    const char* c = cursor;
    double thickness = 0;
    int32_t fields[3] = {};
    ASSERT_EQ(parse_real(&c, &thickness), 1);
    for (int32_t& f : fields)
        ASSERT_EQ(parse_int32(&c, &f), 1);
    EXPECT_EQ(thickness, 12.0);
    EXPECT_EQ(fields[1], 4);
    EXPECT_EQ(fields[2], 65535);
    std::vector<int32_t> corners;
    for (int32_t k = 0; k < fields[1]; ++k) {
        c = std::strchr(c, '|') + 1;
        int32_t corner = 0;
        ASSERT_EQ(parse_int32(&c, &corner), 1);
        corners.push_back(corner);
    }
    EXPECT_EQ(corners, (std::vector<int32_t>{3, 4, 1, 2}));
    free_text_image(image);
    std::remove(path.c_str());
    std::remove((path.substr(0, path.size() - 3) + "log").c_str());
}

// The order of the top-level pieces of an empty model, with nothing between them but what the
// format puts there.
TEST_F(fnd_model_writer, an_empty_model_has_the_fixed_sections_in_order)
{
    const std::string t = text();
    const char* order[] = {"[GRUNDO_INPUT_DATA]", "[FND_VERSION_NUMBER] <1>\n4;", "[FND_DATA_INTEGRITY_KEY] <1>",
                           "[FND_UNITS] <1>", "[FND_GLOBAL_PARAMETERS]\n[.FND_PROJECT_DESCRIPTION]\n\n"
                                              "[.END_FND_PROJECT_DESCRIPTION]",
                           "[FND_LABEL_LENGTHS] <1>",
                           "[FND_MATERIAL_PROPERTIES] <1>\n\n[END_FND_MATERIAL_PROPERTIES]\n\n\n",
                           "[FND_DESIGN_RULES]\n\n[END_FND_DESIGN_RULES]\n\n\n",
                           "[FND_LAYOUTS] <1>\n\n[FND_LAYOUT : 1] \n\n[.FND_POINT_LOCATIONS] <0>\n"
                           "[.END_FND_POINT_LOCATIONS] \n[.FND_LAYOUT_ADDITIONAL_DATA]\n\n"
                           "[..FND_STRIPS] <0>\n[..END_FND_STRIPS]\n\n"
                           "[..FND_STRIP_COORDINATES] <0>\n[..END_FND_STRIP_COORDINATES]\n\n"
                           "[..FND_STRIP_CUTS] <0>\n[..END_FND_STRIP_CUTS]\n\n[.END_FND_LAYOUT_ADDITIONAL_DATA]\n"
                           "[END_FND_LAYOUT : 1] \n[END_FND_LAYOUTS]\n\n\n",
                           "[GRUNDO_FINISH]\n0\n[FINISH]"};
    size_t at = 0;
    for (const char* piece : order) {
        const size_t found = t.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece;
        at = found + std::strlen(piece);
    }
    EXPECT_EQ(at, t.size());  // nothing after "[FINISH]"
    for (const char* absent : {"[FND_PROJECT_GRID_DATA]", "[FND_FOOTING_DATA]", "[FND_SAVED_VIEWS]",
                               "[FND_REBAR_LAYOUT_DATA]", "[.FND_BEAMS]", "[..FND_MANUAL_CUTS]", "[..FND_MODEL_TITLE]"})
        EXPECT_EQ(t.find(absent), std::string::npos) << absent;
    EXPECT_EQ(text(1).substr(text(1).size() - 26), "[GRUNDO_FINISH]\n1\n[FINISH]");
}

TEST_F(fnd_model_writer, generated_loads_stay_out_of_the_file)
{
    add_point("P1", 0.0, 0.0);
    add_point_load(1, -5.0, 1);
    add_point_load(1, -6.0, 2);
    fnd_line_load& line = fnd_line_loads[fnd_line_load_count++];
    init_fnd_line_load(&line);
    line.load_flag = 1;
    std::string t = text();
    EXPECT_EQ(t.find("[.FND_POINT_LOADS]"), std::string::npos);
    EXPECT_EQ(t.find("[.FND_LINE_LOADS]"), std::string::npos);

    add_point_load(1, -7.0, 0);
    t = text();
    EXPECT_NE(t.find("[.FND_POINT_LOADS] <1>\n0 1 89 -7.000000 0 ;\n[.END_FND_POINT_LOADS]\n"), std::string::npos);
}

TEST_F(fnd_model_writer, labels_are_padded_to_32_and_a_full_label_gets_no_blanks)
{
    add_point("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 1.5, -2.25);
    add_point("Q", 0.0, 0.0);
    const std::string t = text();
    EXPECT_NE(t.find("\"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\" 1.500000 -2.250000 0 1000.000000 0 65535;\n"),
              std::string::npos);
    EXPECT_NE(t.find("\"Q                               \" 0.000000"), std::string::npos);
}

// The saved view's 60 values: I1-I11, I13, I15, I16, I17, I21, R1-R33, R36, I14, I18, I19, I20,
// I24, R37, I12, I23, R34, R35; then the 120 plot options in a record of their own.
TEST_F(fnd_model_writer, a_saved_view_carries_60_state_values_in_file_order_and_its_plot_options)
{
    fnd_saved_view_count = 1;
    set_padded_text(fnd_saved_view_desc[0], "Plan", saved_name_width);
    for (int32_t k = 0; k < saved_view_int_count; ++k)
        fnd_saved_views[0].ints[k] = k + 1;
    for (int32_t k = 0; k < saved_view_real_count; ++k)
        fnd_saved_views[0].reals[k] = 100.0 + k + 1;
    for (int32_t k = 0; k < plot_option_count; ++k)
        fnd_saved_views[0].plot_options[k] = k % 3;

    std::string expected = "\"" + std::string("Plan").append(196, ' ') + "\"";
    for (int32_t i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17, 21})
        expected += " " + std::to_string(i);
    for (int32_t r = 1; r <= 33; ++r)
        expected += " " + std::to_string(100 + r) + ".000000";
    expected += " 136.000000";
    for (int32_t i : {14, 18, 19, 20, 24})
        expected += " " + std::to_string(i);
    expected += " 137.000000 12 23 134.000000 135.000000;\n[.END_FND_VIEW_DATA]\n[.FND_PLOT_OPTIONS] <1>\n";
    const std::string t = text();
    EXPECT_NE(t.find("[FND_SAVED_VIEWS]\n\n[.FND_VIEW_DATA] <1>\n" + expected), std::string::npos);
    const size_t options = t.find("[.FND_PLOT_OPTIONS] <1>\n\"Plan");
    ASSERT_NE(options, std::string::npos);
    const size_t end = t.find(";\n\n[.END_FND_PLOT_OPTIONS]\n[END_FND_SAVED_VIEWS]\n\n\n", options);
    ASSERT_NE(end, std::string::npos);
    const std::string record = t.substr(options, end - options);
    EXPECT_EQ(std::count(record.begin(), record.end(), ' '), 1 + 196 + 120);  // the tag has one
}

TEST_F(fnd_model_writer, multi_line_notes_are_written_as_they_are_with_one_line_feed_after)
{
    std::strcpy(values.project.notes, "First\nSecond\r\nThird");
    EXPECT_NE(text().find("[..FND_MODEL_NOTES] <1>\nFirst\nSecond\nThird\n[..END_FND_MODEL_NOTES]\n\n"),
              std::string::npos);
}

TEST(project_text, text_that_would_break_the_file_is_refused)
{
    struct {
        const char* text;
        bool refused;
    } cases[] = {
        {"Pump house, east wing", false},
        {"see [note 3] and a/b//c", false},
        {"//hidden from the reader", true},
        {"first line\n// second line", true},
        {"first line\n  // indented is not a comment", false},
        {"ends early [FINISH] here", true},
        {"[..END_FND_MODEL_NOTES]", true},
        {"[FND_LAYOUT : 1]", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(project_text_problem(c.text) != nullptr, c.refused) << c.text;
}

}  // namespace
