// The detail report page of a frame member (2D and 3D frame programs): the header with its
// on-demand design pass, the station diagrams with the deflection ratio, and the code-check
// block of the member's material. The blocks share one page state.
#pragma once

#include <cstdint>

#include "model/section_lookup.h"

struct detail_page;
struct detail_request;
struct design_rule_record;
struct member_check_record;

// Kinds of a member's aisc_parms row.
enum frame_member_kind : int32_t {
    kind_member = 0,
    kind_beam = 1,
    kind_column = 2,
    kind_hbrace = 3,
    kind_vbrace = 4,
};

struct frame_member_state {
    int32_t member = 0;
    int32_t combination = 0;
    int32_t material_type = 0;
    int32_t material_index = 0;
    int32_t shape_type = 0;
    int32_t member_kind = 0;
    section_props section{};
    material_props material{};
    const design_rule_record* rule = nullptr;
    bool qualifying = false;        // a solved combination designs the member's material
    double length_inches = 0.0;
    double clear_length = 0.0;      // length units
    double station_spacing = 0.0;   // length units
    double bending_value = 0.0;     // governing bending check; status codes above 89 kept
    double shear_value = 0.0;       // governing shear check, at most 9.999
    // The member's entry in each result list, -1 when it has none.
    int32_t hot_rolled_entry = -1, cold_formed_entry = -1, aluminum_entry = -1, wood_entry = -1;
    int32_t deflection_entry = -1, conc_column_entry = -1, conc_beam_entry = -1;
    int32_t column_x[3] = {};
    int32_t box_width = 185;
    int32_t row_y[4] = {};
    bool flex_layout_found = false;
    bool shear_layout_found = false;
    bool two_d = false;             // the 2D frame program
    double cf_r_factor = 0.0;       // the cold-formed R factor entered for the member, 0 none
    // Set by the diagrams for the code-check blocks.
    double max_deflection_ratio = 10000.0;
    int32_t lowest_y = 0;
    int32_t seismic_report_drawn = 0;
    int32_t table_top = 0;          // top of the steel capacity table
};

// The whole frame member page, from detail_report_page.
void frame_member_page(detail_page& page, detail_request& request);

// The header: the refusals, the design pass of the shown combination, the governing values and
// the general information. False when the page ended with a notice.
bool frame_member_header(detail_page& page, detail_request& request, frame_member_state& state);

// The station diagrams and the deflection ratio, then the code-check block of the material.
void frame_member_diagrams(detail_page& page, detail_request& request, frame_member_state& state);

// The member's check record of the shown combination in its material's list (hot-rolled or
// cold-formed), or null.
const member_check_record* steel_check_record(const frame_member_state& state);

// The steel and cold-formed code-check summary; false when the check's status notice replaced it.
bool frame_steel_code_check(detail_page& page, frame_member_state& state);

// The notice of a steel check status code (B above 89); empty for a code without one.
const char* steel_status_notice(int32_t code, bool cold_formed, int32_t steel_code);
