// Fonts and text: Liberation fonts stand in for Arial, Times and Courier with the same advance
// widths, so extents and metrics are checked against Arial's published design units
// (2048 per em: ascent 1854, descent 434, line gap 67; H 1479, e 1139, l 455, o 1139).
#include "tests/platform/test_gdi_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

HFONT make_font(int height, const char* face, int weight = FW_NORMAL, DWORD pitch = VARIABLE_PITCH | FF_SWISS)
{
    return CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_ONLY_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, pitch, face);
}

struct font_in_dc {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font;
    HGDIOBJ old;
    font_in_dc(HFONT f) : font(f), old(SelectObject(dc, f)) {}
    ~font_in_dc()
    {
        SelectObject(dc, old);
        DeleteObject(font);
        DeleteDC(dc);
    }
};

// The bounding box of pixels darker than mid grey.
RECT ink_box(const dib_canvas& canvas)
{
    RECT box{canvas.width, canvas.height, -1, -1};
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (GetGValue(canvas.at(x, y)) < 128) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

TEST(GdiText, ArialMetricsAndExtentFollowItsDesignUnits)
{
    font_in_dc f(make_font(-20, "Arial"));
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(f.dc, "Hello", 5, &size));
    EXPECT_EQ(size.cx, 46);  // (1479 + 1139 + 455 + 455 + 1139) * 20 / 2048 = 45.57
    EXPECT_EQ(size.cy, 22);

    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(f.dc, &tm));
    EXPECT_EQ(tm.tmAscent, 18);           // 1854 * 20 / 2048 = 18.1
    EXPECT_EQ(tm.tmDescent, 4);           // 434 * 20 / 2048 = 4.2
    EXPECT_EQ(tm.tmHeight, 22);
    EXPECT_EQ(tm.tmInternalLeading, 2);   // height less the em of 20
    EXPECT_EQ(tm.tmExternalLeading, 1);   // 67 * 20 / 2048 = 0.65
    EXPECT_EQ(tm.tmAveCharWidth, 9);      // Arial's average 904 * 20 / 2048 = 8.8
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_EQ(tm.tmPitchAndFamily, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH);
    EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);

    int width = 0;
    ASSERT_TRUE(GetCharWidth32(f.dc, 'H', 'H', &width));
    EXPECT_EQ(width, 14);  // 1479 * 20 / 2048 = 14.4

    char face[LF_FACESIZE] = {};
    EXPECT_EQ(GetTextFace(f.dc, sizeof face, face), 6);
    EXPECT_STREQ(face, "Arial");
}

TEST(GdiText, HeightsScaleExactlyAndPositiveHeightIsTheCell)
{
    {
        font_in_dc f(make_font(-200, "Arial"));
        SIZE size{};
        GetTextExtentPoint32(f.dc, "Hello", 5, &size);
        EXPECT_EQ(size.cx, 456);  // 4667 * 200 / 2048 = 455.8
        EXPECT_EQ(size.cy, 223);  // 181 + 42: 1854 and 434 scaled by 200/2048, each rounded
    }
    {
        font_in_dc f(make_font(22, "Arial"));  // cell 22: em = 22 * 2048 / 2288 = 19.7
        TEXTMETRIC tm{};
        GetTextMetrics(f.dc, &tm);
        EXPECT_EQ(tm.tmHeight, 22);
        EXPECT_EQ(tm.tmAscent, 18);
        EXPECT_EQ(tm.tmInternalLeading, 2);
    }
}

TEST(GdiText, FacesMapToMetricCompatibleFonts)
{
    struct face_case {
        const char* face;
        DWORD pitch;
        const char* text;
        int extent;  // at an em of 20 pixels
        BYTE pitch_and_family;
    };
    const face_case cases[] = {
        // Courier New: every advance 1229 -> 3 * 12.0.
        {"Courier New", FIXED_PITCH | FF_MODERN, "abc", 36, FF_MODERN | TMPF_TRUETYPE | TMPF_VECTOR},
        // An unknown face with fixed pitch is the monospaced one too.
        {"Fixed Unknown", FIXED_PITCH | FF_MODERN, "abc", 36, FF_MODERN | TMPF_TRUETYPE | TMPF_VECTOR},
        // Times New Roman: H 1479, i 569 -> 2048 * 20 / 2048 = 20.
        {"Times New Roman", VARIABLE_PITCH | FF_ROMAN, "Hi", 20, FF_ROMAN | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH},
        // MS Shell Dlg and unknown proportional faces are Arial's metrics.
        {"MS Shell Dlg", VARIABLE_PITCH | FF_SWISS, "Hello", 46, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH},
        {"Nonesuch", VARIABLE_PITCH | FF_SWISS, "Hello", 46, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH},
    };
    for (const face_case& c : cases) {
        font_in_dc f(make_font(-20, c.face, FW_NORMAL, c.pitch));
        SIZE size{};
        GetTextExtentPoint32(f.dc, c.text, static_cast<int>(std::strlen(c.text)), &size);
        EXPECT_EQ(size.cx, c.extent) << c.face;
        TEXTMETRIC tm{};
        GetTextMetrics(f.dc, &tm);
        EXPECT_EQ(tm.tmPitchAndFamily, c.pitch_and_family) << c.face;
    }
}

