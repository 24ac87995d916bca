// Fonts and text with Pango: faces mapped to the metric-compatible Liberation fonts, metrics in
// the original's terms from the fonts' own tables, and TextOut, ExtTextOut and DrawText.
//
// Hinting and subpixel rounding are off, so that a font's advances scale exactly with its size.
// Kerning and ligatures are off too: a string's width is the sum of its characters' advances, as
// the original measures it. Extents are that sum rounded once to whole pixels.
#include "platform/internal/gdi_internal.h"
#include "platform/text_encoding.h"

#include <pango/pangocairo.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>

namespace {

// ---------------------------------------------------------------------------------------------
// Pango state shared by all fonts. Two contexts: antialiased text for colour images, plain text
// for monochrome ones.
struct pango_state {
    PangoFontMap* map = nullptr;
    PangoContext* smooth = nullptr;
    PangoContext* plain = nullptr;
    bool liberation = false;
};

PangoContext* make_context(PangoFontMap* map, cairo_antialias_t antialias)
{
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, antialias);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

bool family_installed(PangoFontMap* map, const char* name)
{
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    bool found = false;
    for (int i = 0; i < count && !found; ++i)
        found = strcasecmp(pango_font_family_get_name(families[i]), name) == 0;
    g_free(families);
    return found;
}

// Lives for the whole run: fonts may be used until exit.
pango_state& pango()
{
    static pango_state* state = [] {
        auto* s = new pango_state;
        s->map = pango_cairo_font_map_new();
        s->smooth = make_context(s->map, CAIRO_ANTIALIAS_GRAY);
        s->plain = make_context(s->map, CAIRO_ANTIALIAS_NONE);
        s->liberation = family_installed(s->map, "Liberation Sans");
        return s;
    }();
    return *state;
}

// ---------------------------------------------------------------------------------------------
// Face mapping.
enum class face_group { sans, serif, mono };

bool named_in(const char* face, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (strcasecmp(face, name) == 0)
            return true;
    return false;
}

face_group group_of(const LOGFONT& log)
{
    const char* face = log.lfFaceName;
    if (named_in(face, {"Arial", "Helvetica", "Helv", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma",
                        "Calibri", "Verdana", "Segoe UI", "System", "Arial Narrow"}))
        return face_group::sans;
    if (named_in(face, {"Times New Roman", "Times", "Tms Rmn", "MS Serif", "Georgia", "Cambria"}))
        return face_group::serif;
    if (named_in(face, {"Courier New", "Courier", "Lucida Console", "Consolas", "Terminal", "Fixedsys"}))
        return face_group::mono;
    // Unknown or empty faces: the pitch and family bits decide, sans by default.
    int family = log.lfPitchAndFamily & 0xF0;
    if ((log.lfPitchAndFamily & 0x03) == FIXED_PITCH || family == FF_MODERN)
        return face_group::mono;
    if (face[0] == '\0' && family == FF_ROMAN)
        return face_group::serif;
    return face_group::sans;
}

const char* family_name(face_group group)
{
    bool liberation = pango().liberation;
    switch (group) {
    case face_group::serif: return liberation ? "Liberation Serif" : "DejaVu Serif";
    case face_group::mono: return liberation ? "Liberation Mono" : "DejaVu Sans Mono";
    case face_group::sans: break;
    }
    return liberation ? "Liberation Sans" : "DejaVu Sans";
}

BYTE family_bits(face_group group)
{
    switch (group) {
    case face_group::serif: return FF_ROMAN;
    case face_group::mono: return FF_MODERN;
    case face_group::sans: break;
    }
    return FF_SWISS;
}

bool known_face(const char* face)
{
    return named_in(face, {"Arial", "Helvetica", "Helv", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma",
                           "Calibri", "Verdana", "Segoe UI", "System", "Arial Narrow", "Times New Roman", "Times",
                           "Tms Rmn", "MS Serif", "Georgia", "Cambria", "Courier New", "Courier", "Lucida Console",
                           "Consolas", "Terminal", "Fixedsys"});
}

// The family that draws a face: the symbol faces from fonts that hold their characters, the
// original's faces from their metric-compatible stand-ins, a face installed here as itself,
// and anything else from Liberation Sans (or its serif and mono kin as the pitch and family say).
std::string family_for(const LOGFONT& log, face_group group)
{
    const char* face = log.lfFaceName;
    if (named_in(face, {"Symbol"}))
        return family_name(face_group::serif);
    if (named_in(face, {"Wingdings"}))
        return "DejaVu Sans";
    if (face[0] && !known_face(face) && family_installed(pango().map, face))
        return face;
    return family_name(group);
}

// ---------------------------------------------------------------------------------------------
// Design-unit metrics read from the font's tables.
struct face_tables {
    double units_per_em = 2048;
    double win_ascent = 1854, win_descent = 434;
    double strike_size = 150, strike_position = 530;  // above the baseline
    double hhea_ascent = 1854, hhea_descent = 434, line_gap = 67;
    double max_advance = 4096;
};

int read_u16(const char* data, unsigned length, unsigned offset)
{
    if (offset + 2 > length)
        return -1;
    return (static_cast<unsigned char>(data[offset]) << 8) | static_cast<unsigned char>(data[offset + 1]);
}

int read_s16(const char* data, unsigned length, unsigned offset)
{
    int value = read_u16(data, length, offset);
    return value >= 0x8000 ? value - 0x10000 : value;
}

template <class F>
void with_table(hb_face_t* face, hb_tag_t tag, F read)
{
    hb_blob_t* blob = hb_face_reference_table(face, tag);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    if (data && length > 0)
        read(data, length);
    hb_blob_destroy(blob);
}

face_tables read_face_tables(PangoFont* font)
{
    face_tables t;
    hb_font_t* hb = font ? pango_font_get_hb_font(font) : nullptr;
    if (!hb)
        return t;
    hb_face_t* face = hb_font_get_face(hb);
    t.units_per_em = hb_face_get_upem(face);
    with_table(face, HB_TAG('O', 'S', '/', '2'), [&](const char* d, unsigned n) {
        if (n >= 78) {
            t.win_ascent = read_u16(d, n, 74);
            t.win_descent = read_u16(d, n, 76);
            t.strike_size = read_s16(d, n, 26);
            t.strike_position = read_s16(d, n, 28);
        }
    });
    with_table(face, HB_TAG('h', 'h', 'e', 'a'), [&](const char* d, unsigned n) {
        if (n >= 12) {
            t.hhea_ascent = read_s16(d, n, 4);
            t.hhea_descent = -read_s16(d, n, 6);
            t.line_gap = read_s16(d, n, 8);
            t.max_advance = read_u16(d, n, 10);
        }
    });
    return t;
}

PangoFontDescription* describe(const char* family, int weight, bool italic, double em)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family);
    pango_font_description_set_weight(description, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, em * PANGO_SCALE);
    return description;
}

