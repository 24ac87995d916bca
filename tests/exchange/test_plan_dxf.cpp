// The foundation plot plan DXF: what a CAD reader gets (ezdxf's reader and auditor), where the
// footings, slab callouts and beam labels land, and the refusals that leave no file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "design/bar_size_table.h"
#include "exchange/dxf/dxf_tables.h"
#include "exchange/dxf/dxf_writer.h"
#include "exchange/dxf/export_progress.h"
#include "exchange/dxf/plan_drawing.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "exchange/dxf/plan_dxf_parts.h"
#include "exchange/dxf_exports.h"
#include "tests/exchange/plan_dxf_fixture.h"

namespace {

class plan_dxf : public plan_dxf_test {
protected:
    // Grid A..B by 1..2, two footings of a grouped definition and one of another, an 8 in slab,
    // a grade beam and a rectangular and a round pedestal.
    void small_model()
    {
        grid({0, 30}, {0, 20});
        footing_definition(1);
        footing_definition(0);
        const int32_t a = point(0, 0), b = point(30, 0), c = point(30, 20), d = point(0, 20);
        support(a, 0);
        footing(a, 0, 4, 6);
        support(b, 0, 30);
        footing(b, 0, 4, 6);
        support(c, 1);
        footing(c, 1, 5, 5);
        slab({a, b, c, d}, 8);
        beam(a, d, "GB1");
        pedestal(point(15, 10), "CRECT24X12");
        pedestal(point(15, 15), "CRND12");
    }

    std::vector<dxf_entity> export_plan(const std::string& name)
    {
        const std::string file = path(name.c_str());
        EXPECT_EQ(export_foundation_plan_dxf(file.c_str()), 1);
        return dxf_entities(file);
    }

