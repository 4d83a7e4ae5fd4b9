#pragma once
// Writing saved box scores to their files. A save gathers each target's
// texts and writes every target once when it ends: a file that many games go
// to is opened once, and a new file is made with its whole text in one write.
// A replace starts the file afresh through a temporary file renamed over it,
// so a failure never leaves it half gone; an append adds the bytes at the end
// and creates a missing file.

#include "SavePlan.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// One save's writes. Targets are written in the order they first received a
// text, each with its texts in the order they came, so the files hold what
// writing game by game would have left in them, also when a write fails.
class SavedTextWriter {
public:
    // Gathered texts past mostGathered bytes are written out before more are
    // taken, so a save of a great many games never holds them all (the
    // targets then take the rest as appends, as the planner marked them).
    explicit SavedTextWriter(std::size_t mostGathered = std::size_t{32} << 20) : mostGathered_(mostGathered) {}

    // Gathers bytes for target. A refused target first writes what was
    // gathered (a failure there is the one thrown), then throws its refusal
    // (the bad-file-name error, or the link out of the folder or the league
    // file it is) without touching the disk for it.
    void add(const SaveTarget& target, std::string bytes);
    // Writes every target gathered so far; throws FileError with the
    // system's error number of the failure at the earliest game. The files
    // are left as writing game by game would have left them, the save
    // stopping at the game that failed: a target that cannot be opened fails
    // at its first game; a write that fails (a full disk, a quota, an I/O
    // error) fails at the first game whose text did not go in whole. No file
    // keeps that game or any after it, not even a file written before the
    // failure was met (it is cut back); the games before it are kept, the
    // failed target's own included, and a target whose first game it is
    // keeps what it held (a replaced file stays whole, an appended one gets
    // nothing, a new one is not left behind).
    // Must be called: what is still gathered at destruction is not written.
    void finish();
    // The target's path as planned (not where a link leads) of the last
    // failure thrown, for the message.
    const QString& failedPath() const { return failedPath_; }

private:
    struct Gathered {
        SaveTarget target;               // as planned for its first text
        std::vector<std::string> texts;  // kept apart: written in one go, never copied together
        std::vector<std::size_t> games;  // the game each text came from, counted over the save
        bool made = false;               // a new file, made empty when opened
        std::int64_t start = 0;          // where this save's bytes begin in the file (an append's old length)
        std::int64_t end = -1;           // where they end once written; -1 while none are in the file
    };
    // The game a failed write stopped the save at, and the failure.
    struct Stop {
        std::size_t game;
        std::exception_ptr failure;
    };
    struct Cut {
        std::size_t game;   // the first game not wholly written
        std::int64_t keep;  // the bytes of the whole games before it
    };
    static void open(Gathered& g);
    static std::optional<Stop> write(Gathered& g, std::size_t before);
    static std::int64_t lengthBefore(const Gathered& g, std::size_t before);
    static Cut cutAt(const Gathered& g, std::size_t before, std::int64_t in);
    static void cutTo(Gathered& g, std::size_t before);

    std::vector<Gathered> gathered_;
    std::size_t games_ = 0;
    QHash<QString, std::size_t> slotOf_;  // path -> gathered_ index
    std::size_t bytes_ = 0;
    std::size_t mostGathered_;
    QString failedPath_;
};

// The same for one text: throws as add and finish do.
void writeSavedText(const SaveTarget& target, std::string_view bytes);

// "An error occurred while writing to <path>." CR LF "<description> RC= <n>".
QString saveFailureText(const QString& path, int number, const QString& description);

// The number and words of whatever a save threw. A refusal the program
// explains in words of its own (a link leading out of the folder, a file of
// the league) shows no number.
struct SaveFailure {
    int number = 0;
    QString description;
    bool showNumber = true;
};
SaveFailure saveFailure(const std::exception& e);
// The message for a failure at path: as above, or without the number.
QString saveFailureText(const QString& path, const SaveFailure& failure);

} // namespace vkr
