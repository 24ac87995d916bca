#include "settings/detail_option_files.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/product_variant.h"
#include "files/number_text.h"
#include "files/tagged_text.h"
#include "settings/default_file_write.h"
#include "settings/product_setup.h"

detail_option_defaults_record detail_option_defaults;

namespace {

using record = detail_option_defaults_record;

#define FIELD(path) offsetof(record, path)

struct section {
    const char* tag;          // without "[." and "]"
    size_t offset;            // of the field in the defaults record
    const char* closing;      // the closing tag when it is not "END_" + tag
    bool blank_line = true;   // an empty line follows the closing tag
};

const section floor_sections[] = {
    {"GENERAL_INFO", FIELD(kz_detail_options.general_info), nullptr},
    {"DIAGRAMS", FIELD(kz_detail_options.diagrams), nullptr},
    {"LOAD_DIAGRAM", FIELD(kz_detail_options.load_diagram), nullptr},
    {"SHEAR_DIAGRAM", FIELD(kz_detail_options.shear_diagram), "END_SHEAR_DIAGRAMS"},
    {"MOMENT_DIAGRAM", FIELD(kz_detail_options.moment_diagram), nullptr},
    {"DEFLECT_DIAGRAM", FIELD(kz_detail_options.deflect_diagram), nullptr},
    {"JOIST_LOAD_DIAGRAM", FIELD(kz_detail_options.joist_load_diagram), nullptr},
    {"AXIAL_DIAGRAM", FIELD(kz_detail_options.axial_diagram), "END_AXIAL_DIAGRAMS"},
    {"LOAD_LISTS", FIELD(kz_detail_options.load_lists), nullptr},
    {"DIST_LOADS", FIELD(kz_detail_options.dist_loads), nullptr},
    {"POINT_LOADS", FIELD(kz_detail_options.point_loads), nullptr, false},
    {"LIVE_LOAD_REDUCTION", FIELD(kz_detail_options.live_load_reduction), nullptr},
    {"DESIGN_RULES", FIELD(kz_detail_options.design_rules), nullptr},
    {"DESIGN_RESULTS", FIELD(kz_detail_options.design_results), nullptr},
    {"DEFLECTIONS", FIELD(kz_detail_options.deflections), nullptr},
    {"REACTIONS", FIELD(kz_detail_options.reactions), nullptr},
    {"VIBRATIONS", FIELD(kz_detail_options.vibrations), nullptr},
    {"REBAR_DETAILING", FIELD(kz_detail_options.rebar_detailing), nullptr},
    {"FLEX_STEEL", FIELD(kz_detail_options.flex_steel), nullptr},
    {"CROSS_SECTIONS", FIELD(kz_detail_options.cross_sections), nullptr},
};

const section frame_sections[] = {
    {"GENERAL_INFO", FIELD(tlr_detail_options.general_info), nullptr},
    {"DIAGRAMS", FIELD(tlr_detail_options.diagrams), nullptr},
    {"DESIGN_RESULTS", FIELD(tlr_detail_options.design_results), nullptr},
    {"REBAR_DETAILING", FIELD(tlr_detail_options.rebar_detailing), nullptr},
    {"FLEX_STEEL", FIELD(tlr_detail_options.flex_steel), nullptr},
    {"CROSS_SECTIONS", FIELD(tlr_detail_options.cross_sections), nullptr},
};

#define FND(path) FIELD(fnd_report_options.fnd_detail_options.path)
const section fnd_beam_sections[] = {
    {"GENERAL_INFO", FND(general_info), nullptr},       {"DIAGRAMS", FND(diagrams), nullptr},
    {"DESIGN_RESULTS", FND(design_results), nullptr},   {"REBAR_DETAILING", FND(rebar_detailing), nullptr},
    {"FLEX_STEEL", FND(flex_steel), nullptr},           {"REQ_STEEL", FND(req_steel), nullptr},
    {"CROSS_SECTIONS", FND(cross_sections), nullptr},
};

#define CAP(path) FIELD(fnd_report_options.pilecap_report_options.path)
const section pile_cap_sections[] = {
    {"HEADER", CAP(header), nullptr},
    {"SKETCH", CAP(sketch), nullptr},
    {"DETAILS", CAP(details), nullptr},
    {"BOTTOM_REBAR", CAP(bottom_rebar), nullptr},
    {"TOP_REBAR", CAP(top_rebar), nullptr},
    {"CAP_ELEVATION", CAP(cap_elevation), nullptr},
    {"PEDESTAL_REBAR", CAP(pedestal_rebar), nullptr},
    {"GEOMETRY", CAP(geometry), nullptr},
    {"PILECAP_CHECK", CAP(pilecap_check), nullptr},
    {"PILECAP_CHECK_EXP", CAP(pilecap_check_exp), nullptr},
    {"PILECAP_FLEXURE", CAP(pilecap_flexure), nullptr},
    {"PEDESTAL_PUNCH_SHEAR", CAP(pedestal_punch_shear), nullptr},
    {"PEDESTAL_PUNCH_SHEAR_EXP", CAP(pedestal_punch_shear_exp), nullptr},
    {"PILE_PUNCH_SHEAR", CAP(pile_punch_shear), nullptr},
    {"PILE_PUNCH_SHEAR_EXP", CAP(pile_punch_shear_exp), nullptr},
    {"PUNCH_SHEAR_GEOM", CAP(punch_shear_geom), nullptr},
    {"PUNCH_SHEAR_GEOM_EXP", CAP(punch_shear_geom_exp), nullptr},
    {"ONE_WAY_SHEAR", CAP(one_way_shear), nullptr},
    {"ONE_WAY_SHEAR_EXP", CAP(one_way_shear_exp), nullptr},
    {"PEDESTAL_DESIGN", CAP(pedestal_design), nullptr},
};

#define WALL(path) FIELD(fnd_report_options.retwall_report_options.path)
// File order, not memory order.
const section wall_sections[] = {
    {"HEADER", WALL(header), nullptr},
    {"SKETCH", WALL(sketch), nullptr},
    {"LOADING_DIA", WALL(loading_dia), nullptr},
    {"GEOMETRY", WALL(geometry), nullptr},
    {"WALL_DESIGN_RSLT", WALL(wall_design_rslt), nullptr},
    {"FOOT_FLEX_RSLT", WALL(foot_flex_rslt), nullptr},
    {"FOOT_OVERTURN_RSLT", WALL(foot_overturn_rslt), nullptr},
    {"FOOT_SLIDING_RSLT", WALL(foot_sliding_rslt), nullptr},
    {"FOOT_BEARING_RSLT", WALL(foot_bearing_rslt), nullptr},
};

struct file_layout {
    const char* name_format;  // its "%s" takes data_folder
    const char* outer;        // without brackets
    const section* sections;
    size_t count;
};

template <size_t N>
constexpr file_layout layout(const char* name, const char* outer, const section (&sections)[N])
{
    return {name, outer, sections, N};
}

const file_layout layouts[detail_option_file_count] = {
    layout("%s_detplot_opt_kz.def", "DETAIL_PLOT_OPTIONS", floor_sections),
    layout("%s_detplot_opt_3d.def", "DETAIL_PLOT_OPTIONS", frame_sections),
    layout("%s_fnddetplot.def", "DETAIL_PLOT_OPTIONS", fnd_beam_sections),
    layout("%s_fndpilecapplot.def", "PILECAP_PLOT_OPTIONS", pile_cap_sections),
    layout("%s_fndretainwallplot.def", "RETAINWALL_PLOT_OPTIONS", wall_sections),
};

int32_t get_field(const record& r, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const char*>(&r) + offset, sizeof value);
    return value;
}

