// The frame's title and the date and time texts of printouts.
#pragma once

#include "platform/windows.h"

#include <cstddef>

// "product - [model path]".
void set_frame_title();

// "Sept 3, 2010" and "12:05 AM" from a system time.
void format_date(const SYSTEMTIME& time, char* time_text, size_t time_size, char* date_text, size_t date_size);
