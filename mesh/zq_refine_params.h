// The parameter set that steers every step of the refinement (clean-up, smoothing, subdivision),
// its fixed defaults, the translation from the quad mesher's parameter record, and the display
// names of the refinement's enumerations as the logs print them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mesh/quad_mesher_records.h"
#include "mesh/zq_polyline.h"

class t_refinement_param_base {
public:
    virtual ~t_refinement_param_base() = default;
};

enum zqMesherAction_Type : int32_t {
    action_empty = 0,
    action_smooth = 1,
    action_subdivision = 2,
    action_clean_up = 3,
    action_statistic = 4,
    action_valuation = 5,
    action_subdivision_if = 6,
    action_choice = 7,
    action_exit = 8,
};

enum zqSmoothMethod : int32_t {
    MS_LAPLACE = 0,
    MS_CONSIDERED_LAPLACE = 1,
    MS_ANGLE = 2,
    MS_ZQ_METHOD1 = 3,
    MS_ZQ_METHOD2 = 4,
    MS_ZQ_METHOD3 = 5,
    MS_ZQ_METHOD4 = 6,
    MS_ZQ_METHOD5 = 7,
    MS_ZQ_METHOD_FUNC_HARD = 8,
    MS_ZQ_METHOD_FUNC_LIGHT = 9,
    MS_ZQ_METHOD_LAPLACE_FUNC_HARD = 10,
    MS_ZQ_METHOD_LAPLACE_FUNC_LIGHT = 11,
};

// Which moves a smoothing sweep accepts.
enum zqSmoothType : int32_t {
    TGS_GLOBAL = 0,
    TGS_COUNT_BAD_LESS = 1,
    TGS_DEFAULT = 2,
};

// How the vertex list of a composite method's second step is formed.
enum zqListForming : int32_t {
    FAP_ALL = 0,
    FAP_IF_CELL_BAD = 1,
    FAP_IF_NO_HARD_GOOD = 2,
};

constexpr int32_t smooth_weight_count = 10;
constexpr int32_t cleanup_template_total = 18;

class t_smooth_param : public t_refinement_param_base {
public:
    t_smooth_param() { construct(); }

    void construct();
    void reset_defaults();
    void assign(const t_smooth_param& other);
    bool is_composite() const;
    // out as this set, changed for the first step of a composite method.
    void composite_first_step(t_smooth_param& out) const;
    // The weights divided by their sum; false and zeros when the sum is (nearly) zero.
    bool normalised_weights(double out[smooth_weight_count]) const;

    int32_t count_iteration;
    int32_t method;
    int32_t type_smooth;
    int32_t accept_rule;
    uint8_t line_search;
    int32_t search_accept_rule;
    int32_t search_steps;
    double weights[smooth_weight_count];
    double functional_coef_1;
    double functional_coef_2;
    double relaxation;
    double move_tolerance;
    uint8_t absolute_tolerance;
    uint8_t fix_input_points_only;
    int32_t type_form_list;
    int32_t neighbour_layers;
    int32_t inner_method;
    int32_t inner_limits;
    int32_t cleanup_smooth_first[3];  // count iteration, method, type smooth
    int32_t cleanup_smooth_second[3];
    t_quality_limits limits;
    t_quality_limits strict_limits;
    t_quality_limits loose_limits;
};

// The two quick smoothing sets used inside the clean-up, derived from source.
void cleanup_smooth_sets(t_smooth_param& first, t_smooth_param& second, const t_smooth_param& source);

class t_cleanup_param : public t_refinement_param_base {
public:
    t_cleanup_param() { reset_defaults(); }

    void reset_defaults();
    // Template number i may be used only while this holds.
    bool template_enabled(int32_t i) const
    {
        return i >= 0 && i < static_cast<int32_t>(template_mask.size()) && template_mask[static_cast<size_t>(i)];
    }

    int32_t pass_count;
    uint8_t plan_tie_break;
    double length_ratio_limit;
    std::vector<bool> template_mask;
    int32_t template_count;
};

class t_subdivision_param : public t_refinement_param_base {
public:
    int32_t print_level = 0;
};

// Allowed and preferred numbers of interior edges at a vertex sector.
struct sector_edge_counts {
    int32_t minimum;
    int32_t maximum;
    int32_t preferred;
};

class zqMesher_Param {
public:
    zqMesher_Param() { construct(); }
    virtual ~zqMesher_Param() = default;

    void construct();
    // With a record the record is applied; without one only the defaults are restored.
    void set_input(const quadmesher_param* record);
    // Starts from the defaults, so applying one record twice gives the same set.
    void apply_input();
    sector_edge_counts classify_sector(double angle_radians) const;

    t_smooth_param smooth;
    t_cleanup_param cleanup;
    t_subdivision_param subdivision;
    const quadmesher_param* input = nullptr;
};

// Display names; an unknown value gives "" for actions and "Unknown" for the others.
std::string action_name(int32_t action);
std::string smooth_method_name(int32_t method);
std::string smooth_type_name(int32_t type);
std::string list_forming_name(int32_t forming);
// Empties names, then appends the clean-up templates' names by template number.
void cleanup_template_names(std::vector<std::string>& names);
