// The detail report page of one element, drawn on a detail window's bitmap or a printer page.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Draws the page of the element named by the current detail request and stores the height it
// drew in *page_height. left, top and right bound the printable area (all 0 on screen).
int32_t detail_report_page(HDC hdc, int32_t* page_height, int32_t left, int32_t top, int32_t right);
