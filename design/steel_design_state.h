// State the steel design driver keeps between its checks.
#pragma once

#include <cstdint>

// 0, 1 or 2: set by the steel design driver and read by its checks.
extern int32_t steel_design_sign_state;
