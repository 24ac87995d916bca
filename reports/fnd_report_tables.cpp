#include "reports/fnd_report_tables.h"

#include <algorithm>
#include <vector>

#include "app/frame_dialogs.h"
#include "reports/page_frame.h"
#include "reports/print_driver.h"
#include "reports/report_items.h"
#include "settings/settings_fonts.h"
#include "sheets/browser_rows.h"
#include "sheets/result_cells.h"
#include "sheets/result_tables.h"

namespace {

struct report_layout {
    HDC dc;
    int32_t left, top, right;
    int32_t row_height;
    int32_t footer_height;  // 1.5 rows
    int32_t title_style;
    int32_t page;
};

bool job_stopped()
{
    return print_cancelled || print_error;
}

// Returns false when the job stopped at a page break.
bool page_break(report_layout& r, int32_t* y, int32_t block)
{
    print_page_break(r.dc, y, block, &r.page, r.top, r.left, r.right, r.footer_height, r.title_style);
    return !job_stopped();
}

// One result table: its heads, then its rows (first to last, -1 the last row); the heads again
// after every page break.
bool print_result_table(report_layout& r, int32_t* y, int32_t table_id, int32_t first_row = 0, int32_t last_row = -1)
{
    result_grid_def* def = browser_table_for_id(table_id);
    if (!def || def->grid.col_count <= 0)
        return true;  // an item without a table prints nothing
    grid_def& g = def->grid;
    browser_rows_build(table_id, 0);
    browser_lut_build(table_id, 0);
    int32_t total = 0;
    for (int32_t c = 0; c < g.col_count; ++c)
        total += g.col_width[c];
    const double scale = std::max(1.0, static_cast<double>(total)) / std::max(1, r.right - r.left - 40);
    const int32_t head_height = 3 * r.row_height + 2;
    if (!page_break(r, y, head_height + r.row_height))
        return false;
    print_result_table_head(*def, r.dc, r.left, r.right, y, r.row_height, r.row_height, scale, 1, 0, 0);
    std::vector<result_cell> cells(static_cast<size_t>(g.col_count) + 1);
    const int32_t end = last_row < 0 ? def->row_count : std::min(def->row_count, last_row + 1);
    for (int32_t row = std::max(0, first_row); row < end; ++row) {
        const int32_t page = r.page;
        if (!page_break(r, y, r.row_height))
            return false;
        if (page != r.page)
            print_result_table_head(*def, r.dc, r.left, r.right, y, r.row_height, r.row_height, scale, 0, 0, 0);
        clear_result_row(cells.data(), g.col_count + 1);
        results_cell_dispatch(table_id, row, 0, cells.data());
        int32_t x = r.left + 40;
        SelectObject(r.dc, report_font);
        for (int32_t c = 0; c < g.col_count; ++c) {
            const int32_t w = static_cast<int32_t>(g.col_width[c] / scale);
            print_cell_text(r.dc, cells[static_cast<size_t>(c)].text, x, x + w, *y, 1);
            x += w;
        }
        *y += r.row_height;
    }
    return true;
}

report_layout start_layout(HDC dc, int32_t left, int32_t top, int32_t right)
{
    SelectObject(dc, report_font);
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    report_layout r{dc, left, top, right, 0, 0, title_block_none, 1};
    r.row_height = std::max<int32_t>(1, metrics.tmHeight + metrics.tmExternalLeading);
    r.footer_height = r.row_height + r.row_height / 2;
    return r;
}

} // namespace

void print_result_table_rows(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y_out, int32_t table_id,
                             int32_t first_row, int32_t last_row)
{
    report_layout r = start_layout(dc, left, top, right);
    int32_t y = top;
    if (print_result_table(r, &y, table_id, first_row, last_row))
        print_page_footer(dc, r.footer_height, left, top, right, r.page);
    *y_out = y;
}

void print_fnd_report_tables(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y_out, int32_t)
{
    report_layout r = start_layout(dc, left, top, right);
    if (!report_item_list.empty()) {
        if (report_item_list.front() == report_title_three_lines)
            r.title_style = title_block_three_lines;
        else if (report_item_list.front() == report_title_one_line)
            r.title_style = title_block_one_line;
    }
    int32_t y = top;
    if (r.title_style != title_block_none)
        print_title_block(dc, left, right, &y, r.page, r.title_style, 0);
    for (int32_t item : report_item_list) {
        const int32_t table = report_item_sheet(item);
        if (table <= 0 || !browser_table_for_id(table))
            continue;
        if (!print_result_table(r, &y, table)) {
            *y_out = y;
            return;
        }
    }
    print_page_footer(dc, r.footer_height, left, top, right, r.page);
    *y_out = y;
}
