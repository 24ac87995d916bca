#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mesh/quad_mesher_log.h"
#include "mesh/zq_refine_params.h"

namespace {

quadmesher_param record_with(int32_t method, int32_t print_level)
{
    quadmesher_param record;
    std::memset(&record, 0, sizeof record);
    record.smoothing_iterations = 7;
    record.smoothing_method = method;
    record.big_ratio = 4.0;
    record.small_angle = 35.0;
    record.big_angle = 155.0;
    record.refine_flag = 1;
    record.print_level = print_level;
    return record;
}

}  // namespace

TEST(zq_refine_params, smoothing_defaults)
{
    t_smooth_param p;
    EXPECT_EQ(p.count_iteration, 5);
    EXPECT_EQ(p.method, MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT);
    EXPECT_EQ(p.type_smooth, TGS_COUNT_BAD_LESS);
    EXPECT_EQ(p.accept_rule, 0);
    EXPECT_EQ(p.line_search, 1);
    EXPECT_EQ(p.search_accept_rule, 1);
    EXPECT_EQ(p.search_steps, 10);
    const double weights[] = {6.0, 1.0, 300.0, 300.0, 100.0, 12.0, 1.0, 4.0, 50.0, 0.0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(p.weights[i], weights[i]) << i;
    EXPECT_EQ(p.functional_coef_1, 10.0);
    EXPECT_EQ(p.functional_coef_2, 0.25);
    EXPECT_EQ(p.relaxation, 1.0);
    EXPECT_EQ(p.move_tolerance, 0.001);
    EXPECT_EQ(p.absolute_tolerance, 0);
    EXPECT_EQ(p.fix_input_points_only, 0);
    EXPECT_EQ(p.type_form_list, FAP_IF_CELL_BAD);
    EXPECT_EQ(p.neighbour_layers, 2);
    EXPECT_EQ(p.inner_method, MS_LAPLACE);
    EXPECT_EQ(p.inner_limits, 1);
    for (const int32_t* triple : {p.cleanup_smooth_first, p.cleanup_smooth_second}) {
        EXPECT_EQ(triple[0], 3);
        EXPECT_EQ(triple[1], 0);
        EXPECT_EQ(triple[2], 1);
    }
    EXPECT_TRUE(p.limits.equals(t_quality_limits{3.0, 40.0, 150.0}));
    EXPECT_TRUE(p.strict_limits.equals(t_quality_limits{2.5, 45.0, 145.0}));
    EXPECT_TRUE(p.loose_limits.equals(t_quality_limits{3.5, 30.0, 160.0}));
}

TEST(zq_refine_params, cleanup_defaults_enable_all_templates_but_15)
{
    zqMesher_Param p;
    EXPECT_EQ(p.cleanup.pass_count, 5);
    EXPECT_EQ(p.cleanup.plan_tie_break, 1);
    EXPECT_EQ(p.cleanup.length_ratio_limit, 2.5);
    EXPECT_EQ(p.cleanup.template_count, 18);
    ASSERT_EQ(p.cleanup.template_mask.size(), 18u);
    for (int32_t i = 0; i < 18; ++i)
        EXPECT_EQ(p.cleanup.template_enabled(i), i != 15) << i;
    EXPECT_FALSE(p.cleanup.template_enabled(18));
    EXPECT_EQ(p.subdivision.print_level, 0);
    EXPECT_EQ(p.input, nullptr);
}

TEST(zq_refine_params, weights_normalise_by_their_sum)
{
    t_smooth_param p;
    double w[smooth_weight_count];
    // 6 + 1 + 300 + 300 + 100 + 12 + 1 + 4 + 50 + 0 = 774
    ASSERT_TRUE(p.normalised_weights(w));
    EXPECT_DOUBLE_EQ(w[0], 6.0 / 774.0);
    EXPECT_DOUBLE_EQ(w[2], 300.0 / 774.0);
    for (double& x : p.weights)
        x = 0.0;
    p.weights[3] = 0.0005;  // sum below 0.001 counts as none
    EXPECT_FALSE(p.normalised_weights(w));
    for (double x : w)
        EXPECT_EQ(x, 0.0);
}

TEST(zq_refine_params, composite_first_step)
{
    t_smooth_param p;
    p.method = MS_ANGLE;
    p.line_search = 0;
    p.fix_input_points_only = 1;
    t_smooth_param out;
    p.composite_first_step(out);
    EXPECT_EQ(out.method, MS_ANGLE);
    EXPECT_EQ(out.line_search, 0);
    EXPECT_EQ(out.fix_input_points_only, 1);

    struct {
        int32_t inner_limits;
        t_quality_limits expected;
    } cases[] = {{1, {3.5, 30.0, 160.0}}, {2, {2.5, 45.0, 145.0}}, {7, {3.0, 40.0, 150.0}}};
    for (const auto& c : cases) {
        t_smooth_param q;
        q.method = MS_ZQ_METHOD_LAPLACE_FUNC_HARD;
        q.count_iteration = 9;
        q.inner_method = MS_CONSIDERED_LAPLACE;
        q.inner_limits = c.inner_limits;
        q.line_search = 0;
        q.fix_input_points_only = 1;
        q.type_smooth = TGS_GLOBAL;
        q.composite_first_step(out);
        EXPECT_EQ(out.count_iteration, 9);
        EXPECT_EQ(out.method, MS_CONSIDERED_LAPLACE);
        EXPECT_EQ(out.line_search, 1);
        EXPECT_EQ(out.fix_input_points_only, 0);
        EXPECT_EQ(out.type_smooth, TGS_COUNT_BAD_LESS);
        EXPECT_TRUE(out.limits.equals(c.expected)) << c.inner_limits;
    }
    // In place: the set becomes its own first step.
    t_smooth_param r;
    r.composite_first_step(r);
    EXPECT_EQ(r.method, MS_LAPLACE);
    EXPECT_TRUE(r.limits.equals(t_quality_limits{3.5, 30.0, 160.0}));
}

TEST(zq_refine_params, cleanup_smooth_sets_take_the_triples)
{
    t_smooth_param source;
    source.cleanup_smooth_second[0] = 4;
    source.cleanup_smooth_second[1] = MS_ANGLE;
    source.cleanup_smooth_second[2] = TGS_GLOBAL;
    source.line_search = 0;
    t_smooth_param first, second;
    cleanup_smooth_sets(first, second, source);
    EXPECT_EQ(first.count_iteration, 3);
    EXPECT_EQ(first.method, MS_LAPLACE);
    EXPECT_EQ(first.type_smooth, TGS_COUNT_BAD_LESS);
    EXPECT_EQ(second.count_iteration, 4);
    EXPECT_EQ(second.method, MS_ANGLE);
    EXPECT_EQ(second.type_smooth, TGS_GLOBAL);
    EXPECT_EQ(first.line_search, 1);
    EXPECT_EQ(second.line_search, 1);
    EXPECT_EQ(first.search_steps, 10);
}

TEST(zq_refine_params, apply_input_translates_the_record)
{
    struct {
        int32_t choice;
        int32_t method;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 10}, {4, 11}, {5, 11}, {-1, 11}};
    for (const auto& c : cases) {
        quadmesher_param record = record_with(c.choice, 0);
        zqMesher_Param p;
        p.set_input(&record);
        EXPECT_EQ(p.input, &record);
        EXPECT_EQ(p.smooth.method, c.method) << c.choice;
        EXPECT_EQ(p.smooth.count_iteration, 7);
        EXPECT_TRUE(p.smooth.limits.equals(t_quality_limits{4.0, 35.0, 155.0}));
        EXPECT_EQ(p.smooth.fix_input_points_only, 1);
    }
    quadmesher_param record = record_with(0, 0);
    record.refine_flag = 2;  // only exactly 1 switches it on
    zqMesher_Param p;
    p.smooth.search_steps = 99;
    p.set_input(&record);
    EXPECT_EQ(p.smooth.fix_input_points_only, 0);
    EXPECT_EQ(p.smooth.search_steps, 10);  // starts from the defaults
    p.set_input(nullptr);
    EXPECT_EQ(p.input, nullptr);
    EXPECT_EQ(p.smooth.method, MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT);
    EXPECT_EQ(p.smooth.count_iteration, 5);
}

