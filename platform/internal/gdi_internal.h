// What the drawing modules share: the object table behind GDI handles, the records of pens,
// brushes, fonts, bitmaps and device contexts, and the pixel path every drawing call goes through.
#pragma once

#include "platform/gdi.h"

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Object table. A handle is a slot index plus a generation, so a stale handle never reaches a
// reused slot. An object counts the device-context states it is selected into (current and
// saved); such an object cannot be deleted.
struct gdi_object {
    explicit gdi_object(DWORD object_type) : type(object_type) {}
    virtual ~gdi_object() = default;
    DWORD type;
    bool stock = false;
    int selections = 0;
};

HGDIOBJ gdi_insert(std::unique_ptr<gdi_object> object);
gdi_object* gdi_find(HGDIOBJ handle);
void gdi_erase(HGDIOBJ handle);

template <class T>
T* gdi_find_as(HGDIOBJ handle, DWORD type)
{
    gdi_object* object = gdi_find(handle);
    return object && object->type == type ? static_cast<T*>(object) : nullptr;
}

// The screen size of the window manager's virtual screen, and the error code.
int gdi_screen_width();
int gdi_screen_height();
// Bits per pixel a display DC reports (32 unless a test sets another depth).
int gdi_screen_depth();
void gdi_set_last_error(DWORD code);

// ---------------------------------------------------------------------------------------------
// Records.
struct gdi_pen : gdi_object {
    gdi_pen() : gdi_object(OBJ_PEN) {}
    LOGPEN log{};
};

struct gdi_brush : gdi_object {
    gdi_brush() : gdi_object(OBJ_BRUSH) {}
    LOGBRUSH log{};
    // Pattern brushes keep a copy of their bitmap's pixels (rows top-down). A monochrome
    // pattern paints its black in the text colour and its white in the background colour.
    std::vector<uint32_t> pattern;
    int pattern_width = 0;
    int pattern_height = 0;
    bool pattern_monochrome = false;
};

struct gdi_palette : gdi_object {
    gdi_palette() : gdi_object(OBJ_PAL) {}
    std::vector<PALETTEENTRY> entries;
};

struct font_instance;  // the resolved Pango font and its metrics (gdi_text.cpp)

struct gdi_font : gdi_object {
    gdi_font() : gdi_object(OBJ_FONT) {}
    LOGFONT log{};
    std::shared_ptr<font_instance> instance;  // made on first use
};

// Every bitmap draws into a 32-bit Cairo image (RGB24: native-endian 0x00RRGGBB, the byte order
// of a 32-bit DIB). A 32-bit DIB section's bits are that image itself (a negative stride for a
// bottom-up DIB). Other depths keep the program's bits in their own format beside the image,
// with a shadow of what was last exchanged: drawing writes the pixels it touched into the bits,
// and reading the image first takes in the pixels the program changed in the bits.
struct gdi_bitmap : gdi_object {
    gdi_bitmap() : gdi_object(OBJ_BITMAP) {}
    ~gdi_bitmap() override;
    int width = 0;
    int height = 0;
    int bits_pixel = 32;  // as GetObject reports it: 1 for monochrome, else 32 or the DIB's depth
    cairo_surface_t* surface = nullptr;
    SIZE dimension{};

    bool dib = false;
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> colours;
    std::vector<uint8_t> bits_store;
    uint8_t* bits = nullptr;  // first byte as the program sees it (the bottom row when bottom-up)
    int dib_stride = 0;
    bool top_down = false;
    bool separate_bits = false;  // the DIB's depth differs from the image's
    std::vector<uint8_t> shadow;
    std::unordered_map<uint32_t, uint8_t> nearest_index;  // colour to palette entry, as found
};

// Bring the image up to date with what the program wrote in a DIB section's bits (a no-op for
// other bitmaps); `area` is in bitmap pixels.
void bitmap_take_program_writes(gdi_bitmap& bitmap, const RECT& area);
// Write image rows [y0, y1) between columns first[y-y0]..last[y-y0] into the bits.
void bitmap_publish_rows(gdi_bitmap& bitmap, int y0, const std::vector<int>& first, const std::vector<int>& last);
// A device-dependent bitmap: 1 (monochrome, white where drawn white) or 32 bits per pixel.
std::unique_ptr<gdi_bitmap> bitmap_create(int width, int height, int bits_pixel);
// The 1x1 monochrome bitmap a fresh memory DC holds.
HBITMAP stock_bitmap();

