// The rebar layouts a model carries: read into lists of their own, then merged into the rebar
// database, a model layout that differs from the database's layout of the same name being renamed.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/warning_log.h"
#include "files/fnd_model_reader.h"
#include "files/fnd_model_reader_stage.h"
#include "settings/rebar_layouts.h"

namespace {

struct section_owner {
    char* text = nullptr;
    ~section_owner() { free_text_image(text); }
};

constexpr int32_t layout_name_width = rebar_layout_name_size - 1;

std::string trimmed_lower(const char* s)
{
    std::string t(s);
    size_t first = t.find_first_not_of(' ');
    size_t last = t.find_last_not_of(' ');
    t = first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
    for (char& c : t)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

bool same_name(const char* a, const char* b)
{
    return trimmed_lower(a) == trimmed_lower(b);
}


void fill_beam_layout(record_fields& f, void* row)
{
    auto* l = static_cast<fnd_file_beam_layout*>(row);
    l->fy = f.real();
    l->rebar_set = f.integer();
}

void fill_layer(record_fields& f, void* row)
{
    auto* r = static_cast<fnd_file_rebar_layer*>(row);
    r->distance = f.real();
    r->start = f.real();
    r->end = f.real();
    r->bar_size = f.integer();
    r->bar_count = f.integer();
    r->face = f.integer();
}

void fill_shear_layout(record_fields& f, void* row)
{
    auto* l = static_cast<fnd_file_shear_layout*>(row);
    l->fy = f.real();
    l->rebar_set = f.integer();
    l->legs = f.integer();
}

void fill_region(record_fields& f, void* row)
{
    auto* r = static_cast<fnd_file_shear_region*>(row);
    r->spacing = f.real();
    r->start = f.real();
    r->end = f.real();
    r->bar_size = f.integer();
}

// Reads each labelled record of a counted section into a row given by add(label) or refuses it.
template <class Add>
void read_rows(fnd_model_stage& stage, const char* parent, const char* tag, const char* end_tag, field_filler fill,
               Add add)
{
    char* cursor = nullptr;
    int32_t count = 0;
    section_owner section;
    section.text = open_counted_section(stage, parent, tag, end_tag, &cursor, &count);
    if (!section.text)
        return;
    for (int32_t i = 0; i < count; ++i) {
        char label[rebar_layout_name_size];
        union {
            fnd_file_beam_layout beam;
            fnd_file_rebar_layer layer;
            fnd_file_shear_layout shear;
            fnd_file_shear_region region;
        } row{};
        fill_context c{&row, fill};
        if (!read_label_record(&cursor, layout_name_width, layout_name_width, label, tag, i + 1, scan_with_filler,
                               &c)) {
            stage.failed = 1;
            return;
        }
        if (!add(label, &row, i + 1)) {
            log_record_error(stage, tag, i + 1, "The record names a rebar layout that does not exist.");
            return;
        }
    }
}

}  // namespace

void read_fnd_rebar_layouts(fnd_model_stage& stage, const char* block)
{
    section_owner data;
    if (!extract_tagged_block("[FND_REBAR_LAYOUT_DATA]", "[END_FND_REBAR_LAYOUT_DATA]", block, &data.text))
        return;
    stage.has_rebar = 1;
    read_rows(stage, data.text, "[.FND_BEAM_REBAR_LAYOUTS]", "[.END_FND_BEAM_REBAR_LAYOUTS]", fill_beam_layout,
              [&](const char* label, void* row, int32_t) {
                  staged_beam_layout l{};
                  l.layout = *static_cast<fnd_file_beam_layout*>(row);
                  set_padded_text(l.layout.name, label, layout_name_width);
                  stage.beam_layouts.push_back(l);
                  return 1;
              });
    read_rows(stage, data.text, "[.FND_BEAM_REBAR_LAYERS]", "[.END_FND_BEAM_REBAR_LAYERS]", fill_layer,
              [&](const char* label, void* row, int32_t) {
                  for (staged_beam_layout& l : stage.beam_layouts)
                      if (same_name(l.layout.name, label)) {
                          fnd_file_rebar_layer layer = *static_cast<fnd_file_rebar_layer*>(row);
                          set_padded_text(layer.layout, label, layout_name_width);
                          l.layers.push_back(layer);
                          return 1;
                      }
                  return 0;
              });
    read_rows(stage, data.text, "[.FND_SHEAR_REBAR_LAYOUTS]", "[.END_FND_SHEAR_REBAR_LAYOUTS]", fill_shear_layout,
              [&](const char* label, void* row, int32_t) {
                  staged_shear_layout l{};
                  l.layout = *static_cast<fnd_file_shear_layout*>(row);
                  set_padded_text(l.layout.name, label, layout_name_width);
                  stage.shear_layouts.push_back(l);
                  return 1;
              });
    read_rows(stage, data.text, "[.FND_SHEAR_REBAR_REGIONS]", "[.END_FND_SHEAR_REBAR_REGIONS]", fill_region,
              [&](const char* label, void* row, int32_t) {
                  for (staged_shear_layout& l : stage.shear_layouts)
                      if (same_name(l.layout.name, label)) {
                          fnd_file_shear_region region = *static_cast<fnd_file_shear_region*>(row);
                          set_padded_text(region.layout, label, layout_name_width);
                          l.regions.push_back(region);
                          return 1;
                      }
                  return 0;
              });
}

namespace {

bool within_band(double model, double database)
{
    const double low = 0.99 * database, high = 1.01 * database;
    return model >= std::fmin(low, high) && model <= std::fmax(low, high);
}

bool rebar_layout_equal(const staged_beam_layout& m, const bm_flex_layout& d)
{
    if (!within_band(m.layout.fy, d.fy) || m.layout.rebar_set != d.rebar_set ||
        static_cast<int32_t>(m.layers.size()) != d.layer_count)
        return false;
    int32_t row = d.first_layer;
    for (const fnd_file_rebar_layer& a : m.layers) {
        if (row < 0 || row >= static_cast<int32_t>(db_bm_flex_layers.size()))
            return false;
        const bm_flex_layer& b = db_bm_flex_layers[row];
        if (!within_band(a.distance, b.distance) || !within_band(std::fabs(a.start), std::fabs(b.start)) ||
            !within_band(std::fabs(a.end), std::fabs(b.end)) || a.bar_size != b.bar_size ||
            a.bar_count != b.bar_count || a.face != b.face)
            return false;
        row = b.next;
    }
    return true;
}

bool shear_layout_equal(const staged_shear_layout& m, const shear_layout& d)
{
    if (!within_band(m.layout.fy, d.fy) || m.layout.rebar_set != d.rebar_set || m.layout.legs != d.legs ||
        static_cast<int32_t>(m.regions.size()) != d.region_count)
        return false;
    int32_t row = d.first_region;
    for (const fnd_file_shear_region& a : m.regions) {
        if (row < 0 || row >= static_cast<int32_t>(db_shear_regions.size()))
            return false;
        const shear_region& b = db_shear_regions[row];
        if (!within_band(a.spacing, b.spacing) || !within_band(std::fabs(a.start), std::fabs(b.start)) ||
            !within_band(std::fabs(a.end), std::fabs(b.end)) || a.bar_size != b.bar_size)
            return false;
        row = b.next;
    }
    return true;
}

template <class List>
int32_t find_layout(const List& list, const char* name)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (same_name(list[i].name, name))
            return static_cast<int32_t>(i);
    return -1;
}

constexpr int32_t beam_layout_kind = 0, column_layout_kind = 1, shear_layout_kind = 2;

const char* layout_kind_text(int32_t kind)
{
    switch (kind) {
    case beam_layout_kind: return "Beam Rebar Layout";
    case column_layout_kind: return "Column Rebar Layout";
    case shear_layout_kind: return "Shear Rebar Layout";
    default: return "General";
    }
}

// Up to 28 characters the name takes "_CO" and the letter, 29 or 30 the letter alone, 31 or 32
// the letter as the last of the 32.
std::string next_layout_name_candidate(const char* name, char letter)
{
    std::string base = trimmed_lower(name).empty() ? std::string() : std::string(name);
    base.erase(base.find_last_not_of(' ') + 1);
    const bool long_name = base.size() >= 29;
    if (long_name && base.size() > static_cast<size_t>(layout_name_width - 1))
        base.resize(layout_name_width - 1);
    return base + (long_name ? "" : "_CO") + letter;
}

void report_layout_names_exhausted(const char* name)
{
    char padded[rebar_layout_name_size];
    set_padded_text(padded, name, layout_name_width);
    add_resource_warning(2152, padded);
}

// A file layout that differs from the in-use one of its name gets the first candidate not in
// use, and the change goes to the warning log; empty when all 26 are taken (reported).
template <class List>
std::string match_rebar_layouts(const List& list, const char* name, int32_t kind)
{
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string candidate = next_layout_name_candidate(name, letter);
        if (find_layout(list, candidate.c_str()) >= 0)
            continue;
        std::string old_name(name);
        old_name.erase(old_name.find_last_not_of(' ') + 1);
        if (old_name.empty())
            old_name = "No Input";
        char first[80], second[200], notice[300];
        std::snprintf(first, sizeof first, "User defined %s", layout_kind_text(kind));
        std::snprintf(second, sizeof second, "changed from \"%s\" to \"%s\"", old_name.c_str(),
                      candidate.c_str());
        std::snprintf(notice, sizeof notice, "%s %s", first, second);
        add_warning_message(notice);
        return candidate;
    }
    report_layout_names_exhausted(name);
    return std::string();
}

