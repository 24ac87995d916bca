// The nine display fonts that the settings file can replace: the spreadsheet and result-browser
// cell fonts (kept by the drawing resources) and the label, load, information and report fonts
// kept here.
#pragma once

#include "platform/windows.h"

#include <cstdint>

enum settings_font_kind : int32_t {
    font_spread,
    font_browse,
    font_joint,
    font_beam,
    font_plate,
    font_solid,
    font_load,
    font_info,
    font_print,
    settings_font_count
};

// The key stems, "SpreadFont" ... "PrintFont"; "Face" or "Parms" follows.
extern const char* const settings_font_keys[settings_font_count];

// Descriptions of the label, load, information and report fonts (the cell fonts keep theirs in
// grid_logfont and browser_logfont). Arial, -12, normal until the settings say otherwise.
extern LOGFONT settings_logfonts[settings_font_count];
extern HFONT joint_label_font;
extern HFONT member_label_font;
extern HFONT plate_label_font;
extern HFONT solid_label_font;
extern HFONT load_font;
extern HFONT info_font;
extern HFONT report_font;
extern HFONT small_report_font;

// The description a font key works on: grid_logfont, browser_logfont or settings_logfonts[kind].
LOGFONT& settings_logfont(settings_font_kind kind);

// A "...FontFace" value: the face name (cut to its field), "Arial" when empty.
void set_settings_font_face(settings_font_kind kind, const char* value);
// A "...FontParms" value: "height weight italic", -12 400 0 when empty. The cell fonts then set
// both row heights of their kind to height x -3 / 2.
void set_settings_font_parms(settings_font_kind kind, const char* value);

// Makes the fonts of a kind again from its description, deleting the old ones first.
void remake_settings_font(settings_font_kind kind);

// The built-in fonts: every drawing font made again (the function below), and the label, load,
// information and report fonts back to Arial -12 normal.
void reset_settings_fonts();

// Makes every drawing font again: the drawing resources' create_fonts, which start-up installs
// (none installed makes none). Returns the function it replaces.
using drawing_fonts_function = void (*)();
drawing_fonts_function set_drawing_fonts_function(drawing_fonts_function function);

// Height of the smaller report font for a report font of that height: minus the smaller of the
// size and the larger of (size - 4) and 10, where the size is minus the height.
int32_t small_report_font_height(int32_t report_height);
