#pragma once
// Power-cut tests: a kill keeps the page cache, so a write that was never
// flushed still reaches the disk and a missing or misplaced flush goes
// unseen. Here the command runs in a forked child, as in CrashSteps.h, while
// the file layer's fault hook keeps a model of what the disk holds for sure:
//  - a Flush of a file makes the bytes written to it so far durable (keyed
//    by its inode, so they follow the file through renames);
//  - a FlushDir of a folder makes its present names durable (which inode or
//    subfolder each name leads to);
// and of what is still waiting in the cache: each Write (its offset and
// bytes, which the hook is told) and Truncate since its file's last flush,
// and each change to a folder's names since its last flush.
// At step n, before the step is taken, the child puts the folders back to
// that model with plain system calls the hook does not see: every name not
// durable is removed, a removed or renamed name that was durable comes back,
// and every file holds its inode's bytes of its last flush (nothing for a
// file never flushed). Then it ends, and the test looks at what is left.
// What became of the names since their folder's last flush is up to the
// file system, so each step is cut three times: with the names as last
// flushed, with every name change kept (a journal commit wrote them, the
// contents still waiting: the zero-length file after a rename), and with
// only the newest change kept (a file system that writes them out of order:
// a rename that lasted while the journal written before it did not).
// Then it is cut a few times more (randomDraws, each with a seed of its own,
// printed when its check fails) with a random share of what was waiting
// reaching the disk: each write, truncation and name change since the last
// flush that covers it is kept or lost on its own, whatever the order they
// were made in (where kept writes overlap, the later one's bytes win: a page
// goes out with its newest bytes); the last write at a file's end, when
// kept, may also arrive torn (only its first bytes) or as zeros (the file's
// new length lasted, its bytes did not). A file changed in a way the hook was
// not told of (a library writing it by name) keeps either all of it or none.
// A command that completes gets its power cut after it returns: what it
// finished must last too.
//
// A flush of the whole file system (the batch flush, syncFileSystem) is
// credited only with what its hook calls name: the files given to Flush and
// the folder given to FlushDir. The real call makes more durable, so the
// model can only be stricter than the disk.

