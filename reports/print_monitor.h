// The print monitor's own printer settings.
#pragma once

#include <cstdint>

struct print_monitor_record {
    uint8_t devmode[156];   // the device mode saved by the print monitor; zero until it saves one
    int32_t landscape;      // 1 landscape, 0 portrait
};

extern print_monitor_record print_monitor_state;
