// Flexural and shear design of the foundation program's grade beams from the station envelope of
// the solved strength combinations. Each grade beam is designed as one span between its end
// points; the results go to the beam's rows in fnd_bm_terms (unity record, tension-steel chain of
// one span, one shear-steel span record with its stirrup regions) and the required steel per
// station to ast_req.
#pragma once

#include <cstdint>

// beam: 0-based row of fnd_beams, -1 for every beam. Beams without both flag bits 0x10 and 0x2,
// of another material or with an unknown shape are skipped; nothing runs without a foundation
// concrete code, under consistent units or before clear_conc_results. Polls for cancel every
// third beam; over every beam it names its step on the solution dialog and steps its bar. A
// custom layout's bars take the layout's fy.
void design_concrete_beam_flexure(int32_t beam);
// Needs the flexural design of the beam: the stirrup spacing at each station from the design
// shear (the shear at d from each end for the stations closer to it), grouped into at most
// shear_region_count stirrup regions (fixed regions with the concrete strength alone when no
// station needs stirrups); the span's shear-steel row heads one shrstl_term. The unity is the
// largest station Vu / (phi Vn) with Vn of the station's region.
void design_concrete_beam_shear(int32_t beam);
