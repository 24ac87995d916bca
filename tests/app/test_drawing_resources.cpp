#include "app/drawing_resources.h"
#include "core/product_variant.h"
#include "app/splash.h"
#include "fnd_input/retaining_wall_rebar.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct DrawingResources : ::testing::Test {
    plat_test_session session;
    void TearDown() override
    {
        delete_pens_brushes();
        delete_fonts();
        free_bitmaps();
    }
};

LOGPEN pen_of(HPEN pen)
{
    LOGPEN record = {};
    EXPECT_EQ(GetObject(pen, sizeof record, &record), (int)sizeof record);
    return record;
}

COLORREF brush_colour(HBRUSH brush)
{
    LOGBRUSH record = {};
    EXPECT_EQ(GetObject(brush, sizeof record, &record), (int)sizeof record);
    EXPECT_EQ(record.lbStyle, (UINT)BS_SOLID);
    return record.lbColor;
}

LOGFONT font_of(HFONT font)
{
    LOGFONT record = {};
    EXPECT_EQ(GetObject(font, sizeof record, &record), (int)sizeof record);
    return record;
}

SIZE bitmap_size(HBITMAP bitmap)
{
    BITMAP record = {};
    EXPECT_EQ(GetObject(bitmap, sizeof record, &record), (int)sizeof record);
    return SIZE{record.bmWidth, record.bmHeight};
}

std::vector<unsigned char> bitmap_pixels(HBITMAP bitmap)
{
    SIZE size = bitmap_size(bitmap);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<unsigned char> pixels((size_t)size.cx * size.cy * 4);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, (UINT)size.cy, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return pixels;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Pens and brushes.

TEST_F(DrawingResources, PaletteColoursMakeOneThinPenAndOneBrushEach)
{
    create_pens_brushes();
    for (int32_t i = 0; i < solid_colour_count; ++i) {
        LOGPEN pen = pen_of(palette_pens[i]);
        EXPECT_EQ(pen.lopnStyle, (UINT)PS_SOLID) << i;
        EXPECT_EQ(pen.lopnWidth.x, 0) << i;
        EXPECT_EQ(pen.lopnColor, drawing_palette[i]) << i;
        EXPECT_EQ(brush_colour(palette_brushes[i]), drawing_palette[i]) << i;
    }
    EXPECT_EQ(drawing_palette[colour_orange], RGB(204, 102, 0));
    EXPECT_EQ(drawing_palette[colour_light_aqua], RGB(204, 255, 255));
    // The grey dialog background is the palette's light-grey brush itself.
    EXPECT_EQ(dialog_grey_brush, palette_brushes[colour_light_grey]);
    EXPECT_EQ(brush_colour(dialog_grey_brush), RGB(192, 192, 192));
    EXPECT_EQ(white_brush, palette_brushes[colour_white]);
    EXPECT_EQ(light_grey_colour, RGB(192, 192, 192));
}

TEST_F(DrawingResources, BlackPensAndFurtherPairs)
{
    create_pens_brushes();
    struct { HPEN pen; UINT style; LONG width; } black[] = {
        {black_dash_pen, PS_DASH, 0}, {black_pen, PS_SOLID, 1}, {black_pen_2, PS_SOLID, 2}};
    for (const auto& expected : black) {
        LOGPEN pen = pen_of(expected.pen);
        EXPECT_EQ(pen.lopnStyle, expected.style);
        EXPECT_EQ(pen.lopnWidth.x, expected.width);
        EXPECT_EQ(pen.lopnColor, RGB(0, 0, 0));
    }
    const drawing_colour paired[] = {colour_yellow,       colour_magenta,    colour_aqua,
                                     colour_light_yellow, colour_light_aqua, colour_light_grey,
                                     colour_lime};
    int32_t made = 0;
    for (int32_t c = 0; c < drawing_colour_count; ++c) {
        bool expected = std::find(std::begin(paired), std::end(paired), c) != std::end(paired);
        EXPECT_EQ(second_pens[c] != nullptr, expected) << c;
        EXPECT_EQ(second_brushes[c] != nullptr, expected) << c;
        if (!expected)
            continue;
        ++made;
        EXPECT_EQ(pen_of(second_pens[c]).lopnColor, drawing_palette[c]);
        EXPECT_EQ(brush_colour(second_brushes[c]), drawing_palette[c]);
        EXPECT_NE(second_brushes[c], palette_brushes[0]);
    }
    EXPECT_EQ(made, 7);
    EXPECT_EQ(shading_brush, (HBRUSH)GetStockObject(NULL_BRUSH));
    EXPECT_EQ(row_brush, (HBRUSH)GetStockObject(NULL_BRUSH));
}

// Entry i runs from red to blue: red 255 - 13 i, blue 13 i; the last entry is pure blue.
TEST_F(DrawingResources, ContourRampRunsFromRedToBlue)
{
    create_pens_brushes();
    const struct { int32_t step; COLORREF colour; } cases[] = {
        {0, RGB(255, 0, 0)},   {1, RGB(242, 0, 13)},  {10, RGB(125, 0, 130)},
        {18, RGB(21, 0, 234)}, {19, RGB(0, 0, 255)},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(contour_colour(expected.step), expected.colour) << expected.step;
        EXPECT_EQ(pen_of(contour_pens[expected.step]).lopnColor, expected.colour) << expected.step;
        EXPECT_EQ(brush_colour(contour_brushes[expected.step]), expected.colour) << expected.step;
    }
}

// A print job deletes and re-creates everything: the old objects go, nothing is left behind.
TEST_F(DrawingResources, RecreatingReleasesThePreviousObjects)
{
    create_pens_brushes();
    HPEN old_pen = palette_pens[colour_navy];
    HBRUSH old_brush = contour_brushes[5];
    create_pens_brushes();
    EXPECT_EQ(GetObjectType(old_pen), 0u);
    EXPECT_EQ(GetObjectType(old_brush), 0u);
    EXPECT_EQ(GetObjectType(palette_pens[colour_navy]), (DWORD)OBJ_PEN);

    HPEN current = black_pen;
    delete_pens_brushes();
    EXPECT_EQ(black_pen, nullptr);
    EXPECT_EQ(dialog_grey_brush, nullptr);
    EXPECT_EQ(GetObjectType(current), 0u);
    // The stock brush survives: it was never ours.
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_BRUSH)), (DWORD)OBJ_BRUSH);
}

