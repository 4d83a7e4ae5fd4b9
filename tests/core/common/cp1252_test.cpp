// Record text to and from Unicode at the window boundary.

#include "common/Cp1252.h"

#include <gtest/gtest.h>

using namespace vkr;

TEST(Cp1252, EveryByteRoundTrips)
{
    // The string carries its length, so byte 0 belongs to the test too: a conversion that stopped
    // at the first NUL would fail the size check below.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
}

TEST(Cp1252, Characters)
{
    struct Case {
        char16_t unicode;
        unsigned char byte;
    };
    // The code page assigns no character to byte 0x81; it maps to the control character of the
    // same value, so that such bytes survive a round trip.
    const Case cases[] = {{u'\u20AC', 0x80}, {u'\u0152', 0x8C}, {u'\u2122', 0x99}, {u'\u0178', 0x9F},
                          {u'\u00E9', 0xE9}, {u'\u00FF', 0xFF}, {u'A', 'A'},       {u'\u0081', 0x81}};
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(fromCp1252(byte), QString(QChar(c.unicode))) << int(c.byte);
        EXPECT_EQ(toCp1252(QString(QChar(c.unicode))), byte) << int(c.byte);
    }
    // Characters the code page cannot hold.
    EXPECT_EQ(toCp1252(QString::fromUtf8("\xE4\xB8\xAD")), "?");
    // Byte 0x80 means the euro sign here, so U+0080 has no byte of its own.
    EXPECT_EQ(toCp1252(QString(QChar(0x0080))), "?");
}
