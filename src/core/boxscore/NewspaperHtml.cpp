// The newspaper summary as an HTML page, and the web user control that
// wraps the same page. No line breaking: the browser flows the text.
#include "boxscore/NewspaperMarkup.h"

#include "boxscore/BoxText.h"
#include "boxscore/NewspaperWalk.h"
#include "common/NumberText.h"

#include <algorithm>
#include <initializer_list>

namespace vkr {
namespace {

constexpr const char* CrLf = "\r\n";

bool isMarkup(char c) { return c == '&' || c == '<' || c == '>'; }

// Runs of plain text are appended whole; only the three markup characters
// are replaced.
void appendEscaped(std::string& out, std::string_view t)
{
    // Each pass copies the plain run before the next special character and then its replacement.
    // For "A<B" that is "A", the replacement, then "B", where the inner scan reaches the end and
    // the loop stops. Empty text appends nothing.
    for (std::size_t at = 0; at < t.size();) {
        std::size_t special = at;
        while (special < t.size() && !isMarkup(t[special]))
            ++special;
        out += t.substr(at, special - at);
        if (special == t.size())
            break;
        switch (t[special]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        default: out += "&gt;"; break;
        }
        at = special + 1;
    }
}

std::string escapeHtml(std::string_view t)
{
    std::string out;
    out.reserve(t.size());
    appendEscaped(out, t);
    return out;
}

// What appendHTMLText writes before and after a text in one style.
struct Tags {
    // Views only: the buffer they point into must stay alive and unchanged as long as they are
    // used.
    std::string_view open, close;
};

// Builds the page by appending to text as WalkNewspaper calls the overrides, so the order of the
// calls is the order of the page. begin has to come first: it sets the facts pointer, the escaped
// team names and the option flags that later calls use. Detail has no prepared tags, since begin
// leaves its look open for unstyled text.
class HtmlWriter final : public NewspaperWriter {
public:
    // head: what comes before the page in the same text (a web control's
    // declaration), so the page is never copied behind it.
    HtmlWriter(const HTMLStyleSet& styles, std::string_view head) : s_(styles)
    {
        text.reserve(12 * 1024);
        text += head;
        // Each style's tags put together once per page, in one buffer: a
        // page writes some forty styled texts.
        const HTMLElementStyle* all[] = {&s_.Head, &s_.Label, &s_.Home, &s_.Vis, &s_.Line};
        // Offsets are noted first because tagText_ can reallocate while it grows, which would
        // leave earlier views dangling. Style i opens at at[2i], closes from at[2i+1] and ends at
        // at[2i+2]. A bold black Head, with 24 characters of opening and 11 of closing tags, gives
        // 0, 24, 35.
        std::size_t at[std::size(all) * 2 + 1] = {};
        for (std::size_t i = 0; i < std::size(all); ++i) {
            appendHTMLOpen(tagText_, *all[i]);
            at[2 * i + 1] = tagText_.size();
            appendHTMLClose(tagText_, *all[i]);
            at[2 * i + 2] = tagText_.size();
        }
        // tagText_ is complete from here on and must not change again. A copied writer would have
        // views into the buffer of the writer it came from.
        const std::string_view tags = tagText_;
        Tags* looks[] = {&head_, &label_, &home_, &vis_, &line_};
        for (std::size_t i = 0; i < std::size(all); ++i) {
            looks[i]->open = tags.substr(at[2 * i], at[2 * i + 1] - at[2 * i]);
            looks[i]->close = tags.substr(at[2 * i + 1], at[2 * i + 2] - at[2 * i + 1]);
        }
    }
    std::string text;

    std::string recordText(std::string_view t) const override { return escapeHtml(t); }

