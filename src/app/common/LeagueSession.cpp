/*
 * Keeps the open league together with its two unsaved-change flags, the options, the current team
 * and a printer, and signals changes to listeners. Opening and closing both reset the flags, so
 * edits have to be saved before either call.
 */
#include "LeagueSession.h"

#include "common/League.h"

#include <QPrinter>

namespace vkr::ui {

LeagueSession::LeagueSession(QObject* parent) : QObject(parent), league_(std::make_unique<League>())
{
}

// Closes the league directly, so leagueClosed is not emitted during destruction.
LeagueSession::~LeagueSession()
{
    league_->close();
}

bool LeagueSession::isOpen() const { return league_->isOpen(); }

void LeagueSession::open(const std::string& dir)
{
    league_->open(dir);
    teamDirty_ = false;
    leagueDirty_ = false;
}

void LeagueSession::close()
{
    // Read before closing, so that leagueClosed goes out only if a league was open.
    const bool wasOpen = league_->isOpen();
    league_->close();
    teamDirty_ = false;
    leagueDirty_ = false;
    if (wasOpen)
        emit leagueClosed();
}

void LeagueSession::setOptions(const MainOptions& options)
{
    options_ = options;
    emit optionsChanged();
}

void LeagueSession::setCurrentTeamRecNo(int recNo)
{
    currentTeamRecNo_ = recNo;
    // Zero or a negative number is stored but not announced.
    if (recNo > 0)
        emit teamShown(recNo);
}

Answer LeagueSession::askToSave(QWidget* parent, const QString& question) const
{
    // With autosave on, the answer is Yes and no question is shown.
    if (options_.autoSave)
        return Answer::Yes;
    return dialogs().message(parent, question, Buttons::YesNoCancel, Icon::Question);
}

QPrinter& LeagueSession::printer()
{
    // Created on first use and then kept, so later calls get the same printer with its settings.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

} // namespace vkr::ui
