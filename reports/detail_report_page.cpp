// Until the element pages are drawn, only the pile cap and retaining wall reports are handed on;
// other elements end with the notice height.
#include "reports/detail_report_page.h"

#include "reports/detail_request.h"
#include "reports/pile_cap_detail_report.h"
#include "reports/retaining_wall_detail_report.h"

int32_t detail_report_page(HDC hdc, int32_t* page_height, int32_t left, int32_t top, int32_t) {
    SetBkMode(hdc, TRANSPARENT);
    constexpr int32_t report_right = 650;
    if (current_detail && current_detail->kind == detail_kind_pile_cap)
        return pile_cap_detail_report(hdc, page_height, left, top, report_right);
    if (current_detail && current_detail->kind == detail_kind_retaining_wall)
        return retaining_wall_detail_report(hdc, page_height, left, top, report_right);
    constexpr int32_t notice_height = 500;
    if (page_height) *page_height = notice_height;
    return 0;
}