// ---------------------------------------------------------------------------------------------
// Regions (gdi_region.cpp): exact sets of pixels as bands of rows. Each band holds rows
// [top, bottom) that share one list of half-open spans x0, x1, x0, x1 ... sorted, disjoint and
// not touching; bands are sorted, disjoint, and two touching bands never hold the same spans.
// This form is canonical, so equal regions compare equal field by field.
struct region_band {
    int top = 0;
    int bottom = 0;
    std::vector<int> spans;
    bool operator==(const region_band&) const = default;
};

struct region_shape {
    std::vector<region_band> bands;
    bool operator==(const region_shape&) const = default;
};

struct gdi_region : gdi_object {
    gdi_region() : gdi_object(OBJ_REGION) {}
    region_shape shape;
};

gdi_region* region_find(HRGN region);
region_shape region_rect(const RECT& rect);  // empty when the rectangle is
region_shape region_combine(const region_shape& a, const region_shape& b, int mode);  // RGN_*
RECT region_box(const region_shape& shape);  // all zero when empty
int region_complexity(const region_shape& shape);  // NULLREGION, SIMPLEREGION, COMPLEXREGION
bool region_contains(const region_shape& shape, int x, int y);
void region_offset(region_shape& shape, int dx, int dy);
const region_band* region_band_at(const region_shape& shape, int y);  // nullptr outside

// Rows made one at a time, top to bottom, into a region.
class region_builder {
public:
    // Inclusive runs of row y, sorted; runs that overlap or touch are joined.
    void add_run(int y, int x0, int x1);
    region_shape finish();

private:
    void close_row();
    region_shape shape_;
    int row_ = 0;
    bool open_ = false;
    std::vector<int> spans_;
};

// Polygon interiors: the pixels whose centres lie inside the rings under the fill mode
// (ALTERNATE or WINDING), a centre on a left or top edge counting as inside. `run` gets
// inclusive, sorted, disjoint runs for rows y_from..y_to-1 (device coordinates).
struct point_d {
    double x = 0;
    double y = 0;
};
void polygon_runs(const std::vector<std::vector<point_d>>& rings, int fill_mode, int y_from, int y_to,
                  const std::function<void(int y, int x0, int x1)>& run);
// The rows of a box with corners rounded by an ellipse of corner_w x corner_h (the pixels
// Ellipse and RoundRect light, outline included), row i being box.top + i; first > last when
// a row is empty (gdi_draw.cpp).
std::vector<std::pair<int, int>> rounded_box_runs(const RECT& box, int corner_w, int corner_h);

// ---------------------------------------------------------------------------------------------
// Device contexts.
enum class dc_kind { window, memory, display, printer };

struct printer_dc;
struct plat_dc_record;

// What SaveDC keeps.
struct dc_state {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    COLORREF text_colour = 0x000000;
    COLORREF bk_colour = 0xFFFFFF;
    COLORREF dc_brush_colour = 0xFFFFFF;
    COLORREF dc_pen_colour = 0x000000;
    int bk_mode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int poly_fill_mode = ALTERNATE;
    int arc_direction = AD_COUNTERCLOCKWISE;
    int stretch_mode = BLACKONWHITE;
    int map_mode = MM_TEXT;
    UINT text_align = TA_TOP | TA_LEFT;
    POINT window_org{};
    POINT viewport_org{};
    POINT position{};
    bool clipped = false;
    RECT clip{};  // device coordinates: the box of clip_region
    std::shared_ptr<const region_shape> clip_region;  // device coordinates; set with dc_set_clip
    SIZE window_ext{1, 1};
    SIZE viewport_ext{1, 1};
    POINT brush_org{};  // device coordinates
};

struct gdi_dc : gdi_object {
    explicit gdi_dc(dc_kind dc_kind_) : gdi_object(dc_kind_ == dc_kind::memory ? OBJ_MEMDC : OBJ_DC), kind(dc_kind_) {}
    ~gdi_dc() override;
    dc_kind kind;
    HWND window = nullptr;
    cairo_surface_t* window_surface = nullptr;
    POINT origin{};     // surface pixel of device (0,0)
    RECT window_clip{};  // surface pixels
    dc_state state;
    std::vector<dc_state> saved;
    std::shared_ptr<printer_dc> printer;  // a printer DC's printer and document (print.cpp)
    std::shared_ptr<plat_dc_record> recording;  // set by the test kit (testing_record.cpp)
};

// What the test kit's recording DC keeps (testing_record.cpp); each does nothing unless the DC
// records. Positions are logical.
void record_text(gdi_dc& dc, int x, int y, std::string_view text);
void record_line(gdi_dc& dc, POINT from, POINT to);
void record_fill(gdi_dc& dc, int kind, const RECT& box, COLORREF colour);

