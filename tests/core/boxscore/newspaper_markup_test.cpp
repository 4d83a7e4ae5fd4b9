// The newspaper page and web user control: a golden page for a game whose
// record text holds markup characters, the web control around the same page,
// and the five-period table widths.
#include "NewspaperGame.h"

#include "boxscore/NewspaperMarkup.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace vkr;
using vkrtest::NewspaperGame;

namespace {

// Ends every line with CR LF, the last one included, so pieces built with it can be joined without
// adding breaks.
std::string lines(std::initializer_list<std::string> ls)
{
    std::string out;
    for (const std::string& l : ls)
        out += l + "\r\n";
    return out;
}

// Record text with markup characters in the caption (and behind its NUL),
// the visiting city and a player's name.
NewspaperGame markupGame()
{
    NewspaperGame n;
    // The length 20 is given because a plain literal would end at the NUL; with it, the five
    // characters behind the NUL reach the caption too.
    n.g.setCaption(std::string("Game 5 A&B <x>\0 tail", 20));
    n.team(false, "A&B <x>", "Bears", "K&D", "1", "3");
    n.player(false, 0, "A&B <x>", "C");
    // Only the first goal and the first penalty count, which is why the golden page has "None" in
    // the second and third periods. The line score is unaffected and still shows 2 to 2, as it
    // does not come from the events.
    n.g.setNumGoals(1);
    n.g.setNumPenalties(1);
    return n;
}

// Gives Head, Home and Detail colours of their own so that a style used in the wrong place changes
// the page. Vis and Line keep the struct's defaults, which appear as plain "000000".
HTMLStyleSet styled()
{
    HTMLStyleSet s;
    s.BackColor = "C0C0C0";
    s.Head = {"0000FF", "<b>", "</b>", "", ""};
    s.Label = {"000000", "<b>", "</b>", "", ""};
    s.Home = {"FF0000", "", "", "<i>", "</i>"};
    s.Detail = {"333333", "<b>", "</b>", "", ""};
    return s;
}

const std::string Td = "<td width=\"10%\" align=right>";

// One table column: the figures hold the visitors' value and the home team's value, each followed
// by <br>, inside a single font tag.
std::string cell(const std::string& color, const std::string& figures)
{
    return Td + "\r\n<font color=\"" + color + "\">" + figures + "</font>\r\n</td>\r\n";
}

} // namespace

TEST(NewspaperMarkup, GoldenPageEscapesRecordText)
{
    const NewspaperGame n = markupGame();
    const BuiltBoxScore b = CreateNewspaperSummaryHTML(n.g, {}, styled());
    // The name column is the same in the goal and the shot table, so it is built once. The
    // visiting city is in the Vis style and the home city in the Home style, red and italic.
    const std::string names = lines({"<table border=0 width=\"50%\">", "<tr>", "<td width=\"40%\">",
                                     "<font color=\"000000\">A&amp;B &lt;x&gt;</font><br>",
                                     "<i><font color=\"FF0000\">Baffin Bay</font></i><br>", "</td>"});
    const std::string tableEnd = lines({"</tr>", "</table>", "<p>"});
    const std::string scoring = "<b><font color=\"000000\">Scoring: </font></b>";
    const std::string penalties = "<b><font color=\"000000\">Penalties: </font></b>";
    // The title drops the NUL but keeps " tail" behind it, whereas the heading in the page stops
    // at the NUL. City, player name and the "K&D" abbreviation are each escaped where they are
    // printed.
    EXPECT_EQ(b.text,
              lines({"<HTML>", "<!Created by Brevix>", "<title>Game 5 A&amp;B &lt;x&gt; tail</title>",
                     "<body bgcolor=\"C0C0C0\">", "<font color=\"333333\">", "<b><center>",
                     "<b><font color=\"0000FF\">GAME SUMMARY</font></b><br>",
                     "<b><font color=\"000000\">Game 5 A&amp;B &lt;x&gt;</font></b><br>", "</center>", "<p>"})
                  + names + cell("000000", " 1<br> 1<br>") + cell("000000", " 0<br> 1<br>")
                  + cell("000000", " 1<br> 0<br>") + cell("000000", "-<br>-<br>") + cell("000000", " 2<br> 2<br>")
                  + tableEnd
                  + lines({"<b><font color=\"0000FF\">First Period</font></b><br>", scoring,
                           "<b><font color=\"000000\">1</font></b>, <font color=\"000000\">A&amp;B &lt;x&gt;</font>, "
                           "A&amp;B &lt;x&gt; 24 (pp) (B. Bravo, C. Charlie), 1:41. ",
                           penalties, "E. Echo, BAF, 8:58.", "<p>",
                           "<b><font color=\"0000FF\">Second Period</font></b><br>", scoring + " None. ", penalties,
                           "None.", "<p>", "<b><font color=\"0000FF\">Third Period</font></b><br>",
                           scoring + " None. ", penalties, "None.", "<p>",
                           "<b><font color=\"0000FF\">Shots on goal</font></b><br>"})
                  + names + cell("000000", " 12<br> 11<br>") + cell("000000", " 9<br> 10<br>")
                  + cell("000000", " 8<br> 11<br>") + cell("000000", "-<br>-<br>") + cell("000000", " 29<br> 32<br>")
                  + tableEnd
                  + lines({"<b><font color=\"000000\">Power play conversions: </font></b>K&amp;D - 1 of 3, BAF - 0 of "
                           "2. ",
                           "<b><font color=\"000000\">Goalies: </font></b><font color=\"000000\">A&amp;B "
                           "&lt;x&gt;</font>, H. Hotel (1 shot-1 save); F. Foxtrot 10-5-2 (29-28). <i><font "
                           "color=\"FF0000\">Baffin Bay</font></i>, G. Golf 7-8-1 (32-30). ",
                           "<p>", "</body></html>"}));
    EXPECT_EQ(b.matchup, "K&D@BAF"); // the file name's business, not markup
}

