#pragma once
// A demo league in a temporary folder whose GAMEFILE.DAT holds a given
// number of saved games: the box-score benchmarks' file.

#include "demoleague/DemoLeague.h"

#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace vkrbench {

struct BenchGameFile {
    QTemporaryDir dir;
    explicit BenchGameFile(int games)
    {
        if (!dir.isValid())
            throw std::runtime_error("cannot make a temporary directory");
        vkrdemo::DemoOptions o;
        o.savedGames = games;
        vkrdemo::writeDemoLeague(path(), o);
    }
    std::string path() const { return dir.path().toStdString(); }
    std::string games() const { return path() + "/GAMEFILE.DAT"; }
};

} // namespace vkrbench
