// Fonts beyond the plain faces: escapement turns text about its reference point, the symbol
// faces show their bytes as the Unicode characters they stand for, styles change the metrics
// and the drawing, and measurements are logical units that scale exactly with the height.
#include "tests/platform/test_gdi_support.h"
#include "platform/internal/gdi_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const COLORREF black = RGB(0, 0, 0);

HFONT make_font(int height, const char* face, int escapement = 0, int weight = FW_NORMAL, BYTE italic = 0,
                BYTE underline = 0, BYTE strike_out = 0, DWORD pitch = VARIABLE_PITCH | FF_SWISS)
{
    return CreateFont(height, 0, escapement, escapement, weight, italic, underline, strike_out, ANSI_CHARSET,
                      OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, pitch, face);
}

RECT lit_box(const dib_canvas& canvas)
{
    RECT box{canvas.width, canvas.height, -1, -1};
    for (auto [x, y] : canvas.not_white()) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
    return box;
}

// Draws `text` opaque in black on black, so that the lit pixels are the text's cell.
RECT cell_of(int escapement, const char* text, POINT at, SIZE* extent)
{
    dib_canvas canvas(160, 160);
    HFONT font = make_font(-20, "Arial", escapement);
    HGDIOBJ old = SelectObject(canvas.dc, font);
    SetBkColor(canvas.dc, black);
    TextOut(canvas.dc, at.x, at.y, text, static_cast<int>(std::strlen(text)));
    GetTextExtentPoint32(canvas.dc, text, static_cast<int>(std::strlen(text)), extent);
    RECT box = lit_box(canvas);
    SelectObject(canvas.dc, old);
    DeleteObject(font);
    return box;
}

TEST(GdiFont, EscapementTurnsTheCellAboutItsTopLeftCorner)
{
    // Upright, the cell is the extent across and the height down from the reference point.
    SIZE upright{}, turned{};
    RECT flat = cell_of(0, "Hello World", POINT{20, 60}, &upright);
    EXPECT_EQ(flat.left, 20);
    EXPECT_EQ(flat.top, 60);
    EXPECT_EQ(flat.right - flat.left, upright.cx);
    EXPECT_EQ(flat.bottom - flat.top, upright.cy);

    // 900: the text runs upwards from the reference point, its top facing left; the extent is
    // still measured unturned.
    RECT up = cell_of(900, "Hello World", POINT{40, 140}, &turned);
    EXPECT_EQ(turned.cx, upright.cx);
    EXPECT_EQ(turned.cy, upright.cy);
    EXPECT_EQ(up.bottom - up.top, upright.cx);
    EXPECT_EQ(up.right - up.left, upright.cy);
    EXPECT_EQ(up.left, 40);
    EXPECT_EQ(up.bottom, 140);

    // -450: down to the right. The cell's corners: the reference point, + w (0.707, 0.707) along
    // the text, + h (-0.707, 0.707) down across it.
    RECT down = cell_of(-450, "Hello World", POINT{30, 10}, &turned);
    double w = upright.cx, h = upright.cy, r = std::sqrt(0.5);
    EXPECT_NEAR(down.left, 30 - h * r, 1.0);
    EXPECT_NEAR(down.right, 30 + w * r, 1.0);
    EXPECT_NEAR(down.top, 10, 1.0);
    EXPECT_NEAR(down.bottom, 10 + (w + h) * r, 1.0);
}

TEST(GdiFont, TurnedTextInkRunsAlongTheEscapement)
{
    // Transparent text: its ink lies inside the turned cell, and the first letter's ink is at the
    // reference end.
    dib_canvas canvas(120, 120);
    HFONT font = make_font(-20, "Arial", 900);
    HGDIOBJ old = SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    TextOut(canvas.dc, 30, 110, "W...", 4);
    RECT ink = lit_box(canvas);
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.right, 30 + 22);
    EXPECT_LE(ink.bottom, 110);
    // The wide 'W' comes first, at the bottom: more ink in the lowest 15 rows than the highest.
    int low = 0, high = 0;
    for (auto [x, y] : canvas.not_white()) {
        if (y >= ink.bottom - 15) ++low;
        if (y < ink.top + 15) ++high;
    }
    EXPECT_GT(low, 3 * high);
    SelectObject(canvas.dc, old);
    DeleteObject(font);
}

