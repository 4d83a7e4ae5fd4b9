/*
 * Each object is built on first call and shared by reference afterwards.
 */
#include "SharedState.h"

#include "common/League.h"

namespace vkr::ui {

League& currentLeague()
{
    static League league;
    return league;
}

SharedState& shared()
{
    static SharedState state;
    return state;
}

} // namespace vkr::ui
