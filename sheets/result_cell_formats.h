// The conventions the frame programs' result cells share: unity checks, note rows, member
// locations, reaction markers and envelope lines.
#pragma once

#include <cstdint>

#include "sheets/result_cells.h"
#include "sheets/result_tables.h"

// A unity check as "%5.3f" without its leading "0"; values above 9.999 show as 9.999.
void format_unity_check(double value, char* out, int32_t size);

// Families of the code-check tables, for their note texts.
enum check_family : int32_t { check_steel, check_wood, check_cold_formed, check_aluminum };
// The note of a stored check code in a family, or null when the code is no note there. The
// P-Delta notes of the steel tables (900, 910) name the family of `steel_code`.
const char* code_check_note(check_family family, int32_t code, int32_t steel_code = 0);
// A stored code check into cell `column`: a note code of the family ends the row with its note
// (result 0, as write_check_note); any other value shows as a unity check (result 1).
int32_t format_code_check(check_family family, double value, int32_t steel_code, result_cell* cells, int32_t column,
                          int32_t columns);
// The four-character name of governing equation 1-8 of the steel tables; empty for others.
void governing_equation_name(int32_t equation, char* out, int32_t size);
// The single bending value of the 2D layouts: the y-y value of a member rotated exactly 90 or
// 270 degrees in the 2D program, else the z-z value.
double two_d_bending_value(int32_t member, double zz, double yy);
// An enveloped check shows its overstrength values (its combination marked "*") when the
// member's seismic checks apply and the overstrength check exceeds the ordinary by 1e-6 or more.
bool overstrength_governs(int32_t member, double ordinary, double overstrength);
// A combination number with the program its record came from: "(FL)" for the floor program's
// (source 0) outside the floor program, "(3D)" for the 3D program's (source 2) outside it.
void format_combination_source(int32_t combination, int32_t source, char* out, int32_t size);
// Per-combination tables name their item on every row listed by combination, only on the item's
// first row (its group start) listed by item.
bool item_label_shown(const result_grid_def& def, int32_t row);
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
