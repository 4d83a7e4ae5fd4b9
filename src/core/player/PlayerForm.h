#pragma once
// The conversions between one player record and the player window's boxes,
// driven by the field table: what the load shows in each box and what the
// save stores from it. Texts are the record's single-byte bytes.

#include "common/Form.h"
#include "common/PlayerRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// Fills form with what the load shows: every box the table maps, in table
// order, but the boxes named in skip, which keep what the form holds.
// cmbTeam holds the stored three-character code; the window selects the
// entry whose text equals it.
void playerToForm(const PlayerRecord& rec, Form& form, const std::vector<std::string>& skip = {});

// Converts every box into rec by the table. A box that cannot be stored (a
// value outside its field, a rating that is no number) leaves its field as
// rec holds it and the others are still converted; the result is the
// description of the last such failure, empty when all converted.
// gameFatigueSecs is the game fatigue as the validation left it. cmbTeam
// empty (no entry chosen) keeps the stored code.
std::string formToPlayer(const Form& form, int gameFatigueSecs, PlayerRecord& rec);

// Whole minutes, ":" and two-digit seconds: 75 is "1:15", 3900 "65:00".
std::string fatigueText(int seconds);

// The goaltending texts as the window shows them: a number with two (or
// three) decimals, any other text as it stands.
std::string averageText(std::string_view stored, int decimals);

// The "+#;-#;0" picture.
std::string signedText(long long value);

} // namespace vkr
