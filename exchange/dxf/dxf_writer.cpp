#include "exchange/dxf/dxf_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "core/progress.h"
#include "core/text_fields.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "settings/product_setup.h"

namespace {

constexpr const char* line_end = "\r\n";
// Longest value kept from a block source line; the rest of the line is dropped.
constexpr size_t source_value_length = 259;

void write_code(std::FILE* file, int32_t code)
{
    std::fprintf(file, "%3d%s", code, line_end);
}

void write_layer(std::FILE* file, const char* layer)
{
    write_dxf_string(file, 8, trim_copy(layer, 2));
}

// Reads a block source as pairs of lines (a code line, then a value line), values kept whole
// but for trailing blanks and CR and cut to source_value_length characters.
class pair_reader {
public:
    explicit pair_reader(std::FILE* file) : file_(file) {}

    // False at the end of the file; bad() tells a broken pair from a clean end.
    bool next(int32_t& code, std::string& value)
    {
        std::string code_line;
        if (!read_line(code_line))
            return false;
        const char* first = code_line.c_str();
        while (*first == ' ' || *first == '\t')
            ++first;
        const char* last = code_line.c_str() + code_line.size();
        const auto [end, error] = std::from_chars(first, last, code);
        if (error != std::errc() || end != last || !read_line(value)) {
            bad_ = true;
            return false;
        }
        return true;
    }
    bool bad() const { return bad_; }

private:
    bool read_line(std::string& line)
    {
        line.clear();
        char chunk[512];
        bool any = false;
        while (std::fgets(chunk, sizeof chunk, file_)) {
            any = true;
            const size_t length = std::strlen(chunk);
            const bool ended = length > 0 && chunk[length - 1] == '\n';
            if (line.size() < source_value_length + 2)
                line.append(chunk, ended ? length - 1 : length);
            if (ended)
                break;
        }
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.size() > source_value_length)
            line.resize(source_value_length);
        return any;
    }

    std::FILE* file_;
    bool bad_ = false;
};

bool parse_real(const std::string& text, double& value)
{
    const char* first = text.c_str();
    while (*first == ' ' || *first == '\t')
        ++first;
    if (*first == '+')
        ++first;
    const char* last = text.c_str() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

struct block_extent {
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    void widen_x(double x)
    {
        x_min = std::min(x_min, x);
        x_max = std::max(x_max, x);
    }
    void widen_y(double y)
    {
        y_min = std::min(y_min, y);
        y_max = std::max(y_max, y);
    }
};

// Copies the entities of the source's ENTITIES section; false when the source breaks off in a
// pair that is no code and value.
bool copy_block_entities(std::FILE* out, std::FILE* source, const char* layer, double scale, block_extent& extent)
{
    pair_reader reader(source);
    int32_t code = 0;
    std::string value;
    bool section_opened = false;
    bool found = false;
    while (!found && reader.next(code, value)) {
        if (code == 0 && value == "EOF")
            return true;
        found = section_opened && code == 2 && value == "ENTITIES";
        section_opened = code == 0 && value == "SECTION";
    }
    if (!found)
        return !reader.bad();
    while (reader.next(code, value)) {
        if (value == "ENDSEC")
            return true;
        double number = 0;
        const bool numeric = (code >= 10 && code <= 13) || (code >= 20 && code <= 23) ||
                             (code >= 30 && code <= 33) || code == 40;
        if (numeric && !parse_real(value, number))
            return false;
        const double scaled = number * scale;
        if (code == 0)
            write_dxf_string(out, 0, value.c_str());
        else if (code == 8)
            write_layer(out, layer);
        else if (numeric)
            write_dxf_real(out, code, scaled);
        if (code >= 10 && code <= 13)
            extent.widen_x(scaled);
        else if (code >= 20 && code <= 23)
            extent.widen_y(scaled);
        else if (code == 40) {
            extent.widen_x(scaled);
            extent.widen_x(-scaled);
            extent.widen_y(scaled);
            extent.widen_y(-scaled);
        }
    }
    return !reader.bad();
}

} // namespace

