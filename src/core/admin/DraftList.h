#pragma once
// Drafts run from a draft list: a text file naming, line by line, the team
// that picks next; "***" at the start of a line ends a round. Only a line's
// first three characters count. The list is read whole when the draft
// starts and used up line by line by NextDraftPick.

#include <optional>
#include <string>
#include <vector>

namespace vkr {

// The bytes of a file the user chose (a draft list, a transaction file to
// print); nothing when it does not exist or is empty. Throws FileError when
// an existing file cannot be read.
std::optional<std::string> readChosenFile(const std::string& path);
// The message for such a file: its name + " does not exist or is empty."
std::string missingOrEmptyMessage(const std::string& path);

struct Draft {
    std::string text;  // the list not yet used, from the next line on
    int round = 1;
};

// What one NextDraftPick found.
struct DraftStep {
    std::vector<std::string> roundEntries;   // log entries of the rounds begun, in order
    bool ended = false;                      // the list ran out: "End of draft."
    int pick = -1;                           // index of side 1's entry that picks next
    std::optional<std::string> unknownCode;  // a code no entry holds
};

inline constexpr const char* EndOfDraft = "End of draft.";
// "Could not find team code " + code + "."
std::string unknownCodeMessage(const std::string& code);

// Uses up lines of the draft up to the next pick: round markers raise the
// round (an entry each); a team code, compared without regard to letter case
// with side1Codes in order, gives the first entry that matches or, when none
// does, the unknown code (the line is used up all the same). Fewer than
// three characters left end the draft. A line ends at LF, with or without a
// CR before it.
DraftStep NextDraftPick(Draft& draft, const std::vector<std::string>& side1Codes);

} // namespace vkr
