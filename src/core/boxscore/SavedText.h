#pragma once
// Writing one saved box score to its file. A replace starts the file afresh
// through a temporary file renamed over it, so a failure never leaves it
// half gone; an append adds the bytes at the end and creates a missing file.

#include "SavePlan.h"

#include <QString>
#include <string_view>

namespace vkr {

// Throws FileError with the system's error number; a refused
// target throws the bad-file-name error without touching the disk.
void writeSavedText(const SaveTarget& target, std::string_view bytes);

// "An error occurred while writing to <path>." CR LF "<description> RC= <n>".
QString saveFailureText(const QString& path, int number, const QString& description);

// The number and words of whatever a save threw.
struct SaveFailure {
    int number = 0;
    QString description;
};
SaveFailure saveFailure(const std::exception& e);

} // namespace vkr
