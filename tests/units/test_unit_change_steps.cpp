// The driver of a units change and its per-kind steps, one table of single-field cases per step.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "design/conc_design_records.h"
#include "model/load_lists.h"
#include "sections/design_lists/design_lists.h"
#include "tests/units/rich_fnd_model.h"
#include "units/unit_choice_texts.h"
#include "units/unit_labels.h"

namespace {

using rich_model::change_units;

class UnitChangeSteps : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        rich_model::start_imperial();
        rich_model::fill(source);
    }
    void TearDown() override
    {
        set_unit_change_window_hooks({});
        rich_model::clear();
        fnd_state_test::TearDown();
    }
    rich_model::value_source source;
};

// One stored value, where it sits, and what the change makes of it.
struct field_case {
    const char* what;
    std::function<double&()> field;
    double factor;  // new value per old value; 0 means the value must stay bit for bit
};

void expect_cases(const std::vector<field_case>& cases, const std::function<void()>& change)
{
    std::vector<double> before;
    for (const field_case& c : cases)
        before.push_back(c.field());
    change();
    for (size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].factor == 0.0)
            EXPECT_EQ(cases[i].field(), before[i]) << cases[i].what;
        else
            EXPECT_NEAR(cases[i].field(), before[i] * cases[i].factor, 1e-12 * std::fabs(before[i] * cases[i].factor))
                << cases[i].what;
    }
}

footing_solution& footing() { return *fnd_footing_solutions[0]; }

TEST_F(UnitChangeSteps, FeetToInchesScalesLengthsAndPerLengthValues)
{
    const double in = 12.0, per = 1.0 / 12.0;
    expect_cases(
        {
            {"point Z", [] () -> double& { return fnd_points[0].z; }, in},
            {"point X (negative)", [] () -> double& { return fnd_points[1].x; }, in},
            {"strip vertex", [] () -> double& { return fnd_strips[0].vertex_z[2]; }, in},
            {"footing def BLx", [] () -> double& { return fnd_footing_defs[0].bl_x; }, in},
            {"frame footing def min width", [] () -> double& { return footing_defs[0].min_width; }, in},
            {"frame footing def increment", [] () -> double& { return footing_defs[0].lw_increment; }, in},
            {"frame footing def thickness (a dimension)", [] () -> double& { return footing_defs[0].max_thickness; }, 0},
            {"wall def toe depth", [] () -> double& { return fnd_retainwall_defs[0].toe_depth; }, in},
            {"footing length", [] () -> double& { return footing().length; }, in},
            {"pile cap plan", [] () -> double& { return pile_cap_results[0].plan[3]; }, in},
            {"plate Mx per length", [] () -> double& { return fnd_results.combinations[0].elements[1].values[2]; }, per},
            {"node shear per length", [] () -> double& { return fnd_results.combinations[2].node_stresses[3].values[4]; }, per},
            {"node soil pressure", [] () -> double& { return fnd_results.combinations[2].node_stresses[3].values[5]; }, 0},
            {"wall station moment", [] () -> double& { return retwall_LC_forces[0][20].values[3]; }, per},
            {"wall station of an unsolved combination", [] () -> double& { return retwall_LC_forces[1][20].values[3]; }, 0},
            {"wall Mn", [] () -> double& { return fnd_retwall_results[0].interior.Mn; }, per},
            {"wall check location", [] () -> double& { return fnd_retwall_results[0].interior_location; }, in},
            {"rebar layer start", [] () -> double& { return db_bm_flex_layers[0].start; }, in},
            {"rebar layer end at 50 %", [] () -> double& { return db_bm_flex_layers[0].end; }, 0},
            {"dimension of a layer", [] () -> double& { return db_bm_flex_layers[0].distance; }, 0},
        },
        [] { change_units({{unit_kind_lengths, 1}}); });
    // The unsolved combination has no arrays and stays without them.
    EXPECT_TRUE(fnd_results.combinations[1].elements.empty());
}

