// Statics: notifications with SS_NOTIFY, images from templates and STM_SETIMAGE, shapes, and
// colours from the parent.
#include "test_dialog_support.h"

namespace {

struct static_host {
    std::vector<std::pair<int, int>> commands;
    int mouse_downs = 0;
    HBRUSH brush = nullptr;
    COLORREF text = RGB(0, 0, 255);
};

static_host& host()
{
    static static_host record;
    return record;
}

LRESULT CALLBACK host_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_COMMAND: host().commands.emplace_back(LOWORD(wparam), HIWORD(wparam)); return 0;
    case WM_LBUTTONDOWN: host().mouse_downs++; return 0;
    case WM_CTLCOLORSTATIC:
        if (host().brush) {
            SetTextColor(reinterpret_cast<HDC>(wparam), host().text);
            SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(host().brush);
        }
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

class StaticTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        host() = static_host{};
        WNDCLASS c{};
        c.lpfnWndProc = host_proc;
        c.lpszClassName = "StaticHost";
        c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
        RegisterClass(&c);
        parent = CreateWindow("StaticHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                              nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        if (host().brush)
            DeleteObject(host().brush);
        DialogTest::TearDown();
    }
    HWND make(DWORD style, const char* text = "Label", int id = 40, RECT at = RECT{20, 20, 220, 60})
    {
        return CreateWindow("STATIC", text, WS_CHILD | WS_VISIBLE | style, at.left, at.top, at.right - at.left,
                            at.bottom - at.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                            nullptr);
    }
    HWND parent = nullptr;
};

TEST_F(StaticTest, NotifyStyleDecidesWhoHearsTheMouse)
{
    HWND quiet = make(SS_LEFT, "Quiet", 41, RECT{10, 10, 100, 30});
    HWND loud = make(SS_LEFT | SS_NOTIFY, "Loud", 42, RECT{10, 50, 100, 70});
    plat_click(quiet, 5, 5);
    plat_run_pending();
    EXPECT_EQ(host().mouse_downs, 1);  // the parent got it
    EXPECT_TRUE(host().commands.empty());
    plat_advance_clock(1000);
    plat_double_click(loud, 5, 5);
    plat_run_pending();
    EXPECT_EQ(host().mouse_downs, 1);
    EXPECT_EQ(host().commands, (std::vector<std::pair<int, int>>{{42, STN_CLICKED}, {42, STN_DBLCLK}}));
    host().commands.clear();
    EnableWindow(loud, FALSE);
    EXPECT_EQ(host().commands, (std::vector<std::pair<int, int>>{{42, STN_DISABLE}}));
    char name[16];
    GetClassName(loud, name, sizeof name);
    EXPECT_STREQ(name, "Static");
    EXPECT_EQ(SendMessage(loud, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(StaticTest, ImagesFromTemplatesAndFromTheProgram)
{
    dialog_probe probe;
    HWND dialog = CreateDialogParam(nullptr, "TESTDLG_DRAWN", owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
    ASSERT_NE(dialog, nullptr);
    HWND picture = GetDlgItem(dialog, 3002);
    auto loaded = reinterpret_cast<HBITMAP>(SendMessage(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(loaded, nullptr);
    BITMAP info{};
    ASSERT_TRUE(GetObject(loaded, sizeof info, &info));
    RECT r{};
    GetClientRect(picture, &r);
    EXPECT_EQ(r.right, info.bmWidth);  // the control takes the bitmap's size
    EXPECT_EQ(r.bottom, info.bmHeight);

    // The program's bitmap (40 x 20): the control takes its size; the old one comes back.
    HBITMAP mine = LoadBitmap(nullptr, MAKEINTRESOURCE(300));
    EXPECT_EQ(SendMessage(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(mine)),
              reinterpret_cast<LRESULT>(loaded));
    DeleteObject(loaded);
    GetClientRect(picture, &r);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 20);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    // The bitmap is drawn: its top-left pixel is what the bitmap holds there.
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, mine);
    COLORREF expected = GetPixel(memory, 0, 0);
    SelectObject(memory, old);
    DeleteDC(memory);
    EXPECT_EQ(plat_read_window_pixel(picture, 0, 0), expected);
    EXPECT_EQ(SendMessage(picture, STM_GETIMAGE, IMAGE_ICON, 0), 0);

    HICON icon = LoadIcon(nullptr, "TESTICON");
    HWND icon_static = make(SS_ICON, "", 43);
    EXPECT_EQ(SendMessage(icon_static, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0), 0);
    EXPECT_EQ(SendMessage(icon_static, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(icon));
    GetClientRect(icon_static, &r);
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXICON));
    DestroyWindow(dialog);
    DeleteObject(mine);
}

TEST_F(StaticTest, ShapesAndParentColours)
{
    struct shape_case {
        DWORD style;
        POINT at;
        COLORREF colour;
    };
    const shape_case cases[] = {
        {SS_BLACKRECT, {10, 10}, RGB(0, 0, 0)},
        {SS_WHITERECT, {10, 10}, RGB(255, 255, 255)},
        {SS_GRAYRECT, {10, 10}, RGB(128, 128, 128)},
        {SS_BLACKFRAME, {0, 10}, RGB(0, 0, 0)},
        {SS_ETCHEDHORZ, {10, 0}, RGB(128, 128, 128)},
        {SS_ETCHEDHORZ, {10, 1}, RGB(255, 255, 255)},
    };
    for (const shape_case& c : cases) {
        HWND shape = make(c.style, "", 44, RECT{10, 10, 60, 40});
        UpdateWindow(parent);
        EXPECT_EQ(plat_read_window_pixel(shape, c.at.x, c.at.y), c.colour) << "style " << c.style;
        DestroyWindow(shape);
    }
    // A label paints with the parent's brush and text colour.
    host().brush = CreateSolidBrush(RGB(0, 255, 0));
    HWND label = make(SS_LEFT, "WWWW", 45, RECT{10, 10, 110, 40});
    UpdateWindow(parent);
    EXPECT_EQ(plat_read_window_pixel(label, 90, 25), RGB(0, 255, 0));
    bool blue_text = false;
    for (int y = 0; y < 20 && !blue_text; ++y)
        for (int x = 0; x < 60 && !blue_text; ++x)
            blue_text = plat_read_window_pixel(label, x, y) == RGB(0, 0, 255);
    EXPECT_TRUE(blue_text);
}

}  // namespace
