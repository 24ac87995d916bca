#include "settings/settings_fonts.h"
#include "settings/cell_fonts.h"
#include "settings/settings_values.h"

#include <algorithm>
#include <cstdio>
#include <charconv>
#include <cstring>

const char* const settings_font_keys[settings_font_count] = {
    "SpreadFont", "BrowseFont", "JointFont", "BeamFont", "PlateFont", "SolidFont", "LoadFont", "InfoFont", "PrintFont",
};

LOGFONT settings_logfonts[settings_font_count] = {};
HFONT joint_label_font = nullptr;
HFONT member_label_font = nullptr;
HFONT plate_label_font = nullptr;
HFONT solid_label_font = nullptr;
HFONT load_font = nullptr;
HFONT info_font = nullptr;
HFONT report_font = nullptr;
HFONT small_report_font = nullptr;

namespace {

drawing_fonts_function make_drawing_fonts = nullptr;

LOGFONT arial_description(int32_t height, int32_t weight, int32_t italic)
{
    LOGFONT font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic ? 1 : 0;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(font.lfFaceName, "Arial");
    return font;
}

void replace_font(HFONT& font, const LOGFONT& description)
{
    if (font)
        DeleteObject(font);
    font = CreateFontIndirect(&description);
}

HFONT* own_font(settings_font_kind kind)
{
    switch (kind) {
    case font_joint: return &joint_label_font;
    case font_beam:  return &member_label_font;
    case font_plate: return &plate_label_font;
    case font_solid: return &solid_label_font;
    case font_load:  return &load_font;
    case font_info:  return &info_font;
    case font_print: return &report_font;
    default:         return nullptr;
    }
}

// The cell fonts come in two copies and a bold one.
void remake_cell_fonts(HFONT (&fonts)[2], HFONT& bold, const LOGFONT& description)
{
    for (HFONT& font : fonts)
        replace_font(font, description);
    LOGFONT bold_description = description;
    bold_description.lfWeight = FW_BOLD;
    replace_font(bold, bold_description);
}

// Whole-number fields of a "%d %d %d" value; fields that are missing keep their defaults.
void read_font_parms(const char* value, int32_t fields[3])
{
    const char* p = value;
    const char* end = value + std::strlen(value);
    for (int i = 0; i < 3; ++i) {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*p == '+')
            ++p;
        const std::from_chars_result got = std::from_chars(p, end, fields[i]);
        if (got.ec != std::errc())
            return;
        p = got.ptr;
    }
}

} // namespace

LOGFONT& settings_logfont(settings_font_kind kind)
{
    LOGFONT& description = kind == font_spread   ? grid_logfont
                           : kind == font_browse ? browser_logfont
                                                 : settings_logfonts[kind];
    // Not yet described (no create_fonts, or a label font the file has not set): the built-in one.
    if (description.lfFaceName[0] == '\0')
        description = arial_description(-12, FW_NORMAL, 0);
    return description;
}

int32_t small_report_font_height(int32_t report_height)
{
    const int32_t size = -report_height;
    return -std::min(size, std::max(size - 4, 10));
}

void remake_settings_font(settings_font_kind kind)
{
    const LOGFONT& description = settings_logfont(kind);
    if (kind == font_spread) {
        remake_cell_fonts(grid_fonts, grid_bold_font, description);
    } else if (kind == font_browse) {
        remake_cell_fonts(browser_fonts, browser_bold_font, description);
    } else if (HFONT* font = own_font(kind)) {
        replace_font(*font, description);
        if (kind == font_print) {
            LOGFONT smaller = description;
            smaller.lfHeight = small_report_font_height(description.lfHeight);
            replace_font(small_report_font, smaller);
        }
    }
}

void set_settings_font_face(settings_font_kind kind, const char* value)
{
    LOGFONT& description = settings_logfont(kind);
    std::snprintf(description.lfFaceName, sizeof description.lfFaceName, "%s", value[0] ? value : "Arial");
    remake_settings_font(kind);
}

void set_settings_font_parms(settings_font_kind kind, const char* value)
{
    int32_t fields[3] = {-12, 400, 0};
    read_font_parms(value, fields);
    LOGFONT& description = settings_logfont(kind);
    description.lfHeight = fields[0];
    description.lfWeight = fields[1];
    description.lfItalic = fields[2] ? 1 : 0;
    remake_settings_font(kind);
    if (kind == font_spread)
        grid_row_height = grid_header_height = fields[0] * -3 / 2;
    else if (kind == font_browse)
        browser_row_height = browser_header_height = fields[0] * -3 / 2;
}

drawing_fonts_function set_drawing_fonts_function(drawing_fonts_function function)
{
    const drawing_fonts_function previous = make_drawing_fonts;
    make_drawing_fonts = function;
    return previous;
}

void reset_settings_fonts()
{
    if (make_drawing_fonts)
        make_drawing_fonts();
    for (int32_t kind = font_joint; kind < settings_font_count; ++kind) {
        settings_logfonts[kind] = arial_description(-12, FW_NORMAL, 0);
        remake_settings_font((settings_font_kind)kind);
    }
}