TEST_F(UnitChangeSteps, LengthsWithoutResultsStillConvertFootingsAndPileCaps)
{
    fnd_results_available = 0;
    expect_cases(
        {
            {"footing width", [] () -> double& { return footing().width; }, 12.0},
            {"pile cap plan", [] () -> double& { return pile_cap_results[0].plan[0]; }, 12.0},
            {"plate Mx per length", [] () -> double& { return fnd_results.combinations[0].elements[0].values[2]; }, 0},
            {"wall Mn", [] () -> double& { return fnd_retwall_results[0].interior.Mn; }, 0},
        },
        [] { change_units({{unit_kind_lengths, 1}}); });
}

TEST_F(UnitChangeSteps, InchesToMillimetresUseTheTableFactor)
{
    // The factor table holds 0.03937 for a millimetre, not 1 / 25.4.
    const double d = 1.0 / 0.03937, a = d * d, d4 = a * a;
    footing().tie_spacing = 12.0;
    expect_cases(
        {
            {"footing thickness", [] () -> double& { return footing().thickness; }, d},
            {"footing region steel", [] () -> double& { return footing().region_steel[1]; }, a},
            {"neutral axis", [] () -> double& { return footing().neutral_axis_z[0]; }, d},
            {"neutral axis not set", [] () -> double& { return footing().neutral_axis_x[2]; }, 0},
            {"steel of a failed design", [] () -> double& { return footing().as_req_x[3]; }, 0},
            {"steel at the same index", [] () -> double& { return footing().as_req_z[3]; }, a},
            {"pedestal Jc", [] () -> double& { return fnd_pedestal_results[0].Jc1; }, d4},
            {"pedestal development length", [] () -> double& { return fnd_pedestal_results[0].design_values[2]; }, d},
            {"pedestal work value", [] () -> double& { return fnd_pedestal_results[0].design_values[0]; }, 0},
            {"cap inertia", [] () -> double& { return pile_cap_results[0].ped_Jc[1]; }, d4},
            {"cap steel", [] () -> double& { return pile_cap_results[0].min_steel[5]; }, a},
            {"40th pile of a cap", [] () -> double& { return pile_cap_results[0].piles[39].block.d; }, d},
            {"cap tie spacing not set", [] () -> double& { return pile_cap_results[0].pedestal.tie_spacing; }, 0},
            {"cut face needing no design", [] () -> double& { return free_design_cuts[0].top.as; }, 0},
            {"strip cut spacing", [] () -> double& { return fnd_strip_cuts[0][1].top_spacing; }, d},
            {"strip bar spacing", [] () -> double& { return fnd_strip_designs[0].top.spacing; }, d},
            {"pile diameter", [] () -> double& { return fnd_pile_defs[0].diameter; }, d},
            {"frame footing def eccentricity", [] () -> double& { return footing_defs[0].ecc_z; }, d},
            {"frame footing def BLz (a length)", [] () -> double& { return footing_defs[0].bl_z; }, 0},
            {"pile cap thickness", [] () -> double& { return fnd_pilecap_defs[0].thickness; }, d},
            {"plate thickness", [] () -> double& { return fnd_plate_data[1].thickness; }, d},
            {"mesh size", [] () -> double& { return global_params.fnd_mesh_size; }, d},
            {"footing top cover", [] () -> double& { return global_params.fnd_footing_top_cover; }, d},
            {"wall def bar increment", [] () -> double& { return fnd_retainwall_defs[0].foot_bar_increment; }, d},
            {"wall def height (a length)", [] () -> double& { return fnd_retainwall_defs[0].wall_height; }, 0},
            {"wall dowel spacing", [] () -> double& { return fnd_retwall_results[0].dowel_spacing; }, d},
            {"rebar stirrup spacing", [] () -> double& { return db_shear_regions[0].spacing; }, d},
            {"pile cap plan (a length)", [] () -> double& { return pile_cap_results[0].plan[0]; }, 0},
        },
        [] { change_units({{unit_kind_dimensions, 2}}); });
    // 12 in is about 304.8 mm; its whole copy is truncated.
    EXPECT_NEAR(footing().tie_spacing, 304.8, 0.01);
    EXPECT_EQ(footing().tie_spacing_whole, 304);
}

