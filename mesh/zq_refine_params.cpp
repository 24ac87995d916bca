#include "mesh/zq_refine_params.h"

#include <cmath>
#include <cstring>

#include "mesh/quad_mesher_log.h"


void t_smooth_param::construct()
{
    limits = t_quality_limits{};
    strict_limits = t_quality_limits{};
    loose_limits = t_quality_limits{};
    reset_defaults();
}

void t_smooth_param::reset_defaults()
{
    static const double default_weights[smooth_weight_count] = {6.0, 1.0,  300.0, 300.0, 100.0,
                                                                12.0, 1.0, 4.0,   50.0,  0.0};
    count_iteration = 5;
    method = MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT;
    type_smooth = TGS_COUNT_BAD_LESS;
    accept_rule = 0;
    line_search = 1;
    search_accept_rule = 1;
    search_steps = 10;
    std::memcpy(weights, default_weights, sizeof weights);
    functional_coef_1 = 10.0;
    functional_coef_2 = 0.25;
    relaxation = 1.0;
    move_tolerance = 0.001;
    absolute_tolerance = 0;
    fix_input_points_only = 0;
    type_form_list = FAP_IF_CELL_BAD;
    neighbour_layers = 2;
    inner_method = MS_LAPLACE;
    inner_limits = 1;
    cleanup_smooth_first[0] = 3;
    cleanup_smooth_first[1] = MS_LAPLACE;
    cleanup_smooth_first[2] = TGS_COUNT_BAD_LESS;
    std::memcpy(cleanup_smooth_second, cleanup_smooth_first, sizeof cleanup_smooth_second);
    limits = {3.0, 40.0, 150.0};
    strict_limits = {2.5, 45.0, 145.0};
    loose_limits = {3.5, 30.0, 160.0};
}

void t_smooth_param::assign(const t_smooth_param& other)
{
    if (&other != this)
        *this = other;
}

bool t_smooth_param::is_composite() const
{
    return method == MS_ZQ_METHOD_LAPLACE_FUNC_HARD || method == MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT;
}

void t_smooth_param::composite_first_step(t_smooth_param& out) const
{
    out.assign(*this);
    if (!is_composite())
        return;
    out.method = inner_method;
    out.line_search = 1;
    out.fix_input_points_only = 0;
    out.type_smooth = TGS_COUNT_BAD_LESS;
    if (inner_limits == 1)
        out.limits = loose_limits;
    else if (inner_limits == 2)
        out.limits = strict_limits;
}

bool t_smooth_param::normalised_weights(double out[smooth_weight_count]) const
{
    double sum = 0.0;
    for (double w : weights)
        sum += w;
    const bool usable = std::fabs(sum) >= 0.001;
    for (int32_t i = 0; i < smooth_weight_count; ++i)
        out[i] = usable ? weights[i] / sum : 0.0;
    return usable;
}

void cleanup_smooth_sets(t_smooth_param& first, t_smooth_param& second, const t_smooth_param& source)
{
    // source may be first or second itself: read its triples before either copy overwrites them.
    int32_t a[3], b[3];
    std::memcpy(a, source.cleanup_smooth_first, sizeof a);
    std::memcpy(b, source.cleanup_smooth_second, sizeof b);
    const t_smooth_param copy = source;
    first.assign(copy);
    second.assign(copy);
    first.count_iteration = a[0];
    first.method = a[1];
    first.type_smooth = a[2];
    second.count_iteration = b[0];
    second.method = b[1];
    second.type_smooth = b[2];
    first.line_search = 1;
    second.line_search = 1;
}

void t_cleanup_param::reset_defaults()
{
    pass_count = 5;
    plan_tie_break = 1;
    length_ratio_limit = 2.5;
    template_count = cleanup_template_total;
    template_mask.assign(static_cast<size_t>(template_count), true);
    template_mask[15] = false;
}

void zqMesher_Param::construct()
{
    smooth.construct();
    cleanup.reset_defaults();
    subdivision.print_level = 0;
    smooth.reset_defaults();
    cleanup.reset_defaults();
    input = nullptr;
}

void zqMesher_Param::set_input(const quadmesher_param* record)
{
    input = record;
    if (record) {
        apply_input();
        return;
    }
    smooth.reset_defaults();
    cleanup.reset_defaults();
}

