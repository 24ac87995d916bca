// The pages of the foundation program's detail report, each drawn from the page frame on the
// page state it was given.
#pragma once

struct detail_page;
struct detail_request;

void fnd_beam_page(detail_page& page, const detail_request& request);
void design_strip_page(detail_page& page, const detail_request& request);
void pedestal_page(detail_page& page, const detail_request& request);
void design_cut_page(detail_page& page, const detail_request& request);
