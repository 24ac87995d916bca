#include "sections/shapes/edit_shape_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/frame_stiffness_state.h"
#include "core/error_state.h"
#include "core/text_fields.h"
#include "model/material_tables.h"
#include "sections/design_lists/design_lists.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/shape_database_globals.h"
#include "settings/shape_records.h"

namespace {

std::string padded(const char* text)
{
    char name[33];
    std::snprintf(name, sizeof name, "%s", text);
    pad_text(name, label_length);
    return name;
}

class edit_shape_store : public ::testing::Test {
protected:
    void SetUp() override
    {
        error_id = 0;
        alloc_shape_records();
        allocate_material_tables();
        reset_material_tables();
        shape_count = 2;
        set_shape(1, "W12X26", 204);
        set_shape(2, "W14X30", 291);
        HR_section_set_count = 3;
        for (int32_t s = 0; s < 3; ++s) {
            init_section_set(&HR_section_set_data[s], 1);
            std::snprintf(HR_section_set_data[s].shape, label_size, "%s", padded(s == 1 ? "W14X30" : "w12x26").c_str());
            HR_section_set_data[s].area = -1;
        }
        rdsn_list_data[0] = std::make_unique<design_list>();
        std::snprintf(rdsn_list_data[0]->name, 33, "%s", padded("MYLIST").c_str());
        design_list_count = 1;
        cur_shape_db = 5;
        shapes_modified = 0;
        stiffness_valid = 1;
    }
    void TearDown() override
    {
        rdsn_list_data[0].reset();
        design_list_count = 0;
        shape_count = 0;
        HR_section_set_count = 0;
        error_id = 0;
    }
    static void set_shape(int32_t i, const char* name, double izz)
    {
        std::memcpy(shapename[i].data(), padded(name).c_str(), 33);
        db_parms[i] = {};
        db_parms[i].shape_type = 1;
        db_parms[i].props[0] = 7.65;
        db_parms[i].props[6] = izz;
        db_parms[i].props[7] = 17.3;
        db_parms[i].props[10] = 0.3;
    }
    double edit_[24] = {};
};

TEST_F(edit_shape_store, names_that_are_refused_store_nothing)
{
    const struct {
        const char* name;
        int32_t error;
        const char* entry;
    } cases[] = {{"mylist", 1110, "mylist"}, {"W14X30", 1110, "W14X30"}, {"CRECT12X12", 1110, "CRECT12X12"},
                 {"   ", 1118, "Blank Shape Name"}};
    for (const auto& c : cases) {
        error_id = 0;
        int32_t renamed = -1;
        EXPECT_EQ(store_edited_shape(1, 1, c.name, "W12X26", edit_, 1, 0, 1, &renamed), 0) << c.name;
        EXPECT_EQ(error_id, c.error) << c.name;
        EXPECT_EQ(trim_copy(error_entry_text, 2), std::string(c.entry));
        EXPECT_EQ(std::string(shapename[1].data()), padded("W12X26"));
        EXPECT_EQ(std::string(HR_section_set_data[0].shape), padded("w12x26"));
        EXPECT_EQ(db_parms[1].props[6], 204);
        EXPECT_EQ(shapes_modified, 0);
    }
}

TEST_F(edit_shape_store, a_new_name_is_carried_through_the_model)
{
    int32_t renamed = -1;
    ASSERT_EQ(store_edited_shape(1, 1, "W12X26MOD", "W12X26", db_parms[1].props, 0, 0, 1, &renamed), 1);
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(std::string(shapename[1].data()), padded("W12X26MOD"));
    EXPECT_EQ(std::string(HR_section_set_data[0].shape), padded("W12X26MOD"));
    EXPECT_EQ(std::string(HR_section_set_data[1].shape), padded("W14X30"));
    EXPECT_EQ(std::string(HR_section_set_data[2].shape), padded("W12X26MOD"));
    EXPECT_EQ(shapes_modified, 1);
    EXPECT_EQ(shape_db_modified(5), 1);
    EXPECT_EQ(stiffness_valid, 1);  // no value changed
    EXPECT_EQ(HR_section_set_data[0].area, -1);

    // The same name in another case is no rename.
    EXPECT_EQ(store_edited_shape(1, 1, "w12x26mod", "W12X26MOD", db_parms[1].props, 0, 0, 1, &renamed), 1);
    EXPECT_EQ(renamed, 0);
}

TEST_F(edit_shape_store, changed_values_reach_every_section_set_of_the_shape)
{
    std::copy(db_parms[1].props, db_parms[1].props + 24, edit_);
    edit_[0] = 8.0;    // area, in^2
    edit_[6] = 210.0;  // Izz, in^4
    edit_[17] = 99;    // not a slot of a wide flange: never stored
    const double f = 0.3937;  // sets in centimetres
    int32_t renamed = -1;
    ASSERT_EQ(store_edited_shape(1, 1, "W12X26", "W12X26", edit_, 1, 0, f, &renamed), 1);
    EXPECT_EQ(renamed, 0);
    EXPECT_EQ(db_parms[1].props[0], 8.0);
    EXPECT_EQ(db_parms[1].props[17], 0);
    EXPECT_EQ(stiffness_valid, 0);
    for (int32_t s : {0, 2}) {
        const section_set_record& set = HR_section_set_data[s];
        EXPECT_DOUBLE_EQ(set.area, 8.0 / (f * f));
        EXPECT_DOUBLE_EQ(set.inertia_a, 17.3 / (f * f * f * f));
        EXPECT_DOUBLE_EQ(set.inertia_b, 210.0 / (f * f * f * f));
        EXPECT_DOUBLE_EQ(set.torsion, 0.3 / (f * f * f * f));
    }
    EXPECT_EQ(HR_section_set_data[1].area, -1);
}

TEST(edit_shape_slots, the_stored_slots_by_type)
{
    int32_t slots[24];
    EXPECT_EQ(std::vector<int32_t>(slots, slots + stored_edit_slots(7, 0, slots)),
              (std::vector<int32_t>{0, 1, 2, 3, 6, 7, 10, 11, 15, 16}));
    EXPECT_EQ(std::vector<int32_t>(slots, slots + stored_edit_slots(7, 1, slots)),
              (std::vector<int32_t>{0, 1, 2, 3, 6, 7, 10, 11, 15, 16, 5}));
    EXPECT_EQ(std::vector<int32_t>(slots, slots + stored_edit_slots(460, 0, slots)),
              (std::vector<int32_t>{0, 1, 2, 6, 7, 10}));
    EXPECT_EQ(stored_edit_slots(91, 0, slots), 16);
    EXPECT_EQ(stored_edit_slots(250, 1, slots), 0);
}

} // namespace
