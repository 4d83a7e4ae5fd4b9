#pragma once
// Record text is single-byte Windows-1252; windows convert it to and from
// Unicode here and nowhere else.

#include <QString>
#include <string>
#include <string_view>

namespace vkr {

QString fromCp1252(std::string_view bytes);
// Characters the code page cannot hold become "?".
std::string toCp1252(const QString& text);

} // namespace vkr
