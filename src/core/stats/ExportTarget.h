#pragma once
// The last step of an export: the scratch file becomes the file the user
// chose.

#include <string>

namespace vkr {

enum class ExportDelivery {
    Copied,           // the target holds the export; the scratch file is gone
    ScratchIsTarget,  // the user chose the scratch file itself: nothing to do
};

// Replaces the target through a temporary file in its folder, so a failed
// copy keeps the old file; the scratch file is then deleted. Throws
// ExportError, leaving the scratch file in place. The two are the same file
// when their canonical paths are (letter case counts here).
ExportDelivery deliverExport(const std::string& scratchPath, const std::string& target);

} // namespace vkr