const face_tables& tables_for(const char* family, int weight, bool italic)
{
    static std::map<std::string, face_tables>* cache = new std::map<std::string, face_tables>;
    std::string key = std::string(family) + '/' + std::to_string(weight) + (italic ? "/i" : "");
    auto found = cache->find(key);
    if (found != cache->end())
        return found->second;
    PangoFontDescription* description = describe(family, weight, italic, 100);
    PangoFont* font = pango_font_map_load_font(pango().map, pango().smooth, description);
    face_tables tables = read_face_tables(font);
    if (font)
        g_object_unref(font);
    pango_font_description_free(description);
    return cache->emplace(key, tables).first->second;
}

// Pango strikes through ink only, where the original strikes through every advance (spaces
// too): images draw the strike-out themselves, printers take Pango's.
PangoAttrList* text_attributes(const LOGFONT& log, bool strike_out)
{
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_font_features_new("kern=0,liga=0,clig=0"));
    if (log.lfUnderline)
        pango_attr_list_insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (log.lfStrikeOut && strike_out)
        pango_attr_list_insert(list, pango_attr_strikethrough_new(TRUE));
    return list;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A font as drawn: its Pango description, TEXTMETRIC and advances of the 256 bytes.
struct font_instance {
    LOGFONT log{};
    double em = 0;  // pixels of the logical size
    PangoFontDescription* description = nullptr;
    PangoAttrList* attributes = nullptr;
    PangoAttrList* print_attributes = nullptr;
    double strike_top = 0, strike_size = 0;  // logical, from the top of the cell
    std::string family;
    TEXTMETRIC metrics{};
    double advances[256] = {};

    ~font_instance()
    {
        if (description)
            pango_font_description_free(description);
        if (attributes)
            pango_attr_list_unref(attributes);
        if (print_attributes)
            pango_attr_list_unref(print_attributes);
    }

