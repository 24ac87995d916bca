// The cell fonts of spreadsheets and result browsers and the row heights they follow (settings
// "spreadrowht" and "browserowht", or the "SpreadFont"/"BrowseFont" keys). The settings choose
// them; the drawing resources make the fonts (app/drawing_resources.h).
#pragma once

#include "platform/windows.h"

#include <cstdint>

// The cell fonts are two thirds of the row heights. create_fonts raises both to at least 9.
extern int32_t grid_row_height;
extern int32_t browser_row_height;

// Descriptions of the normal cell fonts.
extern LOGFONT grid_logfont;          // spreadsheet normal
extern LOGFONT browser_logfont;       // browser normal

extern HFONT grid_fonts[2];           // spreadsheet cells, from grid_row_height
extern HFONT grid_bold_font;
extern HFONT browser_fonts[2];        // result browser cells, from browser_row_height
extern HFONT browser_bold_font;
