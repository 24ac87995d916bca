// The record behind one "Beam Detail" window: the element it shows, its bitmap and scroll state,
// the diagram grid the page renderer writes, and the window's copy of the report option sets.
// The page renderer and the report blocks read the record of the window being served through
// `current_detail`.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Element kinds of the foundation program.
constexpr int32_t detail_kind_fnd_beam = 0;
constexpr int32_t detail_kind_fnd_beam_alt = 1;
constexpr int32_t detail_kind_free_cut = 2;
constexpr int32_t detail_kind_strip = 3;
constexpr int32_t detail_kind_strip_cut = 4;
constexpr int32_t detail_kind_pedestal = 5;
constexpr int32_t detail_kind_pile_cap = 105;
constexpr int32_t detail_kind_retaining_wall = 106;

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

struct detail_request {
    HDC mem_dc = nullptr;
    HBITMAP bitmap = nullptr;
    int32_t kind = 0;
    int32_t index = 0;
    int32_t lc = 0;
    int32_t by_combination = 0;
    int32_t floor = 0;
    int32_t category = 0;
    int32_t content_width = 0;
    int32_t content_height = 0;
    int32_t client_width = 0;
    int32_t client_height = 0;
    int32_t scroll_x = 0;
    int32_t scroll_y = 0;
    int32_t bitmap_width = 0;
    int32_t bitmap_height = 0;
    int32_t diagram_x[4] = {};
    int32_t diagram_y[5] = {};
    double category_factors[22] = {};
    double station_rows[11][210] = {};
    kz_detail_option_set kz_detail_options;
    tlr_detail_option_set tlr_detail_options;
    fnd_report_option_block fnd_report_options;
};

// The record of the detail window being served; null outside a detail window's messages.
extern detail_request* current_detail;
