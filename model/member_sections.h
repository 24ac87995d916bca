// Result sections along members: how many are shown, how many stations are computed between two
// shown sections, and how many stations a member carries in all.
#pragma once

#include <cstdint>

constexpr int32_t internal_section_choices = 9;

extern int32_t internal_section_count;  // 5 to 200, from the internal-sections choice
extern int32_t internal_sections;       // stations between two shown sections (k)
extern int32_t member_stations;         // n + (n - 1) k for n shown sections

// Recomputes the three counts from the running program's section choice and shown-section
// count, raising the choice (stored back) until the stations can hold every shown section.
void set_member_sections();
