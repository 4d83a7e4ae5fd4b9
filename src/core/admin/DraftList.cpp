/*
 * Reads a user-chosen text file whole and turns a draft list into picks, one call at a time. The
 * caller keeps the Draft between calls: its text shrinks from the front and its round grows, so
 * each NextDraftPick goes on where the last one stopped. A step carries the log entries of rounds
 * begun on the way and then one outcome: a pick, an unknown code or the end.
 */
#include "DraftList.h"

#include "TransactionEntries.h"
#include "common/WholeFile.h"

#include <filesystem>

namespace vkr {

namespace {

// Big enough for any list anyone types; a larger file is read no further.
constexpr std::size_t MaxChosenFile = 64u << 20;

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameCode(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i]))
            return false;
    return true;
}

// The text after the first line end; a short rest (a last line and its end
// at most) is used up whole.
void advance(std::string& text)
{
    // Three code characters with CR and LF make five. After a code and its line end, a rest this
    // short has no room for another code: "BOS\nX" would leave one character, and NextDraftPick
    // needs three.
    if (text.size() <= 5) {
        text.clear();
        return;
    }
    const std::size_t lf = text.find('\n');
    text = lf == std::string::npos ? std::string() : text.substr(lf + 1);
}

} // namespace

std::optional<std::string> readChosenFile(const std::string& path)
{
    std::error_code ec;
    // On failure file_size returns the largest value, not zero, so ec needs its own test after it.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes = readWholeFile(path, MaxChosenFile);
    if (bytes.size() > MaxChosenFile)
        throw FileError(FileError::Kind::Damaged, path, "The file is too large.");
    // The file may have been emptied between the size check and the read.
    if (bytes.empty())
        return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

std::string missingOrEmptyMessage(const std::string& path) { return path + " does not exist or is empty."; }

std::string unknownCodeMessage(const std::string& code) { return "Could not find team code " + code + "."; }

DraftStep NextDraftPick(Draft& draft, const std::vector<std::string>& side1Codes)
{
    DraftStep step;
    for (;;) {
        if (draft.text.size() < 3) {
            step.ended = true;
            return step;
        }
        const std::string code = draft.text.substr(0, 3);
        // The line is used up before its code is judged, so after an unknown code the next call
        // starts on the following line.
        advance(draft.text);
        if (code == "***") {
            // The round is raised first, so the first marker of a new Draft logs round 2.
            ++draft.round;
            step.roundEntries.push_back(nextRoundEntry(draft.round));
            continue;
        }
        for (std::size_t i = 0; i < side1Codes.size(); ++i)
            if (sameCode(code, side1Codes[i])) {
                step.pick = static_cast<int>(i);
                return step;
            }
        step.unknownCode = code;
        return step;
    }
}

} // namespace vkr
