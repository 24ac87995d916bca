// The layout of the foundation model file: points, beams, pedestals, loads, supports, slabs, soil
// regions, area loads, design strips with their corners and cuts, and free design cuts, with the
// older forms of these records.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/fnd_model_reader.h"
#include "files/fnd_model_reader_stage.h"
#include "files/read_log.h"

namespace {

struct section_owner {
    char* text = nullptr;
    ~section_owner() { free_text_image(text); }
};

// Widths of the layout's labels, by position in "[FND_LABEL_LENGTHS]".
int32_t label_width(const fnd_model_stage& stage, int32_t position)
{
    return stage.label_lengths.lengths[position - 1];
}

const double older_than_1_0001 = 1.0001;

bool same_label(const char* a, const char* b)
{
    auto trimmed = [](const char* s) {
        std::string t(s);
        size_t first = t.find_first_not_of(' ');
        size_t last = t.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
    };
    std::string x = trimmed(a), y = trimmed(b);
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i])))
            return false;
    return true;
}

// Records that start with several quoted labels (beams, strip cuts): each label mode is tried
// for all of them before the numbers are scanned, as a single-label record is read.
int32_t read_labels_record(char** cursor, int32_t labels, const int32_t* widths, const int32_t* field_widths,
                           char* const* destinations, const char* tag, int32_t line, labelled_fields_scan scan,
                           void* context)
{
    static char wide[longest_quoted_label + 1];
    char* start = *cursor;
    char* end = record_end_of(start);
    for (int32_t mode = label_mode_fixed; mode <= label_mode_to_blank_quote; ++mode) {
        int32_t ok = 1, fits = 1;
        char* p = start;
        for (int32_t k = 0; k < labels && ok; ++k) {
            int32_t w = widths[k] < 0 || widths[k] > longest_quoted_label ? longest_quoted_label : widths[k];
            read_quoted_label(&p, w, longest_quoted_label, wide, mode, end, &ok);
            int32_t length = longest_quoted_label;
            while (length > 0 && wide[length - 1] == ' ')
                --length;
            wide[length] = '\0';
            if (length > field_widths[k])
                fits = 0;
            else if (destinations[k])
                set_padded_text(destinations[k], wide, field_widths[k]);
        }
        if (!ok || !fits)
            continue;
        const int32_t fields = scan(p, context);
        if (fields < 1 || quote_among_fields(p, fields, end))
            continue;
        skip_to_next_record(&p);
        *cursor = p;
        return 1;
    }
    char message[400];
    std::snprintf(message, sizeof message,
                  "Read Error : %.200s  Line %d. Strings with incorrect lengths and embedded double quotes.\n", tag,
                  line);
    append_read_log(message);
    return 0;
}

// The counted section nested in parent, read record by record with read_one (row number from 0);
// stops at the first record read_one refuses. `log_tag` names the section in messages.
template <class ReadOne>
void read_section(fnd_model_stage& stage, const char* parent, const char* tag, const char* end_tag,
                  const char* log_tag, int32_t capacity, ReadOne read_one)
{
    char* cursor = nullptr;
    int32_t count = 0;
    section_owner section;
    section.text = open_counted_section(stage, parent, tag, end_tag, &cursor, &count);
    if (!section.text)
        return;
    const int32_t n = rows_within(count, capacity, log_tag);
    for (int32_t i = 0; i < n; ++i)
        if (!read_one(&cursor, i)) {
            stage.failed = 1;
            return;
        }
}

int32_t scan_point(const char* text, void* context)
{
    auto* p = static_cast<fnd_point*>(context);
    record_fields f(text);
    p->x = f.real();
    p->z = f.real();
    if (fnd_file_version <= older_than_1_0001) {
        f.integer();
        p->point_attr = f.integer();
    } else {
        p->point_attr = f.integer();
        p->angle = f.real();
    }
    p->point_kind = f.integer();
    p->selection_mask = static_cast<uint32_t>(f.integer());
    return f.converted;
}

struct beam_context {
    fnd_beam* beam;
    int32_t names_bad;
};

