#include "settings/rebar_layouts.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The fixture, laid out by hand from the file format (all reals in inches and ksi):
//   beams:   "BEAM-A" Fy 60, set 0, layers {2.5, 0, -100, #5, 3 bars, top} and
//            {2.5, 12, 120, #4, 2 bars, bottom}                              bytes 0-124
//   columns: "COL-A" Fy 60, set 1, rectangular, layer {2, 0, -100, 3, 4, #7, 4 bars, face 5},
//            single bar {#6, 5, 6, 24, 48}                                    bytes 125-273
//   shear:   "SH-A" Fy 40, set 0, 2 legs, regions {6, 0, -25, #3} and {12, 30, 90, #4}
//                                                                             bytes 274-386
const std::string fixture = std::string(TEST_FIXTURES) + "/rebar_layouts/REBARLAYOUT.FIL";

std::vector<char> fixture_bytes()
{
    std::ifstream in(fixture, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

struct rebar_layouts_test : testing::Test {
    std::string folder;
    settings_record saved = program_settings;

    void SetUp() override
    {
        char name[] = "/tmp/grundo-rebar-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        clear_rebar_layouts();
        reset_unit_factors();
    }
    void TearDown() override
    {
        clear_rebar_layouts();
        reset_unit_factors();
        program_settings = saved;
        std::filesystem::remove_all(folder);
    }
    std::string write(const std::vector<char>& bytes)
    {
        const std::string path = folder + "/REBARLAYOUT.FIL";
        std::ofstream(path, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
        return path;
    }
};

std::string trimmed(const char* name)
{
    std::string text = name;
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

TEST_F(rebar_layouts_test, ReadsEveryListFromTheShapeFolder)
{
    std::snprintf(program_settings.shapespath, sizeof program_settings.shapespath, "%s/rebar_layouts/",
                  TEST_FIXTURES);
    load_rebar_layouts();

    ASSERT_EQ(db_bm_flex_layouts.size(), 1u);
    const bm_flex_layout& beam = db_bm_flex_layouts[0];
    EXPECT_EQ(trimmed(beam.name), "BEAM-A");
    EXPECT_EQ(std::string(beam.name).size(), 32u);
    EXPECT_DOUBLE_EQ(beam.fy, 60.0);
    EXPECT_EQ(beam.layer_count, 2);
    const bm_flex_layer& top = db_bm_flex_layers[beam.first_layer];
    EXPECT_EQ(top.bar_size, 5);
    EXPECT_EQ(top.bar_count, 3);
    EXPECT_EQ(top.face, 1);
    EXPECT_DOUBLE_EQ(top.distance, 2.5);
    EXPECT_DOUBLE_EQ(top.start, 0.0);
    EXPECT_DOUBLE_EQ(top.end, -100.0);
    ASSERT_EQ(top.next, beam.last_layer);
    const bm_flex_layer& bottom = db_bm_flex_layers[top.next];
    EXPECT_EQ(bottom.face, 0);
    EXPECT_DOUBLE_EQ(bottom.start, 12.0);
    EXPECT_DOUBLE_EQ(bottom.end, 120.0);
    EXPECT_EQ(bottom.next, -1);

    ASSERT_EQ(db_col_flex_layouts.size(), 1u);
    const col_flex_layout& column = db_col_flex_layouts[0];
    EXPECT_EQ(trimmed(column.name), "COL-A");
    EXPECT_EQ(column.rebar_set, 1);
    EXPECT_EQ(column.arrangement, 0);
    ASSERT_EQ(column.layer_count, 1);
    const col_flex_layer& layer = db_col_flex_layers[column.first_layer];
    EXPECT_DOUBLE_EQ(layer.dimensions[0], 2.0);
    EXPECT_DOUBLE_EQ(layer.dimensions[1], 3.0);
    EXPECT_DOUBLE_EQ(layer.dimensions[2], 4.0);
    EXPECT_EQ(layer.bar_size, 7);
    EXPECT_EQ(layer.bar_count, 4);
    EXPECT_EQ(layer.face, 5);
    ASSERT_EQ(column.bar_count, 1);
    const col_single_bar& bar = db_col_single_bars[column.first_bar];
    EXPECT_EQ(bar.bar_size, 6);
    EXPECT_DOUBLE_EQ(bar.dimensions[0], 5.0);
    EXPECT_DOUBLE_EQ(bar.dimensions[1], 6.0);
    EXPECT_DOUBLE_EQ(bar.start, 24.0);
    EXPECT_DOUBLE_EQ(bar.end, 48.0);

    ASSERT_EQ(db_shear_layouts.size(), 1u);
    const shear_layout& shear = db_shear_layouts[0];
    EXPECT_EQ(trimmed(shear.name), "SH-A");
    EXPECT_DOUBLE_EQ(shear.fy, 40.0);
    EXPECT_EQ(shear.legs, 2);
    ASSERT_EQ(shear.region_count, 2);
    const shear_region& first = db_shear_regions[shear.first_region];
    EXPECT_DOUBLE_EQ(first.spacing, 6.0);
    EXPECT_DOUBLE_EQ(first.end, -25.0);
    EXPECT_EQ(first.bar_size, 3);
    EXPECT_EQ(db_shear_regions[first.next].bar_size, 4);
}

TEST_F(rebar_layouts_test, MetricUnitsDivideByTheirFactorsAndKeepPercentages)
{
    // Factors are base units per current unit: 1 MPa = 0.1450377 ksi, 1 cm = 1/2.54 in,
    // 1 mm = 1/25.4 in.
    const double ksi_per_mpa = 0.1450377;
    strength_unit_factor = ksi_per_mpa;
    length_unit_factor = 1.0 / 2.54;
    section_dimension_factor = 1.0 / 25.4;
    read_rebar_layout_file(fixture.c_str());

    ASSERT_EQ(db_bm_flex_layouts.size(), 1u);
    EXPECT_NEAR(db_bm_flex_layouts[0].fy, 60.0 / ksi_per_mpa, 1e-9);   // 413.69 MPa
    const bm_flex_layer& top = db_bm_flex_layers[db_bm_flex_layouts[0].first_layer];
    EXPECT_NEAR(top.distance, 2.5 * 25.4, 1e-9);   // 63.5 mm
    EXPECT_DOUBLE_EQ(top.start, 0.0);
    EXPECT_DOUBLE_EQ(top.end, -100.0);
    const bm_flex_layer& bottom = db_bm_flex_layers[top.next];
    EXPECT_NEAR(bottom.start, 12.0 * 2.54, 1e-9);  // 30.48 cm
    EXPECT_NEAR(db_col_single_bars[0].start, 24.0 * 2.54, 1e-9);
    EXPECT_NEAR(db_shear_regions[1].spacing, 12.0 * 25.4, 1e-9);
    EXPECT_DOUBLE_EQ(db_shear_regions[0].end, -25.0);
}

TEST_F(rebar_layouts_test, MissingOrEmptyFiles)
{
    std::snprintf(program_settings.shapespath, sizeof program_settings.shapespath, "%s/none/", folder.c_str());
    append_shear_layout(shear_layout{});
    load_rebar_layouts();
    EXPECT_EQ(db_shear_layouts.size(), 1u);   // a missing file leaves the lists as they were

    clear_rebar_layouts();
    const std::vector<char> zero_counts(12, 0);
    EXPECT_EQ(read_rebar_layout_file(write(zero_counts).c_str()), 1);
    EXPECT_TRUE(db_bm_flex_layouts.empty());
    EXPECT_TRUE(db_col_flex_layouts.empty());
    EXPECT_TRUE(db_shear_layouts.empty());
}

TEST_F(rebar_layouts_test, DamagedFilesEndAtTheLastCompleteLayout)
{
    const std::vector<char> whole = fixture_bytes();
    ASSERT_EQ(whole.size(), 387u);
    struct { size_t keep; size_t beams, columns, shears; } cuts[] = {
        {0, 0, 0, 0}, {3, 0, 0, 0},  {60, 0, 0, 0},  {124, 0, 0, 0}, {125, 1, 0, 0},
        {200, 1, 0, 0}, {273, 1, 0, 0}, {274, 1, 1, 0}, {386, 1, 1, 0}, {387, 1, 1, 1},
    };
    for (const auto& cut : cuts) {
        clear_rebar_layouts();
        read_rebar_layout_file(write(std::vector<char>(whole.begin(), whole.begin() + (std::ptrdiff_t)cut.keep)).c_str());
        EXPECT_EQ(db_bm_flex_layouts.size(), cut.beams) << cut.keep << " bytes";
        EXPECT_EQ(db_col_flex_layouts.size(), cut.columns) << cut.keep << " bytes";
        EXPECT_EQ(db_shear_layouts.size(), cut.shears) << cut.keep << " bytes";
        EXPECT_EQ(db_bm_flex_layers.size(), cut.beams * 2) << cut.keep << " bytes";
    }
}

TEST_F(rebar_layouts_test, CountsBeyondTheFileOrNegativeStopReading)
{
    const std::vector<char> whole = fixture_bytes();
    struct { size_t offset; int32_t value; size_t beams, columns; } cases[] = {
        {0, 0x7fffffff, 0, 0},    // beam layout count far beyond the bytes left
        {0, -1, 0, 0},
        {4 + 45, 1000000, 0, 0},  // layer count of the beam layout
        {125, -5, 1, 0},          // column layout count
        {125 + 4 + 53 + 52, 9999, 1, 0},   // single-bar count
        {4 + 49 + 28, -2, 0, 0},  // bar count of the first beam layer
    };
    for (const auto& c : cases) {
        std::vector<char> bytes = whole;
        for (int i = 0; i < 4; ++i)
            bytes[c.offset + i] = (char)(((uint32_t)c.value >> (8 * i)) & 0xff);
        clear_rebar_layouts();
        read_rebar_layout_file(write(bytes).c_str());
        EXPECT_EQ(db_bm_flex_layouts.size(), c.beams) << "offset " << c.offset;
        EXPECT_EQ(db_col_flex_layouts.size(), c.columns) << "offset " << c.offset;
        EXPECT_TRUE(db_shear_layouts.empty()) << "offset " << c.offset;
    }
}
