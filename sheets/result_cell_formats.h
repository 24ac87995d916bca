// The conventions the frame programs' result cells share: unity checks, note rows, member
// locations, reaction markers and envelope lines.
#pragma once

#include <cstdint>

#include "sheets/result_cells.h"

// A unity check as "%5.3f" without its leading "0"; values above 9.999 show as 9.999.
void format_unity_check(double value, char* out, int32_t size);

// Families of the code-check tables, for their note texts.
enum check_family : int32_t { check_steel, check_wood, check_cold_formed, check_aluminum };
// The note of a stored check code in a family, or null when the code is no note there.
const char* code_check_note(check_family family, int32_t code);
// Writes a note into cell `column` (a label), empties every cell right of it up to `columns`, and
// returns 0: the row ends there with the note's blanks kept.
int32_t write_check_note(result_cell* cells, int32_t column, int32_t columns, const char* note);

// Location of 1-based station `station` along a member of `stations` stations: the clear length
// divided by (stations - 1) times (station - 1); 0 for a member of a single station.
double member_station_location(double clear_length, int32_t stations, int32_t station);

// Reaction components: a locked direction and a component that has no value print as words.
constexpr double locked_reaction_value = 1.2345e12;
constexpr double not_calculated_value = 1.234e-10;
void format_reaction_value(double value, char* out, int32_t size);

// Envelope tables: the even row of an item's pair is its maximum line.
inline bool envelope_maximum_line(int32_t row) { return row % 2 == 0; }
