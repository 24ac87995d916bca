#include "sheets/row_insert.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "files/fnd_point_insert.h"
#include "floor/column_stack_build.h"
#include "floor/floor_plans.h"
#include "floor/project_grid_labels.h"
#include "floor/project_grid_settings.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "floor/unique_labels.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/material_tables.h"
#include "model/wall_tables.h"
#include "results/design_cut_list.h"
#include "results/result_buffers.h"
#include "results/strip_design_cuts.h"
#include "settings/settings_values.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

constexpr int32_t error_cannot_insert = 1002;
constexpr int32_t error_limit = 1004;
constexpr int32_t error_all_points_used = 2180;
constexpr int32_t error_must_draw = 2266;

// Defaults are written in inches, kips and ksi and stored in the current units.
double length_in(double inches) { return inches / length_unit_factor; }
double dimension_in(double inches) { return inches / section_dimension_factor; }
double strength_ksi(double ksi) { return ksi / strength_unit_factor; }
double modulus_ksi(double ksi) { return ksi / modulus_unit_factor; }
double force_k(double kips) { return kips / units_factors[factor_slot_forces]; }
double pressure_ksf(double ksf) { return (ksf / 144.0) / area_load_unit_factor; }
double density_kcf(double kcf) { return (kcf / 1728.0) / density_unit_factor; }

// Moves rows i .. count-1 of a table one place down, highest first.
template <class Row>
void open_gap(Row* rows, int32_t count, int32_t i)
{
    for (int32_t k = count; k > i; --k)
        rows[k] = rows[k - 1];
}

// The first label pattern + n, n from `start`, that no row of the table holds (case ignored).
template <class Row>
void first_free_label(const char* pattern, int32_t start, const Row* rows, int32_t count, int32_t width, char* out)
{
    char candidate[96];
    char other[96];
    for (int32_t n = start;; ++n) {
        std::snprintf(candidate, sizeof candidate, pattern, n);
        pad_text(candidate, width);
        bool taken = false;
        for (int32_t k = 0; k < count && !taken; ++k) {
            std::snprintf(other, sizeof other, "%.*s", width, rows[k].label);
            pad_text(other, width);
            taken = compare_nocase(other, candidate) == 0;
        }
        if (!taken) {
            std::memcpy(out, candidate, static_cast<size_t>(width) + 1);
            return;
        }
    }
}

// A label taken by a material of any family.
bool material_label_taken(const char* padded)
{
    char other[label_size];
    auto held = [&](const char* label) {
        std::snprintf(other, sizeof other, "%.*s", label_size - 1, label);
        pad_text(other, label_size - 1);
        return compare_nocase(other, padded) == 0;
    };
    for (int32_t k = 0; k < mat_gen_count; ++k)
        if (held(mat_gen_data[k].label)) return true;
    for (int32_t k = 0; k < mat_hrstl_count; ++k)
        if (held(mat_hrstl_data[k].label)) return true;
    for (int32_t k = 0; k < mat_cfstl_count; ++k)
        if (held(mat_cfstl_data[k].label)) return true;
    for (int32_t k = 0; k < mat_nds_count; ++k)
        if (held(mat_nds_data[k].label)) return true;
    for (int32_t k = 0; k < mat_masonry_count; ++k)
        if (held(mat_masonry_data[k].label)) return true;
    for (int32_t k = 0; k < mat_conc_count; ++k)
        if (held(mat_conc_data[k].label)) return true;
    for (int32_t k = 0; k < mat_alum_count; ++k)
        if (held(mat_alum_data[k].label)) return true;
    return false;
}

void first_free_material_label(const char* pattern, int32_t start, char* out)
{
    char candidate[64];
    for (int32_t n = start;; ++n) {
        std::snprintf(candidate, sizeof candidate, pattern, n);
        pad_text(candidate, label_size - 1);
        if (!material_label_taken(candidate)) {
            std::memcpy(out, candidate, label_size);
            return;
        }
    }
}

void mark_model_changed()
{
    model_saved = 0;
    close_report_windows();
}

int32_t footing_count() { return fnd_footing_def_count; }

// The lowest point number from 1 that `blocked` leaves free; 0 when every point is taken.
template <class Blocked>
int32_t free_point(Blocked blocked)
{
    for (int32_t n = 1; n <= fnd_point_count; ++n)
        if (!blocked(n))
            return n;
    return 0;
}

