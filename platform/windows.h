// The platform layer as the program sees it: one include for every facility.
#pragma once

#include "platform/win_types.h"
#include "platform/window.h"
#include "platform/menu.h"
#include "platform/mdi.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "platform/edit_controls.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/property_sheet.h"