// A copy of the file's layout under `name` joins the in-use list.
void append_beam_flex_layout(const staged_beam_layout& m, const char* name)
{
    bm_flex_layout row{};
    set_padded_text(row.name, name, layout_name_width);
    row.fy = m.layout.fy;
    row.rebar_set = m.layout.rebar_set;
    const int32_t at = append_bm_flex_layout(row);
    for (const fnd_file_rebar_layer& a : m.layers) {
        bm_flex_layer layer{};
        layer.distance = a.distance;
        layer.start = a.start;
        layer.end = a.end;
        layer.bar_size = a.bar_size;
        layer.bar_count = a.bar_count;
        layer.face = a.face;
        layer.next = -1;
        append_bm_flex_layer(at, layer);
    }
}

void append_shear_layout(const staged_shear_layout& m, const char* name)
{
    shear_layout row{};
    set_padded_text(row.name, name, layout_name_width);
    row.fy = m.layout.fy;
    row.rebar_set = m.layout.rebar_set;
    row.legs = m.layout.legs;
    const int32_t at = ::append_shear_layout(row);
    for (const fnd_file_shear_region& a : m.regions) {
        shear_region region{};
        region.spacing = a.spacing;
        region.start = a.start;
        region.end = a.end;
        region.bar_size = a.bar_size;
        region.next = -1;
        append_shear_region(at, region);
    }
}