TEST(GdiFont, SymbolFaceShowsGreekLettersAndMathematicalSigns)
{
    LOGFONT symbol{};
    std::strcpy(symbol.lfFaceName, "Symbol");
    symbol.lfCharSet = SYMBOL_CHARSET;
    EXPECT_EQ(face_text_utf8(symbol, "abglpfFsSDmW"), "αβγλπφΦσΣΔμΩ");
    EXPECT_EQ(face_text_utf8(symbol, "\xB0\xB1\xA3\xB3\xD6\xB4\xA5\xB6"), "°±≤≥√×∞∂");
    EXPECT_EQ(face_text_utf8(symbol, "12 (cx)"), "12 (χξ)");
    std::strcpy(symbol.lfFaceName, "symbol");  // faces match without case
    EXPECT_EQ(face_text_utf8(symbol, "l"), "λ");

    LOGFONT wingdings{};
    std::strcpy(wingdings.lfFaceName, "Wingdings");
    EXPECT_EQ(face_text_utf8(wingdings, "\xFE\xA8\xFD\xFC"), "☑☐☒✓");

    LOGFONT arial{};
    std::strcpy(arial.lfFaceName, "Arial");
    EXPECT_EQ(face_text_utf8(arial, "l\xB0\x80"), "l°€");

    // The chosen face is kept, and the characters are drawn from a font that has them.
    dib_canvas canvas(40, 30);
    HFONT font = make_font(-20, "Wingdings");
    HGDIOBJ old = SelectObject(canvas.dc, font);
    char face[LF_FACESIZE] = {};
    GetTextFace(canvas.dc, sizeof face, face);
    EXPECT_STREQ(face, "Wingdings");
    SIZE box{};
    GetTextExtentPoint32(canvas.dc, "\xFE", 1, &box);
    EXPECT_GT(box.cx, 10);
    SetBkMode(canvas.dc, TRANSPARENT);
    TextOut(canvas.dc, 5, 2, "\xFE", 1);
    EXPECT_GT(canvas.not_white().size(), 20u);
    SelectObject(canvas.dc, old);
    DeleteObject(font);
}

