// Rebar layouts found by name (padded, without case) and by position in their lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "design/rebar_layout_lookup.h"

namespace {

// name blank-padded to 32 characters, as the lists hold it
template <typename Layout>
Layout named(const char* name)
{
    Layout layout{};
    std::snprintf(layout.name, sizeof layout.name, "%-32s", name);
    return layout;
}

std::string padded(const char* name)
{
    char text[rebar_layout_name_size];
    std::snprintf(text, sizeof text, "%-32s", name);
    return text;
}

class RebarLayoutLookup : public ::testing::Test {
protected:
    void SetUp() override { clear_all(); }
    void TearDown() override { clear_all(); }
    static void clear_all()
    {
        clear_rebar_layouts();
        clear_file_rebar_layouts();
    }
};

TEST_F(RebarLayoutLookup, NameMatchesOverThePaddedLabelWithoutCase)
{
    bm_flex_layout first = named<bm_flex_layout>("BEAM 1");
    first.fy = 60.0;
    bm_flex_layout second = named<bm_flex_layout>("beam 1");  // same name: the earlier wins
    second.fy = 75.0;
    append_bm_flex_layout(named<bm_flex_layout>("Other"));
    append_bm_flex_layout(first);
    append_bm_flex_layout(second);

    bm_flex_layout* found = nullptr;
    find_beam_flex_layout(padded("beam 1").c_str(), &found);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->fy, 60.0);

    found = &first;
    find_beam_flex_layout("beam 1", &found);  // unpadded key: no trimming, no match
    EXPECT_EQ(found, nullptr);
    find_beam_flex_layout(padded("beam 2").c_str(), &found);
    EXPECT_EQ(found, nullptr);
    // The as-read list is a different list.
    find_beam_flex_layout_read(padded("beam 1").c_str(), &found);
    EXPECT_EQ(found, nullptr);
}

TEST_F(RebarLayoutLookup, EachKindSearchesItsOwnLists)
{
    const std::string key = padded("Girder");
    col_flex_layout* col = nullptr;
    shear_layout* shear = nullptr;
    bm_flex_layout* beam = nullptr;
    find_col_flex_layout(key.c_str(), &col);  // empty lists give null
    find_shear_layout(key.c_str(), &shear);
    EXPECT_EQ(col, nullptr);
    EXPECT_EQ(shear, nullptr);

    append_col_flex_layout(named<col_flex_layout>("GIRDER"));
    append_shear_layout(named<shear_layout>("girder"));
    file_bm_flex_layouts.push_back(named<bm_flex_layout>("Girder"));
    file_col_flex_layouts.push_back(named<col_flex_layout>("gIrDeR"));
    file_shear_layouts.push_back(named<shear_layout>("GIRDER"));

    find_col_flex_layout(key.c_str(), &col);
    EXPECT_EQ(col, &db_col_flex_layouts[0]);
    find_shear_layout(key.c_str(), &shear);
    EXPECT_EQ(shear, &db_shear_layouts[0]);
    find_beam_flex_layout(key.c_str(), &beam);  // only the as-read list holds a beam layout
    EXPECT_EQ(beam, nullptr);
    find_beam_flex_layout_read(key.c_str(), &beam);
    EXPECT_EQ(beam, &file_bm_flex_layouts[0]);
    find_col_flex_layout_read(key.c_str(), &col);
    EXPECT_EQ(col, &file_col_flex_layouts[0]);
    find_shear_layout_read(key.c_str(), &shear);
    EXPECT_EQ(shear, &file_shear_layouts[0]);

    // After the read the as-read lists are gone; the in-use ones stay.
    file_bm_flex_layers.push_back(bm_flex_layer{});
    clear_file_rebar_layouts();
    EXPECT_TRUE(file_bm_flex_layers.empty());
    find_col_flex_layout_read(key.c_str(), &col);
    EXPECT_EQ(col, nullptr);
    find_col_flex_layout(key.c_str(), &col);
    EXPECT_EQ(col, &db_col_flex_layouts[0]);
}

TEST_F(RebarLayoutLookup, PositionCountsFromTheHead)
{
    for (const char* name : {"A", "B", "C"}) {
        append_bm_flex_layout(named<bm_flex_layout>(name));
        append_col_flex_layout(named<col_flex_layout>(name));
        append_shear_layout(named<shear_layout>(name));
    }
    bm_flex_layout* beam = nullptr;
    col_flex_layout* col = nullptr;
    shear_layout* shear = nullptr;
    nth_beam_flex_layout(&beam, 0);
    nth_col_flex_layout(&col, 2);
    nth_shear_layout(&shear, 1);
    ASSERT_TRUE(beam && col && shear);
    EXPECT_EQ(padded("A"), beam->name);
    EXPECT_EQ(padded("C"), col->name);
    EXPECT_EQ(padded("B"), shear->name);
    nth_beam_flex_layout(&beam, 3);  // past the tail
    EXPECT_EQ(beam, nullptr);
}

}  // namespace
