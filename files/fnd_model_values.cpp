#include "files/fnd_model_values.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "settings/global_params.h"
#include "settings/rebar_layouts.h"
#include "units/unit_selection.h"

namespace {

// The flattened layouts handed to the writer point into these until the next collect.
std::vector<fnd_file_beam_layout> collected_beam_layouts;
std::vector<fnd_file_rebar_layer> collected_layers;
std::vector<fnd_file_shear_layout> collected_shear_layouts;
std::vector<fnd_file_shear_region> collected_regions;

std::string trimmed_lower(const char* s, size_t width)
{
    std::string t(s, strnlen(s, width));
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    t = t.substr(first, t.find_last_not_of(' ') - first + 1);
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

bool same_name(const char* a, size_t a_width, const char* b, size_t b_width)
{
    return trimmed_lower(a, a_width) == trimmed_lower(b, b_width);
}

// Blank-padded to the file's 32 characters.
void copy_name(char (&to)[label_size], const char* from, size_t width)
{
    std::memset(to, ' ', label_size - 1);
    to[label_size - 1] = '\0';
    const size_t length = strnlen(from, width);
    std::memcpy(to, from, length < label_size - 1 ? length : label_size - 1);
}

// A layout goes into the file when a beam names it.
template <class Layout>
bool named_by_a_beam(const Layout& layout, char (fnd_beam::*field)[label_size])
{
    for (int32_t b = 0; b < fnd_beam_count; ++b)
        if (same_name(layout.name, sizeof layout.name, fnd_beams[b].*field, label_size))
            return true;
    return false;
}

void collect_beam_layouts()
{
    for (const bm_flex_layout& layout : db_bm_flex_layouts) {
        if (!named_by_a_beam(layout, &fnd_beam::flexural_layout))
            continue;
        fnd_file_beam_layout l{};
        copy_name(l.name, layout.name, sizeof layout.name);
        l.fy = layout.fy;
        l.rebar_set = layout.rebar_set;
        collected_beam_layouts.push_back(l);
        // The chain is bounded by the list's size, so a damaged link cannot loop.
        int32_t row = layout.first_layer;
        for (size_t step = 0; row >= 0 && row < static_cast<int32_t>(db_bm_flex_layers.size()) &&
                              step < db_bm_flex_layers.size();
             ++step) {
            const bm_flex_layer& b = db_bm_flex_layers[row];
            fnd_file_rebar_layer r{};
            copy_name(r.layout, layout.name, sizeof layout.name);
            r.distance = b.distance;
            r.start = b.start;
            r.end = b.end;
            r.bar_size = b.bar_size;
            r.bar_count = b.bar_count;
            r.face = b.face;
            collected_layers.push_back(r);
            row = b.next;
        }
    }
}

void collect_shear_layouts()
{
    for (const shear_layout& layout : db_shear_layouts) {
        if (!named_by_a_beam(layout, &fnd_beam::shear_layout))
            continue;
        fnd_file_shear_layout l{};
        copy_name(l.name, layout.name, sizeof layout.name);
        l.fy = layout.fy;
        l.rebar_set = layout.rebar_set;
        l.legs = layout.legs;
        collected_shear_layouts.push_back(l);
        int32_t row = layout.first_region;
        for (size_t step = 0; row >= 0 && row < static_cast<int32_t>(db_shear_regions.size()) &&
                              step < db_shear_regions.size();
             ++step) {
            const shear_region& s = db_shear_regions[row];
            fnd_file_shear_region r{};
            copy_name(r.layout, layout.name, sizeof layout.name);
            r.spacing = s.spacing;
            r.start = s.start;
            r.end = s.end;
            r.bar_size = s.bar_size;
            collected_regions.push_back(r);
            row = s.next;
        }
    }
}

void collect_rebar_layouts(fnd_file_rebar_layouts* out)
{
    collected_beam_layouts.clear();
    collected_layers.clear();
    collected_shear_layouts.clear();
    collected_regions.clear();
    collect_beam_layouts();
    collect_shear_layouts();
    out->beam_layouts = collected_beam_layouts.data();
    out->beam_layout_count = static_cast<int32_t>(collected_beam_layouts.size());
    out->layers = collected_layers.data();
    out->layer_count = static_cast<int32_t>(collected_layers.size());
    out->shear_layouts = collected_shear_layouts.data();
    out->shear_layout_count = static_cast<int32_t>(collected_shear_layouts.size());
    out->regions = collected_regions.data();
    out->region_count = static_cast<int32_t>(collected_regions.size());
}

}  // namespace

namespace {

// One value between the record and the file's values, in the direction asked for.
template <class T>
void pass(T& in_record, T& in_file, bool to_file)
{
    if (to_file)
        in_file = in_record;
    else
        in_record = in_file;
}

template <size_t N, size_t M>
void pass_text(char (&in_record)[N], char (&in_file)[M], bool to_file)
{
    char* to = to_file ? in_file : in_record;
    const char* from = to_file ? in_record : in_file;
    const size_t size = to_file ? M : N;
    const size_t n = std::min(strnlen(from, to_file ? N : M), size - 1);
    std::memmove(to, from, n);
    to[n] = '\0';
}

void exchange(global_params_record& g, fnd_model_file_values& v, bool to_file)
{
    fnd_solution_values& s = v.solution;
    pass(g.fnd_merge_tolerance, s.merge_tolerance, to_file);
    pass(g.fnd_internal_sections_index, s.internal_sections_index, to_file);
    pass(g.fnd_num_sections, s.num_sections, to_file);
    pass(g.subgrade_modulus, s.subgrade_modulus, to_file);
    pass(g.allowable_bearing, s.allowable_bearing, to_file);
    pass(g.max_iterations, s.max_iterations, to_file);
    pass(g.fnd_mesh_size, s.mesh_size, to_file);
    pass(g.fnd_mesh_state, s.mesh_state, to_file);
    pass(g.fnd_solution_option, s.solution_option, to_file);
    pass(g.friction_coefficient, s.friction_coeff, to_file);
    pass(g.fnd_concrete_code, v.concrete_code, to_file);
    fnd_concrete_values& c = v.concrete;
    pass(g.fnd_shear_region_count, c.shear_regions, to_file);
    pass(g.fnd_region_spacing_increment, c.shear_region_increment, to_file);
    pass(g.use_cracked_sections, c.concrete_option_a, to_file);
    pass(g.ignored_force_warnings, c.concrete_option_b, to_file);
    pass(g.fnd_min_bar_dia_spacing, c.one_bar_min_spacing, to_file);
    pass(g.fnd_stress_block, c.stress_block, to_file);
    pass(g.fnd_rebar_set, c.rebar_set, to_file);
    pass(g.concrete_shear_dimension, c.concrete_value, to_file);
    pass(g.fnd_parme_beta, c.parme_beta, to_file);
    pass(g.fnd_optimize_otm_sliding, c.optimize_overturning, to_file);
    fnd_footing_values& f = v.footing;
    pass(g.fnd_footing_concrete_weight, f.weight_density, to_file);
    pass(g.fnd_footing_fc, f.fc, to_file);
    pass(g.fnd_footing_ec, f.elastic_modulus, to_file);
    pass(g.fnd_footing_fy, f.fy, to_file);
    pass(g.fnd_footing_min_steel, f.min_steel_ratio, to_file);
    pass(g.fnd_footing_max_steel, f.max_steel_ratio, to_file);
    pass(g.fnd_footing_otm_factor, f.safety_factor, to_file);
    pass(g.fnd_pedestal_cover, f.pedestal_cover, to_file);
    pass(g.fnd_footing_bottom_cover, f.bottom_cover, to_file);
    pass(g.fnd_footing_top_cover, f.top_cover, to_file);
    pass(g.fnd_footing_top_bar, f.top_bar, to_file);
    pass(g.fnd_footing_bottom_bar, f.bottom_bar, to_file);
    pass(g.fnd_pedestal_bar, f.pedestal_bar, to_file);
    pass(g.fnd_pedestal_tie, f.pedestal_tie, to_file);
    pass(g.fnd_check_bearing, f.concrete_bearing, to_file);
    fnd_project_description& p = v.project;
    pass_text(g.fnd_model_title, p.title, to_file);
    pass_text(g.fnd_company_name, p.company, to_file);
    pass_text(g.fnd_designer_name, p.designer, to_file);
    pass_text(g.fnd_checker_name, p.checker, to_file);
    pass_text(g.fnd_job_number, p.job_number, to_file);
    pass_text(g.fnd_model_notes, p.notes, to_file);
}

}  // namespace

void collect_fnd_model_file_values(fnd_model_file_values* values)
{
    if (!values)
        return;
    clear_fnd_model_file_values(values);
    std::memcpy(values->units, &units_selection, sizeof values->units);
    exchange(global_params, *values, true);
    values->solution.combination_count = fnd_LC_count;
    collect_rebar_layouts(&values->rebar_layouts);
}

void apply_fnd_model_file_values(const fnd_model_file_values& values)
{
    static_assert(sizeof values.units == sizeof units_selection, "the file holds every unit choice");
    std::memcpy(&units_selection, values.units, sizeof units_selection);
    refresh_unit_labels();
    fnd_model_file_values v = values;
    exchange(global_params, v, false);
}
