// Bringing files of older versions up to the current model, on the staging copy: reinforcement
// Fy moved from design rules to materials in 3.1, and files before 2.1 kept one set of global
// footing values where there are now design rules, materials and footing definitions.
#include <cstdio>
#include <string>

#include "core/warning_log.h"
#include "files/fnd_model_reader.h"
#include "files/fnd_model_reader_stage.h"
#include "model/geometry_helpers.h"
#include "units/unit_factors.h"

namespace {

// Fy of a design rule (-1 the default rule, 60 ksi) from the old rule records.
void rule_fy(const fnd_model_stage& s, int32_t rule, double* flex, double* shear)
{
    if (rule >= 0 && rule < static_cast<int32_t>(s.old_rule_fy_flex.size())) {
        *flex = s.old_rule_fy_flex[rule];
        *shear = s.old_rule_fy_shear[rule];
    } else {
        *flex = *shear = 60.0 / strength_unit_factor;
    }
}

// A concrete material equal to row m but with these Fy values: found, or added as "<label>_<n>".
int32_t material_variant(fnd_model_stage& s, int32_t m, double flex, double shear, double tol)
{
    const concrete_material& base = s.materials[m];
    for (size_t i = 0; i < s.materials.size(); ++i) {
        const concrete_material& c = s.materials[i];
        if (c.elastic_modulus == base.elastic_modulus && c.shear_modulus == base.shear_modulus &&
            c.poisson == base.poisson && c.thermal_coeff == base.thermal_coeff &&
            c.weight_density == base.weight_density && c.fc == base.fc && c.lambda == base.lambda &&
            is_within_tol(flex, c.fy_flexure, tol) && is_within_tol(shear, c.fy_shear, tol))
            return static_cast<int32_t>(i);
    }
    if (static_cast<int32_t>(s.materials.size()) >= material_capacity)
        return m;
    concrete_material added = base;
    std::string label(base.label);
    label.erase(label.find_last_not_of(' ') + 1);
    char name[label_size + 16];
    std::snprintf(name, sizeof name, "%s_%d", label.c_str(), static_cast<int32_t>(s.materials.size()) + 1);
    set_padded_text(added.label, name, label_size - 1);
    added.fy_flexure = flex;
    added.fy_shear = shear;
    s.materials.push_back(added);
    return static_cast<int32_t>(s.materials.size()) - 1;
}

void give_rule_fy(fnd_model_stage& s, int32_t rule, int32_t* material, double tol)
{
    if (*material < 0 || *material >= static_cast<int32_t>(s.materials.size()))
        return;  // the reference check reports it
    double flex, shear;
    rule_fy(s, rule, &flex, &shear);
    const concrete_material& m = s.materials[*material];
    if (!is_within_tol(flex, m.fy_flexure, tol - 1e-12) || !is_within_tol(shear, m.fy_shear, tol - 1e-12))
        *material = material_variant(s, *material, flex, shear, tol);
}

void warn_lowest(const char* kind, double value)
{
    char notice[200];
    std::snprintf(notice, sizeof notice, "The lowest %s Fy %.3f %s was used for all slabs. Check the model to correct them.",
                  kind, value, strength_unit_factor == 1.0 ? "ksi" : "");
    add_warning_message(notice);
}

}  // namespace

// Files older than 3.1: slabs take the lowest Fy of the strips and cuts, and every item whose
// material's Fy differs from its rule's gets a material with the rule's Fy.
void unify_slab_fy(fnd_model_stage& s)
{
    if (!s.has_materials)
        return;
    const double tol = 0.001 / strength_unit_factor;
    double lowest_flex = 1e10, lowest_shear = 1e10;
    bool flex_differs = false, shear_differs = false, first = true;
    double first_flex = 0.0, first_shear = 0.0;
    auto take = [&](int32_t rule) {
        double flex, shear;
        rule_fy(s, rule, &flex, &shear);
        if (first) {
            first_flex = flex;
            first_shear = shear;
            first = false;
        }
        flex_differs = flex_differs || !is_within_tol(first_flex, flex, tol);
        shear_differs = shear_differs || !is_within_tol(first_shear, shear, tol);
        if (flex <= lowest_flex - tol)
            lowest_flex = flex;
        if (shear <= lowest_shear - tol)
            lowest_shear = shear;
    };
    for (const fnd_strip& strip : s.strips)
        take(strip.design_rule);
    for (const design_cut& cut : s.free_cuts)
        take(cut.design_rule);
    if (first)
        return;  // no strip or cut says what the slabs are reinforced with
    if (flex_differs)
        warn_lowest("flex", lowest_flex);
    if (shear_differs)
        warn_lowest("shear", lowest_shear);
    for (const fnd_slab& slab : s.slabs)
        if (slab.material >= 0 && slab.material < static_cast<int32_t>(s.materials.size())) {
            s.materials[slab.material].fy_flexure = lowest_flex;
            s.materials[slab.material].fy_shear = lowest_shear;
        }
    for (int32_t rule = 0; rule < static_cast<int32_t>(s.rules.size()); ++rule) {
        for (staged_strip_cut& c : s.strip_cuts)
            if (c.cut.design_rule == rule)
                give_rule_fy(s, rule, &c.cut.material, tol);
        for (design_cut& c : s.free_cuts)
            if (c.design_rule == rule)
                give_rule_fy(s, rule, &c.material, tol);
        for (fnd_beam& b : s.beams)
            if (b.design_rule == rule)
                give_rule_fy(s, rule, &b.material, tol);
        for (fnd_pedestal& p : s.pedestals)
            if (p.design_rule == rule)
                give_rule_fy(s, rule, &p.material, tol);
        for (pile_cap_def& c : s.pilecaps)
            if (c.design_rule == rule)
                give_rule_fy(s, rule, &c.material, tol);
        for (footing_def& f : s.footings)
            if (f.design_rule == rule)
                give_rule_fy(s, rule, &f.material, tol);
    }
}

