// A foundation model view for layer tests: a front elevation (X right, Y up) with a fixed
// projection (4 pixels per model unit, picture pixel 0 at -50 in both view directions) drawn into
// a 600-pixel square, white colour set; and the same view printed on a PDF page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/product_variant.h"
#include "model/fnd_tables.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "settings/plot_options_file.h"
#include "tests/platform/test_print_support.h"
#include "tests/support/program/fnd_state.h"
#include "view/drawing_primitives.h"
#include "view/view_colours.h"
#include "view/view_orientation.h"
#include "view/view_painting.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

class layer_view_test : public fnd_state_test {
protected:
    static constexpr int side = 600;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        init_plot_options();
        set_view_colours(0);
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
        reset_view_elevation(view);
        view->orthographic = 1;
        view->scale = 4.0;
        view->extent_x_min = view->extent_y_min = -50.0;
        view->extent_pixel_x = view->extent_pixel_y = 0;
        view->draw_left = view->draw_top = 0;
        view->draw_right = view->draw_bottom = side - 1;
        place_origin();
    }
    void TearDown() override
    {
        current_view = nullptr;
        view_state_free(view);
        report_to_printer = 0;
        print_line_scale = 1.0;
        fnd_state_test::TearDown();
    }
    // Point n (1-based) at plan (x, z).
    static void point(int32_t n, double x, double z)
    {
        init_fnd_point(&fnd_points[n - 1]);
        fnd_points[n - 1].x = x;
        fnd_points[n - 1].z = z;
        fnd_point_count = std::max(fnd_point_count, n);
    }
    // Moves the picture so that the model point (x, y, z) lands in the middle of the square.
    void centre_on(double x, double y, double z)
    {
        double u, w, depth;
        project_view_point(*view, x, y, z, &u, &w, &depth);
        view->extent_x_min = u - side / 2.0 / view->scale;
        view->extent_y_min = w - side / 2.0 / view->scale;
        place_origin();
    }
    // The picture pixel of the global origin, kept with the placement as the view keeps it.
    void place_origin()
    {
        const auto [x, y] = at(0.0, 0.0, 0.0);
        view->origin_pixel_x = x, view->origin_pixel_y = y;
    }
    // Picture pixel of the model point (x, y, z).
    static std::pair<int, int> at(double x, double y, double z)
    {
        double fx, fy, depth;
        view_picture_pixel(*current_view, x, y, z, &fx, &fy, &depth);
        return {static_cast<int>(fx), static_cast<int>(fy)};
    }
    // Paints the view onto one PDF page and returns the text a PDF reader finds there, line ends
    // as blanks; fails the test when no page comes out.
    std::string printed_view_text()
    {
        scratch_folder folder;
        plat_set_printer_folder(folder.path().c_str());
        HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
        EXPECT_NE(dc, nullptr);
        DOCINFO info{};
        info.cbSize = sizeof info;
        info.lpszDocName = "View";
        EXPECT_GT(StartDoc(dc, &info), 0);
        EXPECT_GT(StartPage(dc), 0);
        report_to_printer = 1;
        paint_model_view(dc, nullptr, 0, 0, side - 1, side - 1);
        report_to_printer = 0;
        EXPECT_GT(EndPage(dc), 0);
        EXPECT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
        const std::vector<std::string> files = plat_printed_files();
        EXPECT_EQ(files.size(), 1u);
        if (files.size() != 1)
            return "";
        EXPECT_EQ(pdf_info(files[0], "Pages:"), "Pages: 1");
        std::string text = command_output("pdftotext '" + files[0] + "' -");
        for (char& ch : text)
            if (ch == '\n' || ch == '\f')
                ch = ' ';
        return text;
    }
    static int occurrences(const std::string& text, const std::string& word)
    {
        int n = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++n;
        return n;
    }
    view_record* view = nullptr;
    product_variant_guard foundation{3};
};
