#pragma once
// What a player drag carries: a roster row or a lines cell of one page. The
// page's token keeps a drag from another window (or another running copy)
// from being read as one of this page's rows.

#include <QString>
#include <optional>

class QMimeData;
class QWidget;

namespace vkr::ui {

struct PlayerDrag {
    bool fromLines = false;
    int rosterRow = 0;  // grid row of the roster, when dragged from there
    int line = 0;       // dragged lines cell, when dragged from there
    int slot = 0;
    friend bool operator==(const PlayerDrag&, const PlayerDrag&) = default;
};

inline const QString PlayerDragMimeType = QStringLiteral("application/x-vkrcomm-player-drag");

// token tells the page the drag belongs to.
QMimeData* encodePlayerDrag(const PlayerDrag& drag, quintptr token);
// Nothing when the data is no player drag of that page.
std::optional<PlayerDrag> decodePlayerDrag(const QMimeData* data, quintptr token);

// Runs the drag from source with the pen and no-drop pointers; returns when
// the player is dropped or the drag is given up.
void execPlayerDrag(QWidget* source, const PlayerDrag& drag, quintptr token);

} // namespace vkr::ui
