/*
 * Moves the window's options between the settings store and a BrevixOptions. Reading passes each
 * stored text through readChoice or readTruth, so an unusable value ends as a default instead of
 * an error.
 */
#include "BrevixOptions.h"

#include "common/NumberText.h"
#include "common/Settings.h"

#include <cctype>

namespace vkr {

namespace {

// A whole number among the choices, else fallback.
int readChoice(const QString& text, int lo, int hi, int fallback)
{
    const double v = readNumber(text.toStdString());
    // The range test comes first, so the cast to int cannot overflow. For choices 0 to 2, a stored
    // 1.5 is in range but differs from its truncation 1 and gives fallback.
    return v >= lo && v <= hi && v == static_cast<int>(v) ? static_cast<int>(v) : fallback;
}

} // namespace

bool readTruth(const QString& text, bool fallback)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Only text that starts like a number goes to readNumber; other words, and empty text, reach
    // fallback.
    if (!t.isEmpty() && (t[0].isDigit() || t[0] == '-' || t[0] == '+' || t[0] == '.'))
        return readNumber(t.toStdString()) != 0;
    return fallback;
}

BrevixOptions BrevixOptions::read(const Settings& s)
{
    BrevixOptions o;
    o.type = readChoice(s.value("Options", "Type", "0"), 0, 2, 0);
    o.filter = readChoice(s.value("Options", "Filter", "1"), 1, 2, 1);
    o.breakOption = readTruth(s.value("Options", "BreakOption", "False"), false);
    o.expandOption = readTruth(s.value("Options", "ExpandOption", "False"), false);
    return o;
}

void BrevixOptions::write(Settings& s, const QString& leaguePath) const
{
    s.setValue("StartUp", "BoxPath", leaguePath);
    // A type other than 0 or 1 is stored as 2, so a type of 7 is written as "2".
    s.setValue("Options", "Type", QString::number(type == 0 ? 0 : type == 1 ? 1 : 2));
    s.setValue("Options", "Filter", QString::number(filter));
    s.setValue("Options", "BreakOption", breakOption ? "True" : "False");
    s.setValue("Options", "ExpandOption", expandOption ? "True" : "False");
    s.sync();
}

} // namespace vkr
