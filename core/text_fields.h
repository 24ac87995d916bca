// Fixed-width, blank-padded text fields: padding, trimming, blank tests and label comparison.
// "Blank" always means the character 32; trimming never touches tabs or other white space.
#pragma once

// A label: 32 characters, left-aligned and blank-padded, plus the terminator.
constexpr int label_length = 32;
// Size of the shared buffer that trim_copy returns.
constexpr int trim_buffer_size = 1000;

// Removes leading blanks, appends blanks up to `width` characters and ends the text there (a
// longer text is cut). The buffer must hold width + 1 bytes. Returns the new length.
int pad_text(char* text, int width);

// Mode 1 removes leading blanks, mode 2 trailing blanks; other modes do nothing. An all-blank
// text becomes empty.
void trim_text(char* text, int mode);

// Removes trailing blanks; an all-blank text becomes empty.
void trim_right(char* text);

// Copies the text into the shared trim buffer (at most 999 characters) and trims the copy: mode 0
// leading blanks, mode 1 trailing blanks, mode 2 both. Returns the buffer, which the next call
// overwrites. A null text gives an empty buffer.
char* trim_copy(const char* text, int mode);

// trim_copy's trimming (same modes) done on the text itself.
void trim_in_place(char* text, int mode);

// Index of the first non-blank character with all_blank 0; for an empty or all-blank text
// all_blank 1 and index 0. Either out pointer may be null.
void find_first_nonblank(const char* text, int* all_blank, int* index);

// 1 when the text is empty or all blank, else 0. The optional out value gets the index of the
// first non-blank character (the length for an all-blank text).
int is_blank_text(const char* text, int* first_nonblank = nullptr);

// 1 when any of the first `length` characters of a field (not necessarily terminated) is not a
// blank, else 0.
int is_nonblank(const char* field, int length);

// n - 1 blanks followed by a terminator (nothing for n < 1).
void fill_blanks(char* buffer, int n);

// 1 when the text is a plausible number: only digits, '.', '+', '-', 'E', 'e', with at most one
// '.', one '+', one '-' and one exponent letter, in any order. The empty text counts as a number.
int is_number_text(const char* text);

// Compares two texts without regard to case (ASCII letters only, whatever the locale), like
// strcmp: negative, 0 or positive.
int compare_nocase(const char* a, const char* b);

// 1 when two labels are equal without regard to case once leading and trailing blanks are cut
// (so "ab" equals "AB" padded to 32 characters), else 0. Null counts as the empty label.
int labels_equal(const char* a, const char* b);
