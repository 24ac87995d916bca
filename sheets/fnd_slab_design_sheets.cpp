// "Soil Regions", "Design Strips" and "Design Cuts" of the foundation program. An edited strip
// or cut never clears the solution: with results present it is designed again on the spot.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "core/warning_log.h"
#include "design/design_cut_forces.h"
#include "design/design_strip_cuts.h"
#include "design/design_strips.h"
#include "files/fnd_results_file.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "sheets/results_browser.h"
#include "sheets/sheet_columns.h"
#include "units/unit_choices.h"

namespace {

constexpr int32_t label_width = label_size - 1;
constexpr int32_t error_too_few_cuts = 2198;
constexpr int32_t most_cuts = 210;

int32_t region_rows() { return fnd_soil_region_count; }
int32_t strip_rows() { return fnd_strip_count; }
int32_t cut_rows() { return static_cast<int32_t>(free_design_cuts.size()); }

const char* region_label(int32_t r) { return fnd_soil_regions[r].label; }
const char* strip_label(int32_t r) { return fnd_strips[r].label; }
const char* cut_label(int32_t r) { return free_design_cuts[static_cast<size_t>(r)].label; }

// ---- soil regions

const sheet_column region_columns[] = {
    {"Label", 3, no_unit, "Spring Label",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_soil_regions[r].label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t* repaint) {
         char padded[label_size];
         if (!accept_label(t, r, fnd_soil_region_count, region_label, label_width, padded))
             return;
         std::memcpy(fnd_soil_regions[r].label, padded, label_size);
         *repaint = 2;
     }},
    {"Subgrade Modulus[%s]", 1, label_slot_weight_densities, "Subgrade Modulus",
     [](int32_t r, char* out, int32_t*) { number_cell_text(fnd_soil_regions[r].subgrade_modulus, out); },
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         if (sign_allowed(v, sign_rule::positive, t))
             fnd_soil_regions[r].subgrade_modulus = v;
     }},
    {"Allowable Bearing [%s]", 1, label_slot_area_loads, "Allowable Bearing Pressure for the Soil",
     [](int32_t r, char* out, int32_t*) { number_cell_text(fnd_soil_regions[r].allowable_bearing, out); },
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         if (sign_allowed(v, sign_rule::positive, t))
             fnd_soil_regions[r].allowable_bearing = v;
     }},
    {"Is Gross?", 6, no_unit, "Check here if Allowable Bearing Pressure is Gross; don't check if Net",
     [](int32_t r, char* out, int32_t*) { std::snprintf(out, cell_text_size, "%d", fnd_soil_regions[r].is_gross); },
     [](int32_t r, const char* t, int32_t*) { fnd_soil_regions[r].is_gross = typed_whole(t) ? 1 : 0; }},
};

// ---- redesign in place

// The foundation warning log is opened when the redesign added to it.
void show_new_warnings(int32_t before)
{
    if (current_warning_log().count > before)
        open_results_browser(12062, -1, -1, -1, -1);
}

void redesign_strip(int32_t row)
{
    build_design_cuts(row);
    if (!fnd_results_available)
        return;
    const int32_t before = current_warning_log().count;
    design_one_strip(row);
    show_new_warnings(before);
}

void redesign_cut(design_cut& cut)
{
    reset_design_cut(&cut);
    if (!fnd_results_available)
        return;
    const int32_t before = current_warning_log().count;
    design_strip_results(&cut);
    show_new_warnings(before);
}

// The rule the typed label names, -1 (the default rule) for any other text.
bool store_rule(int32_t* field, const char* t)
{
    const int32_t rule = typed_design_rule(t);
    if (rule == *field)
        return false;
    *field = rule;
    return true;
}

bool same_label(const char* stored, const char* padded)
{
    char old[label_size];
    std::snprintf(old, sizeof old, "%.*s", label_width, stored);
    pad_text(old, label_width);
    return compare_nocase(old, padded) == 0;
}

