// The common dialogs headless: answers fill the program's structures as the original's dialogs
// do (paths, offsets, default extension, filter index, printer settings in global memory,
// margins, fonts, colours); the questions they ask go through message boxes; a dialog nobody
// answered fails the test and returns at once.
#include "platform/common_dialogs.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "platform/windows.h"

#include "test_print_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> failures;

void record_failure(const char* text)
{
    failures.push_back(text);
}

class CommonDialogTest : public testing::Test {
protected:
    void SetUp() override { failures.clear(); }
    void TearDown() override
    {
        if (previous_handler)
            plat_set_failure_handler(previous_handler);
    }
    plat_failure_handler previous_handler = nullptr;

    OPENFILENAME file_dialog(const char* initial = "")
    {
        std::strncpy(buffer, initial, sizeof buffer - 1);
        OPENFILENAME ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFilter = "Foundation models (*.fnd)\0*.fnd\0Drawings (*.dxf)\0*.dxf\0";
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = buffer;
        ofn.nMaxFile = sizeof buffer;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = sizeof title;
        ofn.lpstrInitialDir = folder.path().c_str();
        ofn.lpstrTitle = "Save Model";
        ofn.lpstrDefExt = "fnd";
        ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        return ofn;
    }

    void touch(const std::string& name) { std::ofstream(folder / name) << "x"; }

    plat_test_session session;
    scratch_folder folder;
    char buffer[1000] = "";
    char title[100] = "";
};

TEST_F(CommonDialogTest, SaveFillsPathOffsetsAndTheExtensionFlag)
{
    struct save_case {
        const char* typed;
        int filter;
        const char* name;  // as returned
        bool extension_differs;
        DWORD filter_index;
    };
    const save_case cases[] = {
        {"pad footing", 0, "pad footing.fnd", false, 1},  // the default extension appended
        {"pad.FND", 0, "pad.FND", false, 1},               // the same extension, any case
        {"plan.dxf", 2, "plan.dxf", true, 2},              // another one, second filter chosen
        {"sub/strip.", 0, "strip.", false, 1},              // a trailing dot: no extension
    };
    for (const save_case& c : cases) {
        SCOPED_TRACE(c.typed);
        OPENFILENAME ofn = file_dialog();
        plat_answer_file_dialog({true, c.typed, c.filter});
        ASSERT_TRUE(GetSaveFileName(&ofn));
        std::string folder_part = folder.path() + (std::strchr(c.typed, '/') ? "/sub/" : "/");
        EXPECT_EQ(std::string(buffer), folder_part + c.name);
        EXPECT_EQ(ofn.nFileOffset, folder_part.size());
        EXPECT_STREQ(title, c.name);
        EXPECT_EQ((ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.extension_differs);
        EXPECT_EQ(ofn.nFilterIndex, c.filter_index);
        const char* dot = std::strrchr(c.name, '.');
        size_t expected_extension = dot[1] ? folder_part.size() + (dot - c.name) + 1 : 0;
        EXPECT_EQ(ofn.nFileExtension, expected_extension);
    }
    const auto& log = plat_common_dialog_log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].kind, plat_dialog_kind::save_file);
    EXPECT_EQ(log[0].title, "Save Model");
    EXPECT_EQ(log[0].filters, (std::vector<std::string>{"Foundation models (*.fnd)", "*.fnd", "Drawings (*.dxf)", "*.dxf"}));
    EXPECT_EQ(log[0].initial_folder, folder.path());
    EXPECT_EQ(log[0].flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_NOCHANGEDIR));
    EXPECT_TRUE(log[0].ok);
}

TEST_F(CommonDialogTest, QuestionsBeforeClosingGoThroughMessageBoxes)
{
    touch("existing.fnd");
    // Save over an existing file: "no" keeps the dialog open for the next name.
    OPENFILENAME save = file_dialog();
    save.Flags |= OFN_OVERWRITEPROMPT;
    plat_answer_file_dialog({true, "existing", 0});
    plat_answer_message_box(plat_box_answer{IDNO, plat_box_key::none, "already exists", "Save Model", false});
    plat_answer_file_dialog({true, "fresh", 0});
    ASSERT_TRUE(GetSaveFileName(&save));
    EXPECT_EQ(std::string(buffer), folder / "fresh.fnd");

    // Open a missing file that must exist: told so, then the next answer.
    OPENFILENAME open = file_dialog();
    open.lpstrTitle = nullptr;
    open.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    plat_answer_file_dialog({true, "missing.fnd", 0});
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "File not found", "Open", false});
    plat_answer_file_dialog({true, "existing.fnd", 0});
    ASSERT_TRUE(GetOpenFileName(&open));
    EXPECT_EQ(std::string(buffer), folder / "existing.fnd");

    // Cancel: FALSE with no error.
    plat_answer_file_dialog({false, "", 0});
    EXPECT_FALSE(GetOpenFileName(&open));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(CommonDialogTest, SmallBufferAndMissingAnswerFailWithoutHanging)
{
    OPENFILENAME ofn = file_dialog();
    ofn.nMaxFile = 8;
    plat_answer_file_dialog({true, "a rather long name", 0});
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    WORD needed;
    std::memcpy(&needed, buffer, sizeof needed);
    EXPECT_EQ(needed, (folder / "a rather long name.fnd").size() + 1);

    previous_handler = plat_set_failure_handler(record_failure);
    ofn.nMaxFile = sizeof buffer;
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    CHOOSECOLOR colour{};
    COLORREF custom[16] = {};
    colour.lStructSize = sizeof colour;
    colour.lpCustColors = custom;
    EXPECT_FALSE(ChooseColor(&colour));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("open"), std::string::npos);
    EXPECT_NE(failures[1].find("colour"), std::string::npos);
}

