#include "core/warning_log.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/alloc_failure.h"
#include "core/error_catalogue.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "platform/windows.h"

warning_logs error_log_strings = {};

namespace {

constexpr char space_tag[] = "</space>";
constexpr int space_tag_length = sizeof space_tag - 1;
constexpr char too_many_notice[] = "Too Many Warning Messages - Other Messages Not Shown ...";

// The text cut and padded as the list stores it, the "</space>" tag resolved.
void make_entry_text(const char* text, char (&work)[warning_text_length + 1])
{
    std::strncpy(work, text, warning_text_length);
    work[warning_text_length] = '\0';
    pad_text(work, warning_text_length);
    if (std::strncmp(work, space_tag, space_tag_length) == 0) {
        std::memmove(work, work + space_tag_length, warning_text_length - space_tag_length);
        std::memset(work + warning_text_length - space_tag_length, ' ', space_tag_length);
    }
}

bool holds_entry(const warning_list& list, const char* entry)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (std::memcmp(list.entries[i], entry, warning_text_length) == 0)
            return true;
    return false;
}

std::string_view trimmed(std::string_view text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A string of the string table; false when it is missing (or empty).
bool load_message(int32_t number, std::string& out)
{
    char buffer[256];
    if (number < 0 || LoadString(nullptr, static_cast<UINT>(number), buffer, sizeof buffer) <= 0)
        return false;
    out = buffer;
    return true;
}

// 1034, 1036, 1084 and 1280: "item: first line" and, when it fits, " second line".
bool build_item_warning(int32_t number, std::string_view item, std::string& warning)
{
    std::string first_line;
    if (!load_message(number, first_line))
        return false;
    warning = std::string(trimmed(item)) + ": " + std::string(trimmed(first_line));
    std::string second_line;
    if (load_message(number + 1, second_line)) {
        std::string_view second = trimmed(second_line);
        if (warning.size() + 1 + second.size() <= warning_text_length)
            warning += " " + std::string(second);
    }
    return true;
}

// 2152: "first line: " and the second line formatted with the item, keeping its own blanks.
bool build_layout_warning(std::string_view item, std::string& warning)
{
    std::string first_line;
    if (!load_message(2152, first_line))
        return false;
    warning = trimmed(first_line);
    std::string item_text(trimmed(item));
    std::string formatted(item_text.size() + error_line_size, '\0');
    if (!format_error_line(2153, item_text.c_str(), nullptr, formatted.data(), formatted.size()))
        return true;
    std::string second(formatted.c_str());
    if (warning.size() + 1 + trimmed(second).size() <= warning_text_length)
        warning += ": " + second;
    return true;
}

}  // namespace

warning_list& current_warning_log()
{
    switch (product_variant) {
    case 0: return error_log_strings.floor;
    case 3: return error_log_strings.foundation;
    default: return error_log_strings.frame;
    }
}

int add_warning_message(const char* text)
{
    if (!text)
        return 0;
    // Work on a copy: callers pass texts they still use (and literals).
    char work[warning_text_length + 1];
    make_entry_text(text, work);

    warning_list& list = current_warning_log();
    if (list.count >= warning_log_capacity || holds_entry(list, work))
        return 0;
    if (list.count == warning_log_capacity - 1) {
        // The last slot tells the engineer that the log was cut off.
        std::strcpy(work, too_many_notice);
        pad_text(work, warning_text_length);
    }
    char* entry = static_cast<char*>(std::malloc(warning_text_length + 1));
    if (!entry)
        alloc_failure_exit("error_log_strings");
    std::memcpy(entry, work, warning_text_length + 1);
    list.entries[list.count++] = entry;
    return 1;
}

void add_resource_warning(int32_t number, const char* item)
{
    std::string_view item_text = item ? item : "0";
    std::string warning;
    bool built = false;
    switch (number) {
    case 1034:
    case 1036:
    case 1084:
    case 1280: built = build_item_warning(number, item_text, warning); break;
    case 2152: built = build_layout_warning(item_text, warning); break;
    default: return;
    }
    // Without its text the message stays an error, so it is not lost.
    if (!built)
        return;
    add_warning_message(warning.c_str());
    if (error_id == number)
        error_id = 0;
}

void clear_warning_log(warning_list& list)
{
    for (int32_t i = 0; i < list.count; ++i) {
        std::free(list.entries[i]);
        list.entries[i] = nullptr;
    }
    list.count = 0;
}

void clear_all_warning_logs()
{
    clear_warning_log(error_log_strings.floor);
    clear_warning_log(error_log_strings.frame);
    clear_warning_log(error_log_strings.foundation);
}
