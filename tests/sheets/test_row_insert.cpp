// Row insertion with defaults and unique labels, its capacity limits and refusals, and the
// renumbering of the references to the rows that moved.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "floor/project_grid_settings.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/material_tables.h"
#include "sheets/grid_definitions.h"
#include "sheets/row_insert.h"
#include "sheets/sheet_rows.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

namespace {

std::string label_of(const char* field, int width = 32)
{
    std::string s(field, strnlen(field, width));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

void set_label(char* field, const char* text, int width = 32)
{
    std::snprintf(field, static_cast<size_t>(width) + 1, "%s", text);
    pad_text(field, width);
}

void add_footing(const char* label, double max_length)
{
    footing_def& f = fnd_footing_defs[fnd_footing_def_count++];
    init_footing(&f);
    set_label(f.label, label);
    f.max_length = max_length;
}

void add_point(double x, double z)
{
    fnd_point& p = fnd_points[fnd_point_count];
    init_fnd_point(&p);
    char label[16];
    std::snprintf(label, sizeof label, "N%d", fnd_point_count + 1);
    set_label(p.label, label);
    p.x = x;
    p.z = z;
    ++fnd_point_count;
}

void add_support(int32_t point, int32_t definition)
{
    fnd_point_support& s = *init_point_support(&fnd_point_supports[fnd_point_support_count++]);
    s.point = point;
    s.definition = definition;
}

void insert(int32_t table, int32_t row, int32_t below = 0, int32_t copy = 0)
{
    grid_def* sheet = grid_definition_of(table);
    addline(copy, sheet, row, sheet_row_count(sheet), below);
}

class row_insert_test : public fnd_state_test {};

} // namespace

// "Footing %d" takes the first free number from the new position on; the definition rows copy
// the row above whatever the copy flag says; supports and boundary records follow.
TEST_F(row_insert_test, FootingDefinitionTakesTheFirstFreeLabelAndShiftsItsUsers)
{
    for (int k = 1; k <= 5; ++k) {
        char label[16];
        std::snprintf(label, sizeof label, "Footing %d", k);
        add_footing(label, 10.0 * k);
    }
    for (int32_t p = 0; p < 4; ++p)
        add_point(p, p);
    add_support(1, 2);
    add_support(2, 3);
    add_support(3, -1);
    fnd_boundary_record_count = 2;
    fnd_boundary_codes[0].footing = 4;
    fnd_boundary_codes[1].footing = 1;

    insert(30010, 3);
    ASSERT_EQ(error_id, 0);
    ASSERT_EQ(fnd_footing_def_count, 6);
    EXPECT_EQ(label_of(fnd_footing_defs[3].label), "Footing 6");
    EXPECT_EQ(fnd_footing_defs[3].max_length, 30.0);  // a copy of the row above
    EXPECT_EQ(fnd_footing_defs[3].option_c, -1);
    EXPECT_EQ(label_of(fnd_footing_defs[4].label), "Footing 4");
    EXPECT_EQ(fnd_point_supports[0].definition, 2);
    EXPECT_EQ(fnd_point_supports[1].definition, 4);
    EXPECT_EQ(fnd_point_supports[2].definition, -1);
    EXPECT_EQ(fnd_boundary_codes[0].footing, 5);
    EXPECT_EQ(fnd_boundary_codes[1].footing, 1);

    // A label held in another case is taken too.
    fnd_footing_def_count = 0;
    add_footing("Footing 1", 1);
    add_footing("footing 2", 1);
    insert(30010, 0, 1);
    EXPECT_EQ(label_of(fnd_footing_defs[1].label), "Footing 3");
}

// The first footing gets the defaults, stored in the current units: 120 in is 10 ft, 2 ksf stays
// 2 in ksf, 12 in of section dimension is 12 in.
TEST_F(row_insert_test, FirstFootingGetsTheDefaultsInCurrentUnits)
{
    length_unit_factor = 12.0;          // feet
    area_load_unit_factor = 1.0 / 144;  // ksf
    insert(30015, 7, 1);
    ASSERT_EQ(fnd_footing_def_count, 1);
    const footing_def& f = fnd_footing_defs[0];
    EXPECT_EQ(label_of(f.label), "Footing 1");
    EXPECT_DOUBLE_EQ(f.max_length, 120.0 / 12);
    EXPECT_DOUBLE_EQ(f.min_width, 24.0 / 12);
    EXPECT_DOUBLE_EQ(f.lw_increment, 6.0 / 12);
    EXPECT_DOUBLE_EQ(f.max_thickness, 12.0);
    EXPECT_DOUBLE_EQ(f.ped_height, 24.0);
    EXPECT_DOUBLE_EQ(f.allowable_bearing, (2.0 / 144) / (1.0 / 144));
    EXPECT_DOUBLE_EQ(f.overburden, (0.1 / 144) / (1.0 / 144));
    EXPECT_DOUBLE_EQ(f.friction_coeff, 0.3);
    EXPECT_DOUBLE_EQ(f.min_steel_ratio, 0.0018);
    reset_unit_factors();
}

// A new point lies one unit below and left of the smallest coordinates and never at positive ones.
TEST_F(row_insert_test, NewPointLiesBelowAndLeftOfTheOthers)
{
    struct case_row {
        double x0, z0, x1, z1;
        double x, z;
    } cases[] = {{10, 12, 30, 11, -1, -1}, {-5, 20, 4, -8, -6, -9}};
    for (const case_row& c : cases) {
        restore_fnd_startup_state();
        add_point(c.x0, c.z0);
        add_point(c.x1, c.z1);
        insert(30000, 1);
        ASSERT_EQ(fnd_point_count, 3);
        EXPECT_EQ(fnd_points[1].x, c.x);
        EXPECT_EQ(fnd_points[1].z, c.z);
        EXPECT_EQ(label_of(fnd_points[1].label), "N3");
    }
}

// Capacity limits and the sheets whose rows are drawn.
TEST_F(row_insert_test, RefusalsLeaveTheModelUnchanged)
{
    struct case_row {
        const char* what;
        int32_t table;
        void (*fill)();
        int32_t error;
    } cases[] = {
        {"the 1,001st point support", 30009,
         [] {
             for (int32_t k = 0; k < 1000; ++k)
                 add_support(k + 1, -1);
         },
         1004},
        {"the 501st footing definition", 30010,
         [] {
             for (int32_t k = 0; k < 500; ++k) {
                 char label[16];
                 std::snprintf(label, sizeof label, "Footing %d", k + 1);
                 add_footing(label, 1);
             }
         },
         1004},
        {"a support when every point has one", 30009,
         [] {
             add_point(0, 0);
             add_point(1, 1);
             add_support(1, -1);
             add_support(2, -1);
         },
         2180},
        {"slabs are drawn", 30002, [] {}, 2266},
        {"area loads are drawn", 30003, [] {}, 2266},
        {"design strips are drawn", 30007, [] {}, 2266},
        {"soil regions are drawn", 30008, [] {}, 2266},
        {"load categories are drawn", 30014, [] {}, 2266},
    };
    for (const case_row& c : cases) {
        SCOPED_TRACE(c.what);
        restore_fnd_startup_state();
        c.fill();
        const int32_t supports = fnd_point_support_count;
        const int32_t footings = fnd_footing_def_count;
        insert(c.table, 0);
        EXPECT_EQ(error_id, c.error);
        EXPECT_EQ(fnd_point_support_count, supports);
        EXPECT_EQ(fnd_footing_def_count, footings);
        error_id = 0;
    }
    product_variant = 2;
    insert(30002, 0);
    EXPECT_EQ(error_id, 1002);
    error_id = 0;
}

// A pile inserted before existing piles moves the supports on piles and pile caps, not those on
// footings; pile caps follow their pile.
TEST_F(row_insert_test, PileInsertionShiftsPileAndPileCapSupports)
{
    add_footing("Footing 1", 1);
    add_footing("Footing 2", 1);
    fnd_pile_def_count = 2;
    init_pile(&fnd_pile_defs[0]);
    init_pile(&fnd_pile_defs[1]);
    set_label(fnd_pile_defs[0].label, "Pile 1");
    set_label(fnd_pile_defs[1].label, "Pile 2");
    fnd_pilecap_def_count = 1;
    init_pile_cap(&fnd_pilecap_defs[0])->pile_def = 1;
    for (int32_t p = 0; p < 6; ++p)
        add_point(p, p);
    const int32_t definitions[] = {0, 1, 2, 3, 4, -1};  // footings 0-1, piles 2-3, cap 4
    for (int32_t k = 0; k < 6; ++k)
        add_support(k + 1, definitions[k]);

    insert(30016, 0);
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(label_of(fnd_pile_defs[0].label), "Pile 3");
    EXPECT_EQ(fnd_pile_defs[0].comp_stiffness, rigid_stiffness);
    EXPECT_DOUBLE_EQ(fnd_pile_defs[0].diameter, 12.0);
    EXPECT_DOUBLE_EQ(fnd_pile_defs[0].comp_capacity, 60.0);
    const int32_t expected[] = {0, 1, 3, 4, 5, -1};
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_EQ(fnd_point_supports[k].definition, expected[k]) << k;
    EXPECT_EQ(fnd_pilecap_defs[0].pile_def, 2);
    EXPECT_EQ(model_saved, 0);

    // A pile cap inserted at 0 moves only the supports on pile caps.
    insert(30017, 0);
    EXPECT_EQ(label_of(fnd_pilecap_defs[0].label), "Pile Cap 1");
    EXPECT_EQ(fnd_pilecap_defs[0].pile_count, 2);
    EXPECT_EQ(fnd_point_supports[4].definition, 6);
    EXPECT_EQ(fnd_point_supports[3].definition, 4);
}

// Supports and pedestals take the lowest free point; a pedestal is blocked by a support with a
// footing or pile cap but not by one with a pile.
TEST_F(row_insert_test, SupportsAndPedestalsTakeTheLowestFreePoint)
{
    add_footing("Footing 1", 1);
    fnd_pile_def_count = 1;
    init_pile(&fnd_pile_defs[0]);
    for (int32_t p = 0; p < 4; ++p)
        add_point(p, p);
    add_support(1, 0);  // footing
    add_support(2, 1);  // pile
    insert(30009, 0, 1);
    EXPECT_EQ(fnd_point_supports[1].point, 3);
    insert(30012, 0);
    ASSERT_EQ(fnd_pedestal_count, 1);
    EXPECT_EQ(fnd_pedestals[0].point, 2);
    insert(30012, 0, 1, 1);
    EXPECT_EQ(fnd_pedestals[1].point, 3);
}

// Point loads go into the working list of the current category and into the whole table before
// that category's i-th entry, or at the end when it has fewer.
TEST_F(row_insert_test, PointLoadsGoIntoTheWorkingListAndTheWholeTable)
{
    add_point(0, 0);
    cur_point_load_category = 3;
    const int32_t categories[] = {1, 3, 2};
    for (int32_t c : categories) {
        init_fnd_point_load(&fnd_point_loads[fnd_point_load_count]);
        fnd_point_loads[fnd_point_load_count++].category = c;
    }
    load_current_blc_loads(2);
    ASSERT_EQ(cur_FNDpoint_load_count, 1);
    insert(30004, 0);
    ASSERT_EQ(fnd_point_load_count, 4);
    EXPECT_EQ(fnd_point_loads[1].category, 3);  // before the category's entry 0
    EXPECT_EQ(cur_FNDpoint_load_count, 2);
    insert(30004, 1, 1);
    EXPECT_EQ(fnd_point_load_count, 5);
    EXPECT_EQ(fnd_point_loads[4].category, 3);  // appended: the category had only two entries
}

TEST_F(row_insert_test, BeamsCombinationsMaterialsAndWallDefinitionsGetTheirLabels)
{
    add_point(0, 0);
    add_point(1, 0);
    insert(30001, 0);
    EXPECT_EQ(label_of(fnd_beams[0].label), "M1");
    EXPECT_EQ(label_of(fnd_beams[0].shape), "CRECT8X8");
    insert(30001, 0, 1, 1);
    EXPECT_EQ(label_of(fnd_beams[1].label), "M2");

    insert(696, 0);
    EXPECT_EQ(label_of(fnd_LC_data[0].label, 80), "Combination 1");
    EXPECT_EQ(fnd_LC_data[0].sf, 1.0);

    insert(30030, 0);
    EXPECT_EQ(label_of(fnd_retainwall_defs[0].label), "Retaining 1");
    EXPECT_DOUBLE_EQ(fnd_retainwall_defs[0].wall_thick, 12.0);

    // The new concrete label is free across all material families.
    mat_hrstl_count = 1;
    set_label(mat_hrstl_data[0].label, "CONC1");
    mat_conc_count = 0;
    fnd_beams[0].material = 0;
    insert(30011, 0);
    ASSERT_EQ(mat_conc_count, 1);
    EXPECT_EQ(label_of(mat_conc_data[0].label), "CONC2");
    EXPECT_DOUBLE_EQ(mat_conc_data[0].elastic_modulus, 3644.0);
    EXPECT_DOUBLE_EQ(mat_conc_data[0].fc, 4.0);
    EXPECT_DOUBLE_EQ(mat_conc_data[0].weight_density, 0.145 / 1728);
    EXPECT_EQ(fnd_beams[0].material, 1);
}

// Material references follow an inserted material of their own family only.
TEST_F(row_insert_test, MaterialReferencesFollowTheirFamily)
{
    product_variant = 2;
    member_count = 4;
    const int32_t families[] = {1, 1, 0, 1};
    const int32_t indices[] = {0, 2, 0, 1};
    for (int32_t k = 0; k < 4; ++k) {
        bm_data[k].material_type = families[k];
        bm_data[k].material = indices[k];
    }
    HR_section_set_count = 1;
    HR_section_set_data[0].ints_after_family[2] = 0;
    mat_masonry_count = 1;

    struct step {
        int32_t family, index;
        int32_t expected[4];
        int32_t set_index;
    } steps[] = {
        {1, 0, {1, 3, 0, 2}, 1},  // hot-rolled at 0: family 1 moves k -> k + 1 only
        {1, 4, {1, 3, 0, 2}, 1},  // appended: nothing changes
        {4, 0, {1, 3, 0, 2}, 1},  // masonry: no section sets, no members of its family
        {0, 0, {1, 3, 1, 2}, 1},  // general at 0
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.family * 10 + s.index);
        shift_material_references(s.family, s.index);
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(bm_data[k].material, s.expected[k]) << k;
        EXPECT_EQ(HR_section_set_data[0].ints_after_family[2], s.set_index);
    }
}

