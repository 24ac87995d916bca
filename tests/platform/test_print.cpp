// The virtual printer: device capabilities per paper and orientation, documents written as PDF
// files (pages, sizes, text kept as text, drawing placed through the DC's mapping on the
// printable area), file naming, the failure switches, AbortDoc and the abort procedure.
#include "platform/print.h"
#include "platform/testing.h"
#include "platform/windows.h"

#include "test_print_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

class PrintTest : public testing::Test {
protected:
    void SetUp() override { plat_set_printer_folder(folder.path().c_str()); }
    void TearDown() override
    {
        for (HDC dc : dcs)
            DeleteDC(dc);
    }

    HDC printer(const DEVMODE* mode = nullptr)
    {
        HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, mode);
        dcs.push_back(dc);
        return dc;
    }

    static DOCINFO document(const char* name, const char* output = nullptr)
    {
        DOCINFO info{};
        info.cbSize = sizeof info;
        info.lpszDocName = name;
        info.lpszOutput = output;
        return info;
    }

    // A page with one line of text at (x, y) in a font a sixth of an inch high.
    static void text_page(HDC dc, int x, int y, const char* text)
    {
        ASSERT_GT(StartPage(dc), 0);
        HFONT font = CreateFont(-100, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        HGDIOBJ old = SelectObject(dc, font);
        TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
        SelectObject(dc, old);
        DeleteObject(font);
        ASSERT_GT(EndPage(dc), 0);
    }

    size_t files_in_folder() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()));
    }

    plat_test_session session;
    scratch_folder folder;
    std::vector<HDC> dcs;
};

DEVMODE mode_of(short paper, short orientation)
{
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode.dmPaperSize = paper;
    mode.dmOrientation = orientation;
    return mode;
}

TEST_F(PrintTest, DeviceCapsDescribeTheSheetAndItsPrintableArea)
{
    // 600 dpi; a quarter inch (150 pixels) unprintable on every side; sizes in mm of the
    // printable area: letter 4800 px = 8 in = 203.2 mm, A4 210 mm = 4960.6 px -> 4961.
    struct caps_case {
        short paper, orientation;
        int width, height, horz_res, vert_res, horz_mm, vert_mm;
    };
    const caps_case cases[] = {
        {DMPAPER_LETTER, DMORIENT_PORTRAIT, 5100, 6600, 4800, 6300, 203, 267},
        {DMPAPER_LETTER, DMORIENT_LANDSCAPE, 6600, 5100, 6300, 4800, 267, 203},
        {DMPAPER_A4, DMORIENT_PORTRAIT, 4961, 7016, 4661, 6716, 197, 284},
    };
    for (const caps_case& c : cases) {
        DEVMODE mode = mode_of(c.paper, c.orientation);
        HDC dc = printer(&mode);
        ASSERT_NE(dc, nullptr);
        SCOPED_TRACE(testing::Message() << "paper " << c.paper << " orientation " << c.orientation);
        EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), c.width);
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), c.height);
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 150);
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 150);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), c.horz_res);
        EXPECT_EQ(GetDeviceCaps(dc, VERTRES), c.vert_res);
        EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), c.horz_mm);
        EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), c.vert_mm);
        EXPECT_GE(GetDeviceCaps(dc, BITSPIXEL), 9);  // the program's colour path, not its palette one
        RECT box;
        EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
        EXPECT_EQ(box.right, c.horz_res);
        EXPECT_EQ(box.bottom, c.vert_res);
    }
    SetLastError(0);
    EXPECT_EQ(CreateDC(nullptr, "No Such Printer", nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
}

TEST_F(PrintTest, TwoPageDocumentIsALetterPdfWhoseTextStaysText)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    HDC dc = printer();
    DOCINFO info = document("Footing: A/B");
    int job = StartDoc(dc, &info);
    EXPECT_GT(job, 0);
    text_page(dc, 600, 600, "Bearing pressure 150 kPa");
    text_page(dc, 600, 1200, "Settlement 12 mm");
    ASSERT_GT(EndDoc(dc), 0);

    // The same name again does not overwrite the first file.
    ASSERT_GT(StartDoc(dc, &info), job);
    text_page(dc, 600, 600, "Again");
    ASSERT_GT(EndDoc(dc), 0);

    std::vector<std::string> files = plat_printed_files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], folder / "Footing_ A_B.pdf");
    EXPECT_EQ(files[1], folder / "Footing_ A_B (2).pdf");
    EXPECT_EQ(pdf_info(files[0], "Pages:"), "Pages: 2");
    EXPECT_NE(pdf_info(files[0], "Page size:").find("612 x 792 pts"), std::string::npos) << pdf_info(files[0], "Page size:");
    std::string text = command_output("pdftotext -layout '" + files[0] + "' -");
    EXPECT_NE(text.find("Bearing pressure 150 kPa"), std::string::npos) << text;
    EXPECT_NE(text.find("Settlement 12 mm"), std::string::npos) << text;
    EXPECT_NE(text.find('\f'), std::string::npos);  // a page break between the two
}

