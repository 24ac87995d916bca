// The last blocks of the foundation beam page: the span elevations with their bars (the designed
// bars face to face, or a custom layout centre to centre), the plot of the required flexural
// steel and the cross sections at the span ends. Their cursor is the page height itself.
#include "reports/detail_page/foundation/fnd_beam_page.h"

#include "app/drawing_resources.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "reports/beam_rebar_sketches.h"
#include "reports/beam_span_drawings.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_request.h"
#include "reports/member_diagrams.h"
#include "reports/unity_text.h"
#include "settings/rebar_layouts.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

#include <vector>

void fnd_beam_rebar_detailing(detail_page& page, const detail_request& request, const fnd_beam_page_state& state)
{
    const fnd_detail_option_set& options = request.fnd_report_options.fnd_detail_options;
    int32_t* cursor = page.page_height;
    int32_t local_cursor = page.y + 50;
    if (!cursor)
        cursor = &local_cursor;
    const int32_t x = page.left + 60;
    const bool custom = state.flex_layout != nullptr;
    const char* dims = page_unit_label(label_slot_dimensions);
    const int32_t spans = state.span_count;
    page.y += page.line_height;
    page.select(report_value_font);

    if (options.flex_steel && !custom) {
        if (page.page_break(page.left + 5 * page.line_height + 60, cursor))
            return;
        page.text(page.left + 10, page.y,
                  page_format("Rebar Detailing, Face of Support to Face of Support of Each Span(Units: %s)", dims),
                  report_black);
        page.y += page.line_height;
        const std::vector<const cur_tenstl_term*> bending = bending_spans(state);
        const std::vector<const shrstl_term*> shear = shear_spans(state);
        for (int32_t span = 0; span < static_cast<int32_t>(bending.size()); ++span) {
            if (page.page_break(page.left + 3 * page.line_height + 60, cursor))
                return;
            const cur_tenstl_term& t = *bending[static_cast<size_t>(span)];
            const double start = t.span_start * length_unit_factor, end = t.span_end * length_unit_factor;
            if (end <= start)
                continue;
            draw_span_rebar_elevation(page.hdc, x, cursor, 510, 80, t,
                                    span < static_cast<int32_t>(shear.size()) ? shear[static_cast<size_t>(span)] : nullptr,
                                    start, end, 510 / (end - start), span, spans, report_blue);
        }
    }
    if ((options.flex_steel || options.cross_sections) && custom) {
        *cursor = page.y;
        if (page.page_break(500, cursor))
            return;
        page.text(page.left + 10, *cursor,
                  page_format("Rebar Detailing, center to center of each span(Units: %s)", dims), report_black);
        *cursor += 2 * page.line_height;
        page.y += page.line_height;
        dynamic_rebar_set = state.flex_layout->rebar_set;
        init_dynamic_rebar_data();
        for (int32_t span = 0; span < spans; ++span) {
            if (page.page_break(500, cursor))
                return;
            draw_custom_rebar_elevation(page.hdc, x, cursor, 510, 80, span, report_blue);
        }
    }
    page.y = *cursor;
    page.select(report_value_font);
    if (options.req_steel) {
        page.text(page.left + 10, page.y, page_format("Graphical Plot of Required Area of Steel(Units: %s^2)", dims),
                  report_black);
        page.y += 2 * page.line_height;
        if (page.page_break(page.left + 60))
            return;
        const int32_t n = fnd_beam_section_count();
        const double* required = state.term ? state.term->ast_req : nullptr;
        const double scale = required ? diagram_max_abs(required, n, 70.0) : 1.0;
        draw_required_steel_diagram(page.hdc, x, page.y, required, n, scale, 70.0, RGB(0, 0, 255));
        page.y += 6 * page.line_height;
    }
    page.y += 2 * page.line_height;
    *cursor = page.y;
    if (options.cross_sections && !custom && state.rule) {
        page.text(page.left + 10, *cursor,
                  page_format("Cross Section Detailing(All Bars Equally Spaced, Units: %s)", dims), report_black);
        *cursor += 4 * page.line_height;
        span_section section;
        section.web_width = state.width;
        section.depth = state.depth;
        const std::vector<const cur_tenstl_term*> bending = bending_spans(state);
        for (int32_t span = 0; span < static_cast<int32_t>(bending.size()); ++span) {
            if (page.page_break(page.left + 70, cursor))
                return;
            const cur_tenstl_term& t = *bending[static_cast<size_t>(span)];
            draw_span_cross_sections(page.hdc, page.left + 70, cursor, t, *state.rule, section,
                                     t.span_start * length_unit_factor, t.span_end * length_unit_factor, span);
        }
    }
    if (cursor == &local_cursor)
        page.set_height(local_cursor);
}
