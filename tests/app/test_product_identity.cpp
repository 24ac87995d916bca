#include "settings/product_identity.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "settings/data_folder.h"
#include "settings/product_setup.h"
#include "tests/support/private_system.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string name_of(int32_t index)
{
    char text[product_name_size] = "unchanged";
    product_name(index, text, sizeof text);
    return text;
}

std::string version_string(double version, int32_t style)
{
    char text[32] = "unchanged";
    version_text(version, text, sizeof text, style);
    return text;
}

} // namespace

TEST(ProductIdentity, VariantMapsToItsIndexAndName)
{
    struct { int32_t variant, index; const char* name; } cases[] = {
        {0, 2, "Kazmira"}, {1, 0, "Dovar"}, {2, 1, "Tellar"}, {3, 3, "Grundo"}, {4, -1, ""}, {-1, -1, ""},
    };
    for (const auto& c : cases) {
        product_variant_guard guard(c.variant);
        EXPECT_EQ(product_index(), c.index) << "variant " << c.variant;
        EXPECT_EQ(name_of(product_index()), c.name) << "variant " << c.variant;
    }
    EXPECT_EQ(name_of(4), "Plinto");
    EXPECT_EQ(name_of(9), "Jointra");
    EXPECT_EQ(name_of(10), "");
}

TEST(ProductIdentity, ContextIgnoresIndexesOutsideTheLine)
{
    init_product_context(3);
    set_main_window_handle((HWND)0x1234);
    product_context.network_client = 1;
    product_context.registry_root = HKEY_CURRENT_USER;
    init_product_context(10);
    EXPECT_EQ(current_product_index(), 3);
    EXPECT_EQ(main_window_handle(), (HWND)0x1234);
    init_product_context(2);
    EXPECT_EQ(current_product_index(), 2);
    EXPECT_EQ(main_window_handle(), nullptr);
    EXPECT_EQ(product_context.network_client, 0);
    EXPECT_EQ(product_context.registry_root, HKEY_LOCAL_MACHINE);
    init_product_context(3);
}

TEST(ProductIdentity, VersionsCompareAsOneNumber)
{
    // ((major * 10 + minor) * 10 + build) * 100 + revision: 4.1.0.0 is 4100, 4.0.9.99 is 4099.
    EXPECT_EQ(version_compare({4, 0, 0, 0}, {4, 0, 0, 0}), 0);
    EXPECT_EQ(version_compare({4, 1, 0, 0}, {4, 0, 9, 99}), 1);
    EXPECT_EQ(version_compare({2, 0, 0, 0}, {10, 1, 0, 0}), 20000 - 101000);
    EXPECT_DOUBLE_EQ(version_as_real({10, 1, 3, 5}), 10.1);
}