TEST(GdiText, Windows1252BytesAreMeasuredAndDrawnAsTheirCharacters)
{
    dib_canvas canvas(40, 30);
    HFONT font = make_font(-20, "Arial");
    SelectObject(canvas.dc, font);
    SIZE euro{}, degree{};
    GetTextExtentPoint32(canvas.dc, "\x80", 1, &euro);
    GetTextExtentPoint32(canvas.dc, "\xB0", 1, &degree);
    EXPECT_EQ(euro.cx, 11);   // the euro sign's advance 1139 * 20 / 2048 = 11.1
    EXPECT_EQ(degree.cx, 8);  // the degree sign's advance 819 * 20 / 2048 = 8.0
    SetBkMode(canvas.dc, TRANSPARENT);
    TextOut(canvas.dc, 2, 2, "\x80", 1);
    RECT ink = ink_box(canvas);
    EXPECT_GE(ink.left, 2);
    EXPECT_LE(ink.right, 2 + 11 + 1);
    EXPECT_GT(ink.bottom - ink.top, 10);  // a capital-height glyph, not a blank or a box
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiText, TextOutFillsTheCellWhenOpaqueAndAlignsToTheReferencePoint)
{
    const COLORREF grey = RGB(128, 128, 128);
    struct align_case {
        UINT align;
        int x, y;
        RECT cell;  // where the 46 x 22 cell of "Hello" lands
    };
    const align_case cases[] = {
        {TA_TOP | TA_LEFT, 10, 10, {10, 10, 56, 32}},
        {TA_RIGHT, 60, 10, {14, 10, 60, 32}},
        {TA_CENTER, 40, 10, {17, 10, 63, 32}},
        {TA_BASELINE, 10, 30, {10, 12, 56, 34}},
        {TA_BOTTOM, 10, 40, {10, 18, 56, 40}},
    };
    for (const align_case& c : cases) {
        dib_canvas canvas(80, 50);
        HFONT font = make_font(-20, "Arial");
        SelectObject(canvas.dc, font);
        SetBkColor(canvas.dc, grey);
        SetTextAlign(canvas.dc, c.align);
        ASSERT_TRUE(TextOut(canvas.dc, c.x, c.y, "Hello", 5));
        pixel_set changed = canvas.not_white();
        pixel_set cell = box_pixels(c.cell.left, c.cell.top, c.cell.right - 1, c.cell.bottom - 1);
        EXPECT_EQ(changed, cell) << c.align;
        EXPECT_EQ(canvas.at(c.cell.left, c.cell.top), grey) << c.align;
        SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

TEST(GdiText, TransparentTextStaysInsideItsCellInTheTextColour)
{
    dib_canvas canvas(80, 40);
    HFONT font = make_font(-20, "Arial");
    SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextColor(canvas.dc, RGB(0, 0, 255));
    SetTextAlign(canvas.dc, TA_UPDATECP);
    MoveToEx(canvas.dc, 5, 5, nullptr);
    TextOut(canvas.dc, 0, 0, "Hello", 5);
    POINT position{};
    GetCurrentPositionEx(canvas.dc, &position);
    EXPECT_EQ(position.x, 51);  // moved by the extent
    RECT ink{80, 40, -1, -1};
    bool blue = false;
    for (auto [x, y] : canvas.not_white()) {
        ink.left = std::min<LONG>(ink.left, x);
        ink.right = std::max<LONG>(ink.right, x + 1);
        ink.top = std::min<LONG>(ink.top, y);
        ink.bottom = std::max<LONG>(ink.bottom, y + 1);
        blue = blue || canvas.at(x, y) == RGB(0, 0, 255);
    }
    EXPECT_TRUE(blue);
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.right, 51);
    EXPECT_GE(ink.top, 5 + 2);       // below the internal leading
    EXPECT_LE(ink.bottom, 5 + 18 + 1);  // "Hello" has no descender
    EXPECT_GE(ink.bottom, 5 + 17);
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiText, ExtTextOutOpaqueRectangleAndClipping)
{
    dib_canvas canvas(80, 40);
    HFONT font = make_font(-20, "Arial");
    SelectObject(canvas.dc, font);
    SetBkColor(canvas.dc, RGB(0, 255, 0));
    RECT r{5, 5, 20, 30};
    ASSERT_TRUE(ExtTextOut(canvas.dc, 5, 5, ETO_OPAQUE | ETO_CLIPPED, &r, "Hello", 5, nullptr));
    pixel_set changed = canvas.not_white();
    EXPECT_EQ(changed, box_pixels(5, 5, 19, 29));
    EXPECT_TRUE(ExtTextOut(canvas.dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr));
    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiText, DrawTextMeasuresBreaksAndPlacesLines)
{
    font_in_dc f(make_font(-20, "Arial"));
    struct calc_case {
        const char* text;
        UINT format;
        int width_limit;
        LONG right, bottom;  // from a rectangle at (0, 0)
    };
    const calc_case cases[] = {
        {"Hello", DT_SINGLELINE, 200, 46, 22},
        {"&Hello", DT_SINGLELINE, 200, 46, 22},               // the prefix takes no room
        {"Hello Hello", DT_WORDBREAK, 60, 46, 44},           // one word per line
        {"Hello Hello", DT_WORDBREAK, 200, 97, 22},           // 2 * 4667 + 569 (space) = 9903 -> 96.7
        {"Hello\r\nHello\nHello", 0, 200, 46, 66},           // CR LF and LF both end lines
        {"Hello\r\nHello", DT_SINGLELINE, 200, 91, 22},       // ... unless single-line: 9334 -> 91.2
    };
    for (const calc_case& c : cases) {
        RECT r{0, 0, c.width_limit, 0};
        int height = DrawText(f.dc, c.text, -1, &r, c.format | DT_CALCRECT);
        EXPECT_EQ(r.right, c.right) << c.text << " " << c.format;
        EXPECT_EQ(r.bottom, c.bottom) << c.text << " " << c.format;
        EXPECT_EQ(height, c.bottom) << c.text;
    }
    RECT amp{0, 0, 200, 0}, literal{0, 0, 200, 0};
    DrawText(f.dc, "a&&b", -1, &amp, DT_CALCRECT | DT_SINGLELINE);
    DrawText(f.dc, "a&b", -1, &literal, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(amp.right, literal.right);
}

TEST(GdiText, DrawTextCentresClipsAndEndsWithAnEllipsis)
{
    dib_canvas canvas(100, 40);
    HFONT font = make_font(-20, "Arial");
    SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    RECT r{0, 0, 100, 40};
    int height = DrawText(canvas.dc, "Hello", 5, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    EXPECT_EQ(height, 9 + 22);  // offset to the bottom of the text: (40 - 22) / 2 + 22
    RECT ink = ink_box(canvas);
    // The 46-pixel cell starts at (100 - 46) / 2 = 27, its top at 9; the ink sits inside.
    EXPECT_GE(ink.left, 27);
    EXPECT_LE(ink.right, 27 + 46);
    EXPECT_GE(ink.top, 9);
    EXPECT_LE(ink.bottom, 9 + 22);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 50, 2);

    dib_canvas narrow(100, 30);
    SelectObject(narrow.dc, font);
    SetBkMode(narrow.dc, TRANSPARENT);
    // 50 pixels hold "Hel..." (30.0 + 16.7) but not "Hell..." (51.1).
    RECT small{10, 0, 60, 30};
    DrawText(narrow.dc, "Hello Hello", -1, &small, DT_SINGLELINE | DT_END_ELLIPSIS);
    RECT clipped = ink_box(narrow);
    EXPECT_GE(clipped.left, 10);
    EXPECT_LE(clipped.right, 10 + 47);
    EXPECT_GT(clipped.right, 10 + 44);  // the last dot ends near 46.7

    SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
    SelectObject(narrow.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST(GdiText, StockFontsAndStaleFontsAreSafe)
{
    HDC dc = CreateCompatibleDC(nullptr);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc, &tm));  // the system font
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 12);  // an em of 11: ascent 9.96 -> 10, descent 2.33 -> 2
    HFONT font = make_font(-12, "Arial");
    DeleteObject(font);
    EXPECT_EQ(SelectObject(dc, font), nullptr);
    SIZE size{};
    EXPECT_FALSE(GetTextExtentPoint32(dc, "x", -1, &size));
    EXPECT_FALSE(TextOut(reinterpret_cast<HDC>(font), 0, 0, "x", 1));
    DeleteDC(dc);
}

} // namespace
