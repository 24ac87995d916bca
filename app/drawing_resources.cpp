#include "app/drawing_resources.h"

#include "core/product_variant.h"
#include "app/splash.h"
#include "fnd_input/retaining_wall_rebar.h"

#include <cstring>
#include <strings.h>

const COLORREF drawing_palette[drawing_colour_count] = {
    RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(128, 0, 0),
    RGB(128, 0, 128),   RGB(204, 102, 0),   RGB(192, 192, 192), RGB(128, 128, 128),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 255), RGB(255, 255, 204),
    RGB(204, 255, 255),
};

HPEN black_dash_pen = nullptr;
HPEN black_pen = nullptr;
HPEN black_pen_2 = nullptr;
HPEN palette_pens[solid_colour_count] = {};
HBRUSH palette_brushes[solid_colour_count] = {};
HBRUSH& dialog_grey_brush = palette_brushes[colour_light_grey];
HBRUSH& white_brush = palette_brushes[colour_white];
HPEN second_pens[drawing_colour_count] = {};
HBRUSH second_brushes[drawing_colour_count] = {};
COLORREF light_grey_colour = RGB(192, 192, 192);
HPEN contour_pens[contour_step_count] = {};
HBRUSH contour_brushes[contour_step_count] = {};
HBRUSH shading_brush = nullptr;
HBRUSH plain_report_brush = nullptr;
HBRUSH row_brush = nullptr;

HFONT plain_fonts[13] = {};
HFONT& report_label_font = plain_fonts[1];
HFONT& program_font = plain_fonts[4];
HFONT small_fonts[3] = {};
HFONT medium_font = nullptr;
HFONT bold_fonts[5] = {};
HFONT& report_value_font = bold_fonts[1];
HFONT& bold_program_font = bold_fonts[2];
HFONT bold_vertical_font = nullptr;
HFONT small_bold_fonts[2] = {};
HFONT report_heading_font = nullptr;
HFONT tiny_bold_font = nullptr;
HFONT report_large_font = nullptr;
HFONT diagonal_font = nullptr;
HFONT last_plain_font = nullptr;
HFONT report_note_font = nullptr;
HFONT report_note_vertical_font = nullptr;
HFONT dialog_font = nullptr;

LOGFONT plain_logfonts[10] = {};
LOGFONT plain_logfont_16 = {};
LOGFONT small_logfont = {};
LOGFONT bold_logfont = {};
LOGFONT diagonal_logfont = {};

// ---------------------------------------------------------------------------------------------
// Pens and brushes.

namespace {

// The further pen and brush pairs, in the order they are made.
constexpr drawing_colour second_pair_colours[] = {colour_yellow,       colour_magenta,    colour_aqua,
                                                  colour_light_yellow, colour_light_aqua, colour_light_grey,
                                                  colour_lime};

template <typename T>
void delete_handle(T& handle)
{
    if (handle)
        DeleteObject(handle);
    handle = nullptr;
}

} // namespace

COLORREF contour_colour(int32_t step)
{
    if (step <= 0)
        return RGB(255, 0, 0);
    if (step >= contour_step_count - 1)
        return RGB(0, 0, 255);
    return RGB(255 - 13 * step, 0, 13 * step);
}

void create_pens_brushes()
{
    delete_pens_brushes();
    black_dash_pen = CreatePen(PS_DASH, 0, RGB(0, 0, 0));
    black_pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    black_pen_2 = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    for (int32_t i = 0; i < solid_colour_count; ++i)
        palette_pens[i] = CreatePen(PS_SOLID, 0, drawing_palette[i]);
    for (int32_t i = 0; i < solid_colour_count; ++i)
        palette_brushes[i] = CreateSolidBrush(drawing_palette[i]);
    light_grey_colour = drawing_palette[colour_light_grey];
    for (drawing_colour colour : second_pair_colours) {
        second_brushes[colour] = CreateSolidBrush(drawing_palette[colour]);
        second_pens[colour] = CreatePen(PS_SOLID, 0, drawing_palette[colour]);
    }
    for (int32_t i = 0; i < contour_step_count; ++i) {
        contour_pens[i] = CreatePen(PS_SOLID, 0, contour_colour(i));
        contour_brushes[i] = CreateSolidBrush(contour_colour(i));
    }
    shading_brush = plain_report_brush = row_brush = (HBRUSH)GetStockObject(NULL_BRUSH);
}

