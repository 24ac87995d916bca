#include "sections/design_lists/design_lists.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/text_fields.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "settings/shape_records.h"
#include "tests/support/scratch_folder.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

std::string trimmed(const std::string& name)
{
    EXPECT_EQ(name.size(), 32u);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::vector<std::string> trimmed(const std::vector<std::string>& names)
{
    std::vector<std::string> out;
    for (const auto& name : names)
        out.push_back(trimmed(name));
    return out;
}

std::string header(const char* name, const char* material, const char* member, const char* units = "INCHES")
{
    return std::string("[VEXA_REDESIGN_LIST]\n[NAME]\n") + name + "\n[MATERIAL_TYPE]\n" + material +
           "\n[MEMBER_TYPE]\n" + member + "\n[UNITS]\n" + units + "\n[END_HEADER]\n";
}

class design_lists : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear();
        units_selection.dimensions = 0;
        section_dimension_factor = 1;
    }
    void TearDown() override
    {
        clear();
        units_selection.dimensions = saved_unit_;
        section_dimension_factor = saved_factor_;
    }
    static void clear()
    {
        for (auto& list : rdsn_list_data)
            list.reset();
        design_list_count = 0;
    }
    void list_file(const std::string& name, const std::string& text)
    {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    void read_folder(bool floor = false) { read_design_list_folder((folder_.path() + "/").c_str(), floor, current_); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < design_list_count; ++i)
            out.push_back(trimmed(std::string(rdsn_list_data[i]->name)));
        return out;
    }

    scratch_folder folder_;
    int32_t current_[10] = {};

private:
    int32_t saved_unit_ = units_selection.dimensions;
    double saved_factor_ = section_dimension_factor;
};

TEST_F(design_lists, a_concrete_beam_list_is_read_with_both_sections)
{
    list_file("a.asc", header("Beams", "concrete", "beam") +
                           "[AVAILABLE_SHAPES]\n* a comment\nCRECT24X12\nW12X26\n\nCRECT18X12\n[SHAPE_END]\n"
                           "[OPTIMUM_SHAPES]\nCRECT20X12\n[SHAPE_END]\n");
    read_folder();
    ASSERT_EQ(design_list_count, 1);
    const design_list& list = *rdsn_list_data[0];
    EXPECT_EQ(trimmed(std::string(list.name)), "Beams");
    EXPECT_EQ(list.material_type, 5);
    EXPECT_EQ(list.member_type, 1);
    EXPECT_EQ(list.shape_kind, 250);
    EXPECT_EQ(list.database, -1);
    EXPECT_EQ(trimmed(list.available), (std::vector<std::string>{"CRECT24X12", "CRECT18X12"}));
    EXPECT_EQ(trimmed(list.optimum), (std::vector<std::string>{"CRECT20X12"}));

    int32_t kind = 0;
    find_design_list_kind("beams", 1, &kind, 5);
    EXPECT_EQ(kind, 250);
    find_design_list_kind("beams", 2, &kind, 5);
    EXPECT_EQ(kind, -1);
}

TEST_F(design_lists, lists_that_are_rejected)
{
    const std::string shapes = "[AVAILABLE_SHAPES]\nCRECT24X12\n[SHAPE_END]\n";
    list_file("1.asc", "[NOT_A_LIST]\n" + header("A", "Concrete", "Column").substr(21) + shapes);
    list_file("2.asc", header("B", "Steel", "Column") + shapes);                         // no such material
    list_file("3.asc", header("C", "Concrete", "Girder") + shapes);                      // no such member
    list_file("4.asc", header("D", "Concrete", "Beam") + shapes);                        // beam: no 2nd section
    list_file("5.asc", header("E", "Concrete", "Column") + "[AVAILABLE_SHAPES]\n*x\nW12X26\n[SHAPE_END]\n");
    list_file("6.asc", header("F", "Concrete", "Column") + "SHAPES\nCRECT24X12\n");     // no section tag
    list_file("7.asc", header("G", "Steel Products", "Beam") + shapes);                  // floor program only
    list_file("8.asc", "[VEXA_REDESIGN_LIST]\n[NAME]\n");                                // ends in the header
    list_file("9.asc", "");
    read_folder();
    EXPECT_EQ(design_list_count, 0) << ::testing::PrintToString(names());
}

