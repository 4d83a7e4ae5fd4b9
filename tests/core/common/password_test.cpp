// The league password in the player file header, and the one-time
// conversion of its older form when a league opens.

#include "LeagueFixture.h"
#include "common/LeagueEdit.h"
#include "TempDir.h"
#include "common/League.h"
#include "common/Password.h"

#include <gtest/gtest.h>

using namespace vkr;
using namespace std::string_literals;

namespace {
// The header is 262 bytes: the record count at 0, the eight older slots at 2 to 17, other data at
// 18 to 245 and the eight present slots at 246 to 261. The offsets in these tests rest on this
// layout.
std::string bytesOf(const PlayerFileHeader& h) { return std::string(h.bytes().begin(), h.bytes().end()); }
// The header bytes outside both sets of password slots.
std::string outsideSlots(const std::string& header) { return header.substr(0, 2) + header.substr(18, 228); }
} // namespace

// A slot in use holds a code above the threshold and an unused one holds 0, which is how the end
// of a short password can be told.
TEST(Password, EncodeDecodeRoundTrip)
{
    // Every length from 0 to 8, then a ninth character that is cut off.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"a", "a"},           {"ab", "ab"},           {"Ab3", "Ab3"},
        {"\xE9t\xE9s", "\xE9t\xE9s"}, {"x y z", "x y z"}, {"\xFF\x01\x7F!??", "\xFF\x01\x7F!??"},
        {"1234567", "1234567"}, {"Puck&Net", "Puck&Net"}, {"Goaltend9", "Goaltend"},
    };
    // Every case starts again from a copy of this header, so bytes changed by one password cannot
    // hide a fault in the next.
    const auto original = vkrtest::randomRecord<PlayerFileHeader>(5);
    for (const auto& [pw, stored] : cases) {
        PlayerFileHeader h = original;
        // This text has eight characters and fills every slot. Encoding "ab" over it must
        // therefore set slots 3 to 8 back to 0, or the old tail would be read as part of the new
        // password.
        encodePassword(h, "previous"); // positions past the new end must be cleared
        encodePassword(h, pw);
        EXPECT_EQ(decodePassword(h), stored) << pw;
        for (int k = 1; k <= 8; ++k) {
            if (k > static_cast<int>(stored.size()))
                EXPECT_EQ(h.PasswordCodes(k), 0) << pw << " slot " << k;
            else
                EXPECT_GT(h.PasswordCodes(k), password::Threshold) << pw << " slot " << k;
        }
        EXPECT_EQ(outsideSlots(bytesOf(h)), outsideSlots(bytesOf(original)));
        EXPECT_EQ(bytesOf(h).substr(2, 16), bytesOf(original).substr(2, 16)) << "older slots untouched";
    }
}

// Conversion moves the password to the present slots and clears the older ones. A second call must
// find nothing to do, since the check runs again at each open.
TEST(Password, OlderFormConvertedOnce)
{
    for (const std::string pw : {"a", "secret", "Puck&Net"}) {
        PlayerFileHeader h = vkrtest::randomRecord<PlayerFileHeader>(9);
        encodeLegacyPassword(h, pw);
        // Taken after the older form is written, so the later comparison covers the conversion
        // alone.
        const std::string before = bytesOf(h);
        ASSERT_TRUE(isLegacyPasswordForm(h));
        EXPECT_TRUE(convertLegacyPassword(h));
        EXPECT_EQ(decodePassword(h), pw);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(h.LegacyPasswordCodes(k), 0);
        EXPECT_EQ(outsideSlots(bytesOf(h)), outsideSlots(before));

        const std::string converted = bytesOf(h);
        // Both the result and the bytes are checked: a call that returned false but still rewrote
        // the header would fail on the next line.
        EXPECT_FALSE(convertLegacyPassword(h));
        EXPECT_EQ(bytesOf(h), converted);
    }
}

// Opening is enough to rewrite the header on disk; no edit is made here. The second open must read
// the same password and leave the folder alone.
TEST(Password, LeagueInOlderFormIsConvertedAtOpenAndThenLeftAlone)
{
    vkrtest::TempDir dir;
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA");
    fx.addPlayer("AAA", "LW");
    encodeLegacyPassword(fx.playerHeader, "Zamboni");
    fx.write(dir.path());
    const auto before = vkrtest::snapshot(dir.path());

    {
        // The block ends the league's life before the folder is read, so the snapshot shows the
        // files as a later open finds them.
        League league;
        league.open(dir.path());
        EXPECT_TRUE(league.convertedLegacyPassword());
        EXPECT_EQ(league.password(), "Zamboni");
    }
    const auto converted = vkrtest::snapshot(dir.path());
    for (const auto& [name, bytes] : before.bytes) {
        if (name == "PLAYERV2.DAT")
            continue;
        EXPECT_EQ(converted.bytes.at(name), bytes) << name;
    }
    const std::string oldFile = before.bytes.at("PLAYERV2.DAT");
    const std::string newFile = converted.bytes.at("PLAYERV2.DAT");
    // Stops the test on a length mismatch, because the comparisons below cut both files at fixed
    // offsets.
    ASSERT_EQ(newFile.size(), oldFile.size());
    EXPECT_EQ(newFile.substr(2, 16), std::string(16, '\0')) << "older slots cleared";
    EXPECT_EQ(outsideSlots(newFile.substr(0, 262)), outsideSlots(oldFile.substr(0, 262)));
    EXPECT_EQ(newFile.substr(262), oldFile.substr(262)) << "only the header changes";

    League again;
    again.open(dir.path());
    EXPECT_FALSE(again.convertedLegacyPassword());
    EXPECT_EQ(again.password(), "Zamboni");
    // Closed before the last snapshot, so anything written on closing would show up as well.
    again.close();
    EXPECT_EQ(vkrtest::snapshot(dir.path()), converted);
}

// Checks the password in the object that set it and again in a second one, which can know it only
// from the file.
TEST(Password, SetPasswordWritesOnlyTheSlots)
{
    vkrtest::TempDir dir;
    vkrtest::LeagueFixture fx;
    fx.addPlayer("", "C");
    fx.write(dir.path());
    const std::string before = vkrtest::readAll(dir.file("PLAYERV2.DAT"));
    {
        League league;
        league.open(dir.path());
        EXPECT_EQ(league.password(), "");
        editLeague(league, [&](LeagueEdit& ed) { ed.setPassword("Crease"); });
        EXPECT_EQ(league.password(), "Crease");
    }
    League league;
    league.open(dir.path());
    EXPECT_EQ(league.password(), "Crease");
    const std::string after = vkrtest::readAll(dir.file("PLAYERV2.DAT"));
    // These 246 bytes take in the record count and the older slots, so setting a password must not
    // write the older form too. The present slots, 246 to 261, are left out of both comparisons
    // and checked through the password read back.
    EXPECT_EQ(after.substr(0, 246), before.substr(0, 246));
    EXPECT_EQ(after.substr(262), before.substr(262));
}
