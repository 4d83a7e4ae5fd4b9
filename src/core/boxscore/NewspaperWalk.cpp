#include "boxscore/NewspaperWalk.h"

#include "boxscore/BoxFigures.h"
#include "boxscore/BoxText.h"
#include "boxscore/PenaltyOrder.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>

namespace vkr {
namespace {

// The time of an event: minutes without leading zeros (none at all under a
// minute), then seconds of two digits: 465 is "7:45", 45 is ":45".
void appendEventTime(std::string& out, std::int16_t seconds)
{
    if (seconds < 0) { // a damaged record: the pictures' own way with signs
        out += formatPicture(seconds / 60, "#");
        out += ':';
        out += formatPicture(seconds % 60, "00");
        return;
    }
    if (seconds >= 60)
        appendNumber(out, seconds / 60);
    const int s = seconds % 60;
    const char digits[3] = {':', static_cast<char>('0' + s / 10), static_cast<char>('0' + s % 10)};
    out.append(digits, 3);
}

// A stored text number appended as a whole number, written plain.
void appendPlainNumber(std::string& out, std::string_view text) { appendNumber(out, PlainStatNumber(text)); }

const char* periodHeading(int p, int periods)
{
    static constexpr const char* Later[] = {"Second Overtime", "Third Overtime", "Fourth Overtime",
                                            "Fifth Overtime",  "Sixth Overtime", "Seventh Overtime"};
    switch (p) {
    case 1: return "First Period";
    case 2: return "Second Period";
    case 3: return "Third Period";
    case 4: return periods == 4 ? "Overtime" : "First Overtime";
    default: return Later[std::min(p, 10) - 5];
    }
}

std::string displayName(std::string_view field) { return FormatPlayerName(NameText(field), NameAsStored); }

// The penalty kinds' minutes of one entry, summed over merged events.
struct PenaltyMinutes {
    long long pim = 0, minors = 0, majors = 0, misconducts = 0, match = 0, gameMisconducts = 0, gross = 0;
    void add(const PenaltyEventBlock& e)
    {
        pim += e.PIM();
        minors += e.Minors();
        majors += e.Majors();
        misconducts += e.Misconducts();
        match += e.Match();
        gameMisconducts += e.GameMisconducts();
        gross += e.GrossMisconducts();
    }
};

// "minor-major", "double minor", ... appended to d; nothing for a lone minor.
void appendPenaltyDescription(std::string& d, const PenaltyMinutes& m)
{
    struct Kind {
        long long value;
        const char* single; // the word for the kind's usual minutes
        long long singleValue;
        const char* twice;
        long long twiceValue;
    };
    const Kind kinds[] = {
        {m.majors, "major", 5, "double major", 10},
        {m.misconducts, "misconduct", 10, "double misconduct", 20},
        {m.gross, "gross misconduct", 10, "double gross misconduct", 20},
        {m.match, "match", 10, "double match", 20},
    };
    long long running = m.minors;
    if (m.minors == 2 && m.pim > 2)
        d += "minor";
    else if (m.minors == 4)
        d += "double minor";
    else if (m.minors == 6)
        d += "triple minor";
    if (m.minors != 0 && running < m.pim)
        d += "-";
    for (const Kind& k : kinds) {
        if (k.value == k.singleValue)
            d += k.single;
        else if (k.value == k.twiceValue)
            d += k.twice;
        running += k.value;
        if (k.value != 0 && running < m.pim)
            d += "-";
    }
    if (m.gameMisconducts == 10)
        d += "game misconduct";
    else if (m.gameMisconducts == 20)
        d += "double game misconduct";
}

bool sameCallAtSameMoment(const PenaltyEventBlock& a, const PenaltyEventBlock& b)
{
    return a.Period() == b.Period() && a.Time() == b.Time() && a.Team() == b.Team() && a.Player() == b.Player();
}

class Walk {
public:
    Walk(const GameRecord& game, const BoxScoreOptions& options, NewspaperWriter& writer)
        : g_(game), o_(options), w_(writer), home_(game.HomeTeam()), vis_(game.VisitorTeam()), penalties_(game)
    {
    }

