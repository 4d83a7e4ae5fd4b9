// The player window's Calculate Ratings: the shown player's ratings computed
// from his stored statistics, written, and shown again from the file.

#include "frmPlayer.h"
#include "frmRatings.h"

#include "common/Dialogs.h"
#include "common/League.h"
#include "common/LeagueEdit.h"
#include "common/LeagueSession.h"
#include "player/RatingCalc.h"

using namespace vkr;
using namespace vkr::ui;

void frmPlayer::mnuEditCalc_Click()
{
    // The calculation starts from the stored record and the reload after it
    // refills every box, so unsaved edits are saved or given up first.
    if (!askToSaveFirst(false))
        return;
    const std::optional<RatingChoices> choices = askRatingChoices(this);
    if (!choices)
        return;
    PlayerRecord rec = EditPlayerRec;
    const std::vector<RatingMessage> messages = CalculateRatings(rec, *choices);
    for (const RatingMessage& m : messages)
        inform(this, QString::fromLatin1(m.text.data(), static_cast<qsizetype>(m.text.size())));
    // A finished calculation starts the next one from the first ticks.
    frmRatings::unload(this);
    editLeague(session_.league(), [&](LeagueEdit& edit) { edit.writePlayer(EditPlayerRecNo, rec); });
    LoadPlayer(EditPlayerRecNo);
}
