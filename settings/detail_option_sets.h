// The switches of the detail reports: one option record per kind of detail report. The program
// keeps one set of defaults (settings/detail_option_files.h); each detail window holds a copy.
// A flag is 1 (show the block) or 0 (hide it); `header` is 1 for the full title block, 2 for the
// one-line block, and any other value read from a file is passed on unchanged.
#pragma once

#include <cstdint>

struct kz_detail_option_set {
    int32_t general_info = 1, diagrams = 1, load_diagram = 1, shear_diagram = 1, moment_diagram = 1,
            deflect_diagram = 1, joist_load_diagram = 1, axial_diagram = 1, load_lists = 1, dist_loads = 1,
            point_loads = 1, live_load_reduction = 1, design_rules = 1, design_results = 1, deflections = 1,
            reactions = 1, vibrations = 1, rebar_detailing = 1, flex_steel = 1, cross_sections = 1;
};

struct tlr_detail_option_set {
    int32_t general_info = 1, diagrams = 1, design_results = 1, rebar_detailing = 1, flex_steel = 1,
            cross_sections = 1;
};

struct fnd_detail_option_set {
    int32_t general_info = 1, diagrams = 1, design_results = 1, rebar_detailing = 1, flex_steel = 1,
            req_steel = 1, cross_sections = 1;
};

// `header`: 1 full title block, 2 minimum.
struct pilecap_report_option_set {
    int32_t header = 1, sketch = 1, details = 1, bottom_rebar = 1, top_rebar = 1, cap_elevation = 1,
            pedestal_rebar = 1, geometry = 1, pilecap_check = 1, pilecap_check_exp = 0, pilecap_flexure = 1,
            pedestal_punch_shear = 1, pedestal_punch_shear_exp = 0, pile_punch_shear = 1,
            pile_punch_shear_exp = 0, punch_shear_geom = 1, punch_shear_geom_exp = 0, one_way_shear = 1,
            one_way_shear_exp = 0, pedestal_design = 1;
};

struct retwall_report_option_set {
    int32_t header = 1, geometry = 1, wall_design_rslt = 1, foot_flex_rslt = 1, foot_overturn_rslt = 1,
            foot_sliding_rslt = 1, sketch = 1, loading_dia = 1, foot_bearing_rslt = 1;
};

// The three foundation sets lie together and are always copied whole.
struct fnd_report_option_block {
    fnd_detail_option_set fnd_detail_options;
    pilecap_report_option_set pilecap_report_options;
    retwall_report_option_set retwall_report_options;
};
static_assert(sizeof(fnd_report_option_block) == 36 * sizeof(int32_t));
static_assert(sizeof(kz_detail_option_set) == 20 * sizeof(int32_t));
static_assert(sizeof(tlr_detail_option_set) == 6 * sizeof(int32_t));
