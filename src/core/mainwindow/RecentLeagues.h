#pragma once
// The recent-league list: up to ten league directories, entry 1 the most
// recently opened, used entries always first. Kept in the settings store as
// Files/Path1 .. Path10.

#include <QString>
#include <array>

namespace vkr {

class Settings;

class RecentLeagues {
public:
    static constexpr int MaxEntries = 10;

    // Entry n (1..10); the empty text when unused.
    const QString& entry(int n) const;
    int count() const;

    // Reads Path1, Path2, ... and stops at the first empty value.
    void load(const Settings& settings);
    // Writes all ten keys, unused entries as empty texts.
    void save(Settings& settings) const;

    // Entry n leaves the list; the entries after it move up one place.
    void drop(int n);
    // Entry n becomes entry 1; entries 1 .. n - 1 move down one place.
    void moveToTop(int n);
    // dir becomes entry 1. An entry naming it without regard to letter case
    // moves up and takes dir's spelling; otherwise every entry moves down and
    // entry 10 falls off.
    void enter(const QString& dir);

    // The menu caption of entry n: "&n  " and the directory in lower case
    // (an ampersand in the directory is doubled so that it shows as itself).
    static QString caption(int n, const QString& dir);

private:
    void setEntries(const std::array<QString, MaxEntries>& e);
    std::array<QString, MaxEntries> entries_;
};

} // namespace vkr
