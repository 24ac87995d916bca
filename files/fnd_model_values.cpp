#include "files/fnd_model_values.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "design/concrete_code_factors.h"
#include "model/fnd_tables.h"
#include "model/tolerance_compare.h"
#include "settings/global_params.h"
#include "settings/rebar_layouts.h"
#include "units/unit_selection.h"

fnd_model_file_values current_fnd_file_values{};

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

void reset_fnd_model_file_values()
{
    clear_fnd_model_file_values(&current_fnd_file_values);
}

void collect_fnd_model_file_values(fnd_model_file_values* values)
{
    if (!values)
        return;
    *values = current_fnd_file_values;
    std::memcpy(values->units, &units_selection, sizeof values->units);
    values->solution.merge_tolerance = fnd_merge_tolerance;
    values->solution.internal_sections_index = global_params.fnd_internal_sections_index;
    values->solution.num_sections = global_params.fnd_num_sections;
    values->footing.safety_factor = global_params.fnd_footing_otm_factor;
    values->concrete_code = fnd_concrete_code;
    collect_rebar_layouts(&values->rebar_layouts);
}

void apply_fnd_model_file_values(const fnd_model_file_values& values)
{
    current_fnd_file_values = values;
    // The reader has merged the file's layouts into the database already.
    current_fnd_file_values.rebar_layouts = fnd_file_rebar_layouts{};
    static_assert(sizeof values.units == sizeof units_selection, "the file holds every unit choice");
    std::memcpy(&units_selection, values.units, sizeof units_selection);
    refresh_unit_labels();
    fnd_merge_tolerance = values.solution.merge_tolerance;
    global_params.fnd_internal_sections_index = values.solution.internal_sections_index;
    global_params.fnd_num_sections = values.solution.num_sections;
    global_params.fnd_footing_otm_factor = values.footing.safety_factor;
    fnd_concrete_code = values.concrete_code;
}
