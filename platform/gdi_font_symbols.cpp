// The symbol faces: the bytes of the Symbol face are Greek letters and mathematical signs, and
// Wingdings' bytes are pictures; both are shown as the Unicode characters they stand for,
// drawn from fonts that hold them. Bytes without an entry show their Windows-1252 character.
#include "platform/internal/gdi_internal.h"
#include "platform/text_encoding.h"

#include <strings.h>

namespace {

// Symbol bytes 0x20..0xFF; 0 keeps the Windows-1252 character (digits, punctuation).
const char16_t symbol_table[224] = {
    // 0x20
    0, 0, 0x2200, 0, 0x2203, 0, 0, 0x220B, 0, 0, 0x2217, 0, 0, 0x2212, 0, 0,
    // 0x30
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0x40: capitals
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0, 0x2234, 0, 0x22A5, 0,
    // 0x60: small letters
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0, 0, 0, 0x223C, 0,
    // 0x80, 0x90: not used by the face
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x27E8, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0x0020, 0x27E9, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0x0020,
};

// The Wingdings pictures the program uses: boxes, checks and crosses, and the plain shapes.
char16_t wingdings_character(unsigned char byte)
{
    switch (byte) {
    case 0x6C: return 0x25CF;  // black circle
    case 0x6E: return 0x25A0;  // black square
    case 0x6F: return 0x25A1;  // white square
    case 0x71: return 0x2751;  // shadowed white square
    case 0x78: return 0x2327;  // x in a rectangle box
    case 0xA1: return 0x25CB;  // white circle
    case 0xA8: return 0x2610;  // ballot box
    case 0xFB: return 0x2717;  // ballot x
    case 0xFC: return 0x2713;  // check mark
    case 0xFD: return 0x2612;  // ballot box with x
    case 0xFE: return 0x2611;  // ballot box with check
    }
    return 0;
}

enum class symbol_face { none, symbol, wingdings };

symbol_face face_kind(const LOGFONT& log)
{
    if (strcasecmp(log.lfFaceName, "Symbol") == 0)
        return symbol_face::symbol;
    if (strcasecmp(log.lfFaceName, "Wingdings") == 0)
        return symbol_face::wingdings;
    return symbol_face::none;
}

void append_utf8(std::string& out, char16_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string face_text_utf8(const LOGFONT& font, std::string_view bytes)
{
    symbol_face kind = face_kind(font);
    if (kind == symbol_face::none)
        return cp1252_to_utf8(bytes);
    std::string out;
    for (char byte : bytes) {
        unsigned char b = static_cast<unsigned char>(byte);
        char16_t c = 0;
        if (kind == symbol_face::symbol && b >= 0x20)
            c = symbol_table[b - 0x20];
        else if (kind == symbol_face::wingdings)
            c = wingdings_character(b);
        if (c)
            append_utf8(out, c);
        else
            out += cp1252_to_utf8(std::string_view(&byte, 1));
    }
    return out;
}
