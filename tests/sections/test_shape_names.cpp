#include "sections/shapes/shape_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/error_state.h"

namespace {

std::string trimmed(const char* name)
{
    std::string text = name;
    EXPECT_EQ(text.size(), 32u) << "names are padded to 32";
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

class shape_names : public ::testing::Test {
protected:
    void SetUp() override { error_id = 0; }
    char name_[composed_name_size] = "unchanged";
};

TEST_F(shape_names, general_shapes_and_their_checks)
{
    EXPECT_EQ(compose_general_shape_name(3, 10, 0.5, name_), 1);
    EXPECT_EQ(trimmed(name_), "PI10X0.5");
    EXPECT_EQ(compose_general_shape_name(8, 12, 8, name_), 1);
    EXPECT_EQ(trimmed(name_), "RE12X8");
    EXPECT_EQ(compose_general_shape_name(9, 2.25, 0, name_), 1);
    EXPECT_EQ(trimmed(name_), "BAR2.25");

    const struct {
        int32_t type;
        double first, second;
        int32_t error;
    } refused[] = {{3, 0, 1, 1112},  // 1014 for the diameter, then the later check wins
                   {3, 10, 0, 1014}, {3, 4, 4, 1112}, {8, 12, -1, 1014}, {9, 0, 0, 1014}};
    for (const auto& c : refused) {
        error_id = 0;
        std::strcpy(name_, "unchanged");
        EXPECT_EQ(compose_general_shape_name(c.type, c.first, c.second, name_), 0);
        EXPECT_EQ(error_id, c.error) << c.type << " " << c.first << " " << c.second;
        EXPECT_STREQ(name_, "unchanged");
    }
}

TEST_F(shape_names, concrete_boxes_fall_back_to_the_previous_dimensions)
{
    double depth = 0, width = 0;
    concrete_previous_dimensions("", 1, &depth, &width);
    EXPECT_EQ(depth, 8);
    EXPECT_EQ(width, 8);
    concrete_previous_dimensions("NOSUCHSHAPE", 1 / 2.54, &depth, &width);
    EXPECT_DOUBLE_EQ(width, 20.32);  // 8 in in centimetres
    concrete_previous_dimensions("CRECT24X12", 1, &depth, &width);
    EXPECT_DOUBLE_EQ(depth, 24);
    EXPECT_DOUBLE_EQ(width, 12);

    concrete_dimension d{18}, w{0};
    EXPECT_EQ(compose_concrete_shape_name(250, d, w, 24, 12, name_), 0);
    EXPECT_EQ(error_id, 1014);
    EXPECT_TRUE(w.restored);
    EXPECT_EQ(w.value, 12);
    EXPECT_FALSE(d.restored);

    concrete_dimension d2{300}, w2{200.5};
    EXPECT_EQ(compose_concrete_shape_name(250, d2, w2, 8, 8, name_), 1);
    EXPECT_EQ(trimmed(name_), "CRECT300X200.5");
    concrete_dimension r{16}, unused{0};
    EXPECT_EQ(compose_concrete_shape_name(251, r, unused, 8, 8, name_), 1);
    EXPECT_EQ(trimmed(name_), "CRND16");
}

TEST_F(shape_names, joist_girder_names)
{
    const struct {
        double depth;
        int32_t spaces;
        double load;
        const char* name;
    } cases[] = {{30, 1, 5, "30G"}, {24.4, 8, 0, "24G8N"}, {24.4, 8, 8.46, "24G8N8.5K"}, {44, 0, -2, "44G"}};
    for (const auto& c : cases) {
        ASSERT_EQ(compose_joist_girder_name(c.depth, c.spaces, c.load, name_), 1);
        EXPECT_EQ(trimmed(name_), c.name);
    }
    EXPECT_EQ(compose_joist_girder_name(0, 8, 5, name_), 0);
    EXPECT_EQ(error_id, 1014);
}

TEST_F(shape_names, sawn_lumber_names_compose_and_read_back)
{
    auto page = [](bool multiple, bool bolted, bool full) {
        wood_page p;
        p.multiple = multiple;
        p.bolted = bolted;
        p.plies = '3';
        p.thickness = "2";
        p.width = "8";
        p.full_sawn = full;
        p.full_thickness = 1.5;
        p.full_width = 7.25;
        return p;
    };
    const struct {
        wood_page page;
        const char* name;
    } cases[] = {{page(true, true, false), "3-2X8B"},
                 {page(true, false, false), "3-2X8"},
                 {page(true, true, true), "3-1.5X7.25FSB"},
                 {page(false, true, false), "2X8"}};  // bolted without " Multiple" adds nothing
    for (const auto& c : cases) {
        ASSERT_EQ(compose_wood_name(c.page, name_), 1) << c.name;
        EXPECT_STREQ(name_, c.name);
        // Read back, the page composes the same name again.
        const wood_page back = wood_page_from_name(name_);
        char again[composed_name_size];
        ASSERT_EQ(compose_wood_name(back, again), 1);
        EXPECT_STREQ(again, c.name);
    }

    wood_page fs;
    fs.full_sawn = true;
    fs.full_thickness = 5.5;
    fs.full_width = 3.5;
    ASSERT_EQ(compose_wood_name(fs, name_), 1);
    EXPECT_STREQ(name_, "3.5X5.5FS");  // the smaller first

    wood_page round = page(true, true, true);
    round.round = true;
    round.thickness = "8";
    ASSERT_EQ(compose_wood_name(round, name_), 1);
    EXPECT_STREQ(name_, "8RND");
    EXPECT_TRUE(wood_page_from_name("8RND").round);

    wood_page narrow;
    narrow.thickness = "6";
    narrow.width = "4";
    EXPECT_EQ(compose_wood_name(narrow, name_), 0);
    EXPECT_EQ(error_id, 1190);
    fs.full_width = 0.75;
    EXPECT_EQ(compose_wood_name(fs, name_), 0);
    EXPECT_EQ(error_id, 1238);
}

TEST_F(shape_names, names_that_are_no_sawn_lumber)
{
    for (const char* name : {"W12X26", "1-2X8", "2X", "X4", "2.5X8", ""}) {
        error_id = 0;
        wood_name_parts parts;
        EXPECT_EQ(split_shape_name(name, &parts), 0) << name;
        EXPECT_EQ(error_id, 1188) << name;
        // The page stays at its defaults and no error is left pending.
        error_id = 0;
        const wood_page page = wood_page_from_name(name);
        EXPECT_EQ(error_id, 0);
        EXPECT_FALSE(page.multiple || page.round || page.full_sawn);
    }
    wood_name_parts parts;
    ASSERT_EQ(split_shape_name("  4-2x10b ", &parts), 1);
    EXPECT_EQ(parts.plies, 4);
    EXPECT_TRUE(parts.bolted);
    EXPECT_EQ(parts.thickness, "2");
    EXPECT_EQ(parts.width, "10");
}

TEST_F(shape_names, double_sections)
{
    char name[composed_name_size] = "600S162-54";
    compose_double_section_name(name, 2, 1);
    EXPECT_EQ(trimmed(name), "2-600S162-54-BB");
    int32_t count = 0, arrangement = 0;
    EXPECT_EQ(parse_double_section_name(name, &count, &arrangement), 1);
    EXPECT_EQ(trimmed(name), "600S162-54");
    EXPECT_EQ(count, 2);
    EXPECT_EQ(arrangement, 1);

    char other[composed_name_size] = "3-C8X2-ff";
    EXPECT_EQ(parse_double_section_name(other, &count, &arrangement), 0);
    EXPECT_EQ(arrangement, 2);
    EXPECT_STREQ(other, "3-C8X2-ff");
    char plain[composed_name_size] = "W12X26";
    EXPECT_EQ(parse_double_section_name(plain, &count, &arrangement), 0);
    EXPECT_EQ(arrangement, 0);

    char blank[composed_name_size] = "   ";
    compose_double_section_name(blank, 2, 1);
    EXPECT_STREQ(blank, "   ");
    compose_double_section_name(plain, 10, 1);
    EXPECT_STREQ(plain, "W12X26");
}

} // namespace
