#pragma once
// The columns of the two player export formats, one table each, and the rule
// that picks the players to export.

#include "stats/ExportColumns.h"
#include "stats/ExportOptions.h"

#include "common/PlayerRecord.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vkr {

// A selected player with the statistics blocks the export uses.
struct PlayerLine {
    PlayerLine(const PlayerRecord& record, bool gameStats, char separator);
    const PlayerRecord& p;
    PlayerStatBlock s;
    GoalieStatBlock g;
    char separator;

    // The parts a number column reads its field from: the record, and the
    // chosen statistics and goalie blocks within it.
    enum Part : std::uint8_t { Record, Stats, Goalie };
    const std::uint8_t* part(std::uint8_t i) const { return parts_[i]; }

private:
    std::array<const std::uint8_t*, 3> parts_;
};

using PlayerColumn = ExportColumn<PlayerLine>;
using PlayerExportField = ExportField<PlayerLine>;

// The delimited file's 59 columns, then the eight "/T" columns.
std::span<const PlayerColumn> delimitedPlayerColumns();
std::span<const PlayerColumn> delimitedPlayerRatingColumns();
// The 180-byte record's fields before its CR LF.
std::span<const PlayerExportField> fixedPlayerFields();
inline constexpr std::size_t FixedPlayerRecordLength = 180;

// Every player, or those of the chosen team: its code exactly as the list
// shows it (cut or blank-padded to 3), or with the pool entry every player
// whose code begins with NUL.
class PlayerSelection {
public:
    explicit PlayerSelection(const ExportOptions& options);
    bool operator()(const PlayerRecord& p) const;

private:
    bool all_;
    std::string code_;
};

} // namespace vkr
