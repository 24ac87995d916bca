// The sparse library's public headers, seen from C++.
#pragma once

extern "C" {
#include <spooles/ChvManager.h>
#include <spooles/DenseMtx.h>
#include <spooles/ETree.h>
#include <spooles/FrontMtx.h>
#include <spooles/Graph.h>
#include <spooles/IV.h>
#include <spooles/IVL.h>
#include <spooles/InpMtx.h>
#include <spooles/PatchAndGoInfo.h>
#include <spooles/SubMtxManager.h>
#include <spooles/SymbFac.h>
#include <spooles/misc.h>
}
