// List view in report mode: custom-draw colours and fonts per row and cell, multiple selection
// with Ctrl and Shift clicks and keys, state changes the parent may refuse, and the header's
// clicks and drags as column clicks and widths.
#include "platform/commctrl.h"
#include "test_window_support.h"

#include <string>
#include <vector>

namespace {

struct draw_note {
    DWORD stage;
    DWORD_PTR item;
    int subitem;
    bool operator==(const draw_note&) const = default;
};

// Columns "Name" 80, "Size" 60, "Check" 60; five rows "Row 0" ... "Row 4" with subitems.
class ListView : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InitCommonControls();
        parent = top_level("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 500, 400});
        make(LVS_REPORT | LVS_SHOWSELALWAYS);
        react([this](HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
            if (window != parent || message != WM_NOTIFY)
                return false;
            auto* header = reinterpret_cast<NMHDR*>(lparam);
            if (header->hwndFrom != list)
                return false;
            if (header->code == NM_CUSTOMDRAW && on_draw) {
                result = on_draw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lparam));
                return true;
            }
            if (header->code == LVN_ITEMCHANGING) {
                result = refuse_changes;
                return true;
            }
            if (header->code == LVN_ITEMCHANGED) {
                auto* info = reinterpret_cast<NMLISTVIEW*>(lparam);
                changes.push_back({info->iItem, info->uOldState, info->uNewState});
            }
            if (header->code == NM_CLICK || header->code == NM_DBLCLK)
                clicks.push_back({header->code, reinterpret_cast<NMITEMACTIVATE*>(lparam)->iItem});
            if (header->code == LVN_COLUMNCLICK)
                column_clicks.push_back(reinterpret_cast<NMLISTVIEW*>(lparam)->iSubItem);
            return false;
        });
    }

    void make(DWORD style)
    {
        if (list)
            DestroyWindow(list);
        list = CreateWindowEx(0, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | style, 10, 10, 300, 200, parent,
                              reinterpret_cast<HMENU>(40), nullptr, nullptr);
        ASSERT_NE(list, nullptr);
        const char* titles[] = {"Name", "Size", "Check"};
        for (int c = 0; c < 3; ++c) {
            LVCOLUMN column = {};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            column.pszText = const_cast<char*>(titles[c]);
            column.cx = c == 0 ? 80 : 60;
            column.iSubItem = c;
            EXPECT_EQ(send(LVM_INSERTCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column)), c);
        }
        for (int i = 0; i < 5; ++i) {
            std::string name = "Row " + std::to_string(i);
            LVITEM item = {};
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = i;
            item.pszText = const_cast<char*>(name.c_str());
            item.lParam = 1000 + i;
            EXPECT_EQ(send(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)), i);
            item.mask = LVIF_TEXT;
            item.iSubItem = 1;
            std::string size = std::to_string(10 * i);
            item.pszText = const_cast<char*>(size.c_str());
            EXPECT_TRUE(send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)));
            item.iSubItem = 2;
            item.pszText = const_cast<char*>("WWW");
            EXPECT_TRUE(send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)));
        }
    }

    LRESULT send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) { return SendMessage(list, message, wparam, lparam); }

    RECT row_rect(int index)
    {
        RECT r = {};
        r.left = LVIR_BOUNDS;
        send(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return r;
    }

    void click_row(int index, unsigned modifiers = 0)
    {
        RECT r = row_rect(index);
        plat_click(list, r.left + 20, (r.top + r.bottom) / 2, VK_LBUTTON, modifiers);
        plat_run_pending();
    }

    std::vector<int> selected()
    {
        std::vector<int> out;
        for (LRESULT i = send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); i >= 0;
             i = send(LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))
            out.push_back(static_cast<int>(i));
        EXPECT_EQ(send(LVM_GETSELECTEDCOUNT), static_cast<LRESULT>(out.size()));
        return out;
    }

    // The leftmost and rightmost columns of dark pixels in a cell.
    std::pair<int, int> ink(int index, int subitem)
    {
        RECT cell = {};
        cell.top = subitem;
        cell.left = LVIR_BOUNDS;
        send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&cell));
        std::pair<int, int> found{-1, -1};
        for (int x = cell.left; x < cell.right; ++x)
            for (int y = cell.top; y < cell.bottom; ++y) {
                COLORREF c = plat_read_window_pixel(list, x, y);
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 150) {
                    if (found.first < 0)
                        found.first = x;
                    found.second = x;
                }
            }
        return found;
    }

    struct change {
        int item;
        UINT before;
        UINT after;
        bool operator==(const change&) const = default;
    };

    HWND parent = nullptr;
    HWND list = nullptr;
    std::function<LRESULT(NMLVCUSTOMDRAW&)> on_draw;
    bool refuse_changes = false;
    std::vector<change> changes;
    std::vector<std::pair<UINT, int>> clicks;
    std::vector<int> column_clicks;
};

