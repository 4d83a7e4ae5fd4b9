// What the colour settings window stores is what the page builders read,
// and the two contrast rules.
#include "boxscore/HTMLColorSettings.h"
#include "boxscore/HTMLStyles.h"

#include "TempDir.h"
#include "common/Settings.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace vkr;

// One Settings object stores the looks and a second one, opened afterwards, reads them back, so
// the stored text itself is checked and not values held in memory.
TEST(HTMLColorSettings, SavedLooksAreWhatThePageReads)
{
    vkrtest::TempDir dir;
    // The path has to be redirected before any Settings object is built, since QSettings does not
    // move objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path()));
    Settings s(QStringLiteral("Brevix"));
    EXPECT_EQ(StoredHTMLBackColor(s), 0xFFFFFF);
    EXPECT_EQ(StoredHTMLLooks(s), DefaultHTMLLooks());

    HTMLLooks looks = DefaultHTMLLooks();
    looks[2] = {255, true, false};           // home team
    looks[5] = {0x00FF00, false, true};      // details
    SaveHTMLLooks(s, 0x800000, looks);
    // Numbers are stored in decimal with a leading blank: 0x800000 becomes " 8388608".
    EXPECT_EQ(s.value("HTML", "BackColor"), " 8388608");
    EXPECT_EQ(s.value("HTML", "HomeColor"), " 255");
    EXPECT_EQ(s.value("HTML", "HomeBold"), "True");
    EXPECT_EQ(s.value("HTML", "HeadBold"), "True");
    EXPECT_EQ(s.value("HTML", "DetailItalic"), "True");
    EXPECT_EQ(s.value("HTML", "VisItalic"), "False");

    Settings again(QStringLiteral("Brevix"));
    EXPECT_EQ(StoredHTMLLooks(again), looks);
    const HTMLStyleSet page = LoadHTMLStyles(again);
    // The stored number has red in its low byte while the page wants red first, so 0x800000 reads
    // as "000080" and 255 as "FF0000".
    EXPECT_EQ(page.BackColor, "000080");
    EXPECT_EQ(page.Home.Color, "FF0000");
    EXPECT_EQ(page.Home.BoldOpen, "<b>");
    EXPECT_EQ(page.Detail.ItalicOpen, "<i>");

    again.setValue("HTML", "BackColor", "navy");
    EXPECT_EQ(StoredHTMLBackColor(again), std::nullopt);
}

TEST(HTMLColorSettings, ContrastRules)
{
    struct Case {
        std::int32_t back;
        std::int32_t onLoad, onChoice;
    };
    const std::int32_t black = 0, white = 0xFFFFFF;
    // White and dark blue give the same answer under both rules. The last three backgrounds give
    // opposite answers, so swapping the two functions would fail here.
    for (const Case c : {Case{0xFFFFFF, black, black}, Case{0x800000, white, white}, // dark blue
                         Case{0x006464, black, white},                             // red 100, green 100
                         Case{0x0000AA, white, black},                             // red 170 alone
                         Case{0x00323C, black, white}})                            // red 60, green 50
    {
        EXPECT_EQ(ContrastOnLoad(c.back), c.onLoad) << c.back;
        EXPECT_EQ(ContrastOnChoice(c.back), c.onChoice) << c.back;
    }
}
