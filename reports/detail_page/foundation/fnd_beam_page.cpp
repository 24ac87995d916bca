// The foundation beam page: header and code check, then the span results, then the end of the
// results part of the page.
#include "reports/detail_page/foundation/fnd_beam_page.h"

#include "reports/detail_page/foundation_pages.h"
#include "reports/detail_page/page_state.h"
#include "reports/detail_request.h"

void fnd_beam_page(detail_page& page, const detail_request& request)
{
    fnd_beam_page_state state;
    switch (fnd_beam_header_and_check(page, request, state)) {
    case fnd_beam_continuation::page_done:
        return;
    case fnd_beam_continuation::span_results:
        if (!fnd_beam_span_results(page, state))
            return;
        break;
    case fnd_beam_continuation::results_end:
        break;
    }
    fnd_beam_results_end(page);
    if (request.fnd_report_options.fnd_detail_options.rebar_detailing)
        fnd_beam_rebar_detailing(page, request, state);
}