TEST_F(design_lists, what_keeps_a_list)
{
    // A Column list ending after its only section, a Beam list whose second section is "[END]",
    // an optimum section with nothing usable, a header tag whose value is "[END_HEADER]".
    const std::string shapes = "[AVAILABLE_SHAPES]\nCRECT24X12\n[SHAPE_END]\n";
    list_file("a.asc", header("Columns", "Concrete", "Column") + shapes);
    list_file("b.asc", header("Beams", "Concrete", "Beam") + shapes + "[END]\n");
    list_file("c.asc", header("Beams2", "Concrete", "Beam") + shapes + "[OPTIMUM_SHAPES]\n*only\n[SHAPE_END]\n");
    list_file("d.asc", "[VEXA_REDESIGN_LIST]\n[NAME]\nX\n[MATERIAL_TYPE]\nConcrete\n[MEMBER_TYPE]\nColumn\n"
                       "[UNITS]\n[END_HEADER]\n[END_HEADER]\n" + shapes);
    // The same name, material and member type again, in another case: refused.
    list_file("e.asc", header("COLUMNS", "Concrete", "Column") + shapes);
    read_folder();
    auto got = names();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"Beams", "Beams2", "Columns", "X"}));
    for (int32_t i = 0; i < design_list_count; ++i)
        if (trimmed(std::string(rdsn_list_data[i]->name)) != "Columns" &&
            trimmed(std::string(rdsn_list_data[i]->name)) != "X")
            EXPECT_TRUE(rdsn_list_data[i]->optimum.empty());
}

TEST_F(design_lists, long_lines_are_cut_not_overrun)
{
    list_file("a.asc", "[VEXA_REDESIGN_LIST]\n[NAME]\n" + std::string(400, 'N') +
                           "\n[MATERIAL_TYPE]\nConcrete\n[MEMBER_TYPE]\nColumn\n[END_HEADER]\n"
                           "[AVAILABLE_SHAPES]\nCRECT24X12\n" + std::string(3000, 'C') + "\n[SHAPE_END]\n");
    read_folder();
    ASSERT_EQ(design_list_count, 1);
    EXPECT_EQ(std::string(rdsn_list_data[0]->name), std::string(32, 'N'));
    EXPECT_EQ(rdsn_list_data[0]->available.size(), 1u);
}

TEST_F(design_lists, concrete_names_are_rewritten_into_the_current_unit)
{
    // Written in millimetres, read while the dimension unit is inches.
    units_selection.dimensions = 0;
    section_dimension_factor = 1;
    list_file("a.asc", header("Metric", "Concrete", "Column", "MM") +
                           "[AVAILABLE_SHAPES]\nCRECT300X200\n[SHAPE_END]\n");
    read_folder();
    ASSERT_EQ(design_list_count, 1);
    EXPECT_EQ(rdsn_list_data[0]->name_unit, 0);
    // 300 mm and 200 mm in inches, by the program's millimetre factor 0.03937.
    EXPECT_EQ(trimmed(rdsn_list_data[0]->available[0]), "CRECT11.811X7.874");
}

TEST_F(design_lists, built_in_lists)
{
    init_default_design_lists(3, 89, 2, current_);
    init_default_design_lists(3, 88, 1, current_);
    init_default_design_lists(5, 251, 2, current_);
    init_default_design_lists(5, 250, 1, current_);
    init_default_design_lists(7, 305, 1, current_);
    init_default_design_lists(1, 1, 1, current_);  // database shapes: none loaded, no list
    ASSERT_EQ(design_list_count, 5);
    EXPECT_EQ(names(), (std::vector<std::string>{"Round Default", "Rectangular Single Default", "Round Default",
                                                 "Rectangular Default", "Joist Girder Default"}));
    EXPECT_EQ(trimmed(rdsn_list_data[0]->available),
              (std::vector<std::string>{"4RND", "6RND", "8RND", "10RND", "12RND"}));
    const auto sawn = trimmed(rdsn_list_data[1]->available);
    ASSERT_EQ(sawn.size(), 17u);
    EXPECT_EQ(sawn.front(), "2X4");
    EXPECT_EQ(sawn[5], "4X4");
    EXPECT_EQ(sawn.back(), "8X12");
    EXPECT_EQ(rdsn_list_data[2]->available.size(), 7u);
    const auto rect = trimmed(rdsn_list_data[3]->available);
    ASSERT_EQ(rect.size(), 25u);
    EXPECT_EQ(rect[0], "CRECT12X12");
    EXPECT_EQ(rect[1], "CRECT14X12");
    EXPECT_EQ(rect[7], "CRECT14X14");
    EXPECT_EQ(trimmed(rdsn_list_data[4]->available).back(), "120G");

    // A list of the same name, material and member type exists: nothing is added.
    init_default_design_lists(5, 250, 1, current_);
    EXPECT_EQ(design_list_count, 5);
    free_design_list(4, 0);
    EXPECT_EQ(rdsn_list_data[4], nullptr);
    free_design_list(4, 0);  // a missing list is no error
}