    static double th() { return dxf_unit_factor(dxf_export_settings.units) * 14 * dxf_export_settings.scale_factor; }
};

TEST_F(plan_dxf, the_plan_reads_and_audits_clean_on_its_configured_layers)
{
    small_model();
    struct variant {
        int32_t units, bubble;
        bool footing_labels;
    };
    // The last one builds the hexagon only for the pedestal marks.
    for (const variant v : {variant{0, 1, true}, variant{2, 0, true}, variant{0, 0, false}}) {
        set_builtin_dxf_export_settings(dxf_export_settings);
        dxf_export_settings.units = v.units;
        dxf_export_settings.bubble_type = v.bubble;
        if (!v.footing_labels)
            dxf_export_settings.layers[dxf_layer_footing_label][0] = '\0';
        const std::string file = path("plan.dxf");
        ASSERT_EQ(export_foundation_plan_dxf(file.c_str()), 1);
        const auto entities = dxf_entities(file);
        std::set<std::string> configured;
        for (const auto& layer : dxf_export_settings.layers)
            configured.insert(layer);
        for (const dxf_entity& e : entities)
            EXPECT_TRUE(configured.count(e.layer)) << e.type << " on " << e.layer;
        ASSERT_NE(dxf_text_entity(entities, "P1"), nullptr);
        ASSERT_NE(dxf_text_entity(entities, "P2"), nullptr);
        int f1 = 0;
        for (const dxf_entity& e : dxf_of(entities, "TEXT"))
            f1 += e.text(1) == "F1";
        // One mark for the grouped definition on the plan, and its one schedule row.
        EXPECT_EQ(f1, v.footing_labels ? 3 : 0);
        EXPECT_EQ(dxf_text_entity(entities, "F2") != nullptr, v.footing_labels);
        EXPECT_EQ(dxf_text_entity(entities, "F3"), nullptr);
        if (!ezdxf_available())
            continue;
        EXPECT_EQ(ezdxf_verdict(file), "") << "units " << v.units << " bubble " << v.bubble;
    }
    EXPECT_TRUE(channel_.errors.empty());
}

// Layer names a reader refuses (blanks and <>/\":;?*|=`) are written with "_" in their place.
TEST_F(plan_dxf, layer_names_are_written_as_a_reader_accepts_them)
{
    EXPECT_EQ(dxf_layer_text("  SLABS  "), "SLABS");
    EXPECT_EQ(dxf_layer_text("MY SLAB;1"), "MY_SLAB_1");
    EXPECT_EQ(dxf_layer_text("<>/\\\":;?*|=`"), "____________");
    EXPECT_EQ(dxf_layer_text("   "), "");
    const int32_t a = point(0, 0), b = point(10, 0), c = point(0, 10);
    slab({a, b, c}, 12);
    std::snprintf(dxf_export_settings.layers[dxf_layer_slab], dxf_layer_name_size, "%s", " A/B SLAB ");
    const std::string file = path("layers.dxf");
    ASSERT_EQ(export_foundation_plan_dxf(file.c_str()), 1);
    EXPECT_EQ(dxf_of(dxf_entities(file), "POLYLINE", "A_B_SLAB").size(), 1u);
    if (ezdxf_available())
        EXPECT_EQ(ezdxf_verdict(file), "");
}

// At angle 0 a footing's X width runs along the drawing's y axis, its "x" arrow up and "z" left.
TEST_F(plan_dxf, a_footing_is_drawn_in_its_local_axes)
{
    footing_definition(0);
    const int32_t p = point(10, 20);
    support(p, 0);
    footing(p, 0, 4, 6);
    const auto entities = export_plan("footing.dxf");
    const auto outlines = dxf_of(entities, "POLYLINE", "S_CONC_FTNG");
    ASSERT_EQ(outlines.size(), 2u);  // the pad, then its pedestal
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (auto [x, y] : outlines[0].vertices) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    EXPECT_NEAR(x0, 120 - 36, 1e-9);  // Z width 6 ft across x
    EXPECT_NEAR(x1, 120 + 36, 1e-9);
    EXPECT_NEAR(y0, 240 - 24, 1e-9);  // X width 4 ft along y
    EXPECT_NEAR(y1, 240 + 24, 1e-9);
    const dxf_entity* x = dxf_text_entity(entities, "x");
    const dxf_entity* z = dxf_text_entity(entities, "z");
    ASSERT_TRUE(x && z);
    EXPECT_NEAR(x->real(10), 120, 1e-9);
    EXPECT_NEAR(x->real(20), 240 + 50 + 14, 1e-9);
    EXPECT_NEAR(z->real(10), 120 - 50 - 14, 1e-9);
    EXPECT_NEAR(z->real(20), 240, 1e-9);
}

TEST_F(plan_dxf, slab_callouts_give_feet_and_inches)
{
    const struct {
        double thickness;
        const char* callout;
    } cases[] = {{8, "8\" thick concrete slab"}, {14, "1'2\" thick concrete slab"}, {24, "2' thick concrete slab"}};
    for (const auto& c : cases) {
        const int32_t a = point(0, 0), b = point(10, 0), d = point(0, 10);
        slab({a, b, d}, c.thickness);
    }
    const auto entities = export_plan("slabs.dxf");
    for (const auto& c : cases) {
        const dxf_entity* text = dxf_text_entity(entities, c.callout);
        ASSERT_NE(text, nullptr) << c.callout;
        EXPECT_EQ(text->layer, "S_CONC_SLAB_TEXT");
    }
}

// The label offset is 1.2 x 0.8 th: th already holds the units and the scale (in mm the old
// offset put the label metres away).
TEST_F(plan_dxf, beam_labels_sit_below_or_left_of_their_beam)
{
    dxf_export_settings.units = 2;  // mm
    dxf_export_settings.scale_factor = 2;
    const int32_t a = point(0, 0), b = point(20, 0), c = point(0, 20);
    beam(a, b, "HORIZONTAL");
    beam(a, c, "VERTICAL");
    const auto entities = export_plan("beams.dxf");
    const double o = 1.2 * 0.8 * th();
    const double F = 12 * 25.4 * 2;
    const dxf_entity* h = dxf_text_entity(entities, "HORIZONTAL");
    const dxf_entity* v = dxf_text_entity(entities, "VERTICAL");
    ASSERT_TRUE(h && v);
    EXPECT_NEAR(h->real(10), 10 * F, 1e-6);
    EXPECT_NEAR(h->real(20), -o, 1e-9);
    EXPECT_NEAR(v->real(10), -o, 1e-9);
    EXPECT_NEAR(v->real(20), 10 * F, 1e-6);
    const auto lines = dxf_of(entities, "LINE", "S_CONC_BEAM");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].real(10), 12, 1e-9) << "standoff in drawing units, not scaled";
    EXPECT_NEAR(lines[0].real(11), 20 * F - 12, 1e-6);
}

TEST_F(plan_dxf, refusals_leave_no_file_and_report_the_cause)
{
    grid({0, 10}, {0});
    dxf_export_settings.bubble_type = 1;
    scratch_folder empty;
    std::snprintf(data_folder, sizeof data_folder, "%s/", empty.path().c_str());
    const std::string file = path("plan.dxf");
    std::ofstream(file) << "older drawing";
    EXPECT_EQ(export_foundation_plan_dxf(file.c_str()), 0) << "no GRID_HEX.DXF";
    ASSERT_EQ(channel_.errors.size(), 1u);
    EXPECT_NE(channel_.errors[0].find("BUBBLE"), std::string::npos);
    EXPECT_EQ(dxf_file_text(file), "older drawing");
    EXPECT_FALSE(std::ifstream(file + ".tmp").good());

    EXPECT_EQ(export_foundation_plan_dxf(path("no such folder/plan.dxf").c_str()), 0);
    EXPECT_EQ(channel_.pending, std::vector<int32_t>{1080});
}

