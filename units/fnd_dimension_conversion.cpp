#include "units/fnd_dimension_conversion.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "design/conc_member_geometry.h"
#include "design/design_all_footings.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "files/fnd_results_file.h"
#include "model/fnd_definitions.h"
#include "model/fnd_element_results.h"
#include "model/fnd_item_tools.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "settings/global_params.h"
#include "units/unit_conversion_basics.h"
#include "walls/rounding_helpers.h"

namespace {

constexpr int32_t D = factor_slot_dimensions;

// Markers the owning records keep in these fields: -1 not set, -2 a face that needs no design,
// 999 a failed steel design. They keep their exact value.
constexpr double not_set = -1.0;
constexpr double no_design = -2.0;
constexpr double failed = 999.0;

void dim(double& v) { convert_unless(v, D, not_set); }
void area(double& v)
{
    if (v != not_set && v != no_design && v != failed)
        convert_squared(v, D);
}
void fourth(double& v) { convert_fourth(v, D); }

void convert_cut(design_cut& cut)
{
    dim(cut.top_spacing);
    dim(cut.bottom_spacing);
    for (design_cut_face* face : {&cut.top, &cut.bottom}) {
        area(face->as);
        area(face->as_required);
    }
}

void convert_cuts_and_strips()
{
    for (design_cut& cut : free_design_cuts)
        convert_cut(cut);
    for (int32_t s = 0; s < fnd_strip_count; ++s) {
        dim(fnd_strip_designs[s].top.spacing);
        dim(fnd_strip_designs[s].bottom.spacing);
        for (design_cut& cut : fnd_strip_cuts[s])
            convert_cut(cut);
    }
}

void convert_block(punching_block& b)
{
    dim(b.b1);
    dim(b.b2);
    dim(b.d);
}

void convert_definitions()
{
    for (auto [table, count] : {std::pair{fnd_footing_defs, fnd_footing_def_count}, std::pair{footing_defs, footing_def_count}})
        for (int32_t i = 0; table && i < count; ++i) {
            footing_def& d = table[i];
            for (double* v : {&d.max_thickness, &d.min_thickness, &d.thick_increment, &d.ped_x, &d.ped_z,
                              &d.ped_height, &d.ecc_x, &d.ecc_z})
                dim(*v);
        }
    for (int32_t i = 0; fnd_pile_defs && i < fnd_pile_def_count; ++i) {
        dim(fnd_pile_defs[i].diameter);
        dim(fnd_pile_defs[i].embed);
    }
    for (int32_t i = 0; fnd_pilecap_defs && i < fnd_pilecap_def_count; ++i) {
        pile_cap_def& d = fnd_pilecap_defs[i];
        for (double* v : {&d.edge_distance, &d.thickness, &d.ped_x, &d.ped_z, &d.ped_height, &d.location_tolerance})
            dim(*v);
    }
}

// The dimensions of the definitions and settings that the frame programs' stretch of this step
// shares with the foundation program: retaining-wall definition sizes, bar spacings and covers,
// the footing covers of both program families and the concrete design settings.
void convert_shared_dimensions()
{
    for (int32_t i = 0; fnd_retainwall_defs && i < fnd_retainwall_def_count; ++i) {
        retaining_wall_def& d = fnd_retainwall_defs[i];
        for (double* v : {&d.wall_thick, &d.foot_thick, &d.key_width, &d.key_depth, &d.key_offset,
                          &d.max_int_spacing, &d.min_int_spacing, &d.max_ext_spacing, &d.min_ext_spacing,
                          &d.wall_bar_increment, &d.ext_cover, &d.int_cover, &d.hor_spacing, &d.max_top_spacing,
                          &d.min_top_spacing, &d.max_bot_spacing, &d.min_bot_spacing, &d.top_cover, &d.bot_cover,
                          &d.long_spacing, &d.foot_bar_increment})
            dim(*v);
    }
    global_params_record& g = global_params;
    for (double* v : {&g.fnd_pedestal_cover, &g.fnd_footing_bottom_cover, &g.fnd_footing_top_cover,
                      &g.pedestal_cover, &g.footing_bottom_cover, &g.footing_top_cover, &g.region_spacing_increment,
                      &g.concrete_shear_dimension, &g.wall_mesh_size})
        dim(*v);
}

void convert_pedestal_envelope(pedestal_design_envelope& e)
{
    area(e.steel_area);
    dim(e.tie_spacing);
}

void convert_pile_caps()
{
    for (pile_cap_record& cap : pile_cap_results) {
        for (double& v : cap.design_steel)
            area(v);
        for (double& v : cap.required_steel)
            area(v);
        for (double& v : cap.min_steel)
            area(v);
        fourth(cap.ped_Jc[0]);
        fourth(cap.ped_Jc[1]);
        for (double* v : {&cap.bottom_depth, &cap.pile_depth, &cap.ped_b1x, &cap.ped_b1z})
            dim(*v);
        convert_pedestal_envelope(cap.pedestal);
        for (pile_check_record& pile : cap.piles)
            convert_block(pile.block);
    }
}

void convert_footing(footing_solution& f)
{
    for (double* v : {&f.thickness, &f.ecc_x, &f.ecc_z, &f.bottom_steel_offset, &f.governing_neutral_axis_x,
                      &f.governing_neutral_axis_z, &f.development_length_required, &f.development_length_available,
                      &f.pedestal_tie_spacing, &f.tie_spacing})
        dim(*v);
    for (int32_t i = 0; i < 3; ++i) {
        dim(f.region_width[i]);
        area(f.region_steel[i]);
    }
    for (double* v : {&f.bottom_as_x, &f.bottom_as_z, &f.top_as_req_x, &f.top_as_req_z, &f.top_as_x, &f.top_as_z,
                      &f.top_bar_area, &f.bottom_bar_area, &f.pedestal_min_steel, &f.as_min_top_z, &f.as_min_top_x,
                      &f.as_min_flexure_z, &f.as_min_flexure_x, &f.as_min_ts_z, &f.as_min_ts_x})
        area(*v);
    // Tie steel per unit spacing: an area over a dimension.
    for (double* v : {&f.tie_av_req_x, &f.tie_av_req_z, &f.tie_av_provided})
        dim(*v);
    for (int32_t i = 0; i < footing_combination_capacity; ++i) {
        dim(f.neutral_axis_x[i]);
        dim(f.neutral_axis_z[i]);
        area(f.as_req_x[i]);
        area(f.as_req_z[i]);
    }
    if (f.tie_spacing > 0.0)
        f.tie_spacing_whole = static_cast<int32_t>(round_to_ten_thousandth(f.tie_spacing));
}

void convert_retaining_walls()
{
    for (retwall_results& r : fnd_retwall_results) {
        for (double* v : {&r.ext_spacing, &r.int_spacing, &r.hor_spacing, &r.top_spacing, &r.bot_spacing,
                          &r.long_spacing, &r.dowel_spacing})
            dim(*v);
        for (double* v : {&r.hor_steel, &r.int_vert_steel, &r.ext_vert_steel, &r.vert_steel_min, &r.hor_steel_min,
                          &r.bottom_flexure_min, &r.dowel_area, &r.top_flexure_min, &r.long_ts_min, &r.trans_ts_min,
                          &r.toe_steel_required, &r.toe_steel_provided, &r.heel_steel_required,
                          &r.heel_steel_provided})
            area(*v);
    }
}

}  // namespace

