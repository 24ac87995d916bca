#include "core/text_fields.h"
#include "app/text_output.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string padded(const char* text, int width)
{
    char buffer[600] = {};
    strcpy(buffer, text);
    EXPECT_EQ(pad_text(buffer, width), width);
    return buffer;
}

} // namespace

TEST(PadText, StripsLeadingBlanksPadsAndCuts)
{
    EXPECT_EQ(padded("  AB", 5), "AB   ");
    EXPECT_EQ(padded("ABCDEF", 3), "ABC");
    EXPECT_EQ(padded("", 3), "   ");
    EXPECT_EQ(padded("   ", 2), "  ");
    EXPECT_EQ(padded(" x\ty ", 5), "x\ty  ");
    std::string label = padded("  Beam 12", label_length);
    EXPECT_EQ(label.size(), 32u);
    EXPECT_EQ(label, "Beam 12" + std::string(25, ' '));
    // Texts longer than the original's 499-character work buffer are handled too.
    EXPECT_EQ(padded((std::string(20, ' ') + std::string(560, 'Q')).c_str(), 4), "QQQQ");
}

TEST(TrimText, ModesCutOnlyBlanks)
{
    struct {
        const char* text;
        int mode;
        const char* trimmed;
    } cases[] = {
        {"  ab  ", 1, "ab  "}, {"  ab  ", 2, "  ab"}, {"  ab  ", 0, "  ab  "},
        {"  ab  ", 3, "  ab  "}, {"    ", 1, ""},       {"    ", 2, ""},
        {"\tab\t", 1, "\tab\t"}, {"", 2, ""},
    };
    for (auto& c : cases) {
        char buffer[32];
        strcpy(buffer, c.text);
        trim_text(buffer, c.mode);
        EXPECT_STREQ(buffer, c.trimmed) << '"' << c.text << "\" mode " << c.mode;
    }
    char buffer[] = " a b   ";
    trim_right(buffer);
    EXPECT_STREQ(buffer, " a b");
    char blank[] = "   ";
    trim_right(blank);
    EXPECT_STREQ(blank, "");
}

TEST(TrimCopy, ModesAndSharedBuffer)
{
    // trim_copy numbers its modes differently from trim_text: 0 leading, 1 trailing, 2 both.
    EXPECT_STREQ(trim_copy("  ab  ", 0), "ab  ");
    EXPECT_STREQ(trim_copy("  ab  ", 1), "  ab");
    EXPECT_STREQ(trim_copy("  ab  ", 2), "ab");
    EXPECT_STREQ(trim_copy("  ab  ", 7), "  ab  ");
    EXPECT_STREQ(trim_copy("     ", 2), "");
    EXPECT_STREQ(trim_copy(nullptr, 2), "");

    char* first = trim_copy(" one ", 2);
    char* second = trim_copy(" two ", 2);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "two");

    // The shared buffer holds 999 characters; a longer text is cut, not overrun.
    std::string long_text(1500, 'z');
    EXPECT_EQ(strlen(trim_copy(long_text.c_str(), 2)), 999u);

    char text[] = "   label   ";
    trim_in_place(text, 2);
    EXPECT_STREQ(text, "label");
    char leading[] = "   label   ";
    trim_in_place(leading, 0);
    EXPECT_STREQ(leading, "label   ");
}

TEST(BlankTests, FirstNonblankAndBlankFields)
{
    int all_blank = -1, index = -1;
    find_first_nonblank("   x y", &all_blank, &index);
    EXPECT_EQ(all_blank, 0);
    EXPECT_EQ(index, 3);
    find_first_nonblank("    ", &all_blank, &index);
    EXPECT_EQ(all_blank, 1);
    EXPECT_EQ(index, 0);
    find_first_nonblank("", &all_blank, &index);
    EXPECT_EQ(all_blank, 1);
    EXPECT_EQ(index, 0);

    int first = -1;
    EXPECT_EQ(is_blank_text("  q", &first), 0);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(is_blank_text("    ", &first), 1);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(is_blank_text(""), 1);
    EXPECT_EQ(is_blank_text("\t"), 0);

    // A field need not be terminated: only its first `length` characters count.
    const char field[4] = {' ', ' ', ' ', 'X'};
    EXPECT_EQ(is_nonblank(field, 3), 0);
    EXPECT_EQ(is_nonblank(field, 4), 1);

    char buffer[6] = "abcde";
    fill_blanks(buffer, 6);
    EXPECT_STREQ(buffer, "     ");
    fill_blanks(buffer, 1);
    EXPECT_STREQ(buffer, "");
}

