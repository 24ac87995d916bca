// Units, scale, grid bubble shape, beam standoff and layer names of the foundation program's
// plan-type DXF drawings, and their defaults file "%s_dxfout_fnd.def" in the data folder.
#pragma once

#include <cstdint>
#include <string>

enum dxf_layer : int32_t {
    dxf_layer_footing,
    dxf_layer_slab,
    dxf_layer_beam,
    dxf_layer_footing_label,
    dxf_layer_grid,
    dxf_layer_strip_h,
    dxf_layer_strip_v,
    dxf_layer_slab_callout,
    dxf_layer_beam_text,
    dxf_layer_pedestal,
    dxf_layer_pedestal_callout,
    dxf_layer_pile,
    dxf_layer_pile_callout,
    dxf_layer_pilecap,
    dxf_layer_pilecap_callout,
    dxf_layer_count
};

constexpr int32_t dxf_layer_name_size = 101;  // 100 characters and a terminator
constexpr int32_t dxf_unit_count = 6;         // in, ft, mm, cm, m, No Units

struct dxf_export_settings_record {
    int32_t units;          // 0 in, 1 ft, 2 mm, 3 cm, 4 m, 5 No Units
    double scale_factor;    // greater than zero
    double standoff;        // drawing units, not scaled; never negative
    int32_t bubble_type;    // 0 circle, 1 hexagon
    int32_t text_size;      // inches
    char layers[dxf_layer_count][dxf_layer_name_size];
};

extern dxf_export_settings_record dxf_export_settings;

// The defaults file's key of a layer ("FOOTING", "PILECAP_CALLOUT", ...).
const char* dxf_layer_key(int32_t layer);

// Inches to drawing units for a units choice; a choice outside the table counts as inches.
double dxf_unit_factor(int32_t units);

// The built-in values, then the defaults file: start-up and every File New.
void init_dxf_export_settings();
void set_builtin_dxf_export_settings(dxf_export_settings_record& settings);

// Reads the file's block into the record: each subsection present replaces its field. Values
// out of range are put right (units and bubble type outside their lists to 0, a scale of zero
// or less to 1, a negative standoff to 0), since the units index the factor table. False when
// the text holds no "[DXF_EXPORT]" block; the record is then untouched.
bool read_dxfout_text(const char* text, dxf_export_settings_record& settings);
void read_dxfout_defaults();

std::string dxfout_defaults_path();
// The file's text for the record (line feeds, no line end after the closing tag).
std::string dxfout_defaults_text(const dxf_export_settings_record& settings);
// Writes the file whole through a temporary file; false, and the old file untouched, when it
// cannot be written.
bool save_dxfout_defaults(const dxf_export_settings_record& settings);
