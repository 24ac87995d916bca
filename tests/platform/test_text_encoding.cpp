// Windows-1252 bytes to UTF-8 and back.
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, Windows1252BytesBecomeTheirCharacters)
{
    struct byte_case {
        const char* bytes;
        const char* utf8;
    };
    const byte_case cases[] = {
        {"A", "A"},
        {"\x80", "\xE2\x82\xAC"},        // euro sign U+20AC
        {"\x82", "\xE2\x80\x9A"},        // low single quote U+201A
        {"\x85", "\xE2\x80\xA6"},        // ellipsis U+2026
        {"\x92", "\xE2\x80\x99"},        // right single quote U+2019
        {"\x96", "\xE2\x80\x93"},        // en dash U+2013
        {"\x9F", "\xC5\xB8"},            // Y with diaeresis U+0178
        {"\x81", "\xC2\x81"},            // undefined: the control of the same value
        {"\xA0", "\xC2\xA0"},            // no-break space
        {"\xB0", "\xC2\xB0"},            // degree sign
        {"\xB2", "\xC2\xB2"},            // superscript two
        {"\xFF", "\xC3\xBF"},
        {"5\xB0 \xB1 2", "5\xC2\xB0 \xC2\xB1 2"},
    };
    for (const byte_case& c : cases) {
        EXPECT_EQ(cp1252_to_utf8(c.bytes), c.utf8) << c.bytes;
        EXPECT_EQ(utf8_to_cp1252(c.utf8), c.bytes) << c.bytes;
    }
}

TEST(TextEncoding, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
}

TEST(TextEncoding, UnmappableAndMalformedTextBecomesQuestionMarks)
{
    EXPECT_EQ(utf8_to_cp1252("\xE2\x9C\x93"), "?");          // check mark, not in the page
    EXPECT_EQ(utf8_to_cp1252("a\xC3"), "a?");                // truncated sequence
    EXPECT_EQ(utf8_to_cp1252("\xFF" "b"), "?b");             // invalid lead byte
    EXPECT_EQ(utf8_to_cp1252("\xF0\x9F\x98\x80x"), "?x");    // outside the basic plane
}

} // namespace
