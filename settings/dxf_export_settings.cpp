#include "settings/dxf_export_settings.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "files/number_text.h"
#include "files/tagged_text.h"
#include "settings/default_file_write.h"
#include "settings/product_setup.h"

dxf_export_settings_record dxf_export_settings;

namespace {

struct layer_entry {
    const char* key;
    const char* name;
};

// Record order.
const layer_entry layer_entries[dxf_layer_count] = {
    {"FOOTING", "S_CONC_FTNG"},          {"SLAB", "S_CONC_SLAB"},
    {"BEAM", "S_CONC_BEAM"},             {"FOOTING_LABEL", "S_CONC_FTNG_TEXT"},
    {"GRID", "S_GRID"},                  {"STRIP_H", "S_CONC_SLAB_HBAR"},
    {"STRIP_V", "S_CONC_SLAB_VBAR"},     {"SLAB_CALLOUT", "S_CONC_SLAB_TEXT"},
    {"BEAM_TEXT", "S_CONC_BEAM_TEXT"},   {"PEDESTAL", "S_CONC_PED"},
    {"PEDESTAL_CALLOUT", "S_CONC_PED_TEXT"}, {"PILE", "S_CONC_PILE"},
    {"PILE_CALLOUT", "S_CONC_PILE_TEXT"}, {"PILECAP", "S_CONC_PILECAP"},
    {"PILECAP_CALLOUT", "S_CONC_PILECAP_TEXT"},
};

// File order of the layer blocks.
const dxf_layer file_layer_order[dxf_layer_count] = {
    dxf_layer_grid,           dxf_layer_footing,      dxf_layer_footing_label, dxf_layer_slab,
    dxf_layer_slab_callout,   dxf_layer_beam,         dxf_layer_beam_text,     dxf_layer_pedestal,
    dxf_layer_pedestal_callout, dxf_layer_strip_h,    dxf_layer_strip_v,       dxf_layer_pile,
    dxf_layer_pile_callout,   dxf_layer_pilecap,      dxf_layer_pilecap_callout,
};

// The value text of subsection `key`: from after its tag to its closing tag (or the block's end).
bool find_section(const char* block, const char* key, const char** first, const char** last)
{
    const std::string tag = std::string("[.") + key + "]";
    const char* found = std::strstr(block, tag.c_str());
    if (!found)
        return false;
    *first = found + tag.size();
    const std::string end_tag = std::string("[.END_") + key + "]";
    const char* end = std::strstr(*first, end_tag.c_str());
    *last = end ? end : *first + std::strlen(*first);
    return true;
}

bool read_real(const char* block, const char* key, double* value)
{
    const char *first = nullptr, *last = nullptr;
    if (!find_section(block, key, &first, &last))
        return false;
    const char* cursor = first;
    return parse_real(&cursor, value) && cursor <= last;
}

bool read_int(const char* block, const char* key, int32_t* value)
{
    const char *first = nullptr, *last = nullptr;
    if (!find_section(block, key, &first, &last))
        return false;
    const char* cursor = first;
    return parse_int32(&cursor, value) && cursor <= last;
}

// The text between the first pair of double quotes of the subsection, cut to 100 characters.
void read_layer(const char* block, const char* key, char* name)
{
    const char *first = nullptr, *last = nullptr;
    if (!find_section(block, key, &first, &last))
        return;
    const char* open = static_cast<const char*>(std::memchr(first, '"', static_cast<size_t>(last - first)));
    if (!open)
        return;
    const char* close = static_cast<const char*>(std::memchr(open + 1, '"', static_cast<size_t>(last - open - 1)));
    if (!close)
        return;
    size_t length = static_cast<size_t>(close - open - 1);
    if (length > dxf_layer_name_size - 1)
        length = dxf_layer_name_size - 1;
    std::memcpy(name, open + 1, length);
    name[length] = '\0';
}

}  // namespace

const char* dxf_layer_key(int32_t layer)
{
    return layer >= 0 && layer < dxf_layer_count ? layer_entries[layer].key : "";
}

