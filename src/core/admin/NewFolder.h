#pragma once
// "Create New Folder" of the backup window: one child folder of the restore
// folder, named by the commissioner.

#include "common/MessageText.h"

#include <optional>
#include <string>

namespace vkr {

struct NewFolderResult {
    std::string path;                   // the folder the restore list moves to; empty: stay
    std::optional<MessageText> message; // shown after the attempt
};

// An empty name names the parent itself, which exists. A name holding "/" or
// "\" would reach past one child folder (or name one the game cannot) and is
// refused.
NewFolderResult createChildFolder(const std::string& parent, const std::string& name);

} // namespace vkr
