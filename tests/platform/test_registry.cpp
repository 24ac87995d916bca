#include "platform/testing_system.h"
#include "platform/windows.h"
#include "test_system_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

const char grundo_key[] = "Software\\Vexa Works\\Grundo";

class Registry : public testing::Test {
protected:
    void SetUp() override { plat_set_registry_folder(scratch.path().c_str()); }
    void TearDown() override { plat_set_registry_folder(nullptr); }

    HKEY create(HKEY root, const char* path, DWORD* disposition = nullptr)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                                  disposition),
                  ERROR_SUCCESS);
        return key;
    }

    scratch_folder scratch;
};

LONG set_string(HKEY key, const char* name, const char* text)
{
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1));
}

std::string query_string(HKEY key, const char* name)
{
    char buffer[512] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return "<none>";
    return buffer;
}

// The program's look-up: the user's value first, the machine's when the user has none.
std::string user_then_machine(const char* path, const char* name)
{
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            continue;
        std::string text = query_string(key, name);
        RegCloseKey(key);
        if (text != "<none>")
            return text;
    }
    return "<none>";
}

TEST_F(Registry, BinaryAndStringRoundTripThroughTheFile)
{
    DWORD disposition = 0;
    HKEY key = create(HKEY_CURRENT_USER, grundo_key, &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    const BYTE toolbar[] = {0x00, 0x01, 0x0a, 0x0d, 0x22, 0x5c, 0xff};
    ASSERT_EQ(RegSetValueExA(key, "ToolbarState", 0, REG_BINARY, toolbar, sizeof toolbar), ERROR_SUCCESS);
    ASSERT_EQ(set_string(key, "Local Path", "C:\\Vexa \"Works\"\\\r\n\xe9"), ERROR_SUCCESS);
    ASSERT_EQ(set_string(key, nullptr, "default"), ERROR_SUCCESS);
    DWORD number = 0x12345678;
    ASSERT_EQ(RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), 4), ERROR_SUCCESS);
    RegCloseKey(key);

    std::string text = read_file(scratch / "HKEY_CURRENT_USER.txt");
    EXPECT_NE(text.find("\r\n[Software\\Vexa Works\\Grundo]\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Count\"=dword:12345678\r\n"), std::string::npos) << text;

    // Another folder and back: the tree is read again from the file.
    plat_set_registry_folder((scratch / "elsewhere").c_str());
    plat_set_registry_folder(scratch.path().c_str());
    RegCloseKey(create(HKEY_CURRENT_USER, "software\\VEXA WORKS\\grundo", &disposition));
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\vexa works\\GRUNDO", 0, KEY_READ, &key), ERROR_SUCCESS);
    BYTE read_back[16] = {};
    DWORD size = sizeof read_back;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "toolbarstate", nullptr, &type, read_back, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    ASSERT_EQ(size, sizeof toolbar);
    EXPECT_EQ(std::memcmp(read_back, toolbar, sizeof toolbar), 0);
    EXPECT_EQ(query_string(key, "LOCAL PATH"), "C:\\Vexa \"Works\"\\\r\n\xe9");
    EXPECT_EQ(query_string(key, ""), "default");
    DWORD count = 0;
    size = sizeof count;
    ASSERT_EQ(RegQueryValueExA(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&count), &size), ERROR_SUCCESS);
    EXPECT_EQ(count, 0x12345678u);
    EXPECT_EQ(set_string(key, "Other", "x"), ERROR_ACCESS_DENIED); // opened for reading
    RegCloseKey(key);
}