int32_t scan_beam(const char* text, void* context)
{
    auto* c = static_cast<beam_context*>(context);
    fnd_beam* b = c->beam;
    c->names_bad = 0;
    record_fields f(text);
    int32_t* v[6] = {&b->member_flags, &b->start_point, &b->end_point, &b->material_type, &b->material,
                     &b->design_rule};
    for (int32_t* x : v)
        *x = f.integer();
    const int32_t numbers = f.converted;
    if (b->material < 0)
        b->material = 0;
    if (!f.bad && f.remaining() > 3) {
        if (!f.quoted(b->flexural_layout, label_size - 1) || !f.quoted(b->shear_layout, label_size - 1))
            c->names_bad = 1;
        b->selection_mask = static_cast<uint32_t>(f.integer());
    }
    for (char* name : {b->flexural_layout, b->shear_layout})
        if (same_label(name, "Default"))
            set_padded_text(name, "Optimize", label_size - 1);
    return numbers;
}

void read_points_beams(fnd_model_stage& stage, const char* layout)
{
    read_section(stage, layout, "[.FND_POINT_LOCATIONS]", "[.END_FND_POINT_LOCATIONS]", "[.FND_POINT_LOCATIONS]",
                 fnd_point_capacity, [&](char** cursor, int32_t i) {
                     fnd_point p;
                     init_fnd_point(&p);
                     if (!read_label_record(cursor, label_width(stage, 6), label_size - 1, p.label,
                                            "[.FND_POINT_LOCATIONS]", i + 1, scan_point, &p))
                         return 0;
                     stage.points.push_back(p);
                     return 1;
                 });
    if (stage.failed)
        return;
    read_section(stage, layout, "[.FND_BEAMS]", "[.END_FND_BEAMS]", "[.FND_BEAMS]", fnd_beam_capacity,
                 [&](char** cursor, int32_t i) {
                     fnd_beam b;
                     init_fnd_member(&b);
                     beam_context c{&b, 0};
                     const bool old = fnd_file_version <= older_than_1_0001;
                     const int32_t widths[3] = {label_width(stage, 7), old ? label_width(stage, 10) : label_width(stage, 11),
                                                label_width(stage, 11)};
                     const int32_t fields[3] = {label_size - 1, old ? longest_quoted_label : label_size - 1,
                                                label_size - 1};
                     char* destinations[3] = {b.label, old ? nullptr : b.shape, b.shape};
                     if (!read_labels_record(cursor, old ? 3 : 2, widths, fields, destinations, "[.FND_BEAMS]", i + 1,
                                             scan_beam, &c))
                         return 0;
                     if (c.names_bad) {
                         log_record_error(stage, "[.FND_BEAMS]", i + 1,
                                          "Strings with incorrect lengths and embedded double quotes.");
                         return 0;
                     }
                     stage.beams.push_back(b);
                     return 1;
                 });
}

// A pedestal: point, quoted shape and numbers; files older than 2.1 carry more of them.
int32_t read_pedestal(fnd_model_stage& stage, const char* text, int32_t line)
{
    fnd_pedestal p;
    init_fnd_pedestal(&p);
    record_fields f(text);
    p.point = f.integer();
    if (f.bad || !f.quoted(p.shape, label_size - 1)) {
        log_record_error(stage, "[.FND_PEDESTALS]", line, "Strings with incorrect lengths and embedded double quotes.");
        return 0;
    }
    p.material_type = f.integer();
    p.material = f.integer();
    p.ped_attr_a = f.integer();
    if (fnd_file_version < 2.1)
        f.integer();
    p.ped_attr_b = f.integer();
    p.angle = f.real();
    p.height = f.real();
    if (fnd_file_version < 2.1)
        for (int32_t k = 0; k < 3; ++k)
            f.real();
    p.design_rule = f.integer();
    if (f.bad) {
        log_record_error(stage, "[.FND_PEDESTALS]", line, "The record could not be read.");
        return 0;
    }
    stage.pedestals.push_back(p);
    return 1;
}

