#include "units/units_default_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/product_variant.h"
#include "files/tagged_text.h"
#include "settings/default_file_write.h"
#include "settings/product_setup.h"
#include "units/unit_choices.h"
#include "units/unit_selection.h"

namespace {

// Kinds 1 to 13 in field order.
const char* const kind_tags[unit_kind_count] = {
    "LENGTHS", "DIMENSIONS", "MATERIAL_STRENGTHS", "WEIGHT_DENSITIES", "TRANS_SPRING_FORCES",
    "ROT_SPRING_FORCES", "TEMPERATURES", "FORCES", "LINEAR_FORCES", "MOMENTS", "AREA_LOADS",
    "DEFLECTIONS", "STRESSES"};
const char* const fractions_tag = "DISPLAY_FRACTIONS";
const char* const consistent_tag = "CONSISTENT_UNITS";

bool read_section_int(const char* block, const char* name, int32_t* value)
{
    const std::string tag = std::string("[.") + name + "]";
    char* cursor = const_cast<char*>(block);
    int32_t count = 0;
    if (!seek_tag_count(tag.c_str(), &cursor, &count))
        return false;
    char* end = nullptr;
    const long number = std::strtol(cursor, &end, 10);
    if (end == cursor || number < INT32_MIN || number > INT32_MAX)
        return false;
    *value = static_cast<int32_t>(number);
    return true;
}

}  // namespace

void units_defaults_path(char* path, size_t size)
{
    const char* format = product_variant == 3   ? "%s_units_fnd.def"
                         : product_variant == 1 ? "%s_units_2d.def"
                                                : "%s_units_3d_kz.def";
    std::snprintf(path, size, format, data_folder);
}

std::string units_defaults_text()
{
    char line[200];
    std::string text = "[UNITS]\n\n[.VERSION]\n";
    if (product_variant == 3)
        std::snprintf(line, sizeof line, "%f;\n", fnd_version);
    else if (product_variant == 1)
        std::snprintf(line, sizeof line, "%f;\n", frame_version);
    else
        std::snprintf(line, sizeof line, "%f %f;\n", frame_version, floor_version);
    text += line;
    text += "[.END_VERSION]\n\n";
    auto section = [&](const char* name, int32_t value) {
        std::snprintf(line, sizeof line, "[.%s]\n%d ;\n[.END_%s]\n\n", name, value, name);
        text += line;
    };
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        section(kind_tags[kind - 1], unit_choice_of(units_selection, kind));
    section(fractions_tag, display_fractions);
    section(consistent_tag, units_selection.consistent_units);
    text += "[END_UNITS]";
    return text;
}

bool write_units_defaults()
{
    char path[700];
    units_defaults_path(path, sizeof path);
    return replace_default_file(path, units_defaults_text());
}

void read_units_defaults()
{
    char path[700];
    units_defaults_path(path, sizeof path);
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path, &image, &length))
        return;
    char* block = nullptr;
    if (extract_tagged_block("[UNITS]", "[END_UNITS]", image, &block)) {
        for (int32_t kind = 1; kind <= unit_kind_count; ++kind) {
            int32_t value = 0;
            if (read_section_int(block, kind_tags[kind - 1], &value) && value >= 0 &&
                value < unit_choice_count(kind))
                unit_choice_of(units_selection, kind) = value;
        }
        int32_t value = 0;
        if (read_section_int(block, fractions_tag, &value) && (value == 0 || value == 1))
            display_fractions = value;
        if (read_section_int(block, consistent_tag, &value))
            units_selection.consistent_units = value;
        free_text_image(block);
        if (units_selection.consistent_units != 0)
            set_default_units();
    }
    free_text_image(image);
}
