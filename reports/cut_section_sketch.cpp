#include "reports/cut_section_sketch.h"

#include "design/design_cut_flexure.h"
#include "results/design_cut.h"

#include <algorithm>

void draw_cut_section(HDC hdc, int32_t x, int32_t* y, const design_cut& cut, const design_rule_record& rule,
                      COLORREF colour)
{
    // The section fills 300 units across; its depth to the same scale, at least 20 units.
    constexpr int32_t sketch_width = 300;
    const double scale = cut.width > 0.0 ? sketch_width / cut.width : 1.0;
    const int32_t depth = std::max(20, static_cast<int32_t>(cut.thickness * scale));
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old_pen = SelectObject(hdc, pen);
    HGDIOBJ old_brush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, x, *y, x + sketch_width, *y + depth);
    auto bar_row = [&](int32_t count, int32_t row_y) {
        count = std::min(count, 200);  // a sketch, not a bar list
        for (int32_t i = 0; i < count; ++i) {
            const int32_t bx = x + (sketch_width * (2 * i + 1)) / (2 * count);
            Ellipse(hdc, bx - 2, row_y - 2, bx + 3, row_y + 3);
        }
    };
    if (slab_rebar_option(rule) == slab_rebar_mid_depth) {
        bar_row(cut.bottom.bar_count, *y + depth / 2);
    } else {
        bar_row(cut.top.bar_count, *y + 4);
        bar_row(cut.bottom.bar_count, *y + depth - 4);
    }
    SelectObject(hdc, old_brush);
    SelectObject(hdc, old_pen);
    DeleteObject(pen);
    *y += depth;
}