TEST_F(PrintTest, DrawingLandsOnThePrintableAreaThroughTheMapping)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    HDC dc = printer();
    DOCINFO info = document("Placement");
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    SetViewportOrgEx(dc, 600, 600, nullptr);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(NULL_PEN));
    // Device 600..1200, plus the 150-pixel offset: 1.25 to 2.25 inches from the sheet's corner.
    Rectangle(dc, 0, 0, 600, 600);
    // A 2x2 bitmap stretched over device 1800..2400 x 600..1200: 3.25 to 4.25 inches across.
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SetPixel(memory, 0, 0, RGB(255, 0, 0));
    SetPixel(memory, 1, 0, RGB(0, 255, 0));
    SetPixel(memory, 0, 1, RGB(0, 0, 255));
    SetPixel(memory, 1, 1, RGB(0, 0, 0));
    EXPECT_TRUE(StretchBlt(dc, 1200, 0, 600, 600, memory, 0, 0, 2, 2, SRCCOPY));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    // A clip (device 3000..3600: 5.25 to 6.25 inches) bounds a fill of the whole area.
    SetViewportOrgEx(dc, 0, 0, nullptr);
    IntersectClipRect(dc, 3000, 3000, 3600, 3600);
    RECT all{0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);

    // At 40 dpi an inch is 40 pixels.
    cairo_surface_t* page = render_pdf_page(folder / "Placement.pdf", 1, 40, folder.path());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(page), 340);
    EXPECT_EQ(rendered_pixel(page, 70, 70), 0x000000u);
    EXPECT_EQ(rendered_pixel(page, 45, 70), 0xFFFFFFu);
    EXPECT_EQ(rendered_pixel(page, 95, 70), 0xFFFFFFu);
    EXPECT_EQ(rendered_pixel(page, 140, 60), 0xFF0000u);
    EXPECT_EQ(rendered_pixel(page, 160, 60), 0x00FF00u);
    EXPECT_EQ(rendered_pixel(page, 140, 80), 0x0000FFu);
    EXPECT_EQ(rendered_pixel(page, 160, 80), 0x000000u);
    EXPECT_EQ(rendered_pixel(page, 230, 230), 0x808080u);
    EXPECT_EQ(rendered_pixel(page, 205, 230), 0xFFFFFFu);
    EXPECT_EQ(rendered_pixel(page, 230, 255), 0xFFFFFFu);
    cairo_surface_destroy(page);
}

