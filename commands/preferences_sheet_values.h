// What the Preferences pages make of the texts typed into their fields.
#pragma once

#include <cstddef>
#include <cstdint>

// Backup timing typed in whole minutes: above 60 or below 0 becomes 60; returns seconds.
int32_t backup_seconds(int32_t minutes);

// A label prefix: every blank removed and every letter upper-cased, cut to the field.
void clean_label_prefix(const char* typed, char* prefix, size_t size);

// The small rotation threshold: the absolute value of the typed number, at most 0.01.
double small_rotation_threshold(const char* typed);

// Initial sketch number: a number typed (or a text starting with "0") is taken, negative values
// as -1; a blank or a text that is no number gives -1 and sets *unset.
int32_t initial_sketch_number(const char* typed, int32_t* unset);

// A margin typed in inches as whole thousandths of an inch; 0 when the text is no number.
int32_t margin_thousandths(const char* typed);

// A typed real number in C notation, "." as the decimal point whatever the desktop locale; false
// when the text does not start with one.
bool typed_real(const char* typed, double* value);

// The row height that goes with a cell font of that point size.
int32_t row_height_for_points(int32_t points);

// The folder of a chosen file: the path up to and including its last separator ('\\' or '/').
void folder_of_file(const char* file, char* folder, size_t size);
