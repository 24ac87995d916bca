#include "settings/product_setup.h"
#include "app/main_frame.h"
#include "app/model_session_flags.h"
#include "core/product_variant.h"
#include "settings/settings_values.h"

#include "platform/testing.h"

#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void set_registry_text(HKEY root, const char* key_path, const char* name, const char* text)
{
    HKEY key = nullptr;
    RegCreateKeyEx(root, key_path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (name)
        RegSetValueEx(key, name, 0, REG_SZ, (const BYTE*)text, (DWORD)std::strlen(text) + 1);
    RegCloseKey(key);
}

std::string registry_text(HKEY root, const char* key_path, const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, key_path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<none>";
    char text[1200] = {};
    DWORD size = sizeof text - 1;
    const LSTATUS status = RegQueryValueEx(key, name, nullptr, nullptr, (LPBYTE)text, &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? text : "<none>";
}

const char grundo_key[] = "Software\\Vexa Works\\Grundo\\4.0";

// A private registry and user data folder, and the identity globals put back afterwards, so that
// product_setup never reads or seeds the user's own.
class ProductSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/grundo-identity-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        fs::create_directories(folder + "/registry");
        fs::create_directories(folder + "/runtime");
        plat_set_registry_folder((folder + "/registry").c_str());
        plat_set_runtime_folder((folder + "/runtime").c_str());
        std::memcpy(saved_data_folder, data_folder, sizeof data_folder);
        std::memcpy(saved_company, company_name, sizeof company_name);
        saved_root = product_context.registry_root;
        saved_floor_link = floor_model_in_3d;
        saved_tlr_link = tlr_model_in_fnd;
        saved_main_window = main_window;
        floor_model_in_3d = 0;
        tlr_model_in_fnd = 0;
        main_window = nullptr;
    }
    void TearDown() override
    {
        floor_model_in_3d = saved_floor_link;
        tlr_model_in_fnd = saved_tlr_link;
        main_window = saved_main_window;
        std::memcpy(data_folder, saved_data_folder, sizeof data_folder);
        std::memcpy(company_name, saved_company, sizeof company_name);
        product_context.registry_root = saved_root;
        product_setup(0);
        plat_set_registry_folder(nullptr);
        plat_set_runtime_folder(nullptr);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string folder;
    scoped_env xdg{"XDG_DATA_HOME", nullptr};
    char saved_data_folder[sizeof data_folder];
    char saved_company[sizeof company_name];
    HKEY saved_root;
    int32_t saved_floor_link, saved_tlr_link;
    HWND saved_main_window;
};

} // namespace

