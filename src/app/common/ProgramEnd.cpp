/*
 * Holds the program's single ProgramEnd object, built on first use.
 */
#include "ProgramEnd.h"

namespace vkr::ui {

ProgramEnd& programEnd()
{
    static ProgramEnd end;
    return end;
}

} // namespace vkr::ui