void convert_fnd_dimensions()
{
    convert_shared_dimensions();
    convert_cuts_and_strips();
    for (pedestal_result& p : fnd_pedestal_results) {
        dim(p.block.d);
        fourth(p.Jc1);
        fourth(p.Jc2);
    }
    for (pile_check_record& pile : pile_code_checks)
        convert_block(pile.block);
    convert_definitions();
    convert_pile_caps();
    for (int32_t i = 0; i < fnd_footing_solution_count; ++i)
        if (fnd_footing_solutions[i])
            convert_footing(*fnd_footing_solutions[i]);
    if (fnd_results_available)
        convert_retaining_walls();
    for (int32_t i = 0; fnd_plate_data && i < fnd_plate_count; ++i)
        dim(fnd_plate_data[i].thickness);
    for (int32_t i = 0; i < fnd_slab_count; ++i)
        dim(fnd_slabs[i].thickness);

    // Parametric names are rebuilt from the new value of each number per old value.
    shape_units_change_factor = unit_change_ratio(D);
    for (int32_t i = 0; i < fnd_beam_count; ++i)
        convert_shape_name_units(fnd_beams[i].shape);
    for (int32_t i = 0; i < fnd_pedestal_count; ++i) {
        dim(fnd_pedestals[i].height);
        convert_shape_name_units(fnd_pedestals[i].shape);
    }
    shape_units_change_factor = 1.0;

    dim(global_params.fnd_mesh_size);
    dim(fnd_slab_tool.thickness);
    dim(global_params.fnd_region_spacing_increment);
    dim(fnd_pedestal_tool.height);

    for (pedestal_result& p : fnd_pedestal_results) {
        dim(p.block.b1);
        dim(p.block.b2);
        dim(p.design_values[1]);  // development length required
        dim(p.design_values[2]);  // and provided
        convert_pedestal_envelope(p.envelope);
    }
}
