// What the Global Parameters sheet needs of the record beyond its fields: the snapshot taken at
// opening, the comparisons that decide whether results go stale, and the clamp rules that turn
// what a page read into what is stored.
#pragma once

#include "settings/global_params.h"

#include <cstdint>

// Every member to global_params_saved and back, texts included.
void snapshot_global_params();
void restore_global_params();

// A field that results depend on differs from global_params_saved (doubles within 1e-8).
// `dynamic_results` adds the fields only dynamic results depend on; `frame_program` the frame and
// floor programs' own fields.
bool results_relevant_change(bool dynamic_results, bool frame_program);

// A field the dynamic results (and the stiffness) depend on changed: 2 stiffness and dynamic
// results go, 1 only the dynamic results go, 0 neither.
int32_t dynamic_invalidation_kind();

// A footing parameter of the product's set differs from the snapshot.
bool footing_params_changed(bool foundation_program);

// The foundation program's concrete code list: position to code id and back (-1 for an id the
// list lacks); a position outside 1..7 reads back as ACI 318-11.
constexpr int32_t fnd_code_list_size = 8;
extern const char* const fnd_code_list_captions[fnd_code_list_size];
int32_t fnd_code_list_pos(int32_t code_id);
int32_t fnd_code_from_list_pos(int32_t position);

// Solution page of the foundation program. The record holds the numbers as entered (merge
// tolerance already times the dimension factor); the rules put them into range. Returns 1 when
// the number of sections was above 20 (the page tells the user).
int32_t apply_fnd_solution_rules(global_params_record& record, bool linked_to_3d);

// Design page of the foundation program, the same way.
void apply_fnd_design_rules(global_params_record& record);
