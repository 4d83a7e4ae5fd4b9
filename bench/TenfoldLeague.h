#pragma once
// The league the benchmarks measure on: ten times the usual size (100 teams,
// about 10,000 players), generated into a fresh temporary directory.

#include "demoleague/DemoLeague.h"

#include <QTemporaryDir>
#include <stdexcept>
#include <string>

namespace vkrbench {

class TenfoldLeague {
public:
    // Writes the league into subfolder (empty: the temporary directory itself).
    explicit TenfoldLeague(const std::string& subfolder = {})
    {
        if (!dir_.isValid())
            throw std::runtime_error("cannot make a temporary directory");
        path_ = subfolder.empty() ? dir_.path().toStdString() : dir_.filePath(QString::fromStdString(subfolder)).toStdString();
        vkrdemo::DemoOptions o;
        o.teams = 100;
        o.playersPerTeam = 95;
        o.poolPlayers = 500;
        vkrdemo::writeDemoLeague(path_, o);
    }
    // The league directory.
    const std::string& path() const { return path_; }
    // The temporary directory holding it, for the benchmark's own files.
    std::string scratch() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
    std::string path_;
};

} // namespace vkrbench