namespace {

int32_t find_or_add_footing_rule(fnd_model_stage& s, const fnd_footing_values& g)
{
    const double tol = 1e-6;
    for (size_t i = 0; i < s.rules.size(); ++i) {
        const design_rule_record& r = s.rules[i];
        if (is_within_tol(r.cover_top, g.top_cover, tol) && is_within_tol(r.cover_bottom, g.bottom_cover, tol) &&
            r.rebar_ints[3] == g.top_bar && r.rebar_ints[4] == g.bottom_bar && r.rebar_ints[5] == g.pedestal_bar &&
            r.rebar_ints[6] == g.pedestal_tie && is_within_tol(r.rebar_value_c, g.pedestal_cover, tol))
            return static_cast<int32_t>(i);
    }
    if (static_cast<int32_t>(s.rules.size()) >= design_rule_capacity)
        return -1;
    design_rule_record r;
    init_fnd_design_rules(&r);
    char name[32];
    std::snprintf(name, sizeof name, "R%d", static_cast<int32_t>(s.rules.size()) + 1);
    set_padded_text(r.label, name, label_size - 1);
    const double in = 1.0 / section_dimension_factor, ksi = 1.0 / strength_unit_factor;
    r.cover_top = g.top_cover;
    r.cover_bottom = g.bottom_cover;
    r.rebar_ints[3] = g.top_bar;
    r.rebar_ints[4] = g.bottom_bar;
    r.rebar_ints[5] = g.pedestal_bar;
    r.rebar_ints[6] = g.pedestal_tie;
    r.rebar_value_c = g.pedestal_cover;
    r.deflection[2].ratio = 360.0;
    r.rebar_values[0] = r.rebar_values[1] = 80.0 * ksi;
    r.cover_side = 1.5 * in;
    const double spacings[4] = {18.0 * in, 3.0 * in, 18.0 * in, 3.0 * in};
    for (int32_t k = 0; k < 4; ++k)
        r.spacings[k] = spacings[k];
    r.rebar_value_a = 2.0 * in;
    r.rebar_value_b = 0.0;
    r.rebar_ints[2] = 0;
    s.rules.push_back(r);
    s.old_rule_fy_flex.push_back(60.0 * ksi);
    s.old_rule_fy_shear.push_back(60.0 * ksi);
    return static_cast<int32_t>(s.rules.size()) - 1;
}

int32_t find_or_add_footing_material(fnd_model_stage& s, const fnd_footing_values& g)
{
    const double tol = 1e-6;
    for (size_t i = 0; i < s.materials.size(); ++i) {
        const concrete_material& m = s.materials[i];
        if (is_within_tol(m.fy_flexure, g.fy, tol) && is_within_tol(m.elastic_modulus, g.elastic_modulus, tol) &&
            is_within_tol(m.weight_density, g.weight_density, tol) && is_within_tol(m.fc, g.fc, tol))
            return static_cast<int32_t>(i);
    }
    if (static_cast<int32_t>(s.materials.size()) >= material_capacity)
        return 0;
    concrete_material m;
    init_fnd_material(&m);
    char name[32];
    std::snprintf(name, sizeof name, "CONC%d", static_cast<int32_t>(s.materials.size()) + 1);
    set_padded_text(m.label, name, label_size - 1);
    m.elastic_modulus = g.elastic_modulus;
    m.weight_density = g.weight_density;
    m.shear_modulus = 1584.0 / modulus_unit_factor;
    m.poisson = 0.15;
    m.thermal_coeff = (s.values.units[7] == 1 ? 1.08 : 0.6) * 1e-5;
    m.fc = g.fc;
    m.fy_flexure = g.fy;
    m.lambda = 1.0;
    m.fy_shear = 60.0 / strength_unit_factor;
    s.materials.push_back(m);
    return static_cast<int32_t>(s.materials.size()) - 1;
}

}  // namespace

// Files older than 2.1: the global footing values become a design rule and a material that every
// footing definition takes, and the mesh size, kept in the length unit then, is converted.
void apply_old_footing_defaults(fnd_model_stage& s)
{
    if (!s.has_global)
        return;
    const fnd_footing_values& g = s.values.footing;
    s.has_rules = 1;
    s.has_materials = 1;
    const int32_t rule = find_or_add_footing_rule(s, g);
    const int32_t material = find_or_add_footing_material(s, g);
    for (footing_def& f : s.footings) {
        f.design_rule = rule;
        f.material = material;
        f.option_e = g.concrete_bearing;
        f.min_steel_ratio = g.min_steel_ratio;
        f.max_steel_ratio = g.max_steel_ratio;
    }
    s.values.solution.mesh_size = s.values.solution.mesh_size * length_unit_factor / section_dimension_factor;
}
