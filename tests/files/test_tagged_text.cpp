#include "files/tagged_text.h"

#include "core/error_state.h"
#include "files/number_text.h"
#include "files/read_log.h"
#include "files/record_count_check.h"
#include "tests/support/files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A model path in a private folder, with its read log begun.
class TaggedText : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("tagged_text_" + std::to_string(getpid()));
        fs::create_directories(folder);
        model = (folder / "house.fnd").string();
        begin_read_log(model.c_str());
        error_id = 0;
    }
    void TearDown() override
    {
        error_id = 0;
        fs::remove_all(folder);
    }
    std::string log_text() { return read_file(folder / "house.log"); }

    fs::path folder;
    std::string model;
};

TEST_F(TaggedText, LoadsFileWithEitherLineEnd)
{
    write_file(folder / "crlf.txt", "[A] <1>\r\n1;\r\nx\ry\n[END_A]");
    char* image = nullptr;
    int64_t length = 0;
    ASSERT_EQ(load_text_image((folder / "crlf.txt").string().c_str(), &image, &length), 1);
    EXPECT_STREQ(image, "[A] <1>\n1;\nx\ry\n[END_A]");
    EXPECT_EQ(length, static_cast<int64_t>(std::strlen(image)));
    free_text_image(image);
    EXPECT_EQ(load_text_image((folder / "missing.txt").string().c_str(), &image, &length), 0);
    EXPECT_EQ(image, nullptr);
}

TEST_F(TaggedText, BlockNeedsStartAndFollowingEndTag)
{
    char* block = reinterpret_cast<char*>(1);
    EXPECT_EQ(extract_tagged_block("[OUT]", "[END_OUT]", "x [OUT]\n1;\n", &block), 0);
    EXPECT_EQ(block, nullptr);
    // An end tag before the start tag does not close it.
    EXPECT_EQ(extract_tagged_block("[OUT]", "[END_OUT]", "[END_OUT] [OUT] 1;", &block), 0);
    EXPECT_EQ(extract_tagged_block("[OUT]", "[END_OUT]", nullptr, &block), 0);

    ASSERT_EQ(extract_tagged_block("[OUT]", "[END_OUT]", "head [OUT]\n1;\n[END_OUT] <1>\ntail", &block), 1);
    EXPECT_STREQ(block, "[OUT]\n1;\n[END_OUT]");
    free_text_image(block);
}

