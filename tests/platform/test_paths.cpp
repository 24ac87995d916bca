#include "platform/testing_system.h"
#include "platform/windows.h"
#include "test_system_support.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Paths : public testing::Test {
protected:
    void SetUp() override
    {
        mkdir((scratch / "Sub").c_str(), 0777);
        mkdir((scratch / "Sub/Dir").c_str(), 0777);
        write_file(scratch / "Sub/Dir/Model.FND", "model");
        write_file(scratch / "Sub/Dir/Model.__F", "results");
        mkdir((scratch / "case").c_str(), 0777);
        write_file(scratch / "case/a.txt", "lower");
        write_file(scratch / "case/A.TXT", "upper");
    }
    std::string resolved(const std::string& relative) { return plat_resolve_path((scratch / relative).c_str()); }

    scratch_folder scratch;
};

// The program's own way to name the results file: the last three characters replaced.
std::string swap_extension(std::string path, const char* extension)
{
    path.replace(path.size() - 3, 3, extension);
    return path;
}

TEST_F(Paths, ResolveAcceptsBothSeparatorsAnyCaseAndFoldsDots)
{
    struct row {
        const char* written;
        const char* on_disk;
    };
    const row rows[] = {
        {"Sub/Dir/Model.FND", "Sub/Dir/Model.FND"},
        {"sub/DIR/model.fnd", "Sub/Dir/Model.FND"},
        {"Sub\\Dir\\MODEL.fnd", "Sub/Dir/Model.FND"},
        {"sub\\DIR/Model.FND", "Sub/Dir/Model.FND"},
        {"Sub//Dir\\\\model.fnd", "Sub/Dir/Model.FND"},
        {"Sub/./Dir/../Dir/model.fnd", "Sub/Dir/Model.FND"},
        {"missing/../sub/dir/model.fnd", "Sub/Dir/Model.FND"},
        {"Sub/Dir/", "Sub/Dir"},
        {"sub\\dir\\", "Sub/Dir"},
        // A missing name keeps its spelling in the folder that exists, and so does all past a
        // missing folder.
        {"sub/dir/New File.txt", "Sub/Dir/New File.txt"},
        {"SUB/missing/X.txt", "Sub/missing/X.txt"},
        // An exact name wins; among case variants the first in byte order ('A' < 'a').
        {"case/a.txt", "case/a.txt"},
        {"case/A.TXT", "case/A.TXT"},
        {"CASE/a.TXT", "case/A.TXT"},
    };
    for (const row& r : rows)
        EXPECT_EQ(resolved(r.written), scratch / r.on_disk) << r.written;

    std::string swapped = swap_extension(scratch / "sub\\DIR\\MODEL.fnd", "__f");
    EXPECT_EQ(plat_resolve_path(swapped.c_str()), scratch / "Sub/Dir/Model.__F");

    char small[8];
    EXPECT_FALSE(plat_resolve_path((scratch / "sub/dir/model.fnd").c_str(), small, sizeof small));
    EXPECT_FALSE(plat_resolve_path("", small, sizeof small));
}

