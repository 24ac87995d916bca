#include "files/fnd_results_file_records.h"

#include <cstdarg>
#include <cstring>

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

template <typename T>
static int64_t write_record(results_out& out, const T& record)
{
    T copy = record;
    field_io io{&out, nullptr, 0, 1};
    io.start();
    fields(io, copy);
    io.end();
    return out.ok ? io.bytes : 0;
}

// The record is filled only when the whole record was read.
template <typename T>
static int32_t read_record(results_in& in, T* record)
{
    T copy = *record;
    field_io io{nullptr, &in, 0, 1};
    io.start();
    fields(io, copy);
    io.end();
    if (io.ok)
        *record = copy;
    return io.ok;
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