// Every combined definition index (footings, piles, pile caps) at `from` or above gains one.
void shift_support_definitions(int32_t from)
{
    for (int32_t k = 0; k < fnd_point_support_count; ++k)
        if (fnd_point_supports[k].definition >= from)
            ++fnd_point_supports[k].definition;
}

// A point or line load goes into the working list of the current category at i, and into the whole
// table before the i-th entry of that category (appended when the category has no more).
template <class Load, class Init>
void insert_category_load(Load* working, int32_t& working_count, Load* table, int32_t& table_count,
                          int32_t category, int32_t i, bool copy_previous, Init init)
{
    open_gap(working, working_count, i);
    init(&working[i]);
    working[i].category = category;
    if (copy_previous && i > 0)
        working[i] = working[i - 1];
    ++working_count;
    int32_t position = table_count;
    int32_t seen = 0;
    for (int32_t k = 0; k < table_count; ++k)
        if (table[k].category == category && seen++ == i) {
            position = k;
            break;
        }
    open_gap(table, table_count, position);
    table[position] = working[i];
    ++table_count;
}

void insert_beam(int32_t i, bool copy_previous)
{
    open_gap(fnd_beams, fnd_beam_count, i);
    fnd_beam& beam = fnd_beams[i];
    init_fnd_member(&beam);
    std::snprintf(beam.shape, sizeof beam.shape, "%s", "CRECT8X8");
    pad_text(beam.shape, label_size - 1);
    if (copy_previous && i > 0)
        beam = fnd_beams[i - 1];
    ++fnd_beam_count;
    // The new row must not find its own copied label taken: label it blank first.
    std::memset(beam.label, ' ', label_size - 1);
    beam.label[label_size - 1] = '\0';
    char stem[settings_prefix_size + 1];
    std::snprintf(stem, sizeof stem, "%s", program_settings.fnd_beamprefix[0] ? program_settings.fnd_beamprefix : "M");
    char label[label_size];
    make_unique_label(label_kind_member, stem, i + 1, label);
    std::memcpy(beam.label, label, label_size);
    reset_member_results_slot(i);
}

void insert_support(int32_t i, bool copy_previous)
{
    const int32_t point = free_point([](int32_t n) {
        for (int32_t k = 0; k < fnd_point_support_count; ++k)
            if (fnd_point_supports[k].point == n)
                return true;
        return false;
    });
    if (point == 0) {
        error_id = error_all_points_used;
        return;
    }
    open_gap(fnd_point_supports, fnd_point_support_count, i);
    fnd_point_support& support = *init_point_support(&fnd_point_supports[i]);
    support.point = point;
    if (copy_previous && i > 0) {
        support = fnd_point_supports[i - 1];
        support.point = point;
    }
    ++fnd_point_support_count;
}

void insert_pedestal(int32_t i, bool copy_previous)
{
    const int32_t piles_from = footing_count();
    const int32_t caps_from = piles_from + fnd_pile_def_count;
    const int32_t point = free_point([piles_from, caps_from](int32_t n) {
        for (int32_t k = 0; k < fnd_pedestal_count; ++k)
            if (fnd_pedestals[k].point == n)
                return true;
        // Supports with a footing or a pile cap carry their own pedestal; piles and plain
        // supports do not block the point.
        for (int32_t k = 0; k < fnd_point_support_count; ++k) {
            const fnd_point_support& s = fnd_point_supports[k];
            if (s.point == n && s.definition >= 0 && (s.definition < piles_from || s.definition >= caps_from))
                return true;
        }
        return false;
    });
    if (point == 0) {
        error_id = error_all_points_used;
        return;
    }
    open_gap(fnd_pedestals, fnd_pedestal_count, i);
    fnd_pedestal& pedestal = fnd_pedestals[i];
    init_fnd_pedestal(&pedestal);
    pedestal.point = point;
    if (copy_previous && i > 0) {
        pedestal = fnd_pedestals[i - 1];
        pedestal.point = point;
    }
    ++fnd_pedestal_count;
}

