// Start-up installs what the data folders ask of the windows above them (the New-model reset, the
// status bar, the view's load category, the drawing fonts); the tests run with the same.
#include "commands/data_layer_hooks.h"

#include <gtest/gtest.h>

namespace {

class data_layer_hooks_environment : public ::testing::Environment {
public:
    void SetUp() override { install_data_layer_hooks(); }
};

[[maybe_unused]] ::testing::Environment* const hooks_environment =
    ::testing::AddGlobalTestEnvironment(new data_layer_hooks_environment);

}  // namespace
