// The newspaper summary as plain text: running paragraphs broken into lines
// of at most 80 characters, CR LF line ends, a form feed at the end.
#include "boxscore/BoxText.h"
#include "boxscore/NewspaperWalk.h"

namespace vkr {
namespace {

constexpr const char* TextCrLf = "\r\n";

// Finished lines collect in text, while the paragraph still growing waits in para_ until enough
// has arrived to choose a break. The callbacks build on what earlier ones left in para_, so they
// must come in the order WalkNewspaper makes them.
class TextWriter final : public NewspaperWriter {
public:
    TextWriter()
    {
        text.reserve(4 * 1024);
        para_.reserve(512); // a period's paragraph, grown once rather than line by line
    }
    std::string text;

    std::string recordText(std::string_view t) const override { return std::string(t); }

    void begin(const NewspaperFacts& facts, const BoxScoreOptions& options) override
    {
        // Only the address is kept, so the facts must outlive every later callback; the walk holds
        // them as a member until its run is over.
        f_ = &facts;
        oneGoalPerLine_ = options.oneGoalPerLine;
        expanded_ = options.expandedStats;
        appendCentered(text, "GAME SUMMARY", 79);
        text += TextCrLf;
        appendCentered(text, facts.caption, 79);
        text += "\r\n\r\n";
    }

    void lineScore(const ScoreTable& t) override
    {
        auto side = [&](const std::string& name, bool home) {
            appendFit(text, name, 13);
            for (const ScoreColumn& c : t.columns) {
                // A filler takes three characters, as a figure of width two and its blank do, so
                // later columns stay aligned. Goals of 1, 0 and 2 give " 1  0  2  -  3" after the
                // name.
                if (c.filler) {
                    text += " 0 ";
                } else {
                    appendRight(text, home ? c.home : c.vis, 2);
                    text += ' ';
                }
            }
            text += " -";
            appendRight(text, home ? t.homeTotal : t.visTotal, 3);
            text += TextCrLf;
        };
        side(f_->visName, false);
        side(f_->homeName, true);
        text += TextCrLf;
    }

    void periodHeading(std::string_view heading) override
    {
        text += heading;
        text += TextCrLf;
        para_ = "Scoring:";
    }

    void goal(int k, bool firstOfPeriod, bool home, std::string_view rest) override
    {
        // The separator waits for the next goal, because only then is it known that the previous
        // one was not the period's last. With one goal per line it also closes that goal's line.
        if (!firstOfPeriod) {
            para_ += ";";
            if (oneGoalPerLine_)
                flushWithLineEnd();
        } else if (oneGoalPerLine_) {
            para_ += TextCrLf;
        }
        if (oneGoalPerLine_)
            appendRight(para_, k, 3);
        else
            appendWithLeadingBlank(para_, k);
        para_ += ", ";
        para_ += home ? f_->homeName : f_->visName;
        para_ += ", ";
        para_ += rest;
        breakParagraph();
    }

    void goalsEnd(bool anyGoal) override
    {
        // Without a flush the penalties continue in the same paragraph, as in "Scoring: None.
        // Penalties: None."
        para_ += anyGoal ? ". " : " None. ";
        if (oneGoalPerLine_)
            flushWithLineEnd();
    }

    void penaltiesStart() override { para_ += "Penalties: "; }

    void penalty(bool firstOfPeriod, std::string_view entry) override
    {
        if (!firstOfPeriod)
            para_ += "; ";
        para_ += entry;
        breakParagraph();
    }

    void penaltiesEnd(bool anyPenalty) override
    {
        para_ += anyPenalty ? "." : "None.";
        // One break is tried, not a loop: the last entry left at most 80 characters, and the
        // longest tail, ". ", "Penalties: " and "None.", brings that to 98.
        if (para_.size() > 80) {
            moveEightyChars(text, para_);
            text += TextCrLf;
        }
        text += para_;
        text += "\r\n\r\n";
        para_.clear();
    }

    void shots(const ScoreTable& t) override
    {
        text += std::string("Shots on goal") + TextCrLf;
        // No filler test is needed here, since the walk marks fillers only in the line score.
        auto side = [&](const std::string& name, bool home) {
            appendFit(text, name, 13);
            for (const ScoreColumn& c : t.columns) {
                appendRight(text, home ? c.home : c.vis, 2);
                text += ' ';
            }
            text += " - ";
            appendRight(text, home ? t.homeTotal : t.visTotal, 3);
            text += TextCrLf;
        };
        side(f_->visName, false);
        side(f_->homeName, true);
        text += TextCrLf;
    }

    void powerPlays(std::string_view figures) override
    {
        para_ = "Power play conversions: ";
        para_ += figures;
        // Expanded statistics give the power plays a line of their own; otherwise they stay in
        // para_ and the goalies run on behind them.
        if (expanded_) {
            text += para_;
            text += TextCrLf;
            para_.clear();
        }
    }

    void goalies(std::string_view visEntries, std::string_view homeEntries) override
    {
        for (std::string_view piece : {std::string_view("Goalies: "), std::string_view(f_->visName),
                                       std::string_view(", "), visEntries, std::string_view(". "),
                                       std::string_view(f_->homeName), std::string_view(", "), homeEntries,
                                       std::string_view(". ")})
            para_ += piece;
        breakParagraph();
    }

    void teamTotals(const TeamTotals& t) override
    {
        static constexpr const char* Labels[3] = {"Faceoffs:     ", "Corners Won:  ", "Hits Thrown:  "};
        // This ends the goalies' last line; the line end before each label then leaves one blank
        // line above the first. These rows are not passed through breakParagraph, which would
        // count them as one paragraph.
        para_ += TextCrLf;
        for (int i = 0; i < 3; ++i) {
            para_ += std::string(TextCrLf) + Labels[i] + f_->visCode + " " + RightAlign(t[i].vis, 2) + ", "
                     + f_->homeCode + " " + RightAlign(t[i].home, 2) + ".";
        }
    }

    void end() override
    {
        text += para_;
        text += "\r\n\f";
    }

private:
    // The 80 characters count over the whole paragraph, its line ends included.
    void breakParagraph()
    {
        // A paragraph of exactly 80 characters stays whole and pending. The loop is needed because
        // one long addition, such as the goalies of both sides, can fill several lines.
        while (para_.size() > 80) {
            moveEightyChars(text, para_);
            text += TextCrLf;
        }
    }

    void flushWithLineEnd()
    {
        para_ += TextCrLf;
        text += para_;
        // Emptying the paragraph starts the count of 80 afresh for the next goal or the penalties.
        para_.clear();
    }

    const NewspaperFacts* f_ = nullptr;
    bool oneGoalPerLine_ = false;
    bool expanded_ = false;
    std::string para_;
};

} // namespace

BuiltBoxScore CreateNewspaperSummary(const GameRecord& game, const BoxScoreOptions& options)
{
    TextWriter w;
    // The walk must finish before text is moved out, as end() adds the last paragraph and the form
    // feed.
    std::string matchup = WalkNewspaper(game, options, w);
    return {std::move(w.text), std::move(matchup)};
}

} // namespace vkr
