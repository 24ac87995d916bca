// Shared entry of every test binary.
#include "platform/testing_core.h"

#include <gtest/gtest.h>

namespace {

// A failure the platform layer reports (an unexpected modal question, a loop that would wait
// forever, ...) fails the running test instead of aborting the binary.
void report_platform_failure(const char* text)
{
    ADD_FAILURE() << "platform: " << text;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    plat_set_failure_handler(report_platform_failure);
    return RUN_ALL_TESTS();
}
