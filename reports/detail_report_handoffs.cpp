// Stand-in until the retaining wall report is drawn: it draws nothing and reports the notice
// height every early page ending uses.
#include "reports/retaining_wall_detail_report.h"

namespace {
constexpr int32_t notice_height = 500;
}

int32_t retaining_wall_detail_report(HDC, int32_t* height, int32_t, int32_t, int32_t) {
    if (height) *height = notice_height;
    return notice_height;
}
