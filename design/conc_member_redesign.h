// Redesign services of the member optimisers used by the concrete design pass of the frame
// programs: stepping through a design list, and the redesign of concrete beams.
#pragma once

#include <cstdint>

struct design_rule_record;
struct design_list;

// The design list of that name (blank-padded, case ignored), material type and member type; null
// when there is none.
design_list* find_design_list(const char* name, int32_t material_type, int32_t member_type);
// The shapes a redesign walks: the list's sorted working copy, else its available shapes.
int32_t design_list_shape_count(const design_list& list);
const char* design_list_shape(const design_list& list, int32_t index);

// Moves *position (an index into the list's shapes) to the next shape after it that fits the
// rule (get_shape_props_checked), writes that name into shape (33 characters with terminator)
// and sets *found to 1; *found 0 when the list is exhausted.
void record_redesign(char* shape, int32_t* position, const design_rule_record& rule, int32_t* found,
                     int32_t material_type, int32_t shape_kind, const char* list_name, int32_t member_type);

// Member and section-set redesign of concrete beams. Until the beam optimiser exists it only
// holds conc_redesign_active for its run, so that no beam suggestion changes.
void redesign_conc();