void set_field(record& r, size_t offset, int32_t value)
{
    std::memcpy(reinterpret_cast<char*>(&r) + offset, &value, sizeof value);
}

double file_version(detail_option_file file)
{
    if (file == detail_options_frame)
        return frame_version;
    if (file == detail_options_floor)
        return floor_version;
    return fnd_version;
}

std::string text_of(detail_option_file file, const record& r)
{
    const file_layout& f = layouts[file];
    std::string text = std::string("[") + f.outer + "]\n\n";
    char line[64];
    std::snprintf(line, sizeof line, "[.VERSION]\n%f;\n[.END_VERSION]\n\n", file_version(file));
    text += line;
    for (size_t k = 0; k < f.count; ++k) {
        const section& s = f.sections[k];
        const int32_t value = get_field(r, s.offset);
        std::snprintf(line, sizeof line, file == detail_options_floor ? "%d ;" : "%d", value);
        text += std::string("[.") + s.tag + "]\n" + line + "\n[." + (s.closing ? s.closing : std::string("END_") + s.tag) +
                "]\n";
        if (s.blank_line)
            text += "\n";
    }
    text += std::string("[END_") + f.outer + "]";
    return text;
}

bool read_tagged(detail_option_file file, const char* text, record& r)
{
    const file_layout& f = layouts[file];
    const std::string start = std::string("[") + f.outer + "]";
    const std::string end = std::string("[END_") + f.outer + "]";
    char* block = nullptr;
    if (!extract_tagged_block(start.c_str(), end.c_str(), text, &block))
        return false;
    strip_comment_lines(block);
    for (size_t k = 0; k < f.count; ++k) {
        const std::string tag = std::string("[.") + f.sections[k].tag + "]";
        const char* found = std::strstr(block, tag.c_str());
        if (!found)
            continue;
        const char* cursor = found + tag.size();
        int32_t value = 0;
        if (parse_int32(&cursor, &value))
            set_field(r, f.sections[k].offset, value);
    }
    free_text_image(block);
    return true;
}

