// "Point Coordinates", "Beams" and "Slabs" of the foundation program.
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "model/fnd_cell_edits.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "settings/rebar_layouts.h"
#include "sheets/sheet_columns.h"
#include "units/unit_choices.h"

namespace {

constexpr int32_t label_width = label_size - 1;
constexpr const char* optimize_word = "Optimize";

const char* point_label(int32_t r) { return fnd_points[r].label; }
const char* beam_label(int32_t r) { return fnd_beams[r].label; }
const char* slab_label(int32_t r) { return fnd_slabs[r].label; }
const char* concrete_label(int32_t r) { return mat_conc_data[r].label; }

int32_t point_rows() { return fnd_point_count; }
int32_t beam_rows() { return fnd_beam_count; }
int32_t slab_rows() { return fnd_slab_count; }

// Layout names of the beam flexural (column 6) or shear (column 7) list.
int32_t layout_count(bool flexural)
{
    return static_cast<int32_t>(flexural ? db_bm_flex_layouts.size() : db_shear_layouts.size());
}
const char* layout_name(bool flexural, int32_t k)
{
    return flexural ? db_bm_flex_layouts[k].name : db_shear_layouts[k].name;
}

void layout_choices(int32_t row, bool flexural, cell_choices* out)
{
    const fnd_beam& b = fnd_beams[row];
    if (b.material_type != material_concrete) {
        out->items.emplace_back("N/A");
        out->selected = 0;
        return;
    }
    const char* stored = flexural ? b.flexural_layout : b.shear_layout;
    char padded[label_size];
    set_padded_text(padded, stored, label_width);
    char word[label_size];
    set_padded_text(word, optimize_word, label_width);
    out->items.emplace_back(optimize_word);
    out->selected = compare_nocase(padded, word) == 0 ? 0 : -1;
    for (int32_t k = 0; k < layout_count(flexural); ++k) {
        char name[label_size];
        set_padded_text(name, layout_name(flexural, k), label_width);
        char text[cell_text_size];
        int32_t is_name = 0;
        label_cell_text(layout_name(flexural, k), label_width, text, &is_name);
        out->items.emplace_back(text);
        if (out->selected < 0 && compare_nocase(name, padded) == 0)
            out->selected = k + 1;
    }
}

void store_layout(int32_t row, bool flexural, const char* t)
{
    char padded[label_size];
    set_padded_text(padded, t, label_width);
    pad_text(padded, label_width);
    char word[label_size];
    set_padded_text(word, optimize_word, label_width);
    bool known = compare_nocase(padded, word) == 0;
    for (int32_t k = 0; !known && k < layout_count(flexural); ++k) {
        char name[label_size];
        set_padded_text(name, layout_name(flexural, k), label_width);
        known = compare_nocase(name, padded) == 0;
    }
    // A name that is no layout leaves the column as it was, without a message.
    if (known)
        std::memcpy(flexural ? fnd_beams[row].flexural_layout : fnd_beams[row].shear_layout, padded, label_size);
}

const sheet_column point_columns[] = {
    {"Label", 3, no_unit, "Point Label",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_points[r].label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         char padded[label_size];
         if (accept_label(t, r, fnd_point_count, point_label, label_width, padded))
             std::memcpy(fnd_points[r].label, padded, label_size);
     }},
    {"Z [%s]", 1, label_slot_lengths, "Point Plan Horizontal Coordinate",
     [](int32_t r, char* out, int32_t*) { exact_number_cell_text(fnd_points[r].z, out); },
     [](int32_t r, const char* t, int32_t*) { set_point_coordinates(r, typed_real(t), fnd_points[r].x); }},
    {"X [%s]", 1, label_slot_lengths, "Point Plan Vertical Coordinate",
     [](int32_t r, char* out, int32_t*) { exact_number_cell_text(fnd_points[r].x, out); },
     [](int32_t r, const char* t, int32_t*) { set_point_coordinates(r, fnd_points[r].z, typed_real(t)); }},
};