gdi_dc* dc_find(HDC dc);
gdi_bitmap* dc_bitmap(const gdi_dc& dc);  // the bitmap a memory DC draws into
// Device size: the bitmap of a memory DC, the clip of a window DC, the screen otherwise.
SIZE dc_device_size(const gdi_dc& dc);

// The one logical-to-device mapping (gdi_mapping.cpp): origins and extents, rounded to the
// nearest pixel as the original does.
POINT dc_to_device(const gdi_dc& dc, int x, int y);
POINT dc_to_logical(const gdi_dc& dc, int x, int y);
// A length along x (pen widths, advances) scaled by the size of the x scale; the sign is kept.
int dc_length_to_device(const gdi_dc& dc, int length);
int dc_height_to_device(const gdi_dc& dc, int length);  // the same along y
RECT dc_rect_to_device(const gdi_dc& dc, const RECT& rect);
// Unrounded: device units per logical unit (signed), and a logical point in device space.
void dc_scale(const gdi_dc& dc, double* x, double* y);
void dc_to_device_exact(const gdi_dc& dc, double x, double y, double* device_x, double* device_y);

// The clip of a DC (gdi_clip.cpp): null removes it. Keeps `clipped` and `clip` in step.
void dc_set_clip(gdi_dc& dc, std::shared_ptr<const region_shape> region);

gdi_pen* dc_pen(const gdi_dc& dc);
gdi_brush* dc_brush(const gdi_dc& dc);
gdi_font* dc_font(const gdi_dc& dc);
// The colour a pen or brush draws with (DC_PEN and DC_BRUSH take the DC's colour).
COLORREF pen_colour(const gdi_dc& dc, const gdi_pen& pen);
COLORREF brush_colour(const gdi_dc& dc, const gdi_brush& brush);
// True when the brush is not one plain colour: callers that paint a single colour draw nothing
// for it; brush_paint_of (below) paints every kind.
bool brush_paints_nothing(const gdi_brush& brush);

