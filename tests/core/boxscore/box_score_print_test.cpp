/*
 * Prints game texts to a RecordingPrinter and checks the calls it gathered: the page, height and
 * font of the texts drawn, and the closing EndDoc. printGameText breaks pages at form feeds and at
 * the page's end and hands failures to a callback; printPreviewText takes the same kind of text
 * but keeps it on one page. The helper pages() sorts the recorded texts by page, so that a test
 * can compare a whole printout in one step.
 */
#include "RecordingPrinter.h"

#include "boxscore/BoxScorePrint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vkrtest::PrintCall;
using vkrtest::RecordingPrinter;

namespace {

// A printer whose new pages fail.
class NoNewPages : public RecordingPrinter {
public:
    void newPage() override { throw vkr::PrintError("The printer did not take the next page."); }
};

// Texts drawn on each page, from page 1.
std::vector<std::vector<std::string>> pages(const RecordingPrinter& p)
{
    // Sized by the printer's page count, not by the texts, so a page with nothing drawn on it
    // shows up as an empty list and fails the comparison.
    std::vector<std::vector<std::string>> out(static_cast<std::size_t>(p.pages));
    for (const PrintCall& c : p.calls)
        if (c.kind == PrintCall::Text)
            out[static_cast<std::size_t>(c.page - 1)].push_back(c.text);
    return out;
}

using Pages = std::vector<std::vector<std::string>>;

} // namespace

TEST(BoxScorePrint, GamePagesBreakAtFormFeeds)
{
    struct Case {
        const char* what;
        std::string text;
        Pages expected;
    };
    const std::vector<Case> cases = {
        {"summary: one page, no blank page for the closing form feed", "A\r\nB\r\n\f", {{"A", "B"}}},
        {"a form feed inside starts a page", "A\r\n\f\r\nC\r\n\f", {{"A"}, {"C"}}},
        {"text after the last form feed is printed", "A\r\n\fB\r\nC", {{"A"}, {"B", "C"}}},
        {"a text without a form feed is printed whole", "A\r\nB", {{"A", "B"}}},
    };
    for (const auto& c : cases) {
        RecordingPrinter p;
        std::vector<std::string> reported;
        EXPECT_TRUE(vkr::printGameText(p, c.text, [&](const std::string& s) { reported.push_back(s); })) << c.what;
        EXPECT_EQ(pages(p), c.expected) << c.what;
        EXPECT_TRUE(reported.empty()) << c.what;
        ASSERT_FALSE(p.calls.empty());
        EXPECT_EQ(p.calls.back().kind, PrintCall::EndDoc) << c.what;
        // Every printout begins with an empty line, in the bold fixed face 400 twips in.
        const PrintCall* a = p.find(c.expected[0][0]);
        EXPECT_EQ(a->y, p.textHeight("X")) << c.what;
        EXPECT_EQ(a->font.name, "Liberation Mono");
        EXPECT_EQ(a->font.size, 11);
        EXPECT_TRUE(a->font.bold);
        EXPECT_EQ(p.originLeft(), -400);
    }
}

TEST(BoxScorePrint, LongPartsRunOnToTheNextPage)
{
    RecordingPrinter p;
    // Lines that fit on one page at 253 units each; a part of a line left over does not count.
    const int perPage = static_cast<int>(p.page.printableHeight / (11 * 23));
    std::string text;
    // With the empty first line, page one has room for perPage - 1 of these texts. If perPage were
    // 50, L0 to L48 would go there and L49 to L54 run on.
    for (int i = 0; i < perPage + 5; ++i)
        text += "L" + std::to_string(i) + "\r\n";
    vkr::printGameText(p, text + "\f", [](const std::string&) {});
    const Pages got = pages(p);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].size() + 1, static_cast<std::size_t>(perPage)); // the empty first line takes one
    EXPECT_EQ(got[1].front(), "L" + std::to_string(perPage - 1));
    // A page begun by overflow starts at the very top, without the empty line.
    EXPECT_EQ(p.find(got[1].front())->y, 0);
}

TEST(BoxScorePrint, FailedPagesAreReportedAndPrintingGoesOn)
{
    NoNewPages p;
    std::vector<std::string> reported;
    EXPECT_FALSE(vkr::printGameText(p, "A\r\n\fB\r\n\fC\r\n\f", [&](const std::string& s) { reported.push_back(s); }));
    // Three parts need two page changes; the closing form feed asks for none.
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(p.calls.back().kind, PrintCall::EndDoc);
    EXPECT_EQ(vkr::boxScorePrintError(reported[0]),
              "An error occurred while trying to print the box score.\r\nThe printer did not take the next page. RC= 482");
}

TEST(BoxScorePrint, PreviewPrintsTheWholeTextOnOnePageRun)
{
    RecordingPrinter p;
    vkr::printPreviewText(p, "A\r\n\f\r\nB\r\n\f");
    EXPECT_EQ(pages(p), (Pages{{"A", "B"}}));
    EXPECT_EQ(p.calls.back().kind, PrintCall::EndDoc);
}
