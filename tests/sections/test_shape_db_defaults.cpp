#include "sections/shapes/shape_db_defaults_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/product_variant.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/product_setup.h"
#include "settings/shape_database_globals.h"
#include "settings/startup_loaders.h"
#include "tests/support/scratch_folder.h"

namespace {

const int32_t builtin[material_family_count] = {0, 5, 20, 6, -1, 7, 18, 22, 31, -1};

class shape_db_defaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memcpy(saved_folder_, data_folder, sizeof saved_folder_);
        saved_variant_ = product_variant;
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder_.path().c_str());
        product_variant = 3;
        set_builtin_shape_db_defaults();
        default_shape_db[9] = -1;
        wood_product_catalog_count = 0;
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder_, sizeof saved_folder_);
        product_variant = saved_variant_;
        set_builtin_shape_db_defaults();
    }
    std::string path() const
    {
        char text[700];
        dbtype_defaults_path(text, sizeof text);
        return text;
    }
    void file(const std::string& body) { std::ofstream(path(), std::ios::binary) << body; }
    std::string contents() const
    {
        std::ifstream in(path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<int32_t> defaults() const { return {default_shape_db, default_shape_db + material_family_count}; }

    scratch_folder folder_;

private:
    char saved_folder_[sizeof data_folder];
    int32_t saved_variant_ = 3;
};

TEST_F(shape_db_defaults, the_file_is_named_for_the_product)
{
    const struct {
        int32_t variant;
        const char* name;
    } cases[] = {{0, "_dbtype_3d_kz.def"}, {1, "_dbtype_2d.def"}, {2, "_dbtype_3d_kz.def"}, {3, "_dbtype_fnd.def"}};
    for (const auto& c : cases) {
        product_variant = c.variant;
        EXPECT_EQ(path(), folder_.path() + "/" + c.name);
    }
}

TEST_F(shape_db_defaults, written_defaults_read_back_and_the_layout_is_exact)
{
    product_variant = 1;
    frame_version = 2.5;
    default_shape_db[1] = 8;
    default_shape_db[8] = 12;  // never stored
    default_shape_db[9] = 3;
    default_wood_catalog = 2;
    wood_product_catalog_count = 4;
    ASSERT_TRUE(write_dbtype_defaults());
    std::string expected = "[SHAPE_DATABASE_DEFAULTS]\r\n\r\n[.VERSION]\r\n2.500000;\r\n[.END_VERSION]\r\n\r\n";
    const char* tags[] = {"GENERAL_MATL",  "HOT_ROLLED_STEEL_MATL", "COLD_FORMED_STEEL_MATL", "NDS_WOOD_MATL",
                          "MASONRY_MATL",  "CONCRETE_MATL",         "ALUMINUM_MATL",          "STEEL_PRODUCTS_MATL",
                          "WOOD_PRODUCTS_MATL", "ONLINE_MATL",       "WOOD_PRODUCTS_MATL_EXP"};
    const int32_t values[] = {0, 8, 20, 6, -1, 7, 18, 22, -1, 3, 2};
    for (int32_t i = 0; i < 11; ++i)
        expected += std::string("[.") + tags[i] + "]\r\n" + std::to_string(values[i]) + " ;\r\n[.END_" + tags[i] +
                    "]\r\n\r\n";
    expected += "[END_SHAPE_DATABASE_DEFAULTS]\r\n\r\n";
    EXPECT_EQ(contents(), expected);

    set_builtin_shape_db_defaults();
    default_shape_db[9] = -1;
    read_dbtype_defaults();
    EXPECT_EQ(defaults(), (std::vector<int32_t>{0, 8, 20, 6, -1, 7, 18, 22, 31, 3}));
    EXPECT_EQ(default_wood_catalog, 2);

    // The 3D program writes two version numbers; the file reads the same.
    product_variant = 2;
    ASSERT_TRUE(write_dbtype_defaults());
    EXPECT_NE(contents().find("[.VERSION]\r\n2.500000 "), std::string::npos);
    set_builtin_shape_db_defaults();
    read_dbtype_defaults();
    EXPECT_EQ(default_shape_db[1], 8);
}

TEST_F(shape_db_defaults, values_present_override_and_bad_ones_fall_back)
{
    // Only the concrete value is there: nothing else changes.
    default_shape_db[1] = 9;  // as an older file left it
    file("[SHAPE_DATABASE_DEFAULTS]\n[.CONCRETE_MATL]\n7 ;\n[END_SHAPE_DATABASE_DEFAULTS]\n");
    default_shape_db[5] = 2;
    read_dbtype_defaults();
    EXPECT_EQ(default_shape_db[5], 7);
    EXPECT_EQ(default_shape_db[1], 9);

    // Sub-blocks in any order; -1 gives the built-in value back, a number beyond the 100
    // databases is clamped, a catalogue out of range becomes 0, comment lines are skipped.
    wood_product_catalog_count = 3;
    file("[SHAPE_DATABASE_DEFAULTS]\r\n[.WOOD_PRODUCTS_MATL_EXP]\r\n3 ;\r\n[.END_WOOD_PRODUCTS_MATL_EXP]\r\n"
         "[.ALUMINUM_MATL]\r\n450 ;\r\n[.END_ALUMINUM_MATL]\r\n"
         "//[.GENERAL_MATL]\r\n[.HOT_ROLLED_STEEL_MATL]\r\n-1 ;\r\n[.END_HOT_ROLLED_STEEL_MATL]\r\n"
         "[.COLD_FORMED_STEEL_MATL]\r\nx ;\r\n[END_SHAPE_DATABASE_DEFAULTS]\r\n");
    default_shape_db[0] = 4;
    read_dbtype_defaults();
    EXPECT_EQ(default_shape_db[0], 4);   // its tag only in a comment
    EXPECT_EQ(default_shape_db[1], 5);   // -1 read: built-in
    EXPECT_EQ(default_shape_db[2], 20);  // no number: unchanged
    EXPECT_EQ(default_shape_db[6], 99);
    EXPECT_EQ(default_wood_catalog, 0);
    file("[SHAPE_DATABASE_DEFAULTS]\n[.WOOD_PRODUCTS_MATL_EXP]\n-3 ;\n[END_SHAPE_DATABASE_DEFAULTS]\n");
    default_wood_catalog = 1;
    read_dbtype_defaults();
    EXPECT_EQ(default_wood_catalog, 0);

    // No block, or no file: nothing read.
    default_shape_db[3] = 40;
    file("[.NDS_WOOD_MATL]\n2 ;\n");
    read_dbtype_defaults();
    EXPECT_EQ(default_shape_db[3], 40);
    std::remove(path().c_str());
    read_dbtype_defaults();
    EXPECT_EQ(default_shape_db[3], 40);
}

TEST_F(shape_db_defaults, a_new_model_starts_from_built_ins_then_the_older_file_then_the_new_one)
{
    std::ofstream(folder_ / "_dbtype.def") << "4.0\n1 2 3 4 5 6 7 8 9 10\n";
    file("[SHAPE_DATABASE_DEFAULTS]\n[.CONCRETE_MATL]\n11 ;\n[END_SHAPE_DATABASE_DEFAULTS]\n");
    default_shape_db[0] = 77;
    load_defaults(1);
    EXPECT_EQ(defaults(), (std::vector<int32_t>{1, 2, 3, 4, 5, 11, 7, 8, 31, 10}));
    std::remove((folder_ / "_dbtype.def").c_str());
    std::remove(path().c_str());
    load_defaults(1);
    EXPECT_TRUE(std::equal(builtin, builtin + 9, default_shape_db));
}

} // namespace
