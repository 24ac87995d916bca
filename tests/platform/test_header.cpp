// Header: dragging a divider with the left button tells HDN_BEGINTRACK, HDN_TRACK, HDN_ENDTRACK
// and HDN_ITEMCHANGED with the new width (a refused HDN_BEGINTRACK changes nothing), an XOR
// line shows the divider on the parent meanwhile and leaves no trace, clicks tell
// HDN_ITEMCLICK, and HDM_LAYOUT gives the header its place.
#include "platform/commctrl.h"
#include "test_window_support.h"

#include <string>
#include <vector>

namespace {

struct header_note {
    UINT code;
    int item;
    int button;
    int width;  // pitem's cxy when it carries a width, else -1
    bool operator==(const header_note&) const = default;
};

// Columns 100, 80 and 120 wide: dividers at x = 100, 180 and 300.
class Header : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InitCommonControls();
        parent = top_level();
        header = CreateWindowEx(0, WC_HEADER, "", WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_HORZ, 0, 0, 400, 20, parent,
                                reinterpret_cast<HMENU>(330), nullptr, nullptr);
        ASSERT_NE(header, nullptr);
        const char* titles[] = {"Label", "X", "Y"};
        const int widths[] = {100, 80, 120};
        for (int i = 0; i < 3; ++i) {
            HDITEM item = {};
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
            item.pszText = const_cast<char*>(titles[i]);
            item.cxy = widths[i];
            item.fmt = HDF_CENTER | HDF_STRING;
            EXPECT_EQ(SendMessage(header, HDM_INSERTITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)), i);
        }
        react([this](HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
            if (window != parent || message != WM_NOTIFY)
                return false;
            auto* info = reinterpret_cast<NMHEADER*>(lparam);
            int width = info->pitem && (info->pitem->mask & HDI_WIDTH) ? info->pitem->cxy : -1;
            notes.push_back({info->hdr.code, info->iItem, info->iButton, width});
            result = (info->hdr.code == HDN_BEGINTRACK && refuse_track) ||
                     (info->hdr.code == HDN_ITEMCHANGING && refuse_change);
            return true;
        });
    }

    int width_of(int index)
    {
        HDITEM item = {};
        item.mask = HDI_WIDTH;
        SendMessage(header, HDM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        return item.cxy;
    }

    std::vector<UINT> note_codes()
    {
        std::vector<UINT> out;
        for (const header_note& n : notes)
            out.push_back(n.code);
        return out;
    }

    HWND parent = nullptr;
    HWND header = nullptr;
    std::vector<header_note> notes;
    bool refuse_track = false;
    bool refuse_change = false;
};

TEST_F(Header, DraggingADividerChangesTheWidthWithNotificationsInOrder)
{
    plat_drag(header, POINT{100, 10}, POINT{130, 10}, 3);
    plat_run_pending();
    ASSERT_GE(notes.size(), 4u);
    EXPECT_EQ(notes.front(), (header_note{HDN_BEGINTRACK, 0, 0, 100}));
    size_t tracks = notes.size() - 4;
    EXPECT_GE(tracks, 1u);
    for (size_t i = 1; i <= tracks; ++i) {
        EXPECT_EQ(notes[i].code, static_cast<UINT>(HDN_TRACK));
        EXPECT_EQ(notes[i].item, 0);
        EXPECT_GT(notes[i].width, notes[i - 1].width);
    }
    EXPECT_EQ(notes[tracks].width, 130);
    EXPECT_EQ(notes[tracks + 1], (header_note{HDN_ENDTRACK, 0, 0, 130}));
    EXPECT_EQ(notes[tracks + 2], (header_note{HDN_ITEMCHANGING, 0, 0, 130}));
    EXPECT_EQ(notes[tracks + 3], (header_note{HDN_ITEMCHANGED, 0, 0, 130}));
    EXPECT_EQ(width_of(0), 130);
    RECT next = {};
    SendMessage(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&next));
    EXPECT_EQ(next.left, 130);
    EXPECT_EQ(next.right, 210);
}

TEST_F(Header, ARefusedBeginTrackChangesNothing)
{
    refuse_track = true;
    plat_drag(header, POINT{180, 10}, POINT{120, 10}, 3);
    plat_run_pending();
    EXPECT_EQ(note_codes(), std::vector<UINT>{HDN_BEGINTRACK});
    EXPECT_EQ(notes[0].item, 1);
    EXPECT_EQ(width_of(1), 80);
}