// ---------------------------------------------------------------------------------------------
// Fonts.

TEST_F(DrawingResources, FontsHaveTheirHeightsWeightsAndFaces)
{
    create_fonts();
    const struct {
        HFONT font;
        LONG height;
        LONG weight;
        LONG escapement;
        BYTE italic;
        const char* face;
        BYTE pitch;
    } cases[] = {
        {program_font, -12, 400, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {report_label_font, -12, 400, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {plain_fonts[12], -12, 400, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {small_fonts[2], -10, 400, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {medium_font, -11, 400, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {report_value_font, -12, 700, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {bold_program_font, -12, 700, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {bold_vertical_font, -12, 700, 900, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {small_bold_fonts[1], -10, 700, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {report_heading_font, -14, 700, 0, 1, "Arial", VARIABLE_PITCH | FF_SWISS},
        {tiny_bold_font, -8, 700, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {report_large_font, -18, 700, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {diagonal_font, -60, 700, -450, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {last_plain_font, -12, 400, 0, 0, "Arial", VARIABLE_PITCH | FF_SWISS},
        {report_note_font, -13, 700, 0, 0, "Calibri", FIXED_PITCH | FF_MODERN},
        {report_note_vertical_font, -13, 700, 900, 0, "Calibri", FIXED_PITCH | FF_MODERN},
        {dialog_font, -12, 400, 0, 0, "MS Shell Dlg", FIXED_PITCH | FF_MODERN},
    };
    for (const auto& expected : cases) {
        LOGFONT font = font_of(expected.font);
        SCOPED_TRACE(std::string(expected.face) + " " + std::to_string(expected.height));
        EXPECT_EQ(font.lfHeight, expected.height);
        EXPECT_EQ(font.lfWeight, expected.weight);
        EXPECT_EQ(font.lfEscapement, expected.escapement);
        EXPECT_EQ(font.lfItalic, expected.italic);
        EXPECT_STREQ(font.lfFaceName, expected.face);
        EXPECT_EQ(font.lfPitchAndFamily, expected.pitch);
        EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
        EXPECT_EQ(font.lfOutPrecision, OUT_TT_ONLY_PRECIS);
        EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
        EXPECT_EQ(font.lfUnderline, 0);
        EXPECT_EQ(font.lfStrikeOut, 0);
    }
    // The named fonts are members of their groups, not copies.
    EXPECT_EQ(&program_font, &plain_fonts[4]);
    EXPECT_EQ(&report_label_font, &plain_fonts[1]);
    EXPECT_EQ(&report_value_font, &bold_fonts[1]);
    EXPECT_EQ(&bold_program_font, &bold_fonts[2]);
    EXPECT_NE(plain_fonts[0], plain_fonts[1]);

    EXPECT_EQ(plain_logfonts[9].lfHeight, -12);
    EXPECT_EQ(plain_logfont_16.lfHeight, -16);
    EXPECT_EQ(small_logfont.lfHeight, -10);
    EXPECT_EQ(bold_logfont.lfWeight, 700);
    EXPECT_EQ(diagonal_logfont.lfEscapement, -450);
}

// The cell fonts are -(2 x row height) / 3, truncated toward zero, after raising the height
// to at least 9.
TEST_F(DrawingResources, CellFontsFollowTheRowHeights)
{
    const int32_t saved_grid = grid_row_height, saved_browser = browser_row_height;
    const struct { int32_t row; int32_t raised; LONG height; } cases[] = {
        {6, 9, -6}, {9, 9, -6}, {18, 18, -12}, {20, 20, -13}, {24, 24, -16},
    };
    for (const auto& expected : cases) {
        grid_row_height = expected.row;
        browser_row_height = expected.row;
        create_fonts();
        EXPECT_EQ(grid_row_height, expected.raised);
        EXPECT_EQ(browser_row_height, expected.raised);
        EXPECT_EQ(font_of(grid_fonts[0]).lfHeight, expected.height) << expected.row;
        EXPECT_EQ(font_of(grid_fonts[1]).lfHeight, expected.height) << expected.row;
        EXPECT_EQ(font_of(grid_bold_font).lfHeight, expected.height) << expected.row;
        EXPECT_EQ(font_of(grid_bold_font).lfWeight, 700);
        EXPECT_EQ(font_of(browser_fonts[0]).lfHeight, expected.height) << expected.row;
        EXPECT_EQ(font_of(browser_bold_font).lfWeight, 700);
        EXPECT_EQ(grid_logfont.lfHeight, expected.height);
        EXPECT_EQ(browser_logfont.lfHeight, expected.height);
    }
    grid_row_height = saved_grid;
    browser_row_height = saved_browser;
}

TEST_F(DrawingResources, RecreatingFontsReleasesTheOldOnes)
{
    create_fonts();
    HFONT old = program_font;
    HFONT old_grid = grid_fonts[0];
    create_fonts();
    EXPECT_EQ(GetObjectType(old), 0u);
    EXPECT_EQ(GetObjectType(old_grid), 0u);
    EXPECT_EQ(GetObjectType(program_font), (DWORD)OBJ_FONT);
    delete_fonts();
    EXPECT_EQ(program_font, nullptr);
    EXPECT_EQ(dialog_font, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Bitmaps.

TEST_F(DrawingResources, EveryBitmapLoadsAndFreeingEmptiesEverySlot)
{
    register_program_resources();
    load_bitmaps();
    for (int32_t i = 0; i < program_bitmap_count; ++i)
        EXPECT_NE(program_bitmaps[i].handle, nullptr) << program_bitmaps[i].name;
    EXPECT_EQ(find_program_bitmap("smshp200"), find_program_bitmap("SMSHP200"));
    EXPECT_EQ(find_program_bitmap("NOSUCHPICTURE"), nullptr);
    const struct { const char* name; LONG width; LONG height; } sizes[] = {
        {"SHP1", 96, 96}, {"SMSHP1", 40, 40}, {"LENSHOW", 16, 16}, {"CONTBEAM", 120, 90},
        {"FND_14PILECAP_LAYOUT", 120, 120}, {"UPBUT", 16, 16},
    };
    for (const auto& expected : sizes) {
        SIZE size = bitmap_size(find_program_bitmap(expected.name));
        EXPECT_EQ(size.cx, expected.width) << expected.name;
        EXPECT_EQ(size.cy, expected.height) << expected.name;
    }
    for (HBITMAP picture : retwall_rebar_bitmaps)
        EXPECT_NE(picture, nullptr);
    EXPECT_NE(sad_face_icon, nullptr);
    ASSERT_NE(hatch_bitmap, nullptr);
    SIZE hatch = bitmap_size(hatch_bitmap);
    EXPECT_EQ(hatch.cx, 8);
    EXPECT_EQ(hatch.cy, 8);

    HBITMAP shape = find_program_bitmap("SHP1");
    splash_bitmap = LoadBitmap(GetModuleHandle(nullptr), "ENTRY");
    HBITMAP splash = splash_bitmap;
    free_bitmaps();
    for (int32_t i = 0; i < program_bitmap_count; ++i)
        EXPECT_EQ(program_bitmaps[i].handle, nullptr) << program_bitmaps[i].name;
    EXPECT_EQ(hatch_bitmap, nullptr);
    EXPECT_EQ(retwall_rebar_bitmaps[0], nullptr);
    EXPECT_EQ(GetObjectType(shape), 0u);
    EXPECT_EQ(splash_bitmap, nullptr);
    EXPECT_EQ(GetObjectType(splash), 0u);
}

TEST_F(DrawingResources, TheTwoDimensionalProgramShowsItsOwnCopyAndSelectionPictures)
{
    register_program_resources();
    HINSTANCE instance = GetModuleHandle(nullptr);
    HBITMAP plain_copy = LoadBitmap(instance, "TRANSCOPY");
    HBITMAP flat_copy = LoadBitmap(instance, "TRANSCOPY_2D");
    HBITMAP flat_select = LoadBitmap(instance, "TRANSSEL_2D");
    ASSERT_NE(bitmap_pixels(plain_copy), bitmap_pixels(flat_copy));
    {
        product_variant_guard two_d(1);
        load_bitmaps();
    }
    EXPECT_EQ(bitmap_pixels(find_program_bitmap("TRANSCOPY")), bitmap_pixels(flat_copy));
    EXPECT_EQ(bitmap_pixels(find_program_bitmap("TRANSSEL")), bitmap_pixels(flat_select));
    load_bitmaps();
    EXPECT_EQ(bitmap_pixels(find_program_bitmap("TRANSCOPY")), bitmap_pixels(plain_copy));
    for (HBITMAP bitmap : {plain_copy, flat_copy, flat_select})
        DeleteObject(bitmap);
}

// The retaining wall's reinforcing page picks its picture by the two bar locations.
TEST_F(DrawingResources, RetainingWallPicturesFollowTheBarLocations)
{
    register_program_resources();
    load_bitmaps();
    const struct { int32_t wall; int32_t footing; int resource; } cases[] = {
        {0, 0, 50024}, {1, 0, 50025}, {0, 1, 50026}, {1, 1, 50027}};
    for (const auto& expected : cases) {
        HBITMAP reference = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(expected.resource));
        EXPECT_EQ(bitmap_pixels(retwall_rebar_picture(expected.wall, expected.footing)), bitmap_pixels(reference))
            << expected.resource;
        DeleteObject(reference);
    }
}

// The toolbar strips hold one 18 x 17 picture per button.
TEST_F(DrawingResources, ToolbarStripsHoldTheirPictures)
{
    register_program_resources();
    const struct { int id; LONG count; } strips[] = {{817, 40}, {8835, 51}, {8836, 44}, {8837, 49}};
    for (const auto& expected : strips) {
        HBITMAP strip = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(expected.id));
        ASSERT_NE(strip, nullptr) << expected.id;
        SIZE size = bitmap_size(strip);
        EXPECT_EQ(size.cx, expected.count * 18) << expected.id;
        EXPECT_EQ(size.cy, 17) << expected.id;
        DeleteObject(strip);
    }
}
