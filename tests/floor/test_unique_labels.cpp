// Labels of new items that no other item of the kind holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/program/fnd_state.h"
#include "tests/support/program/model_state.h"
#include "core/text_fields.h"
#include "floor/unique_labels.h"
#include "settings/settings_values.h"

namespace {

class unique_labels : public model_state_test {
protected:
    void SetUp() override
    {
        model_state_test::SetUp();
        product_variant = 2;
        saved_ = program_settings;
        set_builtin_settings();
    }
    void TearDown() override
    {
        program_settings = saved_;
        model_state_test::TearDown();
    }
    static void name_member(int32_t number, const char* label)
    {
        set_padded_text(bm_data[number - 1].label, label, label_size - 1);
        if (member_count < number)
            member_count = number;
    }
    static std::string make(int32_t kind, const char* stem, int32_t number)
    {
        char stem_buffer[64];
        std::snprintf(stem_buffer, sizeof stem_buffer, "%s", stem);
        char label[label_size];
        make_unique_label(kind, stem_buffer, number, label);
        EXPECT_EQ(std::strlen(label), 32u);
        return trim_copy(label, 2);
    }

private:
    settings_record saved_{};
};

TEST_F(unique_labels, a_free_label_or_the_items_own_is_kept)
{
    EXPECT_EQ(make(label_kind_member, "M", 7), "M7");
    name_member(7, "M7");
    EXPECT_EQ(make(label_kind_member, "M", 7), "M7");  // relabelling member 7 itself
}

TEST_F(unique_labels, a_taken_label_gets_the_next_free_letters)
{
    name_member(3, "M7");
    name_member(4, "m7a");  // labels compare without case
    EXPECT_EQ(make(label_kind_member, "M", 7), "M7B");

    for (char a = 'A'; a <= 'Z'; ++a)
        name_member(10 + (a - 'A'), (std::string("M7") + a).c_str());
    EXPECT_EQ(make(label_kind_member, "M", 7), "M7AA");
    name_member(40, "M7AA");
    EXPECT_EQ(make(label_kind_member, "M", 7), "M7AB");
}

TEST_F(unique_labels, an_unusable_stem_gives_the_kinds_prefix)
{
    EXPECT_EQ(make(label_kind_joint, "12", 5), "N5");
    EXPECT_EQ(make(label_kind_joint, " J", 5), "N5");
    EXPECT_EQ(make(label_kind_plate, "", 2), "P2");
    EXPECT_EQ(make(label_kind_solid, "", 2), "S2");
    EXPECT_EQ(make(label_kind_wall_panel, "", 2), "WP2");

    char stem[40];
    std::memset(stem, 'X', 32);
    stem[32] = '\0';
    char label[label_size];
    make_unique_label(label_kind_member, stem, 4, label);
    EXPECT_STREQ(stem, "TempVexa");
    EXPECT_EQ(std::string(trim_copy(label, 2)), "TempVexa4");
}

TEST_F(unique_labels, joints_are_looked_up_by_their_labels)
{
    set_padded_text(node_label[0], "N5", label_size - 1);
    joint_count = 1;
    EXPECT_EQ(make(label_kind_joint, "N", 5), "N5A");
    EXPECT_EQ(make(label_kind_joint, "N", 1), "N1");
}

TEST_F(unique_labels, the_foundation_program_looks_up_its_own_beams)
{
    restore_fnd_startup_state();
    product_variant = 3;
    set_padded_text(fnd_beams[0].label, "B2", label_size - 1);
    fnd_beam_count = 1;
    name_member(1, "B3");
    EXPECT_EQ(make(label_kind_member, "B", 2), "B2A");
    EXPECT_EQ(make(label_kind_member, "B", 3), "B3");
    restore_fnd_startup_state();
}

}  // namespace