TEST_F(UnitChangeSteps, ParametricConcreteNamesFollowTheDimensionUnit)
{
    set_padded_text(fnd_beams[0].shape, "CRECT24X12", label_size - 1);
    set_padded_text(fnd_pedestals[0].shape, "CRND18", 32);
    change_units({{unit_kind_dimensions, 1}});  // centimetres: each number / 0.3937
    EXPECT_EQ(std::string(fnd_beams[0].shape).substr(0, 22), "CRECT60.96012X30.48006");
    EXPECT_EQ(std::string(fnd_pedestals[0].shape).substr(0, 13), "CRND45.72009 ");
}

TEST_F(UnitChangeSteps, ConcreteDesignListsTakeTheNewDimensionUnit)
{
    const std::string name = std::string("CRECT24X12") + std::string(22, ' ');
    for (int32_t i = 0; i < 2; ++i) {
        rdsn_list_data[i] = std::make_unique<design_list>();
        rdsn_list_data[i]->material_type = i == 0 ? 5 : 1;  // concrete, hot-rolled
        rdsn_list_data[i]->available = {name};
        rdsn_list_data[i]->optimum = {name};
    }
    design_list_count = 2;
    change_units({{unit_kind_dimensions, 1}}, 0);  // the list names follow even without data
    EXPECT_EQ(rdsn_list_data[0]->name_unit, 1);
    EXPECT_EQ(rdsn_list_data[0]->available[0].substr(0, 23), "CRECT60.96012X30.48006 ");
    EXPECT_EQ(rdsn_list_data[0]->optimum[0].size(), 32u);
    EXPECT_EQ(rdsn_list_data[1]->available[0], name);
    EXPECT_EQ(rdsn_list_data[1]->name_unit, 0);
    rdsn_list_data[0].reset();
    rdsn_list_data[1].reset();
    design_list_count = 0;
}

TEST_F(UnitChangeSteps, TemperaturesAndThermalCoefficients)
{
    joint_record joints[1] = {};
    joints[0].temperature = 212.0;
    direct_dist_load_record loads[2] = {};
    loads[0].direction = 'T';
    loads[0].start_magnitude = 100.0;
    loads[1].direction = 'X';
    loads[1].start_magnitude = 100.0;
    joint_record* saved_joints = joint_data;
    const int32_t saved_joint_count = joint_count;
    direct_dist_load_record* saved_loads = all_direct_dist_loads;
    joint_data = joints;
    joint_count = 1;
    all_direct_dist_loads = loads;
    blc_load_counts[blc_direct_dist_loads][1] = 2;
    mat_conc_data[0].thermal_coeff = 0.65;

    change_units({{unit_kind_temperatures, 1}});
    EXPECT_DOUBLE_EQ(joints[0].temperature, 100.0);
    EXPECT_DOUBLE_EQ(mat_conc_data[0].thermal_coeff, 1.17);
    EXPECT_NEAR(loads[0].start_magnitude, 37.78, 0.005);
    EXPECT_EQ(loads[1].start_magnitude, 100.0);
    change_units({{unit_kind_temperatures, 0}});
    EXPECT_DOUBLE_EQ(joints[0].temperature, 212.0);
    EXPECT_DOUBLE_EQ(mat_conc_data[0].thermal_coeff, 0.65);

    blc_load_counts[blc_direct_dist_loads][1] = 0;
    joint_data = saved_joints;
    joint_count = saved_joint_count;
    all_direct_dist_loads = saved_loads;
}