    // `scale` lays the text out at that many times the logical size.
    PangoLayout* layout(std::string_view bytes, bool monochrome, double scale = 1, bool print = false) const
    {
        PangoLayout* layout = pango_layout_new(monochrome ? pango().plain : pango().smooth);
        if (scale == 1) {
            pango_layout_set_font_description(layout, description);
        } else {
            PangoFontDescription* scaled = pango_font_description_copy(description);
            pango_font_description_set_absolute_size(scaled, em * scale * PANGO_SCALE);
            pango_layout_set_font_description(layout, scaled);
            pango_font_description_free(scaled);
        }
        pango_layout_set_attributes(layout, print ? print_attributes : attributes);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        std::string text = face_text_utf8(log, bytes);
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        return layout;
    }

    double width(std::string_view bytes) const
    {
        double sum = 0;
        for (char c : bytes)
            sum += advances[static_cast<unsigned char>(c)];
        return sum;
    }
};

void font_release(gdi_font& font)
{
    font.instance.reset();
}

namespace {

double em_of(const LOGFONT& log, const face_tables& t)
{
    if (log.lfHeight < 0)
        return -static_cast<double>(log.lfHeight);
    double cell = log.lfHeight > 0 ? log.lfHeight : 0;
    if (cell == 0)
        return 16;  // 12 points at 96 pixels per inch
    return cell * t.units_per_em / (t.win_ascent + t.win_descent);
}

TEXTMETRIC metrics_of(const LOGFONT& log, const face_tables& t, double em, face_group group, int weight)
{
    double scale = em / t.units_per_em;
    TEXTMETRIC m{};
    m.tmAscent = std::lround(t.win_ascent * scale);
    m.tmDescent = std::lround(t.win_descent * scale);
    if (log.lfHeight > 0)
        m.tmDescent = log.lfHeight - m.tmAscent;
    m.tmHeight = m.tmAscent + m.tmDescent;
    m.tmInternalLeading = m.tmHeight - std::lround(em);
    double hhea_span = t.hhea_ascent + t.hhea_descent;
    double gap = t.line_gap - ((t.win_ascent + t.win_descent) - hhea_span);
    m.tmExternalLeading = gap > 0 ? std::lround(gap * scale) : 0;
    m.tmMaxCharWidth = std::lround(t.max_advance * scale);
    m.tmWeight = weight;
    m.tmDigitizedAspectX = 96;
    m.tmDigitizedAspectY = 96;
    m.tmFirstChar = 30;
    m.tmLastChar = 255;
    m.tmDefaultChar = 31;
    m.tmBreakChar = 32;
    m.tmItalic = log.lfItalic ? 255 : 0;
    m.tmUnderlined = log.lfUnderline ? 255 : 0;
    m.tmStruckOut = log.lfStrikeOut ? 255 : 0;
    // The original's bit 0 means "not fixed pitch".
    m.tmPitchAndFamily = static_cast<BYTE>(family_bits(group) | TMPF_TRUETYPE | TMPF_VECTOR | (group == face_group::mono ? 0 : TMPF_FIXED_PITCH));
    m.tmCharSet = log.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : log.lfCharSet;
    return m;
}

// The average character width as the original's fonts define it: the lower-case letters and the
// space weighted by their frequency in English text (per thousand). Liberation's own table holds
// an average over all its glyphs instead; this weighting gives Arial's value from the same
// advances.
double weighted_average_width(const double* advances)
{
    static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                    56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2, 166};
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * advances['a' + i];
    sum += weights[26] * advances[' '];
    return sum / 1000;
}

void measure_advances(font_instance& font)
{
    for (int byte = 0; byte < 256; ++byte) {
        char c = static_cast<char>(byte);
        PangoLayout* layout = font.layout(std::string_view(&c, 1), false);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        font.advances[byte] = static_cast<double>(logical.width) / PANGO_SCALE;
        g_object_unref(layout);
    }
}

std::shared_ptr<font_instance> make_instance(const LOGFONT& log)
{
    auto font = std::make_shared<font_instance>();
    font->log = log;
    face_group group = group_of(log);
    font->family = family_for(log, group);
    int weight = log.lfWeight <= 0 ? FW_NORMAL : (log.lfWeight > 1000 ? 1000 : static_cast<int>(log.lfWeight));
    const face_tables& tables = tables_for(font->family.c_str(), weight, log.lfItalic != 0);
    double em = em_of(log, tables);
    font->em = em;
    font->description = describe(font->family.c_str(), weight, log.lfItalic != 0, em);
    font->attributes = text_attributes(log, false);
    font->print_attributes = text_attributes(log, true);
    font->metrics = metrics_of(log, tables, em, group, weight);
    double scale = em / tables.units_per_em;
    font->strike_size = std::max(1.0, std::round(tables.strike_size * scale));
    font->strike_top = font->metrics.tmAscent - std::round(tables.strike_position * scale);
    measure_advances(*font);
    font->metrics.tmAveCharWidth = std::lround(weighted_average_width(font->advances));
    return font;
}