TEST(ProductIdentity, VersionTexts)
{
    struct { double version; int32_t style; const char* text; } cases[] = {
        {4.0, 0, "4.0"},       {10.13, 1, "10.1.3"}, {8.13, 1, "8.1.3"},     {4.0, 2, "4.0.0.0"},
        {8.1305, 2, "8.1.3.5"}, {8.1315, 2, "8.1.3.15"}, {10.1, 2, "10.1.0.0"}, {4.0, 3, "unchanged"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(version_string(c.version, c.style), c.text) << c.version << " style " << c.style;
}

TEST(ProductIdentity, ProductVersionsFollowTheProductTable)
{
    product_setup(1);
    EXPECT_DOUBLE_EQ(product_version(product_index_dovar), 10.0);   // the 3D record outside variant 1
    EXPECT_DOUBLE_EQ(product_version(product_index_tellar), 10.0);
    EXPECT_DOUBLE_EQ(product_version(product_index_kazmira), 6.0);
    EXPECT_DOUBLE_EQ(product_version(product_index_grundo), 4.0);
    EXPECT_DOUBLE_EQ(product_version(product_index_plinto), 0.0);
    const version_record running = get_product_version_record();
    EXPECT_EQ(running.major, 4u);
    EXPECT_EQ(running.minor, 0u);
    {
        product_variant_guard guard(1);
        product_setup(1);
        EXPECT_DOUBLE_EQ(product_version(product_index_dovar), 10.1);
    }
    product_setup(1);
}

TEST(ProductIdentity, RegistryKeysOfTheLine)
{
    char text[registry_path_size] = "unchanged";
    product_registry_key(product_index_grundo, product_key_standalone, text, sizeof text);
    EXPECT_STREQ(text, "Software\\Vexa Works\\Grundo");
    product_registry_key(product_index_tellar, product_key_network, text, sizeof text);
    EXPECT_STREQ(text, "Software\\Vexa Works\\Tellar Network");
    product_registry_key(product_index_plinto, product_key_server, text, sizeof text);
    EXPECT_STREQ(text, "Software\\Vexa Works\\Plinto Server");
    product_registry_key(product_index_plinto, 3, text, sizeof text);
    EXPECT_STREQ(text, "Software\\Vexa Works\\Plinto Server");

    product_setup(1);
    registry_key_path(text, sizeof text, 0);
    EXPECT_STREQ(text, "Software\\Vexa Works\\Grundo\\4.0");
    registry_key_path(text, sizeof text, 1);
    EXPECT_STREQ(text, "Software\\Vexa Works\\Grundo Network\\4.0");
}

TEST(ProductIdentity, NewestVersionKeyAndItsLocalPath)
{
    private_system system;
    char text[registry_path_size] = "unchanged";
    newest_version_key(product_index_tellar, product_key_standalone, text, sizeof text);
    EXPECT_STREQ(text, "unchanged") << "no key: the text stays";
    EXPECT_EQ(product_local_path(product_index_tellar, 0.0, product_key_standalone, text, sizeof text), 0);

    set_registry_text(HKEY_LOCAL_MACHINE, "Software\\Vexa Works\\Tellar\\3.0", "Local Path", "/opt/tellar3/");
    set_registry_text(HKEY_LOCAL_MACHINE, "Software\\Vexa Works\\Tellar\\4.0", "Local Path", "/opt/tellar4/");
    set_registry_text(HKEY_LOCAL_MACHINE, "Software\\Vexa Works\\Tellar\\Backup", "Local Path", "/opt/backup/");
    set_registry_text(HKEY_LOCAL_MACHINE, "Software\\Vexa Works\\Tellar\\0.0", "Local Path", "/opt/zero/");
    // A name of 20 characters or more is never taken, however large it reads.
    const std::string long_name = "Software\\Vexa Works\\Tellar\\99." + std::string(17, '0');
    set_registry_text(HKEY_LOCAL_MACHINE, long_name.c_str(), "Local Path", "/x/");
    newest_version_key(product_index_tellar, product_key_standalone, text, sizeof text);
    EXPECT_STREQ(text, "Software\\Vexa Works\\Tellar\\4.0");
    char local[local_path_size] = "";
    EXPECT_EQ(product_local_path(product_index_tellar, 0.0, product_key_standalone, local, sizeof local), 1);
    EXPECT_STREQ(local, "/opt/tellar4/");

    // A key with only unusable names gives the key path and an empty version.
    set_registry_text(HKEY_LOCAL_MACHINE, "Software\\Vexa Works\\Kazmira Network\\Old", "Local Path", "/n/");
    newest_version_key(product_index_kazmira, product_key_network, text, sizeof text);
    EXPECT_STREQ(text, "Software\\Vexa Works\\Kazmira Network\\");
}

TEST(ProductIdentity, AppPathsAndInstalledHere)
{
    private_system system;
    char text[751] = "";
    EXPECT_EQ(app_path_from_registry("jointra.exe", text, sizeof text), 0);
    set_registry_text(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\jointra.exe", "",
                      "/opt/jointra/jointra");
    EXPECT_EQ(app_path_from_registry("jointra.exe", text, sizeof text), 1);
    EXPECT_STREQ(text, "/opt/jointra/jointra");

    char folder[program_path_size];
    program_folder(folder, sizeof folder, 2);
    std::string upper = folder;
    for (char& c : upper)
        c = (char)toupper((unsigned char)c);
    const char* key = "Software\\Vexa Works\\Grundo\\4.0";
    HKEY root = nullptr;
    EXPECT_EQ(product_installed_here(key, &root, 1), 0);
    set_registry_text(HKEY_CURRENT_USER, key, "Local Path", (upper + "/").c_str());
    EXPECT_EQ(product_installed_here(key, &root, 0), 0) << "per-user only when asked";
    EXPECT_EQ(product_installed_here(key, &root, 1), 1);
    EXPECT_EQ(root, HKEY_CURRENT_USER);
    set_registry_text(HKEY_LOCAL_MACHINE, key, "Local Path", folder);
    EXPECT_EQ(product_installed_here(key, &root, 0), 1);
    EXPECT_EQ(root, HKEY_LOCAL_MACHINE);
}

TEST(ProductIdentity, ProgramFolderModes)
{
    char file[program_path_size], folder[program_path_size], with_separator[program_path_size];
    program_folder(file, sizeof file, 0);
    program_folder(folder, sizeof folder, 2);
    program_folder(with_separator, sizeof with_separator, 1);
    EXPECT_EQ(std::string(file).rfind("app_tests"), std::string(file).size() - 9);
    EXPECT_EQ(std::string(folder) + "/app_tests", file);
    EXPECT_EQ(std::string(folder) + "/", with_separator);
}

TEST(ProductIdentity, DataFolderFromLocalPathOrTheUsersFolder)
{
    private_system system;
    product_setup(1);
    char user[program_path_size];
    user_data_folder(user, sizeof user);
    EXPECT_STREQ(data_folder, user) << "no key: the user's data folder";

    set_registry_text(HKEY_LOCAL_MACHINE, "Software\\Vexa Works\\Grundo\\4.0", "Local Path", "/srv/data");
    product_setup(1);
    EXPECT_STREQ(data_folder, "/srv/data/");
    EXPECT_STREQ(help_file_path, "/srv/data/grundow.hlp");
    EXPECT_STREQ(untitled_name, "untitled.fnd");
    EXPECT_STREQ(autosave_name_format, "%s__fndauto.tmp");
    EXPECT_STREQ(full_version_text, "4.0.0");
    EXPECT_STREQ(display_version_text, "4.0.0");
    EXPECT_EQ(detach_item_pos, 4);
    product_setup(1);
}

// The program's own executable carries its four-part version; other files carry none.
TEST(FileVersion, ReadsTheProgramsOwnVersionAndNothingElse)
{
    version_record version{9, 9, 9, 9};
    char self[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileName(nullptr, self, sizeof self), 0u);
    EXPECT_EQ(file_version(self, &version), 0);  // the test binary has no version record
    EXPECT_EQ(file_version("/no/such/file.exe", &version), 0);
    const std::string program = std::string(TEST_BINARY_DIR) + "/grundo";
    if (GetFileAttributes(program.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "grundo is not built";
    ASSERT_EQ(file_version(program.c_str(), &version), 1);
    EXPECT_EQ(version.major, 4u);
    EXPECT_EQ(version.minor, 0u);
    EXPECT_EQ(version.build, 0u);
    EXPECT_EQ(version.revision, 0u);
}
