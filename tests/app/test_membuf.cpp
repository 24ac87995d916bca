#include "core/membuf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "files/results_segments.h"

namespace {

// A buffer viewing `size` bytes of a text; bytes beyond lie outside the image.
membuf view_of(char* text, int32_t size)
{
    membuf buffer{};
    buffer.data = text;
    buffer.pos = text;
    buffer.size = size;
    return buffer;
}

}  // namespace

TEST(Membuf, FindReportsOffsetsAndMovesOnlyOnAMatch)
{
    char text[] = "[A] <2>\n[B] x[C]";
    membuf buffer = view_of(text, 16);
    buffer.pos = text + 8;
    EXPECT_EQ(membuf_find(&buffer, 8, "[B]"), 8);  // at the read position itself
    EXPECT_EQ(membuf_tell(&buffer), 8);
    EXPECT_EQ(membuf_find(&buffer, 8, "[C]"), 13);
    EXPECT_EQ(membuf_tell(&buffer), 13);

    buffer.pos = text + 8;
    EXPECT_EQ(membuf_find(&buffer, 7, "[C]"), -1);  // starts inside the limit, ends beyond it
    EXPECT_EQ(membuf_find(&buffer, 8, "[A]"), -1);  // behind the read position
    EXPECT_EQ(membuf_find(&buffer, 8, ""), -1);
    EXPECT_EQ(membuf_tell(&buffer), 8);
}

TEST(Membuf, FindNeverLooksPastTheImage)
{
    char text[] = "abcdefXYZ";
    membuf buffer = view_of(text, 6);
    buffer.pos = text + 2;
    EXPECT_EQ(membuf_find(&buffer, 100, "XYZ"), -1);
    EXPECT_EQ(membuf_find(&buffer, 100, "efX"), -1);
    EXPECT_EQ(membuf_find(&buffer, 100, "ef"), 4);
    buffer.pos = text + 2;
    EXPECT_EQ(membuf_find(&buffer, -5, "cd"), -1);
    EXPECT_EQ(membuf_tell(&buffer), 2);
}

TEST(Membuf, SkipPastMovesBehindTheTextOrNowhere)
{
    char text[] = "{START_LINE}abc{END_LINE}\n";
    membuf buffer = view_of(text, 26);
    EXPECT_EQ(membuf_skip_past(&buffer, "{END_ARR}"), 0);
    EXPECT_EQ(membuf_tell(&buffer), 0);
    EXPECT_EQ(membuf_skip_past(&buffer, "{START_LINE}"), 1);
    EXPECT_EQ(membuf_tell(&buffer), 12);
    EXPECT_EQ(membuf_skip_past(&buffer, "{START_LINE}"), 0);
    EXPECT_EQ(membuf_tell(&buffer), 12);
}

TEST(Membuf, ReadCopiesWholeAndPartItemsUpToTheEnd)
{
    char text[] = "0123456789ABCDEFGH";
    membuf buffer = view_of(text, 16);
    buffer.pos = text + 6;  // 10 bytes left
    char out[13];
    std::memset(out, '.', sizeof out);
    EXPECT_EQ(membuf_read(out, 4, 3, &buffer), 2);
    EXPECT_EQ(std::string(out, 12), "6789ABCDEF..");
    EXPECT_EQ(membuf_tell(&buffer), 16);
    EXPECT_EQ(membuf_read(out, 4, 1, &buffer), 0);
    EXPECT_EQ(membuf_read(out, 0, 1, &buffer), 0);
}

TEST(Membuf, FreeReleasesTheImageOnceAndEmptiesEveryField)
{
    membuf buffer{};
    buffer.data = static_cast<char*>(std::malloc(64));
    buffer.pos = buffer.data + 10;
    buffer.size = 64;
    buffer.index_array = static_cast<int32_t*>(std::malloc(4 * sizeof(int32_t)));
    buffer.sub = membuf_clear(static_cast<membuf*>(std::malloc(sizeof(membuf))));
    buffer.sub->data = buffer.data + 8;
    buffer.sub->pos = buffer.sub->data;
    buffer.sub->size = 16;
    membuf_free(&buffer, 0, 1);
    EXPECT_EQ(buffer.data, nullptr);
    EXPECT_EQ(buffer.pos, nullptr);
    EXPECT_EQ(buffer.size, 0);
    EXPECT_EQ(buffer.index_array, nullptr);
    EXPECT_EQ(buffer.sub, nullptr);
    membuf_free(&buffer, 0, 1);  // an empty buffer frees nothing
}