const font_instance& font_for(const gdi_dc& dc)
{
    gdi_font* font = dc_font(dc);
    if (!font)
        font = gdi_find_as<gdi_font>(GetStockObject(SYSTEM_FONT), OBJ_FONT);
    if (!font->instance)
        font->instance = make_instance(font->log);
    return *font->instance;
}

// ---------------------------------------------------------------------------------------------
// Drawing runs of text. Text is laid out in logical units at the font's logical size; a frame
// carries it onto the device, scaled by the mapping and turned by the escapement about the
// reference point.
struct text_clip {
    bool active = false;
    RECT rect{};  // device coordinates
};

// Device position of a logical offset (u along the text, v down across it) from the reference
// point.
struct text_frame {
    double x = 0, y = 0;
    double along_x = 1, along_y = 0;
    double down_x = 0, down_y = 1;

    bool upright() const { return along_y == 0 && down_x == 0 && along_x > 0 && down_y > 0; }
    double at_x(double u, double v) const { return x + u * along_x + v * down_x; }
    double at_y(double u, double v) const { return y + u * along_y + v * down_y; }
};

// The escapement turns counter-clockwise as seen on the device, whichever way the mapping's
// axes run; multiples of 90 degrees are exact.
void escapement_turn(LONG escapement, double* c, double* s)
{
    long tenths = ((escapement % 3600) + 3600) % 3600;
    switch (tenths) {
    case 0: *c = 1; *s = 0; return;
    case 900: *c = 0; *s = 1; return;
    case 1800: *c = -1; *s = 0; return;
    case 2700: *c = 0; *s = -1; return;
    }
    double angle = tenths * 3.14159265358979323846 / 1800;
    *c = std::cos(angle);
    *s = std::sin(angle);
}

text_frame frame_at(const gdi_dc& dc, const font_instance& font, POINT device)
{
    double sx, sy;
    dc_scale(dc, &sx, &sy);
    sx = std::fabs(sx);
    sy = std::fabs(sy);
    double c, s;
    escapement_turn(font.log.lfEscapement, &c, &s);
    text_frame frame;
    frame.x = device.x;
    frame.y = device.y;
    frame.along_x = c * sx;
    frame.along_y = -s * sx;
    frame.down_x = s * sy;
    frame.down_y = c * sy;
    return frame;
}

void fill_device_rect(canvas& target, double left, int top, double right, int bottom, uint32_t pixel)
{
    int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right)) - 1;
    for (int y = top; y < bottom; ++y)
        target.span_rop(y, x0, x1, pixel, R2_COPYPEN);
}

RECT intersection(RECT a, const RECT& b)
{
    a.left = std::max(a.left, b.left);
    a.top = std::max(a.top, b.top);
    a.right = std::min(a.right, b.right);
    a.bottom = std::min(a.bottom, b.bottom);
    return a;
}

void set_text_source(cairo_t* cr, const gdi_dc& dc, bool monochrome)
{
    uint32_t colour = pixel_of(dc.state.text_colour);
    if (monochrome)
        colour = ((colour >> 16 & 0xFF) * 30 + (colour >> 8 & 0xFF) * 59 + (colour & 0xFF) * 11) / 100 >= 128 ? 0xFFFFFF : 0;
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
}

// Shows the glyphs with the run's top-left corner at logical offset (u, v) of the frame; an
// upright run starts on the whole row `top`.
void show_glyphs(canvas& target, const gdi_dc& dc, const font_instance& font, const text_frame& frame, double u, double v,
                 int top, std::string_view bytes, const text_clip& clip)
{
    cairo_t* cr = target.cairo();
    cairo_save(cr);
    if (clip.active) {
        cairo_rectangle(cr, clip.rect.left, clip.rect.top, clip.rect.right - clip.rect.left, clip.rect.bottom - clip.rect.top);
        cairo_clip(cr);
    }
    set_text_source(cr, dc, target.monochrome());
    double x = frame.at_x(u, v), y = frame.upright() ? top : frame.at_y(u, v);
    cairo_matrix_t placement;
    cairo_matrix_init(&placement, frame.along_x, frame.along_y, frame.down_x, frame.down_y, x, y);
    cairo_transform(cr, &placement);
    PangoLayout* layout = font.layout(bytes, target.monochrome());
    double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    cairo_move_to(cr, 0, font.metrics.tmAscent - baseline);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_restore(cr);
    target.end_cairo();
}

