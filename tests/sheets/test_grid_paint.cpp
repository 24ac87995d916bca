// Painting: stripes, marks, rules, alignment of cell texts, check symbols, row numbers, the
// empty-sheet notice, and whole windows of fixed sheets against their reference pictures.
#include "tests/sheets/grid_test_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "sheets/grid_paint.h"
#include "tests/platform/test_png_support.h"
#include "tests/support/files.h"

namespace {

using grid_test::add_footings;
using grid_test::add_points;

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF light_yellow = RGB(255, 255, 204);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF magenta = RGB(255, 0, 255);
constexpr COLORREF silver = RGB(192, 192, 192);
constexpr COLORREF blue = RGB(0, 0, 255);

// A pixel near the top-left corner of a cell's fill, clear of its text.
COLORREF fill_of(HWND grid, const grid_def& d, int32_t screen_row, int32_t column)
{
    return plat_read_window_pixel(grid, d.col_left[column] + 2, d.rows_top + screen_row * grid_row_height + 2);
}

bool is_ink(COLORREF c)
{
    return GetRValue(c) < 140 && GetGValue(c) < 140 && GetBValue(c) < 140;
}

// The x offsets (from `left`) of the columns from left to right (exclusive) that hold ink
// between top and bottom.
template <class Read>
std::set<int> ink_columns(Read read, int left, int right, int top, int bottom)
{
    std::set<int> columns;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (is_ink(read(x, y))) {
                columns.insert(x - left);
                break;
            }
    return columns;
}

} // namespace

