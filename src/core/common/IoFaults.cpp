#include "IoFaults.h"

namespace vkr::io {

namespace {
FaultHook& installed()
{
    static FaultHook hook;
    return hook;
}
} // namespace

FaultHook setFaultHook(FaultHook hook)
{
    FaultHook previous = std::move(installed());
    installed() = std::move(hook);
    return previous;
}

int injectedFault(Step step, const std::string& path)
{
    const FaultHook& hook = installed();
    return hook ? hook(step, path) : 0;
}

} // namespace vkr::io