// The device pixels a run covers: its cell, upright or turned.
struct run_cell {
    RECT area{};              // bounding box, clipped
    bool upright = true;
    double left = 0, right = 0;  // upright: the cell across, rows area.top..bottom
    int top = 0;
    std::vector<std::vector<point_d>> outline;  // turned: the cell's corners
};

run_cell cell_of(const text_frame& frame, double u, double v, double width, double height)
{
    run_cell cell;
    if (frame.upright()) {
        cell.left = frame.at_x(u, v);
        cell.right = frame.at_x(u + width, v);
        cell.top = static_cast<int>(std::lround(frame.at_y(u, v)));
        int bottom = cell.top + static_cast<int>(std::lround(height * frame.down_y));
        cell.area = RECT{static_cast<LONG>(std::floor(cell.left)), cell.top, static_cast<LONG>(std::ceil(cell.right)), bottom};
        return cell;
    }
    cell.upright = false;
    std::vector<point_d> corners{{frame.at_x(u, v), frame.at_y(u, v)},
                                 {frame.at_x(u + width, v), frame.at_y(u + width, v)},
                                 {frame.at_x(u + width, v + height), frame.at_y(u + width, v + height)},
                                 {frame.at_x(u, v + height), frame.at_y(u, v + height)}};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const point_d& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    cell.area = RECT{static_cast<LONG>(std::floor(x0)), static_cast<LONG>(std::floor(y0)), static_cast<LONG>(std::ceil(x1)),
                     static_cast<LONG>(std::ceil(y1))};
    cell.outline.push_back(std::move(corners));
    return cell;
}

void fill_cell(canvas& target, const run_cell& cell, uint32_t pixel)
{
    const RECT& area = cell.area;
    if (cell.upright) {
        fill_device_rect(target, std::max<double>(cell.left, area.left), area.top, std::min<double>(cell.right, area.right), area.bottom,
                         pixel);
        return;
    }
    polygon_runs(cell.outline, ALTERNATE, area.top, area.bottom, [&](int y, int x0, int x1) {
        target.span_rop(y, std::max<int>(x0, area.left), std::min<int>(x1, area.right - 1), pixel, R2_COPYPEN);
    });
}

// Printers take the run as a Pango layout in device pixels.
void print_run(const gdi_dc& dc, const font_instance& font, const text_frame& frame, double u, double v, std::string_view bytes,
               const text_clip& clip, bool opaque)
{
    double scale = std::hypot(frame.down_x, frame.down_y);
    PangoLayout* layout = font.layout(bytes, false, scale, true);
    TEXTMETRIC metrics = font.metrics;
    metrics.tmHeight = std::lround(metrics.tmHeight * scale);
    metrics.tmAscent = std::lround(metrics.tmAscent * scale);
    double width = font.width(bytes) * std::hypot(frame.along_x, frame.along_y);
    vector_text(const_cast<gdi_dc&>(dc), layout, frame.at_x(u, v), std::lround(frame.at_y(u, v)), width, metrics,
                clip.active ? &clip.rect : nullptr, opaque, std::atan2(-frame.along_y, frame.along_x));
    g_object_unref(layout);
}

// One run of text whose cell's top-left corner is at logical offset (u, v) of the frame.
void draw_run(canvas& target, const gdi_dc& dc, const font_instance& font, const text_frame& frame, double u, double v,
              std::string_view bytes, const text_clip& clip, bool opaque)
{
    if (dc.kind == dc_kind::printer) {
        print_run(dc, font, frame, u, v, bytes, clip, opaque);
        return;
    }
    if (!target.drawable() || bytes.empty())
        return;
    double width = font.width(bytes);
    run_cell cell = cell_of(frame, u, v, width, font.metrics.tmHeight);
    if (clip.active)
        cell.area = intersection(cell.area, clip.rect);
    RECT& area = cell.area;
    if (area.right <= area.left || area.bottom <= area.top)
        return;
    if (opaque)
        fill_cell(target, cell, pixel_of(dc.state.bk_colour));
    target.read_area(area);  // antialiased glyphs blend with what is there
    for (int y = area.top; y < area.bottom; ++y)
        target.touched(y, std::max(area.left, target.clip().left), std::min(area.right, target.clip().right) - 1);
    show_glyphs(target, dc, font, frame, u, v, cell.top, bytes, clip);
    if (font.log.lfStrikeOut) {
        run_cell strike = cell_of(frame, u, v + font.strike_top, width, font.strike_size);
        if (clip.active)
            strike.area = intersection(strike.area, clip.rect);
        fill_cell(target, strike, pixel_of(dc.state.text_colour));
    }
}

