/*
 * Maintains a fixed array of ten directories with the used entries packed at the front. load and
 * drop fill a fresh array and hand it to setEntries, which closes any gaps, while moveToTop and
 * enter rotate the array in place. Callers number entries from 1 and the array counts from 0.
 */
#include "RecentLeagues.h"

#include "common/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace vkr {

namespace {
const QString FilesSection = QStringLiteral("Files");
QString pathKey(int n) { return QStringLiteral("Path%1").arg(n); }
} // namespace

const QString& RecentLeagues::entry(int n) const
{
    if (n < 1 || n > MaxEntries)
        throw std::out_of_range("recent league entry outside 1..10");
    return entries_[n - 1];
}

int RecentLeagues::count() const
{
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const QString& e) { return !e.isEmpty(); }));
}

void RecentLeagues::load(const Settings& settings)
{
    std::array<QString, MaxEntries> e;
    for (int n = 1; n <= MaxEntries; ++n) {
        const QString v = settings.value(FilesSection, pathKey(n));
        if (v.isEmpty())
            break;
        e[n - 1] = v;
    }
    setEntries(e);
}

void RecentLeagues::save(Settings& settings) const
{
    // Writing the unused keys too clears paths left by a longer list, which load would otherwise
    // read as well.
    for (int n = 1; n <= MaxEntries; ++n)
        settings.setValue(FilesSection, pathKey(n), entries_[n - 1]);
}

void RecentLeagues::drop(int n)
{
    entry(n);  // range check
    std::array<QString, MaxEntries> e;
    int k = 0;
    for (int i = 1; i <= MaxEntries; ++i)
        if (i != n)
            e[k++] = entries_[i - 1];
    setEntries(e);
}

void RecentLeagues::moveToTop(int n)
{
    // Called for its range check; a bad n would send the iterators below outside the array.
    entry(n);
    // With n = 3, A B C D becomes C A B D.
    std::rotate(entries_.begin(), entries_.begin() + (n - 1), entries_.begin() + n);
}

void RecentLeagues::enter(const QString& dir)
{
    for (int n = 1; n <= MaxEntries; ++n)
        if (!entries_[n - 1].isEmpty() && entries_[n - 1].compare(dir, Qt::CaseInsensitive) == 0) {
            moveToTop(n);
            entries_[0] = dir;
            return;
        }
    // Rotating through reverse iterators moves every entry down one and brings entry 10 to the
    // front, where dir overwrites it.
    std::rotate(entries_.rbegin(), entries_.rbegin() + 1, entries_.rend());
    entries_[0] = dir;
}

QString RecentLeagues::caption(int n, const QString& dir)
{
    // The number goes in before the directory is appended, so a %1 in a path is not taken for a
    // placeholder.
    return QStringLiteral("&%1  ").arg(n) + dir.toLower().replace('&', QStringLiteral("&&"));
}

// Keeps the used entries first, as every reader of the list expects.
void RecentLeagues::setEntries(const std::array<QString, MaxEntries>& e)
{
    entries_ = {};
    int k = 0;
    for (const QString& s : e)
        if (!s.isEmpty())
            entries_[k++] = s;
}

} // namespace vkr