TEST_F(TaggedText, TagSearchKeepsLevelsAndEndTagsApart)
{
    struct { const char* text; const char* tag; int32_t found; int32_t count; const char* rest; } cases[] = {
        {"[FND_UNITS] <1>\n2;\n", "[FND_UNITS]", 1, 1, "\n2;\n"},
        {"[FND_UNITS]  <  12 >\n", "[FND_UNITS]", 1, 99, "  <  12 >\n"},  // '<' must be two after ']'
        {"[FND_UNITS]<3>\n", "[FND_UNITS]", 1, 99, "<3>\n"},            // no blank: no count
        {"[FND_UNITS] <", "[FND_UNITS]", 1, 0, ""},                   // text ends before the count
        {"[FND_UNITS] <x>\n", "[FND_UNITS]", 1, 99, "\n"},
        {"[.FND_HORIZ_GRID] <2>\n", "[FND_HORIZ_GRID]", 0, 99, nullptr},
        {"[END_FND_UNITS]\n", "[FND_UNITS]", 0, 99, nullptr},
        {"[FND_LAYOUT : 4] <7>\n", "[FND_LAYOUT : 4]", 1, 7, "\n"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        char* cursor = text.data();
        int32_t count = 99;
        EXPECT_EQ(seek_tag_count(c.tag, &cursor, &count), c.found) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
        if (c.rest)
            EXPECT_STREQ(cursor, c.rest) << c.text;
        else
            EXPECT_EQ(cursor, nullptr) << c.text;
    }
    char* absent = nullptr;
    int32_t count = 0;
    EXPECT_EQ(seek_tag_count("[A]", &absent, &count), 0);
}

TEST_F(TaggedText, RecordEndsAtSemicolonBeforeLineFeed)
{
    std::string text = "1 2; 3 4;\n5;  \t\nX;y";
    char* cursor = text.data();
    skip_to_next_record(&cursor);
    EXPECT_EQ(cursor - text.data(), 9);  // on the line feed after "3 4;"
    ++cursor;
    skip_to_next_record(&cursor);
    EXPECT_EQ(*cursor, '\n');
    EXPECT_EQ(cursor[1], 'X');
    ++cursor;
    skip_to_next_record(&cursor);  // no record end left: stops on the terminator
    EXPECT_EQ(*cursor, '\0');
}

TEST_F(TaggedText, SkipFieldsSeesQuotesAmongFields)
{
    std::string good = " 1.5 2.5 3;\n";
    char* cursor = good.data();
    EXPECT_EQ(skip_fields(2, &cursor), 0);
    EXPECT_STREQ(cursor, " 3;\n");
    std::string quoted = "x\" 2.5;\n";
    cursor = quoted.data();
    EXPECT_EQ(skip_fields(1, &cursor), 1);
    EXPECT_STREQ(cursor, ";\n");
    EXPECT_EQ(text_span(good.data(), good.data() + 4), 4);
}

TEST_F(TaggedText, CommentLinesAreBlankedButNotOnTheFirstLine)
{
    std::string text = "// first\n[S] <2>\n1;\n// skipped; \n2;\n[END_S]\n// last";
    strip_comment_lines(text.data());
    EXPECT_EQ(text.substr(0, 9), "// first\n");
    EXPECT_EQ(text.find("skipped"), std::string::npos);
    EXPECT_EQ(text.find("last"), std::string::npos);
    EXPECT_EQ(text.size(), std::strlen(text.c_str()));
    EXPECT_NE(text.find("1;             \n2;"), std::string::npos);

    char* cursor = text.data();
    int32_t count = 0;
    EXPECT_EQ(seek_tag_count_strict("[S]", "[END_S]", &cursor, &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(read_log_written, read_log_clean);
}

TEST_F(TaggedText, CountMismatchIsLoggedAndRefused)
{
    std::string text = "[.FND_SLABS] <3>\n1;\n2;\n3;\n4;\n[.END_FND_SLABS]\n";
    char* cursor = text.data();
    int32_t count = 0;
    EXPECT_EQ(seek_tag_count_strict("[.FND_SLABS]", "[.END_FND_SLABS]", &cursor, &count), 0);
    EXPECT_EQ(read_log_written, read_log_has_messages);
    EXPECT_EQ(log_text(), "Read Error : Record Counter does not match the number of records b/w "
                          "[.FND_SLABS] and [.END_FND_SLABS]\r\n");
    // A missing end tag cannot be checked either.
    EXPECT_EQ(count_records_between("[A]", "[END_A]", "1;\n", 1), 0);

    EXPECT_EQ(read_log_error(), 1);
    EXPECT_EQ(error_id, 2220);
    EXPECT_STREQ(error_args.first, read_log_path);
}

// The fields after a label: two reals.
int32_t scan_two_reals(const char* text, void* context)
{
    double* values = static_cast<double*>(context);
    int32_t n = 0;
    while (n < 2 && parse_real(&text, &values[n]))
        ++n;
    return n;
}

std::string padded_label(const std::string& text)
{
    std::string label = text;
    label.resize(32, ' ');
    return label;
}

TEST_F(TaggedText, LabelledRecordsReadInTheFirstModeThatFits)
{
    const std::string exact(32, 'A');
    struct { std::string record; int32_t first_mode; std::string label; } cases[] = {
        {"\"" + exact + "\" 1.5 2.5;\n", 0, exact},
        {"\"  " + std::string(30, 'B') + "\" 1.5 2.5;\n", 0, padded_label(std::string(30, 'B'))},
        {"\"P1\" 1.5 2.5;\n", 1, padded_label("P1")},
        {"\"\" 1.5 2.5;\n", 1, padded_label("")},
        {"\"Bay\"7 \" 1.5 2.5;\n", 2, padded_label("Bay\"7 ")},
    };
    for (const auto& c : cases) {
        // The modes before the first that fits all fail.
        for (int32_t mode = 0; mode <= 2; ++mode) {
            std::string text = c.record;
            char* cursor = text.data();
            char label[33];
            int32_t ok = 1;
            read_quoted_label(&cursor, 32, 32, label, mode, record_end_of(text.data()), &ok);
            double values[2] = {0, 0};
            int32_t fields = ok ? scan_two_reals(cursor, values) : 0;
            char* probe = cursor;
            bool fits = ok && fields >= 1 && !skip_fields(fields, &probe);
            if (mode <= c.first_mode) {
                EXPECT_EQ(fits, mode == c.first_mode) << c.record << " mode " << mode;
            }
        }
        std::string text = c.record + "next";
        char* cursor = text.data();
        char label[33];
        double values[2] = {0, 0};
        ASSERT_EQ(read_labelled_record(&cursor, 32, 32, label, "[FND_POINTS]", 1, scan_two_reals, values), 1)
            << c.record;
        EXPECT_EQ(std::string(label), c.label);
        EXPECT_EQ(values[0], 1.5);
        EXPECT_EQ(values[1], 2.5);
        EXPECT_STREQ(cursor, "\nnext");
    }
    EXPECT_EQ(read_log_written, read_log_clean);
}

TEST_F(TaggedText, LabelStoredAtItsWidthAndOkFlagRespected)
{
    std::string text = "\"  ABCDEFGH\" 1;\n";
    char label[5];
    char* cursor = text.data();
    int32_t ok = 1;
    read_quoted_label(&cursor, 10, 4, label, 0, record_end_of(text.data()), &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_STREQ(label, "ABCD");
    EXPECT_STREQ(cursor, " 1;\n");

    // Nothing at all happens once the flag is cleared.
    char untouched[5] = "zzzz";
    cursor = text.data();
    ok = 0;
    read_quoted_label(&cursor, 10, 4, untouched, 1, record_end_of(text.data()), &ok);
    EXPECT_STREQ(untouched, "zzzz");
    EXPECT_EQ(cursor, text.data());

    // No quote before the record end.
    std::string bare = "P1 1;\n\"later\"";
    cursor = bare.data();
    ok = 1;
    read_quoted_label(&cursor, 32, 4, label, 1, record_end_of(bare.data()), &ok);
    EXPECT_EQ(ok, 0);
}

TEST_F(TaggedText, OverlongLabelFailsEveryModeAndIsLogged)
{
    std::string text = "\"" + std::string(2100, 'L') + "\" 1.5 2.5;\n";
    char* cursor = text.data();
    char label[33];
    double values[2] = {0, 0};
    EXPECT_EQ(read_labelled_record(&cursor, 32, 32, label, "[FND_POINTS]", 3, scan_two_reals, values), 0);
    EXPECT_EQ(cursor, text.data());
    EXPECT_EQ(std::string(label), std::string(32, 'L'));
    EXPECT_EQ(log_text(), "Read Error : [FND_POINTS]  Line 3. Strings with incorrect lengths and embedded "
                          "double quotes.\r\n");
}

TEST_F(TaggedText, TextReadsAreLimitedToTheirField)
{
    const char* cursor = "  \n abcdefghij;rest";
    char field[5];
    EXPECT_EQ(read_text_until(&cursor, ";", 1, 1, field, sizeof field), 1);
    EXPECT_STREQ(field, "abcd");
    EXPECT_STREQ(cursor, ";rest");
    EXPECT_EQ(read_text_until(&cursor, ";", 1, 1, field, sizeof field), 0);
    EXPECT_STREQ(field, "");

    const char* line = "Title text\nnext";
    char title[40];
    EXPECT_EQ(read_text_until(&line, "", 1, 0, title, sizeof title), 1);
    EXPECT_STREQ(title, "Title text");
    EXPECT_STREQ(line, "\nnext");
}

TEST_F(TaggedText, WriterPutsCrLfAndPaddedQuotedLabels)
{
    fs::path path = folder / "out.txt";
    FILE* file = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    int64_t bytes = 0;
    EXPECT_EQ(write_crlf_text(file, "[FND_UNITS] <1>\n", &bytes), 1);
    EXPECT_EQ(write_quoted_label(file, "  P1", 6, &bytes), 1);
    EXPECT_EQ(write_crlf_text(file, " 1;\n", &bytes), 1);
    std::fclose(file);
    EXPECT_EQ(read_file(path), "[FND_UNITS] <1>\r\n\"P1    \" 1;\r\n");
    EXPECT_EQ(bytes, static_cast<int64_t>(read_file(path).size()));
}

TEST_F(TaggedText, ReadLogIsNamedAfterTheModel)
{
    EXPECT_EQ(std::string(read_log_path), (folder / "house.log").string());
    write_file(folder / "house.log", "old\r\n");
    begin_read_log(model.c_str());
    EXPECT_FALSE(fs::exists(folder / "house.log"));
    EXPECT_EQ(read_log_error(), 0);
    append_read_log("one\n");
    append_read_log("two\n");
    EXPECT_EQ(log_text(), "one\r\ntwo\r\n");

    // Too short to name a log; a model that would be its own log is never touched.
    for (std::string path : {std::string("abc"), (folder / "notes.log").string()}) {
        write_file(folder / "notes.log", "keep");
        begin_read_log(path.c_str());
        EXPECT_EQ(read_log_written, read_log_unwritable) << path;
        append_read_log("x\n");
        EXPECT_EQ(read_log_written, read_log_unwritable);
        EXPECT_EQ(read_file(folder / "notes.log"), "keep");
    }
    EXPECT_EQ(read_log_error(), 1);
    EXPECT_EQ(error_id, 2222);
}

} // namespace

// Section tags pair in order; brackets with no name in them are no tags (a fuzzed file once ended
// the check with an exception on "[..]").
TEST_F(TaggedText, SectionTagsPairInOrder)
{
    const char* free_text[] = {"..NOTES", nullptr};
    const struct {
        const char* text;
        int32_t faults;
        const char* logged;
    } cases[] = {
        {"[A] <1>\n[.B]\n[.END_B]\n[END_A]\n", 0, ""},
        {"[A]\n[..]\n[]\n[END_A]\n", 0, ""},
        {"[A]\n[..NOTES] <1>\n[X]\n[..END_NOTES]\n[END_A]\n", 0, ""},
        {"[A]\n[.B]\n[END_A]\n", 3, "[END_A]  This end tag closes no section."},
        {"[A]\n[.B]\n[.END_B]\n", 1, "[A]  The section has no end tag [END_A]."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        begin_read_log(model.c_str());
        EXPECT_EQ(report_unbalanced_sections(c.text, "START", "FINISH", free_text), c.faults);
        if (c.faults)
            EXPECT_NE(log_text().find(c.logged), std::string::npos) << log_text();
    }
}
