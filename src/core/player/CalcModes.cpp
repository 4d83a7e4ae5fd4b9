#include "CalcModes.h"

#include "common/NumberText.h"

namespace vkr {

namespace {

int readMode(const Settings& s, const QString& key)
{
    const double v = roundHalfEven(readNumber(s.value("Options", key, "0").toStdString()));
    return v >= 0 && v <= 2 ? static_cast<int>(v) : 0;
}

} // namespace

CalcModes readCalcModes(const Settings& settings)
{
    CalcModes m{readMode(settings, "CalcGAA"), readMode(settings, "CalcSvPct")};
    if (bothComputeGoals(m))
        m.svPct = 0;
    return m;
}

void writeCalcModes(Settings& settings, const CalcModes& modes)
{
    settings.setValue("Options", "CalcGAA", " " + QString::number(modes.gaa));
    settings.setValue("Options", "CalcSvPct", " " + QString::number(modes.svPct));
    settings.sync();
}

} // namespace vkr