TEST(zq_refine_params, print_level_only_grows)
{
    zqMesher_Param p;
    quadmesher_param loud = record_with(0, 3);
    p.set_input(&loud);
    EXPECT_EQ(p.subdivision.print_level, 3);
    quadmesher_param quiet = record_with(0, 0);
    quiet.log_stream = stderr;
    p.set_input(&quiet);
    EXPECT_EQ(p.subdivision.print_level, 3);
    // The refinement log follows the record's stream at the kept level.
    EXPECT_EQ(refine_log_stream, stderr);
    EXPECT_EQ(refine_log_level, 3);
    refine_log_stream = nullptr;
    refine_log_level = 0;
}

TEST(zq_refine_params, sector_classes_with_default_limits)
{
    zqMesher_Param p;
    const double deg = 3.141592653589793 / 180.0;
    struct {
        double degrees;
        sector_edge_counts expected;
    } cases[] = {
        {30.0, {0, 0, 0}},  {40.0, {0, 0, 0}},  {90.0, {0, 1, 0}},  {94.0, {0, 1, 0}},  {95.0, {0, 1, 1}},
        {120.0, {0, 1, 1}}, {146.5, {1, 1, 1}}, {180.0, {1, 1, 1}}, {188.5, {1, 2, 1}}, {230.0, {1, 2, 1}},
        {270.0, {2, 2, 2}}, {310.0, {2, 2, 2}}, {315.0, {2, 3, 3}}, {320.0, {2, 3, 3}}, {360.0, {2, 4, 3}},
    };
    for (const auto& c : cases) {
        sector_edge_counts got = p.classify_sector(c.degrees * deg);
        EXPECT_EQ(got.minimum, c.expected.minimum) << c.degrees;
        EXPECT_EQ(got.maximum, c.expected.maximum) << c.degrees;
        EXPECT_EQ(got.preferred, c.expected.preferred) << c.degrees;
    }
}

