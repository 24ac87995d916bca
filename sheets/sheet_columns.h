// What one input sheet is made of: its descriptor fields and, per column, the header pattern,
// kind, help line, cell text, choices and commit. Each sheet family keeps its own table of these;
// the cell operations of sheet_cells.h dispatch to them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Error identifiers of refused cells (the string-table pairs of the error dialog).
constexpr int32_t error_blank_label = 1006;
constexpr int32_t error_label_used = 1008;
constexpr int32_t error_unknown_label = 1010;
constexpr int32_t error_not_positive = 1014;
constexpr int32_t error_point_has_support = 1018;
constexpr int32_t error_bad_direction = 1042;
constexpr int32_t error_bad_shape = 1084;
constexpr int32_t error_max_below_min = 2196;
// Reported like a refusal, but the value stays stored (the material may be anisotropic).
constexpr int32_t notice_shear_modulus_mismatch = 1164;

constexpr int32_t cell_text_size = 200;
constexpr int32_t no_unit = -1;

struct cell_choices {
    std::vector<std::string> items;
    int32_t selected = -1;
};

struct sheet_column {
    const char* header;        // "%s" takes the unit label of unit_slot
    int32_t kind;              // column kind code
    int32_t unit_slot;         // units_labels slot of the column's quantity, or no_unit
    const char* help;          // status-line sentence; null for none
    // Writes the cell text of the record; sets *is_name for labels and names. A check-box column
    // (kind 6) writes "1" or "0" and stores from "1" or "0".
    void (*text)(int32_t row, char* out, int32_t* is_name);
    // Checks and stores t; sets error_id on refusal (record unchanged) and *repaint (0, 1, 2).
    void (*commit)(int32_t row, const char* t, int32_t* repaint);
    void (*choices)(int32_t row, cell_choices* out) = nullptr;
    int32_t unit_slot_2 = no_unit;  // a second unit after the first ("%s,%s")
    bool (*greyed)(int32_t row) = nullptr;  // the cell is drawn grey
    const char* (*help_now)() = nullptr;    // a help line that depends on the state; over `help`
    const char* unit_text = nullptr;        // a unit that no unit slot holds ("deg")
    const char* (*header_now)() = nullptr;  // a header pattern that depends on the state; over `header`
    const char* (*unit_now)() = nullptr;    // the help line's unit part when it is not the header's
    const char* (*help_of_row)(int32_t row) = nullptr;  // a help line that tells about the row; over `help`
};

struct sheet_definition {
    int32_t table_id;
    const char* title;
    const char* popup_menu;
    int32_t toolbar_id;
    int32_t qualifier;
    const sheet_column* columns;
    int32_t column_count;
    int32_t (*row_count)();
    void (*accepted)() = nullptr;  // runs after every accepted commit of the sheet
};

template <int32_t N>
constexpr sheet_definition define_sheet(int32_t id, const char* title, const char* popup, int32_t toolbar,
                                        int32_t qualifier, const sheet_column (&columns)[N], int32_t (*rows)(),
                                        void (*accepted)() = nullptr)
{
    return {id, title, popup, toolbar, qualifier, columns, N, rows, accepted};
}

// The sheet families; each returns null for a table id that is not its own.
const sheet_definition* fnd_geometry_sheet(int32_t table_id);
const sheet_definition* fnd_load_sheet(int32_t table_id);
const sheet_definition* fnd_support_sheet(int32_t table_id);
const sheet_definition* fnd_footing_sheet(int32_t table_id);
const sheet_definition* fnd_combination_sheet(int32_t table_id);
const sheet_definition* fnd_pile_sheet(int32_t table_id);
const sheet_definition* fnd_rebar_sheet(int32_t table_id);
const sheet_definition* fnd_slab_design_sheet(int32_t table_id);
const sheet_definition* concrete_material_sheet(int32_t table_id);
const sheet_definition* fnd_retaining_wall_sheet(int32_t table_id);
const sheet_definition* design_rule_sheet(int32_t table_id);

// The definition of a table id among all families, or null.
const sheet_definition* find_sheet_definition(int32_t table_id);

// Shared display rules.
void label_cell_text(const char* label, int32_t width, char* out, int32_t* is_name);
void number_cell_text(double v, char* out);
void exact_number_cell_text(double v, char* out);
void blank_number_cell_text(double v, double blank_value, char* out);

// Number cells that must be positive or not negative refuse a value outside with 1014, the typed
// text as the entry in question.
enum class sign_rule { any, not_negative, positive };
bool sign_allowed(double v, sign_rule rule, const char* t);

// The text read as the C library reads numbers: text that is no number reads as 0.
double typed_real(const char* t);
int32_t typed_whole(const char* t);

// The one label rule of every label commit: leading blanks dropped, padded to `width`; blank is
// refused with 1006, a label equal without regard to case to another row's (label_of, rows rows)
// with 1008 and the typed text as the entry in question. On success `padded` holds the text to
// store (width + 1 bytes) and true is returned.
bool accept_label(const char* t, int32_t row, int32_t rows, const char* (*label_of)(int32_t), int32_t width,
                  char* padded);

// A foundation point by its number (from 1): its label as the cell text (nothing for a number
// outside the table), and the number of the point the typed label names (1010 when none does).
void fnd_point_number_text(int32_t number, char* out, int32_t* is_name);
void store_fnd_point_number(int32_t* field, const char* t);

// The foundation point (number from 1) the typed label names; 0 with 1006 for a blank text or
// 1010 (the text as the entry in question) for a label no point has.
int32_t typed_fnd_point(const char* t);

// Shape name cells: the text padded to 32 is stored in `field` (33 bytes) when it names a shape;
// 1006 for a blank text, 1084 for no shape.
void store_shape_name(char* field, const char* t);

// Material cells of a member of one family: its label as the cell text; a typed label stored in
// `index` only when it names a material of `type` (anything else changes nothing, silently).
void material_cell_text(int32_t index, int32_t type, char* out, int32_t* is_name);
void store_material_of_type(int32_t* index, int32_t type, const char* t);

// The concrete materials as a list, `selected` chosen.
void concrete_material_choices(int32_t selected, cell_choices* out);

// Design rule cells: "Default" for a negative or unknown rule, else the rule's label; the typed
// label's rule, -1 (default) when it names none; the list "Default" and every rule.
void design_rule_cell_text(int32_t rule, char* out, int32_t* is_name);
int32_t typed_design_rule(const char* t);
void design_rule_choices(int32_t rule, cell_choices* out);

// An angle in degrees brought into -limit..limit by whole turns of `limit`; 0 for no finite number.
double reduced_angle(double degrees, double limit);

// Row of the first label among `rows` equal to t (padded to `width`, case ignored), or -1.
int32_t find_row_by_label(const char* t, int32_t rows, const char* (*label_of)(int32_t), int32_t width);

// The label of a design rule row, on every design rule page: another rule's label (case ignored)
// is refused as an invalid label (1010), a blank one with 1006.
void design_rule_label_text(int32_t row, char* out, int32_t* is_name);
void store_design_rule_label(int32_t row, const char* t, int32_t* repaint);