TEST_F(row_insert_test, ConcreteShiftReachesEveryFoundationHolder)
{
    fnd_beam_count = fnd_slab_count = fnd_pedestal_count = fnd_retaining_wall_count = 1;
    fnd_beams[0].material = 0;
    fnd_slabs[0].material = 1;
    fnd_pedestals[0].material = 0;
    fnd_retainingwall_values[0].material = 2;
    add_footing("Footing 1", 1);
    fnd_footing_defs[0].material = 0;
    fnd_pilecap_def_count = 1;
    init_pile_cap(&fnd_pilecap_defs[0])->material = 1;
    shift_material_references(5, 1);
    EXPECT_EQ(fnd_beams[0].material, 0);
    EXPECT_EQ(fnd_slabs[0].material, 2);
    EXPECT_EQ(fnd_pedestals[0].material, 0);
    EXPECT_EQ(fnd_retainingwall_values[0].material, 3);
    EXPECT_EQ(fnd_footing_defs[0].material, 0);
    EXPECT_EQ(fnd_pilecap_defs[0].material, 2);
}

TEST_F(row_insert_test, EmptySheetInsertsAtTheTopWhateverTheRow)
{
    insert(696, 12, 1);
    ASSERT_EQ(fnd_LC_count, 1);
    insert(696, 0, 0);
    EXPECT_EQ(label_of(fnd_LC_data[0].label, 80), "Combination 2");
    EXPECT_EQ(label_of(fnd_LC_data[1].label, 80), "Combination 1");
}

