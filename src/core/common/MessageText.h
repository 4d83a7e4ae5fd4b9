#pragma once
// A message box as the core describes it: the window shows it through its
// dialog interface and passes the answer back where one matters.

#include <string>

namespace vkr {

enum class MessageIcon { None, Information, Exclamation, Question };
enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel };

struct MessageText {
    std::string text;   // Windows-1252 bytes
    std::string title;  // empty: the box shows the program's name
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::OK;
    friend bool operator==(const MessageText&, const MessageText&) = default;
};

} // namespace vkr
