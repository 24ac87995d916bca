// The DXF entity writers every drawing of the program shares, and the file framing around them.
// Each group code and each value is one line: the code right-aligned in three characters, reals
// with six significant digits (written the same whatever the locale). Lines end in CR LF.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// One pair: a code and its value.
void write_dxf_string(std::FILE* file, int32_t code, const char* value);
void write_dxf_real(std::FILE* file, int32_t code, double value);
// x, y and z under `code` and the codes ten and twenty above it.
void write_dxf_point(std::FILE* file, int32_t code, double x, double y, double z);
void write_dxf_int(std::FILE* file, int32_t code, int32_t value);

// A real as "%g" writes it in the C locale: at most six significant digits, no trailing zeros,
// exponent form for very large and very small magnitudes.
std::string dxf_real_text(double value);

void write_dxf_line(std::FILE* file, const char* layer, double x1, double y1, double z1, double x2,
                    double y2, double z2);

// The alignment point is the insertion point; rotation in degrees.
void write_dxf_text(std::FILE* file, const char* layer, double x, double y, double z, double rotation,
                    const char* text, double height, double width_factor, int32_t horizontal,
                    int32_t vertical);

// A non-zero fill adds a handle and a solid HATCH, which only an R2000 file may hold: the framing
// below is R12, so every caller passes 0.
void write_dxf_circle(std::FILE* file, const char* layer, double cx, double cy, double cz, double thickness,
                      double radius, int32_t fill, int32_t handle);

// flags 1 closes the polyline; the one width is its thickness and both default widths. Vertices
// carry no Z. n of 0 or less writes the header and SEQEND only.
void write_dxf_polyline(std::FILE* file, const char* layer, int32_t n, int32_t flags, double width,
                        const double* x, const double* y);

// Writes a BLOCK named `block` on `layer` whose entities are those of the ENTITIES section of
// `source` in the data folder, scaled about the origin: only entity types, layer (replaced by the
// block's), points and sizes are kept. *height and *width become the extent of the copied points
// and sizes (the origin included), 1 until then. The block is always closed with ENDBLK, so the
// drawing stays readable; 0 when the source is missing or is no DXF file (the user is told), 1
// when the block was copied.
int32_t write_dxf_block_from_file(std::FILE* file, const char* layer, const char* block, const char* source,
                                  double scale, double* height, double* width);

// Section framing: 0 SECTION, 2 name ... 0 ENDSEC, and 0 EOF after the last section.
void write_dxf_section_start(std::FILE* file, const char* name);
void write_dxf_section_end(std::FILE* file);
void write_dxf_eof(std::FILE* file);

// A drawing written beside its path and put in place only when the whole file was written, so a
// failed export leaves no half file (and an older drawing of that name untouched).
class dxf_output {
public:
    explicit dxf_output(const char* path);
    ~dxf_output();
    dxf_output(const dxf_output&) = delete;
    dxf_output& operator=(const dxf_output&) = delete;

    // Null when the temporary file could not be made.
    std::FILE* file() const { return file_; }
    // Closes the file and renames it to the path; false (and no file) when a write failed.
    bool commit();

private:
    std::string path_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
};