// Design rules: "R%d" labels; an insertion before existing rules moves every foundation
// reference to them, an appended rule moves none.
TEST_F(row_insert_test, DesignRuleInsertionRenumbersFoundationReferences)
{
    member_design_rule_count = 0;
    insert(30124, 0);
    ASSERT_EQ(member_design_rule_count, 1);
    EXPECT_EQ(label_of(redesign_data[0].label), "R1");
    EXPECT_DOUBLE_EQ(redesign_data[0].cover_top, 1.5);
    EXPECT_DOUBLE_EQ(redesign_data[0].rebar_values[0], 80.0);
    fnd_beam_count = fnd_pedestal_count = 1;
    fnd_beams[0].design_rule = 0;
    fnd_pedestals[0].design_rule = -1;
    add_footing("Footing 1", 1);
    fnd_footing_defs[0].design_rule = 0;
    insert(30125, 0, 1);  // appended
    EXPECT_EQ(label_of(redesign_data[1].label), "R2");
    EXPECT_EQ(fnd_beams[0].design_rule, 0);
    insert(30124, 0);
    EXPECT_EQ(label_of(redesign_data[0].label), "R3");
    EXPECT_EQ(fnd_beams[0].design_rule, 1);
    EXPECT_EQ(fnd_footing_defs[0].design_rule, 1);
    EXPECT_EQ(fnd_pedestals[0].design_rule, -1);
}

