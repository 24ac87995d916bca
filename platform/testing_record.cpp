// The recording device context of the test kit.
#include "platform/testing_record.h"
#include "platform/internal/gdi_internal.h"
#include "platform/paint.h"

#include <algorithm>

const plat_text_run* plat_dc_record::find(const std::string& text) const
{
    for (const plat_text_run& run : texts)
        if (run.text == text)
            return &run;
    return nullptr;
}

const plat_text_run* plat_dc_record::find_prefix(const std::string& prefix) const
{
    for (const plat_text_run& run : texts)
        if (run.text.compare(0, prefix.size(), prefix) == 0)
            return &run;
    return nullptr;
}

std::vector<std::string> plat_dc_record::text_list() const
{
    std::vector<std::string> list;
    for (const plat_text_run& run : texts)
        list.push_back(run.text);
    return list;
}

void record_text(gdi_dc& dc, int x, int y, std::string_view text)
{
    if (!dc.recording)
        return;
    plat_text_run run;
    run.x = x;
    run.y = y;
    run.text.assign(text);
    if (gdi_font* font = dc_font(dc)) {
        run.face = font->log.lfFaceName;
        run.height = font->log.lfHeight;
        run.weight = font->log.lfWeight;
        run.italic = font->log.lfItalic != 0;
    }
    run.colour = dc.state.text_colour;
    run.bk_mode = dc.state.bk_mode;
    dc.recording->texts.push_back(std::move(run));
}

void record_line(gdi_dc& dc, POINT from, POINT to)
{
    if (!dc.recording)
        return;
    gdi_pen* pen = dc_pen(dc);
    dc.recording->lines.push_back(plat_line_run{from.x, from.y, to.x, to.y, pen ? pen_colour(dc, *pen) : CLR_INVALID});
}

void record_fill(gdi_dc& dc, int kind, const RECT& box, COLORREF colour)
{
    if (!dc.recording)
        return;
    RECT normal{std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
                std::max(box.top, box.bottom)};
    dc.recording->fills.push_back(plat_fill_run{static_cast<plat_fill_kind>(kind), normal, colour});
}

std::shared_ptr<const plat_dc_record> plat_record_dc(HDC handle)
{
    gdi_dc* dc = dc_find(handle);
    if (!dc)
        return nullptr;
    dc->recording = std::make_shared<plat_dc_record>();
    return dc->recording;
}

plat_recording_dc plat_create_recording_dc(int width, int height)
{
    plat_recording_dc result;
    HDC screen = GetDC(nullptr);
    result.dc = CreateCompatibleDC(screen);
    result.bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    result.old_bitmap = SelectObject(result.dc, result.bitmap);
    RECT all{0, 0, width, height};
    FillRect(result.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    result.record = plat_record_dc(result.dc);
    return result;
}

void plat_delete_recording_dc(plat_recording_dc& recording)
{
    if (recording.dc) {
        SelectObject(recording.dc, recording.old_bitmap);
        DeleteDC(recording.dc);
    }
    if (recording.bitmap)
        DeleteObject(recording.bitmap);
    recording.dc = nullptr;
    recording.bitmap = nullptr;
}
