// The shown team's save: the three team pages through the team validation
// into the team record, and the roster's Active boxes into the players'
// records. SaveLeague runs it first whenever the team holds unsaved edits.
#include "frmVKRComm.h"

#include "lines/RosterLinesPage.h"
#include "team/StrategiesPage.h"
#include "team/TeamDataPage.h"

#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/LeagueSession.h"
#include "team/TeamSave.h"

#include <QTabWidget>

using vkr::fromCp1252;
using vkr::ui::dialogs;

namespace {

// Every box, check box and list of the three pages as one form.
vkr::TeamForm collectTeamForm(const frmVKRComm& w)
{
    vkr::TeamForm form = w.teamDataPage()->collect();
    const vkr::TeamForm strategies = w.strategiesPage()->collect();
    for (const auto& [name, text] : strategies.texts())
        form.setText(name, text);
    w.rosterPage()->collectValues(form);
    return form;
}

void showPage(frmVKRComm& w, const vkr::TeamFinding& f)
{
    w.tabVESK()->setCurrentIndex(f.page);
    if (f.strategyPage != vkr::NoStrategyPage)
        w.strategiesPage()->showStrategyPage(f.strategyPage);
}

// Where a stopped save leaves the user: the finding's box or lines cell.
void pointAt(frmVKRComm& w, const vkr::TeamFinding& f)
{
    if (!f.focus.empty()) {
        const QString name = QString::fromStdString(f.focus);
        QWidget* box = w.teamDataPage()->control(name);
        if (!box)
            box = w.strategiesPage()->control(name);
        if (!box)
            box = w.rosterPage()->control(name);
        if (box)
            box->setFocus();
    }
    if (f.line > 0)
        w.rosterPage()->SelectLinesCell(f.line, f.slot);
}

} // namespace

bool frmVKRComm::SaveTeam()
{
    // With no team shown there is nothing of a team to write.
    const int recNo = session_.currentTeamRecNo();
    if (!teamSelected() || recNo <= 0)
        return true;

    const vkr::TeamForm form = collectTeamForm(*this);
    vkr::TeamSaveDialogs asked;
    asked.ask = [this](const vkr::TeamFinding& f) {
        showPage(*this, f);
        return dialogs().message(this, fromCp1252(f.message), vkr::ui::Buttons::YesNo, vkr::ui::iconOf(f.icon))
               == vkr::ui::Answer::Yes;
    };
    asked.stopped = [this](const vkr::TeamFinding& f) {
        if (f.kind == vkr::FindingKind::Error) {
            // The blank city is reported from where the user stands, then the
            // page follows; the focus comes last so that it lands on a shown box.
            const bool pageFirst = f.rule != vkr::TeamRule::CityBlank;
            if (pageFirst)
                showPage(*this, f);
            dialogs().message(this, fromCp1252(f.message), vkr::ui::Buttons::OK, vkr::ui::iconOf(f.icon));
            if (!pageFirst)
                showPage(*this, f);
        }
        pointAt(*this, f);
    };
    asked.failed = [this](const std::string& message) { vkr::ui::warn(this, QString::fromStdString(message)); };

    const vkr::MainOptions& o = session_.options();
    const vkr::TeamValidationOptions options{o.ignoreWarnings, o.ignoreErrors};
    return vkr::SaveTeam(session_.league(), recNo, form, rosterPage_->roster(), rosterPage_->goalieList(),
                         rosterPage_->shownLines(), options, asked);
}
