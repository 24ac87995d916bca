// GDI objects: the handle table, stock objects, pens, brushes, fonts, selection into device
// contexts, deletion and GetObject, and the system colours.
#include "platform/internal/gdi_internal.h"
#include "platform/memory.h"
#include "platform/system.h"
#include "platform/window.h"

#include <cstring>

int gdi_screen_width()
{
    return GetSystemMetrics(SM_CXSCREEN);
}

int gdi_screen_height()
{
    return GetSystemMetrics(SM_CYSCREEN);
}

void gdi_set_last_error(DWORD code)
{
    SetLastError(code);
}

// ---------------------------------------------------------------------------------------------
// Handle table. Slots 1..22 hold the stock objects (stock index + 1) and the default bitmap.
namespace {

struct slot {
    uint16_t generation = 1;
    std::unique_ptr<gdi_object> object;
};

constexpr int stock_count = 20;
constexpr int default_bitmap_slot = stock_count + 1;
constexpr int first_free_slot = default_bitmap_slot + 1;
constexpr int max_slots = 0xFFFF;

HGDIOBJ handle_of(uint32_t index, uint16_t generation)
{
    return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>((uint32_t(generation) << 16) | index));
}

std::unique_ptr<gdi_object> make_pen(UINT style, int width, COLORREF colour)
{
    auto pen = std::make_unique<gdi_pen>();
    pen->log.lopnStyle = style;
    pen->log.lopnWidth.x = width;
    pen->log.lopnColor = colour;
    return pen;
}

std::unique_ptr<gdi_object> make_brush(UINT style, COLORREF colour, ULONG_PTR hatch = 0)
{
    auto brush = std::make_unique<gdi_brush>();
    brush->log.lbStyle = style;
    brush->log.lbColor = colour;
    brush->log.lbHatch = hatch;
    return brush;
}

