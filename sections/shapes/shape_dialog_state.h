// What the shape dialogs (Shape Selection, Edit Shape, Add Shape) and their callers share for
// the whole run: the shape name handed in and chosen, the family, type and database shown, the
// default databases, and the working values of the shape being edited.
#pragma once

#include <cstdint>

constexpr int32_t shape_select_name_size = 41;    // 40 characters and the terminator
constexpr int32_t material_family_count = 10;     // general ... online
constexpr int32_t shape_prop_count = 24;

// Caller interface.
extern char shape_select_name[shape_select_name_size];   // in: the current name; out: the choice, padded to 32
extern int32_t shape_select_mode;            // 1 store (choice to shape_select_name), 0 browse
extern int32_t shape_select_family;          // family the caller requires, -1 for any
extern int32_t shape_select_result_family;   // family of the chosen shape
extern int32_t shape_select_products;        // 1 asks for the steel and wood products tabs
extern int32_t shape_select_list_family;     // family used to match design-list names
extern char browsed_shape_name[shape_select_name_size];

// Dialog state kept between openings.
extern int32_t cur_shape_family;
extern int32_t cur_shape_type;
extern int32_t cur_shape_db;
extern int32_t cur_wood_catalog;
extern int32_t cur_shape_tab;
extern int32_t alum_cs_arrangement;          // 0 single, 1 back to back, 2 front to front
extern int32_t default_shape_db[material_family_count];
extern int32_t default_wood_catalog;
extern char edit_shape_name[shape_select_name_size];
extern int32_t edit_shape_name_changed;

// The Edit Shape dialog's shape.
extern int32_t current_shape_index;                 // -1 until found
extern double shape_edit_copy[shape_prop_count];    // working values, props layout
extern double shape_calc_props[shape_prop_count];   // what the calculator gave

// The built-in default database of a family (0 general, 5 AISC, 20 AISI 2007, ...), -1 for
// masonry and for family 9, which has none.
int32_t builtin_default_shape_db(int32_t family);

// default_shape_db of families 0-8 to their built-in values (family 9 untouched) and the wood
// catalogue to 0, as a new model starts.
void set_builtin_shape_db_defaults();

// The Shape Selection dialog ends (OK or Cancel): it no longer requires a family.
void end_shape_selection();

// The Edit Shape dialog opens on a shape: not found yet, working values zeroed.
void begin_shape_edit();
