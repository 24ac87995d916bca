// Floor numbers of the diaphragm entries when floors go away.
#pragma once

#include <cstdint>

// Lowers by one the floor of every diaphragm entry above `floor` (floors from 0).
void renumber_diaphragm_floors(int32_t floor);