void delete_pens_brushes()
{
    delete_handle(black_dash_pen);
    delete_handle(black_pen);
    delete_handle(black_pen_2);
    for (HPEN& pen : palette_pens)
        delete_handle(pen);
    for (HBRUSH& brush : palette_brushes)
        delete_handle(brush);
    for (HPEN& pen : second_pens)
        delete_handle(pen);
    for (HBRUSH& brush : second_brushes)
        delete_handle(brush);
    for (HPEN& pen : contour_pens)
        delete_handle(pen);
    for (HBRUSH& brush : contour_brushes)
        delete_handle(brush);
    // Stock objects are not ours to delete.
    shading_brush = plain_report_brush = row_brush = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Fonts.

namespace {

LOGFONT arial(int32_t height, int32_t weight, int32_t escapement = 0, bool italic = false)
{
    LOGFONT font = {};
    font.lfHeight = height;
    font.lfEscapement = escapement;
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

LOGFONT fixed_face(const char* face, int32_t height, int32_t weight, int32_t escapement = 0)
{
    LOGFONT font = arial(height, weight, escapement);
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(font.lfFaceName, face);
    return font;
}

// The cell fonts are two thirds of the row height, the height first raised to at least 9.
int32_t cell_font_height(int32_t& row_height)
{
    if (row_height < 9)
        row_height = 9;
    return -(2 * row_height) / 3;
}

void create_fixed_size_fonts()
{
    const LOGFONT plain = arial(-12, FW_NORMAL);
    for (int32_t i = 0; i < 12; ++i)
        plain_fonts[i] = CreateFontIndirect(&plain);
    for (LOGFONT& copy : plain_logfonts)
        copy = plain;
    plain_logfont_16 = arial(-16, FW_NORMAL);
    plain_fonts[12] = CreateFontIndirect(&plain);

    small_logfont = arial(-10, FW_NORMAL);
    for (HFONT& font : small_fonts)
        font = CreateFontIndirect(&small_logfont);
    const LOGFONT medium = arial(-11, FW_NORMAL);
    medium_font = CreateFontIndirect(&medium);

    bold_logfont = arial(-12, FW_BOLD);
    for (HFONT& font : bold_fonts)
        font = CreateFontIndirect(&bold_logfont);
    const LOGFONT bold_vertical = arial(-12, FW_BOLD, 900);
    bold_vertical_font = CreateFontIndirect(&bold_vertical);
    const LOGFONT small_bold = arial(-10, FW_BOLD);
    for (HFONT& font : small_bold_fonts)
        font = CreateFontIndirect(&small_bold);
    const LOGFONT heading = arial(-14, FW_BOLD, 0, true);
    report_heading_font = CreateFontIndirect(&heading);
    const LOGFONT tiny_bold = arial(-8, FW_BOLD);
    tiny_bold_font = CreateFontIndirect(&tiny_bold);
    const LOGFONT large = arial(-18, FW_BOLD);
    report_large_font = CreateFontIndirect(&large);
    diagonal_logfont = arial(-60, FW_BOLD, -450);
    diagonal_font = CreateFontIndirect(&diagonal_logfont);
}

void create_cell_fonts()
{
    grid_logfont = arial(cell_font_height(grid_row_height), FW_NORMAL);
    for (HFONT& font : grid_fonts)
        font = CreateFontIndirect(&grid_logfont);
    const LOGFONT grid_bold = arial(grid_logfont.lfHeight, FW_BOLD);
    grid_bold_font = CreateFontIndirect(&grid_bold);

    browser_logfont = arial(cell_font_height(browser_row_height), FW_NORMAL);
    for (HFONT& font : browser_fonts)
        font = CreateFontIndirect(&browser_logfont);
    const LOGFONT browser_bold = arial(browser_logfont.lfHeight, FW_BOLD);
    browser_bold_font = CreateFontIndirect(&browser_bold);
}

void create_last_fonts()
{
    const LOGFONT plain = arial(-12, FW_NORMAL);
    last_plain_font = CreateFontIndirect(&plain);
    const LOGFONT note = fixed_face("Calibri", -13, FW_BOLD);
    report_note_font = CreateFontIndirect(&note);
    const LOGFONT note_vertical = fixed_face("Calibri", -13, FW_BOLD, 900);
    report_note_vertical_font = CreateFontIndirect(&note_vertical);
    const LOGFONT dialog = fixed_face("MS Shell Dlg", -12, FW_NORMAL);
    dialog_font = CreateFontIndirect(&dialog);
}

} // namespace

void create_fonts()
{
    delete_fonts();
    create_fixed_size_fonts();
    create_cell_fonts();
    create_last_fonts();
}

void delete_fonts()
{
    for (HFONT& font : plain_fonts)
        delete_handle(font);
    for (HFONT& font : small_fonts)
        delete_handle(font);
    delete_handle(medium_font);
    for (HFONT& font : bold_fonts)
        delete_handle(font);
    delete_handle(bold_vertical_font);
    for (HFONT& font : small_bold_fonts)
        delete_handle(font);
    delete_handle(report_heading_font);
    delete_handle(tiny_bold_font);
    delete_handle(report_large_font);
    delete_handle(diagonal_font);
    for (HFONT& font : grid_fonts)
        delete_handle(font);
    delete_handle(grid_bold_font);
    for (HFONT& font : browser_fonts)
        delete_handle(font);
    delete_handle(browser_bold_font);
    delete_handle(last_plain_font);
    delete_handle(report_note_font);
    delete_handle(report_note_vertical_font);
    delete_handle(dialog_font);
}

// ---------------------------------------------------------------------------------------------
// Bitmaps.

program_bitmap_slot program_bitmaps[] = {
    // Pictures and tool buttons.
    {"GEOMETRY", nullptr}, {"LOADS", nullptr}, {"OVER", nullptr}, {"VEXAPIC", nullptr},
    {"KZPIC", nullptr}, {"PRINTER", nullptr}, {"LOCAXES", nullptr}, {"FNDPIC", nullptr},
    {"CELLBUTTON", nullptr}, {"LEFTBUTTON", nullptr}, {"RIGHTBUTTON", nullptr},
    {"TILEBUTTON", nullptr}, {"MEMBPARM", nullptr}, {"PLATPARM", nullptr}, {"BEAMDRAW", nullptr},
    {"PLATEDRAW", nullptr}, {"WALLPANELDRAW", nullptr}, {"SOLIDDRAW", nullptr},
    {"NEWLAYOUT", nullptr}, {"PROJECTGRID", nullptr}, {"HIGEN", nullptr}, {"FILEOPEN", nullptr},
    {"SOLVECUR", nullptr}, {"SOLVEENV", nullptr}, {"SOLVEBAT", nullptr}, {"ADDLC", nullptr},
    {"DETAILREP", nullptr}, {"DETAILGRPH", nullptr}, {"PLATESUM", nullptr}, {"CONTOURSUM", nullptr},
    {"REDESIGN", nullptr}, {"EXCLUDEGRPH", nullptr}, {"AXESBUTTON", nullptr},
    {"CONNCTREP", nullptr}, {"CONNGRPH", nullptr}, {"FREESUPP", nullptr}, {"FIXSUPP", nullptr},
    {"PINSUPP", nullptr}, {"ROLLSUPP", nullptr}, {"DYNPIC1", nullptr}, {"DYNPIC2", nullptr},
    {"DYNPIC3", nullptr}, {"DYNPIC4", nullptr}, {"DYNPIC5", nullptr}, {"STATICYES", nullptr},
    {"STATICNO", nullptr}, {"STATICINT", nullptr}, {"DYNAMICYES", nullptr}, {"DYNAMICNO", nullptr},
    {"RSAYES", nullptr}, {"RSANO", nullptr}, {"SPLITQUAD", nullptr}, {"SPLITTRI", nullptr},
    {"AREALOAD", nullptr}, {"FNDTEMPL", nullptr}, {"DESIGNSTRIP", nullptr}, {"DESIGNCUT", nullptr},
    {"DETAILSTRIP", nullptr}, {"DETAILCUT", nullptr}, {"SPLITSOLID", nullptr},
    {"RETWALLDRAW", nullptr}, {"LINETOOLBMP", nullptr},
    // Shape pictures.
    {"SHP1", nullptr}, {"SHP2", nullptr}, {"SHP3", nullptr}, {"SHP4", nullptr}, {"SHP5", nullptr},
    {"SHP6", nullptr}, {"SHP7", nullptr}, {"SHP8", nullptr}, {"SHP9", nullptr}, {"SHP91", nullptr},
    {"SHP99", nullptr}, {"SHP200", nullptr}, {"SHP201", nullptr}, {"SHP202", nullptr},
    {"SHP203", nullptr}, {"SHP204", nullptr}, {"SHP205", nullptr}, {"SHP206", nullptr},
    {"SHP207", nullptr}, {"SMSHPDK1", nullptr}, {"SMSHPDK2", nullptr}, {"SMSHPDK3", nullptr},
    {"SMSHPDK4", nullptr}, {"SMSHPDK5", nullptr}, {"SMSHP1", nullptr}, {"SMSHP2", nullptr},
    {"SMSHP3", nullptr}, {"SMSHP4", nullptr}, {"SMSHP5", nullptr}, {"SMSHP6", nullptr},
    {"SMSHP7", nullptr}, {"SMSHP8", nullptr}, {"SMSHP9", nullptr}, {"SMSHP91", nullptr},
    {"SMSHP99", nullptr}, {"SMSHP200", nullptr}, {"SMSHP201", nullptr}, {"SMSHP202", nullptr},
    {"SMSHP203", nullptr}, {"SMSHP204", nullptr}, {"SMSHP205", nullptr}, {"SMSHP206", nullptr},
    {"SMSHP207", nullptr}, {"SMSHP300", nullptr}, {"SMSHP400", nullptr}, {"SHPALUM1", nullptr},
    {"SHPALUM2", nullptr}, {"SHPALUM3", nullptr}, {"SHPALUM4", nullptr}, {"SHPALUM5", nullptr},
    {"SHPALUM6", nullptr}, {"SHPALUM7", nullptr}, {"SHPALUM8", nullptr}, {"SHPALUM9", nullptr},
    {"SMSHPALUM1", nullptr}, {"SMSHPALUM2", nullptr}, {"SMSHPALUM3", nullptr},
    {"SMSHPALUM4", nullptr}, {"SMSHPALUM5", nullptr}, {"SMSHPALUM6", nullptr},
    {"SMSHPALUM7", nullptr}, {"SMSHPALUM8", nullptr}, {"SMSHPALUM9", nullptr},
    {"SMSHPALUM4BB", nullptr}, {"SMSHPALUM4FF", nullptr}, {"SMSBMPSHPOMEGA", nullptr},
    {"SMSBMPSHPRHO", nullptr}, {"SMSBMPSHPSDS", nullptr}, {"SMSBMPSHPOMEGADISABLED", nullptr},
    {"SMSBMPSHPRHODISABLED", nullptr}, {"SMSBMPSHPSDSDISABLED", nullptr}, {"SMSHP88", nullptr},
    {"SMSHP88_2", nullptr}, {"SMSHP88_3", nullptr}, {"SMSHP89", nullptr},
    // Legend and diagram toggles.
    {"XLABEL", nullptr}, {"LENBASE", nullptr}, {"LENSHOW", nullptr}, {"DIMBASE", nullptr},
    {"DIMSHOW", nullptr}, {"MATLBASE", nullptr}, {"MATLSHOW", nullptr}, {"DENSBASE", nullptr},
    {"DENSSHOW", nullptr}, {"FORCBASE", nullptr}, {"FORCSHOW", nullptr}, {"LFORBASE", nullptr},
    {"LFORSHOW", nullptr}, {"MOMTBASE", nullptr}, {"MOMTSHOW", nullptr}, {"PRESBASE", nullptr},
    {"PRESSHOW", nullptr}, {"TSPRBASE", nullptr}, {"TSPRSHOW", nullptr}, {"RSPRBASE", nullptr},
    {"RSPRSHOW", nullptr}, {"TEMPBASE", nullptr}, {"TEMPSHOW", nullptr}, {"DEFLBASE", nullptr},
    {"DEFLSHOW", nullptr}, {"STRSBASE", nullptr}, {"STRSSHOW", nullptr},
    // Generator pictures.
    {"CONTBEAM", nullptr}, {"CIRCARC", nullptr}, {"PARAARC", nullptr}, {"SPIRLARC", nullptr},
    {"GRIDMEMB", nullptr}, {"FRAMMEMB", nullptr}, {"VTRUSS", nullptr}, {"XTRUSS", nullptr},
    {"CYLINDER", nullptr}, {"CONE", nullptr}, {"DOME", nullptr}, {"GRIDPLAT", nullptr},
    {"PLATDISK", nullptr}, {"RADGRID", nullptr}, {"COMPFLOR", nullptr}, {"RECTTANK", nullptr},
    {"GRIDM_2D", nullptr}, {"GRIDF_2D", nullptr}, {"GRIDP_2D", nullptr},
    // Generator buttons.
    {"CONTBEAMGEN", nullptr}, {"CIRCARCGEN", nullptr}, {"PARAARCGEN", nullptr},
    {"GRIDMEMBGEN", nullptr}, {"VTRUSSGEN", nullptr}, {"XTRUSSGEN", nullptr},
    {"CYLINDERGEN", nullptr}, {"CONEGEN", nullptr}, {"GRIDPLATGEN", nullptr},
    {"PLATDISKGEN", nullptr}, {"RADGRIDGEN", nullptr}, {"RECTTANKGEN", nullptr},
    {"CIRCARCGEN_2D", nullptr}, {"GRIDMEMBGEN_2D", nullptr}, {"GRIDPLATGEN_2D", nullptr},
    {"PLATDISKGEN_2D", nullptr}, {"RADGRIDGEN_2D", nullptr},
    // Rebar and foundation layouts.
    {"BM_LAYOUT", nullptr}, {"COL_RECT_LAYOUT", nullptr}, {"COL_CIR_LAYOUT", nullptr},
    {"HLFND_CIRCLE", nullptr}, {"FND_RETAINWALL", nullptr}, {"FND_2PILECAP_LAYOUT", nullptr},
    {"FND_3PILECAP_LAYOUT", nullptr}, {"FND_4PILECAP_LAYOUT", nullptr},
    {"FND_5PILECAP_LAYOUT", nullptr}, {"FND_6PILECAP_LAYOUT", nullptr},
    {"FND_7PILECAP_LAYOUT", nullptr}, {"FND_8PILECAP_LAYOUT", nullptr},
    {"FND_9PILECAP_LAYOUT", nullptr}, {"FND_10PILECAP_LAYOUT", nullptr},
    {"FND_11PILECAP_LAYOUT", nullptr}, {"FND_12PILECAP_LAYOUT", nullptr},
    {"FND_13PILECAP_LAYOUT", nullptr}, {"FND_14PILECAP_LAYOUT", nullptr},
    // List and dialog buttons.
    {"HLINE1", nullptr}, {"HLINE2", nullptr}, {"UPBUT", nullptr}, {"DOWNBUT", nullptr},
    {"ADDBUT", nullptr}, {"REMOVBUT", nullptr},
    // Moving loads and spectra.
    {"MOVELOAD", nullptr}, {"ML_ADDED", nullptr}, {"RSPECTRA", nullptr}, {"RS_ADDED", nullptr},
    // Copy and selection tools.
    {"MIRRORREP", nullptr}, {"RADCOPY", nullptr}, {"TRANSCOPY", nullptr}, {"SCALE", nullptr},
    {"ROTSEL", nullptr}, {"TRANSSEL", nullptr}, {"EXTRUDE", nullptr}, {"KZCOPYIMG", nullptr},
    {"KZCOPYIMGOFF", nullptr},
};
const int32_t program_bitmap_count = (int32_t)(sizeof program_bitmaps / sizeof program_bitmaps[0]);

HBITMAP hatch_bitmap = nullptr;
HICON sad_face_icon = nullptr;

namespace {

// The 2D program draws its own copy and selection pictures.
const char* resource_name_of(const char* slot_name)
{
    if (product_variant == 1 && strcasecmp(slot_name, "TRANSCOPY") == 0)
        return "TRANSCOPY_2D";
    if (product_variant == 1 && strcasecmp(slot_name, "TRANSSEL") == 0)
        return "TRANSSEL_2D";
    return slot_name;
}

// The hatch pattern is read from the current folder; an installed program finds it in its
// data folder instead, which is where the file ships.
HBITMAP load_hatch_bitmap()
{
    const UINT flags = LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_LOADTRANSPARENT;
    HBITMAP hatch = (HBITMAP)LoadImage(nullptr, "hatchbmp.dib", IMAGE_BITMAP, 8, 8, flags);
#ifdef GRUNDO_SOURCE_DATA
    if (!hatch)
        hatch = (HBITMAP)LoadImage(nullptr, GRUNDO_SOURCE_DATA "/hatchbmp.dib", IMAGE_BITMAP, 8, 8, flags);
#endif
    return hatch;
}

void release_loaded_bitmaps()
{
    for (program_bitmap_slot& slot : program_bitmaps)
        delete_handle(slot.handle);
    delete_handle(hatch_bitmap);
    for (HBITMAP& bitmap : retwall_rebar_bitmaps)
        delete_handle(bitmap);
    // LoadIcon hands out a shared icon: it is not ours to destroy.
    sad_face_icon = nullptr;
}

} // namespace

HBITMAP find_program_bitmap(const char* name)
{
    if (!name)
        return nullptr;
    for (const program_bitmap_slot& slot : program_bitmaps)
        if (strcasecmp(slot.name, name) == 0)
            return slot.handle;
    return nullptr;
}

void load_bitmaps()
{
    release_loaded_bitmaps();
    HINSTANCE instance = GetModuleHandle(nullptr);
    for (program_bitmap_slot& slot : program_bitmaps)
        slot.handle = LoadBitmap(instance, resource_name_of(slot.name));
    hatch_bitmap = load_hatch_bitmap();
    for (int32_t i = 0; i < 4; ++i)
        retwall_rebar_bitmaps[i] = LoadBitmap(instance, MAKEINTRESOURCE(retwall_rebar_bitmap_ids[i]));
    sad_face_icon = LoadIcon(instance, "SADFACE");
}

void free_bitmaps()
{
    release_loaded_bitmaps();
    delete_handle(splash_bitmap);
}