TEST_F(Registry, FilesWithEitherLineEndAreRead)
{
    write_file(scratch / "HKEY_LOCAL_MACHINE.txt",
                    "; written by hand\n[Software\\Vexa Works\\Grundo\\3.0]\n\"Local Path\"=sz:\"/opt/grundo/\"\n"
                    "this line is damaged\n\"Flags\"=binary:01, 02,ff\r\n[Software\\Empty]\r\n");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Vexa Works\\Grundo\\3.0", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    EXPECT_EQ(query_string(key, "Local Path"), "/opt/grundo/");
    BYTE flags[4];
    DWORD size = sizeof flags;
    ASSERT_EQ(RegQueryValueExA(key, "Flags", nullptr, nullptr, flags, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(flags[2], 0xff);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Empty", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(Registry, SizesFollowThePlatformsProtocol)
{
    HKEY key = create(HKEY_CURRENT_USER, grundo_key);
    // Written without its terminator, kept with one: sizes count it.
    ASSERT_EQ(RegSetValueExA(key, "Click File", 0, REG_SZ, reinterpret_cast<const BYTE*>("model.fnd"), 9),
              ERROR_SUCCESS);
    DWORD size = 0;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "Click File", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 10u);
    char buffer[16];
    size = 4;
    EXPECT_EQ(RegQueryValueExA(key, "Click File", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 10u);
    size = 10;
    ASSERT_EQ(RegQueryValueExA(key, "Click File", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "model.fnd");
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExA(key, "Click File", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), nullptr),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(Registry, EnumerationInfoAndDeletion)
{
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Vexa Works");
    for (const char* name : {"b", "Grundo", "a", "C"})
        RegCloseKey(create(key, name));
    RegCloseKey(create(key, "Grundo\\3.0"));
    ASSERT_EQ(set_string(key, "Second", "22"), ERROR_SUCCESS);
    ASSERT_EQ(set_string(key, "First value", "1"), ERROR_SUCCESS);

    std::vector<std::string> names;
    char name[64];
    for (DWORD i = 0;; ++i) {
        DWORD length = sizeof name;
        LONG status = RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(status, ERROR_SUCCESS);
        EXPECT_EQ(length, std::strlen(name));
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "C", "Grundo"}));
    char short_name[3];
    EXPECT_EQ(RegEnumKeyA(key, 3, short_name, sizeof short_name), ERROR_MORE_DATA);

    DWORD subkeys = 0, longest_key = 0, values = 0, longest_name = 0, longest_data = 0;
    ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, &longest_key, nullptr, &values,
                               &longest_name, &longest_data, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subkeys, 4u);
    EXPECT_EQ(longest_key, 6u);  // "Grundo"
    EXPECT_EQ(values, 2u);
    EXPECT_EQ(longest_name, 11u); // "First value"
    EXPECT_EQ(longest_data, 3u);  // "22" and its terminator

    // Values come in the order they were made.
    DWORD length = sizeof name;
    DWORD type = 0;
    char data[8];
    DWORD data_size = sizeof data;
    ASSERT_EQ(RegEnumValueA(key, 0, name, &length, nullptr, &type, reinterpret_cast<BYTE*>(data), &data_size),
              ERROR_SUCCESS);
    EXPECT_STREQ(name, "Second");
    EXPECT_EQ(data_size, 3u);
    length = sizeof name;
    EXPECT_EQ(RegEnumValueA(key, 2, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

    // Only a key without subkeys may go; a handle to a deleted key says so.
    EXPECT_EQ(RegDeleteKeyA(key, "GRUNDO"), ERROR_ACCESS_DENIED);
    HKEY version = nullptr;
    ASSERT_EQ(RegOpenKeyA(key, "grundo\\3.0", &version), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(key, "Grundo\\3.0"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(key, "Grundo"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(key, "Grundo"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(query_string(version, "x"), "<none>");
    EXPECT_EQ(RegQueryValueExA(version, "x", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    RegCloseKey(version);
    EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Vexa Works\\Grundo", &version), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(key, "second"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(key, "second"), ERROR_FILE_NOT_FOUND);

    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueExA(key, "First value", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, UserValueBeforeMachineValue)
{
    const char* path = "Software\\Vexa Works\\Grundo\\3.0";
    EXPECT_EQ(user_then_machine(path, "Local Path"), "<none>");
    HKEY machine = create(HKEY_LOCAL_MACHINE, path);
    set_string(machine, "Local Path", "/opt/machine/");
    RegCloseKey(machine);
    EXPECT_EQ(user_then_machine(path, "Local Path"), "/opt/machine/");
    HKEY user = create(HKEY_CURRENT_USER, path);
    EXPECT_EQ(user_then_machine(path, "Local Path"), "/opt/machine/"); // the user's key has no value yet
    set_string(user, "Local Path", "/home/user/");
    RegCloseKey(user);
    EXPECT_EQ(user_then_machine(path, "Local Path"), "/home/user/");
}

// One instance hands the other a file name through HKCU "Click File": the value written by the
// second process is read by the first, on a key it opened before and on a fresh one.
TEST_F(Registry, ValueWrittenByAnotherProcessIsRead)
{
    HKEY key = create(HKEY_CURRENT_USER, grundo_key);
    set_string(key, "Click File", "old.fnd");
    EXPECT_EQ(query_string(key, "Click File"), "old.fnd");
    auto second_instance = [] {
        HKEY own = nullptr;
        if (RegCreateKeyA(HKEY_CURRENT_USER, "software\\vexa works\\grundo", &own) != ERROR_SUCCESS)
            return 1;
        LONG status = set_string(own, "Click File", "C:\\models\\new.fnd");
        RegCloseKey(own);
        return status == ERROR_SUCCESS ? 0 : 2;
    };
    ASSERT_EQ(exit_code_of_child(second_instance), 0);
    EXPECT_EQ(query_string(key, "Click File"), "C:\\models\\new.fnd");
    RegCloseKey(key);
    EXPECT_EQ(user_then_machine(grundo_key, "Click File"), "C:\\models\\new.fnd");
}

} // namespace