std::unique_ptr<gdi_object> make_font(int height, int width, int weight, BYTE charset, BYTE pitch_family, const char* face)
{
    auto font = std::make_unique<gdi_font>();
    font->log.lfHeight = height;
    font->log.lfWidth = width;
    font->log.lfWeight = weight;
    font->log.lfCharSet = charset;
    font->log.lfPitchAndFamily = pitch_family;
    std::strncpy(font->log.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// The stock objects with the classic system's values.
std::unique_ptr<gdi_object> make_stock(int index)
{
    switch (index) {
    case WHITE_BRUSH: return make_brush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return make_brush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return make_brush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return make_brush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return make_brush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return make_brush(BS_NULL, 0);
    case WHITE_PEN: return make_pen(PS_SOLID, 0, RGB(255, 255, 255));
    case BLACK_PEN: return make_pen(PS_SOLID, 0, RGB(0, 0, 0));
    case NULL_PEN: return make_pen(PS_NULL, 0, 0);
    case OEM_FIXED_FONT: return make_font(12, 8, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal");
    case ANSI_FIXED_FONT: return make_font(12, 9, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier");
    case ANSI_VAR_FONT: return make_font(12, 9, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return make_font(16, 7, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System");
    case DEFAULT_PALETTE: {
        auto palette = std::make_unique<gdi_palette>();
        static const BYTE system_colours[20][3] = {
            {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128}, {0, 128, 128},
            {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
            {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {0, 0, 255}, {255, 0, 255},
            {0, 255, 255}, {255, 255, 255}};
        for (const auto& c : system_colours)
            palette->entries.push_back({c[0], c[1], c[2], 0});
        return palette;
    }
    case SYSTEM_FIXED_FONT: return make_font(15, 8, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys");
    case DEFAULT_GUI_FONT: return make_font(-11, 0, FW_NORMAL, DEFAULT_CHARSET, DEFAULT_PITCH, "MS Shell Dlg");
    case DC_BRUSH: return make_brush(BS_SOLID, RGB(255, 255, 255));
    case DC_PEN: return make_pen(PS_SOLID, 0, RGB(0, 0, 0));
    }
    return nullptr;  // index 9 is not used
}

std::vector<slot> make_table()
{
    std::vector<slot> table(first_free_slot);
    for (int index = 0; index < stock_count; ++index) {
        table[index + 1].object = make_stock(index);
        if (table[index + 1].object)
            table[index + 1].object->stock = true;
    }
    auto bitmap = bitmap_create(1, 1, 1);
    bitmap->stock = true;
    table[default_bitmap_slot].object = std::move(bitmap);
    return table;
}

// Never destroyed: objects still alive at exit look the table up from their destructors.
std::vector<slot>& table()
{
    static std::vector<slot>* slots = new std::vector<slot>(make_table());
    return *slots;
}

std::vector<uint32_t>& free_slots()
{
    static std::vector<uint32_t>* list = new std::vector<uint32_t>;
    return *list;
}

bool is_dc_handle(HGDIOBJ handle)
{
    gdi_object* object = gdi_find(handle);
    return object && (object->type == OBJ_DC || object->type == OBJ_MEMDC);
}

} // namespace

HGDIOBJ gdi_insert(std::unique_ptr<gdi_object> object)
{
    std::vector<slot>& slots = table();
    uint32_t index;
    if (!free_slots().empty()) {
        index = free_slots().back();
        free_slots().pop_back();
    } else {
        if (slots.size() >= max_slots) {
            gdi_set_last_error(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = std::move(object);
    return handle_of(index, slots[index].generation);
}

gdi_object* gdi_find(HGDIOBJ handle)
{
    uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    if (value == 0 || value > 0xFFFFFFFFu)
        return nullptr;
    std::vector<slot>& slots = table();
    uint32_t index = value & 0xFFFF;
    uint16_t generation = static_cast<uint16_t>(value >> 16);
    if (index == 0 || index >= slots.size() || slots[index].generation != generation)
        return nullptr;
    return slots[index].object.get();
}

void gdi_erase(HGDIOBJ handle)
{
    if (!gdi_find(handle))
        return;
    uint32_t index = reinterpret_cast<uintptr_t>(handle) & 0xFFFF;
    slot& entry = table()[index];
    std::unique_ptr<gdi_object> object = std::move(entry.object);
    entry.generation = static_cast<uint16_t>(entry.generation == 0x7FFF ? 1 : entry.generation + 1);
    free_slots().push_back(index);
    // Destroyed after the slot is free, so a destructor that looks handles up sees it gone.
    object.reset();
}

HBITMAP stock_bitmap()
{
    table();
    return static_cast<HBITMAP>(handle_of(default_bitmap_slot, 1));
}

HGDIOBJ GetStockObject(int index)
{
    if (index < 0 || index >= stock_count)
        return nullptr;
    std::vector<slot>& slots = table();
    return slots[index + 1].object ? handle_of(index + 1, 1) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pens and brushes.
HPEN CreatePen(int style, int width, COLORREF colour)
{
    if ((style & PS_STYLE_MASK) > PS_INSIDEFRAME)
        return nullptr;
    return static_cast<HPEN>(gdi_insert(make_pen(static_cast<UINT>(style), width < 0 ? 0 : width, colour & 0xFFFFFF)));
}

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    return pen ? CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    return static_cast<HBRUSH>(gdi_insert(make_brush(BS_SOLID, colour & 0xFFFFFF)));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF colour)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return nullptr;
    return static_cast<HBRUSH>(gdi_insert(make_brush(BS_HATCHED, colour & 0xFFFFFF, static_cast<ULONG_PTR>(hatch))));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return nullptr;
    switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_NULL: return static_cast<HBRUSH>(gdi_insert(make_brush(BS_NULL, 0)));
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    case BS_DIBPATTERNPT: return CreateDIBPatternBrushPt(reinterpret_cast<const void*>(brush->lbHatch), brush->lbColor);
    case BS_DIBPATTERN: {
        // lbHatch is a global memory handle holding the packed DIB.
        HGLOBAL memory = reinterpret_cast<HGLOBAL>(brush->lbHatch);
        const void* dib = GlobalLock(memory);
        HBRUSH made = dib ? CreateDIBPatternBrushPt(dib, brush->lbColor) : nullptr;
        if (dib)
            GlobalUnlock(memory);
        if (gdi_brush* record = gdi_find_as<gdi_brush>(made, OBJ_BRUSH)) {
            record->log.lbStyle = BS_DIBPATTERN;
            record->log.lbHatch = brush->lbHatch;
        }
        return made;
    }
    }
    return nullptr;
}

bool brush_paints_nothing(const gdi_brush& brush)
{
    return brush.log.lbStyle != BS_SOLID;
}

COLORREF pen_colour(const gdi_dc& dc, const gdi_pen& pen)
{
    return &pen == gdi_find(GetStockObject(DC_PEN)) ? dc.state.dc_pen_colour : pen.log.lopnColor;
}

COLORREF brush_colour(const gdi_dc& dc, const gdi_brush& brush)
{
    return &brush == gdi_find(GetStockObject(DC_BRUSH)) ? dc.state.dc_brush_colour : brush.log.lbColor;
}

// ---------------------------------------------------------------------------------------------
// Fonts.
HFONT CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return nullptr;
    auto record = std::make_unique<gdi_font>();
    record->log = *font;
    record->log.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(gdi_insert(std::move(record)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strike_out, DWORD charset, DWORD out_precision,
                 DWORD clip_precision, DWORD quality, DWORD pitch_and_family, LPCSTR face)
{
    LOGFONT log{};
    log.lfHeight = height;
    log.lfWidth = width;
    log.lfEscapement = escapement;
    log.lfOrientation = orientation;
    log.lfWeight = weight;
    log.lfItalic = static_cast<BYTE>(italic);
    log.lfUnderline = static_cast<BYTE>(underline);
    log.lfStrikeOut = static_cast<BYTE>(strike_out);
    log.lfCharSet = static_cast<BYTE>(charset);
    log.lfOutPrecision = static_cast<BYTE>(out_precision);
    log.lfClipPrecision = static_cast<BYTE>(clip_precision);
    log.lfQuality = static_cast<BYTE>(quality);
    log.lfPitchAndFamily = static_cast<BYTE>(pitch_and_family);
    if (face)
        std::strncpy(log.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&log);
}

// ---------------------------------------------------------------------------------------------
// Selection, deletion, queries.
namespace {

HGDIOBJ* selected_slot(dc_state& state, DWORD type)
{
    switch (type) {
    case OBJ_PEN: return reinterpret_cast<HGDIOBJ*>(&state.pen);
    case OBJ_BRUSH: return reinterpret_cast<HGDIOBJ*>(&state.brush);
    case OBJ_FONT: return reinterpret_cast<HGDIOBJ*>(&state.font);
    case OBJ_BITMAP: return reinterpret_cast<HGDIOBJ*>(&state.bitmap);
    case OBJ_PAL: return reinterpret_cast<HGDIOBJ*>(&state.palette);
    }
    return nullptr;
}

// A bitmap is drawn through one memory DC at a time.
bool bitmap_selectable(const gdi_dc& dc, const gdi_bitmap& bitmap)
{
    if (dc.kind != dc_kind::memory)
        return false;
    return bitmap.stock || bitmap.selections == 0;
}

} // namespace

HGDIOBJ SelectObject(HDC dc_handle, HGDIOBJ object_handle)
{
    gdi_dc* dc = dc_find(dc_handle);
    gdi_object* object = gdi_find(object_handle);
    if (!dc || !object)
        return nullptr;
    // Selecting a region selects a copy as the clip and answers with its complexity.
    if (object->type == OBJ_REGION)
        return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(SelectClipRgn(dc_handle, static_cast<HRGN>(object_handle))));
    HGDIOBJ* slot_in_dc = object->type == OBJ_PAL ? nullptr : selected_slot(dc->state, object->type);
    if (!slot_in_dc)
        return nullptr;
    if (object->type == OBJ_BITMAP && *slot_in_dc != object_handle
        && !bitmap_selectable(*dc, *static_cast<gdi_bitmap*>(object)))
        return nullptr;
    HGDIOBJ previous = *slot_in_dc;
    if (previous == object_handle)
        return previous;
    if (gdi_object* old = gdi_find(previous))
        --old->selections;
    ++object->selections;
    *slot_in_dc = object_handle;
    return previous;
}

BOOL DeleteObject(HGDIOBJ handle)
{
    gdi_object* object = gdi_find(handle);
    if (!object || is_dc_handle(handle))
        return FALSE;
    if (object->stock)
        return TRUE;
    if (object->selections > 0)
        return FALSE;
    if (object->type == OBJ_FONT)
        font_release(*static_cast<gdi_font*>(object));
    gdi_erase(handle);
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ handle)
{
    gdi_object* object = gdi_find(handle);
    return object ? object->type : 0;
}

namespace {

int copy_out(const void* record, int record_size, int size, void* buffer)
{
    if (!buffer)
        return record_size;
    if (size < record_size)
        return 0;
    std::memcpy(buffer, record, static_cast<size_t>(record_size));
    return record_size;
}

BITMAP bitmap_record(const gdi_bitmap& bitmap)
{
    BITMAP record{};
    record.bmWidth = bitmap.width;
    record.bmHeight = bitmap.height;
    record.bmPlanes = 1;
    record.bmBitsPixel = static_cast<WORD>(bitmap.bits_pixel);
    if (bitmap.dib) {
        record.bmWidthBytes = ((bitmap.width * bitmap.bits_pixel + 31) / 32) * 4;
        record.bmBits = bitmap.bits;
    } else {
        // Device-dependent bitmaps report rows padded to 16 bits.
        record.bmWidthBytes = ((bitmap.width * bitmap.bits_pixel + 15) / 16) * 2;
    }
    return record;
}

int get_bitmap_object(const gdi_bitmap& bitmap, int size, void* buffer)
{
    BITMAP record = bitmap_record(bitmap);
    if (!bitmap.dib || (buffer && size < static_cast<int>(sizeof(DIBSECTION))))
        return copy_out(&record, sizeof record, size, buffer);
    DIBSECTION section{};
    section.dsBm = record;
    section.dsBmih = bitmap.header;
    section.dsBmih.biHeight = bitmap.top_down ? -bitmap.height : bitmap.height;
    section.dsBmih.biSizeImage = static_cast<DWORD>(record.bmWidthBytes) * static_cast<DWORD>(bitmap.height);
    return copy_out(&section, sizeof section, size, buffer);
}

} // namespace

int GetObject(HGDIOBJ handle, int size, LPVOID buffer)
{
    gdi_object* object = gdi_find(handle);
    if (!object || size < 0)
        return 0;
    switch (object->type) {
    case OBJ_PEN: return copy_out(&static_cast<gdi_pen*>(object)->log, sizeof(LOGPEN), size, buffer);
    case OBJ_BRUSH: return copy_out(&static_cast<gdi_brush*>(object)->log, sizeof(LOGBRUSH), size, buffer);
    case OBJ_FONT: {
        // A font record may be read short, as the original allows.
        const LOGFONT& log = static_cast<gdi_font*>(object)->log;
        if (!buffer)
            return sizeof(LOGFONT);
        int count = size < static_cast<int>(sizeof(LOGFONT)) ? size : static_cast<int>(sizeof(LOGFONT));
        std::memcpy(buffer, &log, static_cast<size_t>(count));
        return count;
    }
    case OBJ_BITMAP: return get_bitmap_object(*static_cast<gdi_bitmap*>(object), size, buffer);
    case OBJ_PAL: {
        WORD count = static_cast<WORD>(static_cast<gdi_palette*>(object)->entries.size());
        return copy_out(&count, sizeof count, size, buffer);
    }
    }
    return 0;
}

HGDIOBJ GetCurrentObject(HDC dc_handle, UINT type)
{
    gdi_dc* dc = dc_find(dc_handle);
    if (!dc)
        return nullptr;
    HGDIOBJ* slot_in_dc = selected_slot(dc->state, type);
    return slot_in_dc ? *slot_in_dc : nullptr;
}

// ---------------------------------------------------------------------------------------------
// System colours: the classic scheme, and one undeletable brush per colour.
namespace {

constexpr int sys_colour_count = 31;

const COLORREF classic_colours[sys_colour_count] = {
    RGB(192, 192, 192), RGB(0, 128, 128), RGB(0, 0, 128), RGB(128, 128, 128), RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 128), RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0), RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0), RGB(192, 192, 192), RGB(0, 0, 0), RGB(255, 255, 225),
    RGB(0, 0, 0), RGB(0, 0, 255), RGB(16, 132, 208), RGB(181, 181, 181), RGB(0, 0, 128),
    RGB(192, 192, 192)};

} // namespace

DWORD GetSysColor(int index)
{
    return index >= 0 && index < sys_colour_count ? classic_colours[index] : 0;
}

HBRUSH GetSysColorBrush(int index)
{
    static HBRUSH brushes[sys_colour_count] = {};
    if (index < 0 || index >= sys_colour_count)
        return nullptr;
    if (!gdi_find_as<gdi_brush>(brushes[index], OBJ_BRUSH)) {
        auto brush = make_brush(BS_SOLID, classic_colours[index]);
        brush->stock = true;
        brushes[index] = static_cast<HBRUSH>(gdi_insert(std::move(brush)));
    }
    return brushes[index];
}
