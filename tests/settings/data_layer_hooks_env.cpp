// This binary runs its tests with the hooks start-up installs.
#include "tests/support/program/data_layer_hooks_env.h"