double dxf_unit_factor(int32_t units)
{
    static const double factors[dxf_unit_count] = {1.0, 1.0 / 12.0, 25.4, 2.54, 0.0254, 1.0};
    return units >= 0 && units < dxf_unit_count ? factors[units] : 1.0;
}

void set_builtin_dxf_export_settings(dxf_export_settings_record& settings)
{
    settings.units = 0;
    settings.scale_factor = 1.0;
    settings.standoff = 12.0;
    settings.bubble_type = 0;
    settings.text_size = 14;
    for (int32_t k = 0; k < dxf_layer_count; ++k)
        std::snprintf(settings.layers[k], dxf_layer_name_size, "%s", layer_entries[k].name);
}

void init_dxf_export_settings()
{
    set_builtin_dxf_export_settings(dxf_export_settings);
    read_dxfout_defaults();
}

bool read_dxfout_text(const char* text, dxf_export_settings_record& settings)
{
    char* block = nullptr;
    if (!text || !extract_tagged_block("[DXF_EXPORT]", "[END_DXF_EXPORT]", text, &block))
        return false;
    double real = 0;
    int32_t integer = 0;
    if (read_real(block, "DXF_SCALE_FACTOR", &real))
        settings.scale_factor = real > 0 && std::isfinite(real) ? real : 1.0;
    if (read_int(block, "DXF_UNITS", &integer))
        settings.units = integer >= 0 && integer < dxf_unit_count ? integer : 0;
    if (read_int(block, "GRID_BUBBLE_TYPE", &integer))
        settings.bubble_type = integer == 0 || integer == 1 ? integer : 0;
    if (read_real(block, "BEAM_STANDOFF", &real))
        settings.standoff = real >= 0 && std::isfinite(real) ? real : 0.0;
    for (int32_t k = 0; k < dxf_layer_count; ++k)
        read_layer(block, layer_entries[k].key, settings.layers[k]);
    free_text_image(block);
    return true;
}

std::string dxfout_defaults_path()
{
    char path[700];
    std::snprintf(path, sizeof path, "%s_dxfout_fnd.def", data_folder);
    return path;
}

void read_dxfout_defaults()
{
    const std::string path = dxfout_defaults_path();
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path.c_str(), &image, &length))
        return;
    read_dxfout_text(image, dxf_export_settings);
    free_text_image(image);
}

std::string dxfout_defaults_text(const dxf_export_settings_record& settings)
{
    std::string text = "[DXF_EXPORT]\n\n";
    char line[200];
    std::snprintf(line, sizeof line, "[.VERSION]\n%f;\n[.END_VERSION]\n\n", fnd_version);
    text += line;
    std::snprintf(line, sizeof line, "[.DXF_SCALE_FACTOR]\n%f ;\n[.END_DXF_SCALE_FACTOR]\n\n", settings.scale_factor);
    text += line;
    std::snprintf(line, sizeof line, "[.DXF_UNITS]\n%d ;\n[.END_DXF_UNITS]\n\n", settings.units);
    text += line;
    std::snprintf(line, sizeof line, "[.GRID_BUBBLE_TYPE]\n%d\n[.END_GRID_BUBBLE_TYPE]\n\n", settings.bubble_type);
    text += line;
    std::snprintf(line, sizeof line, "[.BEAM_STANDOFF]\n%f ;\n[.END_BEAM_STANDOFF]\n\n", settings.standoff);
    text += line;
    for (dxf_layer layer : file_layer_order) {
        const char* key = layer_entries[layer].key;
        text += std::string("[.") + key + "]\n\"" + settings.layers[layer] + "\" ;\n[.END_" + key + "]\n\n";
    }
    text += "[END_DXF_EXPORT]";
    return text;
}

bool save_dxfout_defaults(const dxf_export_settings_record& settings)
{
    return replace_default_file(dxfout_defaults_path().c_str(), dxfout_defaults_text(settings));
}
