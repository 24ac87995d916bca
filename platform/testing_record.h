// Test kit: a device context that records what is drawn on it, so that a test checks a report
// block by the texts it wrote (with position, font and colour), the lines it drew and the areas it
// filled. Recording rides on an ordinary DC (a memory DC, or a printer DC): the pixels or the PDF
// are drawn as usual beside the record. Positions are the logical coordinates of the calls.
#pragma once

#include "platform/gdi.h"

#include <memory>
#include <string>
#include <vector>

struct plat_text_run {
    int x = 0, y = 0;      // the reference point passed to TextOut / ExtTextOut
    std::string text;
    std::string face;      // of the selected font
    int height = 0;        // lfHeight of the selected font, as created
    int weight = 0;
    bool italic = false;
    COLORREF colour = 0;   // text colour
    int bk_mode = 0;       // TRANSPARENT or OPAQUE
};

struct plat_line_run {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    COLORREF colour = 0;   // pen colour
};

enum class plat_fill_kind { rectangle, ellipse, polygon, fill_rect };
struct plat_fill_run {
    plat_fill_kind kind = plat_fill_kind::rectangle;
    RECT box{};            // bounding box (logical)
    COLORREF colour = 0;   // brush colour (CLR_INVALID for a hollow or patterned brush)
};

struct plat_dc_record {
    std::vector<plat_text_run> texts;
    std::vector<plat_line_run> lines;  // each segment of LineTo, Polyline and PolylineTo
    std::vector<plat_fill_run> fills;

    // The first run whose text is exactly `text`, or null.
    const plat_text_run* find(const std::string& text) const;
    // The first run whose text starts with `prefix`, or null.
    const plat_text_run* find_prefix(const std::string& prefix) const;
    // Every run's text in drawing order.
    std::vector<std::string> text_list() const;
};

// Starts recording on `dc` (a fresh record each call) and returns the record, which keeps
// filling while the DC lives. Null for a stale handle.
std::shared_ptr<const plat_dc_record> plat_record_dc(HDC dc);

// A recording memory DC with a white 24-bit bitmap of the given size selected; delete it with
// plat_delete_recording_dc.
struct plat_recording_dc {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old_bitmap = nullptr;
    std::shared_ptr<const plat_dc_record> record;
};
plat_recording_dc plat_create_recording_dc(int width, int height);
void plat_delete_recording_dc(plat_recording_dc& recording);
