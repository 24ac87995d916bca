// The shape database defaults file of the data folder: which database each material family's
// page opens on and which wood-product catalogue, kept between runs.
#pragma once

#include <cstddef>

// The file's path for the running product ("%s_dbtype_fnd.def" for the foundation program).
void dbtype_defaults_path(char* path, size_t size);

// Reads the file when it exists: each value present overrides the current one; a negative
// default of families 0-8 goes back to its built-in value, a database number beyond the table
// to its last entry, and a wood catalogue out of range to 0. A missing or unreadable file
// leaves every value alone.
void read_dbtype_defaults();

// The older positional form ("%s_dbtype.def", "%sdbtyp_2d.def" in the 2D program): a version
// number and ten defaults, read when the file exists.
void read_old_dbtyp_defaults();

// Writes every default as it stands (the wood-products family as -1, its catalogue apart),
// replacing the old file only once the new one is whole. False when it could not be written.
bool write_dbtype_defaults();