// Project grid lines: the first takes the cleaned start label; one between two lines halves the
// gap below it and takes the next free label after the line above.
TEST_F(row_insert_test, ProjectGridLinesSplitTheGapBelow)
{
    pg_h_count = 0;
    std::snprintf(grid_start_labels[0], sizeof grid_start_labels[0], "%s", "a-1");
    insert(811, 0);
    ASSERT_EQ(pg_h_count, 1);
    EXPECT_EQ(label_of(pg_h_label[0]), "A1");
    insert(811, 0, 1);  // at the end: same location, no increment
    EXPECT_EQ(label_of(pg_h_label[1]), "A2");
    EXPECT_EQ(pg_h_location[1], 0.0);
    pg_h_location[1] = 10.0;
    pg_h_increment[1] = 10.0;
    insert(811, 1);  // between A1 (0) and A2 (10)
    ASSERT_EQ(pg_h_count, 3);
    EXPECT_EQ(label_of(pg_h_label[1]), "A3");
    EXPECT_DOUBLE_EQ(pg_h_location[1], (0.0 + 10.0) / 2);
    EXPECT_DOUBLE_EQ(pg_h_increment[1], 10.0 / 2);
    EXPECT_DOUBLE_EQ(pg_h_increment[2], 10.0 - 5.0);
    EXPECT_EQ(label_of(pg_h_label[2]), "A2");

    pg_v_count = 1;
    std::snprintf(pg_v_label[0], sizeof pg_v_label[0], "%-32s", "Z.1");
    insert(812, 0, 1);
    EXPECT_EQ(label_of(pg_v_label[1]), "AA");
}
