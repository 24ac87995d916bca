// The footing and pedestal detail sheets: which records get a cell, how the cells share their
// rows, the labels, and a drawing that fails leaving no file.
#include <gtest/gtest.h>

#include <fstream>

#include "exchange/dxf/detail_dxf.h"
#include "tests/exchange/plan_dxf_fixture.h"

namespace {

class detail_dxf : public plan_dxf_test {
protected:
    std::vector<dxf_entity> exported(int32_t (*run)(const char*))
    {
        const std::string file = path("details.dxf");
        EXPECT_EQ(run(file.c_str()), 1);
        if (ezdxf_available())
            EXPECT_EQ(ezdxf_verdict(file), "");
        return dxf_entities(file);
    }
    // The label boxes' texts, in writing order.
    static std::vector<std::string> labels(const std::vector<dxf_entity>& all)
    {
        std::vector<std::string> found;
        for (const dxf_entity& e : dxf_of(all, "TEXT", "TITLE"))
            if (e.real(40) == 10 && e.text(72) == "1")
                found.push_back(e.text(1));
        return found;
    }
};

TEST(detail_cells, rows_of_four_share_the_sheet_width)
{
    // Nine pedestals of different widths: rows of 4, 4 and 1.
    double w[9], h[9];
    for (int k = 0; k < 9; ++k)
        w[k] = 10 + 20 * k, h[k] = 12;
    detail_cell_layout cells[9];
    lay_out_detail_cells(cells, 9, w, h);
    const auto pass1 = [&](int k) { return w[k] + 100 + std::max(w[k], 70.0); };
    const double row1 = pass1(0) + pass1(1) + pass1(2) + pass1(3);
    const double row2 = pass1(4) + pass1(5) + pass1(6) + pass1(7);
    const double sheet = std::max(row1, row2);
    EXPECT_DOUBLE_EQ(pass1(0), 10 + 170) << "a cell at most 70 wide gets w + 170";
    EXPECT_DOUBLE_EQ(cells[0].width, pass1(0) / row1 * sheet * 2);
    EXPECT_DOUBLE_EQ(cells[5].width, pass1(5) / row2 * sheet * 2);
    EXPECT_NE(cells[4].width, cells[5].width);
    EXPECT_DOUBLE_EQ(cells[8].share, 1);
    EXPECT_DOUBLE_EQ(cells[8].width, sheet * 2);
    EXPECT_DOUBLE_EQ(cells[0].height, (2 * 12 + 130) * 2);
}

TEST_F(detail_dxf, a_grouped_definition_gives_one_cell)
{
    footing_definition(1);
    footing_definition(0);
    for (int k = 0; k < 5; ++k) {
        const int32_t p = point(10 * k, 0);
        support(p, 0);
        footing(p, 0, 4, 5);
    }
    const int32_t p = point(0, 30);
    support(p, 1);
    footing(p, 1, 6, 6);
    const auto all = exported(export_footing_details_dxf);
    EXPECT_EQ(labels(all), (std::vector<std::string>{"F1", "F2"}));
}

TEST_F(detail_dxf, nine_pedestals_fill_rows_of_four_four_and_one)
{
    for (int k = 0; k < 9; ++k)
        pedestal(point(5 * k, 0), k % 2 ? "CRECT24X12" : "CRND12");
    const auto all = exported(export_pedestal_details_dxf);
    const auto found = labels(all);
    ASSERT_EQ(found.size(), 9u);
    EXPECT_EQ(found.front(), "P1");
    EXPECT_EQ(found.back(), "P9");
    // The frames: P1's row starts at the sheet's left; P9 alone is as wide as a whole row.
    const auto frames = dxf_of(all, "POLYLINE", "TITLE");
    std::vector<double> widths;
    for (const dxf_entity& e : frames)
        if (e.vertices.size() == 4 && e.vertices[1].first - e.vertices[0].first != 50)
            widths.push_back(e.vertices[1].first - e.vertices[0].first);
    ASSERT_EQ(widths.size(), 9u);
    EXPECT_NEAR(widths[8], widths[0] + widths[1] + widths[2] + widths[3], 1e-6);
}

// A drawing that fails after earlier cells were written is reported, and no file is left.
TEST_F(detail_dxf, a_failed_drawing_leaves_no_file_and_no_success)
{
    footing_definition(0);
    const int32_t a = point(0, 0), b = point(10, 0);
    support(a, 0);
    footing(a, 0, 4, 4);
    support(b, 0);
    footing(b, 7, 4, 4);  // no such definition
    const std::string file = path("details.dxf");
    std::ofstream(file) << "older drawing";
    EXPECT_EQ(export_footing_details_dxf(file.c_str()), 0);
    EXPECT_EQ(channel_.errors.size(), 1u);
    EXPECT_EQ(dxf_file_text(file), "older drawing");
    EXPECT_FALSE(std::ifstream(file + ".tmp").good());

    // Nothing to export: no file and no message.
    EXPECT_EQ(export_pedestal_details_dxf(path("none.dxf").c_str()), 0);
    EXPECT_FALSE(std::ifstream(path("none.dxf")).good());
    EXPECT_EQ(channel_.errors.size(), 1u);
}

}  // namespace
