// The detail report of the retaining wall named by the current detail request.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Draws the report between left and right from top; stores the y below it in *height and returns
// it. A wall row or definition that is negative draws nothing and leaves *height unchanged; a
// design code other than the ACI 318 editions, a model without solved service and strength
// combinations, or intersecting walls draw only their message and give 500.
int32_t retaining_wall_detail_report(HDC dc, int32_t* height, int32_t left, int32_t top, int32_t right);

// The report header of the pile cap report, leaving y on its first rule.
void detail_title_block(HDC dc, const char* title, int32_t mode, int32_t left, int32_t right, int32_t* y);
