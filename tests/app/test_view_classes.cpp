// The program's window classes: both groups registered at start-up in their order with their
// icons, cursors and backgrounds; a product switch registers the view group again with the new
// product's icon while the frame group keeps the icon of start-up.
#include <gtest/gtest.h>

#include "core/product_variant.h"
#include "platform/gdi.h"
#include "platform/testing.h"
#include "platform/windows.h"
#include "resources/program_resources.h"
#include "view/view_classes.h"

namespace {

class ViewClasses : public ::testing::Test {
protected:
    void SetUp() override { register_program_resources(); }
    static WNDCLASS info(const char* name)
    {
        WNDCLASS c = {};
        EXPECT_TRUE(GetClassInfo(GetModuleHandle(nullptr), name, &c)) << name;
        return c;
    }
    static HICON icon(const char* name) { return LoadIcon(GetModuleHandle(nullptr), name); }
    plat_test_session session;
};

TEST_F(ViewClasses, StartUpRegistersBothGroups)
{
    product_variant_guard foundation(3);
    ASSERT_EQ(register_view_classes(0), 1);
    EXPECT_EQ(info("VexaMainWin").style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(info("VexaMainWin").hIcon, icon("GRUNDOICON"));
    const WNDCLASS grid = info("Grid Window");
    EXPECT_EQ(grid.style, static_cast<UINT>(CS_DBLCLKS));
    EXPECT_EQ(grid.cbWndExtra, 4);
    EXPECT_EQ(grid.hCursor, LoadCursor(GetModuleHandle(nullptr), "GRIDCURSOR"));
    EXPECT_NE(grid.hCursor, nullptr);
    LOGBRUSH grey = {};
    GetObject(grid.hbrBackground, sizeof grey, &grey);
    EXPECT_EQ(grey.lbColor, RGB(192, 192, 192));
    EXPECT_EQ(info("View Client").hCursor, nullptr);
    EXPECT_EQ(info("View Client").hbrBackground, GetStockObject(WHITE_BRUSH));
    // The wall windows carry the frame programs' icon in the foundation program.
    EXPECT_EQ(info("Wall Panel View").hIcon, icon("TELLARICON"));
    for (const char* name : {"Model Animation", "Moving Load Animation Client", "Plot Info Legend", "Beam Detail",
                             "cStack Select", "Notional Detail Client", "SpectraSingle Client", "FootDetailClient",
                             "Temp Window", "Diaphragm Report Client", "Dialog Grid Window", "Browser Window"})
        info(name);
}

TEST_F(ViewClasses, AProductSwitchGivesTheViewGroupTheNewIcon)
{
    product_variant = 3;
    ASSERT_EQ(register_view_classes(0), 1);
    product_variant = 0;
    ASSERT_EQ(register_view_classes(1), 1);
    EXPECT_EQ(info("Model View").hIcon, icon("KAZMIRAICON"));
    EXPECT_EQ(info("Wall Panel View").hIcon, icon("KAZMIRAICON"));
    EXPECT_EQ(info("Grid Window").hIcon, icon("GRUNDOICON"));
    EXPECT_EQ(info("Browser Window").hIcon, icon("GRUNDOICON"));
    product_variant = 3;
}

// The first refused registration ends the sequence: the classes after it stay unregistered.
TEST_F(ViewClasses, ARefusedRegistrationStopsTheSequence)
{
    product_variant_guard foundation(3);
    WNDCLASS taken = {};
    taken.lpfnWndProc = DefWindowProc;
    taken.lpszClassName = "Beam Detail";
    ASSERT_NE(RegisterClass(&taken), 0);
    EXPECT_EQ(register_view_classes(0), 0);
    WNDCLASS c = {};
    EXPECT_TRUE(GetClassInfo(GetModuleHandle(nullptr), "Plot Info Legend", &c));
    EXPECT_FALSE(GetClassInfo(GetModuleHandle(nullptr), "Beam Detail Client", &c));
}

}  // namespace