const sheet_column beam_columns[] = {
    {"Label", 3, no_unit, "Beam label",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_beams[r].label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t*) {
         char padded[label_size];
         if (accept_label(t, r, fnd_beam_count, beam_label, label_width, padded))
             std::memcpy(fnd_beams[r].label, padded, label_size);
     }},
    {"Start Point", 3, no_unit, "Beam starting point label",
     [](int32_t r, char* out, int32_t* name) { fnd_point_number_text(fnd_beams[r].start_point, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_fnd_point_number(&fnd_beams[r].start_point, t); }},
    {"End Point", 3, no_unit, "Beam ending point label",
     [](int32_t r, char* out, int32_t* name) { fnd_point_number_text(fnd_beams[r].end_point, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_fnd_point_number(&fnd_beams[r].end_point, t); }},
    {"Shape", 5, no_unit, "Beam shape",
     [](int32_t r, char* out, int32_t*) {
         int32_t ignored = 0;
         label_cell_text(fnd_beams[r].shape, label_width, out, &ignored);
     },
     [](int32_t r, const char* t, int32_t*) { store_shape_name(fnd_beams[r].shape, t); }},
    {"Material", 4, no_unit, "Beam material",
     [](int32_t r, char* out, int32_t* name) {
         material_cell_text(fnd_beams[r].material, fnd_beams[r].material_type, out, name);
     },
     [](int32_t r, const char* t, int32_t*) {
         store_material_of_type(&fnd_beams[r].material, fnd_beams[r].material_type, t);
     },
     [](int32_t r, cell_choices* out) { concrete_material_choices(fnd_beams[r].material, out); }},
    {"Design Rules", 4, no_unit, "Design Rules that will control redesign of the beam",
     [](int32_t r, char* out, int32_t* name) { design_rule_cell_text(fnd_beams[r].design_rule, out, name); },
     [](int32_t r, const char* t, int32_t*) { fnd_beams[r].design_rule = typed_design_rule(t); },
     [](int32_t r, cell_choices* out) { design_rule_choices(fnd_beams[r].design_rule, out); }},
    {"Flexural Layout", 4, no_unit, "Flexural rebar layout, no layout by default",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_beams[r].flexural_layout, label_width, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_layout(r, true, t); },
     [](int32_t r, cell_choices* out) { layout_choices(r, true, out); }},
    {"Shear Layout", 4, no_unit, "Shear rebar layout, no layout by default",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_beams[r].shear_layout, label_width, out, name); },
     [](int32_t r, const char* t, int32_t*) { store_layout(r, false, t); },
     [](int32_t r, cell_choices* out) { layout_choices(r, false, out); }},
};

const sheet_column slab_columns[] = {
    {"Label", 3, no_unit, "Slab Label",
     [](int32_t r, char* out, int32_t* name) { label_cell_text(fnd_slabs[r].label, label_width, out, name); },
     [](int32_t r, const char* t, int32_t* repaint) {
         char padded[label_size];
         if (accept_label(t, r, fnd_slab_count, slab_label, label_width, padded)) {
             std::memcpy(fnd_slabs[r].label, padded, label_size);
             *repaint = 2;
         }
     }},
    {"Thickness[%s]", 1, label_slot_dimensions, "Slab Thickness",
     [](int32_t r, char* out, int32_t*) { number_cell_text(fnd_slabs[r].thickness, out); },
     [](int32_t r, const char* t, int32_t*) {
         const double v = typed_real(t);
         if (v <= 0.0) {
             set_error_entry_text(t);
             error_id = error_not_positive;
             return;
         }
         fnd_slabs[r].thickness = v;
         copy_slab_to_plates(r, 0);
     }},
    {"Material", 4, no_unit, "Label for the Material Properties to be used",
     [](int32_t r, char* out, int32_t* name) {
         const int32_t m = fnd_slabs[r].material;
         if (m >= 0 && m < mat_conc_count)
             label_cell_text(mat_conc_data[m].label, label_width, out, name);
         else
             out[0] = '\0';
     },
     [](int32_t r, const char* t, int32_t*) {
         // Slabs are concrete: only a concrete material's row is a valid reference here.
         const int32_t found = find_row_by_label(t, mat_conc_count, concrete_label, label_width);
         if (found < 0) {
             set_error_entry_text(t);
             error_id = error_unknown_label;
             return;
         }
         fnd_slabs[r].material = found;
         copy_slab_to_plates(r, 1);
     },
     [](int32_t r, cell_choices* out) { concrete_material_choices(fnd_slabs[r].material, out); }},
};

const sheet_definition geometry_sheets[] = {
    define_sheet(30000, "Point Coordinates", "FND_POINTS_GRID_POPUP_MENU", 850, 0, point_columns, point_rows),
    define_sheet(30001, "Beams", "FND_BEAM_GRID_POPUP_MENU", 850, 0, beam_columns, beam_rows),
    define_sheet(30002, "Slabs", "FND_SLAB_GRID_POPUP_MENU", 905, -1, slab_columns, slab_rows),
};

} // namespace

const sheet_definition* fnd_geometry_sheet(int32_t table_id)
{
    for (const sheet_definition& s : geometry_sheets)
        if (s.table_id == table_id)
            return &s;
    return nullptr;
}
