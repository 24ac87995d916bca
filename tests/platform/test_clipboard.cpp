// The clipboard: text and bitmaps handed over and read back, the clipboard's ownership of what
// it holds (freed on emptying and on replacement), the owner window and WM_DESTROYCLIPBOARD,
// one opener at a time, and the bitmap formats standing in for each other.
#include "platform/clipboard.h"
#include "platform/testing.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<HWND> destroy_notices;

LRESULT CALLBACK owner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_DESTROYCLIPBOARD)
        destroy_notices.push_back(window);
    return DefWindowProc(window, message, wparam, lparam);
}

class ClipboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        destroy_notices.clear();
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = owner_proc;
        window_class.lpszClassName = "ClipboardOwner";
        RegisterClass(&window_class);
        first = CreateWindowEx(0, "ClipboardOwner", "First", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        second = CreateWindowEx(0, "ClipboardOwner", "Second", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    }

    static HGLOBAL text_block(const char* text)
    {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
        std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
        GlobalUnlock(block);
        return block;
    }

    plat_test_session session;
    HWND first = nullptr;
    HWND second = nullptr;
};

TEST_F(ClipboardTest, TextRoundTripAndTheClipboardOwnsTheBlock)
{
    const char* table = "Footing\tWidth\r\nF1\t1.50\r\n";
    ASSERT_TRUE(OpenClipboard(first));
    ASSERT_TRUE(EmptyClipboard());
    HGLOBAL block = text_block(table);
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardOwner(), first);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    std::string text;
    ASSERT_TRUE(plat_clipboard_text(&text));
    EXPECT_EQ(text, table);

    ASSERT_TRUE(OpenClipboard(second));
    HANDLE read = GetClipboardData(CF_TEXT);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(read)), table);
    GlobalUnlock(read);
    // Emptying frees the block and tells the previous owner.
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(destroy_notices, std::vector<HWND>{first});
    EXPECT_EQ(GetClipboardOwner(), second);
    EXPECT_EQ(CountClipboardFormats(), 0);
    ASSERT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, BitmapsBelongToTheClipboardAndStandInForDibs)
{
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, 3, 2);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, picture);
    RECT all{0, 0, 3, 2};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(memory, &all, red);
    DeleteObject(red);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteDC(screen);

    ASSERT_TRUE(OpenClipboard(first));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_BITMAP, picture), picture);
    EXPECT_EQ(SetClipboardData(CF_BITMAP, reinterpret_cast<HANDLE>(0x1234)), nullptr);  // not a bitmap
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_EQ(CountClipboardFormats(), 2);
    EXPECT_EQ(EnumClipboardFormats(0), static_cast<UINT>(CF_BITMAP));
    EXPECT_EQ(EnumClipboardFormats(CF_BITMAP), static_cast<UINT>(CF_DIB));
    EXPECT_EQ(EnumClipboardFormats(CF_DIB), 0u);
    // The DIB made from it: 24 bits, bottom-up, red.
    HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_NE(dib, nullptr);
    const uint8_t* bytes = static_cast<const uint8_t*>(GlobalLock(dib));
    const BITMAPINFOHEADER* header = reinterpret_cast<const BITMAPINFOHEADER*>(bytes);
    EXPECT_EQ(header->biWidth, 3);
    EXPECT_EQ(header->biHeight, 2);
    EXPECT_EQ(header->biBitCount, 24);
    EXPECT_EQ(bytes[sizeof(BITMAPINFOHEADER) + 2], 255);  // the first pixel's red byte
    GlobalUnlock(dib);
    EXPECT_EQ(plat_clipboard_bitmap(), picture);
    ASSERT_TRUE(CloseClipboard());

    // The clipboard deletes what it owns when emptied.
    ASSERT_TRUE(OpenClipboard(first));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetObjectType(picture), 0u);
    EXPECT_EQ(GlobalSize(dib), 0u);
    ASSERT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, OneOpenerAtATimeAndCallsThatNeedItOpen)
{
    HGLOBAL block = text_block("x");
    SetLastError(0);
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);

    ASSERT_TRUE(OpenClipboard(first));
    EXPECT_EQ(GetOpenClipboardWindow(), first);
    SetLastError(0);
    EXPECT_FALSE(OpenClipboard(second));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(SetClipboardData(CF_TEXT, block));
    // Replacing a format frees what it held.
    HGLOBAL newer = text_block("y");
    ASSERT_TRUE(SetClipboardData(CF_TEXT, newer));
    EXPECT_EQ(GlobalSize(block), 0u);
    ASSERT_TRUE(CloseClipboard());
    std::string text;
    ASSERT_TRUE(plat_clipboard_text(&text));
    EXPECT_EQ(text, "y");

    // Another program holding it open.
    plat_hold_clipboard(true);
    EXPECT_FALSE(OpenClipboard(first));
    plat_hold_clipboard(false);
    EXPECT_TRUE(OpenClipboard(first));
    EXPECT_TRUE(CloseClipboard());
    DestroyWindow(first);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
}

} // namespace
