/*
 * Turns the league password into per-slot number codes in the player file header and back, in a
 * current and an older form. Each slot is coded on its own from its position, so one bad slot does
 * not affect the others. Conversion decodes an old slot, encodes it again in the current form and
 * clears the old one.
 */
#include "Password.h"

namespace vkr {

namespace {

int mask(int k) { return (61 * k + 23) & 0xFF; }

// 'A' (65) in slot 1: the mask is 84, 65 XOR 84 is 21, so the code is 1021. The largest code, in
// slot 8, is 3047, which fits 16 bits.
int encodeChar(unsigned char c, int k) { return 1000 + 256 * (k - 1) + (c ^ mask(k)); }

// -1 when the code is not a valid code for slot k.
int decodeChar(int code, int k)
{
    // Slots own separate ranges of 256 codes, so a code from another slot falls outside 0..255
    // here.
    int v = code - 1000 - 256 * (k - 1);
    if (v < 0 || v > 255)
        return -1;
    return v ^ mask(k);
}

int decodeLegacy(int code, int k)
{
    // For slot 1, 296 gives 195, and 195 / 3 is 65, 'A'. A remainder means the code was not made
    // for this slot.
    int v = code - password::LegacyMin - k;
    if (code < password::LegacyMin || code > password::LegacyMax || v < 0 || v % 3 != 0 || v / 3 > 255)
        return -1;
    return v / 3;
}

} // namespace

std::string decodePassword(const PlayerFileHeader& header)
{
    std::string out;
    for (int k = 1; k <= password::MaxLength; ++k) {
        int code = header.PasswordCodes(k);
        // An unused slot is skipped rather than ending the password, so characters after a gap
        // close up.
        if (code <= password::Threshold)
            continue;
        int c = decodeChar(code, k);
        if (c >= 0)
            out += static_cast<char>(c);
    }
    return out;
}

void encodePassword(PlayerFileHeader& header, std::string_view password)
{
    for (int k = 1; k <= password::MaxLength; ++k) {
        std::size_t i = static_cast<std::size_t>(k - 1);
        header.setPasswordCodes(
            k, i < password.size()
                   ? static_cast<std::int16_t>(encodeChar(static_cast<unsigned char>(password[i]), k))
                   : 0);
    }
}

bool isLegacyPasswordForm(const PlayerFileHeader& header)
{
    int first = header.LegacyPasswordCodes(1);
    return first >= password::LegacyMin && first <= password::LegacyMax;
}

bool convertLegacyPassword(PlayerFileHeader& header)
{
    if (!isLegacyPasswordForm(header))
        return false;
    for (int k = 1; k <= password::MaxLength; ++k) {
        int legacy = header.LegacyPasswordCodes(k);
        int c = legacy > password::Threshold ? decodeLegacy(legacy, k) : -1;
        header.setPasswordCodes(k, c >= 0 ? static_cast<std::int16_t>(encodeChar(static_cast<unsigned char>(c), k))
                                          : 0);
        // Once slot 1 is zero the header no longer counts as the older form, so a second
        // conversion changes nothing.
        header.setLegacyPasswordCodes(k, 0);
    }
    return true;
}

void encodeLegacyPassword(PlayerFileHeader& header, std::string_view password)
{
    for (int k = 1; k <= password::MaxLength; ++k) {
        std::size_t i = static_cast<std::size_t>(k - 1);
        header.setLegacyPasswordCodes(
            k, i < password.size()
                   ? static_cast<std::int16_t>(password::LegacyMin + 3 * static_cast<unsigned char>(password[i]) + k)
                   : 0);
    }
}

} // namespace vkr
