#include "platform/windows.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

TEST(Memory, BlocksKeepTheirSizesAndLockCounts)
{
    struct row {
        UINT flags;
        SIZE_T size;
        bool moveable;
        bool zeroed;
    };
    const row rows[] = {
        {GMEM_FIXED, 10, false, false}, {GPTR, 33, false, true},   {GMEM_MOVEABLE, 1, true, false},
        {GHND, 4096, true, true},       {GMEM_MOVEABLE, 0, true, false},
    };
    for (const row& r : rows) {
        HGLOBAL block = GlobalAlloc(r.flags, r.size);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(GlobalSize(block), r.size);
        auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(bytes == block, !r.moveable) << "a fixed block's handle is its address";
        if (r.zeroed) {
            for (SIZE_T i = 0; i < r.size; ++i)
                ASSERT_EQ(bytes[i], 0) << i;
        }
        std::memset(bytes, 0x5a, r.size);
        if (r.moveable) {
            EXPECT_NE(GlobalLock(block), nullptr);
            EXPECT_TRUE(GlobalUnlock(block)); // still locked once
        }
        SetLastError(ERROR_GEN_FAILURE);
        EXPECT_FALSE(GlobalUnlock(block));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
        EXPECT_EQ(GlobalFree(block), nullptr);
    }
}

TEST(Memory, ReallocationAndStaleHandles)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(block), "abcd", 4);
    GlobalUnlock(block);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    ASSERT_EQ(GlobalReAlloc(block, 8, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(GlobalSize(block), 8u);
    EXPECT_EQ(std::memcmp(GlobalLock(block), "abcd\0\0\0\0", 8), 0);
    GlobalUnlock(block);
    // A fixed block may not move unless allowed to.
    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 4);
    EXPECT_EQ(GlobalReAlloc(fixed, 1 << 20, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    HGLOBAL moved = GlobalReAlloc(fixed, 1 << 20, GMEM_MOVEABLE);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(GlobalSize(moved), static_cast<SIZE_T>(1 << 20));
    EXPECT_EQ(GlobalFree(moved), nullptr);

    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalSize(block), 0u);
    int not_a_block = 0;
    EXPECT_EQ(LocalFree(&not_a_block), &not_a_block);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(SystemErrors, FormatMessageGivesTheTextsOfOurCodes)
{
    char buffer[256];
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                  ERROR_SHARING_VIOLATION, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer,
                                  sizeof buffer, nullptr);
    EXPECT_STREQ(buffer, "The process cannot access the file because it is being used by another process.\r\n");
    EXPECT_EQ(length, std::strlen(buffer));

    char* allocated = nullptr;
    length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                FORMAT_MESSAGE_IGNORE_INSERTS,
                            nullptr, ERROR_FILE_NOT_FOUND, 0, reinterpret_cast<char*>(&allocated), 0, nullptr);
    ASSERT_NE(allocated, nullptr);
    EXPECT_STREQ(allocated, "The system cannot find the file specified.\r\n");
    EXPECT_EQ(length, std::strlen(allocated));
    EXPECT_EQ(LocalFree(allocated), nullptr);

    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 99999, 0, buffer, sizeof buffer, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, buffer, 5, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(KernelHandles, WrongHandlesFailSafely)
{
    HANDLE never_made = reinterpret_cast<HANDLE>(0x10000004 + 4 * 1000000);
    for (HANDLE wrong : {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE, never_made}) {
        SetLastError(0);
        EXPECT_FALSE(CloseHandle(wrong));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_EQ(WaitForSingleObject(wrong, 0), WAIT_FAILED);
    }
    // A mutex handle is no file handle, and a file is nothing to wait on.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, nullptr);
    DWORD count = 0;
    char byte;
    EXPECT_FALSE(ReadFile(mutex, &byte, 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FindClose(mutex));
    EXPECT_TRUE(CloseHandle(mutex));
    HANDLE file = CreateFileA("/proc/self/exe", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(WaitForSingleObject(file, 0), WAIT_FAILED);
    CloseHandle(file);
}

TEST(Module, InstanceAndExecutablePath)
{
    HMODULE instance = GetModuleHandleA(nullptr);
    EXPECT_NE(instance, nullptr);
    EXPECT_EQ(GetModuleHandleA(nullptr), instance);
    char expected[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", expected, sizeof expected - 1), 0);
    char path[4096];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    EXPECT_STREQ(path, expected);
    EXPECT_EQ(length, std::strlen(expected));
    EXPECT_EQ(GetModuleFileNameA(instance, path, sizeof path), length);
    char small[5];
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 5u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(small), std::string(expected, 4));
}

TEST(SystemNames, ComputerAndUser)
{
    char name[64];
    DWORD size = sizeof name;
    ASSERT_TRUE(GetComputerNameA(name, &size));
    EXPECT_EQ(size, std::strlen(name));
    EXPECT_LE(size, static_cast<DWORD>(MAX_COMPUTERNAME_LENGTH));
    for (const char* c = name; *c; ++c)
        EXPECT_FALSE(*c >= 'a' && *c <= 'z') << name;
    DWORD tiny = 1;
    EXPECT_FALSE(GetComputerNameA(name, &tiny));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BUFFER_OVERFLOW));
    EXPECT_EQ(tiny, size + 1);

    size = sizeof name;
    ASSERT_TRUE(GetUserNameA(name, &size));
    EXPECT_EQ(size, std::strlen(name) + 1); // this one counts the terminator
    EXPECT_GT(size, 1u);
}

} // namespace
