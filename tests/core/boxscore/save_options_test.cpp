/*
 * Checks how save choices pass through a settings store and how remembered extensions decide the
 * one offered next. Each test gets its own fixture, which points native user-scope QSettings at a
 * temporary folder before the test body runs.
 */
#include "boxscore/SaveOptions.h"
#include "common/Settings.h"

#include "TempDir.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace vkr;

namespace {

class SaveOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QSettings::setPath has no effect on QSettings objects that already exist, so it has to
        // run before a test makes its Settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(tmp.path()));
    }
    vkrtest::TempDir tmp;
};

} // namespace

TEST_F(SaveOptionsTest, DefaultsStoredChoicesAndFormatAlwaysThree)
{
    Settings s("Brevix");
    SaveOptions o = SaveOptions::read(s);
    EXPECT_EQ(o.fileMode, 0);
    EXPECT_EQ(o.existing, 0);
    EXPECT_EQ(o.textExtension, "txt");
    EXPECT_EQ(o.htmlExtension, "htm");
    EXPECT_EQ(o.suffix, "");

    o.fileMode = 3;
    o.existing = 1;
    o.suffix = " _b ";
    // This 1 must not reach the store: write puts "3" under Format whatever the field holds.
    o.format = 1;
    o.write(s);
    EXPECT_EQ(s.value("SaveOptions", "Format"), "3");
    // The blanks are stored as typed and trimmed on reading, so " _b " comes back as "_b".
    EXPECT_EQ(s.value("SaveOptions", "DefaultSuffix"), " _b ");
    const SaveOptions back = SaveOptions::read(s);
    EXPECT_EQ(back.fileMode, 3);
    EXPECT_EQ(back.existing, 1);
    EXPECT_EQ(back.suffix, "_b");
    // A stored "3" gives the text extension whatever the kind.
    EXPECT_EQ(back.startExtension(true), "txt");

    // Values the program never writes read as the first choice.
    s.setValue("SaveOptions", "SaveFile", "7");
    s.setValue("SaveOptions", "ExistingFile", "abc");
    EXPECT_EQ(SaveOptions::read(s).fileMode, 0);
    EXPECT_EQ(SaveOptions::read(s).existing, 0);
}

TEST_F(SaveOptionsTest, ExtensionMemoryKeepsTextAndHtmlApart)
{
    SaveOptions o;
    o.format = HtmlFormat;
    EXPECT_EQ(o.startExtension(true), "htm");
    EXPECT_EQ(o.startExtension(false), "txt");
    o.format = WebControlFormat;
    EXPECT_EQ(o.startExtension(true), "ascx");

    o.rememberExtension(" html ", true, HtmlFormat);
    EXPECT_EQ(o.htmlExtension, "html");
    // An extension given for a web control is dropped: neither memory changes, and extensionFor
    // still answers "ascx".
    o.rememberExtension("asc", true, WebControlFormat);
    EXPECT_EQ(o.htmlExtension, "html");
    EXPECT_EQ(o.textExtension, "txt");
    // HTML chosen while the kind is not Newspaper: the text extension.
    o.rememberExtension("lst", false, HtmlFormat);
    EXPECT_EQ(o.textExtension, "lst");
    o.rememberExtension("doc", true, NoFormat);
    EXPECT_EQ(o.textExtension, "doc");
    EXPECT_EQ(o.extensionFor(TextFormat), "doc");
    EXPECT_EQ(o.extensionFor(HtmlFormat), "html");
    EXPECT_EQ(o.extensionFor(WebControlFormat), "ascx");
}
