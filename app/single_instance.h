// One running program at a time for the whole product line: a named mutex that all four
// programs share, and the hand-over of a file named on the command line to the running frame
// through the per-user registry value "Click File" and message 32775.
#pragma once

#include "platform/windows.h"

#include <cstdint>

extern const char instance_mutex_name[];

// A path of this many characters or more is not handed over (nor opened at start-up).
constexpr size_t longest_command_path = 999;

// 1 when a frame of the product line exists: the path was handed to it (or, with no usable
// path, the frame was restored or the user told it runs); 0 when there is none.
int32_t forward_to_running_instance(const char* path);

// The hand-over's registry side: the running frame takes the path from "Click File" and deletes
// the value. Returns 1 when taken; 0 when the program's key cannot be opened and -1 when the
// value never came, both with the path empty.
int32_t take_click_file(char* path, size_t size);