TEST_F(design_lists, the_working_copy_is_sorted_by_area_and_stable)
{
    list_file("a.asc", header("Cols", "Concrete", "Column") +
                           "[AVAILABLE_SHAPES]\nCRECT24X12\nCRECT12X24\nCRECT12X12\nCRND12\nCRECT18X16\n[SHAPE_END]\n");
    read_folder();
    ASSERT_EQ(design_list_count, 1);
    build_design_list_working(0, false);
    // Areas 288, 288, 144, 113.1, 288: the two equal first ones keep their order.
    EXPECT_EQ(trimmed(rdsn_list_data[0]->working),
              (std::vector<std::string>{"CRND12", "CRECT12X12", "CRECT24X12", "CRECT12X24", "CRECT18X16"}));
    free_design_list(0, 1);
    EXPECT_TRUE(rdsn_list_data[0]->working.empty());
    EXPECT_EQ(rdsn_list_data[0]->available.size(), 5u);
}

// Database shapes of the current database give the default list; a model member, through its own
// list name or its section set's, asks for the list's working copy.
TEST_F(design_lists, database_lists_and_the_working_copies_members_ask_for)
{
    alloc_shape_records();
    const struct {
        const char* name;
        int32_t db, family, type;
        double area;
    } shapes[] = {{"W12X26", 5, 1, 1, 7.65}, {"UB203X133X25", 8, 1, 1, 3.2}, {"W8X10", 5, 1, 1, 2.96},
                  {"HSS4X4X1/4", 5, 1, 2, 3.37}};
    shape_count = 0;
    for (const auto& shape : shapes) {
        ++shape_count;
        std::snprintf(shapename[shape_count].data(), 33, "%s", shape.name);
        pad_text(shapename[shape_count].data(), label_length);
        db_parms[shape_count] = {};
        db_parms[shape_count].db_index = shape.db;
        db_parms[shape_count].material_family = shape.family;
        db_parms[shape_count].shape_type = shape.type;
        db_parms[shape_count].props[0] = shape.area;
    }
    current_[1] = 5;
    init_default_design_lists(1, 1, 1, current_);  // Beam
    init_default_design_lists(1, 1, 2, current_);  // Column
    init_default_design_lists(1, 1, 3, current_);  // HBrace
    ASSERT_EQ(design_list_count, 3);
    EXPECT_EQ(trimmed(rdsn_list_data[0]->available), (std::vector<std::string>{"W12X26", "W8X10"}));
    const std::string list_name = rdsn_list_data[0]->name;

    allocate_frame_tables();
    allocate_material_tables();
    reset_material_tables();
    member_count = 2;
    bm_data[0] = {};
    bm_data[0].material_type = 1;
    bm_data[0].section_set = -1;
    std::snprintf(bm_data[0].design_list, label_size, "%s", "wide flange default");
    aisc_parms[0].int_first = 1;
    bm_data[1] = {};
    bm_data[1].material_type = 1;
    bm_data[1].section_set = 0;
    aisc_parms[1].int_first = 2;
    HR_section_set_count = 1;
    init_section_set(&HR_section_set_data[0], 1);
    std::snprintf(HR_section_set_data[0].design_list, label_size, "%s", list_name.c_str());
    apply_design_list_shapes();
    EXPECT_EQ(trimmed(rdsn_list_data[0]->working), (std::vector<std::string>{"W8X10", "W12X26"}));
    EXPECT_EQ(trimmed(rdsn_list_data[1]->working), (std::vector<std::string>{"W8X10", "W12X26"}));
    EXPECT_TRUE(rdsn_list_data[2]->working.empty()) << "no brace uses it";
    member_count = 0;
    HR_section_set_count = 0;

    for (int32_t n = 0; n < 3; ++n)
        free_design_list(n, 1);
    floor_plan* plan = create_floor_plan(nullptr);
    floor_plan_table[0] = plan;
    plan->beam_count = 1;
    plan->beams[0].material_type = 1;
    std::snprintf(plan->beams[0].design_list, label_size, "%s", list_name.c_str());
    plan->column_count = 1;
    plan->columns[0].material_type = 2;  // another material: its list is not the column list
    std::snprintf(plan->columns[0].section, label_size, "%s", list_name.c_str());
    floor_design_list_shapes(0);
    EXPECT_EQ(rdsn_list_data[0]->working.size(), 2u);
    EXPECT_TRUE(rdsn_list_data[1]->working.empty());
    plan->columns[0].material_type = 1;
    floor_design_list_shapes(0);
    EXPECT_EQ(rdsn_list_data[1]->working.size(), 2u);
    floor_plan_table[0] = nullptr;
    free_floor_plan(plan);
    shape_count = 0;
}

TEST(design_list_names, member_types_and_default_names)
{
    const struct {
        const char* text;
        int32_t code;
    } cases[] = {{"Beam", 1}, {"COLUMN", 2}, {"hbrace", 3}, {"VBrace", 4}, {"Beams", -1}, {"", -1}};
    for (const auto& c : cases) {
        int32_t code = 0;
        member_type_code(c.text, &code);
        EXPECT_EQ(code, c.code) << c.text;
    }
    EXPECT_EQ(default_design_list_name(451), "Wide Flange Default");
    EXPECT_EQ(default_design_list_name(99), "Arbitary Default");
}

} // namespace