// Striped rows from the item stage, a green cell and a larger font from the subitem stage.
TEST_F(ListView, CustomDrawColoursRowsAndCellsAndTakesTheParentsFont)
{
    HFONT big = CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    std::vector<draw_note> stages;
    on_draw = [&](NMLVCUSTOMDRAW& draw) -> LRESULT {
        stages.push_back({draw.nmcd.dwDrawStage, draw.nmcd.dwItemSpec, draw.iSubItem});
        switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            draw.clrTextBk = (draw.nmcd.dwItemSpec % 2) ? RGB(224, 224, 255) : RGB(255, 255, 255);
            return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            if (draw.iSubItem == 1)
                draw.clrTextBk = RGB(0, 160, 0);
            if (draw.iSubItem == 2 && draw.nmcd.dwItemSpec == 3) {
                SelectObject(draw.nmcd.hdc, big);
                return CDRF_NEWFONT;
            }
            return CDRF_DODEFAULT;
        }
        return CDRF_DODEFAULT;
    };
    send(LVM_SETCOLUMNWIDTH, 2, 150);  // room for the larger text
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);

    ASSERT_GE(stages.size(), 1u + 5 * 4);
    EXPECT_EQ(stages[0].stage, static_cast<DWORD>(CDDS_PREPAINT));
    std::vector<draw_note> first_row(stages.begin() + 1, stages.begin() + 5);
    EXPECT_EQ(first_row, (std::vector<draw_note>{{CDDS_ITEMPREPAINT, 0, 0},
                                                 {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 0, 0},
                                                 {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 0, 1},
                                                 {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 0, 2}}));

    RECT row1 = row_rect(1), row2 = row_rect(2);
    EXPECT_EQ(plat_read_window_pixel(list, row1.left + 1, row1.top + 1), RGB(224, 224, 255));
    EXPECT_EQ(plat_read_window_pixel(list, row2.left + 1, row2.top + 1), RGB(255, 255, 255));
    EXPECT_EQ(plat_read_window_pixel(list, row1.left + 80 + 1, row1.top + 1), RGB(0, 160, 0));

    auto normal = ink(2, 2), larger = ink(3, 2);
    ASSERT_GE(normal.first, 0);
    ASSERT_GE(larger.first, 0);
    EXPECT_GT(larger.second - larger.first, normal.second - normal.first);
    DeleteObject(big);
}

TEST_F(ListView, CtrlAndShiftClicksSelectSeveralItems)
{
    const struct {
        int row;
        unsigned modifiers;
        std::vector<int> selection;
    } clicks_made[] = {
        {1, 0, {1}},
        {3, PLAT_CONTROL, {1, 3}},
        {4, PLAT_SHIFT, {3, 4}},  // from the mark (the last plain or Ctrl click)
        {0, PLAT_CONTROL | PLAT_SHIFT, {0, 1, 2, 3, 4}},
        {1, PLAT_CONTROL, {0, 2, 3, 4}},
        {2, 0, {2}},
    };
    for (const auto& c : clicks_made) {
        click_row(c.row, c.modifiers);
        EXPECT_EQ(selected(), c.selection) << c.row;
        EXPECT_EQ(send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), c.row);
    }
    EXPECT_EQ(clicks.size(), 6u);
    EXPECT_EQ(clicks.back(), (std::pair<UINT, int>{NM_CLICK, 2}));

    // With LVS_SINGLESEL Ctrl and Shift make no difference.
    make(LVS_REPORT | LVS_SINGLESEL);
    click_row(1);
    click_row(3, PLAT_CONTROL);
    click_row(4, PLAT_SHIFT);
    EXPECT_EQ(selected(), std::vector<int>{4});
}

