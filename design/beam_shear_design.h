// Stirrup design of the concrete beams of the frame programs: per span the stirrup spacing that
// each design station needs, grouped into at most four shear regions with their strengths, the
// governing shear unity ratio and the warnings. A beam with a user shear layout is checked
// instead of designed.
#pragma once

#include <cstdint>
#include <type_traits>

#include "design/conc_design_records.h"

// Shear design of one span, chained from the member's row of env_conc_bm_shrstl_results. It
// begins with the chain fields, so the records' chain free walks and releases it; the chain part
// also mirrors the region summary. Region 0 lies at the span start, region 3 at its end.
struct shrstl_span_record {
    shrstl_term chain;          // span number (1-based) and link to the next span
    int32_t spaces[4];          // number of stirrup spaces; -1 none
    int32_t bar[4];             // stirrup bar size index; -1 none
    int32_t spacing[4];         // section units; -1 none
    double spacing_value[4];    // the same as doubles
    double strain;              // CSA A23.3-04 longitudinal strain of the span
    int32_t bounds[6];          // stations: start 0, end 0, end 1, start 2, start 3, end 3; -1 none
    double bound_distance[6];   // the same from the face of support at the span start, inches
    double vn[4];               // force units
    double vc[4];
    double vs[4];
    double avs_required[4];     // stirrup area per length, section units
    double avs_provided[4];
};
static_assert(std::is_standard_layout_v<shrstl_span_record>, "the chain free needs the chain first");

// The governing shear ratio of the member a redesign designed (91.0 when none).
extern double member_max_unity;

// Sets a span record to its creation values.
void init_shrstl_span_record(shrstl_span_record* record, int32_t span);

// n -1: every concrete beam, with progress, cancel polls, warnings and records. n >= 0 (0-based
// row): that member only, in redesign (conc_redesign_active, no records or warnings, the ratio
// into member_max_unity) or single-member mode (conc_single_member_mode, on the records that
// exist). A cancel leaves error_id 2062.
void conc_beam_shear_design(int32_t n);
