// The units default file of the data folder: the unit choices that File New starts from,
// written by the units dialog and read at start-up and for File New.
#pragma once

#include <cstddef>
#include <string>

// "<data folder>_units_fnd.def" in the foundation program, "_units_2d.def" in the 2D frame
// program, "_units_3d_kz.def" in the floor and 3D frame programs.
void units_defaults_path(char* path, size_t size);

// The file's text for the current choices (line feeds; the writer makes them CR LF).
std::string units_defaults_text();

// Writes the file through a temporary file beside it; false when it could not be written, the
// old file then untouched.
bool write_units_defaults();

// Reads the file into units_selection and display_fractions: each section present and in range
// replaces its field; a missing or out-of-range one keeps the current value. A file without the
// [UNITS] frame changes nothing. When consistent_units ends up set, the kip-inch set is applied.
void read_units_defaults();
