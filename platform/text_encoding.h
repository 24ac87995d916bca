// Text in files and on the program's side is Windows-1252; Pango and the desktop speak UTF-8.
#pragma once

#include <string>
#include <string_view>

// Every byte maps to one character; the five bytes that code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same value, as the original does.
std::string cp1252_to_utf8(std::string_view text);

// Appends one character (below U+10000) as UTF-8.
void append_utf8(std::string& out, char32_t c);

// Characters without a Windows-1252 byte, and malformed UTF-8, become '?'.
std::string utf8_to_cp1252(std::string_view text);

// File names: the program's are Windows-1252, the disk's UTF-8. A name read from the disk that
// is not UTF-8 (written by an older program in a single-byte set) is kept byte for byte.
std::string plat_disk_name(std::string_view program_name);
std::string plat_program_name(std::string_view disk_name);
