// The pile cap detail sheets: one framed sheet per designed cap, in the cap's own axes.
#include <gtest/gtest.h>

#include "design/bar_size_table.h"
#include "design/design_cut_flexure.h"
#include "exchange/dxf_exports.h"
#include "tests/exchange/plan_dxf_fixture.h"

namespace {

class pile_cap_sheets : public plan_dxf_test {
protected:
    void SetUp() override
    {
        plan_dxf_test::SetUp();
        if (rebar_data_count == 0)
            init_rebar_data();
    }
    // A cap of `pattern` (piles - 2) at (x, z) ft with four bottom bars each way and a designed
    // pedestal of eight bars; top steel when asked.
    void cap(double x, double z, double angle, int32_t pattern = 2, bool top_steel = false)
    {
        if (fnd_pilecap_def_count == 0) {
            pile_cap_def& d = define_pile_cap(pattern, 12, 3, 12);
            d.thickness = 30;
            d.ped_x = d.ped_z = 18;
            d.ped_height = 24;
            fnd_pile_defs[0].embed = 6;
        }
        const int32_t p = point(x, z);
        support(p, 1, angle);
        const double bar = rebar_data[slab_design_rule(fnd_pilecap_defs[0].design_rule).rebar_ints[4]].area;
        pile_cap_record r;
        r.point = p;
        r.definition = 0;
        r.design_steel[0] = r.design_steel[1] = 4 * bar;
        if (top_steel)
            r.design_steel[2] = r.design_steel[3] = 3 * bar;
        r.pedestal_designed = 1;
        r.pedestal.bar_count = 8;
        r.pedestal.bar_size = 3;
        r.pedestal.tie_spacing = 6;
        pile_cap_results.push_back(std::move(r));
    }
    std::string export_sheets(const char* name)
    {
        const std::string file = path(name);
        EXPECT_EQ(export_pile_cap_detail_sheets_dxf(file.c_str()), 1);
        if (ezdxf_available())
            EXPECT_EQ(ezdxf_verdict(file), "");
        return file;
    }
};

TEST_F(pile_cap_sheets, a_model_without_caps_writes_an_empty_entities_section)
{
    const std::string file = export_sheets("none.dxf");
    EXPECT_EQ(dxf_file_text(file), "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

TEST_F(pile_cap_sheets, two_caps_give_two_frames_side_by_side)
{
    cap(0, 0, 0, 2, true);
    cap(30, 0, 0);
    const auto all = dxf_entities(export_sheets("two.dxf"));
    const dxf_entity* first = dxf_text_entity(all, "PC1");
    const dxf_entity* second = dxf_text_entity(all, "PC2");
    ASSERT_TRUE(first && second);
    std::vector<const dxf_entity*> frames;
    for (const dxf_entity& e : all)
        if (e.type == "POLYLINE" && e.layer == "S_CONC_PILECAP_TEXT")
            frames.push_back(&e);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->vertices[0].first, -175);
    EXPECT_EQ(frames[0]->vertices[2].second, 175);
    EXPECT_EQ(frames[1]->vertices[0].first, frames[0]->vertices[1].first) << "the next frame starts at the right edge";
    EXPECT_NEAR(second->real(10), frames[1]->vertices[0].first + 25, 1e-9);
    int top_plans = 0;
    for (const dxf_entity& e : dxf_of(all, "TEXT"))
        top_plans += e.text(1) == "Top Rebar Plan";
    EXPECT_EQ(top_plans, 1) << "only the first cap has top steel";
    EXPECT_NE(dxf_text_entity(all, "Pile Cap Elevation"), nullptr);
    EXPECT_NE(dxf_text_entity(all, "Pedestal Rebar Plan"), nullptr);
}

TEST_F(pile_cap_sheets, a_rotated_support_gives_the_same_sheet)
{
    cap(10, 10, 0);
    const std::string plain = dxf_file_text(export_sheets("plain.dxf"));
    fnd_point_supports[0].angle = 30;
    EXPECT_EQ(dxf_file_text(export_sheets("turned.dxf")), plain);
}

TEST_F(pile_cap_sheets, an_empty_callout_layer_keeps_leaders_titles_and_dimensions)
{
    cap(0, 0, 0);
    dxf_export_settings.layers[dxf_layer_pilecap_callout][0] = '\0';
    const auto all = dxf_entities(export_sheets("quiet.dxf"));
    EXPECT_EQ(dxf_text_entity(all, "PC1"), nullptr);
    EXPECT_EQ(dxf_text_entity(all, "Pile Cap Plan"), nullptr);
    EXPECT_FALSE(dxf_of(all, "LINE", "S_CONC_PILECAP").empty());
    EXPECT_FALSE(dxf_of(all, "LINE", "LINES").empty());
    EXPECT_EQ(dxf_of(all, "TEXT", "TITLE").size() > 0, true);
    for (const dxf_entity& e : all)
        EXPECT_NE(e.layer, "") << e.type;
}

TEST_F(pile_cap_sheets, a_three_pile_cap_gets_its_cut_corner_dimensions)
{
    cap(0, 0, 0, 1);
    const auto all = dxf_entities(export_sheets("three.dxf"));
    const auto outlines = dxf_of(all, "POLYLINE", "S_CONC_PILECAP");
    ASSERT_FALSE(outlines.empty());
    EXPECT_EQ(outlines[0].vertices.size(), 6u);
    // Two more dimension texts on the rebar plan than a four-cornered cap has.
    int dimensions = 0;
    for (const dxf_entity& e : dxf_of(all, "TEXT", "TITLE"))
        dimensions += e.real(40) == 3;
    EXPECT_EQ(dimensions, 4 + 3 + 3);
}

}  // namespace
