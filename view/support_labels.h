// The text a support's boundary code is shown as.
#pragma once

#include <cstdint>

// Writes code and spring value as typed back: "" free, "Fixed", "S<k>", "Reaction", "CS<k>",
// "TS<k>", "Slave<joint label>", "Story <n>" (code 1000 + n); other codes leave `text` as it is.
// `text` holds at least 64 bytes.
void format_support_label(int32_t code, double value, char* text);
