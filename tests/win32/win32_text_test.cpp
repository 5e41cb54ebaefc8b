// Windows-1251 and UTF-8 at the Win32 boundary: one byte per character the user sees.
#include "toolkit/win32/win32_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fibsum::win32::fromAnsi;
using fibsum::win32::fromUtf8;
using fibsum::win32::toAnsi;
using fibsum::win32::toUtf8;

// Bytes as hexadecimal, so that a failure shows what came.
std::string hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        // Plain char may be signed, and a byte such as 0xE2 would then give a negative index. As
        // unsigned, 0xE2 gives digits[14] and digits[2], so the output is "e2 ".
        const auto b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

struct ToAnsiRow {
    const char* name;
    std::wstring text;
    std::string expected;
};

TEST(Win32ToAnsi, OneBytePerCharacter) {
    // A hexadecimal escape swallows every hex digit that follows it, so literals are split where a
    // digit comes next. Without the split, \xDE00 and "2" would merge into one oversized escape.
    // In that row four UTF-16 units become three bytes, because the pair yields a single "?".
    const ToAnsiRow rows[] = {
        {"empty text", L"", ""},
        {"digits", L"12", "12"},
        {"Cyrillic letters", L"\x0432\x0432\x0435\x0434\x0438\x0442\x0435",
         "\xE2\xE2\xE5\xE4\xE8\xF2\xE5"},
        {"capital Yo and yo", L"\x0401\x0451", "\xA8\xB8"},
        {"no-break space and numero sign", L"\x00A0\x2116", "\xA0\xB9"},
        {"surrogate pair (emoji) is one character",
         L"1\xD83D\xDE00"
         L"2",
         "1?2"},
        {"two surrogate pairs", L"\xD83D\xDE00\xD83D\xDE01", "??"},
        {"lone high surrogate",
         L"\xD83D"
         L"5",
         "?5"},
        {"lone low surrogate", L"\xDE00", "?"},
        {"full-width digit is not taken for a digit", L"\xFF11\xFF12", "??"},
        {"accented Latin letter has no plain look-alike", L"\x00E9", "?"},
        {"Greek letter", L"\x03B1", "?"},
        {"replacement character", L"\xFFFD", "?"},
    };
    for (const ToAnsiRow& row : rows) {
        const std::string got = toAnsi(row.text);
        EXPECT_EQ(got, row.expected)
            << row.name << ": expected " << hex(row.expected) << "came " << hex(got);
    }
}

TEST(Win32FromAnsi, EveryDefinedByteRoundTrips) {
    // 0x98 is the one byte that Windows-1251 leaves undefined.
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) {
            continue;
        }
        // The count-and-character constructor makes a string of exactly one byte, whatever its
        // value.
        const std::string byte(1, static_cast<char>(b));
        const std::wstring wide = fromAnsi(byte);
        ASSERT_EQ(wide.size(), 1u)
            << "byte " << hex(byte) << "gave " << wide.size() << " UTF-16 units";
        // With 0x98 skipped, 254 bytes are tried. As each comes back as itself, no two of them can
        // share a wide character.
        EXPECT_EQ(toAnsi(wide), byte)
            << "byte " << hex(byte) << "came back as " << hex(toAnsi(wide));
    }
}

struct FromAnsiRow {
    const char* name;
    std::string bytes;
    std::wstring expected;
};

TEST(Win32FromAnsi, Windows1251Letters) {
    // The euro row tells the code pages apart: byte 0x88 is U+20AC in Windows-1251 but U+02C6 in
    // Windows-1252.
    const FromAnsiRow rows[] = {
        {"empty text", "", L""},
        {"message line text", "\xE4\xEB\xE8\xED\xED\xEE\xE5 \xF7\xE8\xF1\xEB\xEE",
         L"\x0434\x043B\x0438\x043D\x043D\x043E\x0435 \x0447\x0438\x0441\x043B\x043E"},
        {"euro sign", "\x88", L"\x20AC"},
        {"digits", "101010", L"101010"},
    };
    for (const FromAnsiRow& row : rows) {
        EXPECT_EQ(fromAnsi(row.bytes), row.expected) << row.name;
    }
}

struct Utf8Row {
    const char* name;
    std::string utf8;
    std::wstring wide;
};

TEST(Win32Utf8, BothWays) {
    // The last row needs a surrogate pair. U+1F600 less 0x10000 is 0xF600; its upper ten bits,
    // 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
    const Utf8Row rows[] = {
        {"empty text", "", L""},
        {"caption", "Form1", L"Form1"},
        {"prompt", "\xD0\xB2\xD0\xB2\xD0\xB5\xD0\xB4\xD0\xB8\xD1\x82\xD0\xB5",
         L"\x0432\x0432\x0435\x0434\x0438\x0442\x0435"},
        {"character outside the BMP", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
    };
    for (const Utf8Row& row : rows) {
        EXPECT_EQ(fromUtf8(row.utf8), row.wide) << row.name << ": UTF-8 to UTF-16";
        EXPECT_EQ(toUtf8(row.wide), row.utf8) << row.name << ": UTF-16 to UTF-8";
    }
}

TEST(Win32Utf8, InvalidSequenceBecomesReplacementCharacter) {
    // The byte 0xFF never occurs in valid UTF-8. It becomes one U+FFFD and the text after it
    // survives. Only this direction is tested, since U+FFFD encodes as EF BF BD and cannot give
    // 0xFF back. The literals are split because "b" is itself a hex digit.
    EXPECT_EQ(fromUtf8("a\xFF"
                       "b"),
              L"a\xFFFD"
              L"b");
}

} // namespace