void read_loads_supports(fnd_model_stage& stage, const char* layout)
{
    read_section(stage, layout, "[.FND_PEDESTALS]", "[.END_FND_PEDESTALS]", "[.FND_PEDESTALS]",
                 fnd_pedestal_capacity,
                 [&](char** cursor, int32_t i) { return read_pedestal(stage, next_plain_record(cursor), i + 1); });
    read_section(stage, layout, "[.FND_POINT_LOADS]", "[.END_FND_POINT_LOADS]", "[.FND_POINT_LOADS]",
                 fnd_point_load_capacity, [&](char** cursor, int32_t i) {
                     fnd_point_load l;
                     init_fnd_point_load(&l);
                     record_fields f(next_plain_record(cursor));
                     l.category = f.integer();
                     l.point = f.integer();
                     l.direction = f.integer();
                     l.magnitude = f.real();
                     l.load_flag = 0;
                     if (f.bad) {
                         log_record_error(stage, "[.FND_POINT_LOADS]", i + 1, "The record could not be read.");
                         return 0;
                     }
                     stage.point_loads.push_back(l);
                     return 1;
                 });
    read_section(stage, layout, "[.FND_LINE_LOADS]", "[.END_FND_LINE_LOADS]", "[.FND_LINE_LOADS]",
                 fnd_line_load_capacity, [&](char** cursor, int32_t i) {
                     fnd_line_load l;
                     init_fnd_line_load(&l);
                     record_fields f(next_plain_record(cursor));
                     l.category = f.integer();
                     l.start_point = f.integer();
                     l.end_point = f.integer();
                     l.direction = f.integer();
                     l.start_magnitude = f.real();
                     l.end_magnitude = f.real();
                     l.load_flag = 0;
                     if (f.bad) {
                         log_record_error(stage, "[.FND_LINE_LOADS]", i + 1, "The record could not be read.");
                         return 0;
                     }
                     stage.line_loads.push_back(l);
                     return 1;
                 });
    read_section(stage, layout, "[.FND_POINT_SUPPORTS]", "[.END_FND_POINT_SUPPORTS]", "[.FND_POINT_SUPPORTS]",
                 fnd_point_support_capacity, [&](char** cursor, int32_t i) {
                     fnd_point_support s;
                     init_point_support(&s);
                     record_fields f(next_plain_record(cursor));
                     s.point = f.integer();
                     s.support_type = f.integer();
                     s.support_value = f.real();
                     s.definition = f.integer();
                     s.angle = f.real();
                     if (f.bad) {
                         log_record_error(stage, "[.FND_POINT_SUPPORTS]", i + 1, "The record could not be read.");
                         return 0;
                     }
                     if (s.definition >= 0)  // a footing, pile or pile cap carries the support
                         s.support_type = 0;
                     stage.supports.push_back(s);
                     return 1;
                 });
}

// The corner list after the fixed fields of a polygon record: one number after each "|".
struct polygon_context {
    void* row;
    int32_t* corners;
    int32_t* corner_count;
    int32_t too_many;     // the count is above what a polygon holds
    int32_t list_short;   // fewer corners listed than counted
};

void read_corner_list(record_fields& f, polygon_context& c)
{
    c.too_many = c.list_short = 0;
    if (*c.corner_count < 0 || *c.corner_count > fnd_polygon_size) {
        c.too_many = 1;
        return;
    }
    if (f.bad || f.remaining() <= 3)
        return;
    for (int32_t k = 0; k < *c.corner_count; ++k) {
        if (!f.past_bar()) {
            c.list_short = 1;
            return;
        }
        const int32_t corner = f.integer();
        if (f.bad) {
            c.list_short = 1;
            return;
        }
        c.corners[k] = corner;
    }
}

int32_t scan_slab(const char* text, void* context)
{
    auto* c = static_cast<polygon_context*>(context);
    auto* s = static_cast<fnd_slab*>(c->row);
    record_fields f(text);
    s->thickness = f.real();
    s->material = f.integer();
    if (fnd_file_version <= older_than_1_0001)
        f.integer();
    s->point_count = f.integer();
    s->selection_mask = static_cast<uint32_t>(f.integer());
    const int32_t numbers = f.converted;
    read_corner_list(f, *c);
    return numbers;
}

int32_t scan_soil_region(const char* text, void* context)
{
    auto* c = static_cast<polygon_context*>(context);
    auto* r = static_cast<fnd_soil_region*>(c->row);
    record_fields f(text);
    r->subgrade_modulus = f.real();
    r->allowable_bearing = f.real();
    r->point_count = f.integer();
    r->is_gross = f.integer();
    r->selection_mask = static_cast<uint32_t>(f.integer());
    const int32_t numbers = f.converted;
    read_corner_list(f, *c);
    return numbers;
}

