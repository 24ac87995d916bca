// The six link settings of an exchange file (which parts of it are merged into the base model).
#pragma once

#include <cstdint>

struct link_settings_record {
    int32_t flags[6];
};

// Sets all six link settings to 1.
void connection_flags_default(link_settings_record* settings);
