// The member result diagrams: the scale kernels by hand, and the drawn diagrams through the
// recording DC (texts, where they land, and what is left out).
#include "reports/member_diagrams.h"

#include "tests/reports/sketch_test_fixture.h"
#include "units/unit_labels.h"

#include <cmath>
#include <vector>

namespace {

constexpr COLORREF yellow = RGB(255, 255, 0);
const double zeros[60] = {};

}  // namespace

TEST(DiagramScales, CommonScaleOfARowByHand)
{
    const double rising[5] = {2, 4, 6, 8, 10}, negative[5] = {-4, -3, -2, -1, -1};
    const double mixed[5] = {-3, 0, 5, 0, 0}, small_max[5] = {1, 2, 3, 4, 5}, low_min[5] = {-6, 0, 0, 0, 0};
    const double tall_c[5] = {0, 0, 20, 0, 0};
    double long_row[60] = {};
    long_row[59] = 30.0;
    struct scale_case {
        const char* name;
        int32_t n;
        const double *a, *b, *c, *a_min, *b_min;
        double scale;
    } cases[] = {
        // Extents: one-signed rows from zero (10 and 4), mixed rows largest - smallest.
        {"positive row governs a negative one", 2, rising, negative, nullptr, nullptr, nullptr, 89.0 / 10},
        {"mixed signs span both", 2, mixed, zeros, nullptr, nullptr, nullptr, 89.0 / 8},
        {"minimum rows lower the smallest", 2, small_max, zeros, nullptr, low_min, zeros, 89.0 / 11},
        {"third row ignored for two diagrams", 2, rising, zeros, tall_c, nullptr, nullptr, 89.0 / 10},
        {"third row counts for three", 3, rising, zeros, tall_c, nullptr, nullptr, 89.0 / 20},
        {"n below 0 reads 60 values", -1, long_row, zeros, nullptr, nullptr, nullptr, 89.0 / 30},
        {"all zeros give 1", 2, zeros, zeros, nullptr, nullptr, nullptr, 1.0},
    };
    for (const scale_case& k : cases) {
        SCOPED_TRACE(k.name);
        double scale = -1.0;
        detail_diagram_row(k.n, 5, k.a, k.b, k.c, k.a_min, k.b_min, k.a_min ? zeros : nullptr, 89.0, &scale);
        EXPECT_NEAR(scale, k.scale, 1e-12);
    }

    // Zero counts as the smallest value: 2..10 over 100 fills 0.7 x 100 / 10.
    const double nine[9] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_NEAR(diagram_max_abs(nine, 9, 100.0), 7.0, 1e-12);
    const double both[3] = {-5, 0, 5};
    EXPECT_NEAR(diagram_max_abs(both, 3, 100.0), 7.0, 1e-12);
    EXPECT_EQ(diagram_max_abs(zeros, 9, 100.0), 0.7);

    double row[6] = {1, 2, 3, 4, 5, 6};
    zero_diagram_row(row, 5);
    EXPECT_EQ(std::vector<double>(row, row + 6), (std::vector<double>{0, 0, 0, 0, 0, 6}));
}

class MemberDiagram : public sketch_test {
protected:
    std::string at(double value, double location) const
    {
        // One call at a time: the formatter reuses its buffer.
        std::string s = format_browse_number(value);
        s += " at ";
        s += format_browse_number(location);
        return s + " " + units_labels[label_slot_lengths];
    }
};

