#include "platform/testing_system.h"
#include "platform/windows.h"
#include "test_system_support.h"

#include <gtest/gtest.h>

namespace {

class NamedMutex : public testing::Test {
protected:
    void SetUp() override { plat_set_runtime_folder(scratch.path().c_str()); }
    void TearDown() override { plat_set_runtime_folder(nullptr); }

    scratch_folder scratch;
};

const char instance_name[] = "6B3C703A-BFDA-484b-9FEA-CBE8F624CC3B";

// What a starting instance learns: 0 when it is the first, 1 when another holds the mutex.
int second_instance_sees()
{
    HANDLE mutex = CreateMutexA(nullptr, TRUE, instance_name);
    if (!mutex)
        return 2;
    return GetLastError() == ERROR_ALREADY_EXISTS ? 1 : 0;
}

TEST_F(NamedMutex, SecondInstanceFindsTheFirst)
{
    HANDLE first = CreateMutexA(nullptr, TRUE, instance_name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(exit_code_of_child(second_instance_sees), 1);
    // The other process cannot take the owned mutex.
    auto try_to_own = [] {
        HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, instance_name);
        return mutex ? static_cast<int>(WaitForSingleObject(mutex, 0) == WAIT_TIMEOUT) : 2;
    };
    EXPECT_EQ(exit_code_of_child(try_to_own), 1);
    ASSERT_TRUE(ReleaseMutex(first));
    EXPECT_EQ(exit_code_of_child(try_to_own), 0);
    ASSERT_TRUE(CloseHandle(first));
    // The child is first now, and ends without closing, as a crash would: it leaves no trace but
    // the lock file.
    EXPECT_EQ(exit_code_of_child(second_instance_sees), 0);
    HANDLE again = CreateMutexA(nullptr, TRUE, instance_name);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(again);
    EXPECT_TRUE(path_exists(scratch / (std::string(instance_name) + ".mutex")));
}

TEST_F(NamedMutex, HandlesOfOneProcessShareOneMutex)
{
    HANDLE first = CreateMutexA(nullptr, FALSE, "Grundo Connection");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE second = CreateMutexA(nullptr, FALSE, "Grundo Connection");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Names that differ only in an unsafe character stay apart.
    HANDLE other = CreateMutexA(nullptr, FALSE, "Grundo_Connection");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(other);

    EXPECT_FALSE(ReleaseMutex(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    EXPECT_EQ(WaitForSingleObject(first, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(second, 0), static_cast<DWORD>(WAIT_OBJECT_0)); // recursion
    EXPECT_TRUE(ReleaseMutex(second));
    EXPECT_TRUE(ReleaseMutex(first));
    EXPECT_FALSE(ReleaseMutex(first));

    EXPECT_TRUE(CloseHandle(first));
    HANDLE opened = OpenMutexA(SYNCHRONIZE, FALSE, "Grundo Connection");
    EXPECT_NE(opened, nullptr);
    CloseHandle(opened);
    CloseHandle(second);
    EXPECT_EQ(OpenMutexA(SYNCHRONIZE, FALSE, "Grundo Connection"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(ReleaseMutex(second));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

} // namespace
