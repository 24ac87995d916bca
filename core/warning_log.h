// The warning log: texts that solutions, designs and file readers leave for the engineer to read
// afterwards. There is one list per product family, chosen by product_variant at each call.
#pragma once

#include <cstdint>

constexpr int32_t warning_log_capacity = 1000;
// Every entry is exactly this many characters, blank-padded, plus the terminator.
constexpr int warning_text_length = 255;

// Entries in order of arrival; each is a separate std::malloc block of warning_text_length + 1
// bytes that the list owns.
struct warning_list {
    char* entries[warning_log_capacity];
    int32_t count;
};

struct warning_logs {
    warning_list floor;       // product variant 0
    warning_list frame;       // product variants 1 and 2
    warning_list foundation;  // product variant 3
};

extern warning_logs error_log_strings;

// The list of the running program.
warning_list& current_warning_log();

// Stores a text in the running program's list (cut to 255 characters and padded; a leading
// "</space>" tag keeps the blanks behind it). Returns non-zero when stored, 0 when refused as a
// duplicate, because the list is full, or for a null text. The caller's text is not changed.
int add_warning_message(const char* text);

// Builds a warning from string-table message `number` (1034, 1036, 1084, 1280 or 2152; others
// do nothing) about an item (null gives "0"), stores it, and clears error_id when it names the
// same message: the warning then replaces the error dialog.
void add_resource_warning(int32_t number, const char* item);

// Frees every entry of one list, or of all three, and sets the counts to 0.
void clear_warning_log(warning_list& list);
void clear_all_warning_logs();