// While the divider is held the parent shows an inverted one-pixel line where it would go;
// at the release the parent's pixels are back as they were.
TEST_F(Header, TrackLineIsInvertedOnTheParentAndLeavesNoTrace)
{
    POINT line = {140, 50};  // header x 140 maps to the parent's x 140, below the header
    UpdateWindow(parent);
    COLORREF before = plat_read_window_pixel(parent, line.x, line.y);
    plat_mouse_down(header, 100, 10);
    plat_mouse_move(header, 140, 10);
    plat_run_pending();
    COLORREF during = plat_read_window_pixel(parent, line.x, line.y);
    EXPECT_EQ(during, before ^ 0xFFFFFF);
    EXPECT_EQ(plat_read_window_pixel(parent, line.x + 1, line.y), before);
    EXPECT_EQ(width_of(0), 100);  // without HDS_FULLDRAG the column waits for the release
    plat_mouse_up(header, 140, 10);
    plat_run_pending();
    EXPECT_EQ(plat_read_window_pixel(parent, line.x, line.y), before);
    EXPECT_EQ(width_of(0), 140);
}

TEST_F(Header, FullDragChangesTheColumnWhileMoving)
{
    SetWindowLong(header, GWL_STYLE, GetWindowLong(header, GWL_STYLE) | HDS_FULLDRAG);
    plat_mouse_down(header, 300, 10);
    plat_mouse_move(header, 320, 10);
    plat_run_pending();
    EXPECT_EQ(width_of(2), 140);
    plat_mouse_up(header, 320, 10);
    plat_run_pending();
    EXPECT_EQ(width_of(2), 140);
    EXPECT_EQ(note_codes(), (std::vector<UINT>{HDN_BEGINTRACK, HDN_TRACK, HDN_ITEMCHANGING, HDN_ITEMCHANGED,
                                               HDN_ENDTRACK}));
}

TEST_F(Header, ClicksAndDoubleClicksOnItemsAndDividers)
{
    plat_click(header, 150, 10);
    plat_run_pending();
    EXPECT_EQ(notes, (std::vector<header_note>{{HDN_ITEMCLICK, 1, 0, -1}}));
    notes.clear();
    plat_double_click(header, 181, 10);
    plat_run_pending();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), (header_note{HDN_DIVIDERDBLCLICK, 1, 0, -1}));
}

TEST_F(Header, LayoutHitTestAndItems)
{
    RECT area = {0, 0, 400, 300};
    WINDOWPOS place = {};
    HDLAYOUT layout = {&area, &place};
    EXPECT_TRUE(SendMessage(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
    EXPECT_EQ(place.x, 0);
    EXPECT_EQ(place.y, 0);
    EXPECT_EQ(place.cx, 400);
    EXPECT_GT(place.cy, 0);
    EXPECT_EQ(area.top, place.cy);

    const struct {
        POINT at;
        int item;
        UINT flags;
    } hits[] = {{{50, 5}, 0, HHT_ONHEADER}, {{102, 5}, 0, HHT_ONDIVIDER}, {{250, 5}, 2, HHT_ONHEADER},
                {{350, 5}, -1, HHT_NOWHERE}, {{50, 40}, -1, HHT_BELOW}};
    for (const auto& h : hits) {
        HDHITTESTINFO info = {h.at, 0, 0};
        EXPECT_EQ(SendMessage(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), h.item) << h.at.x;
        EXPECT_EQ(info.flags, h.flags) << h.at.x;
    }

    char text[16] = {};
    HDITEM item = {};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    EXPECT_TRUE(SendMessage(header, HDM_GETITEM, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "X");
    EXPECT_EQ(item.fmt, HDF_CENTER | HDF_STRING);
    EXPECT_TRUE(SendMessage(header, HDM_DELETEITEM, 0, 0));
    EXPECT_EQ(SendMessage(header, HDM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(width_of(0), 80);
    EXPECT_FALSE(SendMessage(header, HDM_DELETEITEM, 5, 0));

    // HDM_SETITEM asks as a drag does, and a refusal keeps the width.
    HDITEM wider = {};
    wider.mask = HDI_WIDTH;
    wider.cxy = 200;
    refuse_change = true;
    EXPECT_FALSE(SendMessage(header, HDM_SETITEM, 0, reinterpret_cast<LPARAM>(&wider)));
    EXPECT_EQ(width_of(0), 80);
    refuse_change = false;
    EXPECT_TRUE(SendMessage(header, HDM_SETITEM, 0, reinterpret_cast<LPARAM>(&wider)));
    EXPECT_EQ(width_of(0), 200);
}

}  // namespace