// Even rows of the table are white and odd ones keep the light yellow, counted from the table's
// first row even when the view starts on an odd row; marked lines are yellow and a block inside
// them magenta; the row numbers are grey unless their line is marked.
TEST_F(grid_window_test, StripesAndMarks)
{
    add_points(40);
    def(30000).win_w = 600;
    def(30000).win_h = 250;
    HWND grid = open(30000);
    grid_def& d = def(30000);
    UpdateWindow(grid);
    EXPECT_EQ(fill_of(grid, d, 0, 1), white);
    EXPECT_EQ(fill_of(grid, d, 1, 1), light_yellow);
    HWND bar = GetDlgItem(grid, grid_scrollbar_id);
    SendMessage(grid, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    UpdateWindow(grid);
    EXPECT_EQ(fill_of(grid, d, 0, 1), light_yellow);  // table row 1
    EXPECT_EQ(fill_of(grid, d, 1, 1), white);

    d.lines_first = 2;
    d.lines_last = 4;
    d.block_row0 = 3;
    d.block_col0 = 1;
    d.block_row1 = 5;
    d.block_col1 = 2;
    InvalidateRect(grid, nullptr, FALSE);
    UpdateWindow(grid);
    // The view starts at table row 1: screen row k shows table row k + 1.
    EXPECT_EQ(fill_of(grid, d, 1, 1), yellow);   // row 2: line only
    EXPECT_EQ(fill_of(grid, d, 1, 0), yellow);
    EXPECT_EQ(fill_of(grid, d, 2, 0), yellow);   // row 3, column 0: outside the block
    EXPECT_EQ(fill_of(grid, d, 2, 1), magenta);  // row 3: block over lines
    EXPECT_EQ(fill_of(grid, d, 4, 2), magenta);  // row 5: block only
    EXPECT_EQ(fill_of(grid, d, 4, 0), light_yellow);  // row 5, column 0: odd row
    EXPECT_EQ(plat_read_window_pixel(grid, 5, d.rows_top + 1 * grid_row_height + 5), yellow);
    EXPECT_EQ(plat_read_window_pixel(grid, 5, d.rows_top + 5 * grid_row_height + 5), silver);
    // Right of the last column the client is silver.
    EXPECT_EQ(plat_read_window_pixel(grid, d.col_left[d.col_count] + 5, d.rows_top + 5), silver);
}

// A text exactly as wide as its cell is centred; one pixel wider it starts at the cell's left
// edge and is cut at its right edge. The width that decides is the one the drawing lays out.
TEST_F(grid_window_test, TextWiderThanItsCellIsLeftAlignedAndClipped)
{
    add_footings(1);
    std::snprintf(fnd_footing_defs[0].label, 33, "%-32s", "WWWWWWWW");
    HWND grid = open(30010);
    grid_def& d = def(30010);
    HDC dc = GetDC(grid);
    SelectObject(dc, grid_fonts[0]);
    SIZE size{};
    GetTextExtentPoint32(dc, "WWWWWWWW", 8, &size);
    RECT calc{0, 0, 0, 0};
    DrawText(dc, "WWWWWWWW", 8, &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(calc.right - calc.left, size.cx);
    ReleaseDC(grid, dc);

    // A reference drawing of the text in a rectangle as wide as the text.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 40);
    ReleaseDC(nullptr, screen);
    SelectObject(memory, bitmap);
    SelectObject(memory, grid_fonts[0]);
    RECT all{0, 0, 400, 40};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(memory, TRANSPARENT);
    RECT ref{100, 10, 100 + size.cx, 10 + grid_row_height - 2};
    DrawText(memory, "WWWWWWWW", 8, &ref, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const std::set<int> left_aligned =
        ink_columns([memory](int x, int y) { return plat_read_pixel(memory, x, y); }, ref.left, ref.right, ref.top, ref.bottom);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ASSERT_FALSE(left_aligned.empty());

    for (int extra : {0, -1}) {
        SCOPED_TRACE(extra);
        // Cell text rectangle: from col_left + 2 to col_left[next] - 1.
        d.col_width[0] = size.cx + 3 + extra;
        for (int32_t k = 1; k <= d.col_count; ++k)
            d.col_left[k] = d.col_left[k - 1] + d.col_width[k - 1];
        press(VK_RIGHT);  // the editor leaves the cell
        InvalidateRect(grid, nullptr, FALSE);
        UpdateWindow(grid);
        const int left = d.col_left[0] + 2;
        const int right = d.col_left[1] - 1;
        const int top = d.rows_top + 1;
        std::set<int> painted = ink_columns([grid](int x, int y) { return plat_read_window_pixel(grid, x, y); }, left,
                                            right, top, top + grid_row_height - 2);
        if (extra == 0) {
            // As wide as the cell: centred, which here is the same place as left-aligned.
            EXPECT_EQ(painted, left_aligned);
        } else {
            // One pixel wider: drawn from the left edge, nothing past the right edge.
            std::set<int> clipped;
            for (int x : left_aligned)
                if (x < right - left)
                    clipped.insert(x);
            EXPECT_EQ(painted, clipped);
        }
        press(VK_LEFT);
    }
}

TEST(grid_paint, CheckSymbolsByKind)
{
    plat_test_session session;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 100, 20);
    ReleaseDC(nullptr, screen);
    SelectObject(memory, bitmap);
    RECT all{0, 0, 100, 20};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int kind = 0; kind <= 4; ++kind)
        draw_cell_symbol(memory, 10 + 20 * kind, 10, 0, kind);
    auto at = [memory](int kind, int dx, int dy) { return plat_read_pixel(memory, 10 + 20 * kind + dx, 10 + dy); };
    // The box is white inside with a grey border; the L line is black, green or silver.
    EXPECT_EQ(at(0, 0, 4), RGB(255, 255, 255));
    EXPECT_EQ(at(0, -6, 0), RGB(128, 128, 128));
    EXPECT_EQ(at(0, -5, 0), RGB(0, 0, 0));
    EXPECT_EQ(at(3, -5, 0), RGB(192, 192, 192));
    // The check's middle stroke passes (x - 1, y + 1) for i = 0.
    EXPECT_EQ(at(0, -1, 1), RGB(255, 255, 255));
    EXPECT_EQ(at(1, -1, 1), RGB(0, 0, 0));
    EXPECT_EQ(at(2, -1, 1), RGB(0, 255, 0));
    EXPECT_EQ(at(3, -1, 1), RGB(255, 255, 255));
    EXPECT_EQ(at(4, -1, 1), RGB(192, 192, 192));
    DeleteDC(memory);
    DeleteObject(bitmap);
}

// An empty input sheet shows the two-line notice in a blue box.
TEST_F(grid_window_test, EmptySheetShowsTheNotice)
{
    HWND grid = open(30016);
    ASSERT_NE(grid, nullptr);
    UpdateWindow(grid);
    const grid_def& d = def(30016);
    EXPECT_EQ(plat_read_window_pixel(grid, d.row_number_width + 15, d.rows_top + 30), blue);
    EXPECT_EQ(plat_read_window_pixel(grid, d.row_number_width + 17, d.rows_top + 17), white);
    EXPECT_EQ(plat_read_window_pixel(grid, 5, d.rows_top + 5), silver);
    EXPECT_EQ(std::string(empty_sheet_second_line(30016)), " Press a key or click in this area to start... ");
    EXPECT_EQ(std::string(empty_sheet_second_line(30007)), " You MUST draw them first... ");
    // A key starts the first row.
    press('5');
    EXPECT_EQ(fnd_pile_def_count, 1);
}

// Whole windows of fixed sheets against their reference pictures. With GRUNDO_UPDATE_PICTURES set
// the pictures are written instead, to be looked at before they are kept.
TEST_F(grid_window_test, FixedSheetsPaintAsTheirPictures)
{
    struct picture {
        const char* name;
        int32_t table;
        void (*fill)();
        void (*act)(grid_window_test&);
    } pictures[] = {
        {"footings_marked", 697, [] { add_footings(6); },
         [](grid_window_test& t) {
             t.press(VK_DOWN);
             t.press(VK_RIGHT);
             t.press(VK_DOWN, PLAT_SHIFT);
             t.press(VK_RIGHT, PLAT_SHIFT);
             def(697).lines_first = 4;
             def(697).lines_last = 5;
             fnd_footing_defs[2].option_a = 1;
         }},
        {"points_scrolled", 30000, [] { add_points(30); },
         [](grid_window_test& t) {
             for (int k = 0; k < 12; ++k)
                 t.press(VK_DOWN);
         }},
        {"piles_empty", 30016, [] {}, [](grid_window_test&) {}},
    };
    const char* update = std::getenv("GRUNDO_UPDATE_PICTURES");
    for (const picture& p : pictures) {
        SCOPED_TRACE(p.name);
        restore_fnd_startup_state();
        p.fill();
        def(p.table).win_x = 10;
        def(p.table).win_y = 10;
        def(p.table).win_w = 600;
        def(p.table).win_h = 260;
        HWND grid = open(p.table);
        p.act(*this);
        RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const std::string expected = std::string(TEST_FIXTURES) + "/sheets/" + p.name + ".png";
        const std::string painted = std::string(TEST_BINARY_DIR) + "/sheet_" + p.name + ".png";
        ASSERT_TRUE(plat_snapshot(grid, update ? expected.c_str() : painted.c_str()));
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(grid), 0);
        if (update)
            continue;
        cairo_surface_t* want = png_image(read_file(expected));
        cairo_surface_t* got = png_image(read_file(painted));
        ASSERT_EQ(cairo_surface_status(want), CAIRO_STATUS_SUCCESS) << expected;
        ASSERT_EQ(cairo_surface_status(got), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_image_surface_get_width(want), cairo_image_surface_get_width(got));
        ASSERT_EQ(cairo_image_surface_get_height(want), cairo_image_surface_get_height(got));
        int differing = 0;
        for (int y = 0; y < cairo_image_surface_get_height(got); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(got); ++x)
                differing += png_pixel(want, x, y) != png_pixel(got, x, y);
        EXPECT_EQ(differing, 0);
        cairo_surface_destroy(want);
        cairo_surface_destroy(got);
    }
}

