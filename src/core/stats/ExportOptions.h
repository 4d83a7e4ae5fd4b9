#pragma once
// What the export window's controls say, handed to the export writers.

#include <array>
#include <string>

namespace vkr {

// The export scratch file, written in the league directory.
inline constexpr const char* ExportScratchName = "$$temp$$.TXT";
std::string exportScratchPath(const std::string& leagueDir);

// The separator list in its order: the caption and the separator's code.
struct SeparatorChoice {
    const char* caption;
    char code;
};
inline constexpr std::array<SeparatorChoice, 4> SeparatorChoices = {{
    {"Semicolon (;)", ';'},
    {"Tab", '\t'},
    {"Bar (|)", '|'},
    {"Comma (,)", ','},
}};

struct ExportOptions {
    bool teams = false;       // team mode (else player mode)
    bool fixedWidth = false;  // fixed-width records (else delimited text)
    bool gameStats = true;    // the game-league blocks (else the real-life ones)
    bool allPlayers = true;   // every player record (else the chosen team or the pool)
    // The team list's chosen entry: its text and whether it is the pool entry.
    std::string teamText;
    bool pool = false;
    char separator = ';';
    bool headers = true;
    bool tSwitch = false;     // started with "/T": eight more player columns
};

} // namespace vkr
