// The foundation beam page is not drawn yet: it ends with the notice height.
#include "reports/detail_page/foundation_pages.h"
#include "reports/detail_page/page_state.h"

void fnd_beam_page(detail_page& page, const detail_request&) { page.set_height(detail_notice_height); }