// The offset of a string's top-left corner from the reference point under the DC's alignment.
void aligned_offset(UINT align, const TEXTMETRIC& m, double width, double* u, double* v)
{
    if ((align & TA_CENTER) == TA_CENTER)
        *u = -width / 2;
    else if (align & TA_RIGHT)
        *u = -width;
    else
        *u = 0;
    if ((align & TA_BASELINE) == TA_BASELINE)
        *v = -m.tmAscent;
    else if (align & TA_BOTTOM)
        *v = -m.tmHeight;
    else
        *v = 0;
}

// TextOut and ExtTextOut: optional per-character advances (logical units).
BOOL text_out(gdi_dc& dc, int x, int y, std::string_view bytes, const INT* dx, const text_clip& clip)
{
    record_text(dc, x, y, bytes);
    const font_instance& font = font_for(dc);
    double width = 0;
    if (dx)
        for (size_t i = 0; i < bytes.size(); ++i)
            width += dx[i];
    else
        width = font.width(bytes);
    bool update = (dc.state.text_align & TA_UPDATECP) != 0;
    POINT reference = update ? dc.state.position : POINT{x, y};
    text_frame frame = frame_at(dc, font, dc_to_device(dc, reference.x, reference.y));
    double u, v;
    aligned_offset(dc.state.text_align, font.metrics, width, &u, &v);
    bool opaque = dc.state.bk_mode == OPAQUE;
    {
        canvas target(dc);
        if (!dx) {
            draw_run(target, dc, font, frame, u, v, bytes, clip, opaque);
        } else {
            for (size_t i = 0; i < bytes.size(); ++i) {
                draw_run(target, dc, font, frame, u, v, bytes.substr(i, 1), clip, opaque);
                u += dx[i];
            }
        }
    }
    if (update) {
        UINT horizontal = dc.state.text_align & TA_CENTER;
        int advance = static_cast<int>(std::lround(width));
        if (horizontal == TA_LEFT)
            dc.state.position.x += advance;
        else if (horizontal == TA_RIGHT)
            dc.state.position.x -= advance;
    }
    return TRUE;
}

RECT device_box(const gdi_dc& dc, const RECT& logical)
{
    RECT r = dc_rect_to_device(dc, logical);
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

} // namespace

BOOL TextOut(HDC dc_handle, int x, int y, LPCSTR text, int length)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || length < 0 || (!text && length > 0))
        return FALSE;
    return text_out(*dc, x, y, std::string_view(text ? text : "", static_cast<size_t>(length)), nullptr, text_clip{});
}

BOOL ExtTextOut(HDC dc_handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* dx)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || (!text && length > 0))
        return FALSE;
    text_clip clip;
    if (rect) {
        RECT device = device_box(*dc, *rect);
        if ((options & ETO_OPAQUE) && dc->kind == dc_kind::printer)
            vector_fill_device_rect(*dc, device, dc->state.bk_colour);
        if (options & ETO_OPAQUE) {
            canvas target(*dc);
            fill_device_rect(target, device.left, device.top, device.right, device.bottom, pixel_of(dc->state.bk_colour));
        }
        if (options & ETO_CLIPPED)
            clip = text_clip{true, device};
    }
    if (length == 0)
        return TRUE;
    return text_out(*dc, x, y, std::string_view(text, length), dx, clip);
}

// ---------------------------------------------------------------------------------------------
// Measuring.
BOOL GetTextExtentPoint32(HDC dc_handle, LPCSTR text, int length, LPSIZE size)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !size || length < 0 || (!text && length > 0))
        return FALSE;
    const font_instance& font = font_for(*dc);
    size->cx = std::lround(font.width(std::string_view(text ? text : "", static_cast<size_t>(length))));
    size->cy = font.metrics.tmHeight;
    return TRUE;
}

