// Foundation layout tables: record defaults, unit conversion of defaults, and the layout reset.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/program/fnd_state.h"
#include "settings/global_params.h"

namespace {

class FndTables : public fnd_state_test {};

std::string padded(const char* text)
{
    std::string s(text);
    s.resize(32, ' ');
    return s;
}

TEST_F(FndTables, FreshPointHasNoAngleNoLinkAndIsUserKind)
{
    fnd_point point;
    std::memset(&point, 0x5a, sizeof point);
    init_fnd_point(&point);
    EXPECT_EQ(point.angle, 1000.0);
    EXPECT_EQ(point.link, -1);
    EXPECT_EQ(point.point_kind, fnd_point_kind_user);
    EXPECT_EQ(point.x, 0.0);
    EXPECT_EQ(point.z, 0.0);
    EXPECT_EQ(point.point_attr, 0);
    EXPECT_STREQ(point.label, "");
}

// Every drawable item starts shown and unselected in all sixteen saved selection states.
TEST_F(FndTables, NewItemsAreShownAndUnselectedInEverySavedState)
{
    fnd_point point;
    fnd_beam beam;
    fnd_slab slab;
    fnd_soil_region region;
    fnd_strip strip;
    design_cut cut;
    init_fnd_point(&point);
    init_fnd_member(&beam);
    init_fnd_slab_item(&slab);
    init_soil_region(&region);
    init_design_strip(&strip);
    init_design_cut(&cut);
    for (uint32_t mask : {point.selection_mask, beam.selection_mask, slab.selection_mask,
                          region.selection_mask, strip.selection_mask, cut.selection_mask}) {
        for (int k = 0; k < 16; ++k) {
            EXPECT_TRUE(mask & (1u << k)) << "state " << k << " hidden";
            EXPECT_FALSE(mask & (0x10000u << k)) << "state " << k << " selected";
        }
    }
}

TEST_F(FndTables, NewLoadsTakeTheVerticalAxisLetter)
{
    struct {
        int32_t vertical_axis;
        int32_t letter;
    } cases[] = {{2, 'Y'}, {3, 'Z'}, {1, 'X'}};
    for (const auto& c : cases) {
        global_params.vertical_axis = c.vertical_axis;
        fnd_point_load point_load;
        fnd_line_load line_load;
        fnd_area_load area_load;
        init_fnd_point_load(&point_load);
        init_fnd_line_load(&line_load);
        init_fnd_area_load(&area_load);
        EXPECT_EQ(point_load.direction, c.letter);
        EXPECT_EQ(line_load.direction, c.letter);
        EXPECT_EQ(area_load.direction, c.letter);
    }
}

TEST_F(FndTables, LoadAndSupportDefaults)
{
    fnd_point_load point_load;
    init_fnd_point_load(&point_load);
    EXPECT_EQ(point_load.point, 1);
    EXPECT_EQ(point_load.category, 0);
    EXPECT_EQ(point_load.load_flag, 0);
    EXPECT_EQ(point_load.magnitude, 0.0);

    fnd_line_load line_load;
    init_fnd_line_load(&line_load);
    EXPECT_EQ(line_load.start_point, 1);
    EXPECT_EQ(line_load.end_point, 1);

    fnd_point_support support;
    EXPECT_EQ(init_point_support(&support), &support);
    EXPECT_EQ(support.point, 1);
    EXPECT_EQ(support.support_type, 4);  // reaction
    EXPECT_EQ(support.definition, -1);
    EXPECT_EQ(support.angle, 0.0);
}

TEST_F(FndTables, BeamAndPedestalDefaults)
{
    fnd_beam beam;
    init_fnd_member(&beam);
    EXPECT_EQ(beam.member_flags, 19);  // created, active, included
    EXPECT_EQ(beam.start_point, 1);
    EXPECT_EQ(beam.end_point, 1);
    EXPECT_EQ(beam.material_type, 5);
    EXPECT_EQ(beam.result_value, -1.0);
    EXPECT_EQ(std::string(beam.shape), padded("None"));
    EXPECT_EQ(std::string(beam.flexural_layout), padded("Optimize"));
    EXPECT_EQ(std::string(beam.shear_layout), padded("Optimize"));
    EXPECT_STREQ(beam.label, "");

    fnd_pedestal pedestal;
    init_fnd_pedestal(&pedestal);
    EXPECT_EQ(std::string(pedestal.shape), padded("CRECT12X12"));
    EXPECT_EQ(pedestal.height, 12.0);  // a plain number, not converted
    EXPECT_EQ(pedestal.ped_attr_b, 250);
    EXPECT_EQ(pedestal.material_type, 5);
}

TEST_F(FndTables, StripAndCutDefaults)
{
    fnd_strip strip;
    EXPECT_EQ(init_design_strip(&strip), &strip);
    EXPECT_EQ(strip.cut_count, 50);
    EXPECT_EQ(strip.strip_flag, 1);
    const int32_t work[7] = {-1, 0, 0, 0, -1, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(strip.work[i], work[i]) << i;

    design_cut cut;
    init_design_cut(&cut);
    EXPECT_EQ(cut.top.bar_count, -1);
    EXPECT_EQ(cut.top.bar_size, -1);
    EXPECT_EQ(cut.bottom.bar_count, -1);
    EXPECT_EQ(cut.bottom.bar_size, -1);
    EXPECT_EQ(cut.state_bits, 0);
    EXPECT_EQ(cut.cut_flag, 1);
    EXPECT_EQ(cut.selection_mask, 65535u);
}

// Defaults are base values divided by the current unit factor of their kind.
TEST_F(FndTables, SlabAndSoilDefaultsFollowTheCurrentUnits)
{
    fnd_slab slab;
    fnd_soil_region region;
    init_fnd_slab_item(&slab);
    init_soil_region(&region);
    EXPECT_EQ(slab.thickness, 12.0);                            // inches
    EXPECT_DOUBLE_EQ(region.subgrade_modulus, 100.0 / 1728.0);  // kip/in^3
    EXPECT_DOUBLE_EQ(region.allowable_bearing, 3.0 / 144.0);    // ksi
    EXPECT_EQ(slab.slab_attr, 3);
    EXPECT_EQ(region.region_attr, 1);

    // Centimetres, kip per cubic foot and ksf.
    section_dimension_factor = 0.3937;
    density_unit_factor = 1.0 / 1728.0;
    area_load_unit_factor = 1.0 / 144.0;
    init_fnd_slab_item(&slab);
    init_soil_region(&region);
    EXPECT_DOUBLE_EQ(slab.thickness, 12.0 / 0.3937);  // 30.48 cm
    EXPECT_DOUBLE_EQ(region.subgrade_modulus, 100.0);
    EXPECT_DOUBLE_EQ(region.allowable_bearing, 3.0);
}

TEST_F(FndTables, NullRowsAreIgnored)
{
    init_fnd_point(nullptr);
    init_fnd_member(nullptr);
    init_fnd_pedestal(nullptr);
    init_fnd_slab_item(nullptr);
    init_soil_region(nullptr);
    EXPECT_EQ(init_design_strip(nullptr), nullptr);
    init_design_cut(nullptr);
    init_fnd_point_load(nullptr);
    init_fnd_line_load(nullptr);
    init_fnd_area_load(nullptr);
    EXPECT_EQ(init_point_support(nullptr), nullptr);
}

TEST_F(FndTables, InitialisingARowLeavesItsCountAlone)
{
    fnd_point_count = 3;
    init_fnd_point(&fnd_points[3]);
    EXPECT_EQ(fnd_point_count, 3);
}

// The reset empties every table and gives every row, up to the last of each table, its defaults.
TEST_F(FndTables, LayoutResetEmptiesEveryTableAndRestoresEveryRow)
{
    fnd_beam_count = 1;
    fnd_pedestal_count = 2;
    fnd_point_count = 3;
    fnd_slab_count = 4;
    fnd_soil_region_count = 5;
    fnd_strip_count = 6;
    fnd_point_load_count = 7;
    fnd_line_load_count = 8;
    fnd_area_load_count = 9;
    fnd_point_support_count = 10;
    fnd_points[fnd_point_capacity - 1].angle = 5.0;
    fnd_beams[fnd_beam_capacity - 1].member_flags = 1;
    fnd_slabs[fnd_slab_capacity - 1].thickness = 1.0;
    fnd_soil_regions[fnd_soil_region_capacity - 1].region_attr = 0;
    fnd_strips[fnd_strip_capacity - 1].cut_count = 2;
    fnd_area_loads[fnd_area_load_capacity - 1].direction = 0;
    fnd_point_loads[fnd_point_load_capacity - 1].point = 9;
    fnd_line_loads[fnd_line_load_capacity - 1].end_point = 9;
    fnd_point_supports[fnd_point_support_capacity - 1].definition = 4;
    fnd_pedestals[fnd_pedestal_capacity - 1].ped_attr_b = 0;

    init_fnd_layout_block();

    for (int32_t count : {fnd_beam_count, fnd_pedestal_count, fnd_point_count, fnd_slab_count,
                          fnd_soil_region_count, fnd_strip_count, fnd_point_load_count,
                          fnd_line_load_count, fnd_area_load_count, fnd_point_support_count})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(fnd_points[fnd_point_capacity - 1].angle, 1000.0);
    EXPECT_EQ(fnd_beams[fnd_beam_capacity - 1].member_flags, 19);
    EXPECT_EQ(fnd_slabs[fnd_slab_capacity - 1].thickness, 12.0);
    EXPECT_EQ(fnd_soil_regions[fnd_soil_region_capacity - 1].region_attr, 1);
    EXPECT_EQ(fnd_strips[fnd_strip_capacity - 1].cut_count, 50);
    EXPECT_EQ(fnd_area_loads[fnd_area_load_capacity - 1].direction, 'Y');
    EXPECT_EQ(fnd_point_loads[fnd_point_load_capacity - 1].point, 1);
    EXPECT_EQ(fnd_line_loads[fnd_line_load_capacity - 1].end_point, 1);
    EXPECT_EQ(fnd_point_supports[fnd_point_support_capacity - 1].definition, -1);
    EXPECT_EQ(fnd_pedestals[fnd_pedestal_capacity - 1].ped_attr_b, 250);
}

}  // namespace
