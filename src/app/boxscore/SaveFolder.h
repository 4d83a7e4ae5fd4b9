#pragma once
// The folder of the last box-score save, kept while the program runs and
// never stored: empty at start, set by OK in the save options and by a
// one-file save.

#include <QString>

namespace vkr::ui {

inline QString& SaveFolder()
{
    static QString folder;
    return folder;
}

} // namespace vkr::ui