int32_t scan_area_load(const char* text, void* context)
{
    auto* c = static_cast<polygon_context*>(context);
    auto* a = static_cast<fnd_area_load*>(c->row);
    record_fields f(text);
    if (fnd_file_version > older_than_1_0001)
        a->category = f.integer();
    a->magnitude = f.real();
    a->point_count = f.integer();
    const int32_t numbers = f.converted;
    read_corner_list(f, *c);
    return numbers;
}

int32_t scan_strip(const char* text, void* context)
{
    auto* c = static_cast<polygon_context*>(context);
    auto* s = static_cast<fnd_strip*>(c->row);
    record_fields f(text);
    s->rebar_angle = f.real();
    s->cut_count = f.integer();
    s->selection_mask = static_cast<uint32_t>(f.integer());
    s->strip_attr = f.integer();
    s->point_count = f.integer();
    s->design_rule = f.integer();
    const int32_t numbers = f.converted;
    read_corner_list(f, *c);
    return numbers;
}

// A polygon record (slab, soil region, area load, strip) with its corner list.
template <class Row>
void read_polygons(fnd_model_stage& stage, const char* parent, const char* tag, const char* end_tag,
                   const char* log_tag, int32_t capacity, int32_t width_position, std::vector<Row>& rows,
                   void (*init)(Row*), labelled_fields_scan scan)
{
    read_section(stage, parent, tag, end_tag, log_tag, capacity, [&](char** cursor, int32_t i) {
        Row row;
        init(&row);
        polygon_context c{&row, row.points, &row.point_count, 0, 0};
        if (!read_label_record(cursor, label_width(stage, width_position), label_size - 1, row.label, log_tag, i + 1,
                               scan, &c))
            return 0;
        if (c.too_many) {
            log_record_error(stage, log_tag, i + 1, "The number of corner points is above 200.");
            return 0;
        }
        if (c.list_short) {
            log_record_error(stage, log_tag, i + 1, "The corner list is shorter than its count.");
            return 0;
        }
        rows.push_back(row);
        return 1;
    });
}

void init_strip_row(fnd_strip* s) { init_design_strip(s); }

struct cut_context {
    design_cut* cut;
    int32_t check_quotes;
};

int32_t scan_cut(const char* text, void* context)
{
    auto* c = static_cast<cut_context*>(context);
    record_fields f(text);
    double* v[6] = {&c->cut->end_1[0], &c->cut->end_1[1], &c->cut->end_1[2],
                    &c->cut->end_2[0], &c->cut->end_2[1], &c->cut->end_2[2]};
    for (double* x : v)
        *x = f.real();
    c->cut->combination = f.integer();
    c->cut->design_rule = f.integer();
    return c->check_quotes ? f.converted : (f.converted > 0 ? 1 : 0);
}

// A cut of a file of version 1.0 or older: six reals and an integer that is not kept.
int32_t scan_old_cut(const char* text, void* context)
{
    auto* c = static_cast<cut_context*>(context);
    record_fields f(text);
    double* v[6] = {&c->cut->end_1[0], &c->cut->end_1[1], &c->cut->end_1[2],
                    &c->cut->end_2[0], &c->cut->end_2[1], &c->cut->end_2[2]};
    for (double* x : v)
        *x = f.real();
    f.integer();
    return f.converted;
}

// The line of a version-1.0 file that gives the number of cuts after a strip. -1 when there is
// no number.
int32_t read_cut_count_line(char** cursor)
{
    char* p = *cursor;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
        ++p;
    char* after = p;
    const long n = std::strtol(p, &after, 10);
    if (after == p)
        return -1;
    p = after;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == ';')
        ++p;
    *cursor = p;
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

