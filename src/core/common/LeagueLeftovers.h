#pragma once
// What a change stopped part way can leave in a league folder that no
// journal names: the journal's first append that never became the journal
// (VKRCOMM.JN~, and an earlier version's VKRUNDO.JN~), and the files a
// restore unpacks under .restore-* names before its change adopts them.
// Temporary files a journal names are the recovery's (ChangeJournal.h):
// they are removed or put in place there, and a file that merely looks
// temporary is never removed.

#include <string>

namespace vkr {

// Removes the leftovers of dir, once its journal has been recovered and its
// files are locked. A file another running copy holds locked (a restore
// still writing it) stays. Best effort: a leftover that cannot be removed
// is harmless, since every change makes its temporary files anew.
void removeLeftovers(const std::string& dir);

// Removes only the .restore-* files of dir that no running copy holds
// locked: a restore starts with this in each folder it writes to, and holds
// its own locked until they are renamed or removed.
void removeUnheldRestoreFiles(const std::string& dir);

} // namespace vkr
