#include "files/model_file_lock.h"

#include "commands/exit_cleanup.h"

#include "platform/files.h"
#include "platform/system.h"
#include "tests/support/files.h"
#include "tests/support/program/exit_folders.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ModelFileLock : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("lock_test_" + std::to_string(getpid()));
        fs::create_directories(folder);
        model = (folder / "slab.fnd").string();
        lock = model + ".lock";
    }
    void TearDown() override
    {
        release_model_file_lock();
        fs::remove_all(folder);
    }
    fs::path folder;
    std::string model, lock;
};

TEST_F(ModelFileLock, TakenLockHoldsOwnerTextAndIsOursUntilReleased)
{
    ASSERT_EQ(take_model_file_lock(model.c_str()), 1);
    EXPECT_STREQ(own_model_lock_name(), lock.c_str());
    const std::string owner = read_file(lock);
    EXPECT_NE(owner.find("since "), std::string::npos) << owner;
    EXPECT_NE(owner.back(), '\0');  // no terminator in the file
    EXPECT_NE(GetFileAttributesA(lock.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);

    char holder[lock_holder_size] = "x";
    EXPECT_EQ(model_file_locked(model.c_str(), holder), 0);
    EXPECT_STREQ(holder, "");
    EXPECT_EQ(lock_held_by_other(model.c_str(), ""), 1);  // seen from anyone else, it is held

    EXPECT_EQ(release_model_file_lock(), 1);
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_STREQ(own_model_lock_name(), "");
    EXPECT_EQ(release_model_file_lock(), 0);
}

// A second name for the model (a symbolic link) finds the same lock, and Exit releases it.
TEST_F(ModelFileLock, OneLockWhateverNameTheModelIsOpenedByAndExitReleasesIt)
{
    write_file(model, "model");
    const std::string alias = (folder / "alias.fnd").string();
    fs::create_symlink(model, alias);
    ASSERT_EQ(take_model_file_lock(alias.c_str()), 1);
    EXPECT_STREQ(own_model_lock_name(), lock.c_str());
    EXPECT_EQ(lock_held_by_other(model.c_str(), ""), 1);
    EXPECT_EQ(lock_held_by_other(alias.c_str(), ""), 1);
    EXPECT_FALSE(fs::exists(alias + ".lock"));

    const exit_folders folders;
    exit_cleanup();
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_STREQ(own_model_lock_name(), "");
}

TEST_F(ModelFileLock, AnotherProcessSeesTheHeldLockAndItsOwner)
{
    ASSERT_EQ(take_model_file_lock(model.c_str()), 1);
    const std::string owner = read_file(lock);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char text[lock_holder_size] = "";
        const int held = lock_held_by_other(model.c_str(), "");
        const int read = read_model_lock_text(model.c_str(), text);
        _exit(held == 1 && read == 1 && owner == text ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(lock));  // the look did not take it away
}

TEST_F(ModelFileLock, HeldByAnotherHandleIsRefusedAndNamed)
{
    HANDLE other = CreateFileA(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(other, "Bob (HOST\\bob) at host since May 2026 9:15 AM", 45, &written, nullptr);

    char holder[lock_holder_size];
    EXPECT_EQ(model_file_locked(model.c_str(), holder), 1);
    EXPECT_STREQ(holder, "Bob (HOST\\bob) at host since May 2026 9:15 AM");
    EXPECT_EQ(model_file_locked(model.c_str(), nullptr), 1);
    EXPECT_EQ(take_model_file_lock(model.c_str()), 0);
    EXPECT_STREQ(own_model_lock_name(), "");
    EXPECT_TRUE(fs::exists(lock));
    CloseHandle(other);
}

TEST_F(ModelFileLock, StaleLockIsTakenOver)
{
    { std::ofstream(lock) << "someone who crashed"; }
    ASSERT_EQ(take_model_file_lock(model.c_str()), 1);
    EXPECT_EQ(read_file(lock).find("someone who crashed"), std::string::npos);
    EXPECT_EQ(lock_held_by_other(model.c_str(), ""), 1);

    release_model_file_lock();
    { std::ofstream(lock) << "left behind"; }
    char holder[lock_holder_size];
    EXPECT_EQ(model_file_locked(model.c_str(), holder), 0);
    EXPECT_FALSE(fs::exists(lock));  // deleted silently
}

TEST_F(ModelFileLock, NewLockReleasesThePreviousOnlyOnceTaken)
{
    const std::string second = (folder / "other.fnd").string();
    ASSERT_EQ(take_model_file_lock(model.c_str()), 1);
    ASSERT_EQ(take_model_file_lock(second.c_str()), 1);
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_TRUE(fs::exists(second + ".lock"));

    // A folder that does not exist: no lock, the one held stays.
    const std::string nowhere = (folder / "missing" / "x.fnd").string();
    EXPECT_EQ(take_model_file_lock(nowhere.c_str()), 0);
    EXPECT_STREQ(own_model_lock_name(), (second + ".lock").c_str());
}

TEST(OwnerText, PartsInOrderAndCut)
{
    lock_owner_text owner;
    model_lock_owner_text(&owner);
    EXPECT_EQ(owner.length, static_cast<int32_t>(std::strlen(owner.text)));
    EXPECT_LE(owner.length, 750);
    const std::string text = owner.text;
    const size_t since = text.find("since ");
    ASSERT_NE(since, std::string::npos);
    const size_t at = text.find(" at ");
    if (at != std::string::npos) {
        EXPECT_LT(at, since);
    }
    EXPECT_EQ(text[since - 1], ' ');
}

TEST(GuidText, FormIsLowerCaseHexGroups)
{
    char a[guid_text_size], b[guid_text_size];
    new_guid_text(a);
    new_guid_text(b);
    ASSERT_EQ(std::strlen(a), 36u);
    for (int i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(a[i], '-');
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(a[i])) && !std::isupper(a[i])) << a;
    }
    EXPECT_STRNE(a, b);
}

} // namespace
