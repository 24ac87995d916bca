// Writing a default-value file of the data folder: the whole text goes to a temporary file beside
// it, which then replaces the file, so an interrupted write never leaves half a file.
#pragma once

#include <string>

// Line feeds become CR LF. A read-only mark on the old file is cleared first. False when the
// file could not be written; the old file is then untouched.
bool replace_default_file(const char* path, const std::string& text);