    std::string run()
    {
        readFacts();
        w_.begin(f_, o_);
        w_.lineScore(scoreTable(f_.periods, true));
        for (int p = 1; p <= f_.periods; ++p) {
            w_.periodHeading(periodHeading(p, f_.periods));
            goalsOf(p);
            // The penalties were put in order once, at the start: ordering
            // them before each period, as the listing reads, only ever
            // reorders by keys the merge leaves alone, so once is the same.
            w_.penaltiesStart();
            penaltiesOf(p);
        }
        w_.shots(scoreTable(std::min(f_.periods, 4), false));
        // Both built in the entry buffer, which already has its room.
        entry_.clear();
        appendPowerPlays(entry_);
        w_.powerPlays(entry_);
        entry_.clear();
        appendGoalies(entry_, false);
        const std::size_t homeAt = entry_.size();
        appendGoalies(entry_, true);
        const std::string_view both = entry_;
        w_.goalies(both.substr(0, homeAt), both.substr(homeAt));
        if (o_.expandedStats)
            w_.teamTotals(totals());
        w_.end();
        return GameMatchup(g_);
    }

private:
    void readFacts()
    {
        f_.titleCaption = RemoveNulls(g_.CaptionView()); // before the cut: text after a NUL stays in it
        f_.caption = CutCaption(g_);
        f_.visName = displayName(vis_.CityView());
        f_.homeName = displayName(home_.CityView());
        if (f_.visName == f_.homeName) {
            f_.visName = displayName(vis_.NicknameView());
            f_.homeName = displayName(home_.NicknameView());
        }
        f_.visCode = NameText(vis_.code3());
        f_.homeCode = NameText(home_.code3());
        visCodeShown_ = w_.recordText(f_.visCode);
        homeCodeShown_ = w_.recordText(f_.homeCode);
        const long long t = GameSeconds(g_);
        f_.periods = static_cast<int>((t - 1) / 1200 + 1);
    }

    // The line score and the shots in one table in turn, its columns' room
    // kept from the first to the second.
    const ScoreTable& scoreTable(int columns, bool goals)
    {
        ScoreTable& t = table_;
        t.columns.clear();
        for (int p = 1; p <= columns; ++p) {
            const PeriodStatBlock b = g_.Periods(std::min(p, 4));
            ScoreColumn c;
            c.filler = goals && p > 3 && p != columns;
            c.vis = goals ? b.VisitorGoals() : b.VisitorShots();
            c.home = goals ? b.HomeGoals() : b.HomeShots();
            t.columns.push_back(c);
        }
        t.visTotal = goals ? g_.VisitorGoals() : g_.VisitorShots();
        t.homeTotal = goals ? g_.HomeGoals() : g_.HomeShots();
        return t;
    }

    // A player of one side by slot, as the summaries name him, appended to
    // out; a slot outside the twenty lines has no name. Each name is made
    // once per game: a scorer or a penalised player comes up again and again.
    void appendPlayerName(std::string& out, bool home, int slot)
    {
        if (slot < 0 || slot >= GameSlots)
            return;
        const std::size_t i = static_cast<std::size_t>(slot + (home ? GameSlots : 0));
        if (!named_[i]) {
            std::string name = FormatPlayerName(trimmedView(lineText(home, slot, PlayerRecord::LastNameOffset,
                                                                     PlayerRecord::LastNameWidth)),
                                                NameAsStored);
            if (!name.empty() && name.front() == '@')
                name.erase(0, 1);
            names_[i] = w_.recordText(name);
            named_[i] = true;
        }
        out += names_[i];
    }

    void goalsOf(int p)
    {
        const int n = EventCount(g_.NumGoals());
        bool any = false;
        for (; goal_ <= n; ++goal_) {
            const GoalEventBlock e = g_.Goals(goal_);
            if (e.Period() != p)
                break;
            const bool home = e.home();
            std::string& rest = entry_;
            rest.clear();
            appendPlayerName(rest, home, e.Scorer());
            appendWithLeadingBlank(rest, e.GoalNumber());
            if (const int type = e.GoalType(); type >= 0 && type < 6)
                rest += GoalTypeSuffixes[type];
            if (e.Assist1() >= 0) {
                rest += " (";
                appendPlayerName(rest, home, e.Assist1());
                if (e.Assist2() >= 0) {
                    rest += ", ";
                    appendPlayerName(rest, home, e.Assist2());
                }
                rest += ")";
            }
            rest += ", ";
            appendEventTime(rest, e.Time());
            w_.goal(goal_, !any, home, rest);
            any = true;
        }
        w_.goalsEnd(any);
    }

    void penaltiesOf(int p)
    {
        const int n = penalties_.count();
        bool any = false;
        PenaltyMinutes carried;
        for (; penalty_ <= n; ++penalty_) {
            const PenaltyEventBlock& e = penalties_.at(penalty_);
            if (e.Period() != p)
                break;
            carried.add(e);
            // Calls on one player at one moment read as one entry: their
            // minutes go on to the next event, summed wide enough for any count.
            if (penalty_ < n && sameCallAtSameMoment(e, penalties_.at(penalty_ + 1)))
                continue;
            const bool home = e.home();
            std::string& entry = entry_;
            entry.clear();
            appendPlayerName(entry, home, e.Player());
            entry += ", ";
            entry += home ? homeCodeShown_ : visCodeShown_;
            entry += " (";
            const std::size_t described = entry.size();
            appendPenaltyDescription(entry, carried);
            if (entry.size() == described)
                entry.resize(described - 2); // a lone minor: no words
            else
                entry += ")";
            entry += ", ";
            appendEventTime(entry, e.Time());
            w_.penalty(!any, entry);
            any = true;
            carried = {};
        }
        w_.penaltiesEnd(any);
    }

