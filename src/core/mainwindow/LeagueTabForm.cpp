/*
 * Ties the league tab's control names to the members of LeagueTabFields. buildFields lists each
 * box with its length limit and key filter, and leagueFieldTable keeps that list for the life of
 * the program. leagueTabForm fills a Form over the table from the fields, and leagueTabFields
 * reads one back by the same names. A new text box therefore needs a line in all three places,
 * while a new rule box needs just its member and a row in RuleBoxes.
 */
#include "LeagueTabForm.h"

namespace vkr {

namespace {

// Pairs a check box's control name with its flag; the member pointer lets a single loop read or
// write whichever flag the row names.
struct RuleBox {
    const char* name;
    bool LeagueTabFields::*field;
};
constexpr RuleBox RuleBoxes[] = {
    {"chkOT", &LeagueTabFields::ot},
    {"chkSuddenDeath", &LeagueTabFields::suddenDeath},
    {"chkMultiOT", &LeagueTabFields::multiOT},
    {"chkZamboni", &LeagueTabFields::zamboni},
    {"chkFatigue", &LeagueTabFields::fatigue},
    {"chkEjectInst", &LeagueTabFields::ejectInst},
    {"chkCoinReplace", &LeagueTabFields::coinReplace},
    {"chkInjuries", &LeagueTabFields::injuries},
    {"chkSiren", &LeagueTabFields::siren},
};

std::vector<FieldSpec> buildFields()
{
    std::vector<FieldSpec> c;
    // Every box of the tab marks the league changed, the counts included.
    auto text = [&](std::string name, int max, KeyClass keys) {
        // The last two values say that the box is not computed and that a change of it marks the
        // league changed.
        c.push_back({std::move(name), ControlKind::Text, max, keys, false, true});
    };
    auto computed = [&](std::string name) { c.push_back({std::move(name), ControlKind::Text, 1, KeyClass::Any, true, true}); };

    text("txtLgName", 32, KeyClass::Any);
    for (int i = 1; i <= 4; ++i) {
        computed(controlName("txtConfIndex", i));
        text(controlName("txtConfName", i), 32, KeyClass::Any);
    }
    computed("txtNumConfs");
    for (int i = 1; i <= 8; ++i) {
        text(controlName("txtDivName", i), 25, KeyClass::Any);
        // Zero is accepted beside 1..4, because checkLeague looks at the number only when it is
        // above 0.
        text(controlName("txtConfNum", i), 1, KeyClass::ZeroToFour);
    }
    computed("txtNumDivs");
    text("txtPeriods", 1, KeyClass::Digits);
    text("txtPeriodLen", 2, KeyClass::Digits);
    text("txtOTLen", 2, KeyClass::Digits);
    for (const RuleBox& r : RuleBoxes)
        c.push_back({r.name, ControlKind::Check, 0, KeyClass::Any, false, true});
    return c;
}

} // namespace

const FieldTable& leagueFieldTable()
{
    // Built on the first call; later calls return the same table.
    static const FieldTable table(buildFields());
    return table;
}

Form leagueTabForm(const LeagueTabFields& f)
{
    Form form(leagueFieldTable());
    form.setText("txtLgName", f.lgName);
    for (int i = 1; i <= 4; ++i) {
        form.setText(controlName("txtConfIndex", i), std::to_string(i));
        // Control names count from 1 and the arrays from 0, so box 4 shows confName[3].
        form.setText(controlName("txtConfName", i), f.confName[static_cast<std::size_t>(i - 1)]);
    }
    form.setText("txtNumConfs", f.numConfs);
    for (int i = 1; i <= 8; ++i) {
        form.setText(controlName("txtDivName", i), f.divName[static_cast<std::size_t>(i - 1)]);
        form.setText(controlName("txtConfNum", i), f.confNum[static_cast<std::size_t>(i - 1)]);
    }
    form.setText("txtNumDivs", f.numDivs);
    form.setText("txtPeriods", f.periods);
    form.setText("txtPeriodLen", f.periodLen);
    form.setText("txtOTLen", f.otLen);
    for (const RuleBox& r : RuleBoxes)
        form.setChecked(r.name, f.*r.field);
    return form;
}

LeagueTabFields leagueTabFields(const Form& form)
{
    // The conference index boxes are not read back: they show fixed numbers and have no member.
    LeagueTabFields f;
    f.lgName = form.text("txtLgName");
    for (int i = 1; i <= 4; ++i)
        f.confName[static_cast<std::size_t>(i - 1)] = form.text(controlName("txtConfName", i));
    f.numConfs = form.text("txtNumConfs");
    for (int i = 1; i <= 8; ++i) {
        f.divName[static_cast<std::size_t>(i - 1)] = form.text(controlName("txtDivName", i));
        f.confNum[static_cast<std::size_t>(i - 1)] = form.text(controlName("txtConfNum", i));
    }
    f.numDivs = form.text("txtNumDivs");
    f.periods = form.text("txtPeriods");
    f.periodLen = form.text("txtPeriodLen");
    f.otLen = form.text("txtOTLen");
    for (const RuleBox& r : RuleBoxes)
        f.*r.field = form.checked(r.name);
    return f;
}

} // namespace vkr
