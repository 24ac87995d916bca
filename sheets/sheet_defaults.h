// "Save As Defaults" of the input sheets: the rows of a sheet's table written as the default file
// of the data folder that new models start from.
#pragma once

#include <cstdint>
#include <string>

// Writes the default file of the table's sheet; 0 when the table has no default file or the file
// could not be written (the old file then stays as it was), 1 when written.
int32_t save_grid_defaults(int32_t table_id);

// The texts the files hold, values in inches, kips and ksi.
std::string footing_defaults_text();
std::string pile_defaults_text();
std::string pile_cap_defaults_text();
std::string retaining_wall_defaults_text();
