#include "sections/shapes/shape_selection_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "model/section_lookup.h"
#include "sections/design_lists/design_lists.h"
#include "sections/shape_props.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/shape_records.h"
#include "units/unit_factors.h"

namespace {

// Appends a database shape: depth, width and thickness in its slots 1, 3 and 2.
void add_shape(const char* name, int32_t db, int32_t family, int32_t type, double area = 0, double depth = 0,
               double width = 0, double thickness = 0)
{
    ++shape_count;
    std::snprintf(shapename[shape_count].data(), 33, "%s", name);
    pad_text(shapename[shape_count].data(), label_length);
    db_parms[shape_count] = {};
    db_parms[shape_count].db_index = db;
    db_parms[shape_count].material_family = family;
    db_parms[shape_count].shape_type = type;
    db_parms[shape_count].props[0] = area;
    db_parms[shape_count].props[1] = depth;
    db_parms[shape_count].props[3] = width;
    db_parms[shape_count].props[2] = thickness;
}

class shape_selection_rules : public ::testing::Test {
protected:
    void SetUp() override
    {
        alloc_shape_records();
        shape_count = 0;
        section_dimension_factor = 1;
        set_builtin_shape_db_defaults();
        error_id = 0;
        add_shape("W12X26", 5, 1, 1, 7.65, 12.2, 6.49, 0.23);
        add_shape("UB203X133X25", 8, 1, 1, 4.96, 8.06, 5.2, 0.22);
        add_shape("600S162-54", 20, 2, 201, 0.5, 6, 1.62, 0.0566);
        add_shape("W10X33", 5, 1, 1, 9.71, 9.73, 7.96, 0.29);
    }
    void TearDown() override
    {
        shape_count = 0;
        section_dimension_factor = 1;
        for (int32_t i = 0; i < design_list_count; ++i)
            rdsn_list_data[i].reset();
        design_list_count = 0;
        shape_select_name[0] = browsed_shape_name[0] = '\0';
        shape_select_family = -1;
        shape_select_mode = 1;
        error_id = 0;
    }
};

TEST_F(shape_selection_rules, names_resolve_to_their_type_family_and_inch_dimensions)
{
    section_dimension_factor = 1 / 2.54;  // centimetres
    const struct {
        const char* name;
        int32_t type, family;
        double depth, width, wall, area;
    } cases[] = {
        {"w12x26", 1, 1, 12.2, 6.49, 0.23, 7.65},  // database values stay in inches
        {"2-600S162-54-BB", 201, 2, 6, 2 * 1.62, 0.0566, 2 * 0.5},  // two side by side
        {"RE30X20", 8, 9, 30 / 2.54, 20 / 2.54, 0, 600 / (2.54 * 2.54)},
        {"BAR5.08", 9, 9, 2, 2, 0, M_PI},  // 2 in diameter
        {"PI10.16X1.27", 3, 9, 4, 4, 0.5, M_PI / 4 * (16 - 9)},
        {"CRND25.4", 251, 5, 10, 10, 0, M_PI * 25},
        {"24G8N8.5K", 305, 7, 24, 0, 0, 0},  // joist depths are nominal inches
        {"3-2X8B", 88, 3, 6, 8, 0, 48},
        {"8RND", 89, 3, 8, 8, 0, M_PI * 16},
    };
    for (const auto& c : cases) {
        int32_t type = 0, family = 0;
        section_props props{};
        EXPECT_EQ(get_shape_props(c.name, &type, &family, &props, 0), c.type) << c.name;
        EXPECT_EQ(family, c.family) << c.name;
        EXPECT_NEAR(props.dimensions[0], c.depth, 1e-9) << c.name;
        EXPECT_NEAR(props.dimensions[1], c.width, 1e-9) << c.name;
        EXPECT_NEAR(props.dimensions[2], c.wall, 1e-9) << c.name;
        EXPECT_NEAR(props.area, c.area, 1e-9) << c.name;
    }
    for (const char* none : {"PI4X4", "RE12X", "BAR", "24G1N", "MYLIST", "2X", "2-NOSUCH-BB"}) {
        int32_t type = 0, family = 0;
        EXPECT_EQ(get_shape_props(none, &type, &family, nullptr, 0), -1) << none;
        EXPECT_EQ(family, -1) << none;
    }
    EXPECT_EQ(error_id, 0) << "looking a name up leaves no error behind";
}

TEST_F(shape_selection_rules, joist_girder_names_read_back)
{
    const struct {
        const char* name;
        int32_t valid;
        double depth;
        int32_t spaces;
        double load;
    } cases[] = {{"30G", 1, 30, 0, 0},          {"24G8N", 1, 24, 8, 0},     {"24G8N8.5K", 1, 24, 8, 8.5},
                 {"24G8N8.5KSP", 1, 24, 8, 8.5}, {"24G1N", 0, 0, 0, 0},      {"24G8N0K", 0, 0, 0, 0},
                 {"G8N", 0, 0, 0, 0},            {"24G8", 0, 0, 0, 0}};
    for (const auto& c : cases) {
        int32_t valid = -1, spaces = -1;
        double depth = -1, load = -1;
        parse_shape_name(c.name, &valid, &depth, &spaces, &load);
        EXPECT_EQ(valid, c.valid) << c.name;
        EXPECT_EQ(depth, c.depth) << c.name;
        EXPECT_EQ(spaces, c.spaces) << c.name;
        EXPECT_EQ(load, c.load) << c.name;
    }
}

TEST_F(shape_selection_rules, the_dialog_opens_where_the_name_belongs)
{
    auto list = std::make_unique<design_list>();
    std::snprintf(list->name, sizeof list->name, "%s", "BEAMS");
    pad_text(list->name, label_length);
    list->material_type = 1;
    list->available = {"W10X33"};
    rdsn_list_data[0] = std::move(list);
    auto empty = std::make_unique<design_list>();
    std::snprintf(empty->name, sizeof empty->name, "%s", "NOTHING");
    empty->material_type = 1;
    rdsn_list_data[1] = std::move(empty);
    design_list_count = 2;

    const struct {
        int32_t mode, required, list_family, member_family;
        const char* name;
        int32_t family, type, db, tab;
        const char* name_after;
    } cases[] = {
        {1, -1, 1, 0, "", 0, 8, 0, 0, ""},                         // blank: general rectangle
        {1, -1, 1, 0, "NOSUCH", 0, 8, 0, 0, "NOSUCH"},             // neither a shape nor a list
        {1, -1, 1, 0, "beams", 1, 1, 5, 1, "beams"},               // the list's first shape
        {1, -1, 2, 0, "BEAMS", 0, 8, 0, 0, "BEAMS"},               // a list of another family
        {1, -1, 1, 0, "NOTHING", 0, 8, 0, 0, "NOTHING"},           // a list without shapes
        {1, -1, 1, 1, "BAR2", 1, 9, 5, 1, "BAR2"},                 // parametric on a hot-rolled member
        {1, -1, 1, 0, "BAR2", 0, 9, 0, 0, "BAR2"},
        {1, -1, 1, 0, "UB203X133X25", 1, 1, 8, 1, "UB203X133X25"}, // its own database
        {1, 1, 1, 0, "BAR2", 1, 9, 5, 1, "BAR2"},                  // required hot rolled takes it, database 5
        {1, 1, 1, 0, "CRECT8X8", 1, 1, 5, 1, "W10X33"},            // of another family: the family's default
        {1, 0, 1, 0, "W12X26", 0, 99, 0, 0, ""},
        {1, 2, 1, 0, "600S162-54", 2, 201, 20, 2, "600S162-54"},
        {1, 5, 1, 0, "2X4", 5, 250, 7, 4, "CRECT8X8"},
        {1, 3, 1, 0, "3-2X8B", 3, 88, 0, 3, "3-2X8B"},
        {1, 7, 1, 0, "24G", 7, 300, 22, 6, "10K1"},                // steel products always open on 10K1
        {0, -1, 1, 0, "W12X26", 1, 1, 5, 1, nullptr},              // browsing a database shape
        {0, -1, 1, 0, "GONE", -1, -1, 0, 3, nullptr},              // no longer a shape: the tab stays
    };
    for (const auto& c : cases) {
        shape_select_mode = c.mode;
        shape_select_family = c.required;
        shape_select_list_family = c.list_family;
        cur_shape_tab = 3;
        std::snprintf(c.mode == 1 ? shape_select_name : browsed_shape_name, shape_select_name_size, "%s", c.name);
        choose_starting_page(c.member_family, false);
        const std::string what = std::string(c.name) + " required " + std::to_string(c.required);
        EXPECT_EQ(cur_shape_family, c.family) << what;
        EXPECT_EQ(cur_shape_type, c.type) << what;
        EXPECT_EQ(cur_shape_db, c.db) << what;
        EXPECT_EQ(cur_shape_tab, c.tab) << what;
        if (c.name_after)
            EXPECT_EQ(trim_copy(shape_select_name, 2), std::string(c.name_after)) << what;
    }

    shape_select_mode = 1;
    shape_select_family = 8;
    default_wood_catalog = 2;
    choose_starting_page(0, false);
    EXPECT_EQ(trim_copy(shape_select_name, 2), std::string("TJI_PRO_150X9.5"));
    EXPECT_EQ(std::strlen(shape_select_name), 32u);
    EXPECT_EQ(cur_wood_catalog, 2);
    EXPECT_EQ(cur_shape_db, 31);

    shape_select_mode = 0;  // the floor program has no aluminum tab to browse on
    std::snprintf(browsed_shape_name, sizeof browsed_shape_name, "%s", "AL1");
    add_shape("AL1", 18, 6, 450);
    default_shape_db[1] = 8;
    choose_starting_page(0, true);
    EXPECT_EQ(cur_shape_family, 1);
    EXPECT_EQ(cur_shape_db, 8);
    choose_starting_page(0, false);
    EXPECT_EQ(cur_shape_family, 6);
    EXPECT_EQ(cur_shape_db, 18);
}

TEST_F(shape_selection_rules, lists_and_databases_offered)
{
    EXPECT_EQ(shape_list_names(5, 1, 1), (std::vector<std::string>{"W12X26", "W10X33"}));
    EXPECT_TRUE(shape_list_names(5, 1, 2).empty());
    EXPECT_TRUE(shape_list_names(24, 1, 1).empty());

    auto names = [](const std::vector<shape_db_item>& items) {
        std::vector<int32_t> dbs;
        for (const shape_db_item& item : items)
            dbs.push_back(item.db);
        return dbs;
    };
    EXPECT_EQ(names(shape_db_combo_items(1, 1)), (std::vector<int32_t>{5, 8, 3}));
    EXPECT_EQ(names(shape_db_combo_items(2, 2)), (std::vector<int32_t>{20, 21}));  // 21 even when empty
    EXPECT_EQ(names(shape_db_combo_items(0, 0)), (std::vector<int32_t>{0}));
    add_shape("GEN1", 0, 0, 99);
    EXPECT_EQ(names(shape_db_combo_items(0, 0)), (std::vector<int32_t>{0}));
    EXPECT_EQ(shape_db_combo_items(1, 1)[0].name, "AISC");
}

TEST_F(shape_selection_rules, arriving_on_a_tab_and_the_pictures)
{
    default_shape_db[2] = 28;
    arrive_on_shape_tab(2);
    EXPECT_EQ(cur_shape_family, 2);
    EXPECT_EQ(cur_shape_db, 28);
    EXPECT_EQ(cur_shape_type, 200);
    default_shape_db[0] = -1;
    arrive_on_shape_tab(0);
    EXPECT_EQ(cur_shape_db, 0);
    EXPECT_EQ(cur_shape_type, 99);
    arrive_on_shape_tab(4);
    EXPECT_EQ(cur_shape_family, 5);
    EXPECT_EQ(cur_shape_type, 250);

    const struct {
        int32_t type;
        bool multiple;
        int32_t arrangement;
        const char* picture;
    } pictures[] = {{1, false, 0, "SMSHP1"},       {9, false, 0, "SMSHP9"},          {91, false, 0, "SMSHP91"},
                    {88, false, 0, "SMSHP88"},     {88, true, 0, "SMSHP88_3"},       {251, false, 0, "SMSHP9"},
                    {204, false, 0, "SMSHP204"},   {305, false, 0, "SMSHP300"},      {451, false, 0, "SMSHPALUM1"},
                    {456, false, 0, "SMSHPALUM8"}, {459, false, 1, "SMSHPALUM4BB"},  {459, false, 2, "SMSHPALUM4FF"},
                    {461, false, 0, "SMSHPALUM2"}, {400, false, 0, "SMSHP400"}};
    for (const auto& p : pictures)
        EXPECT_STREQ(shape_selection_picture(p.type, p.multiple, p.arrangement), p.picture) << p.type;
    for (int32_t none : {0, 10, 92, 208, 306, 462, -1})
        EXPECT_EQ(shape_selection_picture(none, false, 0), nullptr) << none;
}

}  // namespace