TEST_F(PrintTest, TextWithAnEscapementPrintsTurned)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    HDC dc = printer();
    DOCINFO info = document("Turned text");
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    HFONT upward = CreateFont(-100, 0, 900, 900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, upward);
    TextOut(dc, 1200, 3000, "Axial load in kN", 16);
    SelectObject(dc, old);
    DeleteObject(upward);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    cairo_surface_t* page = render_pdf_page(folder / "Turned text.pdf", 1, 40, folder.path());
    ASSERT_NE(page, nullptr);
    // The inked box runs up the page from the reference point (device 1200, 3000: sheet 2.25 in
    // across, 5.25 in down; 90 and 210 pixels at 40 dpi), a sixth of an inch (7 pixels) wide.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < cairo_image_surface_get_height(page); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(page); ++x)
            if (rendered_pixel(page, x, y) != 0xFFFFFFu) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    cairo_surface_destroy(page);
    EXPECT_GT(bottom - top, 4 * (right - left));
    EXPECT_LE(bottom, 211);
    EXPECT_GE(left, 89);
    EXPECT_LE(right, 98);
}

TEST_F(PrintTest, ResetDCBetweenPagesTurnsTheNextPage)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    HDC dc = printer();
    DOCINFO info = document("Turned");
    ASSERT_GT(StartDoc(dc, &info), 0);
    text_page(dc, 100, 100, "Portrait");
    DEVMODE landscape = mode_of(DMPAPER_LETTER, DMORIENT_LANDSCAPE);
    EXPECT_EQ(ResetDC(dc, &landscape), dc);
    EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 6600);
    text_page(dc, 100, 100, "Landscape");
    ASSERT_GT(EndDoc(dc), 0);
    std::string sizes = command_output("pdfinfo -f 1 -l 2 '" + (folder / "Turned.pdf") + "'");
    EXPECT_NE(sizes.find("612 x 792 pts"), std::string::npos) << sizes;
    EXPECT_NE(sizes.find("792 x 612 pts"), std::string::npos) << sizes;
}

TEST_F(PrintTest, FailureSwitchesMakeEachStepFailOnce)
{
    struct failure_case {
        plat_print_step step;
        DWORD error;
    };
    const failure_case cases[] = {
        {plat_print_step::start_doc, ERROR_DISK_FULL},
        {plat_print_step::start_page, ERROR_NOT_ENOUGH_MEMORY},
        {plat_print_step::end_page, ERROR_GEN_FAILURE},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        HDC dc = printer();
        DOCINFO info = document("Failing");
        plat_fail_print_step(c.step, c.error);
        SetLastError(0);
        int result = StartDoc(dc, &info);
        if (c.step != plat_print_step::start_doc) {
            ASSERT_GT(result, 0);
            result = StartPage(dc);
            if (c.step != plat_print_step::start_page) {
                ASSERT_GT(result, 0);
                result = EndPage(dc);
            }
        }
        EXPECT_LE(result, 0);
        EXPECT_EQ(GetLastError(), c.error);
        if (c.step != plat_print_step::start_doc) {
            EXPECT_GT(AbortDoc(dc), 0);
        }
        // The switch is spent: the same steps now succeed.
        ASSERT_GT(StartDoc(dc, &info), 0);
        ASSERT_GT(StartPage(dc), 0);
        ASSERT_GT(EndPage(dc), 0);
        ASSERT_GT(AbortDoc(dc), 0);
    }
    EXPECT_TRUE(plat_printed_files().empty());
    EXPECT_EQ(files_in_folder(), 0u);
}

TEST_F(PrintTest, AFailureSwitchCanLetCallsSucceedFirst)
{
    HDC dc = printer();
    DOCINFO info = document("Third page fails");
    ASSERT_GT(StartDoc(dc, &info), 0);
    plat_fail_print_step(plat_print_step::end_page, ERROR_GEN_FAILURE, 2);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(StartPage(dc), 0);
        EXPECT_GT(EndPage(dc), 0) << page;
    }
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_LE(EndPage(dc), 0);
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_GT(EndPage(dc), 0);  // spent
    EXPECT_GT(AbortDoc(dc), 0);
}