// ---------------------------------------------------------------------------------------------
// Pixels. Surface pixels are 0x00RRGGBB words; COLORREF is 0x00BBGGRR.
inline uint32_t pixel_of(COLORREF colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

inline COLORREF colour_of(uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}

// The binary raster operation (R2_*) of pen P and destination D, bit by bit.
uint32_t rop2_apply(int rop2, uint32_t pen, uint32_t dest);
// The ternary raster operation (the truth-table byte of a BitBlt code) of P, S and D.
uint32_t rop3_apply(DWORD rop, uint32_t pattern, uint32_t source, uint32_t dest);

// One drawing call's access to a DC's pixels, in device coordinates, clipped to the DC. Opening
// it on a DIB section whose bits the program may have written brings those writes in (only when
// the call reads the destination); closing it writes what the call touched back into the bits.
class canvas {
public:
    // Calls whose raster operation reads the destination bring in program writes for the clip box.
    explicit canvas(gdi_dc& dc);
    ~canvas();
    canvas(const canvas&) = delete;
    canvas& operator=(const canvas&) = delete;

    bool drawable() const { return data_ != nullptr; }
    // Pixels x0..x1 inclusive of row y, combined with the DC's raster operation.
    void span(int y, int x0, int x1, uint32_t pixel);
    void span_rop(int y, int x0, int x1, uint32_t pixel, int rop2);
    void dot(int x, int y, uint32_t pixel) { span(y, x, x, pixel); }
    bool inside(int x, int y) const;
    uint32_t get(int x, int y) const;  // device coordinates, clipped to the surface only; 0 outside
    // Before reading pixels of `area` (device coordinates): take in the program's DIB writes.
    void read_area(const RECT& area);
    RECT surface_box() const;  // the whole surface in device coordinates
    // Direct access for block transfers: the word of device pixel (x, y), and clip box. Under a
    // clip region that is not one rectangle, the first call keeps the pixels of the clip box
    // outside the region and closing the canvas puts them back; take in program writes
    // (read_area) before the first call.
    uint32_t* row(int y) const;
    const RECT& clip() const { return clip_; }  // device coordinates
    int origin_x() const { return origin_.x; }
    int origin_y() const { return origin_.y; }
    void touched(int y, int x0, int x1);  // device coordinates, already clipped
    // A Cairo context on the surface, translated so that user space is device space and clipped.
    cairo_t* cairo();
    void end_cairo();
    bool monochrome() const { return monochrome_; }
    uint32_t alpha() const { return alpha_; }  // the top byte every written word carries
    gdi_bitmap* bitmap() const { return bitmap_; }
    cairo_surface_t* surface() const { return surface_; }

private:
    struct kept_run {
        int y = 0;
        int x0 = 0;
        std::vector<uint32_t> words;
    };
    uint32_t* pixels(int y) const;
    void write_span(int y, int x0, int x1, uint32_t pixel, int rop2);
    void keep_outside_region() const;
    void restore_outside_region();

    gdi_dc& dc_;
    std::shared_ptr<const region_shape> region_;  // set when the clip is not one rectangle
    mutable bool kept_ = false;
    mutable std::vector<kept_run> outside_;
    gdi_bitmap* bitmap_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    uint8_t* data_ = nullptr;
    int stride_ = 0;
    POINT origin_{};
    RECT clip_{};  // device coordinates
    bool monochrome_ = false;
    uint32_t alpha_ = 0;
    cairo_t* cairo_ = nullptr;
    // Rows touched, for writing back into separate DIB bits.
    int touched_y0_ = 0;
    std::vector<int> first_;
    std::vector<int> last_;
};

// Cairo renders a shape into an A8 mask without antialiasing; each covered run becomes a span.
// `build` adds the path in device coordinates; `stroke_width` 0 fills with `fill_rule`.
struct shape_mask_style {
    double stroke_width = 0;
    cairo_fill_rule_t fill_rule = CAIRO_FILL_RULE_EVEN_ODD;
};
template <class F>
void canvas_paint_cairo_shape(canvas& target, const RECT& bounds, const shape_mask_style& style, uint32_t pixel, F build);
void canvas_paint_mask(canvas& target, cairo_surface_t* mask, int left, int top, uint32_t pixel);

template <class F>
void canvas_paint_cairo_shape(canvas& target, const RECT& bounds, const shape_mask_style& style, uint32_t pixel, F build)
{
    RECT box = bounds;
    const RECT& clip = target.clip();
    if (box.left < clip.left) box.left = clip.left;
    if (box.top < clip.top) box.top = clip.top;
    if (box.right > clip.right) box.right = clip.right;
    if (box.bottom > clip.bottom) box.bottom = clip.bottom;
    if (box.right <= box.left || box.bottom <= box.top)
        return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, box.right - box.left, box.bottom - box.top);
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, -box.left, -box.top);
    build(cr);
    if (style.stroke_width > 0) {
        cairo_set_line_width(cr, style.stroke_width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_set_fill_rule(cr, style.fill_rule);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    canvas_paint_mask(target, mask, box.left, box.top, pixel);
    cairo_surface_destroy(mask);
}

// Text (gdi_text.cpp): forget cached Pango state when a font is deleted.
void font_release(gdi_font& font);
// The characters a font shows for Windows-1252 bytes, as UTF-8: the Symbol face's bytes are
// Greek letters and mathematical signs, Wingdings' bytes its boxes and checks.
std::string face_text_utf8(const LOGFONT& font, std::string_view bytes);

// ---------------------------------------------------------------------------------------------
// Brushes as they paint device pixels (gdi_brush_fill.cpp): a solid colour, or a tile (8x8
// hatches, pattern bitmaps) repeated from the DC's brush origin. Hatch gaps take the background
// colour in OPAQUE mode and are left alone in TRANSPARENT mode.
struct brush_paint {
    bool visible = false;
    bool solid = true;
    uint32_t pixel = 0;
    int width = 1;
    int height = 1;
    std::vector<uint32_t> tile;
    std::vector<uint8_t> covers;  // 0 where the tile leaves the destination alone
    POINT origin{};

    uint32_t at(int x, int y) const;
    bool paints(int x, int y) const;
};

brush_paint brush_paint_of(const gdi_dc& dc, const gdi_brush* brush);
// Pixels x0..x1 of row y with the brush, through the DC's raster operation.
void brush_span(canvas& target, const brush_paint& paint, int y, int x0, int x1);

// ---------------------------------------------------------------------------------------------
// Printer DCs (print.cpp) draw vectors on their document's current page (gdi_vector.cpp) instead
// of pixels: each drawing call branches to these at its top, with logical coordinates that go
// through dc_to_device. Device (0,0) is the corner of the printable area.
typedef struct _PangoLayout PangoLayout;

HDC printer_create_dc(LPCSTR device, const void* devmode);
int printer_device_caps(const gdi_dc& dc, int index);
SIZE printer_printable_size(const gdi_dc& dc);
// The open page's Cairo context in points, or null between pages.
cairo_t* printer_page(const gdi_dc& dc);
POINT printer_offset(const gdi_dc& dc);  // device pixels from the sheet's corner
double printer_dpi(const gdi_dc& dc);

enum class vector_figure { rectangle, rounded, ellipse, arc, chord, pie };

BOOL vector_line_to(gdi_dc& dc, int x, int y);
BOOL vector_polyline(gdi_dc& dc, const POINT* points, size_t count);
BOOL vector_polyline_to(gdi_dc& dc, const POINT* points, size_t count);
BOOL vector_poly_polyline(gdi_dc& dc, const POINT* points, const DWORD* counts, DWORD polylines);
BOOL vector_polygons(gdi_dc& dc, const POINT* points, const INT* counts, int polygons);
// `corner` is RoundRect's ellipse size; `ends` the start and end points of arc figures.
BOOL vector_figure_draw(gdi_dc& dc, vector_figure figure, const RECT& logical, SIZE corner, const POINT* ends);
BOOL vector_set_pixel(gdi_dc& dc, int x, int y, COLORREF colour);
// Device coordinates: a rectangle filled with a colour, a brush, or an image stretched over it,
// mirrored as asked (`image` is RGB24, or ARGB32 transparent where nothing is to be drawn).
void vector_fill_device_rect(gdi_dc& dc, const RECT& device, COLORREF colour);
void vector_brush_device_rect(gdi_dc& dc, const RECT& device, const gdi_brush& brush);
void vector_image(gdi_dc& dc, cairo_surface_t* image, const RECT& device, bool mirror_x, bool mirror_y);
// A run of text laid out by Pango, its top-left corner at (left, top) in device pixels, turned
// by `angle` (radians, counter-clockwise on the page) about that corner; `clip` in device pixels
// or null; opaque runs fill their box with the background colour first.
void vector_text(gdi_dc& dc, PangoLayout* layout, double left, double top, double width, const TEXTMETRIC& metrics,
                 const RECT* clip, bool opaque,
                 double angle = 0);
// GDI+ fills: polygons in device points filled with a Cairo source (translucent colours and
// hatches blend as on paper), within the graphics' own clip (device coordinates) when it has one.
void vector_fill_polygons(gdi_dc& dc, const std::vector<std::vector<POINT>>& rings, bool winding, cairo_pattern_t* source,
                          bool antialias, const region_shape* clip);

// ---------------------------------------------------------------------------------------------
// Packed DIBs (dib_file.cpp): the header, colour table and bits of a DIB read as image words
// (0x00RRGGBB), and image words written as a DIB of a chosen depth.
struct dib_view {
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> colours;
    const uint8_t* bits = nullptr;  // the first stored row
    int width = 0;
    int height = 0;
    bool top_down = false;
    int stride = 0;
    DWORD masks[3] = {0x7C00, 0x03E0, 0x001F};  // 16- and 32-bit BI_BITFIELDS
    uint32_t pixel(int x, int y) const;  // y counted from the top
};
// Checks the header (BI_RGB or BI_BITFIELDS, depths 1/4/8/16/24/32) and that `bits_size` bytes
// hold the rows (unchecked when bits_size is 0); false with nothing filled otherwise.
bool dib_read(const BITMAPINFO* info, const void* bits, size_t bits_size, dib_view* view);
// A packed DIB (header, colour table, bits) from its bytes.
bool dib_read_packed(const uint8_t* data, size_t size, dib_view* view);
int dib_stride(int width, int bits_pixel);
// Rows of image words (top-down) as DIB bits of `bits_pixel` (bottom-up, as stored in files);
// depths of 8 and less take the nearest colour of `colours`.
std::vector<uint8_t> dib_encode(const uint32_t* pixels, int width, int height, int bits_pixel,
                                const std::vector<RGBQUAD>& colours, bool top_down);
// The default colour table for a depth (black and white; the 16 VGA colours; a 6x6x6 cube).
std::vector<RGBQUAD> dib_default_colours(int bits_pixel);
// A bitmap's pixels (a DIB section's bits as the program last wrote them count), top-down rows.
std::vector<uint32_t> bitmap_pixels(gdi_bitmap& bitmap);
// A packed DIB of a bitmap at its own depth (24 bits for device-dependent bitmaps).
std::vector<uint8_t> bitmap_packed_dib(gdi_bitmap& bitmap);
// A DIB section holding a DIB's pixels at the DIB's depth.
HBITMAP dib_create_section(const dib_view& view);
// LoadImage(LR_LOADFROMFILE) of a .bmp file or a packed DIB: a DIB section of the file's depth
// with LR_CREATEDIBSECTION, else a 32-bit bitmap; other sizes than the file's are resampled.
// LR_LOADTRANSPARENT turns the palette entry of the first stored pixel into the window colour.
HBITMAP dib_load_file(LPCSTR path, int width, int height, UINT flags);
