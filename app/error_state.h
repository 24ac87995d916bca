// The pending error of a long operation: the string-table number of the first line of its
// message, 0 when there is none. Steps test it before they run; the owner of the user's request
// shows it.
#pragma once

#include <cstdint>

extern int32_t error_id;
