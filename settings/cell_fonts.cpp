#include "settings/cell_fonts.h"

int32_t grid_row_height = 18;
int32_t browser_row_height = 18;

LOGFONT grid_logfont = {};
LOGFONT browser_logfont = {};

HFONT grid_fonts[2] = {};
HFONT grid_bold_font = nullptr;
HFONT browser_fonts[2] = {};
HFONT browser_bold_font = nullptr;
