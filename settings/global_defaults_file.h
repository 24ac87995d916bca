// The global defaults file of the data folder ("%s_global_fnd.def", "%s_global_2d.def",
// "%s_global_3d_kz.def"): the Global Parameters a new model starts with, in kip-inch units.
#pragma once

#include <cstddef>
#include <string>

// The file's path for the running product.
void global_defaults_path(char* path, size_t size);

// The file's text for the current record.
std::string global_defaults_text();

// Writes the whole record; a file that cannot be written is skipped without a word.
void write_global_defaults();

// Reads the file of the running product into the record, dividing by the current unit factors;
// a missing file, block or section leaves the values as they are.
void read_global_defaults();
// The same from a text already in memory (line feeds only).
void read_global_defaults_text(const char* text);
