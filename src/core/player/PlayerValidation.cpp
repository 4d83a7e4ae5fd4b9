/*
 * Checks the boxes in a fixed order and stops at the first failure: names, sums, averages, save
 * percentages, position ranks and last the game fatigue. The sum and average rules are table rows
 * walked by loops, so another rule of either kind is one more row. Apart from the colon that may
 * be added to the game fatigue, the form is changed only after all checks have passed, so a failed
 * run leaves the averages as typed.
 */
#include "PlayerValidation.h"

#include "PlayerFields.h"
#include "PlayerForm.h"
#include "common/MinSec.h"
#include "common/NumberText.h"
#include "common/PlayerRecord.h"
#include "common/TextRoutines.h"

#include <initializer_list>

namespace vkr {

namespace {

struct SumRule {
    std::initializer_list<const char*> sum;
    const char* limit;
    const char* message;
};

// Rows are tried from the top, so the earlier row picks the message when several fail. Equality
// passes: with txtRPPG 5 and txtRSHG 2, txtRGls 7 is accepted and 6 is not.
const SumRule SumRules[] = {
    {{"txtRPPG", "txtRSHG"}, "txtRGls", "Goals must be at least the sum of PPG + SHG"},
    {{"txtLPPG", "txtLSHG"}, "txtLGls", "Goals must be at least the sum of PPG + SHG"},
    {{"txtRGWG", "txtRGTG"}, "txtRGls", "Goals must be at least the sum of GWG + GTG"},
    {{"txtLGWG", "txtLGTG"}, "txtLGls", "Goals must be at least the sum of GWG + GTG"},
    {{"txtRGWG", "txtRGTG"}, "txtRGP", "Games played must be at least the sum of GWG + GTG"},
    {{"txtRW", "txtRL", "txtRT"}, "txtRGP", "Games played must be at least the sum of wins, losses and ties."},
    {{"txtLW", "txtLL", "txtLT"}, "txtLGP", "Games played must be at least the sum of wins, losses and ties."},
    {{"txtLGWG", "txtLGTG"}, "txtLGP", "Games played must be at least the sum of GWG + GTG"},
};

struct AverageRule {
    const char* box;
    const char* message;
    // Plays no part in the check; it sets the format of the text written back once everything has
    // passed.
    int decimals;
};
const AverageRule AverageRules[] = {
    {"txtRGAvg", "If GA Avg is filled in, it must be numeric.", 2},
    {"txtLGAvg", "If GA Avg is filled in, it must be numeric.", 2},
    {"txtRPct", "If save percentage is filled in, it must be numeric.", 3},
    {"txtLPct", "If save percentage is filled in, it must be numeric.", 3},
};

PlayerValidation fail(std::string message, std::string focus, int page, std::vector<std::string> rewritten = {})
{
    return {false, std::move(message), std::move(focus), page, 0, std::move(rewritten)};
}

// The rank rules; the message of the first that fails, empty when all pass.
std::string checkRanks(const Form& form)
{
    double rank[PlayerRecord::NumPositions];
    for (int i = 1; i <= PlayerRecord::NumPositions; ++i)
        rank[i - 1] = readNumber(form.text(controlName("txtPosRank", i)));
    int k = 1;
    // k climbs while exactly one position holds it and stops at the first number that none holds.
    // Ranks 1, 2 and 4 stop it at 3, and the last loop then finds 4 above it. Ranks 1, 3 and 3
    // report the missing 2, because the duplicate is never reached. A rank of 0 matches no k and
    // counts as unranked.
    for (; k <= PlayerRecord::NumPositions; ++k) {
        int count = 0;
        for (double r : rank)
            if (r == k && ++count == 2)
                return "You have duplicate positions ranked as #" + std::to_string(k) + ".";
        if (count == 0)
            break;
    }
    if (k == 1)
        return "You must assign the player a primary position.";
    for (double r : rank)
        if (r > k)
            return "Position rankings must run consecutively; you have no position ranked as #" + std::to_string(k)
                   + ".";
    return {};
}

} // namespace

PlayerValidation ValidatePlayer(Form& form)
{
    const auto value = [&form](const char* box) { return readNumber(form.text(box)); };

    if (isBlankText(form.text("txtFName")))
        return fail("First name cannot be blank.", "txtFName", PageStatistics);
    if (isBlankText(form.text("txtLName")))
        return fail("Last name cannot be blank.", "txtLName", PageStatistics);

    for (const SumRule& r : SumRules) {
        double sum = 0;
        for (const char* box : r.sum)
            sum += value(box);
        if (sum > value(r.limit))
            return fail(r.message, r.limit, PageStatistics);
    }
    for (const AverageRule& r : AverageRules) {
        const std::string& t = form.text(r.box);
        if (!isBlankText(t) && !isNumericText(t))
            return fail(r.message, r.box, PageStatistics);
    }
    // Text that isn't numeric has been turned away by the loop above. Exactly 1 passes, while 91.5
    // fails: the value is a fraction.
    for (const char* box : {"txtRPct", "txtLPct"})
        if (value(box) > 1)
            return fail("Save percentage must be <= 1.000", box, PageStatistics);

    if (std::string m = checkRanks(form); !m.empty())
        return fail(std::move(m), controlName("txtPosRank", 1), PageRatings);

    std::vector<std::string> rewritten;
    std::string fatigue = form.text("txtGameFatigue");
    if (fatigue.find(':') == std::string::npos) {
        fatigue += ':';
        form.setText("txtGameFatigue", fatigue);
        rewritten.push_back("txtGameFatigue");
    }
    const MinSecResult secs = ParseMinSec(fatigue, 545, 59);
    if (!secs.ok())
        return fail(secs.message, "txtGameFatigue", PageRatings, std::move(rewritten));

    // Starts with an empty list instead of taking over rewritten, since the game fatigue is added
    // below in either case and would otherwise be listed twice.
    PlayerValidation ok{true, {}, {}, PageRatings, secs.seconds, {}};
    form.setText("txtGameFatigue", fatigueText(secs.seconds));
    ok.rewritten.push_back("txtGameFatigue");
    for (const AverageRule& r : AverageRules) {
        const std::string& t = form.text(r.box);
        if (!isBlankText(t)) {
            form.setText(r.box, formatDecimals(readNumber(t), r.decimals));
            ok.rewritten.push_back(r.box);
        }
    }
    return ok;
}

} // namespace vkr
