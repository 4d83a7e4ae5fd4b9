// The shown team's save: the three team pages through the team validation
// into the team record, and the roster's Active boxes into the players'
// records. The league save runs it first whenever the team holds unsaved edits.
#include "TeamEditor.h"

#include "StrategiesPage.h"
#include "TeamDataPage.h"
#include "lines/RosterLinesPage.h"

#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/LeagueSession.h"
#include "team/TeamSave.h"

namespace vkr::ui {

// Every box, check box and list of the three pages as one form.
vkr::TeamForm TeamEditor::shownTeamForm() const
{
    vkr::TeamForm form = teamDataPage_->collect();
    const vkr::TeamForm strategies = strategiesPage_->collect();
    for (const auto& [name, text] : strategies.texts())
        form.setText(name, text);
    rosterPage_->collectValues(form);
    return form;
}

namespace {

void showPage(TeamEditor& w, const vkr::TeamFinding& f)
{
    w.setCurrentIndex(f.page);
    if (f.strategyPage != vkr::NoStrategyPage)
        w.strategiesPage()->showStrategyPage(f.strategyPage);
}

// Where a stopped save leaves the user: the finding's box or lines cell.
void pointAt(TeamEditor& w, const vkr::TeamFinding& f)
{
    if (!f.focus.empty()) {
        const QString name = QString::fromStdString(f.focus);
        if (!w.teamDataPage()->focusControl(name) && !w.strategiesPage()->focusControl(name))
            w.rosterPage()->focusControl(name);
    }
    if (f.line > 0)
        w.rosterPage()->SelectLinesCell(f.line, f.slot);
}

} // namespace

bool TeamEditor::SaveTeam()
{
    // With no team shown there is nothing of a team to write.
    const int recNo = session_.currentTeamRecNo();
    if (!teamSelected() || recNo <= 0)
        return true;

    const vkr::TeamForm form = shownTeamForm();
    vkr::TeamSaveDialogs asked;
    asked.ask = [this](const vkr::TeamFinding& f) {
        showPage(*this, f);
        return dialogs().message(window(), fromCp1252(f.message), Buttons::YesNo, iconOf(f.icon))
               == Answer::Yes;
    };
    asked.stopped = [this](const vkr::TeamFinding& f) {
        if (f.kind == vkr::FindingKind::Error) {
            // The blank city is reported from where the user stands, then the
            // page follows; the focus comes last so that it lands on a shown box.
            const bool pageFirst = f.rule != vkr::TeamRule::CityBlank;
            if (pageFirst)
                showPage(*this, f);
            dialogs().message(window(), fromCp1252(f.message), Buttons::OK, iconOf(f.icon));
            if (!pageFirst)
                showPage(*this, f);
        }
        pointAt(*this, f);
    };
    asked.failed = [this](const std::string& message) { warn(window(), QString::fromStdString(message)); };

    const vkr::MainOptions& o = session_.options();
    const vkr::TeamValidationOptions options{o.ignoreWarnings, o.ignoreErrors};
    return vkr::SaveTeam(session_.league(), recNo, form, rosterPage_->roster(), rosterPage_->goalieList(),
                         rosterPage_->shownLines(), options, asked);
}

} // namespace vkr::ui