// Files of version 1.0 or older keep each strip's cuts in the strips section right after the
// strip (version 1.0 puts a line with their number first). The section's count is that of the
// strips, so its records are not counted against it.
void read_strips_with_cuts(fnd_model_stage& stage, const char* parent)
{
    const char* tag = "[.FND_STRIPS]";
    section_owner section;
    if (!extract_tagged_block("[..FND_STRIPS]", "[..END_FND_STRIPS]", parent, &section.text))
        return;
    char* cursor = section.text;
    int32_t count = 0;
    if (!seek_tag_count("[..FND_STRIPS]", &cursor, &count))
        return;
    const int32_t n = rows_within(count < 0 ? 0 : count, fnd_strip_capacity, tag);
    int32_t line = 0;
    for (int32_t i = 0; i < n; ++i) {
        fnd_strip strip;
        init_design_strip(&strip);
        polygon_context c{&strip, strip.points, &strip.point_count, 0, 0};
        ++line;
        if (!read_label_record(&cursor, label_width(stage, 14), label_size - 1, strip.label, tag, line, scan_strip,
                               &c)) {
            stage.failed = 1;
            return;
        }
        if (c.too_many || c.list_short) {
            log_record_error(stage, tag, line,
                             c.too_many ? "The number of corner points is above 200."
                                        : "The corner list is shorter than its count.");
            return;
        }
        int32_t cuts = strip.cut_count < 0 ? 0 : strip.cut_count;
        if (fnd_file_version == 1.0) {
            const int32_t listed = read_cut_count_line(&cursor);
            if (listed < 0) {
                log_record_error(stage, tag, line + 1, "The number of cuts could not be read.");
                return;
            }
            if (listed < cuts)
                cuts = listed;
        }
        for (int32_t k = 0; k < cuts; ++k) {
            staged_strip_cut s{};
            init_design_cut(&s.cut);
            cut_context cc{&s.cut, 1};
            ++line;
            if (!read_label_record(&cursor, label_width(stage, 15), label_size - 1, s.cut.label, tag, line,
                                   scan_old_cut, &cc)) {
                stage.failed = 1;
                return;
            }
            s.strip = i;
            s.cut.strip_cut = 1;
            s.cut.design_rule = strip.design_rule;  // such cuts carry no rule of their own
            stage.strip_cuts.push_back(s);
        }
        stage.strips.push_back(strip);
    }
}

void read_strip_cuts(fnd_model_stage& stage, const char* parent)
{
    read_section(stage, parent, "[..FND_STRIP_CUTS]", "[..END_FND_STRIP_CUTS]", "[.FND_STRIP_CUTS]", INT32_MAX,
                 [&](char** cursor, int32_t i) {
                     staged_strip_cut s{};
                     init_design_cut(&s.cut);
                     char strip_label[label_size];
                     cut_context c{&s.cut, 1};
                     const int32_t widths[2] = {label_width(stage, 14), label_width(stage, 15)};
                     const int32_t fields[2] = {label_size - 1, label_size - 1};
                     char* destinations[2] = {strip_label, s.cut.label};
                     if (!read_labels_record(cursor, 2, widths, fields, destinations, "[.FND_STRIP_CUTS]", i + 1,
                                             scan_cut, &c))
                         return 0;
                     s.strip = -1;
                     for (size_t k = 0; k < stage.strips.size() && s.strip < 0; ++k)
                         if (same_label(stage.strips[k].label, strip_label))
                             s.strip = static_cast<int32_t>(k);
                     if (s.strip < 0) {
                         log_record_error(stage, "[.FND_STRIP_CUTS]", i + 1, "The cut names a strip that does not exist.");
                         return 0;
                     }
                     s.cut.strip_cut = 1;
                     stage.strip_cuts.push_back(s);
                     return 1;
                 });
}

void read_manual_cuts(fnd_model_stage& stage, const char* parent)
{
    read_section(stage, parent, "[..FND_MANUAL_CUTS]", "[..END_FND_MANUAL_CUTS]", "[.FND_MANUAL_CUTS]", INT32_MAX,
                 [&](char** cursor, int32_t i) {
                     design_cut cut;
                     init_design_cut(&cut);
                     cut_context c{&cut, fnd_file_version < older_than_1_0001 ? 0 : 1};
                     if (!read_label_record(cursor, label_width(stage, 15), label_size - 1, cut.label,
                                            "[.FND_MANUAL_CUTS]", i + 1, scan_cut, &c))
                         return 0;
                     cut.strip_cut = 0;
                     stage.free_cuts.push_back(cut);
                     return 1;
                 });
}

