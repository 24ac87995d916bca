// Start-up installs what the data folders ask of the windows above them (the New-model reset, the
// status bar, the view's load category, the drawing fonts, ...); a test binary that includes this
// runs its tests with the same.
#pragma once

#include "commands/data_layer_hooks.h"

#include <gtest/gtest.h>

class data_layer_hooks_environment : public ::testing::Environment {
public:
    void SetUp() override { install_data_layer_hooks(); }
};

// Registered once per binary, whichever of its files include this.
inline ::testing::Environment* const data_layer_hooks_env =
    ::testing::AddGlobalTestEnvironment(new data_layer_hooks_environment);
