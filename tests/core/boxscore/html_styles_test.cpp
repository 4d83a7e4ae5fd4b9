// The HTML element styles as stored in the "Brevix" settings: what each
// stored form gives, and the colour conversions.
#include "boxscore/HTMLStyles.h"

#include "TempDir.h"
#include "common/Settings.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <map>

using namespace vkr;

namespace {

// SetUp points QSettings at the fixture's own directory before load() builds a Settings object,
// and the directory lives as long as the test. What a test stores therefore stays until it ends.
class HTMLStylesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir_.path()));
    }
    // Stores the given keys and reads the page styles back. Keys from an earlier load() in the
    // same test remain unless they are overwritten, so a later call sees both.
    HTMLStyleSet load(const std::map<QString, QString>& stored)
    {
        Settings s(QStringLiteral("Brevix"));
        for (const auto& [k, v] : stored)
            s.setValue(QStringLiteral("HTML"), k, v);
        return LoadHTMLStyles(s);
    }
    vkrtest::TempDir dir_;
};

const HTMLElementStyle Plain{"000000", "", "", "", ""};
const HTMLElementStyle Bold{"000000", "<b>", "</b>", "", ""};

// Compares all five strings, but as it only returns a bool, a failing check does not tell which
// one differed.
bool same(const HTMLElementStyle& a, const HTMLElementStyle& b)
{
    return a.Color == b.Color && a.BoldOpen == b.BoldOpen && a.BoldClose == b.BoldClose
           && a.ItalicOpen == b.ItalicOpen && a.ItalicClose == b.ItalicClose;
}

} // namespace

TEST_F(HTMLStylesTest, NothingStoredIsWhiteWithBoldHeadingsAndLabels)
{
    const HTMLStyleSet s = load({});
    EXPECT_EQ(s.BackColor, "FFFFFF");
    EXPECT_TRUE(same(s.Head, Bold));
    EXPECT_TRUE(same(s.Label, Bold));
    for (const HTMLElementStyle* e : {&s.Home, &s.Vis, &s.Line, &s.Detail})
        EXPECT_TRUE(same(*e, Plain));
}

TEST_F(HTMLStylesTest, StoredForms)
{
    // A readable colour decides whether the flags count. Head has 255, so its stored "False"
    // replaces the default bold; Label has -1, which counts as no colour, so its "False" is
    // ignored and it stays bold. Line shows that "tRUE" and "-1" both turn a flag on.
    const HTMLStyleSet s = load({{"HeadColor", " 255"}, {"HeadBold", "False"}, {"HeadItalic", "True"},
                                 {"HomeColor", "65280"}, // bold and italic missing: neither
                                 {"VisBold", "False"},   // no colour: all defaults stay
                                 {"LabelColor", "-1"},   {"LabelBold", "False"},
                                 {"LineColor", "16711680"}, {"LineBold", "tRUE"}, {"LineItalic", "-1"},
                                 {"DetailColor", "red"}, {"DetailBold", "True"},
                                 {"BackColor", " 12632256"}});
    EXPECT_TRUE(same(s.Head, {"FF0000", "", "", "<i>", "</i>"}));
    EXPECT_TRUE(same(s.Home, {"00FF00", "", "", "", ""}));
    EXPECT_TRUE(same(s.Vis, Plain));
    EXPECT_TRUE(same(s.Label, Bold));
    EXPECT_TRUE(same(s.Line, {"0000FF", "<b>", "</b>", "<i>", "</i>"}));
    EXPECT_TRUE(same(s.Detail, Plain));
    EXPECT_EQ(s.BackColor, "C0C0C0");
    // This load still finds the element keys stored above; only BackColor is replaced.
    EXPECT_EQ(load({{"BackColor", " 16777215"}}).BackColor, "FFFFFF");
    EXPECT_EQ(load({{"BackColor", "blue"}}).BackColor, "FFFFFF");
}

TEST_F(HTMLStylesTest, GetHTMLStyleReadsFlagsOnlyWithAColour)
{
    Settings s(QStringLiteral("Brevix"));
    s.setValue("HTML", "HeadBold", "True");
    // A colour of -1 is how the result says that none is stored, and the flag reads as false
    // although "True" is there.
    EXPECT_EQ(GetHTMLStyle(s, "Head").color, -1);
    EXPECT_FALSE(GetHTMLStyle(s, "Head").bold);
    s.setValue("HTML", "HeadColor", "12.5"); // rounded, halves to even
    EXPECT_EQ(GetHTMLStyle(s, "Head").color, 12);
    EXPECT_TRUE(GetHTMLStyle(s, "Head").bold);
}

// A stored colour is a number only when all of it reads as one: a tab
// before it or an exponent in it keeps the defaults, as any other text does,
// instead of giving the colour its first digits (or none) would read as.
TEST_F(HTMLStylesTest, AColourThatDoesNotReadWholeKeepsTheDefaults)
{
    for (const char* stored : {"\t255", "1e3", "255\t", "255 ", "16711680 x"}) {
        SCOPED_TRACE(stored);
        // Head is bold by default and Detail is not, so the pair tells kept defaults from a colour
        // that was accepted: "255 " read as 255 would turn Head red and, with no HeadBold stored,
        // drop its bold.
        const HTMLStyleSet s = load({{"HeadColor", stored}, {"DetailColor", stored}, {"BackColor", stored}});
        EXPECT_TRUE(same(s.Head, Bold));
        EXPECT_TRUE(same(s.Detail, Plain));
        EXPECT_EQ(s.BackColor, "FFFFFF");
    }
}

TEST(HTMLColors, ColorToHTMLAndSplitRGB)
{
    struct Case {
        std::int32_t color;
        const char* html;
        RGBParts parts;
    };
    // 0x123456 has three different bytes, so a wrong byte order shows: the low byte 0x56 is red
    // and comes first. For -1 every byte is 255, which gives white.
    for (const Case& c : {Case{16711680, "0000FF", {0, 0, 255}}, Case{65280, "00FF00", {0, 255, 0}},
                          Case{0, "000000", {0, 0, 0}}, Case{255, "FF0000", {255, 0, 0}},
                          Case{0x123456, "563412", {0x56, 0x34, 0x12}}, Case{-1, "FFFFFF", {255, 255, 255}}}) {
        EXPECT_EQ(ColorToHTML(c.color), c.html) << c.color;
        const RGBParts p = SplitRGB(c.color);
        EXPECT_EQ(p.red, c.parts.red);
        EXPECT_EQ(p.green, c.parts.green);
        EXPECT_EQ(p.blue, c.parts.blue);
    }
}

TEST(HTMLColors, FormatHTMLText)
{
    // Bold is outermost, then italic, then the font tag, and they close in reverse order.
    EXPECT_EQ(FormatHTMLText("x", {"FF0000", "<b>", "</b>", "<i>", "</i>"}),
              "<b><i><font color=\"FF0000\">x</font></i></b>");
    // The text goes in as it is, with its <br> tags intact, so record text must be escaped before
    // it gets here.
    EXPECT_EQ(FormatHTMLText("0<br>0<br>", Plain), "<font color=\"000000\">0<br>0<br></font>");
}