TEST(NewspaperMarkup, OptionsInThePage)
{
    NewspaperGame n;
    n.g.setNumPenalties(0);
    BoxScoreOptions o;
    o.oneGoalPerLine = true;
    o.expandedStats = true;
    const std::string t = CreateNewspaperSummaryHTML(n.g, o, {}).text;
    const std::string k2 = "<b><font color=\"000000\">2</font></b>";
    // With one goal per line, a break follows the "Scoring:" label, a semicolon and a break stand
    // between goals, and a full stop, a blank and a break end the last one.
    EXPECT_NE(t.find("Scoring: </font></b><br>\r\n<b><font color=\"000000\">1</font></b>"), std::string::npos);
    EXPECT_NE(t.find("1:41;<br>\r\n" + k2), std::string::npos);
    EXPECT_NE(t.find("7:49. <br>\r\n"), std::string::npos);
    // The expanded statistics also put a break between the power play figures and the goalies.
    EXPECT_NE(t.find("BAF - 0 of 2. <br>\r\n"), std::string::npos);
    // The labels fill the first cell and the figures the second. Each figure is padded to two
    // places, so a zero reads "KOD  0".
    EXPECT_NE(t.find(lines({"<table width=\"40%\">", "<tr>", "<td>", "<b><font color=\"000000\">Faceoffs:</font></b><br>",
                            "<b><font color=\"000000\">Corners Won:</font></b><br>",
                            "<b><font color=\"000000\">Hits Thrown:</font></b><br>", "</td>", "<td>",
                            "<font color=\"000000\">KOD  0, BAF  0.</font><br>"})),
              std::string::npos);
    // The last 26 characters are "</table>" and "</body></html>" with their line breaks, 10 and
    // 16, so nothing may stand between the statistics table and the end of the page.
    EXPECT_EQ(t.substr(t.size() - 26), "</table>\r\n</body></html>\r\n");
}

TEST(NewspaperMarkup, FivePeriodsNarrowTheLineScoreOnly)
{
    NewspaperGame n;
    // 6000 seconds are five periods of 1200. The index in the next call counts from zero, so 4 is
    // the fifth period.
    n.length(6000);
    n.period(4, 1, 0, 3, 2);
    const std::string t = CreateNewspaperSummaryHTML(n.g, {}, {}).text;
    // Counts occurrences by searching again one character after each hit.
    auto count = [&](const std::string& s) {
        int c = 0;
        for (auto p = t.find(s); p != std::string::npos; p = t.find(s, p + 1))
            ++c;
        return c;
    };
    EXPECT_EQ(count("<td width=\"5%\" align=right>"), 7);  // five periods, dashes, totals
    EXPECT_EQ(count("<td width=\"10%\" align=right>"), 6); // four shot columns, dashes, totals
    // The scoreless fourth period. Its figures have no leading blank, unlike the first three
    // columns in the golden page, where a zero is " 0".
    EXPECT_NE(t.find("<td width=\"5%\" align=right>\r\n<font color=\"000000\">0<br>0<br></font>"), std::string::npos);
    EXPECT_NE(t.find("Second Overtime"), std::string::npos);
}

TEST(NewspaperMarkup, WebControlIsTheClassLinesAndThePage)
{
    // The expected text is built from the HTML page itself, so this test only pins the three lines
    // in front and needs no change when the page's layout does.
    const NewspaperGame n = markupGame();
    const std::string page = CreateNewspaperSummaryHTML(n.g, {}, styled()).text;
    const BuiltBoxScore b = CreateNewspaperSummaryASCX(n.g, {}, styled(), "TERO_12_005");
    EXPECT_EQ(b.text, lines({"<%@ Control Language=\"VB\" ClassName=\"TERO_12_005\" %>", "<script runat=\"server\">",
                             "</script>"})
                          + page);
    EXPECT_EQ(b.matchup, "K&D@BAF");
}