TEST(NumberText, PlausibleNumbers)
{
    struct {
        const char* text;
        int number;
    } cases[] = {
        {"-1.5e+3", 1}, {"", 1},     {"12", 1},    {".5", 1},   {"1E5", 1},
        {"5-", 1},      {"1.2.3", 0}, {"1e5e", 0}, {"12a", 0},  {"1eE", 0},
        {"--1", 0},     {"++1", 0},  {" 1", 0},    {"1,5", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(is_number_text(c.text), c.number) << '"' << c.text << '"';
}

TEST(LabelCompare, WithoutCaseAfterTrimming)
{
    EXPECT_EQ(compare_nocase("Beam", "bEAM"), 0);
    EXPECT_LT(compare_nocase("abc", "ABD"), 0);
    EXPECT_GT(compare_nocase("abd", "ABC"), 0);
    EXPECT_LT(compare_nocase("ab", "abc"), 0);
    // Only ASCII letters fold: 0xC9 and 0xE9 are different characters to a label.
    EXPECT_NE(compare_nocase("\xC9", "\xE9"), 0);

    char stored[label_length + 1] = "b12";
    pad_text(stored, label_length);
    EXPECT_EQ(labels_equal(stored, "  B12"), 1);
    EXPECT_EQ(labels_equal(stored, "B1"), 0);
    EXPECT_EQ(labels_equal(stored, "B 12"), 0);
    EXPECT_EQ(labels_equal("    ", ""), 1);
    EXPECT_EQ(labels_equal(nullptr, "  "), 1);
}

// Fitted text on a white memory bitmap: the ink must stay inside the cell.
class FittedText : public ::testing::Test {
protected:
    static constexpr int width = 400, height = 40;
    plat_test_session session;
    HDC screen = nullptr, dc = nullptr;
    HBITMAP bitmap = nullptr, old_bitmap = nullptr;
    HFONT font = nullptr, old_font = nullptr;

    void SetUp() override
    {
        screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        old_bitmap = (HBITMAP) SelectObject(dc, bitmap);
        font = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        old_font = (HFONT) SelectObject(dc, font);
        RECT all = {0, 0, width, height};
        FillRect(dc, &all, (HBRUSH) GetStockObject(WHITE_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
    }
    void TearDown() override
    {
        SelectObject(dc, old_font);
        SelectObject(dc, old_bitmap);
        DeleteObject(font);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
    }
    int measure(const char* text)
    {
        SIZE size = {0, 0};
        GetTextExtentPoint32(dc, text, (int) strlen(text), &size);
        return size.cx;
    }
    bool column_has_ink(int x)
    {
        for (int y = 0; y < height; y++)
            if (plat_read_pixel(dc, x, y) != RGB(255, 255, 255))
                return true;
        return false;
    }
    // First and last column with ink, or -1.
    void ink_span(int* first, int* last)
    {
        *first = *last = -1;
        for (int x = 0; x < width; x++)
            if (column_has_ink(x)) {
                if (*first < 0)
                    *first = x;
                *last = x;
            }
    }
};

TEST_F(FittedText, CentredTextTooWideEndsInDotsInsideTheCell)
{
    const char* text = "A rather long member label    ";
    int left = 100, right = 100 + measure("A rather long") + 1;
    text_out_centered_fit(dc, text, left, right, 5);
    int first, last;
    ink_span(&first, &last);
    ASSERT_GE(first, 0);
    EXPECT_GE(first, left);
    EXPECT_LT(last, right);
    // The dots are the last thing drawn: ink near the right end of the cell.
    EXPECT_GT(last, right - measure("...") - 1);
}

TEST_F(FittedText, CentredTextOnePixelTooWideIsShortened)
{
    const char* text = "WWWWWWWW";
    int left = 50, right = left + measure(text) - 1;
    text_out_centered_fit(dc, text, left, right, 5);
    int first, last;
    ink_span(&first, &last);
    EXPECT_GE(first, left);
    EXPECT_LT(last, right);
}

TEST_F(FittedText, CentredTextThatFitsIsCentredWhole)
{
    const char* text = "B12";
    int w = measure(text);
    text_out_centered_fit(dc, text, 0, 200, 5);
    int first, last;
    ink_span(&first, &last);
    // The glyph cell starts at (200 - w) / 2; side bearings keep the ink within it.
    EXPECT_GE(first, (200 - w) / 2);
    EXPECT_LE(last, (200 - w) / 2 + w);
}

TEST_F(FittedText, LeftAlignedFitReportsItsEndAndMeasuresWithoutDrawing)
{
    int end = 0;
    // Fits: the end is x plus the text's width, trailing blanks not counted.
    text_out_fit(dc, "Slab 1   ", 10, 300, 5, &end, 1);
    EXPECT_EQ(end, 10 + measure("Slab 1"));
    int first, last;
    ink_span(&first, &last);
    EXPECT_EQ(first, -1) << "measure-only drew";

    // Too wide: the kept characters plus "..." end at or before the limit, and one more
    // character would not have fitted.
    const char* text = "Retaining wall RW12";
    int right = 10 + measure("Retaining wa") + 2;
    text_out_fit(dc, text, 10, right, 5, &end, 0);
    EXPECT_LE(end, right);
    std::string kept(text);
    while (10 + measure(kept.c_str()) + measure("...") > right)
        kept.pop_back();
    EXPECT_EQ(end, 10 + measure(kept.c_str()) + measure("..."));
    ink_span(&first, &last);
    EXPECT_GE(first, 10);
    EXPECT_LT(last, right);
}