// A new footing definition copies the row above; boundary records naming a row at or after it
// follow it down. The frame programs' definitions start thicker.
void insert_footing_row(footing_def* table, int32_t& count, boundary_record* codes, int32_t code_count,
                        double max_thickness_in, int32_t i)
{
    char label[footing_label_size];
    first_free_label("Footing %d", i + 1, table, count, label_size - 1, label);
    open_gap(table, count, i);
    footing_def& f = table[i];
    init_footing(&f);
    f.max_length = length_in(120);
    f.min_length = length_in(24);
    f.max_width = length_in(120);
    f.min_width = length_in(24);
    f.max_thickness = dimension_in(max_thickness_in);
    f.min_thickness = dimension_in(12);
    f.lw_increment = length_in(6);
    f.thick_increment = dimension_in(1);
    f.ped_x = dimension_in(12);
    f.ped_z = dimension_in(12);
    f.ped_height = dimension_in(24);
    f.allowable_bearing = pressure_ksf(2);
    f.overburden = pressure_ksf(0.1);
    f.friction_coeff = 0.3;
    if (i > 0)
        f = table[i - 1];
    std::memset(f.label, 0, sizeof f.label);
    std::memcpy(f.label, label, label_size);
    f.option_c = -1;
    ++count;
    for (int32_t k = 0; codes && k < code_count; ++k)
        if (codes[k].footing >= i)
            ++codes[k].footing;
}

void insert_footing(int32_t i)
{
    insert_footing_row(fnd_footing_defs, fnd_footing_def_count, fnd_boundary_codes, fnd_boundary_record_count, 12, i);
    shift_support_definitions(i);
}

void insert_concrete_material(int32_t i, bool copy_previous)
{
    char label[label_size];
    first_free_material_label("CONC%d", i + 1, label);
    open_gap(mat_conc_data, mat_conc_count, i);
    concrete_material& m = mat_conc_data[i];
    init_fnd_material(&m);
    m.elastic_modulus = modulus_ksi(3644);
    m.shear_modulus = modulus_ksi(1584);
    m.poisson = 0.15;
    m.thermal_coeff = units_selection.lengths > 1 ? 1.08 : 0.6;
    m.weight_density = density_kcf(0.145);
    m.fc = strength_ksi(4);
    m.fy_flexure = strength_ksi(60);
    m.fy_shear = strength_ksi(60);
    m.lambda = 1.0;
    if (copy_previous && i > 0)
        m = mat_conc_data[i - 1];
    m.trailing_index = -1;
    std::memcpy(m.label, label, label_size);
    ++mat_conc_count;
    shift_material_references(5, i);
}

void insert_pile(int32_t i)
{
    char label[label_size];
    first_free_label("Pile %d", i + 1, fnd_pile_defs, fnd_pile_def_count, label_size - 1, label);
    open_gap(fnd_pile_defs, fnd_pile_def_count, i);
    pile_def& p = fnd_pile_defs[i];
    init_pile(&p);
    p.shape = 0;
    p.diameter = dimension_in(12);
    p.embed = dimension_in(4);
    p.comp_capacity = force_k(60);
    p.ten_capacity = 0;
    p.shear_capacity = force_k(3);
    p.ten_stiffness = 0;
    if (i > 0)
        p = fnd_pile_defs[i - 1];
    std::memcpy(p.label, label, label_size);
    ++fnd_pile_def_count;
    shift_support_definitions(footing_count() + i);
    for (int32_t k = 0; k < fnd_pilecap_def_count; ++k)
        if (fnd_pilecap_defs[k].pile_def >= i)
            ++fnd_pilecap_defs[k].pile_def;
}

void insert_pile_cap(int32_t i)
{
    char label[label_size];
    first_free_label("Pile Cap %d", i + 1, fnd_pilecap_defs, fnd_pilecap_def_count, label_size - 1, label);
    open_gap(fnd_pilecap_defs, fnd_pilecap_def_count, i);
    pile_cap_def& c = *init_pile_cap(&fnd_pilecap_defs[i]);
    c.pile_spacing_factor = 3.0;
    c.edge_distance = dimension_in(15);
    c.thickness = dimension_in(12);
    c.location_tolerance = dimension_in(3);
    c.pile_count = 2;
    c.overburden = 0;
    c.ped_x = dimension_in(12);
    c.ped_z = dimension_in(12);
    c.ped_height = dimension_in(24);
    if (i > 0)
        c = fnd_pilecap_defs[i - 1];
    std::memcpy(c.label, label, label_size);
    ++fnd_pilecap_def_count;
    shift_support_definitions(footing_count() + fnd_pile_def_count + i);
}