TEST(zq_refine_params, display_names)
{
    EXPECT_EQ(action_name(0), "Empty");
    EXPECT_EQ(action_name(3), "Clean up");
    EXPECT_EQ(action_name(6), "Subdivision IF");
    EXPECT_EQ(action_name(8), "Exit");
    EXPECT_EQ(action_name(9), "");
    EXPECT_EQ(action_name(-1), "");
    EXPECT_EQ(smooth_method_name(0), "MS_LAPLACE");
    EXPECT_EQ(smooth_method_name(9), "MS_ZQ_METHOD_FUNC_LIGHT");
    EXPECT_EQ(smooth_method_name(11), "MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT");
    EXPECT_EQ(smooth_method_name(12), "Unknown");
    EXPECT_EQ(smooth_type_name(2), "TGS_DEFAULT");
    EXPECT_EQ(smooth_type_name(3), "Unknown");
    EXPECT_EQ(list_forming_name(2), "FAP_IF_NO_HARD_GOOD");
    EXPECT_EQ(list_forming_name(-1), "Unknown");

    std::vector<std::string> names = {"left over"};
    cleanup_template_names(names);
    ASSERT_EQ(names.size(), 18u);
    EXPECT_EQ(names[0], "Open quad with insert point");
    EXPECT_EQ(names[4], "Open,switch with insert two point");
    EXPECT_EQ(names[6], "Valence  3 close quad");
    EXPECT_EQ(names[15], "Corner valence 0 to 1 dual valence 3");
    EXPECT_EQ(names[17], "Valence 3 full reconnect");
}
