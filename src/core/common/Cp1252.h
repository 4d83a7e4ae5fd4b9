#pragma once
// Record text is single-byte Windows-1252; windows convert it to and from
// Unicode here and nowhere else.

#include <QString>
#include <string>
#include <string_view>

namespace vkr {

QString fromCp1252(std::string_view bytes);
// The Unicode code of one byte (the undefined bytes keep their own value).
char16_t cp1252CodePoint(unsigned char byte);
// Character-by-character comparison of the characters' codes, as the program
// orders record text: no regard to locale, upper and lower case differ, a
// shorter text before a longer one that begins with it. Negative, 0 or
// positive.
int compareCharCodes(std::string_view a, std::string_view b);
// Characters the code page cannot hold become "?".
std::string toCp1252(const QString& text);

} // namespace vkr