TEST_F(PrintTest, AbortDocLeavesNoFileAndEndsTheJob)
{
    HDC dc = printer();
    DOCINFO info = document("Abandoned");
    ASSERT_GT(StartDoc(dc, &info), 0);
    text_page(dc, 100, 100, "Never printed");
    EXPECT_GT(AbortDoc(dc), 0);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    EXPECT_EQ(files_in_folder(), 0u);
    // A DC deleted in the middle of a document drops it too.
    HDC other = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
    ASSERT_GT(StartDoc(other, &info), 0);
    ASSERT_GT(StartPage(other), 0);
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_EQ(files_in_folder(), 0u);
}

std::vector<std::pair<HDC, int>> abort_calls;
size_t abort_after = 0;  // the call that returns FALSE, 0 for none

BOOL CALLBACK count_abort_calls(HDC dc, int code)
{
    abort_calls.emplace_back(dc, code);
    return abort_calls.size() != abort_after;
}

TEST_F(PrintTest, AbortProcedureRunsAtPageEndsAndCanCancel)
{
    HDC dc = printer();
    DOCINFO info = document("Watched");
    abort_calls.clear();
    abort_after = 0;
    EXPECT_GT(SetAbortProc(dc, count_abort_calls), 0);
    ASSERT_GT(StartDoc(dc, &info), 0);
    text_page(dc, 100, 100, "One");
    text_page(dc, 100, 100, "Two");
    ASSERT_GT(EndDoc(dc), 0);
    ASSERT_EQ(abort_calls.size(), 3u);  // two page ends and the document's end
    for (const auto& call : abort_calls)
        EXPECT_EQ(call, std::make_pair(dc, 0));
    EXPECT_EQ(plat_printed_files().size(), 1u);

    // FALSE at the second page end cancels the job.
    abort_calls.clear();
    abort_after = 2;
    ASSERT_GT(StartDoc(dc, &info), 0);
    text_page(dc, 100, 100, "One");
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_EQ(EndPage(dc), SP_APPABORT);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_EQ(abort_calls.size(), 2u);
    EXPECT_EQ(plat_printed_files().size(), 1u);
    EXPECT_EQ(files_in_folder(), 1u);
}

TEST_F(PrintTest, OutputNamesAFileOrAFolder)
{
    scratch_folder other;
    HDC dc = printer();
    std::string file = other / "chosen.pdf";
    struct output_case {
        const char* output;
        std::string expected;
    };
    const output_case cases[] = {
        {file.c_str(), file},
        {other.path().c_str(), other / "Named.pdf"},
    };
    for (const output_case& c : cases) {
        DOCINFO info = document("Named", c.output);
        ASSERT_GT(StartDoc(dc, &info), 0);
        text_page(dc, 100, 100, "x");
        ASSERT_GT(EndDoc(dc), 0);
        EXPECT_EQ(plat_printed_files().back(), c.expected);
        EXPECT_TRUE(std::filesystem::exists(c.expected));
    }
}

TEST_F(PrintTest, PrintCallsRefuseOtherDCsAndStepsOutOfOrder)
{
    HDC memory = CreateCompatibleDC(nullptr);
    DOCINFO info = document("x");
    SetLastError(0);
    EXPECT_EQ(StartDoc(memory, &info), SP_ERROR);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(EndPage(memory), SP_ERROR);
    DeleteDC(memory);
    EXPECT_EQ(StartDoc(memory, &info), SP_ERROR);  // stale

    HDC dc = printer();
    EXPECT_EQ(StartPage(dc), SP_ERROR);  // no document
    ASSERT_GT(StartDoc(dc, &info), 0);
    EXPECT_EQ(StartDoc(dc, &info), SP_ERROR);  // one at a time
    EXPECT_EQ(EndPage(dc), SP_ERROR);          // no page
    // Drawing outside a page is harmless.
    EXPECT_TRUE(Rectangle(dc, 0, 0, 100, 100));
    EXPECT_GT(AbortDoc(dc), 0);
}

} // namespace
