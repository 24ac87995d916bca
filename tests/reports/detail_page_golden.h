// Golden pictures of the detail pages: the page drawn on a screen bitmap compared with a PNG
// under tests/fixtures/detail_pages, and the page printed to PDF compared by its text with a
// .txt beside it. GRUNDO_UPDATE_GOLDENS=1 writes the files instead of comparing.
#pragma once

#include "settings/settings_fonts.h"
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/frame_dialogs.h"
#include "platform/print.h"
#include "platform/testing_gdi.h"
#include "platform/testing_print.h"
#include "reports/detail_report_page.h"
#include "reports/print_driver.h"
#include "tests/platform/test_print_support.h"
#include "tests/support/scratch_folder.h"
#include "view/drawing_primitives.h"

inline std::string golden_path(const std::string& name, const char* extension)
{
    return std::string(TEST_FIXTURES) + "/detail_pages/" + name + extension;
}

inline bool updating_goldens()
{
    const char* update = std::getenv("GRUNDO_UPDATE_GOLDENS");
    return update && *update == '1';
}

// Pixels of two PNG files that differ; -1 when either cannot be read or the sizes differ.
inline long png_differences(const std::string& a, const std::string& b)
{
    cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
    long differences = -1;
    if (cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS && cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_width(sa) == cairo_image_surface_get_width(sb) &&
        cairo_image_surface_get_height(sa) == cairo_image_surface_get_height(sb)) {
        differences = 0;
        const int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
        for (int y = 0; y < h; ++y) {
            const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sa) + y * cairo_image_surface_get_stride(sa));
            const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sb) + y * cairo_image_surface_get_stride(sb));
            for (int x = 0; x < w; ++x)
                differences += (ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF);
        }
    }
    cairo_surface_destroy(sa);
    cairo_surface_destroy(sb);
    return differences;
}

inline std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Draws the current request's page on a 700 x 1400 bitmap and prints it to PDF, and compares
// both with the goldens of `name`.
inline void expect_golden_page(const std::string& name)
{
    scratch_folder folder;
    // Screen.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 700, 1400);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 700, 1400};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    int32_t height = 0;
    detail_report_page(dc, &height, 0, 0, 0);
    const std::string png = folder.path() + "/" + name + ".png";
    ASSERT_TRUE(plat_snapshot_dc(dc, png.c_str()));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);

    // Paper, with the report font the program makes at start-up (the footers print in it).
    remake_settings_font(font_print);
    plat_set_printer_folder(folder.path().c_str());
    HDC printer = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = name.c_str();
    const std::string pdf = folder.path() + "/" + name + ".pdf";
    info.lpszOutput = pdf.c_str();
    ASSERT_GT(StartDoc(printer, &info), 0);
    StartPage(printer);
    page_logical_size = 650;
    print_area_width = GetDeviceCaps(printer, HORZRES);
    print_area_height = GetDeviceCaps(printer, VERTRES);
    SetMapMode(printer, MM_ISOTROPIC);
    SetWindowExtEx(printer, 650, 650, nullptr);
    SetViewportExtEx(printer, print_area_width, print_area_width, nullptr);
    print_cancelled = print_error = 0;
    report_to_printer = 1;
    detail_report_page(printer, &height, 0, 0, 650);
    report_to_printer = 0;
    EndPage(printer);
    EndDoc(printer);
    DeleteDC(printer);
    const bool poppler = std::system("pdftotext -v >/dev/null 2>&1") == 0;
    const std::string text = poppler ? command_output("pdftotext -layout '" + pdf + "' -") : std::string();

    if (updating_goldens()) {
        std::system(("mkdir -p '" + std::string(TEST_FIXTURES) + "/detail_pages'").c_str());
        std::system(("cp '" + png + "' '" + golden_path(name, ".png") + "'").c_str());
        if (poppler)
            std::ofstream(golden_path(name, ".txt"), std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(png_differences(png, golden_path(name, ".png")), 0) << "screen picture of " << name << " differs";
    if (!poppler)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The footers carry the program's version and the model path: their lines are left out.
    auto body = [](const std::string& t) {
        std::stringstream in(t);
        std::string line, kept;
        while (std::getline(in, line))
            if (line.find(" Version ") == std::string::npos)
                kept += line + "\n";
        return kept;
    };
    EXPECT_EQ(body(text), body(file_text(golden_path(name, ".txt")))) << "printed text of " << name << " differs";
}