namespace {

class ResultsSegments : public testing::Test {
protected:
    void SetUp() override
    {
        file_ = std::tmpfile();
        ASSERT_NE(file_, nullptr);
        std::fwrite(contents_.data(), 1, contents_.size(), file_);
        membuf_clear(&buffer_);
    }
    void TearDown() override
    {
        membuf_free(&buffer_, 0, 1);
        if (file_)
            std::fclose(file_);
    }
    std::string sub_text() const { return std::string(buffer_.sub->data, buffer_.sub->size); }

    const std::string contents_ =
        "[NREACT] <1>\n"
        "[.DATA]x[.END_DATA]\n"
        "{START_LINE}1{END_LINE}\n"
        "[..NESTED]y[..END_NESTED]\n"
        "[END_NREACT]\n";
    FILE* file_ = nullptr;
    membuf buffer_;
};

}  // namespace

TEST_F(ResultsSegments, IsolatesAByteRangeOfTheFile)
{
    EXPECT_EQ(isolateSeg(-1, 20, file_, &buffer_), 0);
    EXPECT_EQ(isolateSeg(0, -1, file_, &buffer_), 0);
    EXPECT_EQ(isolateSeg(20, 5, file_, &buffer_), 0);
    EXPECT_EQ(buffer_.data, nullptr);

    ASSERT_EQ(isolateSeg(13, 33, file_, &buffer_), 1);
    EXPECT_EQ(std::string(buffer_.data, buffer_.size), "[.DATA]x[.END_DATA]\n");
    EXPECT_EQ(buffer_.pos, buffer_.data);

    // A second section replaces the first; a range past the file's end keeps only real bytes.
    int64_t end = static_cast<int64_t>(contents_.size());
    ASSERT_EQ(isolateSeg(end - 13, end + 50, file_, &buffer_), 1);
    EXPECT_EQ(std::string(buffer_.data, buffer_.size), "[END_NREACT]\n");
}

TEST_F(ResultsSegments, FindsNestedSectionsAsViews)
{
    ASSERT_EQ(isolateSeg(0, static_cast<int64_t>(contents_.size()), file_, &buffer_), 1);
    ASSERT_EQ(find_section_segment("[.DATA]", "[.END_DATA]", &buffer_, 0, 0), 1);
    EXPECT_EQ(sub_text(), "[.DATA]x");
    EXPECT_EQ(buffer_.sub->pos, buffer_.sub->data);
    EXPECT_EQ(membuf_tell(&buffer_), 21);  // on the closing tag

    // Behind the read position only with wrap; a failed search leaves the position.
    EXPECT_EQ(find_section_segment("[.DATA]", "[.END_DATA]", &buffer_, 0, 0), 0);
    EXPECT_EQ(membuf_tell(&buffer_), 21);
    ASSERT_EQ(find_section_segment("[.DATA]", "[.END_DATA]", &buffer_, 1, 0), 1);
    EXPECT_EQ(membuf_tell(&buffer_), 21);

    // Sub-sections behind the next record are not this record's.
    EXPECT_EQ(find_section_segment("[..NESTED]", "[..END_NESTED]", &buffer_, 0, 1), 0);
    EXPECT_EQ(membuf_tell(&buffer_), 21);
    ASSERT_EQ(find_section_segment("[..NESTED]", "[..END_NESTED]", &buffer_, 0, 0), 1);
    EXPECT_EQ(sub_text(), "[..NESTED]y");

    EXPECT_EQ(find_section_segment("[END_NREACT]", "[.MISSING]", &buffer_, 0, 0), 0);
    EXPECT_EQ(sub_text(), "[..NESTED]y");  // the last section found stays
}