TEST(GdiFont, StylesChangeMetricsAndDrawing)
{
    // Arial Bold advances: H 1479, e 1139, l 569, o 1251: "Hello" = 5007 x 20 / 2048 = 48.9.
    struct style_case {
        const char* name;
        int weight;
        BYTE italic;
        int extent;
    };
    const style_case styles[] = {{"regular", FW_NORMAL, 0, 46}, {"bold", FW_BOLD, 0, 49}, {"italic", FW_NORMAL, 1, 46}};
    for (const style_case& s : styles) {
        dib_canvas canvas(4, 4);
        HFONT font = make_font(-20, "Arial", 0, s.weight, s.italic);
        SelectObject(canvas.dc, font);
        SIZE size{};
        GetTextExtentPoint32(canvas.dc, "Hello", 5, &size);
        EXPECT_EQ(size.cx, s.extent) << s.name;
        TEXTMETRIC tm{};
        GetTextMetrics(canvas.dc, &tm);
        EXPECT_EQ(tm.tmWeight, s.weight) << s.name;
        EXPECT_EQ(tm.tmItalic != 0, s.italic != 0) << s.name;
        SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }

    // Spaces show no ink; an underline draws below the baseline, a strike-out above it.
    struct line_case {
        BYTE underline, strike_out;
        bool below, above;
    };
    const line_case lines[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}};
    for (const line_case& l : lines) {
        dib_canvas canvas(60, 30);
        HFONT font = make_font(-20, "Arial", 0, FW_NORMAL, 0, l.underline, l.strike_out);
        SelectObject(canvas.dc, font);
        SetBkMode(canvas.dc, TRANSPARENT);
        TextOut(canvas.dc, 2, 2, "     ", 5);
        TEXTMETRIC tm{};
        GetTextMetrics(canvas.dc, &tm);
        EXPECT_EQ(tm.tmUnderlined != 0, l.underline != 0);
        EXPECT_EQ(tm.tmStruckOut != 0, l.strike_out != 0);
        int baseline = 2 + tm.tmAscent;
        bool below = false, above = false;
        for (auto [x, y] : canvas.not_white()) {
            below = below || y >= baseline;
            above = above || y < baseline - 2;
        }
        EXPECT_EQ(below, l.below) << int(l.underline) << int(l.strike_out);
        EXPECT_EQ(above, l.above) << int(l.underline) << int(l.strike_out);
        SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

TEST(GdiFont, FacesFallBackButKeepTheirNames)
{
    struct face_case {
        const char* face;
        DWORD pitch;
        bool arial_metrics;
    };
    const face_case faces[] = {
        {"Nonesuch", VARIABLE_PITCH | FF_SWISS, true},        // unknown: Liberation Sans
        {"DejaVu Sans", VARIABLE_PITCH | FF_SWISS, false},    // installed here: itself
        {"Arial", VARIABLE_PITCH | FF_SWISS, true},
    };
    for (const face_case& f : faces) {
        dib_canvas canvas(4, 4);
        HFONT font = make_font(-20, f.face, 0, FW_NORMAL, 0, 0, 0, f.pitch);
        SelectObject(canvas.dc, font);
        SIZE size{};
        GetTextExtentPoint32(canvas.dc, "Hello", 5, &size);
        EXPECT_EQ(size.cx == 46, f.arial_metrics) << f.face << " " << size.cx;
        char face[LF_FACESIZE] = {};
        GetTextFace(canvas.dc, sizeof face, face);
        EXPECT_STREQ(face, f.face);
        SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
    // Fixed pitch: every character advances alike (Courier New's 1229 units: 12 pixels).
    dib_canvas canvas(4, 4);
    HFONT mono = make_font(-20, "", 0, FW_NORMAL, 0, 0, 0, FIXED_PITCH | FF_MODERN);
    SelectObject(canvas.dc, mono);
    SIZE narrow{}, wide{};
    GetTextExtentPoint32(canvas.dc, "il", 2, &narrow);
    GetTextExtentPoint32(canvas.dc, "WW", 2, &wide);
    EXPECT_EQ(narrow.cx, 24);
    EXPECT_EQ(wide.cx, 24);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(mono);
}

TEST(GdiFont, ExtentsScaleWithTheHeightAndIgnoreTheMapping)
{
    // "Hello" is 4667 units of 2048 per em: 22.79 at 10, 143.56 at 63 (about 10 at 96 dpi seen
    // at 600), 227.89 at 100; each rounded once.
    struct size_case {
        int height;
        int extent;
    };
    const size_case sizes[] = {{-10, 23}, {-63, 144}, {-100, 228}};
    for (const size_case& c : sizes) {
        dib_canvas canvas(4, 4);
        HFONT font = make_font(c.height, "Arial");
        SelectObject(canvas.dc, font);
        SIZE size{};
        GetTextExtentPoint32(canvas.dc, "Hello", 5, &size);
        EXPECT_EQ(size.cx, c.extent) << c.height;
        // The same font under an isotropic page mapping measures the same logical units.
        SetMapMode(canvas.dc, MM_ISOTROPIC);
        SetWindowExtEx(canvas.dc, 650, 650, nullptr);
        SetViewportExtEx(canvas.dc, 4800, 6300, nullptr);
        SIZE mapped{};
        GetTextExtentPoint32(canvas.dc, "Hello", 5, &mapped);
        EXPECT_EQ(mapped.cx, size.cx) << c.height;
        EXPECT_EQ(mapped.cy, size.cy) << c.height;
        SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

} // namespace