TEST_F(ProductSetup, EachVariantGetsItsVersionNamesHelpFilesAndMenuPositions)
{
    struct {
        int32_t variant;
        const char* key;
        double frame;
        const char* version;
        const char* untitled;
        const char* autosave;
        const char* help;
        const char* html_help;
        int32_t results, bar, director, tools, detach;
        const char* title;
    } cases[] = {
        {0, "Software\\Vexa Works\\Kazmira\\6.0", 10.0, "6.0.0", "untitled.kzl", "%s__kzauto.tmp", "kazmiraw.hlp",
         "kazmiraw.chm", 7, 12, 11, 10, 10, "Kazmira"},
        {1, "Software\\Vexa Works\\Dovar\\10.1", 10.1, "10.1.0", "untitled.dvr", "%s__2dauto.tmp", "dovarw.hlp",
         "dovarw.chm", 9, 13, 13, 10, 10, "Dovar"},
        {2, "Software\\Vexa Works\\Tellar\\10.0", 10.0, "10.0.0", "untitled.tlr", "%s__3dauto.tmp", "tellarw.hlp",
         "tellarw.chm", 9, 14, 13, 10, 10, "Tellar"},
        {3, "Software\\Vexa Works\\Grundo\\4.0", 10.0, "4.0.0", "untitled.fnd", "%s__fndauto.tmp", "grundow.hlp",
         "grundow.chm", 9, 14, 13, 10, 4, "Grundo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        product_variant_guard guard(c.variant);
        const std::string data = folder + "/data" + std::to_string(c.variant) + "/";
        set_registry_text(HKEY_LOCAL_MACHINE, c.key, "Local Path", data.c_str());
        EXPECT_EQ(product_setup(1), 1);
        char key[registry_path_size] = "";
        registry_key_path(key, sizeof key, 0);
        EXPECT_STREQ(key, c.key);
        // (major * 10000 + minor * 1000 + build * 100 + revision) / 10000: 10.1.0.0 is 10.1.
        EXPECT_DOUBLE_EQ(frame_version, c.frame);
        EXPECT_DOUBLE_EQ(floor_version, 6.0);
        EXPECT_DOUBLE_EQ(fnd_version, 4.0);
        EXPECT_STREQ(full_version_text, c.version);
        EXPECT_STREQ(display_version_text, c.version);
        EXPECT_STREQ(data_folder, data.c_str());
        EXPECT_STREQ(company_name, "Your Company Name");
        EXPECT_STREQ(untitled_name, c.untitled);
        EXPECT_STREQ(autosave_name_format, c.autosave);
        EXPECT_EQ(std::string(help_file_path), data + c.help);
        EXPECT_EQ(std::string(html_help_file_path), data + c.html_help);
        EXPECT_EQ(results_menu_pos, c.results);
        EXPECT_EQ(menu_bar_count, c.bar);
        EXPECT_EQ(director_menu_pos, c.director);
        EXPECT_EQ(tools_menu_pos, c.tools);
        EXPECT_EQ(detach_item_pos, c.detach);
        EXPECT_STREQ(product_title, c.title);
        const version_record running = get_product_version_record();
        const version_record expected = product_version_record(product_index());
        EXPECT_EQ(running.major, expected.major);
        EXPECT_EQ(running.minor, expected.minor);
    }
}

TEST_F(ProductSetup, AVariantOutsideTheLineRunsWithTheThreeDValues)
{
    product_variant_guard guard(7);
    product_setup(0);
    EXPECT_STREQ(untitled_name, "untitled.tlr");
    EXPECT_STREQ(autosave_name_format, "%s__3dauto.tmp");
    EXPECT_STREQ(full_version_text, "10.0.0");
    EXPECT_EQ(menu_bar_count, 14);
}

TEST_F(ProductSetup, VersionRecordsFallBackToTheFirstAndTextsFollowTheRevision)
{
    for (int32_t index : {-1, 0, 4, 9}) {
        EXPECT_DOUBLE_EQ(product_table_version(index), 10.1) << index;
        EXPECT_EQ(product_version_record(index).minor, 1u) << index;
    }
    EXPECT_DOUBLE_EQ(product_table_version(1), 10.0);
    EXPECT_DOUBLE_EQ(product_table_version(2), 6.0);
    EXPECT_DOUBLE_EQ(product_table_version(3), 4.0);

    struct { version_record version; const char* label; const char* full; const char* display; } cases[] = {
        {{4, 0, 0, 0}, "4.0.0.0", "4.0.0", "4.0.0"},
        {{4, 0, 2, 7}, "4.0.2.7", "4.0.2.7", "4.0.2.7"},
        {{10, 1, 3, 12}, "10.1 SP3", "10.1.3.12", "10.1 SP3"},   // the label is shown as it stands
        {{6, 0, 0, 1}, nullptr, "6.0.0.1", "6.0.0.1"},
    };
    for (const auto& c : cases) {
        char full[24] = "", display[24] = "";
        product_version_texts(c.version, c.label, full, sizeof full, display, sizeof display);
        EXPECT_STREQ(full, c.full);
        EXPECT_STREQ(display, c.display);
    }
    char small[5] = "", tiny[3] = "";
    product_version_texts({10, 1, 3, 12}, "10.1.3.12", small, sizeof small, tiny, sizeof tiny);
    EXPECT_STREQ(small, "10.1");
    EXPECT_STREQ(tiny, "10");
    product_version_texts({4, 0, 0, 0}, nullptr, nullptr, 0, nullptr, 0);   // nothing to write
}

TEST_F(ProductSetup, LinkedModelsKeepTheNamesOfTheirProgram)
{
    struct { int32_t variant, floor_link, tlr_link; const char* untitled; const char* autosave; const char* help; } cases[] = {
        {3, 0, 0, "untitled.fnd", "%s__fndauto.tmp", "grundow.hlp"},
        {3, 0, 1, "untitled.tlr", "%s__3dauto.tmp", "grundow.hlp"},
        // floor -> 3D -> foundation: the floor link wins over the 3D link
        {3, 1, 1, "untitled.kzl", "%s__kzauto.tmp", "grundow.hlp"},
        {2, 1, 0, "untitled.kzl", "%s__kzauto.tmp", "tellarw.hlp"},
        {1, 1, 0, "untitled.kzl", "%s__kzauto.tmp", "dovarw.hlp"},
        {2, 0, 1, "untitled.tlr", "%s__3dauto.tmp", "tellarw.hlp"},   // the 3D link counts only in the foundation program
        {0, 0, 1, "untitled.kzl", "%s__kzauto.tmp", "kazmiraw.hlp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.floor_link << " " << c.tlr_link);
        product_variant_guard guard(c.variant);
        floor_model_in_3d = c.floor_link;
        tlr_model_in_fnd = c.tlr_link;
        EXPECT_EQ(product_setup(0), 1);
        EXPECT_STREQ(untitled_name, c.untitled);
        EXPECT_STREQ(autosave_name_format, c.autosave);
        EXPECT_EQ(std::string(help_file_path), std::string(data_folder) + c.help);
    }
}

TEST_F(ProductSetup, DataFolderComesFromLocalPathAndIsKeptThroughSwitches)
{
    product_variant_guard guard(3);
    set_registry_text(HKEY_LOCAL_MACHINE, grundo_key, "Local Path", "/srv/data");
    std::strcpy(company_name, "Acme");
    product_setup(1);
    EXPECT_STREQ(data_folder, "/srv/data/") << "the separator is added";
    EXPECT_STREQ(help_file_path, "/srv/data/grundow.hlp");
    EXPECT_STREQ(company_name, "Your Company Name");
    EXPECT_EQ(product_context.registry_root, HKEY_LOCAL_MACHINE);

    set_registry_text(HKEY_LOCAL_MACHINE, grundo_key, "Local Path", "/srv/other/");
    product_setup(0);
    EXPECT_STREQ(data_folder, "/srv/data/") << "read once per run";
    product_setup(1);
    EXPECT_STREQ(data_folder, "/srv/other/") << "a separator already there is not doubled";

    // Only the per-user registry holds it.
    plat_set_registry_folder(nullptr);
    fs::create_directories(folder + "/registry2");
    plat_set_registry_folder((folder + "/registry2").c_str());
    set_registry_text(HKEY_CURRENT_USER, grundo_key, "Local Path", "/home/me/grundo");
    product_setup(1);
    EXPECT_STREQ(data_folder, "/home/me/grundo/");
    EXPECT_EQ(product_context.registry_root, HKEY_CURRENT_USER);
}

TEST_F(ProductSetup, WithoutLocalPathTheUsersDataFolderIsMadeAndRecorded)
{
    product_variant_guard guard(3);
    scoped_env xdg_here("XDG_DATA_HOME", (folder + "/xdg").c_str());
    const std::string user = folder + "/xdg/grundo/";
    // No key at all, then a key that opens but has no "Local Path": both are a first run.
    for (bool key_exists : {false, true}) {
        SCOPED_TRACE(key_exists);
        std::error_code ignored;
        fs::remove_all(folder + "/xdg", ignored);
        plat_set_registry_folder(nullptr);
        const std::string registry = folder + (key_exists ? "/registry-key" : "/registry-none");
        fs::create_directories(registry);
        plat_set_registry_folder(registry.c_str());
        if (key_exists)
            set_registry_text(HKEY_LOCAL_MACHINE, grundo_key, nullptr, nullptr);
        product_setup(1);
        EXPECT_EQ(std::string(data_folder), user);
        EXPECT_TRUE(fs::is_directory(user));
        EXPECT_EQ(registry_text(HKEY_LOCAL_MACHINE, grundo_key, "Local Path"), user);
        EXPECT_EQ(std::string(help_file_path), user + "grundow.hlp");
    }
}

TEST_F(ProductSetup, WithNoUserFolderTheProgramsOwnFolderIsTheDataFolder)
{
    product_variant_guard guard(3);
    scoped_env no_home("HOME", nullptr);
    product_setup(1);
    char program[program_path_size];
    program_folder(program, sizeof program, 1);
    EXPECT_STREQ(data_folder, program);
    EXPECT_EQ(data_folder[std::strlen(data_folder) - 1], '/');
    EXPECT_EQ(registry_text(HKEY_LOCAL_MACHINE, grundo_key, "Local Path"), "<none>") << "nothing recorded";
}

namespace {

constexpr UINT floor_item = 1001, foundation_item = 1002, connection_item = 1003;

LRESULT CALLBACK plain_frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

// A menu bar of `count` popups whose popup at `director` holds the three Director items.
HMENU director_bar(int32_t count, int32_t director)
{
    HMENU bar = CreateMenu();
    for (int32_t i = 0; i < count; ++i) {
        HMENU popup = CreatePopupMenu();
        if (i == director) {
            AppendMenu(popup, MF_STRING, floor_item, "Kazmira");
            AppendMenu(popup, MF_STRING, foundation_item, "Grundo");
            AppendMenu(popup, MF_STRING, connection_item, "Jointra");
        } else {
            AppendMenu(popup, MF_STRING, 100 + i, "Item");
        }
        AppendMenu(bar, MF_POPUP, (UINT_PTR)popup, i == director ? "&Director" : "Popup");
    }
    return bar;
}

std::vector<UINT> item_ids(HMENU popup)
{
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(popup); ++i)
        ids.push_back(GetMenuItemID(popup, i));
    return ids;
}

} // namespace

TEST_F(ProductSetup, DirectorPopupIsGreyedOrTrimmedForTheVariant)
{
    plat_test_session session;
    WNDCLASS window_class = {};
    window_class.lpfnWndProc = plain_frame_proc;
    window_class.lpszClassName = "IdentityTestFrame";
    RegisterClass(&window_class);

    const std::vector<UINT> all = {floor_item, foundation_item, connection_item};
    const std::vector<UINT> without_floor = {foundation_item, connection_item};
    struct { int32_t variant, floor_link, tlr_link; bool greyed; std::vector<UINT> items; } cases[] = {
        {0, 0, 0, false, all},
        {1, 0, 0, true, all},
        {2, 0, 0, false, without_floor},
        {2, 1, 0, false, all},
        {3, 0, 0, true, all},
        {3, 0, 1, false, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << " " << c.floor_link << " " << c.tlr_link);
        product_variant_guard guard(c.variant);
        floor_model_in_3d = c.floor_link;
        tlr_model_in_fnd = c.tlr_link;
        product_setup(0);
        // The 2D bar's Director position is its item count: the test bar holds one more.
        const int32_t count = menu_bar_count > director_menu_pos ? menu_bar_count : director_menu_pos + 1;
        HWND frame = CreateWindowEx(0, "IdentityTestFrame", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                    nullptr, nullptr, nullptr);
        HMENU bar = director_bar(count, director_menu_pos);
        SetMenu(frame, bar);

        main_window = frame;   // a product switch: the frame exists
        EXPECT_EQ(product_setup(0), 1);
        main_window = nullptr;

        const UINT state = GetMenuState(bar, director_menu_pos, MF_BYPOSITION);
        EXPECT_EQ((state & MF_GRAYED) != 0, c.greyed);
        EXPECT_EQ(item_ids(GetSubMenu(bar, director_menu_pos)), c.items);
        for (int32_t i = 0; i < count; ++i) {
            if (i != director_menu_pos) {
                EXPECT_EQ(GetMenuState(bar, i, MF_BYPOSITION) & MF_GRAYED, 0u) << "popup " << i;
            }
        }
        DestroyWindow(frame);
    }
}

TEST_F(ProductSetup, WithoutAFrameOrMenuNothingIsAdjusted)
{
    product_variant_guard guard(2);
    EXPECT_EQ(product_setup(0), 1);   // main_window is null, as at start-up
    adjust_director_menu(nullptr);

    plat_test_session session;
    HMENU bar = director_bar(3, 1);   // shorter than the 3D bar: the Director position is missing
    adjust_director_menu(bar);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(item_ids(GetSubMenu(bar, 1)).size(), 3u);
    DestroyMenu(bar);
}
