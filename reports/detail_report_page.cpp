// The page frame of the detail report: the start of every call, the dispatch by product variant
// and element kind, the early notices that replace a page and the common end.
#include "reports/detail_report_page.h"

#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "floor/column_levels.h"
#include "floor/floor_plans.h"
#include "reports/detail_page/foundation_pages.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_request.h"
#include "reports/frame_member_page.h"
#include "reports/pile_cap_detail_report.h"
#include "reports/retaining_wall_detail_report.h"
#include "sparse_solver/skyline_neighbours.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t handoff_right = 650;

// The floor column page replaced by its notice when the column has no length; false when the
// column record is missing (the page then ends with the notice height and draws nothing).
void floor_column_start(detail_page& page, const detail_request& request)
{
    if (request.floor < 0 || request.floor >= floor_count || !floor_plan_table[request.floor] ||
        request.index < 0 || request.index >= floor_plan_table[request.floor]->column_count) {
        page.set_height(detail_notice_height);
        return;
    }
    const double length = column_height_on_floor(request.floor, request.index) / length_unit_factor;
    if (length <= zero_tolerance) {
        page.notice("Zero Length Member");
        return;
    }
    // The floor column page itself is not drawn yet.
    page.set_height(detail_notice_height);
}

int32_t foundation_dispatch(detail_page& page, const detail_request& request)
{
    const int32_t kind = request.kind;
    if (kind == detail_kind_pile_cap)
        return pile_cap_detail_report(page.hdc, page.page_height, page.left, page.top, handoff_right);
    if (kind == detail_kind_retaining_wall)
        return retaining_wall_detail_report(page.hdc, page.page_height, page.left, page.top, handoff_right);
    if (!strength_combination_solved()) {
        page.notice("No report! The model is not solved for strength combination");
        return 0;
    }
    if (kind < 2)
        fnd_beam_page(page, request);
    else if (kind == detail_kind_strip)
        design_strip_page(page, request);
    else if (kind == detail_kind_pedestal)
        pedestal_page(page, request);
    else
        design_cut_page(page, request);
    return 0;
}

}  // namespace

int32_t detail_report_page(HDC hdc, int32_t* page_height, int32_t left, int32_t top, int32_t right)
{
    SetBkMode(hdc, TRANSPARENT);
    detail_page page(hdc, page_height, left, top, right);
    if (!current_detail) {
        page.set_height(detail_notice_height);
        return 0;
    }
    detail_request& request = *current_detail;
    for (int32_t& x : request.diagram_x)
        x = 0;
    for (int32_t& y : request.diagram_y)
        y = 0;

    int32_t result = 0;
    switch (product_variant) {
    case 0:
        if (request.kind == 1)
            floor_column_start(page, request);
        else
            page.set_height(detail_notice_height);  // the floor beam page is not drawn yet
        break;
    case 1:
    case 2:
        frame_member_page(page, request);
        break;
    case 3:
        result = foundation_dispatch(page, request);
        break;
    default:
        // Nothing to draw; the caller still needs a sane height for its scroll range.
        page.set_height(detail_notice_height);
        break;
    }
    // A print stopped at a page break has drawn an unknown part of its page: the notice height
    // keeps the window's scroll range sane.
    if (page.stopped)
        page.set_height(detail_notice_height);
    return result;
}
