// "All Support Types" and "Pedestals" of the foundation program: what stands at a foundation
// point. A row is named by its point's label.
#include <cstdio>
#include <cstring>

#include "analysis/fnd_kept_system.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "model/program_links.h"
#include "platform/windows.h"
#include "results/result_buffers.h"
#include "sheets/sheet_columns.h"
#include "tools/boundary_code_text.h"
#include "units/unit_choices.h"
#include "view/support_labels.h"

namespace {

constexpr int32_t label_width = label_size - 1;

int32_t support_rows() { return fnd_point_support_count; }
int32_t pedestal_rows() { return fnd_pedestal_count; }

// The combined definition index split into its table: footings, then piles, then pile caps.
enum class definition_kind { none, footing, pile, pile_cap };

definition_kind kind_of(int32_t definition, int32_t* row)
{
    *row = definition;
    if (definition < 0)
        return definition_kind::none;
    if (*row < fnd_footing_def_count)
        return definition_kind::footing;
    *row -= fnd_footing_def_count;
    if (*row < fnd_pile_def_count)
        return definition_kind::pile;
    *row -= fnd_pile_def_count;
    if (*row < fnd_pilecap_def_count)
        return definition_kind::pile_cap;
    return definition_kind::none;
}

const char* definition_label(int32_t definition)
{
    int32_t row = 0;
    switch (kind_of(definition, &row)) {
    case definition_kind::footing: return fnd_footing_defs[row].label;
    case definition_kind::pile: return fnd_pile_defs[row].label;
    case definition_kind::pile_cap: return fnd_pilecap_defs[row].label;
    case definition_kind::none: break;
    }
    return nullptr;
}

bool is_round_pile(int32_t definition)
{
    int32_t row = 0;
    return kind_of(definition, &row) == definition_kind::pile && fnd_pile_defs[row].shape == 0;
}

int32_t pedestal_at(int32_t point)
{
    for (int32_t p = 0; p < fnd_pedestal_count; ++p)
        if (fnd_pedestals[p].point == point)
            return p;
    return -1;
}

// The combined index of the first definition labelled t: footings first, then piles, then caps.
int32_t typed_definition(const char* t)
{
    int32_t found = find_row_by_label(t, fnd_footing_def_count,
                                      [](int32_t r) -> const char* { return fnd_footing_defs[r].label; }, label_width);
    if (found >= 0)
        return found;
    found = find_row_by_label(t, fnd_pile_def_count, [](int32_t r) -> const char* { return fnd_pile_defs[r].label; },
                              label_width);
    if (found >= 0)
        return fnd_footing_def_count + found;
    found = find_row_by_label(t, fnd_pilecap_def_count,
                              [](int32_t r) -> const char* { return fnd_pilecap_defs[r].label; }, label_width);
    return found >= 0 ? fnd_footing_def_count + fnd_pile_def_count + found : -1;
}

void store_support_point(int32_t r, const char* t)
{
    const int32_t point = typed_fnd_point(t);
    if (point == 0 || pedestal_at(point) >= 0)
        return;  // a pedestal's point takes no support of its own here, without a message
    for (int32_t other = 0; other < fnd_point_support_count; ++other) {
        if (other != r && fnd_point_supports[other].point == point) {
            error_id = error_point_has_support;
            return;
        }
    }
    fnd_point_supports[r].point = point;
    stiffness_decomposed = 0;
}

void support_code_text(int32_t r, char* out)
{
    const fnd_point_support& s = fnd_point_supports[r];
    int32_t row = 0;
    switch (kind_of(s.definition, &row)) {
    case definition_kind::footing:
        std::snprintf(out, cell_text_size, "Calc'ed");
        return;
    case definition_kind::pile:
    case definition_kind::pile_cap: {
        int32_t ignored = 0;
        label_cell_text(definition_label(s.definition), label_width, out, &ignored);
        return;
    }
    case definition_kind::none:
        break;
    }
    char text[64] = "";
    format_support_label(s.support_type, s.support_value, text);
    std::snprintf(out, cell_text_size, "%s", text);
}

void store_support_code(int32_t r, const char* t)
{
    fnd_point_support& s = fnd_point_supports[r];
    double value = 0.0;
    int32_t code = 0;
    parse_boundary_code(&value, &code, s.point, t);
    // Slaves and stories belong to the frame programs; the foundation solver knows neither.
    if (error_id == 0 && (code < 0 || code >= 1000))
        error_id = error_bad_boundary_code;
    if (error_id != 0) {
        set_error_entry_text(t);
        return;
    }
    s.support_type = code;
    s.support_value = value;
    stiffness_decomposed = 0;
}

void store_support_definition(int32_t r, const char* t, int32_t* repaint)
{
    close_report_windows();
    fnd_point_support& s = fnd_point_supports[r];
    const int32_t old = s.definition;
    s.definition = typed_definition(t);
    *repaint = 1;  // the support and angle cells follow the definition
    if (pedestal_at(s.point) < 0)
        return;
    int32_t row = 0;
    const definition_kind kind = kind_of(s.definition, &row);
    const char* refusal = kind == definition_kind::footing    ? "Footing is not Allowed Under a Pedestal."
                          : kind == definition_kind::pile_cap ? "Pile Cap is not Allowed Under a Pedestal."
                                                              : nullptr;
    if (refusal) {
        s.definition = old;
        MessageBox(mdi_client_window, refusal, "Error", MB_OK | MB_ICONSTOP);
    }
}

void store_support_angle(int32_t r, const char* t)
{
    close_report_windows();
    fnd_point_support& s = fnd_point_supports[r];
    s.angle = 0.0;
    int32_t row = 0;
    const bool three_piles = kind_of(s.definition, &row) == definition_kind::pile_cap &&
                             fnd_pilecap_defs[row].pile_count == 1;
    const double angle = reduced_angle(typed_real(t), three_piles ? 360.0 : 180.0);
    // A round pile has no direction.
    if (!is_round_pile(s.definition))
        s.angle = angle;
}

const sheet_column support_columns[] = {
    {"Point Label", 3, no_unit, "Label of the point boundary conditions apply to ",
     [](int32_t r, char* out, int32_t* name) { fnd_point_number_text(fnd_point_supports[r].point, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_support_point(r, t); }},
    {"Support[%s]", 5, label_slot_trans_springs,
     "Support for vertical. If \"Calc'ed\", a spring based on footing size will be calc'ed during solution.",
     [](int32_t r, char* out, int32_t* name) {
         support_code_text(r, out);
         *name = 1;
     },
     [](int32_t r, const char* t, int32_t*) { store_support_code(r, t); }, nullptr, no_unit,
     [](int32_t r) { return definition_label(fnd_point_supports[r].definition) != nullptr; }},
    {"Footings/Piles/Pile Caps", 4, no_unit, "Footing/Pile/Pile Cap assigned to this point(if there is one) ",
     [](int32_t r, char* out, int32_t* name) {
         const char* label = definition_label(fnd_point_supports[r].definition);
         label_cell_text(label ? label : "", label_width, out, name);
     },
     [](int32_t r, const char* t, int32_t* repaint) { store_support_definition(r, t, repaint); },
     [](int32_t r, cell_choices* out) {
         out->items.emplace_back("No support");
         const int32_t total = fnd_footing_def_count + fnd_pile_def_count + fnd_pilecap_def_count;
         for (int32_t d = 0; d < total; ++d) {
             char text[cell_text_size];
             int32_t name = 0;
             label_cell_text(definition_label(d), label_width, text, &name);
             out->items.emplace_back(text);
         }
         out->selected = definition_label(fnd_point_supports[r].definition) ? fnd_point_supports[r].definition + 1 : 0;
     }},
    {"Support Angle(deg)", 1, no_unit,
     "The angle of the footing/pile/pile cap local x axis to the global X axis",
     [](int32_t r, char* out, int32_t*) {
         const int32_t definition = fnd_point_supports[r].definition;
         if (!definition_label(definition) || is_round_pile(definition))
             std::snprintf(out, cell_text_size, "N/A");
         else
             number_cell_text(fnd_point_supports[r].angle, out);
     },
     [](int32_t r, const char* t, int32_t*) { store_support_angle(r, t); }, nullptr, no_unit, nullptr,
     []() -> const char* {
         return fnd_linked_to_3d ? "The angle of the footing/pile/pile cap local x axis to the global X axis (column "
                                   "orient will override this)"
                                 : nullptr;
     },
     "deg"},
};

void store_pedestal_point(int32_t r, const char* t)
{
    const int32_t point = typed_fnd_point(t);
    if (point == 0)
        return;
    for (int32_t s = 0; s < fnd_point_support_count; ++s) {
        int32_t row = 0;
        const definition_kind kind = kind_of(fnd_point_supports[s].definition, &row);
        // A pedestal may stand on a pile or a plain support, not on a footing or pile cap row.
        if (fnd_point_supports[s].point == point &&
            (kind == definition_kind::footing || kind == definition_kind::pile_cap))
            return;
    }
    const int32_t other = pedestal_at(point);
    if (other >= 0 && other != r) {
        error_id = error_point_has_support;
        return;
    }
    fnd_pedestals[r].point = point;
}

const sheet_column pedestal_columns[] = {
    {"Label", 3, no_unit, "Pedestal label",
     [](int32_t r, char* out, int32_t* name) { fnd_point_number_text(fnd_pedestals[r].point, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_pedestal_point(r, t); }},
    {"Shape", 5, no_unit, "Pedestal shape",
     [](int32_t r, char* out, int32_t*) {
         int32_t ignored = 0;
         label_cell_text(fnd_pedestals[r].shape, label_width, out, &ignored);
     },
     [](int32_t r, const char* t, int32_t*) { store_shape_name(fnd_pedestals[r].shape, t); }},
    {"Material", 4, no_unit, "Pedestal Material",
     [](int32_t r, char* out, int32_t* name) {
         material_cell_text(fnd_pedestals[r].material, fnd_pedestals[r].material_type, out, name);
     },
     [](int32_t r, const char* t, int32_t*) {
         store_material_of_type(&fnd_pedestals[r].material, fnd_pedestals[r].material_type, t);
     },
     [](int32_t r, cell_choices* out) { concrete_material_choices(fnd_pedestals[r].material, out); }},
    {"Design Rules", 4, no_unit, "Design Rule that will control redesign of the pedestal",
     [](int32_t r, char* out, int32_t* name) { design_rule_cell_text(fnd_pedestals[r].design_rule, out, name); },
     [](int32_t r, const char* t, int32_t*) { fnd_pedestals[r].design_rule = typed_design_rule(t); },
     [](int32_t r, cell_choices* out) { design_rule_choices(fnd_pedestals[r].design_rule, out); }},
    {"Angle(deg)", 1, no_unit, "The angle (degrees) of the pedestal x axis to the global X axis",
     [](int32_t r, char* out, int32_t*) { number_cell_text(fnd_pedestals[r].angle, out); },
     [](int32_t r, const char* t, int32_t*) { fnd_pedestals[r].angle = reduced_angle(typed_real(t), 180.0); }},
    {"Height[%s]", 1, label_slot_dimensions, "Pedestal height from the top of a slab",
     [](int32_t r, char* out, int32_t*) { number_cell_text(fnd_pedestals[r].height, out); },
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         fnd_pedestals[r].height = v < 0.0 ? 0.0 : v;
     }},
};

const sheet_definition support_sheets[] = {
    define_sheet(30009, "All Support Types", "FND_POINT_SUP_GRID_POPUP_MENU", 850, 0, support_columns, support_rows),
    define_sheet(30012, "Pedestals", "FND_PEDESTAL_GRID_POPUP_MENU", 850, 0, pedestal_columns, pedestal_rows),
};

} // namespace

const sheet_definition* fnd_support_sheet(int32_t table_id)
{
    for (const sheet_definition& s : support_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