DEVMODE read_mode(HGLOBAL block)
{
    DEVMODE mode{};
    const void* bytes = GlobalLock(block);
    if (bytes && GlobalSize(block) >= sizeof mode)
        std::memcpy(&mode, bytes, sizeof mode);
    GlobalUnlock(block);
    return mode;
}

TEST_F(CommonDialogTest, PrintDefaultsComeInGlobalMemoryWithoutADialog)
{
    PRINTDLG pd{};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    ASSERT_TRUE(PrintDlg(&pd));
    EXPECT_TRUE(plat_common_dialog_log().empty());
    ASSERT_NE(pd.hDevMode, nullptr);
    ASSERT_NE(pd.hDevNames, nullptr);
    DEVMODE mode = read_mode(pd.hDevMode);
    EXPECT_STREQ(reinterpret_cast<const char*>(mode.dmDeviceName), PLAT_PRINTER_NAME);
    EXPECT_EQ(mode.dmSize, 156);
    EXPECT_EQ(mode.dmFields & (DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES), static_cast<DWORD>(DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES));
    EXPECT_EQ(mode.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(mode.dmPaperSize, DMPAPER_LETTER);
    EXPECT_EQ(mode.dmCopies, 1);
    const char* names = static_cast<const char*>(GlobalLock(pd.hDevNames));
    const DEVNAMES* header = reinterpret_cast<const DEVNAMES*>(names);
    EXPECT_STREQ(names + header->wDeviceOffset, PLAT_PRINTER_NAME);
    EXPECT_EQ(header->wDefault, DN_DEFAULTPRN);
    GlobalUnlock(pd.hDevNames);
    EXPECT_EQ(GetDeviceCaps(pd.hDC, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(GetDeviceCaps(pd.hDC, PHYSICALWIDTH), 5100);

    // Blocks already given: the defaults are not returned over them.
    pd.Flags = PD_RETURNDEFAULT;
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(PDERR_RETDEFFAILURE));
    DeleteDC(pd.hDC);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

TEST_F(CommonDialogTest, PrintDialogHonoursTheModeGivenAndReturnsADC)
{
    DEVMODE given{};
    given.dmSize = sizeof given;
    given.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    given.dmOrientation = DMORIENT_LANDSCAPE;
    given.dmPaperSize = DMPAPER_A4;
    given.dmCopies = 3;
    PRINTDLG pd{};
    pd.lStructSize = sizeof pd;
    pd.hDevMode = GlobalAlloc(GMEM_MOVEABLE, sizeof given);
    std::memcpy(GlobalLock(pd.hDevMode), &given, sizeof given);
    GlobalUnlock(pd.hDevMode);
    pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
    plat_print_answer answer;
    answer.folder = folder.path();
    plat_answer_print_dialog(answer);
    ASSERT_TRUE(PrintDlg(&pd));
    DEVMODE mode = read_mode(pd.hDevMode);
    EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(mode.dmCopies, 3);
    EXPECT_EQ(pd.nCopies, 1);
    EXPECT_EQ(GetDeviceCaps(pd.hDC, PHYSICALWIDTH), 7016);  // A4 across
    EXPECT_EQ(plat_common_dialog_log().back().flags, PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE
                                                         | PD_USEDEVMODECOPIESANDCOLLATE);
    // The folder chosen is where the printer writes from now on.
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Chosen folder";
    ASSERT_GT(StartDoc(pd.hDC, &info), 0);
    ASSERT_GT(StartPage(pd.hDC), 0);
    ASSERT_GT(EndPage(pd.hDC), 0);
    ASSERT_GT(EndDoc(pd.hDC), 0);
    EXPECT_EQ(plat_printed_files().back(), folder / "Chosen folder.pdf");
    DeleteDC(pd.hDC);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

TEST_F(CommonDialogTest, PageSetupMarginsAndOrientation)
{
    PAGESETUPDLG psd{};
    psd.lStructSize = sizeof psd;
    psd.Flags = PSD_RETURNDEFAULT;
    ASSERT_TRUE(PageSetupDlg(&psd));
    // Letter in thousandths of an inch, a quarter inch unprintable, one-inch margins.
    EXPECT_EQ(psd.ptPaperSize.x, 8500);
    EXPECT_EQ(psd.ptPaperSize.y, 11000);
    EXPECT_EQ(psd.rtMinMargin.left, 250);
    EXPECT_EQ(psd.rtMargin.top, 1000);
    EXPECT_TRUE(psd.Flags & PSD_INTHOUSANDTHSOFINCHES);

    psd.Flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES | PSD_DISABLEPAPER | PSD_DISABLEPRINTER;
    psd.rtMargin = RECT{500, 500, 500, 500};
    plat_page_setup_answer answer;
    answer.set_margins = true;
    answer.margins = RECT{750, 600, 750, 900};
    answer.orientation = DMORIENT_LANDSCAPE;
    plat_answer_page_setup(answer);
    ASSERT_TRUE(PageSetupDlg(&psd));
    EXPECT_EQ(psd.rtMargin.left, 750);
    EXPECT_EQ(psd.rtMargin.bottom, 900);
    EXPECT_EQ(psd.ptPaperSize.x, 11000);
    EXPECT_EQ(read_mode(psd.hDevMode).dmOrientation, DMORIENT_LANDSCAPE);

    // A disabled setting cannot be answered.
    previous_handler = plat_set_failure_handler(record_failure);
    psd.Flags |= PSD_DISABLEORIENTATION;
    plat_answer_page_setup(answer);
    EXPECT_FALSE(PageSetupDlg(&psd));
    EXPECT_EQ(failures.size(), 1u);
    GlobalFree(psd.hDevMode);
    GlobalFree(psd.hDevNames);
}

TEST_F(CommonDialogTest, FontAndColourAnswers)
{
    LOGFONT font{};
    std::strcpy(font.lfFaceName, "Arial");
    CHOOSEFONT cf{};
    cf.lStructSize = sizeof cf;
    cf.lpLogFont = &font;
    cf.Flags = CF_SCREENFONTS | CF_LIMITSIZE | CF_INITTOLOGFONTSTRUCT;
    cf.nSizeMin = 8;
    cf.nSizeMax = 20;
    plat_font_answer answer;
    answer.face = "Courier New";
    answer.point_size = 12;
    answer.weight = FW_BOLD;
    plat_answer_font_dialog(answer);
    ASSERT_TRUE(ChooseFont(&cf));
    EXPECT_EQ(font.lfHeight, -16);  // 12 points at 96 per inch
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    EXPECT_EQ(cf.iPointSize, 120);
    EXPECT_TRUE(cf.nFontType & BOLD_FONTTYPE);
    EXPECT_EQ(plat_common_dialog_log().back().initial_file, "Arial");
    // OK alone keeps the font the dialog started with.
    font.lfHeight = -27;  // 20 points at 96 per inch, rounded
    plat_answer_font_dialog(plat_font_answer{});
    ASSERT_TRUE(ChooseFont(&cf));
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    EXPECT_EQ(cf.iPointSize, 200);
    EXPECT_EQ(font.lfHeight, -27);

    previous_handler = plat_set_failure_handler(record_failure);
    answer.point_size = 32;  // beyond the limit the dialog enforces
    plat_answer_font_dialog(answer);
    EXPECT_FALSE(ChooseFont(&cf));
    EXPECT_EQ(failures.size(), 1u);
    cf.nSizeMax = 4;
    EXPECT_FALSE(ChooseFont(&cf));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CFERR_MAXLESSTHANMIN));

    COLORREF custom[16] = {};
    CHOOSECOLOR cc{};
    cc.lStructSize = sizeof cc;
    cc.rgbResult = RGB(1, 2, 3);
    cc.lpCustColors = custom;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ANYCOLOR;
    plat_answer_colour_dialog({true, RGB(200, 100, 50)});
    ASSERT_TRUE(ChooseColor(&cc));
    EXPECT_EQ(cc.rgbResult, RGB(200, 100, 50));
    plat_answer_colour_dialog({false, RGB(0, 0, 0)});
    EXPECT_FALSE(ChooseColor(&cc));
    EXPECT_EQ(cc.rgbResult, RGB(200, 100, 50));
}

} // namespace