    void appendPowerPlays(std::string& out) const
    {
        const TeamStatBlock v = vis_.ThirdStats(), h = home_.ThirdStats();
        auto side = [&](const std::string& code, const TeamStatBlock& stats) {
            out += code;
            out += " - ";
            appendPlainNumber(out, stats.PPGView());
            out += " of ";
            appendPlainNumber(out, stats.PPAView());
        };
        side(visCodeShown_, v);
        out += ", ";
        side(homeCodeShown_, h);
        out += ". ";
    }

    // Fields of one player line read where they lie: the walk reads a few
    // figures of all forty lines and copying whole lines would cost more.
    static std::size_t lineOffset(bool home, int slot)
    {
        return GameRecord::playerOffset(home ? GameRecord::HomePlayersOffset : GameRecord::VisitorPlayersOffset,
                                        slot);
    }
    std::int16_t lineI16(bool home, int slot, std::size_t field) const { return g_.i16(lineOffset(home, slot) + field); }
    std::uint8_t lineU8(bool home, int slot, std::size_t field) const { return g_.u8(lineOffset(home, slot) + field); }
    std::string_view lineText(bool home, int slot, std::size_t field, std::size_t width) const
    {
        return g_.textView(lineOffset(home, slot) + GamePlayerBlock::PlayerOffset + field, width);
    }

    bool isGoalie(bool home, int slot) const
    {
        const char pos = g_.textView(lineOffset(home, slot) + PlayerRecord::PositionOffset, 1)[0];
        return (pos == 'G' && lineI16(home, slot, GamePlayerBlock::MinsOffset) > 0)
               || lineI16(home, slot, GamePlayerBlock::SavesOffset) > 0
               || lineI16(home, slot, GamePlayerBlock::GoalsAgainstOffset) > 0;
    }

    // The goalie entries of one side; only the first visiting goalie spells
    // out "shots" and "saves".
    void appendGoalies(std::string& out, bool home)
    {
        using B = GamePlayerBlock;
        bool first = true;
        for (int slot = 0; slot < GameSlots; ++slot) {
            if (!isGoalie(home, slot))
                continue;
            if (!first)
                out += "; ";
            appendPlayerName(out, home, slot);
            if (lineU8(home, slot, B::WOffset) != 0 || lineU8(home, slot, B::LOffset) != 0
                || lineU8(home, slot, B::TOffset) != 0) {
                const std::size_t season = B::PlayerOffset + PlayerRecord::GameGoalieOffset;
                out += ' ';
                appendNumber(out, lineU8(home, slot, season + GoalieStatBlock::WOffset));
                out += '-';
                appendNumber(out, lineU8(home, slot, season + GoalieStatBlock::LOffset));
                out += '-';
                appendNumber(out, lineU8(home, slot, season + GoalieStatBlock::TOffset));
            }
            const long long saves = lineI16(home, slot, B::SavesOffset);
            const long long faced = saves + lineI16(home, slot, B::GoalsAgainstOffset);
            const bool words = first && !home;
            out += " (";
            appendNumber(out, faced);
            if (words)
                out += faced == 1 ? " shot" : " shots";
            out += '-';
            appendNumber(out, saves);
            out += !words ? ")" : saves == 1 ? " save)" : " saves)";
            first = false;
        }
    }

    TeamTotals totals() const
    {
        TeamTotals t;
        const std::size_t fields[3] = {GamePlayerBlock::FOWOffset, GamePlayerBlock::CornersWonOffset,
                                       GamePlayerBlock::HitsOffset};
        for (int slot = 0; slot < GameSlots; ++slot) {
            for (std::size_t i = 0; i < 3; ++i) {
                t[i].vis += lineI16(false, slot, fields[i]);
                t[i].home += lineI16(true, slot, fields[i]);
            }
        }
        return t;
    }

    const GameRecord& g_;
    const BoxScoreOptions& o_;
    NewspaperWriter& w_;
    TeamRecord home_, vis_;
    const CollatedPenalties penalties_; // the game's own events stay as they are
    NewspaperFacts f_;
    std::string visCodeShown_, homeCodeShown_; // the codes as the writer shows them
    // Player names as the writer shows them, visitors' slots first.
    std::array<std::string, 2 * GameSlots> names_;
    std::array<bool, 2 * GameSlots> named_{};
    std::string entry_; // the goal or penalty entry being built
    ScoreTable table_;
    int goal_ = 1;
    int penalty_ = 1;
};

} // namespace

std::string WalkNewspaper(const GameRecord& game, const BoxScoreOptions& options, NewspaperWriter& writer)
{
    return Walk(game, options, writer).run();
}

} // namespace vkr
