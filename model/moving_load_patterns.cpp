#include "model/moving_load_patterns.h"

std::vector<moving_load_pattern> moving_load_patterns;
std::vector<moving_load_row> moving_load_rows;
