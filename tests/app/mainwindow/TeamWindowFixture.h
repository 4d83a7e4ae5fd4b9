#pragma once
// A main window on a generated league of a few teams, for the tests of the
// team display and the team switch. The league's files may be edited before
// the window opens them.

#include "MainWindowFixture.h"
#include "common/Cp1252.h"
#include "common/TextRoutines.h"
#include "lines/RosterLinesPage.h"
#include "team/StrategiesPage.h"
#include "team/TeamDataPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace vkrtest {

class TeamWindowTest : public MainWindowTest {
protected:
    QComboBox* cboTeamLines() const { return child<QComboBox>("cboTeamLines"); }
    QString teamBox(const QString& name) const
    {
        auto* box = qobject_cast<QLineEdit*>(w->teamEditor()->teamDataPage()->control(name));
        EXPECT_NE(box, nullptr) << name.toStdString();
        return box ? box->text() : QString();
    }
    void editCity(const QString& text) const
    {
        qobject_cast<QLineEdit*>(w->teamEditor()->teamDataPage()->control("txtCity"))->setText(text);
    }
    // The stored city of the team of cmbCode entry index.
    QString storedCity(int recNo) const
    {
        return vkr::fromCp1252(vkr::TrimNull(session->league().readTeam(recNo).City()));
    }
    // The players in the file carrying the code of cmbCode entry index.
    int playersOf(int index) const
    {
        const std::string code = vkr::toCp1252(w->teamEditor()->cmbCode()->itemText(index));
        int n = 0;
        session->league().forEachPlayer([&](int, const vkr::PlayerRecord& p) { n += p.TeamCode() == code; });
        return n;
    }
};

} // namespace vkrtest
