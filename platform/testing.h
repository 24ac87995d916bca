// The test kit: virtual clock and screen, input synthesis, scripted answers to modal questions,
// logs of what the program asked of the system, and snapshots of windows to PNG files.
// Headless runs use it; an unexpected modal question fails the test instead of hanging.
#pragma once

#include "platform/windows.h"
#include "platform/testing_core.h"
#include "platform/testing_answers.h"
#include "platform/testing_dialogs.h"
#include "platform/testing_gdi.h"
#include "platform/testing_print.h"
#include "platform/testing_system.h"
