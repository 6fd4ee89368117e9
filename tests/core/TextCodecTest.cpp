/*
 * Checks the single-byte code page used for text: decoding and encoding every byte, finding and
 * replacing characters outside it, upper-casing that stays inside it, choosing an encoding for
 * configuration text, and splitting lines.
 */
#include "core/TextCodec.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

TEST(TextCodec, EveryByteReadsAndWritesBackUnchanged)
{
    QByteArray all;
    // All 256 byte values decode to one character each and encode back unchanged, so the mapping
    // has no gaps.
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const QString text = DecodeCodePage(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(FirstOutsideCodePage(text), -1);
    EXPECT_EQ(EncodeCodePage(text), all);
}

TEST(TextCodec, CharactersOfTheCodePage)
{
    struct CharCase {
        char16_t character;
        int byte;  // -1: the code page has none
    };
    // Cases with a byte must round-trip both ways. Cases with -1 must be reported at index 0 and
    // encode as '?'.
    const CharCase cases[] =
        {
            {u'A', 0x41},   {0x20AC, 0x80}, {0x201A, 0x82}, {0x0152, 0x8C}, {0x017D, 0x8E},
            {0x2122, 0x99}, {0x0153, 0x9C}, {0x0178, 0x9F}, {0x00A0, 0xA0}, {0x00E9, 0xE9},
            {0x00DF, 0xDF}, {0x00FF, 0xFF}, {0x0081, 0x81},  // unassigned in the code page: kept as the control
                                                             // character
            {0x0080, -1},                                    // the control character whose byte holds the euro sign
            {0x0142, -1},                                    // ł
            {0x03A9, -1},                                    // Ω
        };
    for (const CharCase& c : cases) {
        const QString text(QChar(c.character));
        if (c.byte < 0) {
            EXPECT_EQ(FirstOutsideCodePage(text), 0) << std::hex << int(c.character);
            EXPECT_EQ(EncodeCodePage(text), "?");
            continue;
        }
        EXPECT_EQ(EncodeCodePage(text), QByteArray(1, static_cast<char>(c.byte))) << std::hex << int(c.character);
        EXPECT_EQ(DecodeCodePage(QByteArray(1, static_cast<char>(c.byte))), text) << std::hex << int(c.character);
    }
    // The position of the first character outside the code page is returned, here 2.
    EXPECT_EQ(FirstOutsideCodePage(QString::fromUtf8("ab\u0142c")), 2);
}

TEST(TextCodec, CapitalsStayInsideTheCodePage)
{
    // ß and µ are left as they are, while œ, š, ž, ÿ and é map to capitals that the code page
    // holds.
    EXPECT_EQ(UpperCaseInCodePage(QString::fromUtf8("stra\u00dfe \u00b5 \u0153 \u0161\u017e\u00ff \u00e9a")),
              QString::fromUtf8("STRA\u00dfE \u00b5 \u0152 \u0160\u017d\u0178 \u00c9A"));
}

TEST(TextCodec, ConfigurationTextPicksItsEncoding)
{
    // Valid UTF-8 is read as UTF-8. Bytes that are not valid UTF-8 fall back to the code page, as
    // the \xe9 and \x80 line shows.
    EXPECT_EQ(DecodeConfigurationText("caf\xc3\xa9"), QString::fromUtf8("caf\u00e9"));
    EXPECT_EQ(DecodeConfigurationText("caf\xe9 \x80"), QString::fromUtf8("caf\u00e9 \u20ac"));
    // A byte-order mark picks the encoding and is dropped from the text.
    EXPECT_EQ(DecodeConfigurationText("\xef\xbb\xbf"
                                      "a"),
              "a");
    EXPECT_EQ(DecodeConfigurationText(QByteArray("\xff\xfe"
                                                 "a\0\xe9\0",
                                                 6)),
              QString::fromUtf8("a\u00e9"));
    EXPECT_EQ(DecodeConfigurationText(QByteArray("\xfe\xff\0a\x20\xac", 6)), QString::fromUtf8("a\u20ac"));
    EXPECT_EQ(DecodeConfigurationText(QByteArray("\xff\xfe\0\0a\0\0\0", 8)), "a") << "UTF-32, not UTF-16 with a nul";
}

TEST(TextCodec, LinesEndInCrLfLfOrCr)
{
    struct SplitCase {
        const char* text;
        QStringList lines;
    };
    // CR LF is one line end but LF CR is two. A final line end adds no empty line, empty text
    // gives no lines, and a lone LF gives one empty line.
    const SplitCase cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"", {}},
        {"\n", {""}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitLines(QString::fromLatin1(c.text)), c.lines) << QByteArray(c.text).toHex(' ').constData();
}

}  // namespace
}  // namespace arvenna
