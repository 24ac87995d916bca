// A length written for drawings: with fractions shown, whole inches and the nearest eighth;
// otherwise the number as the spreadsheets show it.
#pragma once

#include <string>

// mode 1: a section dimension (inches when fractions are shown).
std::string format_length_fraction(double value, int mode);