BOOL GetTextExtentExPoint(HDC dc_handle, LPCSTR text, int length, int max_extent, int* fit, int* dx, LPSIZE size)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !size || length < 0 || (!text && length > 0))
        return FALSE;
    const font_instance& font = font_for(*dc);
    double sum = 0;
    int fitting = 0;
    for (int i = 0; i < length; ++i) {
        sum += font.advances[static_cast<unsigned char>(text[i])];
        long extent = std::lround(sum);
        if (dx)
            dx[i] = static_cast<int>(extent);
        if (extent <= max_extent && fitting == i)
            fitting = i + 1;
    }
    if (fit)
        *fit = fitting;
    size->cx = std::lround(sum);
    size->cy = font.metrics.tmHeight;
    return TRUE;
}

BOOL GetTextMetrics(HDC dc_handle, LPTEXTMETRIC metrics)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !metrics)
        return FALSE;
    *metrics = font_for(*dc).metrics;
    return TRUE;
}

int GetTextFace(HDC dc_handle, int size, LPSTR face)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return 0;
    const font_instance& font = font_for(*dc);
    std::string name = font.log.lfFaceName[0] ? font.log.lfFaceName : font.family;
    if (!face)
        return static_cast<int>(name.size()) + 1;
    if (size <= 0)
        return 0;
    size_t count = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(face, name.data(), count);
    face[count] = '\0';
    return static_cast<int>(count) + 1;
}

BOOL GetCharWidth32(HDC dc_handle, UINT first, UINT last, int* widths)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !widths || first > last || last > 255)
        return FALSE;
    const font_instance& font = font_for(*dc);
    for (UINT c = first; c <= last; ++c)
        widths[c - first] = static_cast<int>(std::lround(font.advances[c]));
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// DrawText.
namespace {

struct text_line {
    std::string bytes;
    int underline = -1;  // index of the character after '&', or -1
};

// Removes the '&' prefixes: "&&" shows one '&', "&x" underlines x.
text_line strip_prefixes(std::string_view text, bool hide)
{
    text_line line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                line.bytes += '&';
                ++i;
            } else if (i + 1 < text.size()) {
                if (!hide)
                    line.underline = static_cast<int>(line.bytes.size());
            }
            continue;
        }
        line.bytes += text[i];
    }
    return line;
}

struct draw_text_job {
    const font_instance& font;
    UINT format;
    double tab_stop;

    double width(std::string_view bytes) const
    {
        if (!(format & DT_EXPANDTABS))
            return font.width(bytes);
        double x = 0;
        for (char c : bytes)
            x = c == '\t' ? (std::floor(x / tab_stop) + 1) * tab_stop : x + font.advances[static_cast<unsigned char>(c)];
        return x;
    }
};

