// The seismic multipliers that load combinations apply to their seismic entries, and the entry
// prefixes that ask for them. Until the seismic settings carry these factors they hold the values
// of a model without a seismic code: no vertical factor, overstrength and redundancy 1.
#pragma once

#include <cstdint>

extern double seismic_vertical_factor;         // Sds-type vertical factor
extern double seismic_overstrength[2];         // first and second horizontal direction
extern double seismic_redundancy[2];

// kind 1 the vertical factor, 2 the overstrength, 3 the redundancy factor of horizontal direction
// `direction` (0 first, 1 second); any other kind, or a direction out of range, 1.
double seismic_factor_by_kind(int32_t kind, int32_t direction);

// Prefix tests of a combination entry text (case-sensitive). On a match each copies the 11
// characters behind its prefix ("Sds*", "Om*", "Rho*") and a terminator into code[12].
bool combination_sds_entry(const char* entry, char code[12]);
bool combination_omega_entry(const char* entry, char code[12]);            // "Om*EL..."
bool combination_rho_entry(const char* entry, char code[12]);              // "Rho*EL..."
bool combination_omega_spectral_entry(const char* entry, char code[12]);   // "Om*S" + X, Y or Z
bool combination_rho_spectral_entry(const char* entry, char code[12]);     // "Rho*S" + X, Y or Z
