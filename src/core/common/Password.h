#pragma once
// The league password's slots in the player file header.
//
// The password (at most 8 characters) is kept in PlayerFileHeader's eight
// PasswordCodes, one per character position k = 1..8:
//     code = 1000 + 256 * (k - 1) + (c XOR mask(k)),  mask(k) = (61 * k + 23) & 0xFF
// where c is the character's single-byte value. A slot at or below Threshold
// (99) is unused; cleared slots hold 0. Codes that do not decode back to the
// slot they stand in are treated as unused.
//
// An older form kept the same information in LegacyPasswordCodes:
//     legacy = 100 + 3 * c + k        (always within 100..999)
// A header is in the older form when its first legacy slot lies in 100..999.
// Converting moves every legacy slot above the threshold into the current
// form at the same position, zeroes the other positions and all legacy slots.
//
// This is a deterrent that keeps the password from plain sight in the file,
// not encryption: the file format needs it reversible. Nothing logs or prints
// the password.

#include "HeaderRecords.h"

#include <string>
#include <string_view>

namespace vkr {

namespace password {
inline constexpr int MaxLength = 8;
inline constexpr int Threshold = 99;
inline constexpr int LegacyMin = 100;
inline constexpr int LegacyMax = 999;
} // namespace password

// The password held in the current slots (empty when none is set).
std::string decodePassword(const PlayerFileHeader& header);
// Writes the password (cut at 8 characters) into the current slots; the
// positions past its end become 0. An empty password clears every slot.
void encodePassword(PlayerFileHeader& header, std::string_view password);
bool isLegacyPasswordForm(const PlayerFileHeader& header);
// Converts the older form in place; returns false (and changes nothing) when
// the header is not in the older form.
bool convertLegacyPassword(PlayerFileHeader& header);
// Writes the password in the older form (how older files hold it).
void encodeLegacyPassword(PlayerFileHeader& header, std::string_view password);

} // namespace vkr