// Strip corners: files older than 3.1 list point numbers, whose plan coordinates become the
// strip's own; newer files carry the coordinates. Either way a corner entry becomes its own number.
void read_strip_corners(fnd_model_stage& stage, const char* parent)
{
    if (fnd_file_version < 3.1) {
        for (size_t s = 0; s < stage.strips.size(); ++s) {
            fnd_strip& strip = stage.strips[s];
            for (int32_t k = 0; k < strip.point_count; ++k) {
                const int32_t point = strip.points[k];
                if (point < 1 || point > static_cast<int32_t>(stage.points.size())) {
                    log_record_error(stage, "[.FND_STRIPS]", static_cast<int32_t>(s) + 1,
                                     "A corner names a point that does not exist.");
                    return;
                }
                strip.vertex_x[k] = stage.points[point - 1].x;
                strip.vertex_z[k] = stage.points[point - 1].z;
                strip.points[k] = k;
            }
        }
        return;
    }
    size_t strip = 0;
    int32_t corner = 0;
    read_section(stage, parent, "[..FND_STRIP_COORDINATES]", "[..END_FND_STRIP_COORDINATES]",
                 "[.FND_STRIP_COORDINATES]", INT32_MAX, [&](char** cursor, int32_t i) {
                     while (strip < stage.strips.size() && corner >= stage.strips[strip].point_count) {
                         ++strip;
                         corner = 0;
                     }
                     record_fields f(next_plain_record(cursor));
                     f.integer();
                     const double x = f.real(), z = f.real();
                     if (f.bad || strip >= stage.strips.size()) {
                         log_record_error(stage, "[.FND_STRIP_COORDINATES]", i + 1,
                                          f.bad ? "The record could not be read." : "More corners than the strips hold.");
                         return 0;
                     }
                     stage.strips[strip].vertex_x[corner] = x;
                     stage.strips[strip].vertex_z[corner] = z;
                     stage.strips[strip].points[corner] = corner;
                     ++corner;
                     return 1;
                 });
}

void read_additional_data(fnd_model_stage& stage, const char* layout)
{
    char* cursor = const_cast<char*>(layout);
    int32_t count = 0;
    if (!seek_tag_count("[.FND_LAYOUT_ADDITIONAL_DATA]", &cursor, &count))
        return;
    const char* data = cursor;
    read_polygons<fnd_slab>(stage, data, "[..FND_SLABS]", "[..END_FND_SLABS]", "[..FND_SLABS]", fnd_slab_capacity, 8,
                            stage.slabs, init_fnd_slab_item, scan_slab);
    read_polygons<fnd_soil_region>(stage, data, "[..SOIL_SPRINGS]", "[..END_SOIL_SPRINGS]", "[.SOIL_SPRINGS]",
                                   fnd_soil_region_capacity, 12, stage.soil_regions, init_soil_region, scan_soil_region);
    read_polygons<fnd_area_load>(stage, data, "[..FND_AREA_LOADS]", "[..END_FND_AREA_LOADS]", "[.FND_AREA_LOADS]",
                                 fnd_area_load_capacity, 13, stage.area_loads, init_fnd_area_load, scan_area_load);
    if (stage.failed)
        return;
    if (fnd_file_version > 1.0) {
        read_polygons<fnd_strip>(stage, data, "[..FND_STRIPS]", "[..END_FND_STRIPS]", "[.FND_STRIPS]",
                                 fnd_strip_capacity, 14, stage.strips, init_strip_row, scan_strip);
        if (!stage.failed)
            read_strip_cuts(stage, data);
    } else {
        read_strips_with_cuts(stage, data);
    }
    if (!stage.failed)
        read_strip_corners(stage, data);
    if (!stage.failed)
        read_manual_cuts(stage, data);
}

}  // namespace

void read_layout_sections(fnd_model_stage& stage, const char* block)
{
    section_owner layouts, layout;
    if (!extract_tagged_block("[FND_LAYOUTS]", "[END_FND_LAYOUTS]", block, &layouts.text))
        return;
    stage.has_layout = 1;
    if (!extract_tagged_block("[FND_LAYOUT : 1]", "[END_FND_LAYOUT : 1]", block, &layout.text))
        return;
    read_points_beams(stage, layout.text);
    if (!stage.failed)
        read_loads_supports(stage, layout.text);
    if (!stage.failed)
        read_additional_data(stage, layout.text);
}
