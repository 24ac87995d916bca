// The shared drawing objects: the palette of pens and brushes, the contour ramp, the fonts and
// the bitmaps. Start-up creates them once and every drawing routine selects them without ever
// deleting them; exit (and each print job, for pens and brushes) deletes and re-creates them.
// A handle that could not be made stays null, and drawing with it draws nothing.
#pragma once

#include "platform/windows.h"
#include "settings/cell_fonts.h"

#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Fixed colours, in palette order.
enum drawing_colour : int32_t {
    colour_navy,
    colour_green,
    colour_teal,
    colour_maroon,
    colour_purple,
    colour_orange,
    colour_light_grey,
    colour_grey,
    colour_yellow,
    colour_blue,
    colour_lime,
    colour_aqua,
    colour_red,
    colour_magenta,
    colour_white,
    colour_light_yellow,
    colour_light_aqua,
    drawing_colour_count
};

// The first 15 colours (navy to white) have a pen and a brush each.
constexpr int32_t solid_colour_count = 15;
constexpr int32_t contour_step_count = 20;

extern const COLORREF drawing_palette[drawing_colour_count];

// Black pens.
extern HPEN black_dash_pen;  // dashed, width 0
extern HPEN black_pen;       // solid, width 1
extern HPEN black_pen_2;     // solid, width 2

// One solid pen (width 0) and one solid brush per colour, indexed by drawing_colour.
extern HPEN palette_pens[solid_colour_count];
extern HBRUSH palette_brushes[solid_colour_count];
// The grey background brush of every dialog, button and static that paints itself grey, and
// the white background of edit boxes and lists; both are palette brushes, not copies.
extern HBRUSH& dialog_grey_brush;
extern HBRUSH& white_brush;

// Further pen and brush pairs, indexed by drawing_colour; only yellow, magenta, aqua, light
// yellow, light aqua, light grey and lime are made, the other slots stay null.
extern HPEN second_pens[drawing_colour_count];
extern HBRUSH second_brushes[drawing_colour_count];
extern COLORREF light_grey_colour;

// The contour ramp, red (entry 0) to blue (entry 19).
extern HPEN contour_pens[contour_step_count];
extern HBRUSH contour_brushes[contour_step_count];
// The colour of ramp entry `step` (0 to 19); the nearest end outside that range.
COLORREF contour_colour(int32_t step);

// The hollow stock brush under the three names its users give it.
extern HBRUSH shading_brush;
extern HBRUSH plain_report_brush;
extern HBRUSH row_brush;

// ---------------------------------------------------------------------------------------------
// Fonts, all Arial unless said otherwise. The unnamed members of each group serve whichever
// window takes them.
extern HFONT plain_fonts[13];         // -12 normal
extern HFONT& report_label_font;      // plain_fonts[1]
extern HFONT& program_font;           // plain_fonts[4]: buttons, status bar, most controls
extern HFONT small_fonts[3];          // -10 normal
extern HFONT medium_font;             // -11 normal
extern HFONT bold_fonts[5];           // -12 bold
extern HFONT& report_value_font;      // bold_fonts[1]
extern HFONT& bold_program_font;      // bold_fonts[2]: the error dialog's text lines
extern HFONT bold_vertical_font;      // -12 bold, turned 90 degrees
extern HFONT small_bold_fonts[2];     // -10 bold
extern HFONT report_heading_font;     // -14 bold italic
extern HFONT tiny_bold_font;          // -8 bold
extern HFONT report_large_font;       // -18 bold
extern HFONT diagonal_font;           // -60 bold, turned -45 degrees
extern HFONT last_plain_font;         // -12 normal
extern HFONT report_note_font;        // Calibri -13 bold, fixed pitch
extern HFONT report_note_vertical_font;  // the same turned 90 degrees
extern HFONT dialog_font;             // "MS Shell Dlg" -12 normal, fixed pitch

// Creation records kept for code that derives other fonts from them.
extern LOGFONT plain_logfonts[10];    // copies of the first -12 normal record
extern LOGFONT plain_logfont_16;      // the same with height -16
extern LOGFONT small_logfont;         // -10 normal
extern LOGFONT bold_logfont;          // -12 bold
extern LOGFONT diagonal_logfont;      // -60 bold turned

// The spreadsheet and result-browser cell fonts, their descriptions and row heights live with the
// settings that choose them (settings/cell_fonts.h).

// ---------------------------------------------------------------------------------------------
// Bitmaps. Each loaded picture keeps its resource name; users find theirs by that name.
// The copy and selection tools of the 2D program load their "_2D" pictures under the plain
// names "TRANSCOPY" and "TRANSSEL".
struct program_bitmap_slot {
    const char* name;
    HBITMAP handle;
};
extern program_bitmap_slot program_bitmaps[];
extern const int32_t program_bitmap_count;
// The loaded bitmap of that resource name (compared without case), null when absent.
HBITMAP find_program_bitmap(const char* name);

extern HBITMAP hatch_bitmap;   // "hatchbmp.dib", 8 x 8, null when the file is missing
extern HICON sad_face_icon;    // "SADFACE"

// ---------------------------------------------------------------------------------------------
// Creation and deletion. Creating again first deletes what the previous call made, so a print
// job or a row-height change may simply call the create function again.
void create_pens_brushes();
void delete_pens_brushes();
void create_fonts();
void delete_fonts();
void load_bitmaps();
void free_bitmaps();
