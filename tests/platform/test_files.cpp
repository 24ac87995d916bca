#include "platform/testing_system.h"
#include "platform/windows.h"
#include "test_system_support.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>

namespace {

class Files : public testing::Test {
protected:
    std::string at(const std::string& name) const { return scratch / name; }

    HANDLE open(const std::string& name, DWORD access, DWORD share, DWORD creation = OPEN_EXISTING, DWORD flags = 0)
    {
        return CreateFileA(at(name).c_str(), access, share, nullptr, creation, flags, nullptr);
    }

    scratch_folder scratch;
};

std::string read_all(HANDLE file)
{
    std::string text;
    char buffer[256];
    DWORD count = 0;
    while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0)
        text.append(buffer, count);
    return text;
}

bool write_all(HANDLE file, const std::string& text)
{
    DWORD written = 0;
    return WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

TEST_F(Files, DispositionsAgainstAnExistingAndAMissingFile)
{
    struct row {
        DWORD creation;
        bool exists;
        DWORD error;  // GetLastError after the call; success when the handle is valid
        bool opens;
        std::string content_after;
    };
    const row rows[] = {
        {CREATE_NEW, true, ERROR_FILE_EXISTS, false, "hello"},
        {CREATE_NEW, false, ERROR_SUCCESS, true, ""},
        {CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, true, ""},
        {CREATE_ALWAYS, false, ERROR_SUCCESS, true, ""},
        {OPEN_EXISTING, true, ERROR_SUCCESS, true, "hello"},
        {OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, false, ""},
        {OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS, true, "hello"},
        {OPEN_ALWAYS, false, ERROR_SUCCESS, true, ""},
        {TRUNCATE_EXISTING, true, ERROR_SUCCESS, true, ""},
        {TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, false, ""},
    };
    int number = 0;
    for (const row& r : rows) {
        std::string name = "file" + std::to_string(++number) + ".txt";
        if (r.exists)
            write_file(at(name), "hello");
        HANDLE file = open(name, GENERIC_READ | GENERIC_WRITE, 0, r.creation);
        EXPECT_EQ(GetLastError(), r.error) << "row " << number;
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, r.opens) << "row " << number;
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        EXPECT_EQ(read_file(at(name)), r.content_after) << "row " << number;
        EXPECT_EQ(path_exists(at(name)), r.exists || r.opens) << "row " << number;
    }
    EXPECT_EQ(open("no/such/folder.txt", GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(Files, ReadWritePointerAndSize)
{
    HANDLE file = open("data.bin", GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(write_all(file, "hello world"));
    EXPECT_EQ(SetFilePointer(file, -5, nullptr, FILE_END), 6u);
    char buffer[16] = {};
    DWORD count = 0;
    ASSERT_TRUE(ReadFile(file, buffer, 5, &count, nullptr));
    EXPECT_EQ(std::string(buffer, count), "world");
    // At the end a read succeeds with nothing.
    EXPECT_TRUE(ReadFile(file, buffer, 5, &count, nullptr));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(SetFilePointer(file, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));

    LARGE_INTEGER move, position;
    move.QuadPart = 5;
    ASSERT_TRUE(SetFilePointerEx(file, move, &position, FILE_BEGIN));
    EXPECT_EQ(position.QuadPart, 5);
    ASSERT_TRUE(SetEndOfFile(file));
    DWORD high = 7;
    EXPECT_EQ(GetFileSize(file, &high), 5u);
    EXPECT_EQ(high, 0u);
    // A positioned read leaves the pointer after what it read, as on a synchronous handle.
    OVERLAPPED where = {};
    where.Offset = 1;
    ASSERT_TRUE(ReadFile(file, buffer, 3, &count, &where));
    EXPECT_EQ(std::string(buffer, count), "ell");
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 4u);
    EXPECT_TRUE(FlushFileBuffers(file));
    FILETIME written = {};
    EXPECT_TRUE(GetFileTime(file, nullptr, nullptr, &written));
    EXPECT_GT(written.dwHighDateTime, 0x01D00000u); // after 2015 in 100 ns since 1601
    ASSERT_TRUE(CloseHandle(file));

    HANDLE reader = open("data.bin", GENERIC_READ, FILE_SHARE_READ);
    EXPECT_FALSE(WriteFile(reader, "x", 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(SetEndOfFile(reader));
    CloseHandle(reader);

    // A closed handle is stale for every call.
    EXPECT_FALSE(ReadFile(file, buffer, 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetFileSize(file, nullptr), INVALID_FILE_SIZE);
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(Files, ShareModesBetweenHandlesOfOneProcess)
{
    struct row {
        DWORD first_access, first_share, second_access, second_share;
        bool second_opens;
    };
    const DWORD rw = GENERIC_READ | GENERIC_WRITE;
    const DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE;
    const row rows[] = {
        {rw, FILE_SHARE_READ, GENERIC_WRITE, FILE_SHARE_READ, false}, // the model lock's test
        {rw, FILE_SHARE_READ, GENERIC_READ, share_all, true},         // reading the lock's text
        {rw, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, false},  // refuses the writer it meets
        {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, true},
        {GENERIC_READ, 0, GENERIC_READ, share_all, false},
        {GENERIC_WRITE, share_all, GENERIC_WRITE, share_all, true},
        {0, 0, rw, 0, true}, // an open for attributes takes part in no check
    };
    write_file(at("shared.txt"), "text");
    for (const row& r : rows) {
        HANDLE first = open("shared.txt", r.first_access, r.first_share);
        ASSERT_NE(first, INVALID_HANDLE_VALUE);
        HANDLE second = open("SHARED.TXT", r.second_access, r.second_share);
        EXPECT_EQ(second != INVALID_HANDLE_VALUE, r.second_opens) << r.first_access << "/" << r.first_share;
        if (second == INVALID_HANDLE_VALUE)
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        else
            CloseHandle(second);
        CloseHandle(first);
        // Closing lets go of the share locks.
        second = open("shared.txt", r.second_access, r.second_share);
        EXPECT_NE(second, INVALID_HANDLE_VALUE);
        CloseHandle(second);
    }

    // A refused CREATE_ALWAYS must not empty the file on its way to failing.
    HANDLE holder = open("shared.txt", GENERIC_READ, FILE_SHARE_READ);
    EXPECT_EQ(open("shared.txt", GENERIC_WRITE, share_all, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(read_file(at("shared.txt")), "text");
    // Deleting needs the holder's FILE_SHARE_DELETE.
    EXPECT_FALSE(DeleteFileA(at("shared.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(holder);
    holder = open("shared.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE);
    EXPECT_TRUE(DeleteFileA(at("shared.txt").c_str()));
    CloseHandle(holder);

    HANDLE temporary = open("scratch.tmp", rw, 0, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE);
    ASSERT_NE(temporary, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(path_exists(at("scratch.tmp")));
    CloseHandle(temporary);
    EXPECT_FALSE(path_exists(at("scratch.tmp")));
}

// The model lock file: one process creates it new, keeps it open for writing sharing reads;
// another process cannot open it for writing while the handle is held, can read the owner text,
// and can open it once the handle is closed.
TEST_F(Files, LockFileHeldByOneProcessRefusesWritersOfAnother)
{
    std::string lock = at("Model.fnd.lock");
    HANDLE held = CreateFileA(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(write_all(held, "engineer at HOST since 2024-05"));
    EXPECT_EQ(CreateFileA(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, 0,
                          nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));

    auto other_process_test = [&] {
        std::string name = at("MODEL.FND.LOCK");
        HANDLE writer = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (writer != INVALID_HANDLE_VALUE)
            return 10; // opened: the lock is not held
        if (GetLastError() != ERROR_SHARING_VIOLATION)
            return 11;
        HANDLE reader = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        if (reader == INVALID_HANDLE_VALUE)
            return 12;
        std::string text = read_all(reader);
        CloseHandle(reader);
        return text == "engineer at HOST since 2024-05" ? 0 : 13;
    };
    EXPECT_EQ(exit_code_of_child(other_process_test), 0);

    ASSERT_TRUE(CloseHandle(held));
    auto open_for_writing = [&] {
        HANDLE writer = CreateFileA(lock.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        return writer == INVALID_HANDLE_VALUE ? 1 : 0;
    };
    EXPECT_EQ(exit_code_of_child(open_for_writing), 0);
    EXPECT_TRUE(DeleteFileA(lock.c_str()));

    // A holder that ends without closing (a crash) leaves a stale lock that opens at once.
    auto crash_holding = [&] {
        HANDLE h = CreateFileA(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                               0, nullptr);
        return h == INVALID_HANDLE_VALUE ? 1 : 0;
    };
    EXPECT_EQ(exit_code_of_child(crash_holding), 0);
    HANDLE stale = CreateFileA(lock.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(stale, INVALID_HANDLE_VALUE);
    CloseHandle(stale);
}

TEST_F(Files, AttributesReadOnlyHiddenAndDirectory)
{
    write_file(at("plain.txt"), "x");
    mkdir(at("folder").c_str(), 0777);
    EXPECT_EQ(GetFileAttributesA(at("PLAIN.TXT").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA(at("Folder\\").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    // A pipe is neither a file nor a folder.
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);
    EXPECT_EQ(GetFileAttributesA(at("pipe").c_str()) & FILE_ATTRIBUTE_DEVICE, static_cast<DWORD>(FILE_ATTRIBUTE_DEVICE));
    EXPECT_EQ(GetFileAttributesA(at("missing.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesA(at("missing/x.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    // Read-only holds even for root, who could write the file regardless of its bits.
    ASSERT_TRUE(SetFileAttributesA(at("plain.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesA(at("plain.txt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(open("plain.txt", GENERIC_WRITE, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(DeleteFileA(at("plain.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    HANDLE reader = open("plain.txt", GENERIC_READ, FILE_SHARE_READ);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    CloseHandle(reader);
    ASSERT_TRUE(SetFileAttributesA(at("plain.txt").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFileA(at("plain.txt").c_str()));

    // Hidden lives in an extended attribute, where the file system has them.
    HANDLE hidden = open("hidden.lock", GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN);
    CloseHandle(hidden);
    if (getxattr(at("hidden.lock").c_str(), "user.grundo.hidden", nullptr, 0) < 0 && errno == ENOTSUP)
        GTEST_SKIP() << "no extended attributes on " << scratch.path();
    EXPECT_EQ(GetFileAttributesA(at("hidden.lock").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(SetFileAttributesA(at("hidden.lock").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA(at("hidden.lock").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
}

std::vector<std::string> found_names(const std::string& pattern, std::vector<DWORD>* attributes = nullptr)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        names.push_back(data.cFileName);
        if (attributes)
            attributes->push_back(data.dwFileAttributes);
    } while (FindNextFileA(find, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(find));
    return names;
}

TEST_F(Files, FindPatternsWithoutCase)
{
    mkdir(at("Data").c_str(), 0777);
    for (const char* name : {"a.xml", "B.XML", "c.txt", "x_y.txt", "notes"})
        write_file(at("Data/") + name, "12345");
    for (const char* name : {"v1_0", "v2_1", "plain"})
        mkdir((at("Data/") + name).c_str(), 0777);

    using names = std::vector<std::string>;
    EXPECT_EQ(found_names(at("DATA\\*.xml")), (names{"a.xml", "B.XML"}));
    EXPECT_EQ(found_names(at("data/?.TXT")), (names{"c.txt"}));
    EXPECT_EQ(found_names(at("data\\NOTES")), (names{"notes"}));
    EXPECT_EQ(found_names(at("Data/*")),
              (names{".", "..", "a.xml", "B.XML", "c.txt", "notes", "plain", "v1_0", "v2_1", "x_y.txt"}));
    EXPECT_EQ(found_names(at("Data/*.*")), found_names(at("Data/*")));

    std::vector<DWORD> attributes;
    EXPECT_EQ(found_names(at("Data\\*_*"), &attributes), (names{"v1_0", "v2_1", "x_y.txt"}));
    EXPECT_EQ(attributes, (std::vector<DWORD>{FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY,
                                              FILE_ATTRIBUTE_NORMAL}));

    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(at("Data/c.txt").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    FindClose(find);
    EXPECT_FALSE(FindNextFileA(find, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

    EXPECT_EQ(FindFirstFileA(at("Data/*.dxf").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(FindFirstFileA(at("Nowhere/*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(Files, MoveCopyDeleteAndFolders)
{
    write_file(at("a.txt"), "first");
    write_file(at("b.txt"), "second");
    EXPECT_FALSE(CopyFileA(at("A.TXT").c_str(), at("b.txt").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_TRUE(CopyFileA(at("A.TXT").c_str(), at("c.txt").c_str(), TRUE));
    EXPECT_EQ(read_file(at("c.txt")), "first");

    EXPECT_FALSE(MoveFileA(at("c.txt").c_str(), at("b.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(MoveFileExA(at("c.txt").c_str(), at("B.TXT").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(read_file(at("b.txt")), "first");
    EXPECT_FALSE(path_exists(at("c.txt")));

    // A change of case only is a rename, not a collision with itself.
    EXPECT_TRUE(MoveFileA(at("a.txt").c_str(), at("A.TXT").c_str()));
    EXPECT_TRUE(path_exists(at("A.TXT")));
    EXPECT_FALSE(path_exists(at("a.txt")));

    EXPECT_FALSE(DeleteFileA(at("gone.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    EXPECT_TRUE(CreateDirectoryA(at("New\\").c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryA(at("new").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryA(at("none/deeper").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    write_file(at("New/inside.txt"), "");
    EXPECT_FALSE(RemoveDirectoryA(at("NEW").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    EXPECT_FALSE(DeleteFileA(at("new").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(DeleteFileA(at("new/INSIDE.txt").c_str()));
    EXPECT_TRUE(RemoveDirectoryA(at("NEW").c_str()));
    EXPECT_FALSE(path_exists(at("New")));
}

} // namespace