TEST_F(UnitChangeSteps, StrengthsDensitiesAndSprings)
{
    const double mpa = 1.0 / 0.1450389352391608;
    const double kgm3 = (1.0 / 1728.0) / 3.6127514961528245e-08;
    const double kn_mm = 1.0 / 5.71017146, kn_m_rad = 12.0 / 8.850765763;
    expect_cases(
        {
            {"concrete E", [] () -> double& { return mat_conc_data[0].elastic_modulus; }, mpa},
            {"footing fc", [] () -> double& { return global_params.fnd_footing_fc; }, mpa},
            {"concrete density", [] () -> double& { return mat_conc_data[0].weight_density; }, kgm3},
            {"soil subgrade modulus", [] () -> double& { return fnd_soil_regions[0].subgrade_modulus; }, kgm3},
            {"global subgrade modulus", [] () -> double& { return global_params.subgrade_modulus; }, kgm3},
            {"wall soil weight", [] () -> double& { return fnd_retainwall_defs[0].gamma_sat_heel; }, kgm3},
            {"support spring", [] () -> double& { return fnd_point_supports[0].support_value; }, kn_mm},
            {"pile tension spring", [] () -> double& { return fnd_pile_defs[0].ten_stiffness; }, kn_mm},
            {"rigid pile spring", [] () -> double& { return fnd_pile_defs[0].comp_stiffness; }, 0},
            {"boundary Y spring", [] () -> double& { return fnd_boundary_codes[0].springs[1]; }, kn_mm},
            {"boundary Y rotation spring", [] () -> double& { return fnd_boundary_codes[0].springs[4]; }, kn_m_rad},
        },
        [] { change_units({{3, 2}, {4, 7}, {5, 3}, {6, 2}}); });
    for (int32_t i = 0; i < 3; ++i)
        change_units({{unit_kind_trans_springs, i % 2 ? 3 : 6}});
    EXPECT_EQ(fnd_pile_defs[0].comp_stiffness, 1e20);
}

TEST_F(UnitChangeSteps, OnlyTheChangedSpringKindMoves)
{
    expect_cases(
        {
            {"translational", [] () -> double& { return fnd_boundary_codes[0].springs[2]; }, 0},
            {"rotational", [] () -> double& { return fnd_boundary_codes[0].springs[3]; }, 12.0},
        },
        [] { change_units({{unit_kind_rot_springs, 1}}); });
}

