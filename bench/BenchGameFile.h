#pragma once
// A demo league in a temporary folder whose GAMEFILE.DAT holds a given
// number of saved games, for the benchmarks of the box-score processor.

#include "demoleague/DemoLeague.h"

#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace vkrbench {

class BenchGameFile {
public:
    explicit BenchGameFile(int games)
    {
        if (!dir_.isValid())
            throw std::runtime_error("cannot make a temporary directory");
        vkrdemo::DemoOptions o;
        o.savedGames = games;
        vkrdemo::writeDemoLeague(path(), o);
    }
    std::string path() const { return dir_.path().toStdString(); }
    std::string games() const { return path() + "/GAMEFILE.DAT"; }
    // A scratch file beside it.
    std::string work() const { return path() + "/WORK.DAT"; }

private:
    QTemporaryDir dir_;
};

} // namespace vkrbench