std::vector<std::string> paragraphs_of(std::string_view text, bool single_line)
{
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (single_line)
                continue;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// Breaks a paragraph between words to fit `limit`; a word wider than the limit stands alone.
void wrap_paragraph(const draw_text_job& job, const text_line& paragraph, double limit, std::vector<text_line>& lines)
{
    const std::string& text = paragraph.bytes;
    size_t start = 0;
    while (true) {
        size_t end = start, fit_end = std::string::npos;
        while (end <= text.size()) {
            size_t word_end = text.find(' ', end);
            if (word_end == std::string::npos)
                word_end = text.size();
            if (job.width(std::string_view(text).substr(start, word_end - start)) > limit && fit_end != std::string::npos)
                break;
            fit_end = word_end;
            end = word_end + 1;
        }
        text_line line{text.substr(start, fit_end - start), -1};
        if (paragraph.underline >= static_cast<int>(start) && paragraph.underline < static_cast<int>(fit_end))
            line.underline = paragraph.underline - static_cast<int>(start);
        lines.push_back(line);
        if (fit_end >= text.size())
            return;
        start = fit_end;
        while (start < text.size() && text[start] == ' ')
            ++start;
        if (start >= text.size())
            return;
    }
}

// Cuts a line and appends "..." so that it fits `limit`.
void end_ellipsis(const draw_text_job& job, text_line& line, double limit)
{
    if (job.width(line.bytes) <= limit)
        return;
    std::string cut = line.bytes;
    while (!cut.empty() && job.width(cut + "...") > limit)
        cut.pop_back();
    line.bytes = cut + "...";
    if (line.underline >= static_cast<int>(cut.size()))
        line.underline = -1;
}

std::vector<text_line> lines_of(const draw_text_job& job, std::string_view text, double limit)
{
    UINT format = job.format;
    bool single = (format & DT_SINGLELINE) != 0;
    std::vector<text_line> lines;
    for (const std::string& paragraph : paragraphs_of(text, single)) {
        text_line stripped = (format & DT_NOPREFIX) ? text_line{paragraph, -1} : strip_prefixes(paragraph, (format & DT_HIDEPREFIX) != 0);
        if ((format & DT_WORDBREAK) && !single)
            wrap_paragraph(job, stripped, limit, lines);
        else
            lines.push_back(stripped);
    }
    if (format & DT_END_ELLIPSIS)
        for (text_line& line : lines)
            end_ellipsis(job, line, limit);
    return lines;
}

// Draws one line from the frame's reference point (the line's top-left corner); tabs split it
// into runs placed at their stops.
void draw_line(canvas& target, const gdi_dc& dc, const draw_text_job& job, const text_line& line, const text_frame& frame,
               const text_clip& clip)
{
    bool opaque = dc.state.bk_mode == OPAQUE;
    double u = 0;
    size_t start = 0;
    const std::string& text = line.bytes;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !(text[i] == '\t' && (job.format & DT_EXPANDTABS)))
            continue;
        draw_run(target, dc, job.font, frame, u, 0, std::string_view(text).substr(start, i - start), clip, opaque);
        u = job.width(std::string_view(text).substr(0, i + (i < text.size() ? 1 : 0)));
        start = i + 1;
    }
    // The prefix underline: one device row under the baseline.
    if (line.underline >= 0 && line.underline < static_cast<int>(text.size()) && frame.upright() && dc.kind != dc_kind::printer) {
        double from = job.width(std::string_view(text).substr(0, static_cast<size_t>(line.underline)));
        double to = from + job.font.advances[static_cast<unsigned char>(text[static_cast<size_t>(line.underline)])];
        int y = static_cast<int>(std::lround(frame.y + job.font.metrics.tmAscent * frame.down_y)) + 1;
        if (!clip.active || (y >= clip.rect.top && y < clip.rect.bottom))
            target.span_rop(y, static_cast<int>(std::lround(frame.at_x(from, 0))), static_cast<int>(std::lround(frame.at_x(to, 0))) - 1,
                            pixel_of(dc.state.text_colour), R2_COPYPEN);
    }
}

} // namespace

// Lines are laid out in logical units inside the rectangle, downwards on the device.
int DrawText(HDC dc_handle, LPCSTR text, int length, LPRECT rect, UINT format)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc || !rect || (!text && length != 0))
        return 0;
    std::string_view bytes(text ? text : "", length < 0 ? std::strlen(text) : static_cast<size_t>(length));
    const font_instance& font = font_for(*dc);
    draw_text_job job{font, format, 8.0 * font.metrics.tmAveCharWidth};
    double sx, sy;
    dc_scale(*dc, &sx, &sy);
    int down = sy < 0 ? -1 : 1;  // logical y of the device's downwards
    double limit = rect->right - rect->left;
    std::vector<text_line> lines = lines_of(job, bytes, limit);
    int line_height = font.metrics.tmHeight + ((format & DT_EXTERNALLEADING) ? font.metrics.tmExternalLeading : 0);
    int total = line_height * static_cast<int>(lines.size());
    double widest = 0;
    for (const text_line& line : lines)
        widest = std::max(widest, job.width(line.bytes));

    if (format & DT_CALCRECT) {
        rect->right = rect->left + static_cast<LONG>(std::lround(widest));
        rect->bottom = rect->top + down * total;
        return total;
    }
    int box_height = (rect->bottom - rect->top) * down;
    int offset = 0;
    bool single = (format & DT_SINGLELINE) != 0;
    if (single && (format & DT_VCENTER))
        offset = (box_height - total) / 2;
    else if (single && (format & DT_BOTTOM))
        offset = box_height - total;
    text_clip clip;
    if (!(format & DT_NOCLIP))
        clip = text_clip{true, device_box(*dc, *rect)};
    {
        canvas target(*dc);
        for (size_t i = 0; i < lines.size(); ++i) {
            double w = job.width(lines[i].bytes);
            double left = rect->left;
            if (format & DT_CENTER)
                left = rect->left + (limit - w) / 2;
            else if (format & DT_RIGHT)
                left = rect->right - w;
            int top = rect->top + down * (offset + line_height * static_cast<int>(i));
            POINT corner = dc_to_device(*dc, static_cast<int>(std::lround(left)), top);
            draw_line(target, *dc, job, lines[i], frame_at(*dc, font, corner), clip);
        }
    }
    if (single && (format & (DT_VCENTER | DT_BOTTOM)))
        return offset + total;
    return total;
}
