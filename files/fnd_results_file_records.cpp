#include "files/fnd_results_file_records.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/text_fields.h"
#include "platform/paths.h"

static_assert(sizeof(double) == 8, "reals are kept as 64-bit IEEE values");

static const char line_start[] = "{START_LINE}";
static const char line_end[] = "{END_LINE}\n";
static const char array_start[] = "{START_ARR}";
static const char array_end[] = "{END_ARR}";
static_assert(sizeof(line_start) - 1 == 12 && sizeof(line_end) - 1 == 11, "record marker widths");
static_assert(sizeof(array_start) - 1 == 11 && sizeof(array_end) - 1 == 9, "array marker widths");

static int64_t write_bytes(results_out& out, const void* data, size_t size)
{
    if (!out.ok || !out.file)
        return 0;
    if (size > 0 && std::fwrite(data, 1, size, out.file) != size) {
        out.ok = 0;
        return 0;
    }
    out.bytes += static_cast<int64_t>(size);
    return static_cast<int64_t>(size);
}

int64_t write_text(results_out& out, const char* text)
{
    return write_bytes(out, text, std::strlen(text));
}

int64_t write_textf(results_out& out, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (length < 0 || length >= static_cast<int>(sizeof text)) {
        out.ok = 0;
        return 0;
    }
    return write_bytes(out, text, static_cast<size_t>(length));
}

static int64_t write_u64_le(results_out& out, uint64_t bits, int32_t size)
{
    unsigned char bytes[8];
    for (int32_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return write_bytes(out, bytes, static_cast<size_t>(size));
}

int64_t write_i32(results_out& out, int32_t value)
{
    return write_u64_le(out, static_cast<uint32_t>(value), 4);
}

int64_t write_f64(results_out& out, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    return write_u64_le(out, bits, 8);
}

int64_t write_line_start(results_out& out) { return write_text(out, line_start); }
int64_t write_line_end(results_out& out) { return write_text(out, line_end); }

int64_t write_quoted(results_out& out, const char* text, int32_t width)
{
    // Characters behind the text's end are written as zeros, never as whatever lay in memory.
    char field[1024] = {};
    if (width < 0 || width > static_cast<int32_t>(sizeof field)) {
        out.ok = 0;
        return 0;
    }
    const size_t length = text ? strnlen(text, static_cast<size_t>(width)) : 0;
    if (length > 0)
        std::memcpy(field, text, length);
    int64_t n = write_text(out, "\"");
    n += write_bytes(out, field, static_cast<size_t>(width));
    return n + write_text(out, "\"");
}

int64_t write_i32_array(results_out& out, const int32_t* values, int32_t count)
{
    int64_t n = write_text(out, array_start);
    for (int32_t i = 0; i < count; ++i)
        n += write_i32(out, values[i]);
    return n + write_text(out, array_end);
}

// ---------------------------------------------------------------------------------------------

static int32_t take(results_in& in, void* data, size_t size)
{
    if (!in.pos || in.end < in.pos || static_cast<size_t>(in.end - in.pos) < size)
        return 0;
    std::memcpy(data, in.pos, size);
    in.pos += size;
    return 1;
}

static uint64_t le_bits(const unsigned char* bytes, int32_t size)
{
    uint64_t bits = 0;
    for (int32_t i = size - 1; i >= 0; --i)
        bits = (bits << 8) | bytes[i];
    return bits;
}

int32_t read_i32(results_in& in, int32_t* value)
{
    unsigned char bytes[4];
    if (!take(in, bytes, 4))
        return 0;
    *value = static_cast<int32_t>(static_cast<uint32_t>(le_bits(bytes, 4)));
    return 1;
}

int32_t read_f64(results_in& in, double* value)
{
    unsigned char bytes[8];
    if (!take(in, bytes, 8))
        return 0;
    const uint64_t bits = le_bits(bytes, 8);
    std::memcpy(value, &bits, 8);
    return 1;
}

int32_t read_expect(results_in& in, const char* text)
{
    const size_t length = std::strlen(text);
    if (!in.pos || static_cast<size_t>(in.end - in.pos) < length || std::memcmp(in.pos, text, length) != 0)
        return 0;
    in.pos += length;
    return 1;
}

int32_t read_line_start(results_in& in) { return read_expect(in, line_start); }
int32_t read_line_end(results_in& in) { return read_expect(in, line_end); }

int32_t read_quoted(results_in& in, char* text, int32_t width)
{
    if (!read_expect(in, "\"") || !take(in, text, static_cast<size_t>(width)) || !read_expect(in, "\""))
        return 0;
    text[width] = '\0';
    return 1;
}

int32_t read_i32_array(results_in& in, int32_t* values, int32_t count)
{
    if (!read_expect(in, array_start))
        return 0;
    for (int32_t i = 0; i < count; ++i)
        if (!read_i32(in, &values[i]))
            return 0;
    return read_expect(in, array_end);
}

int32_t skip_line(results_in& in)
{
    const void* feed = in.pos < in.end ? std::memchr(in.pos, '\n', static_cast<size_t>(in.end - in.pos)) : nullptr;
    if (!feed)
        return 0;
    in.pos = static_cast<const char*>(feed) + 1;
    return 1;
}

int32_t read_count_line(results_in& in, const char* tag, int32_t* count)
{
    results_in line = in;
    if (!read_expect(line, tag) || !read_expect(line, " <"))
        return 0;
    int64_t value = 0;
    int32_t digits = 0;
    while (line.pos < line.end && *line.pos >= '0' && *line.pos <= '9' && digits < 10) {
        value = value * 10 + (*line.pos++ - '0');
        ++digits;
    }
    if (digits == 0 || value > INT32_MAX || !read_expect(line, ">\n"))
        return 0;
    *count = static_cast<int32_t>(value);
    in = line;
    return 1;
}

int32_t skip_past(results_in& in, const char* text)
{
    const size_t length = std::strlen(text);
    for (const char* p = in.pos; p && in.end - p >= static_cast<ptrdiff_t>(length); ++p)
        if (std::memcmp(p, text, length) == 0) {
            in.pos = p + length;
            return 1;
        }
    return 0;
}

int32_t read_value_text(results_in in, char* text, size_t size)
{
    if (!skip_line(in))
        return 0;
    size_t length = 0;
    while (in.pos + length < in.end && in.pos[length] != ';' && in.pos[length] != '\n')
        ++length;
    if (in.pos + length >= in.end || in.pos[length] != ';' || length >= size)
        return 0;
    std::memcpy(text, in.pos, length);
    text[length] = '\0';
    return 1;
}

int32_t parse_number(const char* text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(*value);
}

int32_t load_results_bytes(const char* path, std::string& bytes)
{
    FILE* file = plat_fopen(path, "rb");
    if (!file)
        return 0;
    char block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, got);
    std::fclose(file);
    return 1;
}