// With nothing drawn the schedules start at the origin, not at 1e8.
TEST_F(plan_dxf, schedules_of_an_empty_plan_start_at_the_origin)
{
    footing_definition(0);
    const auto entities = export_plan("empty.dxf");
    for (const dxf_entity& e : entities)
        EXPECT_LT(std::fabs(e.real(10)), 1e6) << e.type;
}

TEST(dxf_tables, cells_lie_side_by_side_or_stacked_and_arrows_have_two_head_strokes)
{
    scratch_folder folder;
    const std::string file = folder / "cells.dxf";
    {
        dxf_output out(file.c_str());
        write_dxf_section_start(out.file(), "ENTITIES");
        dxf_cell cells[3];
        set_dxf_cell(cells[0], "A", 5);
        set_dxf_cell(cells[1], "B", 4);
        write_dxf_cell_row(out.file(), "T", 2, 1, 2, 0, 0, cells);
        set_dxf_cell(cells[0], " ", 3);
        set_dxf_cell(cells[1], "D", 3);
        set_dxf_cell(cells[2], "E", 3);
        write_dxf_cell_column(out.file(), "C", 3, 1, 2.7, 0, 0, cells);
        write_dxf_cell_row(out.file(), "T", 0, 1, 2, 0, 0, cells);
        write_dxf_arrow(out.file(), "AR", 0, 0, 10, 0, 2, M_PI / 6);
        write_dxf_arrow(out.file(), "AR", 3, 3, 3, 3, 2, M_PI / 6);
        write_dxf_section_end(out.file());
        write_dxf_eof(out.file());
        ASSERT_TRUE(out.commit());
    }
    const auto all = dxf_entities(file);
    const auto row = dxf_of(all, "POLYLINE", "T");
    ASSERT_EQ(row.size(), 2u);
    using v = std::vector<std::pair<double, double>>;
    EXPECT_EQ(row[0].vertices, (v{{0, 0}, {0, 2}, {5, 2}, {5, 0}}));
    EXPECT_EQ(row[1].vertices, (v{{5, 0}, {5, 2}, {9, 2}, {9, 0}}));
    const auto texts = dxf_of(all, "TEXT", "T");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].real(10), 2.5);
    EXPECT_EQ(texts[1].real(10), 7);
    EXPECT_EQ(texts[1].real(20), 1);
    const auto column = dxf_of(all, "POLYLINE", "C");
    ASSERT_EQ(column.size(), 3u);
    EXPECT_NEAR(column[1].vertices[0].second, -2.7, 1e-12);
    EXPECT_NEAR(column[2].vertices[0].second, -5.4, 1e-12);
    EXPECT_NEAR(column[2].vertices[1].second, -2.7, 1e-12);
    EXPECT_EQ(dxf_of(all, "TEXT", "C")[0].text(1), " ");

    const auto arrows = dxf_of(all, "LINE", "AR");
    ASSERT_EQ(arrows.size(), 6u);
    // Head strokes from the tip back towards the tail, 30 degrees either side.
    EXPECT_NEAR(arrows[1].real(11), 10 - 2 * std::cos(M_PI / 6), 1e-5);
    EXPECT_NEAR(std::fabs(arrows[1].real(21)), 2 * std::sin(M_PI / 6), 1e-5);
    EXPECT_NEAR(arrows[1].real(21), -arrows[2].real(21), 1e-9);
    for (int k = 3; k < 6; ++k) {
        EXPECT_EQ(arrows[k].real(10), 3);
        EXPECT_EQ(arrows[k].real(11), 3) << "a zero vector stays zero";
        EXPECT_EQ(arrows[k].real(21), 3);
    }
    if (ezdxf_available())
        EXPECT_EQ(ezdxf_verdict(file), "");
}

}  // namespace

namespace {

class export_progress_window : public plan_dxf_test {
protected:
    plat_test_session session_;
    void SetUp() override
    {
        plan_dxf_test::SetUp();
        register_program_resources();
    }
};

// The export names its headline and steps on the progress window, which goes with the export.
TEST_F(export_progress_window, shows_the_export_and_closes_after_it)
{
    grid({0, 10}, {0});
    std::string headline, step;
    {
        dxf_export_progress shown(nullptr);
        ASSERT_EQ(export_foundation_plan_dxf(path("plan.dxf").c_str()), 1);
        HWND window = FindWindow(nullptr, "DXF Export File Progress");
        ASSERT_NE(window, nullptr);
        char text[200] = "";
        GetDlgItemText(window, 7000, text, sizeof text);
        headline = text;
        GetDlgItemText(window, 7001, text, sizeof text);
        step = text;
    }
    EXPECT_EQ(headline, "Exporting Foundation Plotplan...");
    EXPECT_EQ(step, "Writing Schedules...");
    EXPECT_EQ(FindWindow(nullptr, "DXF Export File Progress"), nullptr);
}

}  // namespace