    void begin(const NewspaperFacts& facts, const BoxScoreOptions& options) override
    {
        // Only the address is kept, so facts must live until the last call that reads it, such as
        // teamTotals. The names are escaped once here because several sections repeat them.
        f_ = &facts;
        visName_ = escapeHtml(facts.visName);
        homeName_ = escapeHtml(facts.homeName);
        oneGoalPerLine_ = options.oneGoalPerLine;
        expanded_ = options.expandedStats;
        line("<HTML>");
        line("<!Created by Brevix>");
        pieces({"<title>"});
        appendEscaped(text, facts.titleCaption);
        line("</title>");
        pieces({"<body bgcolor=\"", s_.BackColor, "\">\r\n"});
        // The page font and the Detail emphasis stay open to the end of the
        // page: every text not styled otherwise takes the Detail look.
        pieces({"<font color=\"", s_.Detail.Color, "\">\r\n"});
        pieces({s_.Detail.BoldOpen, s_.Detail.ItalicOpen, "<center>\r\n"});
        styledLine("GAME SUMMARY", head_);
        styledLine(escapeHtml(facts.caption), label_);
        line("</center>");
        line("<p>");
    }

    void lineScore(const ScoreTable& t) override
    {
        // From five periods on the columns are halved in width, making room for the additional
        // ones beside the names.
        const std::string cell = std::string("<td width=\"") + (f_->periods < 5 ? "10%" : "5%") + "\" align=right>";
        table(t, cell);
    }

    void periodHeading(std::string_view heading) override
    {
        styledLine(heading, head_);
        styled("Scoring: ", label_);
    }

    void goal(int k, bool firstOfPeriod, bool home, std::string_view rest) override
    {
        // A goal writes the separator that ends the one before it, as it can't know whether
        // another follows; goalsEnd puts the full stop after the last. With one goal per line, the
        // break comes before each goal, the first included.
        if (!firstOfPeriod)
            text += ';';
        if (oneGoalPerLine_)
            text += "<br>";
        text += CrLf;
        // Clearing keeps the string's capacity, so it can be reused from goal to goal.
        std::string& number = scratch_;
        number.clear();
        if (k >= 0)
            appendNumber(number, k);
        else
            number = formatPicture(k, "#0");
        styled(number, label_);
        text += ", ";
        styled(home ? homeName_ : visName_, home ? home_ : vis_);
        text += ", ";
        text += rest;
    }

    void goalsEnd(bool anyGoal) override
    {
        // With goals this closes the last entry; without any it completes the "Scoring: " label
        // that periodHeading left open.
        text += anyGoal ? ". " : " None. ";
        if (oneGoalPerLine_)
            text += "<br>";
        text += CrLf;
    }

    void penaltiesStart() override
    {
        styled("Penalties: ", label_);
        text += CrLf;
    }

    void penalty(bool firstOfPeriod, std::string_view entry) override
    {
        // Same scheme as goal: the separator goes before each entry but the first, and
        // penaltiesEnd supplies the closing stop.
        if (!firstOfPeriod)
            text += "; ";
        text += entry;
    }

    void penaltiesEnd(bool anyPenalty) override
    {
        line(anyPenalty ? "." : "None.");
        line("<p>");
    }

    void shots(const ScoreTable& t) override
    {
        styledLine("Shots on goal", head_);
        table(t, "<td width=\"10%\" align=right>");
    }

    void powerPlays(std::string_view figures) override
    {
        styled("Power play conversions: ", label_);
        text += figures;
        // The extra break belongs to expanded statistics; otherwise the empty line call still adds
        // the line end.
        line(expanded_ ? "<br>" : "");
    }

    void goalies(std::string_view visEntries, std::string_view homeEntries) override
    {
        styled("Goalies: ", label_);
        styled(visName_, vis_);
        pieces({", ", visEntries, ". "});
        styled(homeName_, home_);
        pieces({", ", homeEntries, ". \r\n"});
        line("<p>");
    }

    void teamTotals(const TeamTotals& t) override
    {
        line("<table width=\"40%\">");
        line("<tr>");
        line("<td>");
        // Labels fill one cell and sums the next, matched only by position. The sums in t must
        // therefore come as faceoffs, corners, hits.
        for (const char* label : {"Faceoffs:", "Corners Won:", "Hits Thrown:"})
            line(FormatHTMLText(label, s_.Label) + "<br>");
        line("</td>");
        line("<td>");
        const std::string vis = escapeHtml(f_->visCode), home = escapeHtml(f_->homeCode);
        for (const SideSum& sum : t) {
            line(FormatHTMLText(vis + " " + RightAlign(sum.vis, 2) + ", " + home + " "
                                    + RightAlign(sum.home, 2) + ".",
                                s_.Detail)
                 + "<br>");
        }
        line("</td>");
        line("</tr>");
        line("</table>");
    }

