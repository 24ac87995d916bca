// How the mesher's loops stop when the user cancels: an integer status is thrown and caught at
// the mesher's entry.
#pragma once

#include <cstdint>

constexpr int32_t mesher_cancelled_status = 101;

// Steps the progress interface by 0 units; throws mesher_cancelled_status when the user cancelled.
int32_t mesher_check_cancel();
[[noreturn]] void throw_mesher_status(int32_t code);