int32_t section_between(const std::string& bytes, int64_t start, int64_t end, results_in& in)
{
    if (start < 0 && end < 0)
        return -1;
    if (start < 0 || end < start)
        return 0;
    in.pos = bytes.data() + start;
    in.end = bytes.data() + end;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Record layouts. A field list per kind serves the writer and the reader alike, so the two can
// never drift apart.

struct field_io {
    results_out* out;
    results_in* in;
    int64_t bytes;
    int32_t ok;

    void i32(int32_t& value)
    {
        if (out) bytes += write_i32(*out, value);
        else ok = ok && read_i32(*in, &value);
    }
    void f64(double& value)
    {
        if (out) bytes += write_f64(*out, value);
        else ok = ok && read_f64(*in, &value);
    }
    void u32(uint32_t& value)
    {
        int32_t v = static_cast<int32_t>(value);
        i32(v);
        value = static_cast<uint32_t>(v);
    }
    void i32_array(int32_t* values, int32_t count)
    {
        if (out) bytes += write_i32_array(*out, values, count);
        else ok = ok && read_i32_array(*in, values, count);
    }
    void f64_array(double* values, int32_t count)
    {
        if (out) {
            bytes += write_text(*out, array_start);
            for (int32_t i = 0; i < count; ++i)
                bytes += write_f64(*out, values[i]);
            bytes += write_text(*out, array_end);
            return;
        }
        ok = ok && read_expect(*in, array_start);
        for (int32_t i = 0; i < count && ok; ++i)
            ok = read_f64(*in, &values[i]);
        ok = ok && read_expect(*in, array_end);
    }
    template <size_t N> void i32s(int32_t (&values)[N]) { for (int32_t& v : values) i32(v); }
    template <size_t N> void f64s(double (&values)[N]) { for (double& v : values) f64(v); }
    void start() { if (out) bytes += write_line_start(*out); else ok = ok && read_line_start(*in); }
    void end() { if (out) bytes += write_line_end(*out); else ok = ok && read_line_end(*in); }
};

static void header_fields(field_io& io, result_header& h)
{
    io.i32(h.item);
    io.i32(h.state);
    io.i32(h.rank);
}

static void plate_fields(field_io& io, plate_record& p)
{
    if (io.out) {
        io.bytes += write_quoted(*io.out, p.label, label_size - 1);
    } else if (io.ok) {
        char label[label_size];
        io.ok = read_quoted(*io.in, label, label_size - 1);
        if (io.ok)
            std::memcpy(p.label, label, label_size);
    }
    io.i32(p.plate_flags);
    io.i32s(p.ints_after_flags);
    io.i32s(p.corner_releases);
    io.i32s(p.corners);
    io.i32(p.material_type);
    io.i32(p.material);
    io.f64(p.thickness);
    io.f64s(p.optional_values);
    io.u32(p.selection_mask);
    io.i32(p.plane_stress);
    io.i32s(p.ints_after_plane_stress);
    io.i32s(p.ints_minus_one);
}

static void boundary_fields(field_io& io, boundary_record& b)
{
    io.i32(b.joint);
    io.i32s(b.codes);
    io.i32(b.footing);
    io.f64s(b.springs);
    io.i32s(b.ints_after_springs);
}

static void fields(field_io& io, force_result& r) { header_fields(io, r.header); io.f64s(r.values); }
static void fields(field_io& io, plate_element_result& r) { header_fields(io, r.header); io.f64s(r.values); }
static void fields(field_io& io, corner_forces_result& r) { header_fields(io, r.header); io.f64s(r.values); }
static void fields(field_io& io, node_stress_result& r) { io.i32(r.first); io.i32s(r.counts); io.f64s(r.values); }
static void fields(field_io& io, reaction_result& r)
{
    io.i32(r.item);
    io.i32(r.index);
    io.i32(r.state);
    io.i32(r.rank);
    io.i32(r.assembled);
    io.f64s(r.values);
}

// One line record of `record` through the field list `fill`; the bytes written, 0 after a failure.
template <typename T, typename F>
static int64_t write_fields(results_out& out, T& record, F fill)
{
    field_io io{&out, nullptr, 0, 1};
    io.start();
    fill(io, record);
    io.end();
    return out.ok ? io.bytes : 0;
}

// Reads in place: a failed read leaves `record` partly filled.
template <typename T, typename F>
static int32_t read_fields(results_in& in, T& record, F fill)
{
    field_io io{nullptr, &in, 0, 1};
    io.start();
    fill(io, record);
    io.end();
    return io.ok;
}

template <typename T>
static int64_t write_record(results_out& out, const T& record)
{
    T copy = record;
    return write_fields(out, copy, [](field_io& io, T& r) { fields(io, r); });
}

// The record is filled only when the whole record was read.
template <typename T>
static int32_t read_record(results_in& in, T* record)
{
    T copy = *record;
    if (!read_fields(in, copy, [](field_io& io, T& r) { fields(io, r); }))
        return 0;
    *record = copy;
    return 1;
}

static void fields(field_io& io, plate_record& p) { plate_fields(io, p); }

struct numbered_boundary {
    int32_t row;
    boundary_record record;
};
static void fields(field_io& io, numbered_boundary& b) { io.i32(b.row); boundary_fields(io, b.record); }

int64_t write_plates_record(results_out& out, const plate_record& plate) { return write_record(out, plate); }
int64_t write_solution_boundary_conditions_record(results_out& out, int32_t row, const boundary_record& record)
{
    return write_record(out, numbered_boundary{row, record});
}
int64_t write_force_result_record(results_out& out, const force_result& r) { return write_record(out, r); }
int64_t write_reaction_result_record(results_out& out, const reaction_result& r) { return write_record(out, r); }
int64_t write_element_result_record(results_out& out, const plate_element_result& r) { return write_record(out, r); }
int64_t write_corner_forces_record(results_out& out, const corner_forces_result& r) { return write_record(out, r); }
int64_t write_node_stress_record_2(results_out& out, const node_stress_result& r) { return write_record(out, r); }

int32_t read_plates_record(results_in& in, plate_record* plate) { return read_record(in, plate); }
int32_t read_solution_boundary_conditions_record(results_in& in, int32_t* row, boundary_record* record)
{
    numbered_boundary b{0, *record};
    if (!read_record(in, &b))
        return 0;
    *row = b.row;
    *record = b.record;
    return 1;
}
int32_t read_force_result_record(results_in& in, force_result* r) { return read_record(in, r); }
int32_t read_reaction_result_record(results_in& in, reaction_result* r) { return read_record(in, r); }
int32_t read_element_result_record(results_in& in, plate_element_result* r) { return read_record(in, r); }
int32_t read_corner_forces_record(results_in& in, corner_forces_result* r) { return read_record(in, r); }
int32_t read_node_stress_record_2(results_in& in, node_stress_result* r) { return read_record(in, r); }

// ---------------------------------------------------------------------------------------------
// Design strips and design cuts.

// A label field of fixed width: the text and zeros after it.
static void label_field(field_io& io, char* label, size_t capacity, int32_t width)
{
    if (io.out) {
        io.bytes += write_quoted(*io.out, label, width);
    } else if (io.ok) {
        char text[design_cut_label_width + 1];
        io.ok = width <= design_cut_label_width && read_quoted(*io.in, text, width);
        if (io.ok)
            std::snprintf(label, capacity, "%s", text);
    }
}

static void face_steel(field_io& io, design_cut_face& f)
{
    io.f64(f.rho);
    io.f64s(f.further);
    io.f64(f.as);
}

static void fields(field_io& io, design_cut& c)
{
    label_field(io, c.label, sizeof c.label, design_cut_label_width);
    io.i32(c.combination);
    io.i32(c.designed);
    io.f64_array(c.end_1, 3);
    io.f64_array(c.end_2, 3);
    for (double* axis : {c.axis_1, c.axis_2, c.axis_3, c.plane_normal})
        for (int32_t k = 0; k < 3; ++k)
            io.f64(axis[k]);
    io.f64(c.plane_constant);
    io.f64_array(c.centroid, 3);
    io.f64_array(c.point_2, 3);
    io.f64s(c.integration);
    io.i32(c.cut_number);
    for (double* v : {&c.thickness, &c.width})
        io.f64(*v);
    io.i32(c.material);
    io.i32(c.design_rule);
    for (double* v : {&c.shear_ratio, &c.vu, &c.vc, &c.top.mn})
        io.f64(*v);
    io.i32(c.top.bar_count);
    io.i32(c.top.bar_size);
    face_steel(io, c.top);
    for (double* v : {&c.top.as_required, &c.top.ratio, &c.top.phi})
        io.f64(*v);
    io.i32(c.bottom.bar_count);
    io.i32(c.bottom.bar_size);
    io.f64(c.bottom.mn);
    face_steel(io, c.bottom);
    for (double* v : {&c.bottom.as_required, &c.bottom.ratio, &c.bottom.phi, &c.top_spacing, &c.bottom_spacing})
        io.f64(*v);
    io.i32(c.state_bits);
    io.i32(c.strip_cut);
    io.u32(c.selection_mask);
    io.i32(c.cut_flag);
    io.f64(c.strain_x);
}

// The cut's section-force envelope in the member force envelope layout: largest and smallest of
// each force; the governing combinations and the second set are not kept for cuts.
struct cut_envelope {
    design_cut* cut;
};

static void fields(field_io& io, cut_envelope& e)
{
    int32_t unused = 0;
    io.i32(unused);
    io.i32(unused);
    for (int32_t side = 0; side < 2; ++side)
        for (auto& force : e.cut->force_envelope)
            io.f64(force[side]);
    double none = 0.0;
    for (int32_t k = 0; k < 12; ++k)
        io.i32(unused = 0);
    for (int32_t k = 0; k < 12; ++k)
        io.f64(none = 0.0);
    for (int32_t k = 0; k < 12; ++k)
        io.i32(unused = 0);
}

static void fields(field_io& io, fnd_strip& s)
{
    for (fnd_strip_result_group& g : s.result_groups)
        label_field(io, g.label, sizeof g.label, design_cut_label_width);
    for (fnd_strip_result_group& g : s.result_groups)
        io.i32(g.index);
    for (fnd_strip_result_group& g : s.result_groups)
        io.f64(g.value);
}

int64_t write_design_cuts_record(results_out& out, const design_cut& cut) { return write_record(out, cut); }
int64_t write_cut_envelope_force_record(results_out& out, const design_cut& cut)
{
    design_cut copy = cut;
    return write_record(out, cut_envelope{&copy});
}
int64_t write_design_strip_results_record(results_out& out, const fnd_strip& strip)
{
    return write_record(out, strip);
}

int32_t read_design_cuts_record_2(results_in& in, design_cut* cut) { return read_record(in, cut); }
int32_t read_cut_envelope_force_record(results_in& in, design_cut* cut)
{
    design_cut copy = *cut;
    cut_envelope e{&copy};
    if (!read_record(in, &e))
        return 0;
    *cut = copy;
    return 1;
}
int32_t read_design_strip_results_record(results_in& in, fnd_strip* strip) { return read_record(in, strip); }

// ---------------------------------------------------------------------------------------------
// Slab stability.

struct slab_stability_io {
    slab_stability_results* r;
    int32_t n;
};

static void fields(field_io& io, slab_stability_io& s)
{
    const size_t n = static_cast<size_t>(s.n);
    for (std::vector<double>* v : {&s.r->Mo_xx, &s.r->Mo_zz, &s.r->Ms_xx, &s.r->Ms_zz, &s.r->Va_xx, &s.r->Va_zz,
                                   &s.r->Vr_xx, &s.r->Vr_zz}) {
        if (v->size() < n)
            v->resize(n, 0.0);  // combinations the check did not reach travel as 0
        io.f64_array(v->data(), s.n);
    }
    std::vector<int32_t> none(n, 0);
    io.i32_array(none.data(), s.n);
}

int64_t write_slab_stability_results_record(results_out& out, const slab_stability_results& r, int32_t n)
{
    slab_stability_results copy = r;
    return n < 0 ? 0 : write_record(out, slab_stability_io{&copy, n});
}

int32_t read_slab_stability_results_record(results_in& in, slab_stability_results* r, int32_t n)
{
    if (!r || n < 0)
        return 0;
    slab_stability_results read;
    slab_stability_io io{&read, n};
    if (!read_record(in, &io))
        return 0;
    *r = std::move(read);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Footing results. The record is large, so it is written and read in place, never copied.

static void footing_fields(field_io& io, footing_solution& r, int32_t n)
{
    if (io.out) {
        char name[footing_name_width + 1];
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(footing_name_width), r.label);
        pad_text(name, footing_name_width);
        io.bytes += write_quoted(*io.out, name, footing_name_width);
    } else if (io.ok) {
        char name[footing_name_width + 1];
        io.ok = read_quoted(*io.in, name, footing_name_width);
        if (io.ok) {
            trim_in_place(name, 2);
            std::snprintf(r.label, sizeof r.label, "%s", name);
        }
    }
    io.i32(r.support_index);
    io.i32(r.footing_def_index);
    io.i32(r.designed);
    io.i32(r.footing_number);
    for (double* v : {&r.thickness, &r.length, &r.width, &r.ecc_x, &r.ecc_z, &r.bottom_steel_offset, &r.status,
                      &r.min_bearing, &r.governing_neutral_axis_x, &r.governing_neutral_axis_z, &r.governing_mu_xx,
                      &r.governing_mu_zz, &r.bottom_as_x, &r.bottom_as_z, &r.top_as_req_x, &r.top_as_req_z,
                      &r.top_as_x, &r.top_as_z})
        io.f64(*v);
    io.f64s(r.region_width);
    io.f64s(r.region_steel);
    for (double* v : {&r.punching_ratio, &r.one_way_ratio_x, &r.one_way_ratio_z, &r.service_load_ratio,
                      &r.smallest_osf_xx, &r.smallest_osf_zz, &r.bearing_demand, &r.bearing_capacity,
                      &r.vc_one_way_x, &r.vc_one_way_z, &r.vc_punching, &r.allowable_bearing})
        io.f64(*v);
    for (int32_t* v : {&r.allowable_is_gross, &r.top_bars_required, &r.has_pedestal, &r.status_combination,
                       &r.status_corner, &r.controlling_direction, &r.steel_status_x_bottom, &r.steel_status_z_bottom,
                       &r.steel_status_x_top, &r.steel_status_z_top, &r.governing_as_x_comb, &r.governing_as_z_comb})
        io.i32(*v);
    io.i32s(r.spare_ints);
    io.i32(r.bearing_demand_comb);
    io.i32s(r.top_moment_comb);
    io.i32s(r.region_bar_count);
    for (int32_t* v : {&r.bottom_bar_count_x, &r.bottom_bar_count_z, &r.top_bar_count_x, &r.top_bar_count_z,
                       &r.top_bar_count_set_x, &r.top_bar_count_set_z, &r.bottom_bar_count_set_x,
                       &r.bottom_bar_count_set_z})
        io.i32(*v);
    io.f64(r.development_length_required);
    io.f64(r.development_length_available);
    io.f64(r.pedestal_min_steel);
    io.i32(r.pedestal_bar_count);
    io.i32(r.has_top_bars);

    io.i32_array(r.max_bearing_corner, n);
    for (double* a : {r.max_bearing, r.bearing_2, r.osf_xx, r.osf_zz, r.q_a, r.q_b, r.q_c, r.q_d, r.neutral_axis_x,
                      r.neutral_axis_z, r.ms_xx, r.mo_xx, r.ms_zz, r.mo_zz, r.mu_xx, r.mu_zz, r.as_req_x, r.as_req_z,
                      r.vu_punching, r.vu_one_way_x, r.vu_one_way_z, r.bu_bearing, r.va_xx, r.vr_xx, r.va_zz,
                      r.vr_zz})
        io.f64_array(a, n);

    io.f64(r.max_bearing_value);
    io.f64(r.max_bearing_ratio);
    io.i32(r.max_bearing_comb);
    io.f64(r.max_mu_xx);
    io.i32(r.max_mu_xx_comb);
    io.f64(r.max_mu_zz);
    io.i32(r.max_mu_zz_comb);
    for (double* v : {&r.top_mu_xx, &r.top_mu_zz, &r.pedestal_tie_spacing, &r.sw_ob_weight, &r.top_bar_area,
                      &r.bottom_bar_area, &r.plain_moment_capacity_xx, &r.plain_moment_capacity_zz, &r.min_osf_xx})
        io.f64(*v);
    io.i32(r.min_osf_xx_comb);
    io.f64(r.min_osf_zz);
    io.i32(r.min_osf_zz_comb);
    io.f64(r.min_sr_xx);
    io.i32(r.min_sr_xx_comb);
    io.f64(r.min_sr_zz);
    io.i32(r.min_sr_zz_comb);
    // Members the file keeps out of their declared place.
    io.f64(r.csa_strain_x);
    io.f64(r.csa_strain_z);
    io.f64(r.max_punching_ratio);
    io.i32(r.punching_comb);
    for (double* v : {&r.as_min_top_z, &r.as_min_top_x, &r.as_min_flexure_z, &r.as_min_flexure_x, &r.as_min_ts_z,
                      &r.as_min_ts_x, &r.phi_mn_z, &r.phi_mn_x})
        io.f64(*v);
    io.i32(r.one_way_comb_x);
    io.i32(r.one_way_comb_z);
}

static void fields(field_io& io, category_load& c)
{
    io.i32(c.category);
    for (double* v : {&c.p, &c.v1, &c.v2, &c.m1, &c.m2})
        io.f64(*v);
}

static void fields(field_io& io, combination_load& c)
{
    for (double* v : {&c.p, &c.v1, &c.v2, &c.m1, &c.m2})
        io.f64(*v);
}

// The pedestal envelopes are shared record kinds with more slots than a footing fills. The
// footing keeps its unity check in the unity record; its bars in the tensile steel record, whose
// spare tail slots also take the shear members the shear steel record has no room for; its ties
// and shears in the shear steel record. Slots without a member travel as 0.

// The pedestal of a pile cap or a slab keeps fewer members than a footing's; it travels in the
// same three records, under the footing's member names, with 0 or "not computed" where it keeps
// nothing.
struct pedestal_envelope_io {
    int32_t pedestal_flags = 0;
    double pedestal_unity = 0.0;
    int32_t pedestal_section = 0;
    int32_t pedestal_governing_comb = -1;
    double pedestal_phi = 0.0;
    double pedestal_pn = -1.0;
    int32_t pedestal_strain_status = 0;
    double pedestal_pu = 0.0, pedestal_mux = 0.0, pedestal_muz = 0.0;
    double pedestal_mnx = -1.0, pedestal_mnz = -1.0, pedestal_mnox = -1.0, pedestal_mnoz = -1.0;
    double pedestal_axial_limit = -1.0;
    int32_t pedestal_tension_bar_count = 0;
    int32_t pedestal_tension_bar_size = -1;
    int32_t pedestal_shear_comb = -1;
    int32_t tie_spacing_whole = 0;
    double pedestal_vs_z = 0.0, pedestal_csa_strain_x = 0.0, pedestal_csa_strain_z = 0.0;
    int32_t tie_bar_size = -1, tie_count = 0, pedestal_shear_direction = 0;
    double pedestal_shear_uc = 0.0, tie_av_provided = 0.0, pedestal_vu_x = 0.0, pedestal_vu_z = 0.0;
    double pedestal_vn_x = 0.0, pedestal_vc_x = 0.0, pedestal_vs_x = 0.0, pedestal_vn_z = 0.0, pedestal_vc_z = 0.0;
    double tie_spacing = -1.0, tie_av_req_x = 0.0, tie_av_req_z = 0.0;
    double steel_area = 0.0;  // in the first spare slot of the tensile steel record
};

// The spare slot a cap's pedestal steel area takes; a footing keeps nothing there.
static double& tensile_spare(footing_solution&, double& spare) { return spare; }
static double& tensile_spare(pedestal_envelope_io& r, double&) { return r.steel_area; }

template <typename R>
static void ped_unity_fields(field_io& io, R& r)
{
    int32_t spare = 0;
    io.i32(r.pedestal_flags);
    io.f64(r.pedestal_unity);
    io.i32(r.pedestal_section);
    io.i32(r.pedestal_governing_comb);
    io.f64(r.pedestal_phi);
    io.f64(r.pedestal_pn);
    io.i32(r.pedestal_strain_status);
    for (double* v : {&r.pedestal_pu, &r.pedestal_mux, &r.pedestal_muz, &r.pedestal_mnx, &r.pedestal_mnz,
                      &r.pedestal_mnox, &r.pedestal_mnoz, &r.pedestal_axial_limit})
        io.f64(*v);
    io.i32(spare);  // the record's eighth member travels last
}

template <typename R>
static void ped_tensile_fields(field_io& io, R& r)
{
    double spare = 0.0;
    io.i32(r.pedestal_tension_bar_count);
    io.i32(r.pedestal_tension_bar_size);
    io.f64(tensile_spare(r, spare));
    for (int32_t i = 1; i < 13; ++i) {
        spare = 0.0;
        io.f64(spare);
    }
    io.i32(r.pedestal_shear_comb);
    io.i32(r.tie_spacing_whole);
    io.f64(r.pedestal_vs_z);
    io.f64(r.pedestal_csa_strain_x);
    io.f64(r.pedestal_csa_strain_z);
}

template <typename R>
static void ped_shear_fields(field_io& io, R& r)
{
    io.i32(r.tie_bar_size);
    io.i32(r.tie_count);
    // File order: members 1-2, 6-15, 3-5.
    io.i32(r.pedestal_shear_direction);
    for (double* v : {&r.pedestal_shear_uc, &r.tie_av_provided, &r.pedestal_vu_x, &r.pedestal_vu_z,
                      &r.pedestal_vn_x, &r.pedestal_vc_x, &r.pedestal_vs_x, &r.pedestal_vn_z, &r.pedestal_vc_z})
        io.f64(*v);
    io.f64(r.tie_spacing);
    io.f64(r.tie_av_req_x);
    io.f64(r.tie_av_req_z);
}

template <typename F>
static int64_t write_in_place(results_out& out, const footing_solution& r, F fill)
{
    // The field list takes references for reading; writing only reads them.
    return write_fields(out, const_cast<footing_solution&>(r), fill);
}

template <typename F>
static int32_t read_in_place(results_in& in, footing_solution* r, F fill)
{
    return read_fields(in, *r, fill);
}

int64_t write_footings_results_record(results_out& out, const footing_solution& r, int32_t n)
{
    return write_in_place(out, r, [n](field_io& io, footing_solution& f) { footing_fields(io, f, n); });
}
int64_t write_category_load_data_record(results_out& out, const category_load& c) { return write_record(out, c); }
int64_t write_foot_lc_forces_record(results_out& out, const combination_load& c) { return write_record(out, c); }
int64_t write_envelope_concrete_ped_unity_results_record(results_out& out, const footing_solution& r)
{
    return write_in_place(out, r, ped_unity_fields<footing_solution>);
}
int64_t write_envelope_concrete_ped_tensile_steel_results_record(results_out& out, const footing_solution& r)
{
    return write_in_place(out, r, ped_tensile_fields<footing_solution>);
}
int64_t write_envelope_concrete_ped_shear_steel_results_record(results_out& out, const footing_solution& r)
{
    return write_in_place(out, r, ped_shear_fields<footing_solution>);
}

int32_t read_footings_results_record_3(results_in& in, footing_solution* r, int32_t n)
{
    return read_in_place(in, r, [n](field_io& io, footing_solution& f) { footing_fields(io, f, n); });
}
int32_t read_footings_results_record(results_in& in, category_load* c) { return read_record(in, c); }
int32_t read_footings_results_record_2(results_in& in, combination_load* c) { return read_record(in, c); }
int32_t read_pilecap_results_record(results_in& in, footing_solution* r) { return read_in_place(in, r, ped_unity_fields<footing_solution>); }
int32_t read_pilecap_results_record_2(results_in& in, footing_solution* r)
{
    return read_in_place(in, r, ped_tensile_fields<footing_solution>);
}
int32_t read_pilecap_results_record_3(results_in& in, footing_solution* r)
{
    return read_in_place(in, r, ped_shear_fields<footing_solution>);
}

// ---------------------------------------------------------------------------------------------
// Retaining walls.

struct retwall_io {
    retwall_results* r;
};

static void fields(field_io& io, retwall_io& w)
{
    retwall_results& r = *w.r;
    double reserved = 0.0;  // three places the file keeps for values this program does not hold
    auto f64s = [&](std::initializer_list<double*> values) {
        for (double* v : values)
            io.f64(*v);
    };
    f64s({&r.K_heel, &r.K_toe, &r.K_heel_saturated, &r.ext_spacing, &r.int_spacing, &r.hor_spacing, &r.top_spacing,
          &r.bot_spacing, &r.long_spacing, &r.dowel_spacing, &r.heel_flexure_uc});
    io.i32(r.heel_flexure_comb);
    io.f64(r.toe_flexure_uc);
    io.i32(r.toe_flexure_comb);
    f64s({&r.heel_shear_uc, &r.toe_shear_uc, &r.interior_uc});
    io.i32(r.interior_comb);
    io.f64(r.exterior_uc);
    io.i32(r.exterior_comb);
    f64s({&r.interior_location, &r.exterior_location, &r.stem_shear, &r.stem_shear_uc});
    io.i32(r.stem_shear_comb);
    f64s({&reserved, &r.dowel_area, &r.shear_friction, &r.stem_shear_location, &r.dowel_uc});
    for (retwall_stem_section* s : {&r.interior, &r.exterior})
        f64s({&s->Mn, &s->Mu, &s->phi, &s->Pu, &s->Pn});
    f64s({&r.heel_Mn, &r.heel_phi, &r.toe_Mn, &r.toe_phi, &r.stem_Vc, &r.toe_Vc, &r.heel_Vc, &r.bearing_uc});
    io.i32(r.bearing_comb);
    f64s({&r.allowable_bearing, &r.overturning_uc});
    io.i32(r.overturning_comb);
    f64s({&r.overturning_moment, &r.sliding_uc});
    io.i32(r.sliding_comb);
    f64s({&r.sliding_force, &r.hor_steel, &r.hor_ratio, &r.hor_steel_min, &r.hor_ratio_min, &r.int_vert_steel,
          &r.int_vert_ratio, &r.ext_vert_steel, &r.ext_vert_ratio, &r.vert_steel_min, &r.vert_ratio_min,
          &r.in_plane_moment, &r.in_plane_shear, &r.vertical_axis_moment});
    io.i32s(r.envelope_combs);
    f64s({&r.bottom_flexure_min, &r.top_flexure_min, &r.long_ts_min, &r.trans_ts_min, &r.toe_steel_required,
          &r.toe_steel_provided, &r.toe_shear, &r.toe_moment});
    io.i32(r.toe_shear_comb);
    reserved = 0.0;
    f64s({&reserved, &r.heel_steel_required, &r.heel_steel_provided, &r.heel_shear, &r.heel_moment});
    io.i32(r.heel_shear_comb);
    reserved = 0.0;
    io.f64(reserved);
    io.i32(r.flags);
}

int64_t write_retainwall_results_record(results_out& out, const retwall_results& r)
{
    return write_record(out, retwall_io{const_cast<retwall_results*>(&r)});
}

int32_t read_retainwall_results_record(results_in& in, retwall_results* r)
{
    if (!r)
        return 0;
    retwall_io io{r};
    return read_record(in, &io);
}

// The combination's row, then its values in the file's order: the first four, the seventh to
// the last, then the fifth and sixth.
struct retwall_lc_io {
    int32_t j;
    std::array<double, retwall_lc_value_count> v;
};

static void fields(field_io& io, retwall_lc_io& r)
{
    io.i32(r.j);
    for (int32_t k = 0; k < 4; ++k)
        io.f64(r.v[static_cast<size_t>(k)]);
    for (int32_t k = 6; k < retwall_lc_value_count; ++k)
        io.f64(r.v[static_cast<size_t>(k)]);
    io.f64(r.v[4]);
    io.f64(r.v[5]);
}

int64_t write_retainwall_lc_results_record(results_out& out, int32_t j, const std::array<double, retwall_lc_value_count>& v)
{
    return write_record(out, retwall_lc_io{j, v});
}

// A record of one combination row j with its values; both filled only when it was read whole.
template <typename Io, typename V>
static int32_t read_numbered_record(results_in& in, int32_t* j, V* v)
{
    if (!j || !v)
        return 0;
    Io r{};
    if (!read_record(in, &r))
        return 0;
    *j = r.j;
    *v = r.v;
    return 1;
}

int32_t read_retainwall_lc_results_record(results_in& in, int32_t* j, std::array<double, retwall_lc_value_count>* v)
{
    return read_numbered_record<retwall_lc_io>(in, j, v);
}

struct retwall_force_io {
    retwall_station_forces f;
};

static void fields(field_io& io, retwall_force_io& r)
{
    int32_t first = static_cast<int32_t>(r.f.values[0]);
    io.i32(first);
    r.f.values[0] = first;
    io.f64(r.f.values[1]);
    io.f64(r.f.values[2]);
    io.f64(r.f.values[3]);
}

int64_t write_retainwall_force_record(results_out& out, const retwall_station_forces& f)
{
    return write_record(out, retwall_force_io{f});
}

int32_t read_retainwall_force_record(results_in& in, retwall_station_forces* f)
{
    if (!f)
        return 0;
    retwall_force_io r{};
    if (!read_record(in, &r))
        return 0;
    *f = r.f;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Pile checks. The file's places that this program does not use travel as 0 (integers -1 where
// the file's initial value is -1); the strip rule of the pile's depth rides in a real.

static void fields(field_io& io, pile_check_record& r)
{
    int32_t unused = 0;
    io.i32(r.point);
    io.i32(r.pile_def);
    io.i32(unused);
    io.f64(r.max_shear);
    io.f64(r.max_compression);
    io.f64(r.max_tension);
    io.i32(r.shear_comb);
    io.i32(r.compression_comb);
    io.i32(r.tension_comb);
    io.f64(r.shear_capacity);
    io.f64(r.compression_capacity);
    io.f64(r.tension_capacity);
    unused = -1;
    io.i32(unused);
    io.f64(r.punching_load);
    double zero[2] = {0.0, 0.0};
    io.f64s(zero);
    punching_block& b = r.block;
    io.i32(b.slab);
    io.i32(b.perimeter_kind);
    io.i32(b.governing);
    io.f64(b.b1);
    io.f64(b.b2);
    io.f64(b.Ac);
    io.f64(b.d);
    double rule = b.rule;
    io.f64(rule);
    b.rule = static_cast<int32_t>(rule);
    io.f64(r.punching_capacity);
    io.f64(b.angle1);
    io.f64(b.angle2);
    io.f64(b.e_x);
    double pairs[4][2] = {{b.e_z, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
    for (double(&pair)[2] : pairs)
        io.f64_array(pair, 2);
    b.e_z = pairs[0][0];
    double tail[2] = {0.0, 0.0};
    io.f64s(tail);
    io.i32(b.flags);
}

int64_t write_pile_results_record(results_out& out, const pile_check_record& r) { return write_record(out, r); }
int32_t read_pile_code_checks_record(results_in& in, pile_check_record* r) { return r ? read_record(in, r) : 0; }

// ---------------------------------------------------------------------------------------------
// Pile caps. Layer A of the cap design resists the moments at the z faces (bending about local
// x, bars along z): it is the file's Mu-xx and z-direction steel; layer B is Mu-zz and the
// x-direction steel. Positive face moments put the bottom in tension. Places the design keeps no
// member for travel as 0.

struct pile_cap_io {
    pile_cap_record* r;
};

static void fields(field_io& io, pile_cap_io& c)
{
    pile_cap_record& r = *c.r;
    double reserved = 0.0;
    auto f64s = [&](std::initializer_list<double*> values) {
        for (double* v : values)
            io.f64(*v);
    };
    for (int32_t* v : {&r.point, &r.definition, &r.pedestal_designed, &r.face_moment_comb[0], &r.face_moment_comb[1],
                       &r.face_moment_comb[2], &r.face_moment_comb[3], &r.section_shear_comb[1],
                       &r.section_shear_comb[0], &r.ped_comb, &r.tension_pile, &r.compression_pile, &r.punching_pile,
                       &r.shear_pile, &r.shear_comb, &r.compression_comb, &r.tension_comb, &r.punching_comb,
                       &r.pile_count})
        io.i32(*v);
    f64s({&r.bottom_depth, &r.pile_depth});
    io.f64s(r.plan);
    io.f64s(r.required_steel);
    io.f64s(r.design_steel);
    io.f64s(r.min_steel);
    io.f64s(r.face_moment);
    f64s({&r.section_shear[1], &r.section_shear[0]});
    io.f64s(r.phi_mn);
    f64s({&r.strain_x[0], &r.strain_x[1], &r.shear_capacity[0], &r.shear_capacity[1], &reserved});
    f64s({&r.ped_Vu, &r.ped_M1, &r.ped_M2, &r.ped_b1x, &r.ped_b1z});
    reserved = 0.0;
    f64s({&reserved, &r.ped_stress, &r.ped_capacity, &r.ped_vd, &r.ped_vm1, &r.ped_vm2});
    io.f64_array(r.ped_Jc, 2);
    io.f64_array(r.ped_gamma_v, 2);
    f64s({&r.tension_uc, &r.compression_uc, &r.punching_uc, &r.shear_uc});
    double tail[2] = {0.0, 0.0};
    io.f64s(tail);
}

int64_t write_pilecap_results_record(results_out& out, const pile_cap_record& r)
{
    return write_record(out, pile_cap_io{const_cast<pile_cap_record*>(&r)});
}

int32_t read_pilecap_results_record_4(results_in& in, pile_cap_record* r)
{
    if (!r)
        return 0;
    // Read into a copy of the members alone; the cap's piles and combination slots stay as they are.
    pile_cap_record copy;
    pile_cap_io io{&copy};
    if (!read_record(in, &io))
        return 0;
    copy.lc = std::move(r->lc);
    std::copy(std::begin(r->piles), std::end(r->piles), std::begin(copy.piles));
    copy.pedestal = r->pedestal;
    copy.pedestal_shear_comb = r->pedestal_shear_comb;
    *r = std::move(copy);
    return 1;
}

struct pile_lc_io {
    int32_t j;
    pilecap_pile_LC_result v;
};

static void fields(field_io& io, pile_lc_io& r)
{
    io.i32(r.j);
    for (double(&values)[pile_cap_max_piles] : r.v.values)
        io.f64_array(values, pile_cap_max_piles);
}

int64_t write_pile_lc_results_record(results_out& out, int32_t j, const pilecap_pile_LC_result& v)
{
    return write_record(out, pile_lc_io{j, v});
}

int32_t read_pile_lc_results_record(results_in& in, int32_t* j, pilecap_pile_LC_result* v)
{
    return read_numbered_record<pile_lc_io>(in, j, v);
}

static pedestal_envelope_io envelope_io_of(const pedestal_design_envelope& e, int32_t shear_comb)
{
    pedestal_envelope_io p;
    p.pedestal_unity = e.unity;
    p.pedestal_section = e.section;
    p.pedestal_governing_comb = e.governing;
    p.pedestal_tension_bar_count = e.bar_count;
    p.pedestal_tension_bar_size = e.bar_size;
    p.steel_area = e.steel_area;
    p.tie_spacing = e.tie_spacing;
    p.tie_spacing_whole = static_cast<int32_t>(e.tie_spacing);
    p.pedestal_shear_uc = e.shear_unity;
    p.pedestal_csa_strain_x = e.strain_x;
    p.pedestal_csa_strain_z = e.strain_z;
    p.pedestal_shear_comb = shear_comb;
    return p;
}

static void put_envelope(const pedestal_envelope_io& p, pedestal_design_envelope& e, int32_t& shear_comb)
{
    e.unity = p.pedestal_unity;
    e.section = p.pedestal_section;
    e.governing = p.pedestal_governing_comb;
    e.bar_count = p.pedestal_tension_bar_count;
    e.bar_size = p.pedestal_tension_bar_size;
    e.steel_area = p.steel_area;
    e.tie_spacing = p.tie_spacing;
    e.shear_unity = p.pedestal_shear_uc;
    e.strain_x = p.pedestal_csa_strain_x;
    e.strain_z = p.pedestal_csa_strain_z;
    shear_comb = p.pedestal_shear_comb;
}

static void envelope_fields(field_io& io, pedestal_envelope_io& p, pedestal_envelope_record which)
{
    if (which == pedestal_envelope_unity)
        ped_unity_fields(io, p);
    else if (which == pedestal_envelope_tensile_steel)
        ped_tensile_fields(io, p);
    else
        ped_shear_fields(io, p);
}

int64_t write_pedestal_envelope_record(results_out& out, const pedestal_design_envelope& e, int32_t shear_comb,
                                       pedestal_envelope_record which)
{
    pedestal_envelope_io p = envelope_io_of(e, shear_comb);
    return write_fields(out, p, [which](field_io& io, pedestal_envelope_io& r) { envelope_fields(io, r, which); });
}

int32_t read_pedestal_envelope_record(results_in& in, pedestal_design_envelope* e, int32_t* shear_comb,
                                      pedestal_envelope_record which)
{
    if (!e || !shear_comb)
        return 0;
    pedestal_envelope_io p = envelope_io_of(*e, *shear_comb);
    if (!read_fields(in, p, [which](field_io& io, pedestal_envelope_io& r) { envelope_fields(io, r, which); }))
        return 0;
    put_envelope(p, *e, *shear_comb);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Pedestals on slabs: the punching check and the design values of each pedestal. The strip rule
// of the pedestal's depth rides in a real; places the check keeps no member for travel as 0.

static void fields(field_io& io, pedestal_result& r)
{
    punching_block& b = r.block;
    io.i32(r.designed);
    io.f64(r.Vu);
    io.f64(r.M1);
    io.f64(r.M2);
    io.i32(b.slab);
    io.i32(b.perimeter_kind);
    io.i32(b.governing);
    for (double* v : {&b.b2, &b.b1, &b.Ac, &b.d, &r.stress, &r.capacity, &r.vu, &r.vM1, &r.vM2})
        io.f64(*v);
    double pairs[4][2] = {{b.angle1, b.angle2}, {r.Jc1, r.Jc2}, {r.gamma_v1, r.gamma_v2}, {b.e_x, b.e_z}};
    for (double(&pair)[2] : pairs)
        io.f64_array(pair, 2);
    b.angle1 = pairs[0][0], b.angle2 = pairs[0][1];
    r.Jc1 = pairs[1][0], r.Jc2 = pairs[1][1];
    r.gamma_v1 = pairs[2][0], r.gamma_v2 = pairs[2][1];
    b.e_x = pairs[3][0], b.e_z = pairs[3][1];
    io.f64s(r.design_values);
    double rule = b.rule;
    io.f64(rule);
    b.rule = static_cast<int32_t>(rule);
    double reserved = 0.0;
    io.f64(reserved);
    io.i32(b.flags);
}

int64_t write_pedestal_results_record(results_out& out, const pedestal_result& r) { return write_record(out, r); }
int32_t read_pedestal_results_record(results_in& in, pedestal_result* r) { return r ? read_record(in, r) : 0; }
