#include "sheets/grid_paint.h"

#include <algorithm>
#include <cstring>

#include "core/text_fields.h"
#include "settings/cell_fonts.h"
#include "sheets/sheet_cells.h"

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF silver = RGB(192, 192, 192);
constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF light_yellow = RGB(255, 255, 204);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF magenta = RGB(255, 0, 255);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF green = RGB(0, 255, 0);

void fill(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, COLORREF colour)
{
    if (right <= left || bottom <= top)
        return;
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void line(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t width = 1)
{
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

struct marks {
    int32_t row0, row1, col0, col1, line0, line1;
    bool in_block(int32_t r, int32_t c) const
    {
        return row0 >= 0 && r >= row0 && r <= row1 && c >= col0 && c <= col1;
    }
    bool in_lines(int32_t r) const { return line0 >= 0 && r >= line0 && r <= line1; }
};

marks ordered_marks(const grid_def& def)
{
    marks m{};
    m.row0 = std::min(def.block_row0, def.block_row1);
    m.row1 = std::max(def.block_row0, def.block_row1);
    m.col0 = std::min(def.block_col0, def.block_col1);
    m.col1 = std::max(def.block_col0, def.block_col1);
    if (def.block_row0 < 0 || def.block_row1 < 0)
        m.row0 = -1;
    m.line0 = std::min(def.lines_first, def.lines_last);
    m.line1 = std::max(def.lines_first, def.lines_last);
    if (def.lines_first < 0 || def.lines_last < 0)
        m.line0 = -1;
    return m;
}

// Sheet 640 writes three factor prefixes as symbols: "Om*" omega, "Rho*" rho, "Sds*" S with a
// lowered "DS". The prefix itself is not drawn. Returns false for other texts.
bool draw_factor_prefix(HDC dc, const char* text, const RECT& r)
{
    const bool omega = std::strncmp(text, "Om*", 3) == 0;
    const bool rho = std::strncmp(text, "Rho*", 4) == 0;
    const bool sds = std::strncmp(text, "Sds*", 4) == 0;
    if (!omega && !rho && !sds)
        return false;
    LOGFONT base = grid_logfont;
    const char* rest = text + (omega ? 3 : 4);
    SIZE whole{};
    GetTextExtentPoint32(dc, rest, static_cast<int>(std::strlen(rest)), &whole);
    int32_t x = r.left + 1;
    const int32_t y = r.top + ((r.bottom - r.top) - whole.cy) / 2;
    if (sds) {
        SIZE s{};
        GetTextExtentPoint32(dc, "S", 1, &s);
        TextOut(dc, x, y, "S", 1);
        x += s.cx;
        LOGFONT small = base;
        small.lfHeight = static_cast<LONG>(base.lfHeight * 0.8);
        HFONT small_font = CreateFontIndirect(&small);
        HGDIOBJ old = SelectObject(dc, small_font);
        SIZE ds{};
        GetTextExtentPoint32(dc, "DS", 2, &ds);
        TextOut(dc, x, y + (s.cy - ds.cy), "DS", 2);
        x += ds.cx;
        SelectObject(dc, old);
        DeleteObject(small_font);
    } else {
        LOGFONT symbol = base;
        std::strcpy(symbol.lfFaceName, "Symbol");
        symbol.lfCharSet = SYMBOL_CHARSET;
        HFONT symbol_font = CreateFontIndirect(&symbol);
        HGDIOBJ old = SelectObject(dc, symbol_font);
        const char* letter = omega ? "W" : "r";
        SIZE s{};
        GetTextExtentPoint32(dc, letter, 1, &s);
        TextOut(dc, x, y, letter, 1);
        x += s.cx;
        SelectObject(dc, old);
        DeleteObject(symbol_font);
    }
    TextOut(dc, x, y, rest, static_cast<int>(std::strlen(rest)));
    return true;
}

void draw_cell_text(HDC dc, const grid_def& def, char* text, RECT r)
{
    trim_text(text, 1);
    if (def.table_id == 640 && draw_factor_prefix(dc, text, r))
        return;
    SIZE size{};
    const int length = static_cast<int>(std::strlen(text));
    GetTextExtentPoint32(dc, text, length, &size);
    // A text wider than its cell starts at the left edge and is cut at the right one.
    const UINT align = size.cx > r.right - r.left ? DT_LEFT : DT_CENTER;
    DrawText(dc, text, length, &r, align | DT_VCENTER | DT_SINGLELINE);
}

void paint_empty(HDC dc, const grid_def& def)
{
    const int32_t t = def.rows_top;
    const int32_t h = grid_row_height;
    fill(dc, 0, t, def.col_left[def.col_count] + 1, t + (def.visible_rows + 1) * h, silver);
    const char* first = " No data available for this spreadsheet! ";
    const char* second = empty_sheet_second_line(def.table_id);
    SIZE a{}, b{};
    GetTextExtentPoint32(dc, first, static_cast<int>(std::strlen(first)), &a);
    GetTextExtentPoint32(dc, second, static_cast<int>(std::strlen(second)), &b);
    const int32_t box_height = second[0] ? 45 : 26;
    const int32_t left = def.row_number_width + 15;
    const int32_t right = def.row_number_width + 25 + std::max(a.cx, b.cx);
    HPEN pen = CreatePen(PS_SOLID, 1, blue);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, left, t + 15, right, t + 15 + box_height);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(pen);
    SetTextColor(dc, blue);
    TextOut(dc, def.row_number_width + 20, t + 20, first, static_cast<int>(std::strlen(first)));
    if (second[0])
        TextOut(dc, def.row_number_width + 20, t + 40, second, static_cast<int>(std::strlen(second)));
}

void paint_row_numbers(HDC dc, const grid_def& def, int32_t rows, const marks& m)
{
    const int32_t t = def.rows_top;
    const int32_t h = grid_row_height;
    const int32_t w = def.row_number_width;
    char number[16];
    for (int32_t j = 0; j <= def.visible_rows; ++j) {
        const int32_t r = def.first_row + j;
        if (r >= rows)
            break;
        const int32_t top = t + j * h;
        if (m.in_lines(r)) {
            fill(dc, 0, top, w - 1, top + h, yellow);
            HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
            HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
            Rectangle(dc, 0, top, w - 1, top + h + 1);
            SelectObject(dc, old_pen);
            SelectObject(dc, old_brush);
        } else {
            fill(dc, 0, top, w - 1, top + h, silver);
            line(dc, 0, top, w - 2, top, white);
            line(dc, 0, top, 0, top + h - 1, white);
            line(dc, w - 2, top, w - 2, top + h - 1, grey);
            line(dc, 0, top + h - 1, w - 2, top + h - 1, grey);
            line(dc, 0, top + h, w - 1, top + h, black);
        }
        std::snprintf(number, sizeof number, "%d", r + 1);
        RECT text{1, top, w - 2, top + h};
        SetTextColor(dc, black);
        DrawText(dc, number, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

} // namespace

const char* empty_sheet_second_line(int32_t table_id)
{
    switch (table_id) {
    case 30003: case 30006: case 30007:
        return " You MUST draw them first... ";
    case 621: case 636:
        return "";
    }
    return " Press a key or click in this area to start... ";
}

void draw_cell_symbol(HDC dc, int32_t x, int32_t y, int32_t, int32_t kind)
{
    HPEN border = CreatePen(PS_SOLID, 1, grey);
    HGDIOBJ old_pen = SelectObject(dc, border);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, x - 6, y - 6, x + 6, y + 6);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(border);
    const COLORREF inner = kind == 2 ? green : (kind == 3 || kind == 4) ? silver : black;
    HPEN pen = CreatePen(PS_SOLID, 1, inner);
    old_pen = SelectObject(dc, pen);
    MoveToEx(dc, x - 5, y + 4, nullptr);
    LineTo(dc, x - 5, y - 5);
    LineTo(dc, x + 5, y - 5);
    if (kind > 0 && kind != 3)
        for (int32_t i = 0; i < 3; ++i) {
            MoveToEx(dc, x - 3, y + i - 1, nullptr);
            LineTo(dc, x - 1, y + i + 1);
            LineTo(dc, x + 4, y + i - 4);
        }
    SelectObject(dc, old_pen);
    DeleteObject(pen);
}

void paint_grid(HDC dc, const RECT& update, HWND scrollbar, const grid_def& def, int32_t rows)
{
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old_font = SelectObject(dc, grid_fonts[0] ? grid_fonts[0] : GetStockObject(DEFAULT_GUI_FONT));
    const int32_t t = def.rows_top;
    const int32_t h = grid_row_height;
    const int32_t* L = def.col_left;
    const int32_t n = def.col_count;
    if (rows == 0) {
        paint_empty(dc, def);
        SelectObject(dc, old_font);
        return;
    }
    const marks m = ordered_marks(def);
    if (update.right > L[n] + 1)
        fill(dc, std::max<int32_t>(L[n] + 1, update.left), update.top, update.right, update.bottom, silver);
    const int32_t rows_bottom = t + std::min(rows - def.first_row, def.visible_rows + 1) * h;
    if (def.first_row + def.visible_rows >= rows && update.bottom > rows_bottom)
        fill(dc, update.left, std::max<int32_t>(rows_bottom, update.top), L[n] + 1, update.bottom, silver);

    RECT area{std::max<int32_t>(update.left, def.row_number_width), std::max<int32_t>(update.top, t),
              std::min<int32_t>(update.right, L[n]), std::min<int32_t>(update.bottom, rows_bottom)};
    if (area.right > area.left && area.bottom > area.top) {
        fill(dc, std::max<int32_t>(L[def.first_col], area.left), area.top, area.right, area.bottom, light_yellow);
        for (int32_t j = 0; j <= def.visible_rows; ++j) {
            const int32_t r = def.first_row + j;
            if (r >= rows)
                break;
            const int32_t top = t + j * h;
            if (top + h <= area.top || top >= area.bottom)
                continue;
            for (int32_t c = def.first_col; c < n; ++c) {
                if (L[c + 1] <= area.left || L[c] >= area.right)
                    continue;
                if (m.in_lines(r))
                    fill(dc, L[c] + 1, top + 1, L[c + 1], top + h, yellow);
                else if (r % 2 == 0)
                    fill(dc, L[c] + 1, top + 1, L[c + 1], top + h, white);
                if (m.in_block(r, c))
                    fill(dc, L[c] + 1, top + 1, L[c + 1], top + h, magenta);
            }
        }
        // Rules.
        line(dc, std::max<int32_t>(L[def.first_col], area.left), t, area.right, t, black);
        for (int32_t j = 0; j <= def.visible_rows && def.first_row + j < rows; ++j) {
            const int32_t y = t + (j + 1) * h;
            if (y >= area.top && y <= area.bottom)
                line(dc, area.left, y, area.right, y, black);
        }
        for (int32_t c = 0; c <= n; ++c) {
            const int32_t width = c < n ? std::max(1, def.col_rule[c]) : 1;
            const int32_t x = L[c] - (width - 1) / 2;
            if (x + width <= area.left || x > area.right || L[c] < def.row_number_width)
                continue;
            fill(dc, x, area.top, x + width, area.bottom, black);
        }
        // Cell contents.
        char text[grid_title_size];
        for (int32_t j = 0; j <= def.visible_rows; ++j) {
            const int32_t r = def.first_row + j;
            if (r >= rows)
                break;
            const int32_t top = t + j * h;
            if (top + h <= area.top || top >= area.bottom)
                continue;
            for (int32_t c = def.first_col; c < n; ++c) {
                if (L[c + 1] <= area.left || L[c] >= area.right || L[c] < def.row_number_width - 2)
                    continue;
                RECT cell{L[c] + 2, top + 1, L[c + 1] - 1, top + h - 1};
                if (def.col_kind[c] == col_kind_check) {
                    draw_cell_symbol(dc, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2, 0,
                                     check_cell_value(&def, r, c));
                    continue;
                }
                COLORREF colour = black;
                int32_t flag = 0;
                input_cell_texts(&def, r, c, def.floor_index, text, &colour, &flag);
                if (def.col_kind[c] < 0)
                    colour = grey;
                if (m.in_block(r, c))
                    colour = white;
                SetTextColor(dc, colour);
                draw_cell_text(dc, def, text, cell);
            }
        }
    }
    if (update.left < def.row_number_width)
        paint_row_numbers(dc, def, rows, m);
    if (def.has_vscroll && scrollbar && update.right >= def.grid_right)
        InvalidateRect(scrollbar, nullptr, TRUE);
    SelectObject(dc, old_font);
}
