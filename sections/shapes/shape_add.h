// Adding a shape to the shape records and taking one out: the checks a new general shape must
// pass, the cap on the number of shapes, and the removal of a shape from the model and the
// records. The dialogs that call these show the errors they leave in error_id.
#pragma once

#include <cstdint>

#include "sections/shapes/edit_shape_fields.h"

constexpr int32_t general_shape_value_count = 13;
constexpr int32_t shape_count_limit = 50000;

// The thirteen general-shape boxes in the input order of the shape calculator: area, Iyy, Izz,
// J, dy_top, dy_bot, dz_top, dz_bot, maximum thickness and the four shear-area factors, scaled
// to inches by f (inches per section-dimension unit) and its powers; a factor above 1 is 1.
void read_general_shape_values(const field_text_source& text_of, double f, double* values);

// The first n of the thirteen general-shape values must be positive (1108, the value in the
// section-dimension unit as entry). 1 when accepted, else 0.
int32_t check_new_shape_values(const double* values, int32_t n, double f);

// The name, padded to 32 into padded_name (33 characters), must not be blank (1118), a
// double-section name (2182), a shape or a design list (1110). 1 when accepted, else 0.
int32_t check_new_shape_name(const char* typed_name, char* padded_name);

// Called once shape_count was raised for a new shape: at the limit the raise is taken back and
// error 1114 is left ("Calc && Save"); 0 then, else 1.
int32_t shape_count_guard();

// Writes the shape at shape_count: its name, the database, cur_shape_type, cur_shape_family and
// the 24 values of shape_calc_props; marks the shapes and database `modified_db` changed.
void store_shape_row(const char* name, int32_t db_index, int32_t modified_db);

// Takes the shape of that name out: every model field naming it becomes blank and the records
// after it move up. 0 with error 1242 when there is no such shape.
int32_t delete_shape(const char* name);