TEST_F(MemberDiagram, NegligibleValuesDrawOnlyTheFrameLabelUnitAndBaseline)
{
    const double tiny[5] = {1e-9, -1e-9, 0, 0, 0};
    draw_member_diagram(dc(), 10, 20, tiny, zeros, 5, "Vz", "k", yellow, 1.0, 89.0, 1, 10.0, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Vz", "k"}));
    EXPECT_TRUE(lines_in(yellow).empty());
    EXPECT_TRUE(fills_in(yellow).empty());
    // The baseline: top gap 2 + 20 below the frame, centred offset 89 / 2 rounded.
    const auto grey = lines_in(RGB(128, 128, 128));
    ASSERT_FALSE(grey.empty());
    EXPECT_EQ(grey.back().y1, 20 + 22 + 44);
    EXPECT_EQ(grey.back().x1, 10 + 30);
    EXPECT_EQ(grey.back().x2, 10 + 30 + 125);
}

TEST_F(MemberDiagram, ExtremesSitAboveOrBelowTheCurveAsDrawn)
{
    const double hump[5] = {0, 5, 10, 5, 0};
    const int h = line_height(report_value_font);
    for (int32_t flipped : {0, 1}) {
        SCOPED_TRACE(flipped);
        plat_delete_recording_dc(page_);
        page_ = plat_create_recording_dc(800, 900);
        draw_member_diagram(dc(), 0, 0, hump, zeros, 5, "Mz", "k-ft", yellow, 8.9, 89.0, 1, 8.0, flipped);
        const plat_text_run* peak = record().find(at(10, 4));
        ASSERT_NE(peak, nullptr);
        // Not flipped: baseline 22 + 89, peak up at 22; flipped: baseline 22, peak down at 111.
        if (flipped)
            EXPECT_EQ(peak->y, 111 + h / 2);
        else
            EXPECT_EQ(peak->y, 22 - h / 2 - h);
        for (const plat_fill_run& f : fills_in(yellow)) {
            if (flipped)
                EXPECT_GE(f.box.top, 22);
            else
                EXPECT_LE(f.box.bottom, 112);
        }
        EXPECT_EQ(texts().size(), 3u);  // the one extreme, the label and the unit
    }
}

TEST_F(MemberDiagram, ExtremeTextsFollowTheDiagramsOwnValues)
{
    const double flat[3] = {5, 5, 5}, start_low[3] = {-10, 1, 2};
    // Equal largest and smallest: one text.
    draw_member_diagram(dc(), 0, 0, flat, flat, 3, "A", "k", yellow, 1.0, 89.0, 1, 10.0, 0);
    EXPECT_EQ(count_of(at(5, 0)), 1);
    EXPECT_EQ(texts().size(), 3u);

    // Foundation: the smallest starts from the minimum row, so values[0] takes no part in it.
    plat_delete_recording_dc(page_);
    page_ = plat_create_recording_dc(800, 900);
    draw_member_diagram(dc(), 0, 0, start_low, zeros, 3, "A", "k", yellow, 1.0, 89.0, 1, 10.0, 0);
    EXPECT_TRUE(drew(at(2, 10)));
    EXPECT_FALSE(drew(at(-10, 0)));

    // Elsewhere the first value is the smallest.
    product_variant = 2;
    plat_delete_recording_dc(page_);
    page_ = plat_create_recording_dc(800, 900);
    draw_member_diagram(dc(), 0, 0, start_low, zeros, 3, "A", "k", yellow, 1.0, 89.0, 1, 10.0, 0);
    EXPECT_TRUE(drew(at(-10, 0)));
}

TEST_F(MemberDiagram, CapacityRowsWidenTheBandButNotTheTexts)
{
    product_variant = 2;  // 3D frame: 185 wide, curve 125 from x + 30
    const double moments[3] = {1, 3, 2}, top[3] = {20, 20, 20}, bottom[3] = {-20, -20, -20};
    diagram_capacity capacity;
    capacity.moment_top = top;
    capacity.moment_bottom = bottom;
    capacity.i_face = 0.0;  // no I face: only the J mark
    capacity.j_face = 0.48;  // in
    capacity.face_marks = true;
    const double scale = 89.0 / 40.0;
    draw_member_diagram(dc(), 0, 0, moments, nullptr, 3, "Mz", "k-ft", yellow, scale, 89.0, 1, 10.0, 0, &capacity);
    EXPECT_TRUE(drew(at(3, 5)));
    EXPECT_EQ(count_of("FOS"), 1);
    // 0.48 in of a 10 in member over 125 pixels: 6 pixels left of the right end.
    EXPECT_EQ(record().find("FOS")->x, 30 + 125 - 6);
    // The band holds -20..20 centred: offset (89 - 89) / 2 + 20 x scale, the top row at 22.
    const auto red = lines_in(RGB(128, 0, 0));
    const int baseline = 22 + 45;  // 44.5 rounded half away from zero
    bool top_row = false;
    for (const plat_line_run& l : red)
        top_row = top_row || (l.y1 == baseline - 45 && l.y2 == baseline - 45);
    EXPECT_TRUE(top_row);

    // A shear diagram takes the shear row only; "Mz" rows stay off it.
    plat_delete_recording_dc(page_);
    page_ = plat_create_recording_dc(800, 900);
    draw_member_diagram(dc(), 0, 0, moments, nullptr, 3, "Vy", "k", yellow, 1.0, 89.0, 1, 10.0, 0, &capacity);
    EXPECT_EQ(count_of("FOS"), 0);
}

TEST_F(MemberDiagram, RequiredSteelMarksItsExtremes)
{
    const double steel[5] = {1, 2, 3, 2, 1};
    const double scale = diagram_max_abs(steel, 5, 70.0);  // 0.7 x 70 / 3
    draw_required_steel_diagram(dc(), 0, 0, steel, 5, scale, 70.0, RGB(0, 0, 255));
    // Offset (70 - 49) / 2 + 49 = 59.5, pushed to 59.999999 and truncated: baseline 5 + 59.
    const int baseline = 64;
    const plat_text_run* largest = record().find("3");
    const plat_text_run* smallest = record().find("0");
    ASSERT_NE(largest, nullptr);
    ASSERT_NE(smallest, nullptr);
    EXPECT_EQ(largest->y, baseline - 49);
    EXPECT_EQ(smallest->y, baseline - text_height(small_fonts[0]));
    EXPECT_EQ(lines_in(RGB(0, 0, 255)).size(), 4u);  // the last station gets no line
}
