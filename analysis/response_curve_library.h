// The response spectra the dynamics dialog offers: the built-in design spectra, then those of the
// spectra library file.
#pragma once

#include <cstdint>

constexpr int32_t spectra_capacity = 50;
constexpr int32_t spectrum_name_size = 81;

// Names by spectrum number less one.
extern char spectra_names[spectra_capacity][spectrum_name_size];

// Fills spectra_names and sets *count. Only the built-in spectra are known so far; the library
// file's entries come with the response-spectrum analysis.
void read_spectra_library(int32_t* count);