TEST_F(UnitChangeSteps, KipsToKilonewtons)
{
    load_current_blc_loads(0);
    ASSERT_EQ(cur_FNDpoint_load_count, 2);
    ASSERT_EQ(cur_FNDpoint_loads[0].direction, 'Y');
    const double kn = 1.0 / 0.2248099;
    pedestal_design_envelope& pedestal = fnd_pedestal_results[0].envelope;
    pedestal.pu = 40.0;
    pedestal.pn = -1.0;
    pedestal.vc[1] = 12.5;
    pedestal.vn[0] = 30.0;
    pedestal.mux = 100.0;
    // Combinations 1 and 3 have results: they own packed entries 1 and 2; entry 3 is nobody's.
    expect_cases(
        {
            {"point load Y", [] () -> double& { return fnd_point_loads[0].magnitude; }, kn},
            {"point moment y", [] () -> double& { return fnd_point_loads[1].magnitude; }, 0},
            {"working copy of point load Y", [] () -> double& { return cur_FNDpoint_loads[0].magnitude; }, kn},
            {"footing def passive", [] () -> double& { return fnd_footing_defs[0].passive; }, kn},
            {"frame footing def passive", [] () -> double& { return footing_defs[0].passive; }, kn},
            {"pile capacity", [] () -> double& { return fnd_pile_defs[0].shear_capacity; }, kn},
            {"reaction X", [] () -> double& { return fnd_results.combinations[0].reactions[0].values[0]; }, kn},
            {"reaction Y without value", [] () -> double& { return fnd_results.combinations[0].reactions[0].values[1]; }, 0},
            {"reaction moment", [] () -> double& { return fnd_results.combinations[0].reactions[0].values[3]; }, 0},
            {"corner D force", [] () -> double& { return fnd_results.combinations[2].corner_forces[1].values[20]; }, kn},
            {"corner D moment", [] () -> double& { return fnd_results.combinations[2].corner_forces[1].values[21]; }, 0},
            {"plate Fxy", [] () -> double& { return fnd_results.combinations[0].elements[0].values[7]; }, kn},
            {"beam y shear", [] () -> double& { return fnd_results.combinations[0].beam_forces[0].values[1]; }, kn},
            {"soil reaction", [] () -> double& { return fnd_results.combinations[0].node_stresses[0].values[7]; }, kn},
            {"first array, -999", [] () -> double& { return footing().vu_punching[1]; }, 0},
            {"first array", [] () -> double& { return footing().vu_punching[0]; }, kn},
            {"eighth array at -999's index", [] () -> double& { return footing().vr_zz[1]; }, kn},
            {"packed entry 1", [] () -> double& { return footing().combination_loads[0].v1; }, kn},
            {"packed entry 2", [] () -> double& { return footing().combination_loads[1].p; }, kn},
            {"packed entry 3", [] () -> double& { return footing().combination_loads[2].p; }, 0},
            {"category load", [] () -> double& { return footing().category_loads[64].v2; }, kn},
            {"cap pile forces of combination 3", [] () -> double& { return pile_cap_results[0].lc[2]->values[3][39]; }, kn},
            {"cap pile forces of unsolved combination 2", [] () -> double& { return pile_cap_results[0].lc[1]->values[0][0]; }, 0},
            {"cap Vu-x", [] () -> double& { return pile_cap_results[0].section_shear[1]; }, kn},
            {"slab sliding", [] () -> double& { return fnd_slab_stability[0].Vr_zz[1]; }, kn},
            {"beam shear envelope", [] () -> double& { return fnd_results.beams[0].terms[bm_shear_z_min][0]; }, kn},
            {"beam moment envelope", [] () -> double& { return fnd_results.beams[0].terms[bm_moment_zz_max][0]; }, 0},
            {"cut shear", [] () -> double& { return fnd_strip_cuts[0][0].vu; }, kn},
            {"pedestal Vu", [] () -> double& { return fnd_pedestal_results[0].Vu; }, kn},
            {"pedestal design Pu", [] () -> double& { return fnd_pedestal_results[0].envelope.pu; }, kn},
            {"pedestal design Pn not computed", [] () -> double& { return fnd_pedestal_results[0].envelope.pn; }, 0},
            {"pedestal design Vc along z", [] () -> double& { return fnd_pedestal_results[0].envelope.vc[1]; }, kn},
            {"pedestal design Vn along x", [] () -> double& { return fnd_pedestal_results[0].envelope.vn[0]; }, kn},
            {"pedestal design Mux", [] () -> double& { return fnd_pedestal_results[0].envelope.mux; }, 0},
            {"pile shear", [] () -> double& { return pile_code_checks[0].max_shear; }, kn},
        },
        [] { change_units({{unit_kind_forces, 2}}); });
}

TEST_F(UnitChangeSteps, ForcesWithoutResultsConvertOnlyPileCapsAndFootings)
{
    fnd_results_available = 0;
    const double kn = 1.0 / 0.2248099;
    expect_cases(
        {
            {"reaction X", [] () -> double& { return fnd_results.combinations[0].reactions[0].values[0]; }, 0},
            {"slab sliding", [] () -> double& { return fnd_slab_stability[0].Va_xx[0]; }, 0},
            {"pedestal Vu", [] () -> double& { return fnd_pedestal_results[0].Vu; }, 0},
            {"cap shear", [] () -> double& { return pile_cap_results[0].section_shear[0]; }, kn},
            {"footing bearing demand", [] () -> double& { return footing().bearing_demand; }, kn},
        },
        [] { change_units({{unit_kind_forces, 2}}); });
}