#include "CrashSteps.h"  // fileStepsOf, to compare a loop's count of steps

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vkrtest {

// What the disk is sure to hold of some folders (and everything below them),
// and what may reach it still.
class DurableModel {
public:
    // Everything now in the folders counts as durable.
    explicit DurableModel(std::vector<std::string> folders);
    ~DurableModel();
    DurableModel(const DurableModel&) = delete;
    DurableModel& operator=(const DurableModel&) = delete;

    // The hook's steps, with the path it was given; a path outside the
    // folders is not looked at.
    void fileFlushed(const std::string& path);
    void folderFlushed(const std::string& path);
    // Before a rename over path or a removal of it: the file losing that name
    // is kept open, so that its inode number is not given to a new file
    // while the model still knows its bytes.
    void nameGoing(const std::string& path);
    // Before a Write or Truncate: what it does waits for the file's next flush.
    void bytesChanging(vkr::io::Step step, const std::string& path, const vkr::io::StepData& data);

    // Called first at every step: notes what the last step did to the names.
    void observe();

    // Drawn: a random share of what waits for a flush kept as well, chosen
    // by seed (the same seed, the same share).
    enum class Names { AsFlushed, AllKept, NewestKept, Drawn };
    // Rewrites the folders to what the model holds, the names as asked.
    void restore(Names names = Names::AsFlushed, std::uint64_t seed = 0) const;

private:
    struct Entry {
        ino_t inode = 0;
        bool folder = false;
        bool operator==(const Entry&) const = default;
    };
    using Listing = std::map<std::string, Entry>;
    using Contents = std::map<ino_t, std::string>;
    // A Write or Truncate not yet flushed; seq orders every change the
    // model notes, the key of its random draw.
    struct Waiting {
        std::uint64_t seq = 0;
        bool truncate = false;
        std::int64_t offset = 0;  // a Truncate's length
        std::string bytes;
        bool atEnd = false;       // a write at (or past) the file's end
    };
    // One step's changes to a folder's names: each name it set (an entry)
    // or removed (none).
    struct NameChange {
        std::uint64_t seq = 0;
        std::map<std::string, std::optional<Entry>> names;
    };

    bool tracked(const std::string& canonical) const;
    void take(const std::string& dir);
    Listing listing(const std::string& dir) const;
    void listAll(const std::string& dir, std::map<std::string, Listing>& out) const;
    Contents currentContents() const;
    Contents drawnContents(std::uint64_t seed) const;
    void restoreNames(const std::string& dir, Names names, std::uint64_t seed, const Contents& contents) const;
    void restoreContents(const std::string& dir, const Contents& contents) const;

    std::vector<std::string> roots_;
    std::map<std::string, Listing> names_;   // durable names, by folder
    Contents bytes_;                         // durable contents, by inode
    std::map<ino_t, std::vector<Waiting>> waiting_;  // by inode, in order
    std::map<std::string, Listing> seen_;    // the names at the last step
    // By folder, its name changes since its last flush, in order.
    std::map<std::string, std::vector<NameChange>> renamed_;
    std::uint64_t seq_ = 0;
    std::vector<int> kept_;                  // files held open (see nameGoing)
};

// Where a check is called: the cut came before step n of the command, or
// after the command returned (step is then one past its last step); what
// reached the disk of the names and bytes not flushed (the seed of a Drawn
// cut).
struct CutAt {
    int step = 0;
    bool afterEnd = false;
    DurableModel::Names names = DurableModel::Names::AsFlushed;
    std::uint64_t seed = 0;
};

struct PowerCutOptions {
    // 1-based: the dropFlush-th Flush or FlushDir step goes ahead but the
    // model does not credit it, as a disk that lied about it would. 0: none.
    int dropFlush = 0;
    // The first step cut: the steps before a dropped flush end as they do
    // without the drop.
    int firstStep = 1;
    int limit = 400;
    // Cuts per step with a random share of the waiting changes kept, after
    // the three of the names: each costs as much as one of those (at most
    // 999).
    int randomDraws = 3;
    // Asked after every check: true ends the loop there (returning -1), for
    // a caller that only wants to know whether some cut fails.
    std::function<bool()> stopWhen;
};

// For step 1, 2, ...: prepare() lays out the files afresh (anything left in
// the folders from the last round that prepare() does not make is removed
// first), the command runs in a child cut at that step, and check looks at
// what the cut left; once for each of the three outcomes of the names and
// once for each random draw. After the round where the command completes
// (cut after its end), stops. Returns the number of steps the command takes,
// or -1 after a failure (reported: the step, and a random draw's seed).
int powerCutAt(const std::vector<std::string>& folders, const std::function<void()>& prepare,
               const std::function<void()>& command, const std::function<void(const CutAt&)>& check,
               PowerCutOptions options = {});

// The same for a check that wants the step only: the twin of
// crashAtEveryStep for a command that works in one folder.
inline int powerCutAtEveryStep(const std::string& folder, const std::function<void()>& prepare,
                               const std::function<void()>& command, const std::function<void(int step)>& check)
{
    return powerCutAt({folder}, prepare, command, [&](const CutAt& at) { check(at.step); });
}

struct FlushUse {
    std::string what;  // "Flush <path>" or "FlushDir <path>"
    bool needed = false;
};

// Shows which flushes the command needs: for each Flush or FlushDir step it
// takes, in order, the power-cut loop again with that flush dropped; needed
// when some cut then made check fail. Those failures are caught here, not
// reported.
std::vector<FlushUse> flushUses(const std::vector<std::string>& folders, const std::function<void()>& prepare,
                                const std::function<void()>& command, const std::function<void(const CutAt&)>& check);

// Reports every flush of flushUses() that no cut needed (and a command that
// takes no flush at all), but for the ones listed as not needed (numbered
// from 1 in the order taken), which are reported when some cut does need them.
void expectEveryFlushNeeded(const std::vector<std::string>& folders, const std::function<void()>& prepare,
                            const std::function<void()>& command, const std::function<void(const CutAt&)>& check,
                            const std::vector<int>& notNeeded = {});

} // namespace vkrtest
