// The choice texts that carry units, offered by the wall panel editor and the masonry design:
// six masonry unit weights and nine depths in steps of 8 inches. They follow the current weight
// density and dimension choices.
#pragma once

constexpr int unit_choice_text_size = 25;
constexpr int masonry_unit_weight_count = 6;
constexpr int masonry_depth_count = 9;

extern char masonry_unit_weight_texts[masonry_unit_weight_count][unit_choice_text_size];
extern char masonry_depth_texts[masonry_depth_count][unit_choice_text_size];

// Metric unit weights for density choices 4 to 9, imperial otherwise; millimetre depths for
// dimension choices 1 and 2 (cm, mm), inches otherwise.
void rewrite_unit_choice_texts();