bool save(detail_option_file file, const record& values)
{
    char path[700];
    detail_option_file_path(file, path, sizeof path);
    if (!replace_default_file(path, text_of(file, values)))
        return false;
    detail_option_defaults = values;
    return true;
}

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_fnd = 3;

}  // namespace

void reset_detail_option_defaults()
{
    detail_option_defaults = detail_option_defaults_record{};
}

void detail_option_file_path(detail_option_file file, char* path, size_t size)
{
    std::snprintf(path, size, layouts[file].name_format, data_folder);
}

std::string detail_option_file_text(detail_option_file file)
{
    return text_of(file, detail_option_defaults);
}

bool read_detail_option_text(detail_option_file file, const char* text)
{
    return read_tagged(file, text, detail_option_defaults);
}

void read_detplot_opt_defaults()
{
    for (int32_t k = 0; k < detail_option_file_count; ++k) {
        char path[700];
        detail_option_file_path(static_cast<detail_option_file>(k), path, sizeof path);
        char* image = nullptr;
        int64_t length = 0;
        if (!load_text_image(path, &image, &length))
            continue;
        read_detail_option_text(static_cast<detail_option_file>(k), image);
        free_text_image(image);
    }
}

void read_old_detail_option_text(int32_t variant, const char* text)
{
    // A real and one separator, then integers each followed by one separator character.
    const char* cursor = text;
    auto skip = [&cursor] {
        if (*cursor)
            ++cursor;
    };
    double version = 0.0;
    if (!parse_real(&cursor, &version))
        return;
    skip();
    auto next = [&](int32_t& target) {
        int32_t value = 0;
        if (!parse_int32(&cursor, &value))
            return false;
        target = value;
        skip();
        return true;
    };
    auto all = [&](std::initializer_list<int32_t*> targets) {
        for (int32_t* t : targets)
            if (!next(*t))
                return false;
        return true;
    };
    record& d = detail_option_defaults;
    if (variant == variant_floor) {
        kz_detail_option_set& o = d.kz_detail_options;
        if (!all({&o.general_info, &o.diagrams, &o.load_diagram, &o.shear_diagram, &o.moment_diagram, &o.deflect_diagram}))
            return;
        if (version > 1.03) {
            if (!next(o.joist_load_diagram))
                return;
        } else {
            o.joist_load_diagram = 1;
        }
        if (!all({&o.load_lists, &o.dist_loads, &o.point_loads, &o.live_load_reduction, &o.design_rules,
                  &o.design_results, &o.deflections, &o.reactions, &o.vibrations}))
            return;
        if (version >= 2.0) {
            all({&o.rebar_detailing, &o.flex_steel, &o.cross_sections});
        } else {
            o.rebar_detailing = o.flex_steel = o.cross_sections = 1;
        }
    } else if (variant == variant_fnd) {
        fnd_detail_option_set& o = d.fnd_report_options.fnd_detail_options;
        all({&o.general_info, &o.diagrams, &o.design_results, &o.rebar_detailing, &o.flex_steel, &o.req_steel,
             &o.cross_sections});
    } else {
        tlr_detail_option_set& o = d.tlr_detail_options;
        all({&o.general_info, &o.diagrams, &o.design_results, &o.rebar_detailing, &o.flex_steel, &o.cross_sections});
    }
}

void read_old_detplot_defaults()
{
    const char* format = product_variant == variant_floor ? "%s_kzdetplot.def"
                         : product_variant == variant_fnd ? "%s_fnddetplot.def"
                                                          : "%s_tlrdetplot.def";
    char path[700];
    std::snprintf(path, sizeof path, format, data_folder);
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path, &image, &length))
        return;
    read_old_detail_option_text(product_variant, image);
    free_text_image(image);
}

void init_detail_option_defaults()
{
    reset_detail_option_defaults();
    read_old_detplot_defaults();
    read_detplot_opt_defaults();
}

bool save_floor_detail_defaults(const kz_detail_option_set& values)
{
    record r = detail_option_defaults;
    r.kz_detail_options = values;
    return save(detail_options_floor, r);
}

bool save_frame_detail_defaults(const tlr_detail_option_set& values)
{
    record r = detail_option_defaults;
    r.tlr_detail_options = values;
    return save(detail_options_frame, r);
}

bool save_fnd_report_defaults(detail_option_file file, const fnd_report_option_block& values)
{
    if (file != detail_options_fnd_beam && file != detail_options_pile_cap && file != detail_options_retaining_wall)
        return false;
    record r = detail_option_defaults;
    r.fnd_report_options = values;
    return save(file, r);
}
