/*
 * Loads and stores the two goaltending modes and tells which boxes they compute. readCalcModes
 * returns a pair in which at most one mode computes goals allowed, and modeRefusal holds the menu
 * choices to the same rule.
 */
#include "CalcModes.h"

#include "common/NumberText.h"

namespace vkr {

namespace {

int readMode(const Settings& s, const QString& key)
{
    const double v = roundHalfEven(readNumber(s.value("Options", key, "0").toStdString()));
    // The range is tested on the double, before the cast, so a huge number cannot overflow the
    // int. A stored 1.5 rounds to 2, while 3 or -1 gives 0.
    return v >= 0 && v <= 2 ? static_cast<int>(v) : 0;
}

} // namespace

CalcModes readCalcModes(const Settings& settings)
{
    CalcModes m{readMode(settings, "CalcGAA"), readMode(settings, "CalcSvPct")};
    // When both are 2 the average mode keeps its setting and the percentage mode gives way.
    if (bothComputeGoals(m))
        m.svPct = 0;
    return m;
}

bool computedByModes(const CalcModes& modes, std::string_view suffix)
{
    if (suffix == "GAvg")
        return modes.gaa == 0;
    if (suffix == "Mins")
        return modes.gaa == 1;
    if (suffix == "GoalsA")
        return modes.gaa == 2 || modes.svPct == 2;
    if (suffix == "Saves")
        return modes.svPct == 1;
    if (suffix == "Pct")
        return modes.svPct == 0;
    return false;
}

std::vector<std::string> boxesLoadSkips(const CalcModes& modes, bool goaltender)
{
    // With both modes 0 the result is the GAvg and Pct boxes of the two rows.
    std::vector<std::string> out;
    for (const char* row : {"txtR", "txtL"})
        for (std::string_view s : GoalieModeBoxes)
            if (computedByModes(modes, s) && (s != "Mins" || goaltender))
                out.push_back(row + std::string(s));
    return out;
}

std::string modeRefusal(const CalcModes& modes, ModeMenu menu, int index)
{
    // Index 2 is the goals allowed choice in both menus; the other choices cannot conflict.
    if (index != 2)
        return {};
    if (menu == ModeMenu::Average && modes.svPct == 2)
        return "You can't calculate goals based on GAA & Minutes if you are already calculating by Sv Pct & Saves.";
    if (menu == ModeMenu::SavePct && modes.gaa == 2)
        return "You can't calculate goals based on Sv Pct & Saves if you are already calculating by GAA & Minutes.";
    return {};
}

void writeCalcModes(Settings& settings, const CalcModes& modes)
{
    settings.setValue("Options", "CalcGAA", " " + QString::number(modes.gaa));
    settings.setValue("Options", "CalcSvPct", " " + QString::number(modes.svPct));
    settings.sync();
}

} // namespace vkr