TEST_F(ListView, StateChangesAreToldAndCanBeRefused)
{
    click_row(1);
    EXPECT_EQ(changes, (std::vector<change>{{1, 0, LVIS_SELECTED}, {1, LVIS_SELECTED, LVIS_SELECTED | LVIS_FOCUSED}}));
    changes.clear();
    refuse_changes = true;
    click_row(2);
    EXPECT_EQ(selected(), std::vector<int>{1});
    EXPECT_TRUE(changes.empty());
    refuse_changes = false;

    LVITEM state = {};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    EXPECT_TRUE(send(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state)));
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(send(LVM_GETITEMSTATE, 3, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED);
}

TEST_F(ListView, KeysMoveTheSelectionAndShiftExtendsIt)
{
    click_row(1);
    const struct {
        int key;
        unsigned modifiers;
        std::vector<int> selection;
        int focus;
    } presses[] = {
        {VK_DOWN, 0, {2}, 2},
        {VK_DOWN, PLAT_SHIFT, {2, 3}, 3},
        {VK_END, PLAT_SHIFT, {2, 3, 4}, 4},
        {VK_UP, PLAT_CONTROL, {2, 3, 4}, 3},  // Ctrl moves only the focus
        {VK_HOME, 0, {0}, 0},
    };
    for (const auto& p : presses) {
        plat_press_key(p.key, p.modifiers);
        plat_run_pending();
        EXPECT_EQ(selected(), p.selection) << p.key;
        EXPECT_EQ(send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), p.focus) << p.key;
    }
}

TEST_F(ListView, ItemsColumnsAndTheHeader)
{
    char text[32] = {};
    LVITEM item = {};
    item.iSubItem = 1;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    EXPECT_EQ(send(LVM_GETITEMTEXT, 3, reinterpret_cast<LPARAM>(&item)), 2);
    EXPECT_STREQ(text, "30");
    item.mask = LVIF_PARAM | LVIF_TEXT;
    item.iItem = 4;
    item.iSubItem = 0;
    EXPECT_TRUE(send(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "Row 4");
    EXPECT_EQ(item.lParam, 1004);
    EXPECT_TRUE(send(LVM_DELETEITEM, 0));
    EXPECT_EQ(send(LVM_GETITEMCOUNT), 4);
    EXPECT_FALSE(send(LVM_DELETEITEM, 9));

    HWND header = reinterpret_cast<HWND>(send(LVM_GETHEADER));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(SendMessage(header, HDM_GETITEMCOUNT, 0, 0), 3);
    plat_click(header, 100, 5);  // the "Size" title
    plat_run_pending();
    EXPECT_EQ(column_clicks, std::vector<int>{1});

    plat_drag(header, POINT{80, 5}, POINT{120, 5}, 2);
    plat_run_pending();
    EXPECT_EQ(send(LVM_GETCOLUMNWIDTH, 0), 120);
    EXPECT_TRUE(send(LVM_SETCOLUMNWIDTH, 1, 70));
    HDITEM width = {};
    width.mask = HDI_WIDTH;
    SendMessage(header, HDM_GETITEM, 1, reinterpret_cast<LPARAM>(&width));
    EXPECT_EQ(width.cxy, 70);
    RECT row = row_rect(0);
    EXPECT_EQ(row.right - row.left, 120 + 70 + 60);
}

}  // namespace