std::string dxf_real_text(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

void write_dxf_string(std::FILE* file, int32_t code, const char* value)
{
    write_code(file, code);
    std::fprintf(file, "%s%s", value ? value : "", line_end);
}

void write_dxf_real(std::FILE* file, int32_t code, double value)
{
    write_code(file, code);
    std::fprintf(file, "%s%s", dxf_real_text(value).c_str(), line_end);
}

void write_dxf_point(std::FILE* file, int32_t code, double x, double y, double z)
{
    write_dxf_real(file, code, x);
    write_dxf_real(file, code + 10, y);
    write_dxf_real(file, code + 20, z);
}

void write_dxf_int(std::FILE* file, int32_t code, int32_t value)
{
    write_code(file, code);
    std::fprintf(file, "%d%s", value, line_end);
}

void write_dxf_line(std::FILE* file, const char* layer, double x1, double y1, double z1, double x2, double y2,
                    double z2)
{
    write_dxf_string(file, 0, "LINE");
    write_dxf_string(file, 8, layer);
    write_dxf_point(file, 10, x1, y1, z1);
    write_dxf_point(file, 11, x2, y2, z2);
}

void write_dxf_text(std::FILE* file, const char* layer, double x, double y, double z, double rotation,
                    const char* text, double height, double width_factor, int32_t horizontal, int32_t vertical)
{
    write_dxf_string(file, 0, "TEXT");
    write_dxf_string(file, 8, layer);
    write_dxf_point(file, 10, x, y, z);
    write_dxf_point(file, 11, x, y, z);
    write_dxf_string(file, 1, text);
    write_dxf_real(file, 50, rotation);
    write_dxf_real(file, 40, height);
    write_dxf_real(file, 41, width_factor);
    write_dxf_int(file, 72, horizontal);
    write_dxf_int(file, 73, vertical);
}

void write_dxf_circle(std::FILE* file, const char* layer, double cx, double cy, double cz, double thickness,
                      double radius, int32_t fill, int32_t handle)
{
    write_dxf_string(file, 0, "CIRCLE");
    if (fill)
        write_dxf_int(file, 5, handle + 110);
    write_dxf_string(file, 8, layer);
    write_dxf_point(file, 10, cx, cy, cz);
    write_dxf_real(file, 39, thickness);
    write_dxf_real(file, 40, radius);
    if (!fill)
        return;
    write_dxf_string(file, 0, "HATCH");
    write_dxf_string(file, 8, layer);
    write_dxf_point(file, 10, 0, 0, 0);
    write_dxf_string(file, 2, "SOLID");
    for (const auto [code, value] : {std::pair{70, 1}, {71, 1}, {91, 1}, {92, 1}, {93, 1}, {72, 2}})
        write_dxf_int(file, code, value);
    write_dxf_real(file, 10, cx);
    write_dxf_real(file, 20, cy);
    write_dxf_real(file, 40, radius);
    write_dxf_real(file, 50, 0);
    write_dxf_real(file, 51, 360);
    write_dxf_int(file, 73, 1);
    write_dxf_int(file, 97, 1);
    write_dxf_int(file, 330, handle + 110);
    write_dxf_int(file, 75, 0);
    write_dxf_int(file, 76, 1);
    write_dxf_int(file, 98, 1);
    write_dxf_real(file, 10, 0);
    write_dxf_real(file, 20, 0);
}

void write_dxf_polyline(std::FILE* file, const char* layer, int32_t n, int32_t flags, double width, const double* x,
                        const double* y)
{
    write_dxf_string(file, 0, "POLYLINE");
    write_dxf_string(file, 8, layer);
    write_code(file, 66);
    std::fprintf(file, "%3d%s", 1, line_end);
    write_dxf_real(file, 10, 0);
    write_dxf_real(file, 20, 0);
    write_dxf_int(file, 70, flags);
    write_dxf_real(file, 39, width);
    write_dxf_real(file, 40, width);
    write_dxf_real(file, 41, width);
    for (int32_t i = 0; i < n; ++i) {
        write_dxf_string(file, 0, "VERTEX");
        write_dxf_string(file, 8, layer);
        write_dxf_real(file, 10, x[i]);
        write_dxf_real(file, 20, y[i]);
    }
    write_dxf_string(file, 0, "SEQEND");
}

int32_t write_dxf_block_from_file(std::FILE* file, const char* layer, const char* block, const char* source,
                                  double scale, double* height, double* width)
{
    *height = 1;
    *width = 1;
    write_dxf_string(file, 0, "BLOCK");
    write_layer(file, layer);
    write_dxf_string(file, 2, block);
    write_dxf_int(file, 70, 0);
    write_dxf_point(file, 10, 0, 0, 0);
    write_dxf_string(file, 3, block);

    const std::string path = std::string(data_folder) + (source ? source : "");
    std::FILE* input = plat_fopen(path.c_str(), "rb");
    char message[400];
    if (!input) {
        write_dxf_string(file, 0, "ENDBLK");
        std::snprintf(message, sizeof message, "Couldn't find the %s file to build a block", block);
        progress().error(message, "DXF Export Error");
        return 0;
    }
    block_extent extent;
    const bool read = copy_block_entities(file, input, layer, scale, extent);
    std::fclose(input);
    write_dxf_string(file, 0, "ENDBLK");
    if (!read) {
        std::snprintf(message, sizeof message, "The %s file to build a block is no readable DXF file", block);
        progress().error(message, "DXF Export Error");
        return 0;
    }
    *height = extent.y_max - extent.y_min;
    *width = extent.x_max - extent.x_min;
    return 1;
}

void write_dxf_section_start(std::FILE* file, const char* name)
{
    write_dxf_string(file, 0, "SECTION");
    write_dxf_string(file, 2, name);
}

void write_dxf_section_end(std::FILE* file)
{
    write_dxf_string(file, 0, "ENDSEC");
}

void write_dxf_eof(std::FILE* file)
{
    write_dxf_string(file, 0, "EOF");
}

dxf_output::dxf_output(const char* path) : path_(path ? path : "")
{
    if (path_.empty())
        return;
    temporary_ = path_ + ".tmp";
    file_ = plat_fopen(temporary_.c_str(), "wb");
}

dxf_output::~dxf_output()
{
    if (!file_)
        return;
    std::fclose(file_);
    DeleteFile(temporary_.c_str());
}

bool dxf_output::commit()
{
    if (!file_)
        return false;
    bool ok = std::ferror(file_) == 0 && std::fflush(file_) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (ok && MoveFileEx(temporary_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFile(temporary_.c_str());
    return false;
}
