#include "commands/shape_dialogs/shape_page.h"

#include <cstring>
#include <numbers>

#include "app/drawing_resources.h"
#include "app/text_output.h"
#include "commands/shape_dialogs/edit_shape_reading.h"
#include "core/error_state.h"
#include "core/text_fields.h"
#include "reports/label_rows.h"
#include "sections/shapes/shape_dialog_state.h"
#include "sections/shapes/shape_types.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr COLORREF dark_blue = 0x800000;
constexpr int shape_name_control = 7038;
constexpr int header_colon = 80;
constexpr int header_width = 200;
constexpr int number_width = 45;

int row_height(HDC dc)
{
    SelectObject(dc, report_value_font);
    SetTextColor(dc, RGB(0, 0, 0));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

void header_row(HDC dc, const char* label, const char* value, int x, int* y, int height)
{
    draw_label_value(dc, label, trim_copy(value, 2), x, x + header_colon, *y, header_width, 0, 0, 0, "");
    *y += height;
}

struct column {
    int label_x, colon_x, available;
};

} // namespace

void draw_shape_page_header(HWND dialog, HDC dc, int x, int* y)
{
    const int height = row_height(dc);
    char name[32] = "";
    GetDlgItemText(dialog, shape_name_control, name, sizeof name);
    header_row(dc, "Shape Name", name, x, y, height);
    const db_parms_record& record = shape_record(current_shape_index);
    header_row(dc, "Database", shape_db_display_name(record.db_index), x, y, height);
    char text[shape_type_name_size];
    shape_type_name(record.shape_type, text);
    header_row(dc, "Shape Type", text, x, y, height);
    char family[16];
    material_family_name(record.material_family, family);
    header_row(dc, "Material", family, x, y, height);
}

void print_shape_page(HWND dialog, HDC dc, int x, int y, int right, int)
{
    HDC memory = CreateCompatibleDC(dc);
    const int height = row_height(dc);
    int row_y = y;
    draw_shape_page_header(dialog, dc, x, &row_y);

    double values[24] = {};
    int32_t changed = 0, rz_accepted = 1;
    read_edit_shape_fields(dialog, values, &changed, &rz_accepted);
    const int32_t type = cur_shape_type;
    const db_parms_record& record = shape_record(current_shape_index);
    if (rz_accepted == 0) {
        // The typed rZ was refused: the page shows the stored one.
        const int32_t slot = type == 7 ? 5 : 14;
        values[slot] = record.props[slot];
    }
    if (type == 99)
        for (int32_t slot : {8, 9, 14, 15})
            if (values[slot] > 1)
                values[slot] = 1;

    HBITMAP picture = LoadBitmap(GetModuleHandle(nullptr), shape_type_picture(type));
    HGDIOBJ old_bitmap = picture ? SelectObject(memory, picture) : nullptr;

    const int middle = (x + 110 + right) / 2;
    const column left{x + 110, x + 200, middle - (x + 110) - 95};
    const column right_column{middle, middle + 90, right - middle - 95};
    const int first_row = row_y + (type == 91 ? 2 * height : 0);
    const double f = unit_factor_or_one(factor_slot_dimensions);
    const shape_slot_layout rows = shape_slot_rows(type);
    auto draw_column = [&](std::span<const shape_slot_row> entries, const column& c) {
        int at = first_row;
        for (const shape_slot_row& row : entries) {
            char unit[16];
            shape_slot_unit(row.kind, dimension_unit_label, unit, sizeof unit);
            const double shown = row.kind == shape_slot_kind::angle ? values[row.slot] * 180.0 / std::numbers::pi
                                                                      : values[row.slot] / shape_slot_divisor(row.kind, f);
            draw_label_number(dc, row.label, shown, dark_blue, c.label_x, c.colon_x, at, number_width, c.available,
                              unit);
            at += height;
        }
    };
    if (type == 91) {
        SelectObject(dc, report_value_font);
        SetTextColor(dc, dark_blue);
        text_out_centered(dc, "Taper WF Start", x + 110, middle - 5, row_y);
    }
    draw_column(rows.left, left);
    if (type == 91) {
        SelectObject(dc, report_value_font);
        SetTextColor(dc, dark_blue);
        text_out_centered(dc, "Taper WF End", middle, right - 5, row_y);
    }
    draw_column(rows.right, right_column);

    if (picture) {
        StretchBlt(dc, x, row_y, 100, 125, memory, 0, 0, 200, 250, SRCCOPY);
        SelectObject(memory, old_bitmap);
        DeleteObject(picture);
    }
    DeleteDC(memory);
    error_id = 0;
}
