#pragma once
// A team code the user typed, checked against the team code rules before a
// tool writes it.

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace vkr {
class League;
}

namespace vkr::ui {

// The first three characters of typed, as the files' bytes, when the rules
// accept them. Otherwise the reason is shown and nothing is returned. With a
// league the code must also be no other team's than exceptTeamRecNo's.
std::optional<std::string> acceptTeamCode(QWidget* parent, const QString& typed, const League* league = nullptr,
                                          int exceptTeamRecNo = 0);

} // namespace vkr::ui