// Beams that named the old layout name the new one.
void replace_member_layout_name(fnd_model_stage& stage, const char* old_name, const char* new_name,
                                bool flexural)
{
    for (fnd_beam& b : stage.beams) {
        char* field = flexural ? b.flexural_layout : b.shear_layout;
        if (same_name(field, old_name))
            set_padded_text(field, new_name, label_size - 1);
    }
}

}  // namespace

// Called before the beams are stored, so that renamed layouts reach them. A layout with no free
// name left is dropped and its beams go back to the designed default, so that none of them ends
// up on the in-use layout of that name, which differs.
void merge_stage_rebar_layouts(fnd_model_stage& stage)
{
    for (const staged_beam_layout& m : stage.beam_layouts) {
        const int32_t found = find_layout(db_bm_flex_layouts, m.layout.name);
        if (found < 0) {
            append_beam_flex_layout(m, m.layout.name);
            continue;
        }
        if (rebar_layout_equal(m, db_bm_flex_layouts[found]))
            continue;
        const std::string name = match_rebar_layouts(db_bm_flex_layouts, m.layout.name, beam_layout_kind);
        replace_member_layout_name(stage, m.layout.name, name.empty() ? "Optimize" : name.c_str(), true);
        if (!name.empty())
            append_beam_flex_layout(m, name.c_str());
    }
    for (const staged_shear_layout& m : stage.shear_layouts) {
        const int32_t found = find_layout(db_shear_layouts, m.layout.name);
        if (found < 0) {
            append_shear_layout(m, m.layout.name);
            continue;
        }
        if (shear_layout_equal(m, db_shear_layouts[found]))
            continue;
        const std::string name = match_rebar_layouts(db_shear_layouts, m.layout.name, shear_layout_kind);
        replace_member_layout_name(stage, m.layout.name, name.empty() ? "Optimize" : name.c_str(), false);
        if (!name.empty())
            append_shear_layout(m, name.c_str());
    }
}