// Sheet 640 writes "Sds*" as a capital S followed by a smaller "DS" lowered to it; the prefix
// letters themselves are not drawn.
TEST_F(grid_window_test, SeismicFactorPrefixIsDrawnAsASubscript)
{
    product_variant = 2;
    LC_count = 1;
    std::snprintf(LC_data[0].label, sizeof LC_data[0].label, "%-32s", "Combination 1");
    std::snprintf(LC_data[0].entry_labels[0], sizeof LC_data[0].entry_labels[0], "%-32s", "Sds*0.5");
    HWND grid = open(640);
    ASSERT_NE(grid, nullptr);
    press(VK_RIGHT, PLAT_SHIFT);  // the editor stays in the first column
    press(VK_LEFT);
    UpdateWindow(grid);
    const grid_def& d = def(640);
    const int left = d.col_left[1] + 2;
    const int top = d.rows_top + 1;
    const int bottom = d.rows_top + grid_row_height - 1;
    HDC dc = GetDC(grid);
    SelectObject(dc, grid_fonts[0]);
    SIZE s{};
    GetTextExtentPoint32(dc, "S", 1, &s);
    ReleaseDC(grid, dc);
    // The first ink row of the capital S and of the D right of it.
    auto first_ink_row = [&](int from, int to) {
        for (int y = top; y < bottom; ++y)
            for (int x = from; x < to; ++x)
                if (is_ink(plat_read_window_pixel(grid, x, y)))
                    return y;
        return bottom;
    };
    const int s_top = first_ink_row(left, left + s.cx);
    const int ds_top = first_ink_row(left + s.cx, left + 2 * s.cx);  // the D
    EXPECT_LT(s_top, bottom);
    EXPECT_GT(ds_top, s_top);
    EXPECT_LT(ds_top, bottom);
}
