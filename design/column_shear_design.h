// Tie design of the concrete columns of the frame programs in both shear directions: per span the
// spacing each station needs, grouped into at most four shear regions, their strengths, and the
// governing shear unity of the member (design/conc_design_records.h). Runs after the column
// envelope; in redesign (conc_redesign_active) one member is rated into member_max_unity.
#pragma once

#include <cstdint>

struct col_shrstl_term;

// member: the member of a redesign, else ignored.
void conc_col_shear_design(int32_t member);

// Allocates and fills the member's station force arrays for a design: from the envelope, or
// from every combination that takes part.
void fill_column_design_forces(int32_t member);

// Builds span_count fresh column shear terms (spans 1 ..) into *head, freeing what was there.
void init_col_shrstl_results(col_shrstl_term** head, int32_t span_count);
