/*
 * Fills in the league record and the headers of the team, player and index files, turning names
 * and digits into field text with the common encoders. The functions share no state except the
 * Prng passed in, from which they draw filler for reserved fields. Those draws happen in call
 * order, so adding, dropping or moving one changes what later draws return.
 */
#include "LeagueMaker.h"

#include "common/FieldCodec.h"
#include "common/Password.h"

#include <array>

namespace vkrdemo {

namespace {

constexpr std::array<const char*, 2> Conferences = {"Aurora Conference", "Summit Conference"};
constexpr std::array<const char*, 4> Divisions = {"Glacier", "Harbour", "Prairie", "Timberline"};

// A few bytes here and there in fields the game keeps to itself.
std::string someBytes(Prng& rng, std::size_t n, int count)
{
    // Positions are drawn independently, so two picks may land on the same byte: count is the
    // upper limit of non-zero bytes, not their exact number. The values start at 1 so that a pick
    // leaves a mark.
    std::string s(n, '\0');
    for (int k = 0; k < count; ++k)
        s[static_cast<std::size_t>(rng.below(static_cast<int>(n)))] = static_cast<char>(rng.between(1, 255));
    return s;
}

} // namespace

vkr::LeagueRecord makeLeagueRecord(Prng& rng)
{
    vkr::LeagueRecord r;
    r.setLeagueName(vkr::encodeName("Demo Hockey League", vkr::LeagueRecord::LeagueNameWidth));
    r.setNumConferences(vkr::encodeDigit(std::to_string(Conferences.size())));
    for (std::size_t c = 0; c < Conferences.size(); ++c)
        r.setConferenceNames(static_cast<int>(c) + 1, vkr::encodeName(Conferences[c], vkr::LeagueRecord::ConferenceNamesWidth));
    r.setNumPeriods("3");
    r.setPeriodLength(vkr::encodeName("20", vkr::LeagueRecord::PeriodLengthWidth));
    r.setOvertime(vkr::YesNo(true));
    r.setSuddenDeath(vkr::YesNo(true));
    r.setOTLength(vkr::encodeName("5", vkr::LeagueRecord::OTLengthWidth));
    r.setContinueIfTied(vkr::YesNo(false));
    r.setNumDivisions(vkr::encodeDigit(std::to_string(Divisions.size())));
    // Slots past the four named divisions are written too, with an empty block and conference "0";
    // they draw no filler.
    for (int d = 1; d <= vkr::LeagueRecord::MaxDivisions; ++d) {
        vkr::DivisionBlock b;
        if (d <= static_cast<int>(Divisions.size())) {
            b.setDivisionName(vkr::encodeName(Divisions[static_cast<std::size_t>(d - 1)], vkr::DivisionBlock::DivisionNameWidth));
            b.setReserved26(someBytes(rng, vkr::DivisionBlock::Reserved26Width, 1));
        }
        r.setDivisions(d, b);
        // Divisions 1-2 make the first conference, 3-4 the second.
        r.setDivisionConference(d, d <= static_cast<int>(Divisions.size()) ? std::to_string((d + 1) / 2) : "0");
    }
    r.setZamboni(vkr::YesNo(true));
    r.setFatigue(vkr::YesNo(true));
    // The range keeps the value non-zero and positive in a signed 16-bit field.
    r.setReserved451(static_cast<std::int16_t>(rng.between(1, 0x7FFF)));
    r.setEjectInstigator(vkr::YesNo(true));
    r.setReplaceCoincidentalMinors(vkr::YesNo(true));
    r.setInjuries(vkr::YesNo(true));
    r.setSiren(vkr::YesNo(false));
    return r;
}

vkr::TeamFileHeader makeTeamHeader(Prng& rng, int teams)
{
    vkr::TeamFileHeader h;
    h.setReserved2(someBytes(rng, vkr::TeamFileHeader::Reserved2Width, 3));
    h.setReserved16(someBytes(rng, vkr::TeamFileHeader::Reserved16Width, 5));
    // The count takes in the header as record 1. Team t is record t + 2, so 30 teams end at record
    // 31, the number stored here.
    h.setRecordCount(static_cast<std::int16_t>(teams + 1));
    return h;
}

vkr::PlayerFileHeader makePlayerHeader(Prng& rng, int players, const std::string& password, bool legacy)
{
    vkr::PlayerFileHeader h;
    h.setReserved18(someBytes(rng, vkr::PlayerFileHeader::Reserved18Width, 4));
    // Counted like the teams, header included; the 16-bit field has room for 32766 players.
    h.setRecordCount(static_cast<std::int16_t>(players + 1));
    if (legacy)
        vkr::encodeLegacyPassword(h, password);
    else
        vkr::encodePassword(h, password);
    return h;
}

vkr::PlayerIndexHeader makeIndexHeader(Prng& rng, int players)
{
    vkr::PlayerIndexHeader h;
    h.setReserved2(someBytes(rng, vkr::PlayerIndexHeader::Reserved2Width, 2));
    h.setRecordCount(static_cast<std::int16_t>(players + 1));
    return h;
}

} // namespace vkrdemo