void insert_retaining_wall_def(int32_t i)
{
    char label[label_size];
    first_free_label("Retaining %d", i + 1, fnd_retainwall_defs, fnd_retainwall_def_count, label_size - 1, label);
    open_gap(fnd_retainwall_defs, fnd_retainwall_def_count, i);
    retaining_wall_def& w = fnd_retainwall_defs[i];
    init_retaining_wall(&w);
    w.wall_thick = dimension_in(12);
    w.foot_thick = dimension_in(12);
    if (i > 0)
        w = fnd_retainwall_defs[i - 1];
    std::memcpy(w.label, label, label_size);
    ++fnd_retainwall_def_count;
    for (int32_t k = 0; k < fnd_retaining_wall_count; ++k)
        if (fnd_retainingwall_values[k].definition >= i)
            ++fnd_retainingwall_values[k].definition;
}

void insert_combination(int32_t i, bool copy_previous)
{
    char label[fnd_combination_label_size];
    first_free_label("Combination %d", i + 1, fnd_LC_data, fnd_LC_count, fnd_combination_label_size - 1, label);
    open_gap(fnd_LC_data, fnd_LC_count, i);
    fnd_load_combination& c = fnd_LC_data[i];
    init_fnd_load_combination(&c);
    c.sf = 1.0;
    if (copy_previous && i > 0)
        c = fnd_LC_data[i - 1];
    std::memcpy(c.label, label, fnd_combination_label_size);
    ++fnd_LC_count;
}

void insert_design_rule(int32_t i, bool copy_previous)
{
    char label[design_rule_label_size];
    first_free_label("R%d", i + 1, redesign_data, member_design_rule_count, label_size - 1, label);
    const bool appended = i >= member_design_rule_count;
    open_gap(redesign_data, member_design_rule_count, i);
    design_rule_record& rule = redesign_data[i];
    init_fnd_design_rules(&rule);
    rule.cover_top = rule.cover_bottom = rule.cover_side = dimension_in(1.5);
    rule.spacings[0] = dimension_in(18);  // slab top bars, max and min
    rule.spacings[1] = dimension_in(3);
    rule.spacings[2] = dimension_in(18);  // slab bottom bars
    rule.spacings[3] = dimension_in(3);
    rule.rebar_value_a = dimension_in(2);  // spacing increment
    rule.rebar_value_b = 0.0;              // slab side cover
    rule.rebar_value_c = dimension_in(1.5);  // pedestal bar cover
    rule.rebar_values[0] = rule.rebar_values[1] = strength_ksi(80);
    if (copy_previous && i > 0)
        rule = redesign_data[i - 1];
    std::memset(rule.label, 0, sizeof rule.label);
    std::memcpy(rule.label, label, label_size);
    ++member_design_rule_count;
    if (appended)
        return;
    auto raise = [i](int32_t& reference) {
        if (reference >= i)
            ++reference;
    };
    for (int32_t k = 0; k < fnd_beam_count; ++k)
        raise(fnd_beams[k].design_rule);
    for (int32_t k = 0; k < fnd_pedestal_count; ++k)
        raise(fnd_pedestals[k].design_rule);
    for (int32_t k = 0; k < fnd_footing_def_count; ++k)
        raise(fnd_footing_defs[k].design_rule);
    for (int32_t k = 0; k < fnd_pilecap_def_count; ++k)
        raise(fnd_pilecap_defs[k].design_rule);
    for (int32_t k = 0; k < fnd_strip_count; ++k) {
        raise(fnd_strips[k].design_rule);
        for (design_cut& cut : fnd_strip_cuts[k])
            raise(cut.design_rule);
    }
    for (design_cut& cut : free_design_cuts)
        raise(cut.design_rule);
}

