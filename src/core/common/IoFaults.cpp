#include "IoFaults.h"

namespace vkr::io {

namespace {
// One hook of either kind: the check for none stays a single test.
DataFaultHook& installed()
{
    static DataFaultHook hook;
    return hook;
}
} // namespace

DataFaultHook setFaultHook(FaultHook hook)
{
    if (!hook)
        return setDataFaultHook({});
    return setDataFaultHook(
        [hook = std::move(hook)](Step step, const std::string& path, const StepData&) { return hook(step, path); });
}

DataFaultHook setDataFaultHook(DataFaultHook hook)
{
    DataFaultHook previous = std::move(installed());
    installed() = std::move(hook);
    return previous;
}

bool faultHookInstalled() { return static_cast<bool>(installed()); }

int injectedFault(Step step, const std::string& path, const StepData& data)
{
    const DataFaultHook& hook = installed();
    return hook ? hook(step, path, data) : 0;
}

} // namespace vkr::io
