#include "units/unit_choice_texts.h"

#include <cstring>

#include "units/unit_selection.h"

char masonry_unit_weight_texts[masonry_unit_weight_count][unit_choice_text_size] = {
    "Clay 120 pcf", "Conc 103 pcf", "Conc 115 pcf", "Conc 135 pcf", "140 pcf", "105 pcf"};
char masonry_depth_texts[masonry_depth_count][unit_choice_text_size] = {
    "8\"", "16\"", "24\"", "32\"", "40\"", "48\"", "56\"", "64\"", "72\""};

namespace {

const char* const metric_weights[masonry_unit_weight_count] = {
    "Clay 1922.2 kg/m^3", "Conc 1649.9 kg/m^3", "Conc 1842.1 kg/m^3", "Conc 2162.5 kg/m^3", "2242.6 kg/m^3",
    "1681.9 kg/m^3"};
const char* const imperial_weights[masonry_unit_weight_count] = {
    "Clay 120 pcf", "Conc 103 pcf", "Conc 115 pcf", "Conc 135 pcf", "140 pcf", "105 pcf"};
const char* const metric_depths[masonry_depth_count] = {
    "203.2 mm", "406.4 mm", "609.6 mm", "812.8 mm", "1016 mm", "1219.2 mm", "1422.4 mm", "1625.6 mm", "1828.8 mm"};
const char* const imperial_depths[masonry_depth_count] = {
    "8\"", "16\"", "24\"", "32\"", "40\"", "48\"", "56\"", "64\"", "72\""};

void copy_text(char* target, const char* text)
{
    std::strncpy(target, text, unit_choice_text_size - 1);
    target[unit_choice_text_size - 1] = '\0';
}

}  // namespace

void rewrite_unit_choice_texts()
{
    const int32_t density = units_selection.weight_densities;
    const bool metric_density = density >= 4 && density <= 9;
    for (int i = 0; i < masonry_unit_weight_count; ++i)
        copy_text(masonry_unit_weight_texts[i], metric_density ? metric_weights[i] : imperial_weights[i]);
    const int32_t dimensions = units_selection.dimensions;
    const bool metric_dimensions = dimensions == 1 || dimensions == 2;
    for (int i = 0; i < masonry_depth_count; ++i)
        copy_text(masonry_depth_texts[i], metric_dimensions ? metric_depths[i] : imperial_depths[i]);
}