TEST_F(UnitChangeSteps, KipsPerFootToKipsPerInch)
{
    direct_dist_load_record loads[3] = {};
    const int32_t codes[3] = {'Y', 125, 'T'};
    for (int32_t i = 0; i < 3; ++i) {
        loads[i].direction = codes[i];
        loads[i].start_magnitude = 6.0;
    }
    direct_dist_load_record* saved = all_direct_dist_loads;
    all_direct_dist_loads = loads;
    blc_load_counts[blc_direct_dist_loads][1] = 3;
    const double per_in = 1.0 / 12.0;
    expect_cases(
        {
            {"member load Y", [&loads] () -> double& { return loads[0].start_magnitude; }, per_in},
            {"distributed moment", [&loads] () -> double& { return loads[1].start_magnitude; }, 0},
            {"thermal load", [&loads] () -> double& { return loads[2].start_magnitude; }, 0},
            {"foundation line load", [] () -> double& { return fnd_line_loads[0].end_magnitude; }, per_in},
            {"wall station shear", [] () -> double& { return retwall_LC_forces[2][0].values[2]; }, per_in},
            {"wall station moment", [] () -> double& { return retwall_LC_forces[2][0].values[3]; }, 0},
            {"wall sliding force", [] () -> double& { return fnd_retwall_results[0].sliding_force; }, per_in},
        },
        [] { change_units({{unit_kind_linear_forces, 1}}); });
    blc_load_counts[blc_direct_dist_loads][1] = 0;
    all_direct_dist_loads = saved;
}

// Design chains are walked by pointer and bounded by their count: a chain shorter than its count
// stops at its end, a longer one stops at the count.
TEST_F(UnitChangeSteps, GradeBeamChainsStopAtTheirEndOrTheirCount)
{
    fnd_bm_term* saved = fnd_bm_terms;
    fnd_bm_term terms[1] = {};
    cur_tenstl_term spans[2] = {};
    shrstl_term shear[2] = {};
    spans[0].next = &spans[1];
    shear[0].next = &shear[1];
    for (int32_t i = 0; i < 2; ++i) {
        spans[i].span_start = 1.0 + i;
        spans[i].top_left_end = 2.0 + i;
        shear[i].vn[3] = 3.0 + i;
    }
    conc_result_row tension{0, 1, &spans[0]}, shear_row{0, 1, &shear[0]};
    terms[0].tenstl = &tension;
    terms[0].shrstl = &shear_row;
    fnd_bm_terms = terms;
    fnd_results.beams[0].tensile_steel_count = 3;  // more than the chain holds
    fnd_results.beams[0].shear_steel_count = 1;    // fewer
    change_units({{unit_kind_lengths, 1}, {unit_kind_forces, 2}});
    EXPECT_DOUBLE_EQ(spans[0].span_start, 12.0);
    EXPECT_DOUBLE_EQ(spans[1].top_left_end, 36.0);
    EXPECT_DOUBLE_EQ(shear[0].vn[3], 3.0 / 0.2248099);
    EXPECT_EQ(shear[1].vn[3], 4.0);
    fnd_bm_terms = saved;
}

TEST_F(UnitChangeSteps, ATableWhoseCountAndPointerDisagreeIsNotRead)
{
    pile_def* saved_piles = fnd_pile_defs;
    footing_solution* saved_footing = fnd_footing_solutions[0];
    fnd_pile_defs = nullptr;             // a count of 1 and no table
    fnd_footing_solutions[0] = nullptr;  // a count of 1 and an empty entry
    change_units({{1, 2}, {2, 2}, {3, 2}, {4, 7}, {5, 3}, {6, 2}, {7, 1}, {8, 2}, {9, 4}});
    fnd_pile_defs = saved_piles;
    fnd_footing_solutions[0] = saved_footing;
    fnd_pilecap_def_count = 0;  // a table with rows and a count of 0
    const double thickness = fnd_pilecap_defs[0].thickness;
    change_units({{unit_kind_dimensions, 0}});
    EXPECT_EQ(fnd_pilecap_defs[0].thickness, thickness);
}

int32_t browser_reopens = 0;
int32_t window_refreshes = 0;

