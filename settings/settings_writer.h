// Writing the settings file back.
#pragma once

#include <string>
#include <vector>

// The key=value lines of the current settings in the order the file keeps them, without the
// section line.
std::vector<std::string> settings_file_lines();

// Writes the section line and every setting into the settings file of the data folder. Lines of
// the old file under its section line that name no written key (switches a user added by hand)
// are kept after them. The file is written under a temporary name and renamed over the old one,
// so a failed write leaves the old file; then "Can't Write INI File!!" is shown.
void write_settings_file();