// ---- design strips

const sheet_column strip_columns[] = {
    {"Label", 3, no_unit, "Design Strip Label",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_strips[r].label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         char padded[label_size];
         if (!accept_label(t, r, fnd_strip_count, strip_label, label_width, padded))
             return;
         const bool changed = !same_label(fnd_strips[r].label, padded);
         std::memcpy(fnd_strips[r].label, padded, label_size);
         if (changed)
             redesign_strip(r);
     }},
    {"Rebar Angle from Plan Horizontal(deg)", 1, no_unit, "Rebar Angle from Plan Horizontal (deg)",
     [](int32_t r, char* out, int32_t*) { number_cell_text(fnd_strips[r].rebar_angle, out); },
     [](int32_t r, const char* t, int32_t*) {
         // An angle that is no finite number would leave the cuts nowhere to lie.
         double v = std::fabs(typed_real(t));
         if (!std::isfinite(v))
             v = 0.0;
         const bool changed = v != std::fabs(fnd_strips[r].rebar_angle);
         fnd_strips[r].rebar_angle = v;
         if (changed)
             redesign_strip(r);
     }},
    {"No. of Design Cuts", 2, no_unit, "Number of Design Cuts per Strip",
     [](int32_t r, char* out, int32_t*) { std::snprintf(out, cell_text_size, "%d", fnd_strips[r].cut_count); },
     [](int32_t r, const char* t, int32_t*) {
         const int32_t n = typed_whole(t);
         if (n < 3) {
             error_id = error_too_few_cuts;
             return;
         }
         const int32_t count = n > most_cuts ? most_cuts : n;
         const bool changed = count != fnd_strips[r].cut_count;
         fnd_strips[r].cut_count = count;
         if (changed)
             redesign_strip(r);
     }},
    {"Design Rule", 4, no_unit, "Design Rule for Design Strips",
     [](int32_t r, char* out, int32_t* name) { design_rule_cell_text(fnd_strips[r].design_rule, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         if (store_rule(&fnd_strips[r].design_rule, t))
             redesign_strip(r);
     },
     [](int32_t r, cell_choices* out) { design_rule_choices(fnd_strips[r].design_rule, out); }},
};

// ---- design cuts

design_cut& cut_at(int32_t r) { return free_design_cuts[static_cast<size_t>(r)]; }

const sheet_column cut_columns[] = {
    {"Label", 3, no_unit, "Design cut Label",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(cut_at(r).label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         char padded[label_size];
         if (!accept_label(t, r, cut_rows(), cut_label, label_width, padded))
             return;
         design_cut& cut = cut_at(r);
         const bool changed = !same_label(cut.label, padded);
         std::memcpy(cut.label, padded, label_size);
         if (changed)
             redesign_cut(cut);
     }},
    {"Design Rule", 4, no_unit, "Design Rule for Design Cut",
     [](int32_t r, char* out, int32_t* name) { design_rule_cell_text(cut_at(r).design_rule, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         design_cut& cut = cut_at(r);
         if (store_rule(&cut.design_rule, t))
             redesign_cut(cut);
     },
     [](int32_t r, cell_choices* out) { design_rule_choices(cut_at(r).design_rule, out); }},
};

const sheet_definition slab_design_sheets[] = {
    define_sheet(30008, "Soil Regions", "FND_SLAB_GRID_POPUP_MENU", 905, -1, region_columns, region_rows),
    define_sheet(30007, "Design Strips", "FND_DESIGNSTRIP_GRID_POPUP_MENU", 905, -1, strip_columns, strip_rows),
    define_sheet(30006, "Design Cuts", "FND_DESIGN_CUTS_GRID_POPUP_MENU", 905, -1, cut_columns, cut_rows),
};

} // namespace

const sheet_definition* fnd_slab_design_sheet(int32_t table_id)
{
    for (const sheet_definition& s : slab_design_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
