// The sections of the foundation model file, each appended to the text in file order. Shared by
// the writer's source files only.
#pragma once

#include <string>

#include "files/fnd_model_format.h"

void put_global_parameters(std::string& text, const fnd_model_file_values& values);
void put_label_lengths(std::string& text);
void put_grid_data(std::string& text);
void put_material_properties(std::string& text);
void put_design_rules(std::string& text);

void put_footing_defs(std::string& text);
void put_pile_defs(std::string& text);
void put_pilecap_defs(std::string& text);
void put_retaining_walls(std::string& text);
void put_retaining_wall_defs(std::string& text);
void put_load_combinations(std::string& text);
void put_selection_states(std::string& text);
void put_saved_views(std::string& text);
void put_rebar_layouts(std::string& text, const fnd_file_rebar_layouts& layouts);

void put_layouts(std::string& text);

// " | %d" for each of the first n entries of the list.
void put_corner_list(std::string& text, const int32_t* corners, int32_t n);
// "%f" for each value, each after a blank.
void put_reals(std::string& text, const double* values, int32_t n);
// "%d" for each value, each after a blank.
void put_ints(std::string& text, const int32_t* values, int32_t n);