// A project grid line of direction 0 (sheet 811) or 1 (sheet 812) at i: between two lines it
// halves the gap below, at the end it repeats the last location.
void insert_grid_line(int32_t direction, int32_t i)
{
    int32_t& count = direction == 0 ? pg_h_count : pg_v_count;
    auto* labels = direction == 0 ? pg_h_label : pg_v_label;
    double* locations = direction == 0 ? pg_h_location : pg_v_location;
    double* increments = direction == 0 ? pg_h_increment : pg_v_increment;
    char label[label_size] = {};
    if (i == 0) {
        int32_t n = 0;
        for (const char* c = grid_start_labels[direction]; *c && n < label_size - 1; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                label[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    } else {
        std::snprintf(label, sizeof label, "%s", labels[i - 1]);
        label[std::strcspn(label, ". ")] = '\0';
        next_free_grid_label(direction, label);
    }
    for (int32_t k = count; k > i; --k) {
        std::memcpy(labels[k], labels[k - 1], label_size);
        locations[k] = locations[k - 1];
        increments[k] = increments[k - 1];
    }
    double location = 0.0, increment = 0.0;
    if (i > 0 && i < count) {
        location = (locations[i - 1] + locations[i + 1]) / 2;
        increment = increments[i + 1] / 2;
        increments[i + 1] = locations[i + 1] - location;
    } else if (i > 0) {
        location = locations[i - 1];
    }
    locations[i] = location;
    increments[i] = increment;
    pad_text(label, label_size - 1);
    std::memcpy(labels[i], label, label_size);
    ++count;
    build_column_stacks();
}

// The new point lies one unit below and left of the smallest coordinates, never at positive ones.
void insert_point(int32_t i, int32_t row_count)
{
    double x = 0.0, z = 0.0;
    for (int32_t k = 0; k < fnd_point_count; ++k) {
        x = std::min(x, fnd_points[k].x);
        z = std::min(z, fnd_points[k].z);
    }
    const char* prefix = program_settings.fnd_jointprefix[0] ? program_settings.fnd_jointprefix : "N";
    insert_fnd_point(z - 1.0, x - 1.0, prefix, std::min(i, row_count), &fnd_point_count);
}

// Rows now in the table, for the capacity check.
int32_t rows_held(int32_t table_id, int32_t row_count)
{
    switch (table_id) {
    case 30000: return fnd_point_count;
    case 30001: return fnd_beam_count;
    case 30004: return std::max(cur_FNDpoint_load_count, fnd_point_load_count);
    case 30005: return std::max(cur_FNDline_load_count, fnd_line_load_count);
    case 30009: return fnd_point_support_count;
    case 697: case 30010: case 30013: case 30015: return fnd_footing_def_count;
    case 685: case 686: case 687: return footing_def_count;
    case 30011: return mat_conc_count;
    case 30012: return fnd_pedestal_count;
    case 30016: return fnd_pile_def_count;
    case 30017: case 30018: case 30019: return fnd_pilecap_def_count;
    case 30030: case 30031: case 30032: case 30033: case 30034: return fnd_retainwall_def_count;
    case 696: return fnd_LC_count;
    case 30124: case 30125: return member_design_rule_count;
    case 811: return pg_h_count;
    case 812: return pg_v_count;
    default: return row_count;
    }
}

} // namespace

int32_t sheet_insert_capacity(int32_t table_id)
{
    // Of the frame programs' tables only the footing definition pages add rows here.
    if (product_variant != 3)
        return table_id >= 685 && table_id <= 687 ? fnd_definition_capacity : 0;
    switch (table_id) {
    case 30000: return 5000;
    case 30001: return 3000;
    case 30004: return fnd_point_load_capacity;
    case 30005: return fnd_line_load_capacity;
    case 30009: return 1000;
    case 697: case 30010: case 30013: case 30015: return 500;
    case 30011: return 500;
    case 30012: return 1000;
    case 30016: return 500;
    case 30017: case 30018: case 30019: return 500;
    case 30030: case 30031: case 30032: case 30033: case 30034: return 500;
    case 696: return 4995;
    case 30124: case 30125: return 500;
    case 811: case 812: return grid_line_capacity;
    default: return 0;
    }
}

void addline(int32_t copy_previous, grid_def* sheet, int32_t row, int32_t row_count, int32_t below)
{
    error_id = 0;
    if (!sheet)
        return;
    const int32_t table = sheet->table_id;
    const int32_t capacity = sheet_insert_capacity(table);
    if (rows_held(table, row_count) + 1 > capacity) {
        if (capacity == 0)
            error_id = product_variant == 3 ? error_must_draw : error_cannot_insert;
        else
            error_id = error_limit;
        return;
    }
    switch (table) {
    case 30000: case 30001: case 30004: case 30005: case 30009: case 30012: case 30016: case 30017: case 30018:
    case 30019: case 30030: case 30031: case 30032: case 30033: case 30034:
        mark_model_changed();
        break;
    case 685: case 686: case 687: case 697: case 30010: case 30013: case 30015:
        close_report_windows();
        break;
    default:
        break;
    }
    int32_t i = below ? row + 1 : row;
    if (i < 0 || row_count == 0)
        i = 0;
    const bool copy = copy_previous != 0;
    switch (table) {
    case 30000: insert_point(i, row_count); break;
    case 30001: insert_beam(i, copy); break;
    case 30004:
        insert_category_load(cur_FNDpoint_loads, cur_FNDpoint_load_count, fnd_point_loads, fnd_point_load_count,
                             cur_point_load_category, i, copy, init_fnd_point_load);
        break;
    case 30005:
        insert_category_load(cur_FNDline_loads, cur_FNDline_load_count, fnd_line_loads, fnd_line_load_count,
                             cur_line_load_category, i, copy, [](fnd_line_load* load) {
                                 init_fnd_line_load(load);
                                 load->start_magnitude = load->end_magnitude = 0.0;
                             });
        break;
    case 30009: insert_support(i, copy); break;
    case 697: case 30010: case 30013: case 30015: insert_footing(i); break;
    case 685: case 686: case 687:
        insert_footing_row(footing_defs, footing_def_count, boundary_codes, boundary_record_count, 24, i);
        break;
    case 30011: insert_concrete_material(i, copy); break;
    case 30012: insert_pedestal(i, copy); break;
    case 30016: insert_pile(i); break;
    case 30017: case 30018: case 30019: insert_pile_cap(i); break;
    case 30030: case 30031: case 30032: case 30033: case 30034: insert_retaining_wall_def(i); break;
    case 696: insert_combination(i, copy); break;
    case 30124: case 30125: insert_design_rule(i, copy); break;
    case 811: insert_grid_line(0, i); break;
    case 812: insert_grid_line(1, i); break;
    default: error_id = product_variant == 3 ? error_must_draw : error_cannot_insert; break;
    }
}

void shift_material_references(int32_t family, int32_t index)
{
    auto raise = [index](int32_t& reference) {
        if (reference >= index)
            ++reference;
    };
    section_set_record* sets = nullptr;
    int32_t set_count = 0;
    switch (family) {
    case 0: sets = GEN_section_set_data; set_count = GEN_section_set_count; break;
    case 1: sets = HR_section_set_data; set_count = HR_section_set_count; break;
    case 2: sets = CF_section_set_data; set_count = CF_section_set_count; break;
    case 3: sets = NDS_section_set_data; set_count = NDS_section_set_count; break;
    case 5: sets = CONC_section_set_data; set_count = CONC_section_set_count; break;
    case 6: sets = AL_section_set_data; set_count = AL_section_set_count; break;
    default: break;
    }
    for (int32_t k = 0; sets && k < set_count; ++k)
        raise(sets[k].ints_after_family[2]);
    for (int32_t k = 0; bm_data && k < member_count; ++k)
        if (bm_data[k].material_type == family)
            raise(bm_data[k].material);
    for (int32_t k = 0; plate_data && k < plate_count; ++k)
        if (plate_data[k].material_type == family)
            raise(plate_data[k].material);
    for (int32_t k = 0; wallPanel && k < wall_panel_count; ++k)
        if (wallPanel[k].material_type == family)
            raise(wallPanel[k].material_index);
    for (int32_t k = 0; solid_data && k < solid_count; ++k)
        if (solid_data[k].material_type == family)
            raise(solid_data[k].material);
    for (int32_t f = 0; f < floor_count; ++f) {
        floor_plan* plan = floor_plan_table[f];
        if (!plan)
            continue;
        for (int32_t k = 0; k < plan->beam_count; ++k)
            if (plan->beams[k].material_type == family)
                raise(plan->beams[k].material_index);
        for (int32_t k = 0; k < plan->column_count; ++k)
            if (plan->columns[k].material_type == family)
                raise(plan->columns[k].material_index);
    }
    if (family != 5)
        return;
    for (int32_t k = 0; k < fnd_beam_count; ++k)
        raise(fnd_beams[k].material);
    for (int32_t k = 0; k < fnd_slab_count; ++k)
        raise(fnd_slabs[k].material);
    for (int32_t k = 0; k < fnd_pedestal_count; ++k)
        raise(fnd_pedestals[k].material);
    for (int32_t k = 0; k < fnd_footing_def_count; ++k)
        raise(fnd_footing_defs[k].material);
    for (int32_t k = 0; k < fnd_pilecap_def_count; ++k)
        raise(fnd_pilecap_defs[k].material);
    for (int32_t k = 0; k < fnd_retaining_wall_count; ++k)
        raise(fnd_retainingwall_values[k].material);
}