TEST_F(UnitChangeSteps, WithoutDataConversionOnlyLabelsLayoutsAndWindowsFollow)
{
    browser_reopens = window_refreshes = 0;
    set_unit_change_window_hooks({[] { ++browser_reopens; }, [] { ++window_refreshes; }});
    const double z = fnd_points[0].z, start = db_bm_flex_layers[0].start;
    change_units({{unit_kind_lengths, 2}}, 0);
    EXPECT_EQ(fnd_points[0].z, z);
    EXPECT_STREQ(units_labels[label_slot_lengths], "m");
    EXPECT_DOUBLE_EQ(db_bm_flex_layers[0].start, start * 12.0 / 39.37);
    EXPECT_EQ(browser_reopens, 1);
    EXPECT_EQ(window_refreshes, 1);
    // Nothing changed: nothing scales, the windows still refresh, no browser is rebuilt.
    change_units({}, 1);
    EXPECT_EQ(fnd_points[0].z, z);
    EXPECT_EQ(browser_reopens, 1);
    EXPECT_EQ(window_refreshes, 2);
}

TEST_F(UnitChangeSteps, AnUnsetSnapshotConvertsEveryKindOnceFromTheSnapshotFactors)
{
    // Stored values are in feet and kips/ft while the selection already says inches and k/in.
    unit_choice_of(units_selection, unit_kind_lengths) = 1;
    unit_choice_of(units_selection, unit_kind_linear_forces) = 1;
    refresh_unit_labels();
    snapshot_unit_settings();
    for (int32_t& old : old_units_selection)
        old = -1;
    old_units_factors[factor_slot_lengths] = 12.0;
    old_units_factors[factor_slot_linear_forces] = 1.0 / 12.0;
    const double z = fnd_points[0].z, load = fnd_line_loads[0].start_magnitude, e = mat_conc_data[0].elastic_modulus;
    const double temperature_coefficient = mat_conc_data[0].thermal_coeff;
    convert_model_units(1);
    EXPECT_DOUBLE_EQ(fnd_points[0].z, z * 12.0);
    EXPECT_DOUBLE_EQ(fnd_line_loads[0].start_magnitude, load / 12.0);
    EXPECT_EQ(mat_conc_data[0].elastic_modulus, e);  // equal factors: the value stays
    // Temperatures have no factor: a changed kind into Fahrenheit divides by 1.8.
    EXPECT_DOUBLE_EQ(mat_conc_data[0].thermal_coeff, temperature_coefficient / 1.8);
}

TEST_F(UnitChangeSteps, OnlyStressesConvertsTheLayoutStrengthsAndNoLengths)
{
    const double fy = db_bm_flex_layouts[0].fy, start = db_bm_flex_layers[0].start, z = fnd_points[0].z;
    change_units({{unit_kind_stresses, 2}});
    EXPECT_DOUBLE_EQ(db_bm_flex_layouts[0].fy, fy / 0.1450389352391608);
    EXPECT_EQ(db_bm_flex_layers[0].start, start);
    EXPECT_EQ(fnd_points[0].z, z);
}

TEST_F(UnitChangeSteps, ChoiceTextsFollowDensityAndDimensionChoices)
{
    change_units({{unit_kind_weight_densities, 3}}, 0);  // lb/in^3
    EXPECT_STREQ(masonry_unit_weight_texts[0], "Clay 120 pcf");
    change_units({{unit_kind_weight_densities, 4}}, 0);  // mt/m^3
    EXPECT_STREQ(masonry_unit_weight_texts[0], "Clay 1922.2 kg/m^3");
    EXPECT_STREQ(masonry_unit_weight_texts[5], "1681.9 kg/m^3");
    change_units({{unit_kind_dimensions, 2}}, 0);
    EXPECT_STREQ(masonry_depth_texts[8], "1828.8 mm");
    change_units({{unit_kind_dimensions, 0}, {unit_kind_weight_densities, 0}}, 0);
    EXPECT_STREQ(masonry_depth_texts[0], "8\"");
    EXPECT_STREQ(masonry_unit_weight_texts[3], "Conc 135 pcf");
}

}  // namespace