void zqMesher_Param::apply_input()
{
    smooth.reset_defaults();
    cleanup.reset_defaults();
    if (!input)
        return;
    const quadmesher_param& record = *input;
    smooth.count_iteration = record.smoothing_iterations;
    static const int32_t methods[] = {MS_LAPLACE, MS_CONSIDERED_LAPLACE, MS_ANGLE, MS_ZQ_METHOD_LAPLACE_FUNC_HARD,
                                      MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT};
    if (record.smoothing_method >= 0 && record.smoothing_method <= 4)
        smooth.method = methods[record.smoothing_method];
    smooth.limits = {record.big_ratio, record.small_angle, record.big_angle};
    smooth.fix_input_points_only = record.refine_flag == 1 ? 1 : 0;
    if (record.print_level > subdivision.print_level)
        subdivision.print_level = record.print_level;
    refine_log_stream = record.log_stream;
    refine_log_level = subdivision.print_level;
}

sector_edge_counts zqMesher_Param::classify_sector(double angle_radians) const
{
    const double theta = angle_radians * 180.0 / 3.141592653589793;
    const double s = smooth.limits.y;
    const double big = smooth.limits.z;
    const double a = 4.010704565915763;  // 0.07 rad: the mesher's straight-angle tolerance
    struct row {
        double bound;
        sector_edge_counts counts;
    };
    const row rows[] = {
        {s, {0, 0, 0}},           {90.0 + a, {0, 1, 0}},     {big - a, {0, 1, 1}},
        {180.0 + 2.0 * a, {1, 1, 1}}, {270.0 - s, {1, 2, 1}}, {270.0 + s, {2, 2, 2}},
        {360.0 - s, {2, 3, 3}},
    };
    for (const row& r : rows)
        if (theta <= r.bound)
            return r.counts;
    return {2, 4, 3};
}

std::string action_name(int32_t action)
{
    static const char* const names[] = {"Empty",          "Smooth",        "Subdivision",
                                        "Clean up",       "Statistic",     "Valuation",
                                        "Subdivision IF", "Choice action", "Exit"};
    return action >= 0 && action <= action_exit ? names[action] : "";
}

std::string smooth_method_name(int32_t method)
{
    static const char* const names[] = {"MS_LAPLACE",
                                        "MS_CONSIDERED_LAPLACE",
                                        "MS_ANGLE",
                                        "MS_ZQ_METHOD1",
                                        "MS_ZQ_METHOD2",
                                        "MS_ZQ_METHOD3",
                                        "MS_ZQ_METHOD4",
                                        "MS_ZQ_METHOD5",
                                        "MS_ZQ_METHOD_FUNC_HARD",
                                        "MS_ZQ_METHOD_FUNC_LIGHT",
                                        "MS_ZQ_METHOD_LAPLACE_FUNC_HARD",
                                        "MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT"};
    return method >= 0 && method <= MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT ? names[method] : "Unknown";
}

std::string smooth_type_name(int32_t type)
{
    static const char* const names[] = {"TGS_GLOBAL", "TGS_COUNT_BAD_LESS", "TGS_DEFAULT"};
    return type >= 0 && type <= TGS_DEFAULT ? names[type] : "Unknown";
}

std::string list_forming_name(int32_t forming)
{
    static const char* const names[] = {"FAP_ALL", "FAP_IF_CELL_BAD", "FAP_IF_NO_HARD_GOOD"};
    return forming >= 0 && forming <= FAP_IF_NO_HARD_GOOD ? names[forming] : "Unknown";
}

void cleanup_template_names(std::vector<std::string>& names)
{
    static const char* const texts[cleanup_template_total] = {
        "Open quad with insert point",
        "Double open quad with insert point",
        "Open quad",
        "Switch diagonal",
        "Open,switch with insert two point",
        "Replace 3 valence on diagonal",
        "Valence  3 close quad",
        "Valence 6 add diag and reconnect edges",
        "Simple non local boundary clean up",
        "Corner valence 3 to 2 layer 2",
        "Corner valence 3 to 2 layer 1",
        "Corner valence 1 to 2 dual valence 4",
        "Corner valence 1 to 2 dual valence 3",
        "Corner valence 1 to 2 dual valence 5",
        "Corner valence 0 to 1 dual valence 4",
        "Corner valence 0 to 1 dual valence 3",
        "Corner valence 0 to 1 dual valence 5",
        "Valence 3 full reconnect",
    };
    names.clear();
    for (const char* text : texts)
        names.emplace_back(text);
}
