#include "sections/shapes/shape_db_defaults_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/product_variant.h"
#include "files/tagged_text.h"
#include "platform/paths.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/default_file_write.h"
#include "settings/product_setup.h"
#include "settings/shape_database_globals.h"

namespace {

constexpr int32_t shape_db_table_size = 100;
constexpr int32_t wood_products_family = 8;

// Sub-block tags of families 0-9; the wood-products family's value is carried but never used.
constexpr const char* family_tags[material_family_count] = {
    "GENERAL_MATL",  "HOT_ROLLED_STEEL_MATL", "COLD_FORMED_STEEL_MATL", "NDS_WOOD_MATL",       "MASONRY_MATL",
    "CONCRETE_MATL", "ALUMINUM_MATL",         "STEEL_PRODUCTS_MATL",    "WOOD_PRODUCTS_MATL", "ONLINE_MATL",
};
constexpr const char* wood_catalog_tag = "WOOD_PRODUCTS_MATL_EXP";

// The integer after the sub-block tag, searched from the block's start; false when the tag or
// the number is missing.
bool read_tagged_int(const char* block, const char* name, int32_t* value)
{
    const std::string tag = std::string("[.") + name + "]";
    char* cursor = const_cast<char*>(block);
    int32_t count = 0;
    if (!seek_tag_count(tag.c_str(), &cursor, &count))
        return false;
    char* end = nullptr;
    const long number = std::strtol(cursor, &end, 10);
    if (end == cursor)
        return false;
    *value = static_cast<int32_t>(number);
    return true;
}

void sanitize_defaults()
{
    for (int32_t family = 0; family < wood_products_family + 1; ++family) {
        if (default_shape_db[family] < 0)
            default_shape_db[family] = builtin_default_shape_db(family);
        else if (default_shape_db[family] >= shape_db_table_size)
            default_shape_db[family] = shape_db_table_size - 1;
    }
    if (default_shape_db[9] >= shape_db_table_size)
        default_shape_db[9] = shape_db_table_size - 1;
    if (default_wood_catalog < 0 ||
        (wood_product_catalog_count > 0 && default_wood_catalog >= wood_product_catalog_count))
        default_wood_catalog = 0;
}

} // namespace

void dbtype_defaults_path(char* path, size_t size)
{
    const char* format = product_variant == 1   ? "%s_dbtype_2d.def"
                         : product_variant == 3 ? "%s_dbtype_fnd.def"
                                                : "%s_dbtype_3d_kz.def";
    std::snprintf(path, size, format, data_folder);
}

void read_dbtype_defaults()
{
    char path[700];
    dbtype_defaults_path(path, sizeof path);
    char* image = nullptr;
    int64_t length = 0;
    if (!load_text_image(path, &image, &length))
        return;
    char* block = nullptr;
    if (extract_tagged_block("[SHAPE_DATABASE_DEFAULTS]", "[END_SHAPE_DATABASE_DEFAULTS]", image, &block)) {
        strip_comment_lines(block);
        for (int32_t family = 0; family < material_family_count; ++family) {
            int32_t value = 0;
            if (read_tagged_int(block, family_tags[family], &value) && family != wood_products_family)
                default_shape_db[family] = value;
        }
        read_tagged_int(block, wood_catalog_tag, &default_wood_catalog);
        default_shape_db[wood_products_family] = builtin_default_shape_db(wood_products_family);
        free_text_image(block);
    }
    free_text_image(image);
    sanitize_defaults();
}

void read_old_dbtyp_defaults()
{
    char path[700];
    std::snprintf(path, sizeof path, product_variant == 1 ? "%sdbtyp_2d.def" : "%s_dbtype.def", data_folder);
    std::FILE* file = plat_fopen(path, "r");
    if (!file)
        return;
    double version = 0;
    if (std::fscanf(file, "%lf", &version) == 1) {
        for (int32_t family = 0; family < material_family_count; ++family)
            if (std::fscanf(file, "%d", &default_shape_db[family]) != 1)
                break;
    }
    std::fclose(file);
    sanitize_defaults();
}

bool write_dbtype_defaults()
{
    char line[200];
    std::string text = "[SHAPE_DATABASE_DEFAULTS]\n\n[.VERSION]\n";
    if (product_variant == 1)
        std::snprintf(line, sizeof line, "%f;\n", frame_version);
    else if (product_variant == 3)
        std::snprintf(line, sizeof line, "%f;\n", fnd_version);
    else
        std::snprintf(line, sizeof line, "%f %f;\n", frame_version, floor_version);
    text += line;
    text += "[.END_VERSION]\n\n";
    auto sub_block = [&](const char* name, int32_t value) {
        std::snprintf(line, sizeof line, "[.%s]\n%d ;\n[.END_%s]\n\n", name, value, name);
        text += line;
    };
    for (int32_t family = 0; family < material_family_count; ++family)
        sub_block(family_tags[family], family == wood_products_family ? -1 : default_shape_db[family]);
    sub_block(wood_catalog_tag, default_wood_catalog);
    text += "[END_SHAPE_DATABASE_DEFAULTS]\n\n";
    char path[700];
    dbtype_defaults_path(path, sizeof path);
    return replace_default_file(path, text);
}
