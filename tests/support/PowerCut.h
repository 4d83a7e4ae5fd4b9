#pragma once
// Power-cut tests: a kill keeps the page cache, so a write that was never
// flushed still reaches the disk and a missing or misplaced flush goes
// unseen. Here the command runs in a forked child, as in CrashSteps.h, while
// the file layer's fault hook keeps a model of what the disk holds for sure:
//  - a Flush of a file makes the bytes written to it so far durable (keyed
//    by its inode, so they follow the file through renames);
//  - a FlushDir of a folder makes its present names durable (which inode or
//    subfolder each name leads to).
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
// A command that completes gets its power cut after it returns: what it
// finished must last too.
//
// A flush of the whole file system (the batch flush, syncFileSystem) is
// credited only with what its hook calls name: the files given to Flush and
// the folder given to FlushDir. The real call makes more durable, so the
// model can only be stricter than the disk.

#include "CrashSteps.h"  // fileStepsOf, to compare a loop's count of steps

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vkrtest {

// What the disk is sure to hold of some folders (and everything below them).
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

    // Called first at every step: notes what the last step did to the names.
    void observe();

    enum class Names { AsFlushed, AllKept, NewestKept };
    // Rewrites the folders to what the model holds, the names as asked.
    void restore(Names names = Names::AsFlushed) const;

private:
    struct Entry {
        ino_t inode = 0;
        bool folder = false;
        bool operator==(const Entry&) const = default;
    };
    using Listing = std::map<std::string, Entry>;

    bool tracked(const std::string& canonical) const;
    void take(const std::string& dir);
    Listing listing(const std::string& dir) const;
    void listAll(const std::string& dir, std::map<std::string, Listing>& out) const;
    void restoreNames(const std::string& dir, Names names) const;
    void restoreContents(const std::string& dir) const;

    std::vector<std::string> roots_;
    std::map<std::string, Listing> names_;   // durable names, by folder
    std::map<ino_t, std::string> bytes_;     // durable contents, by inode
    std::map<std::string, Listing> seen_;    // the names at the last step
    // By folder, the newest change to its names not yet flushed: each name
    // it set (an entry) or removed (none).
    std::map<std::string, std::map<std::string, std::optional<Entry>>> newest_;
    std::vector<int> kept_;                  // files held open (see nameGoing)
};

// Where a check is called: the cut came before step n of the command, or
// after the command returned (step is then one past its last step); the
// names made durable by folder flushes only, or all of them.
struct CutAt {
    int step = 0;
    bool afterEnd = false;
    DurableModel::Names names = DurableModel::Names::AsFlushed;
};

struct PowerCutOptions {
    // 1-based: the dropFlush-th Flush or FlushDir step goes ahead but the
    // model does not credit it, as a disk that lied about it would. 0: none.
    int dropFlush = 0;
    // The first step cut: the steps before a dropped flush end as they do
    // without the drop.
    int firstStep = 1;
    int limit = 400;
    // Asked after every check: true ends the loop there (returning -1), for
    // a caller that only wants to know whether some cut fails.
    std::function<bool()> stopWhen;
};

// For step 1, 2, ...: prepare() lays out the files afresh (anything left in
// the folders from the last round that prepare() does not make is removed
// first), the command runs in a child cut at that step, and check looks at
// what the cut left; once for each outcome of the names. After the round
// where the command completes (cut after its end), stops. Returns the number of steps the command takes, or -1
// after a failure (reported).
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
