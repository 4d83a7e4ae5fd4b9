// The shown team's save: the three team pages through the team validation
// into the team record, and the roster's Active boxes into the players'
// records. SaveLeague runs it first whenever the team holds unsaved edits.
#include "frmVKRComm.h"

#include "lines/LinesGridView.h"
#include "lines/RosterLinesPage.h"
#include "team/StrategiesPage.h"
#include "team/TeamDataPage.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/League.h"
#include "common/SharedState.h"
#include "team/TeamSave.h"

#include <QComboBox>
#include <QTabWidget>

using vkr::fromCp1252;
using vkr::toCp1252;
using vkr::ui::currentLeague;
using vkr::ui::dialogs;
using vkr::ui::shared;

namespace {

vkr::ui::Icon iconOf(vkr::MessageIcon icon)
{
    switch (icon) {
    case vkr::MessageIcon::Exclamation: return vkr::ui::Icon::Exclamation;
    case vkr::MessageIcon::Question: return vkr::ui::Icon::Question;
    default: return vkr::ui::Icon::Information;
    }
}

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

// The lines grid as it stands: the slots and the text each cell shows.
vkr::LinesGrid shownLines(const vkr::ui::RosterLinesPage& page)
{
    vkr::LinesGrid grid;
    for (int line = 1; line <= vkr::NumLines; ++line)
        for (int slot = 1; slot <= vkr::NumSlots; ++slot)
            grid.setCell(line, slot, page.lineSlots().at(line, slot),
                         toCp1252(page.linesGrid()->cellText(line, slot)));
    return grid;
}

// The starting-goalie list in list order.
std::vector<vkr::GoalieEntry> shownGoalies(const vkr::ui::RosterLinesPage& page)
{
    std::vector<vkr::GoalieEntry> goalies;
    if (const auto* list = page.findChild<QComboBox*>("cmbGoalie_0"))
        for (int i = 0; i < list->count(); ++i)
            goalies.push_back({toCp1252(list->itemText(i)), list->itemData(i).toInt()});
    return goalies;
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
    if (!f.focus.empty())
        if (auto* box = w.findChild<QWidget*>(QString::fromStdString(f.focus)))
            box->setFocus();
    if (f.line > 0)
        w.rosterPage()->SelectLinesCell(f.line, f.slot);
}

} // namespace

void frmVKRComm::connectTeamSave()
{
    saveTeamHook = [this] { return SaveTeam(); };
}

bool frmVKRComm::SaveTeam()
{
    // With no team shown there is nothing of a team to write.
    const int recNo = shared().CurrentTeamRecNo;
    if (!teamSelected() || recNo <= 0)
        return true;

    const vkr::TeamForm form = collectTeamForm(*this);
    vkr::TeamSaveDialogs asked;
    asked.ask = [this](const vkr::TeamFinding& f) {
        showPage(*this, f);
        return dialogs().message(this, fromCp1252(f.message), vkr::ui::Buttons::YesNo, iconOf(f.icon))
               == vkr::ui::Answer::Yes;
    };
    asked.stopped = [this](const vkr::TeamFinding& f) {
        if (f.kind == vkr::FindingKind::Error) {
            // The blank city is reported from where the user stands, then the
            // page follows; the focus comes last so that it lands on a shown box.
            const bool pageFirst = f.rule != vkr::TeamRule::CityBlank;
            if (pageFirst)
                showPage(*this, f);
            dialogs().message(this, fromCp1252(f.message), vkr::ui::Buttons::OK, iconOf(f.icon));
            if (!pageFirst)
                showPage(*this, f);
        }
        pointAt(*this, f);
    };
    asked.failed = [this](const std::string& message) { vkr::ui::warn(this, QString::fromStdString(message)); };

    const vkr::TeamValidationOptions options{IgnoreWarnings, IgnoreErrors};
    return vkr::SaveTeam(currentLeague(), recNo, form, rosterPage_->roster(), shownGoalies(*rosterPage_),
                         shownLines(*rosterPage_), options, asked);
}
