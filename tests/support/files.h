// Whole files read and written as bytes, for tests that check what the program wrote or give it a
// file to read.
#pragma once

#include <string>

// The file's bytes; empty when it cannot be read.
std::string read_file(const std::string& path);

// Replaces the file with `bytes`; the folder must exist.
void write_file(const std::string& path, const std::string& bytes);
