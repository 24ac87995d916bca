// The clamp rules of the foundation pages of Global Parameters (entered -> stored) and the
// comparisons that decide whether a change makes results stale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "settings/global_params.h"
#include "settings/global_params_rules.h"
#include "units/unit_factors.h"

namespace {

struct solution_case {
    const char* what;
    double merge, mesh, friction;
    int32_t iterations, sections;
    double stored_merge, stored_mesh, stored_friction;
    int32_t stored_iterations, stored_sections, over_20;
};

class GlobalParamsRules : public testing::Test {
protected:
    void SetUp() override
    {
        reset_unit_factors();
        set_builtin_global_params();
    }
    void TearDown() override
    {
        reset_unit_factors();
        set_builtin_global_params();
        std::memcpy(&global_params_saved, &global_params, sizeof global_params);
    }
};

TEST_F(GlobalParamsRules, SolutionPageEntriesAreStoredInRange)
{
    const solution_case cases[] = {
        {"merge 0", 0.0, 6.0, 0.4, 10, 5, 0.0001, 6.0, 0.4, 10, 5, 0},
        {"merge 20", 20.0, 6.0, 0.4, 10, 5, 12.0, 6.0, 0.4, 10, 5, 0},
        {"merge in range", 0.5, 6.0, 0.4, 10, 5, 0.5, 6.0, 0.4, 10, 5, 0},
        {"mesh 0", 0.01, 0.0, 0.4, 10, 5, 0.01, 12.0, 0.4, 10, 5, 0},
        {"mesh just below", 0.01, 0.0099, 0.4, 10, 5, 0.01, 12.0, 0.4, 10, 5, 0},
        {"friction 1", 0.01, 6.0, 1.0, 10, 5, 0.01, 6.0, 0.3, 10, 5, 0},
        {"friction 0.999", 0.01, 6.0, 0.999, 10, 5, 0.01, 6.0, 0.999, 10, 5, 0},
        {"friction 0 (not a number)", 0.01, 6.0, 0.0, 10, 5, 0.01, 6.0, 0.3, 10, 5, 0},
        {"iterations 0", 0.01, 6.0, 0.4, 0, 5, 0.01, 6.0, 0.4, 1, 5, 0},
        {"iterations -3", 0.01, 6.0, 0.4, -3, 5, 0.01, 6.0, 0.4, 1, 5, 0},
        {"sections 1", 0.01, 6.0, 0.4, 10, 1, 0.01, 6.0, 0.4, 10, 2, 0},
        {"sections 25", 0.01, 6.0, 0.4, 10, 25, 0.01, 6.0, 0.4, 10, 20, 1},
        {"sections 20", 0.01, 6.0, 0.4, 10, 20, 0.01, 6.0, 0.4, 10, 20, 0},
    };
    for (const solution_case& c : cases) {
        global_params_record r = global_params;
        r.shear_deformation = 0;
        r.fnd_merge_tolerance = c.merge;
        r.fnd_mesh_size = c.mesh;
        r.friction_coefficient = c.friction;
        r.max_iterations = c.iterations;
        r.fnd_num_sections = c.sections;
        EXPECT_EQ(apply_fnd_solution_rules(r, false), c.over_20) << c.what;
        EXPECT_DOUBLE_EQ(r.fnd_merge_tolerance, c.stored_merge) << c.what;
        EXPECT_DOUBLE_EQ(r.fnd_mesh_size, c.stored_mesh) << c.what;
        EXPECT_DOUBLE_EQ(r.friction_coefficient, c.stored_friction) << c.what;
        EXPECT_EQ(r.max_iterations, c.stored_iterations) << c.what;
        EXPECT_EQ(r.fnd_num_sections, c.stored_sections) << c.what;
        EXPECT_EQ(r.shear_deformation, 1) << c.what;
    }
}

TEST_F(GlobalParamsRules, MeshAndSpacingFallBackToWholeInchesInMetricDimensions)
{
    section_dimension_factor = 1.0 / 2.54;  // centimetres
    global_params_record r = global_params;
    r.fnd_mesh_size = 0.0;
    r.fnd_region_spacing_increment = 0.0;
    r.fnd_parme_beta = 0.65;
    apply_fnd_solution_rules(r, false);
    apply_fnd_design_rules(r);
    EXPECT_NEAR(r.fnd_mesh_size, 12.0 * 2.54, 1e-12);  // 12 in
    EXPECT_NEAR(r.fnd_region_spacing_increment, 2.54, 1e-12);  // 1 in
}

TEST_F(GlobalParamsRules, LinkedModelKeepsItsBeamSections)
{
    global_params_record r = global_params;
    r.fnd_num_sections = 40;
    EXPECT_EQ(apply_fnd_solution_rules(r, true), 0);
    EXPECT_EQ(r.fnd_num_sections, 40);
}

TEST_F(GlobalParamsRules, DesignPageEntriesAreStoredInRange)
{
    struct design_case {
        const char* what;
        double spacing, beta;
        double stored_spacing, stored_beta;
    } cases[] = {
        {"spacing 0", 0.0, 0.7, 1.0, 0.7},
        {"spacing 3", 3.0, 0.7, 3.0, 0.7},
        {"beta 0.3", 3.0, 0.3, 3.0, 0.5},
        {"beta 1.2", 3.0, 1.2, 3.0, 1.0},
    };
    for (const design_case& c : cases) {
        global_params_record r = global_params;
        r.fnd_region_spacing_increment = c.spacing;
        r.fnd_parme_beta = c.beta;
        apply_fnd_design_rules(r);
        EXPECT_DOUBLE_EQ(r.fnd_region_spacing_increment, c.stored_spacing) << c.what;
        EXPECT_DOUBLE_EQ(r.fnd_parme_beta, c.stored_beta) << c.what;
    }
}

TEST_F(GlobalParamsRules, ConcreteCodeListPositions)
{
    const int32_t ids[] = {16, 12, 3, 2, 1, 14, 10, 15};
    for (int32_t i = 0; i < fnd_code_list_size; ++i) {
        EXPECT_EQ(fnd_code_list_pos(ids[i]), i);
        EXPECT_EQ(fnd_code_from_list_pos(i), ids[i]);
    }
    EXPECT_STREQ(fnd_code_list_captions[1], "ACI 318-08");
    EXPECT_EQ(fnd_code_list_pos(99), -1);
    EXPECT_EQ(fnd_code_from_list_pos(-1), 16);
    EXPECT_EQ(fnd_code_from_list_pos(8), 16);
}

TEST_F(GlobalParamsRules, OnlyResultFieldsMakeResultsStale)
{
    snapshot_global_params();
    EXPECT_FALSE(results_relevant_change(true, true));

    std::strcpy(global_params.fnd_model_title, "A new title");
    global_params.gravity_acceleration += 1.0;
    EXPECT_FALSE(results_relevant_change(false, true)) << "title, and gravity without dynamic results";
    EXPECT_TRUE(results_relevant_change(true, false)) << "gravity with dynamic results";
    EXPECT_EQ(dynamic_invalidation_kind(), 1);

    restore_global_params();
    EXPECT_STREQ(global_params.fnd_model_title, global_params_saved.fnd_model_title);
    global_params.subgrade_modulus += 5e-9;  // within the comparison's 1e-8
    EXPECT_FALSE(results_relevant_change(false, false));
    global_params.subgrade_modulus += 1e-6;
    EXPECT_TRUE(results_relevant_change(false, false));

    restore_global_params();
    global_params.steel_code = global_params_saved.steel_code + 1;
    EXPECT_FALSE(results_relevant_change(false, false)) << "the foundation program has no steel code";
    EXPECT_TRUE(results_relevant_change(false, true));

    restore_global_params();
    global_params.fnd_merge_tolerance *= 2.0;
    EXPECT_EQ(dynamic_invalidation_kind(), 2);

    restore_global_params();
    EXPECT_FALSE(footing_params_changed(true));
    global_params.footing_fc += 1.0;
    EXPECT_FALSE(footing_params_changed(true));
    EXPECT_TRUE(footing_params_changed(false));
}

} // namespace
