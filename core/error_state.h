// The pending error of an operation. A failing step stores the string-table number of the first
// line of its message in `error_id` (with the insertion texts and the offending entry where the
// message names them), undoes what it began and returns; each caller tests `error_id` after a
// step and stops. Whoever owns the user's request shows it with show_error_dialog, which clears it.
#pragma once

#include <cstdint>

// 0 when no error is pending; message numbers are even, pairs from 1000 and from 2000.
extern int32_t error_id;

// The text of the entry that caused the error (a label typed into a cell, for instance); empty
// when there is none. The error dialog shows it once and empties it.
constexpr int32_t error_entry_text_size = 60;
extern char error_entry_text[error_entry_text_size];

// The insertion texts: the first line of a message takes both, in order; the second line takes
// the second alone.
// Either may be a file path (the read log's), so both hold a whole path.
constexpr int32_t error_arg_first_size = 1000;
constexpr int32_t error_arg_second_size = 1000;
struct error_args_record {
    char first[error_arg_first_size];
    char second[error_arg_second_size];
};
extern error_args_record error_args;

// Settings key "errorsound": the error dialog plays "ERRORWAV" when non-zero.
extern int32_t error_sound_enabled;

// Fills the insertion texts, cutting each to its field; null is taken as empty.
void set_error_args(const char* first, const char* second);
// Fills the entry text, cut to its field; null is taken as empty.
void set_error_entry_text(const char* text);
