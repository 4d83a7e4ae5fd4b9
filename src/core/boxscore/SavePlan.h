#pragma once
// Where each saved box score goes. One file named in a dialog (mode 0), or
// files named after the game: the visiting code (1), the home code (2), or
// per game (3) both codes and a suffix, or the web control's class name.
// Names come from game data, so every part loses path separators and
// control characters, and a name that would leave the folder is refused, as
// is a file of the open league (or its name in another letter case).
// In replace mode a target is emptied once, at the first game it receives.

#include "common/FileIdentity.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace vkr {

enum class SaveFileMode { OneFile = 0, ByVisitor = 1, ByHome = 2, PerGame = 3 };

struct SaveNaming {
    SaveFileMode mode = SaveFileMode::OneFile;
    QString singleFile;   // mode 0: the path the dialog gave
    QString folder;       // modes 1-3
    QString extension;    // blanks trimmed by the caller
    QString suffix;       // mode 3, blanks trimmed by the caller
    bool classNames = false; // mode 3 web control: the file takes the class name
    QString leagueFolder;    // modes 1-3: the open league's folder, whose files no name may take (empty: none)
};

// The "Bad file name or number" the save reports for a refused name.
inline constexpr int SaveErrBadName = 52;

struct SaveTarget {
    QString path;            // where the text goes (for a refused name, the name tried)
    bool refused = false;    // nothing may be written for this game
    bool emptyFirst = false; // replace mode: the write starts the file afresh
    bool userNamed = false;  // the file the user picked: written where its links lead
    bool linkOut = false;    // refused: a link in the folder that leads out of it
    bool leagueFile = false; // refused: a file of the league (LeagueFileGuard)
    friend bool operator==(const SaveTarget&, const SaveTarget&) = default;
};

// A part of a file name without "/", "\" and control characters.
QString cleanNamePart(const QString& part);

// The name before the extension for one game, from its matchup
// ("TOR@BOS", lower-cased here) or its class name (kept as it is).
QString gameFileStem(const SaveNaming& naming, const QString& matchupOrClassName);

// The path of a file-mode 1-3 target, or refused when the stem is empty, "."
// or "..", the path does not lie in the folder once links are resolved, or
// it is a file of the league in naming.leagueFolder.
SaveTarget namedTarget(const SaveNaming& naming, const QString& matchupOrClassName);

// Follows one save game by game, remembering the targets already written.
class SavePlanner {
public:
    SavePlanner(SaveNaming naming, bool append);
    SaveTarget next(const QString& matchupOrClassName);
    const SaveNaming& naming() const { return naming_; }

private:
    SaveNaming naming_;
    bool append_;
    // Worked out once per save: the folder with links resolved, the folder
    // with its "/" and the cleaned extension with its full stop.
    QString resolvedFolder_, folderPrefix_, extension_;
    LeagueFileGuard league_;
    // The names in the folder when the save starts: only those can be links
    // out of it, so only those are looked up on disk (every name is, when
    // the folder cannot be listed).
    std::optional<QSet<QString>> present_;
    struct Seen {
        bool refused = false;
        bool linkOut = false;
        bool leagueFile = false;
        bool given = false;  // handed out to a game already
    };
    std::map<QString, Seen> seen_;  // each target so far
    // The games of two teams come back many times in a save: each name's
    // target is worked out once.
    QHash<QString, std::map<QString, Seen>::iterator> targetOf_;
};

// The whole plan at once: each game's target, in order.
std::vector<SaveTarget> planSave(const SaveNaming& naming, bool append, const std::vector<QString>& names);

} // namespace vkr
