#include "settings/data_folder.h"
#include "settings/product_identity.h"
#include "settings/product_setup.h"
#include "tests/support/private_system.h"

#include "tests/support/scoped_env.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {


void write_file(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const char key[] = "Software\\Vexa Works\\Grundo\\4.0";

class DataFolder : public ::testing::Test {
protected:
    private_system system;
    std::string xdg = system.folder + "/xdg";
    scoped_env data_home{"XDG_DATA_HOME", xdg.c_str()};
    std::string user = xdg + "/grundo/";

    std::string establish(HKEY* root = nullptr)
    {
        char folder[600] = "unchanged";
        HKEY answered = nullptr;
        EXPECT_TRUE(local_path_folder(key, folder, sizeof folder, &answered));
        if (root)
            *root = answered;
        return folder;
    }
};

} // namespace

TEST(UserDataFolder, FollowsTheXdgDataHome)
{
    struct { const char* xdg; const char* home; bool found; const char* folder; } cases[] = {
        {"/srv/xdg", "/home/u", true, "/srv/xdg/grundo/"},
        {"/srv/xdg/", "/home/u", true, "/srv/xdg/grundo/"},
        {nullptr, "/home/u", true, "/home/u/.local/share/grundo/"},
        {"", "/home/u/", true, "/home/u/.local/share/grundo/"},
        {"relative/xdg", "/home/u", true, "/home/u/.local/share/grundo/"},
        {nullptr, nullptr, false, ""},
        // The environment holds disk (UTF-8) names; the program's are single bytes.
        {nullptr, "/home/J\xC3\xBCrgen", true, "/home/J\xFCrgen/.local/share/grundo/"},
    };
    for (const auto& c : cases) {
        scoped_env xdg("XDG_DATA_HOME", c.xdg);
        scoped_env home("HOME", c.home);
        char folder[600] = "unchanged";
        EXPECT_EQ(user_data_folder(folder, sizeof folder), c.found) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_STREQ(folder, c.folder) << (c.xdg ? c.xdg : "(unset)");
    }
    scoped_env xdg("XDG_DATA_HOME", ("/" + std::string(700, 'x')).c_str());
    char folder[600] = "unchanged";
    EXPECT_FALSE(user_data_folder(folder, sizeof folder)) << "a folder that does not fit is not cut";
    EXPECT_STREQ(folder, "");
}

TEST(InstallDataFolder, IsTheShippedDataOfThisBuild)
{
    char folder[600] = "";
    ASSERT_TRUE(install_data_folder(folder, sizeof folder));
    EXPECT_EQ(folder[std::strlen(folder) - 1], '/');
    EXPECT_TRUE(fs::exists(fs::path(folder) / "hatchbmp.dib"));
}

TEST_F(DataFolder, SeedingCopiesWhatIsMissingAndNeverTheUsersFiles)
{
    const fs::path install = system.folder + "/install";
    write_file(install / "grundow.ini", "shipped settings");
    write_file(install / "region" / "us.def", "shipped region");
    write_file(fs::path(user) / "grundow.ini", "the user's settings");

    EXPECT_TRUE(seed_data_folder((install.string() + "/").c_str(), user.c_str()));
    EXPECT_EQ(read_file(fs::path(user) / "grundow.ini"), "the user's settings");
    EXPECT_EQ(read_file(fs::path(user) / "region" / "us.def"), "shipped region");

    write_file(fs::path(user) / "region" / "us.def", "edited");
    write_file(install / "new.def", "added by an update");
    EXPECT_TRUE(seed_data_folder(install.c_str(), user.c_str())) << "a folder without its separator";
    EXPECT_EQ(read_file(fs::path(user) / "region" / "us.def"), "edited");
    EXPECT_EQ(read_file(fs::path(user) / "new.def"), "added by an update");

    const std::string fresh = system.folder + "/a/b/c/";
    EXPECT_TRUE(seed_data_folder((system.folder + "/no-such-install/").c_str(), fresh.c_str()));
    EXPECT_TRUE(fs::is_directory(fresh)) << "made with its parents even with nothing to copy";
    write_file(system.folder + "/a-file", "");
    EXPECT_FALSE(seed_data_folder(install.c_str(), (system.folder + "/a-file/sub/").c_str()));
}

