#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/result_records.h"
#include "tests/support/program/model_state.h"
#include "tests/support/record_init.h"

namespace {

using result_records = model_state_test;

#define EXPECT_OVERWRITES(Record, init) expect_overwrites_every_field<Record>(init, #init)

TEST_F(result_records, initialisers_overwrite_every_field)
{
    EXPECT_OVERWRITES(env_drift, init_env_drift);
    EXPECT_OVERWRITES(env_reaction, init_env_reaction);
    EXPECT_OVERWRITES(env_member_force, init_env_member_force);
    EXPECT_OVERWRITES(env_stress, init_env_stress);
    EXPECT_OVERWRITES(env_deflection, init_env_deflection);
    EXPECT_OVERWRITES(env_alum_unity, init_env_alum_unity);
    EXPECT_OVERWRITES(env_hr_unity, init_hr_unity);
    EXPECT_OVERWRITES(env_cf_unity, init_cf_unity);
    EXPECT_OVERWRITES(env_wood_unity, init_wood_unity);
    EXPECT_OVERWRITES(env_plate_element, init_env_plate_element);
    EXPECT_OVERWRITES(env_corner_forces, init_env_corner_forces);
    EXPECT_OVERWRITES(env_principal, init_env_principal);
    EXPECT_OVERWRITES(env_solid_principal, init_env_solid_principal);
    EXPECT_OVERWRITES(force_result, init_force_result);
    EXPECT_OVERWRITES(stress_result, init_stress_result);
    EXPECT_OVERWRITES(reaction_result, init_reaction_result);
    EXPECT_OVERWRITES(drift_result, init_drift_result);
    EXPECT_OVERWRITES(column_story_shear, init_column_story_shear);
    EXPECT_OVERWRITES(alum_unity_result, init_alum_unity_result);
    EXPECT_OVERWRITES(hr_unity_result, init_hr_unity_result);
    EXPECT_OVERWRITES(cf_unity_result, init_cf_unity_result);
    EXPECT_OVERWRITES(wood_unity_values, init_wood_unity_values);
    EXPECT_OVERWRITES(plate_element_result, init_plate_element_result);
    EXPECT_OVERWRITES(corner_forces_result, init_corner_forces);
    EXPECT_OVERWRITES(principal_result, init_principal_result);
    EXPECT_OVERWRITES(node_stress_result, init_node_stress_result);
    EXPECT_OVERWRITES(force_result, init_solid_element_result);
    EXPECT_OVERWRITES(solid_principal_result, init_solid_principal_result);
    EXPECT_OVERWRITES(solid_node_stress, init_solid_node_stress);
    EXPECT_OVERWRITES(node_correction, init_node_correction);
    EXPECT_OVERWRITES(suggested_shape, init_suggested_shape);
    EXPECT_OVERWRITES(suggested_wall, init_suggested_wall);
    EXPECT_OVERWRITES(conc_unity_env, init_conc_beam_unity_env);
    EXPECT_OVERWRITES(conc_steel_env, init_conc_col_tensile_env);
    EXPECT_OVERWRITES(concrete_steel_result, init_concrete_steel_result);
    EXPECT_OVERWRITES(env_conc_values, init_env_conc_col_unity_values);
    EXPECT_OVERWRITES(env_column_unity, init_env_col_wood_unity);
    EXPECT_OVERWRITES(env_column_unity, init_env_col_cf_unity);
    EXPECT_OVERWRITES(floor_member_result, init_floor_member_result);
    EXPECT_OVERWRITES(floor_column_result, init_floor_column_result);
    EXPECT_OVERWRITES(column_results_level2, init_column_results_level2);
    EXPECT_OVERWRITES(physical_column_result, init_physical_column_result);
    EXPECT_OVERWRITES(floor_wall_result, init_floor_wall_result);
    EXPECT_OVERWRITES(support_list_record, init_support_list);
    EXPECT_OVERWRITES(internal_dist, init_internal_dist);
    EXPECT_OVERWRITES(internal_point, init_internal_point);
    EXPECT_OVERWRITES(wood_stud_design, init_wood_stud_design);
    EXPECT_OVERWRITES(wood_header_result, init_wood_header_result);
    EXPECT_OVERWRITES(region_force, init_region_force);
    EXPECT_OVERWRITES(seismic_design_results, init_seismic_design_results);
    EXPECT_OVERWRITES(seismic_column_result, init_seismic_column_result);
    EXPECT_OVERWRITES(panel_zone_record, init_panel_zone);
    EXPECT_OVERWRITES(seismic_part, init_lintel_force);
    EXPECT_OVERWRITES(seismic_beam_result, init_seismic_beam_result);
    EXPECT_OVERWRITES(seismic_beam_record, init_seismic_beam_record);
    EXPECT_OVERWRITES(seismic_beam_ratio, init_seismic_beam_ratio);
    EXPECT_OVERWRITES(seismic_brace_part, init_seismic_brace_part);
    EXPECT_OVERWRITES(seismic_brace_result, init_seismic_brace_result);
    EXPECT_OVERWRITES(footing_solution, init_footing_result);
    EXPECT_OVERWRITES(pile_cap_result, init_pile_cap_result);
    EXPECT_OVERWRITES(retwall_result, init_retwall_result);
    EXPECT_OVERWRITES(fnd_reaction, init_fnd_reaction);
    EXPECT_OVERWRITES(fnd_line_reaction, init_fnd_line_reaction);
    EXPECT_OVERWRITES(punching_part, init_punching_part_a);
    EXPECT_OVERWRITES(material_takeoff, init_material_takeoff);
}

TEST_F(result_records, null_records_are_ignored)
{
    init_env_reaction(nullptr);
    init_force_result(nullptr);
    init_reaction_result(nullptr);
    init_wood_unity_values(nullptr);
    init_corner_forces(nullptr);
    init_internal_dist(nullptr);
    init_wall_region_result(nullptr);
    init_seismic_brace_part(nullptr);
    init_wood_header_result(nullptr);
    EXPECT_EQ(nullptr, init_solid_principal_result(nullptr));
}

TEST_F(result_records, per_combination_headers)
{
    struct header_case {
        const char* record;
        result_header header;
        result_header expected;
    };
    force_result force;
    stress_result stress;
    plate_element_result element;
    principal_result principal;
    force_result solid;
    solid_principal_result solid_principal;
    init_force_result(&force);
    init_stress_result(&stress);
    init_plate_element_result(&element);
    init_principal_result(&principal);
    init_solid_element_result(&solid);
    EXPECT_EQ(&solid_principal, init_solid_principal_result(&solid_principal));
    const header_case cases[] = {
        {"force", force.header, {-1, 2, -1}},
        {"stress", stress.header, {-1, 2, -1}},
        {"plate element", element.header, {-1, 2, -1}},
        {"principal", principal.header, {-1, 2, -1}},
        {"solid element", solid.header, {0, 2, -1}},
        {"solid principal", solid_principal.header, {0, 2, -1}},
    };
    for (const header_case& c : cases) {
        EXPECT_EQ(c.expected.item, c.header.item) << c.record;
        EXPECT_EQ(c.expected.state, c.header.state) << c.record;
        EXPECT_EQ(c.expected.rank, c.header.rank) << c.record;
    }

    reaction_result reaction;
    init_reaction_result(&reaction);
    EXPECT_EQ(0, reaction.item);
    EXPECT_EQ(0, reaction.index);
    EXPECT_EQ(2, reaction.state);
    EXPECT_EQ(-1, reaction.rank);
    EXPECT_EQ(1, reaction.assembled);

    corner_forces_result corners;
    init_corner_forces(&corners);
    EXPECT_EQ(-1, corners.word);
    EXPECT_EQ(-1, corners.header.item);
    EXPECT_EQ(2, corners.header.state);
    EXPECT_EQ(-1, corners.header.rank);
}

TEST_F(result_records, fresh_unity_records_hold_their_unset_value_and_unit_factors)
{
    wood_unity_values wood;
    init_wood_unity_values(&wood);
    EXPECT_EQ(-1.0, wood.values_a[2]);
    EXPECT_EQ(1.0, wood.values_a[20]);
    EXPECT_EQ(0.0, wood.head.code_check);
    EXPECT_EQ(-1, wood.head.header.item);

    cf_unity_result cf;
    init_cf_unity_result(&cf);
    EXPECT_EQ(1.0, cf.values_b[16]);
    EXPECT_EQ(1.0, cf.values_b[17]);
    EXPECT_EQ(0.0, cf.values_b[15]);

    env_cf_unity cf_envelope;
    init_cf_unity(&cf_envelope);
    EXPECT_EQ(1.0, cf_envelope.ratios[0]);
    EXPECT_EQ(1.0, cf_envelope.ratios[1]);
    EXPECT_EQ(2, cf_envelope.header.state);

    env_wood_unity wood_envelope;
    init_wood_unity(&wood_envelope);
    EXPECT_EQ(-1.0, wood_envelope.set_a.values_a[2]);
    EXPECT_EQ(1.0, wood_envelope.set_a.values_a[20]);

    wood_header_result header;
    init_wood_header_result(&header);
    EXPECT_EQ(-1.0, header.unity.values_a[2]);
    EXPECT_EQ(1, header.flag);
    EXPECT_EQ(0.0, header.pairs[20][1]);
}

TEST_F(result_records, envelopes_start_without_governing_combinations)
{
    env_reaction reaction;
    init_env_reaction(&reaction);
    const int32_t header[] = {0, 0, 2, 1, 1};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(header[slot], reaction.header[slot]);
    for (int32_t combination : reaction.combinations_a)
        EXPECT_EQ(-1, combination);

    env_member_force force;
    init_env_member_force(&force);
    EXPECT_EQ(-1, force.header.item);
    EXPECT_EQ(2, force.header.state);
    EXPECT_EQ(0.0, force.extremes_b[11]);

    env_drift_data[209].joints[2] = 5;
    init_env_drift(&env_drift_data[209]);
    EXPECT_EQ(0, env_drift_data[209].joints[2]);
}

TEST_F(result_records, floor_and_wall_results)
{
    floor_member_result member;
    init_floor_member_result(&member);
    EXPECT_EQ(1, member.flag);
    EXPECT_EQ(1, member.count);
    EXPECT_EQ(-1, member.index);
    EXPECT_EQ(4.5, member.dimension);
    EXPECT_EQ(1.0, member.factors[2]);

    internal_dist dist;
    init_internal_dist(&dist);
    EXPECT_EQ(0, dist.ints_a[1]);
    EXPECT_EQ(-1, dist.ints_b[0]);
    EXPECT_EQ(-1, dist.ints_b[1]);
    EXPECT_EQ(1, dist.category_flags[7]);
    EXPECT_EQ(0, dist.category_flags[6]);

    // Only the factor is set; whatever else the record holds stays.
    wall_region_result region;
    std::memset(&region, 0, sizeof region);
    region.values[3] = 42.0;
    init_wall_region_result(&region);
    EXPECT_EQ(1.0, region.factor);
    EXPECT_EQ(42.0, region.values[3]);
}

TEST_F(result_records, wall_panel_buffers_are_freed_once_and_cleared)
{
    wall_panel_result_buffers* buffers = wall_panel_buffers(7);
    ASSERT_NE(nullptr, buffers);
    buffers->text = static_cast<char*>(std::malloc(16));
    buffers->arrays[1] = static_cast<double*>(std::malloc(4 * sizeof(double)));
    buffers->counts[1] = 4;
    free_wall_panel_buffers(7);
    EXPECT_EQ(nullptr, buffers->text);
    EXPECT_EQ(nullptr, buffers->arrays[1]);
    EXPECT_EQ(0, buffers->counts[1]);
    free_wall_panel_buffers(7);   // nothing left to free
    free_wall_panel_buffers(99);  // a panel that never had buffers
    EXPECT_EQ(nullptr, wall_panel_buffers(-1));
}

TEST_F(result_records, foundation_results)
{
    auto footing = std::make_unique<footing_solution>();
    init_footing_result(footing.get());
    EXPECT_EQ(-1, footing->support_index);
    EXPECT_EQ(-1, footing->footing_number);
    EXPECT_EQ(0, footing->designed);
    EXPECT_EQ(1, footing->max_bearing_corner[4999]);
    EXPECT_EQ(999.0, footing->osf_zz[4999]);
    EXPECT_EQ(0.0, footing->vr_zz[4999]);
    EXPECT_EQ(-1, footing->category_loads[64].category);
    EXPECT_EQ(0.0, footing->combination_loads[4999].m2);
    EXPECT_EQ(-1, footing->pedestal_governing_comb);

    auto cap = std::make_unique<pile_cap_result>();
    init_pile_cap_result(cap.get());
    EXPECT_EQ(1, cap->first);
    EXPECT_EQ(-1, cap->extremes[5].combination);
    EXPECT_EQ(1, cap->piles[39].first);
    EXPECT_EQ(-1, cap->piles[39].combinations[2]);
    EXPECT_EQ(1, cap->piles[39].last);
    EXPECT_EQ(-1.0, cap->unset_values[4]);

    retwall_result wall;
    init_retwall_result(&wall);
    EXPECT_EQ(-1, wall.combinations[9]);
    EXPECT_EQ(1, wall.switches[2]);
    EXPECT_EQ(1.0, wall.factor);
    EXPECT_EQ(-1.0, wall.unset_values[2]);

    fnd_reaction reaction;
    init_fnd_reaction(&reaction);
    EXPECT_EQ(-1, reaction.index);
    EXPECT_EQ(std::string(32, ' '), std::string(reaction.label));
    EXPECT_EQ(1.0, reaction.factors[0]);

    punching_part a;
    punching_part b;
    punching_part c;
    init_punching_part_a(&a);
    init_punching_part_b(&b);
    init_punching_part_c(&c);
    EXPECT_EQ(-1, a.ints[0]);
    EXPECT_EQ(-1, a.ints[1]);
    EXPECT_EQ(0, b.ints[0]);
    EXPECT_EQ(-1, b.ints[1]);
    EXPECT_EQ(-1, c.ints[0]);
    EXPECT_EQ(0, c.ints[1]);
}

}  // namespace
