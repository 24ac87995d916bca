// The recording DC keeps every text run with its position, font and colour, every line segment
// with its pen colour and every filled figure with its brush colour, beside the pixels.
#include "platform/testing_gdi.h"
#include "platform/testing_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

HFONT make_font(const char* face, int height, int weight, BOOL italic)
{
    LOGFONT log{};
    log.lfHeight = height;
    log.lfWeight = weight;
    log.lfItalic = static_cast<BYTE>(italic);
    std::strcpy(log.lfFaceName, face);
    return CreateFontIndirect(&log);
}

TEST(RecordingDc, KeepsTextRunsWithPositionFontAndColour)
{
    plat_recording_dc rec = plat_create_recording_dc(200, 100);
    HFONT heading = make_font("Arial", 14, FW_BOLD, TRUE);
    HFONT label = make_font("Arial", 12, FW_NORMAL, FALSE);
    SetBkMode(rec.dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(rec.dc, heading);
    SetTextColor(rec.dc, RGB(128, 0, 0));
    TextOut(rec.dc, 10, 15, "Beam:xx", 5);
    SelectObject(rec.dc, label);
    SetTextColor(rec.dc, RGB(0, 0, 128));
    RECT box{0, 0, 200, 100};
    ExtTextOut(rec.dc, 65, 30, 0, &box, "B1", 2, nullptr);

    const plat_dc_record& record = *rec.record;
    ASSERT_EQ(record.texts.size(), 2u);
    const plat_text_run& first = record.texts[0];
    EXPECT_EQ(first.text, "Beam:");  // the length passed, not the buffer
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(first.y, 15);
    EXPECT_EQ(first.face, "Arial");
    EXPECT_EQ(first.height, 14);
    EXPECT_EQ(first.weight, FW_BOLD);
    EXPECT_TRUE(first.italic);
    EXPECT_EQ(first.colour, RGB(128, 0, 0));
    EXPECT_EQ(first.bk_mode, TRANSPARENT);
    const plat_text_run* second = record.find("B1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x, 65);
    EXPECT_EQ(second->weight, FW_NORMAL);
    EXPECT_FALSE(second->italic);
    EXPECT_EQ(second->colour, RGB(0, 0, 128));
    EXPECT_EQ(record.find_prefix("Bea"), &record.texts[0]);
    EXPECT_EQ(record.find("nothing"), nullptr);
    EXPECT_EQ(record.text_list(), (std::vector<std::string>{"Beam:", "B1"}));

    // The pixels are drawn as usual beside the record.
    bool inked = false;
    for (int x = 10; x < 60 && !inked; ++x)
        for (int y = 15; y < 30 && !inked; ++y)
            inked = plat_read_pixel(rec.dc, x, y) != RGB(255, 255, 255);
    EXPECT_TRUE(inked);

    SelectObject(rec.dc, old);
    DeleteObject(heading);
    DeleteObject(label);
    plat_delete_recording_dc(rec);
}

TEST(RecordingDc, KeepsLineSegmentsAndFills)
{
    plat_recording_dc rec = plat_create_recording_dc(100, 100);
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HGDIOBJ old_pen = SelectObject(rec.dc, blue);
    MoveToEx(rec.dc, 1, 2, nullptr);
    LineTo(rec.dc, 30, 2);
    LineTo(rec.dc, 30, 40);
    POINT path[3] = {{5, 5}, {6, 7}, {8, 9}};
    Polyline(rec.dc, path, 3);

    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ old_brush = SelectObject(rec.dc, green);
    Rectangle(rec.dc, 50, 60, 10, 20);  // corners in any order: the box is normalised
    Ellipse(rec.dc, 1, 1, 9, 9);
    POINT triangle[3] = {{10, 10}, {20, 30}, {0, 25}};
    Polygon(rec.dc, triangle, 3);
    SelectObject(rec.dc, GetStockObject(NULL_BRUSH));
    Rectangle(rec.dc, 0, 0, 5, 5);
    RECT strip{0, 90, 100, 95};
    FillRect(rec.dc, &strip, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

    const plat_dc_record& record = *rec.record;
    ASSERT_EQ(record.lines.size(), 4u);
    EXPECT_EQ(record.lines[0].x1, 1);
    EXPECT_EQ(record.lines[0].y1, 2);
    EXPECT_EQ(record.lines[0].x2, 30);
    EXPECT_EQ(record.lines[1].y1, 2);
    EXPECT_EQ(record.lines[1].y2, 40);
    EXPECT_EQ(record.lines[3].x1, 6);
    EXPECT_EQ(record.lines[3].y2, 9);
    for (const plat_line_run& line : record.lines)
        EXPECT_EQ(line.colour, RGB(0, 0, 255));

    ASSERT_EQ(record.fills.size(), 5u);
    EXPECT_EQ(record.fills[0].kind, plat_fill_kind::rectangle);
    EXPECT_EQ(record.fills[0].box.left, 10);
    EXPECT_EQ(record.fills[0].box.top, 20);
    EXPECT_EQ(record.fills[0].box.right, 50);
    EXPECT_EQ(record.fills[0].box.bottom, 60);
    EXPECT_EQ(record.fills[0].colour, RGB(0, 255, 0));
    EXPECT_EQ(record.fills[1].kind, plat_fill_kind::ellipse);
    EXPECT_EQ(record.fills[2].kind, plat_fill_kind::polygon);
    EXPECT_EQ(record.fills[2].box.bottom, 30);
    EXPECT_EQ(record.fills[2].box.left, 0);
    EXPECT_EQ(record.fills[3].colour, CLR_INVALID);  // hollow brush
    EXPECT_EQ(record.fills[4].kind, plat_fill_kind::fill_rect);
    EXPECT_EQ(record.fills[4].colour, RGB(0, 0, 0));

    SelectObject(rec.dc, old_pen);
    SelectObject(rec.dc, old_brush);
    DeleteObject(blue);
    DeleteObject(green);
    plat_delete_recording_dc(rec);
}

TEST(RecordingDc, ARecordOutlivesItsDcAndRestartsFresh)
{
    plat_recording_dc rec = plat_create_recording_dc(50, 50);
    TextOut(rec.dc, 0, 0, "a", 1);
    std::shared_ptr<const plat_dc_record> first = rec.record;
    std::shared_ptr<const plat_dc_record> second = plat_record_dc(rec.dc);
    TextOut(rec.dc, 0, 0, "b", 1);
    plat_delete_recording_dc(rec);
    EXPECT_EQ(first->text_list(), std::vector<std::string>{"a"});
    EXPECT_EQ(second->text_list(), std::vector<std::string>{"b"});
    EXPECT_EQ(plat_record_dc(reinterpret_cast<HDC>(0x7777)), nullptr);
}

} // namespace
