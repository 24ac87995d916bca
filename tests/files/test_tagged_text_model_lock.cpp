// The model's lock file, which the openers of tagged model files take beside the model.
#include "files/model_file_lock.h"

#include "platform/files.h"
#include "platform/system.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ModelFileLock, OursIsFreeAnotherHolderIsNamed)
{
    fs::path folder = fs::temp_directory_path() / ("model_lock_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::string ours = (folder / "a.fnd").string(), theirs = (folder / "b.fnd").string();
    char holder[lock_holder_size];

    ASSERT_EQ(take_model_file_lock(ours.c_str()), 1);
    EXPECT_TRUE(fs::exists(ours + ".lock"));
    EXPECT_EQ(model_file_locked(ours.c_str(), holder), 0);

    // Another instance holds b.fnd's lock: opened without sharing writes, its user's name inside.
    HANDLE other = CreateFileA((theirs + ".lock").c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(other, "bob", 3, &written, nullptr);
    EXPECT_EQ(model_file_locked(theirs.c_str(), holder), 1);
    EXPECT_STREQ(holder, "bob");
    // A lock file left behind by an instance that is gone does not lock.
    CloseHandle(other);
    EXPECT_EQ(model_file_locked(theirs.c_str(), holder), 0);

    release_model_file_lock();
    EXPECT_FALSE(fs::exists(ours + ".lock"));
    fs::remove_all(folder);
}

} // namespace
