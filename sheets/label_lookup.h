// Finding a model item by the label the user typed.
#pragma once

#include <cstdint>

constexpr int32_t label_kind_member = 2;

// Finds the item of `kind` whose label equals `text` without regard to case once both are
// blank-padded to 32 characters (kind 2: members; in the foundation program its beams). Sets
// *row to its 0-based row, or -1 when there is none (also for kinds not kept here).
void find_label(int32_t kind, const char* text, int32_t* row);