    void end() override { line("</body></html>"); }

private:
    void line(std::string_view l)
    {
        text += l;
        text += CrLf;
    }
    void pieces(std::initializer_list<std::string_view> all)
    {
        for (std::string_view piece : all)
            text += piece;
    }
    // Styled text, straight into the page.
    void styled(std::string_view t, const Tags& tags)
    {
        text += tags.open;
        text += t;
        text += tags.close;
    }
    // Styled text, "<br>" and a line end.
    void styledLine(std::string_view t, const Tags& tags)
    {
        styled(t, tags);
        text += "<br>";
        text += CrLf;
    }

    // The line-score and shots tables: names, a cell per column, the dashes
    // and the totals.
    void table(const ScoreTable& t, const std::string& cell)
    {
        // A single table row holds everything: each cell stacks the visitors' entry over the home
        // entry with a break, so figures line up with the two names in the first cell.
        line("<table border=0 width=\"50%\">");
        line("<tr>");
        line("<td width=\"40%\">");
        styledLine(visName_, vis_);
        styledLine(homeName_, home_);
        line("</td>");
        std::string figures;
        auto column = [&](std::string_view shown) {
            line(cell);
            styled(shown, line_);
            text += CrLf;
            line("</td>");
        };
        // The returned view points into figures and lasts until the next call, so column has to
        // write it out at once, as both uses below do. For 2 and 1 it holds " 2", a break, " 1"
        // and a break.
        auto both = [&](std::int16_t v, std::int16_t h) -> std::string_view {
            figures.clear();
            appendWithLeadingBlank(figures, v);
            figures += "<br>";
            appendWithLeadingBlank(figures, h);
            figures += "<br>";
            return figures;
        };
        // A filler column shows 0 for both sides and its stored figures are not looked at. Both
        // branches are views, so no temporary string is created.
        for (const ScoreColumn& c : t.columns)
            column(c.filler ? std::string_view("0<br>0<br>") : both(c.vis, c.home));
        column("-<br>-<br>");
        column(both(t.visTotal, t.homeTotal));
        line("</tr>");
        line("</table>");
        line("<p>");
    }

    // Held by reference: the styles must outlive the writer, because begin and teamTotals still
    // read them after construction.
    const HTMLStyleSet& s_;
    std::string tagText_;
    Tags head_, label_, home_, vis_, line_; // views into tagText_
    const NewspaperFacts* f_ = nullptr;
    std::string scratch_; // a goal's number
    std::string visName_, homeName_;
    bool oneGoalPerLine_ = false;
    bool expanded_ = false;
};

BuiltBoxScore buildPage(const GameRecord& game, const BoxScoreOptions& options, const HTMLStyleSet& styles,
                        std::string_view head)
{
    HtmlWriter w(styles, head);
    // The walk must finish before text is moved out below, since it is what fills the page; its
    // return value becomes the second member of the result.
    std::string matchup = WalkNewspaper(game, options, w);
    return {std::move(w.text), std::move(matchup)};
}

} // namespace

BuiltBoxScore CreateNewspaperSummaryHTML(const GameRecord& game, const BoxScoreOptions& options,
                                         const HTMLStyleSet& styles)
{
    return buildPage(game, options, styles, {});
}

BuiltBoxScore CreateNewspaperSummaryASCX(const GameRecord& game, const BoxScoreOptions& options,
                                         const HTMLStyleSet& styles, std::string_view className)
{
    // The declaration is passed as a view, and the writer copies it into the page during
    // construction, ahead of anything begin writes. From there the control's content is built
    // exactly like the plain page.
    const std::string head = "<%@ Control Language=\"VB\" ClassName=\"" + std::string(className) + "\" %>" + CrLf
                             + "<script runat=\"server\">" + CrLf + "</script>" + CrLf;
    return buildPage(game, options, styles, head);
}

} // namespace vkr