TEST_F(Paths, StreamsOpenThroughResolution)
{
    FILE* out = plat_fopen((scratch / "SUB\\dir\\Out.txt").c_str(), "wt");
    ASSERT_NE(out, nullptr);
    std::fputs("line\r\n", out);
    std::fclose(out);
    EXPECT_EQ(read_file(scratch / "Sub/Dir/Out.txt"), "line\r\n");

    FILE* in = plat_fopen((scratch / "sub/DIR/OUT.TXT").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::fclose(in);

    // Writing over an existing name of another case writes that file, as the platform would.
    out = plat_fopen((scratch / "sub/dir/MODEL.fnd").c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fclose(out);
    EXPECT_EQ(read_file(scratch / "Sub/Dir/Model.FND"), "");

    ASSERT_TRUE(SetFileAttributesA((scratch / "Sub/Dir/Out.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    errno = 0;
    EXPECT_EQ(plat_fopen((scratch / "sub/dir/out.txt").c_str(), "a"), nullptr);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(plat_fopen((scratch / "sub/dir").c_str(), "r"), nullptr);
    EXPECT_EQ(plat_fopen((scratch / "sub/none/x.txt").c_str(), "w"), nullptr);
}

TEST_F(Paths, FullPathsAreTextOnly)
{
    char saved[4096];
    ASSERT_GT(GetCurrentDirectoryA(sizeof saved, saved), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA((scratch / "SUB").c_str()));
    char cwd[4096];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    EXPECT_EQ(std::string(cwd), scratch / "Sub");

    struct row {
        const char* name;
        std::string full;
        const char* file_part; // null: none
    };
    const row rows[] = {
        {"a\\b\\..\\c.txt", scratch / "Sub/a/c.txt", "c.txt"},
        {"Dir\\", scratch / "Sub/Dir/", nullptr},
        {"/x/./y/../z", "/x/z", "z"},
        {"..\\..\\..\\..\\..\\..\\..\\..\\top", "/top", "top"},
        // A drive letter is no more than a relative name here.
        {"C:\\data\\a.txt", scratch / "Sub/C:/data/a.txt", "a.txt"},
    };
    for (const row& r : rows) {
        char buffer[4096];
        char* file_part = nullptr;
        DWORD length = GetFullPathNameA(r.name, sizeof buffer, buffer, &file_part);
        EXPECT_EQ(std::string(buffer), r.full) << r.name;
        EXPECT_EQ(length, r.full.size()) << r.name;
        if (r.file_part)
            EXPECT_STREQ(file_part, r.file_part) << r.name;
        else
            EXPECT_EQ(file_part, nullptr) << r.name;
    }
    char tiny[4];
    EXPECT_EQ(GetFullPathNameA("Dir", sizeof tiny, tiny, nullptr), (scratch / "Sub/Dir").size() + 1);
    ASSERT_TRUE(SetCurrentDirectoryA(saved));
    EXPECT_FALSE(SetCurrentDirectoryA((scratch / "nowhere").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(Paths, TempFolderIsPrivateAndNamesAreUnique)
{
    plat_set_temp_root(scratch.path().c_str());
    char folder[MAX_PATH];
    DWORD length = GetTempPathA(sizeof folder, folder);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(folder[length - 1], '/');
    EXPECT_EQ(std::string(folder).rfind(scratch.path() + "/grundo-", 0), 0u) << folder;
    struct stat status;
    ASSERT_EQ(stat(folder, &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    char again[MAX_PATH];
    GetTempPathA(sizeof again, again);
    EXPECT_STREQ(again, folder);
    char tiny[4];
    EXPECT_EQ(GetTempPathA(sizeof tiny, tiny), length + 1);

    char first[MAX_PATH], second[MAX_PATH];
    UINT a = GetTempFileNameA(folder, "undo", 0, first);
    UINT b = GetTempFileNameA(folder, "undo", 0, second);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_STRNE(first, second);
    EXPECT_TRUE(path_exists(first));
    char number[8];
    std::snprintf(number, sizeof number, "%X", a);
    EXPECT_EQ(std::string(first), std::string(folder) + "und" + number + ".TMP");

    char named[MAX_PATH];
    EXPECT_EQ(GetTempFileNameA(folder, "x", 0x1A2B, named), 0x1A2Bu);
    EXPECT_EQ(std::string(named), std::string(folder) + "x1A2B.TMP");
    EXPECT_FALSE(path_exists(named));
    EXPECT_EQ(GetTempFileNameA((scratch / "none").c_str(), "x", 0, named), 0u);
    plat_set_temp_root(nullptr);
}

} // namespace

namespace {

std::vector<std::string> found_names(const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(pattern.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(data.cFileName);
    while (FindNextFileA(search, &data));
    FindClose(search);
    return names;
}

}  // namespace

// The program spells names in Windows-1252; the disk holds them in UTF-8, both ways.
TEST_F(Paths, NamesReachTheDiskInUtf8AndComeBackInTheProgramsSet)
{
    const std::string program_name = "Caf\xE9 \x80.fnd";              // "Café €.fnd"
    const std::string disk_name = "Caf\xC3\xA9 \xE2\x82\xAC.fnd";
    FILE* out = plat_fopen((scratch / program_name).c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("model", out);
    std::fclose(out);
    EXPECT_EQ(read_file(scratch / disk_name), "model");

    // Listed as the program spells them; a name no single byte can hold shows '?'; a name an
    // older program wrote in single bytes is listed and opened as it stands.
    write_file(scratch / "\xE6\x97\xA5.fnd", "sun");
    write_file(scratch / "old\xE9.fnd", "legacy");
    std::vector<std::string> names = found_names(scratch / "*.fnd");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"?.fnd", program_name, "old\xE9.fnd"}));
    EXPECT_EQ(found_names(scratch / "caf\xE9*"), std::vector<std::string>{program_name});
    FILE* in = plat_fopen((scratch / "old\xE9.fnd").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::fclose(in);

    ASSERT_TRUE(MoveFileA((scratch / program_name).c_str(), (scratch / "\xDC" "ber.fnd").c_str()));
    EXPECT_EQ(read_file(scratch / "\xC3\x9C" "ber.fnd"), "model");
    ASSERT_TRUE(CreateDirectoryA((scratch / "D\xFC").c_str(), nullptr));
    struct stat status;
    EXPECT_EQ(stat((scratch / "D\xC3\xBC").c_str(), &status), 0);

    // The current folder and full paths come back in the program's spelling.
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA((scratch / "D\xFC").c_str()));
    char current[MAX_PATH] = "", full[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof current, current);
    GetFullPathNameA("x.fnd", sizeof full, full, nullptr);
    ASSERT_EQ(chdir(before), 0);
    EXPECT_EQ(std::string(current).substr(std::string(current).size() - 3), "/D\xFC");
    EXPECT_EQ(std::string(full).substr(std::string(full).size() - 9), "/D\xFC/x.fnd");
}