TEST_F(DataFolder, FirstRunPointsLocalPathAtTheSeededUserFolder)
{
    HKEY root = nullptr;
    EXPECT_EQ(establish(&root), user);
    EXPECT_EQ(root, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(registry_text(HKEY_LOCAL_MACHINE, key, "Local Path"), user);
    char install[600];
    ASSERT_TRUE(install_data_folder(install, sizeof install));
    for (const auto& entry : fs::directory_iterator(install))
        EXPECT_TRUE(fs::exists(fs::path(user) / entry.path().filename())) << entry.path();

    // Start-up takes the same folder for the settings, help and autosave names.
    product_setup(1);
    EXPECT_EQ(std::string(data_folder), user);
    EXPECT_EQ(std::string(help_file_path), user + "grundow.hlp");
    EXPECT_EQ(product_context.registry_root, HKEY_LOCAL_MACHINE);
}

TEST_F(DataFolder, LaterRunsKeepTheFolderTheRegistryNames)
{
    const std::string elsewhere = system.folder + "/elsewhere";
    fs::create_directories(elsewhere);
    set_registry_text(HKEY_CURRENT_USER, key, "Local Path", elsewhere.c_str());
    HKEY root = nullptr;
    EXPECT_EQ(establish(&root), elsewhere + "/") << "the per-user answer when the machine has none";
    EXPECT_EQ(root, HKEY_CURRENT_USER);
    EXPECT_FALSE(fs::exists(user)) << "nothing seeded";

    set_registry_text(HKEY_LOCAL_MACHINE, key, "Local Path", (elsewhere + "/").c_str());
    EXPECT_EQ(establish(&root), elsewhere + "/");
    EXPECT_EQ(root, HKEY_LOCAL_MACHINE);

    // A folder the user or an administrator chose is never made by us, even when it is missing.
    const std::string gone = system.folder + "/unmounted/";
    set_registry_text(HKEY_LOCAL_MACHINE, key, "Local Path", gone.c_str());
    EXPECT_EQ(establish(), gone);
    EXPECT_FALSE(fs::exists(gone));
}

TEST_F(DataFolder, ARemovedUserFolderIsMadeAndSeededAgain)
{
    EXPECT_EQ(establish(), user);
    write_file(fs::path(user) / "mine.txt", "x");
    fs::remove_all(user);
    EXPECT_EQ(establish(), user);
    EXPECT_TRUE(fs::exists(fs::path(user) / "hatchbmp.dib"));
    EXPECT_FALSE(fs::exists(fs::path(user) / "mine.txt"));
}

TEST_F(DataFolder, WrittenPerUserWhenTheMachineRootCannotBeWritten)
{
    // The machine root's file cannot be replaced when a folder stands in its place.
    fs::create_directories(system.folder + "/registry/HKEY_LOCAL_MACHINE.txt");
    HKEY root = nullptr;
    EXPECT_EQ(establish(&root), user);
    EXPECT_EQ(root, HKEY_CURRENT_USER);
    EXPECT_EQ(registry_text(HKEY_CURRENT_USER, key, "Local Path"), user);
}

TEST_F(DataFolder, AValueTooLongToUseIsNotWrittenOver)
{
    const std::string long_folder = "/" + std::string(700, 'y') + "/";
    set_registry_text(HKEY_LOCAL_MACHINE, key, "Local Path", long_folder.c_str());
    EXPECT_EQ(establish(), user) << "this run uses the user's folder";
    EXPECT_EQ(registry_text(HKEY_LOCAL_MACHINE, key, "Local Path"), long_folder);
    EXPECT_EQ(registry_text(HKEY_CURRENT_USER, key, "Local Path"), "<none>");
}
