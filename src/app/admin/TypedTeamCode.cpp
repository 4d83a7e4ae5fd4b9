#include "TypedTeamCode.h"

#include "admin/LeagueToolTexts.h"
#include "admin/TeamCodeRules.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"

namespace vkr::ui {

std::optional<std::string> acceptTeamCode(QWidget* parent, const QString& typed, const League* league,
                                          int exceptTeamRecNo)
{
    // Only the first three characters are a code; a longer answer is not a
    // mistake to refuse (the rules below still judge those three).
    const QString first3 = typed.left(3);
    const std::string code = toCp1252(first3);
    std::optional<std::string> problem;
    // A character the files cannot hold would be stored as "?".
    if (fromCp1252(code) != first3)
        problem = "A team code can hold only characters of the Western European character set.";
    else
        problem = league ? teamCodeProblem(*league, code, exceptTeamRecNo) : teamCodeFormatProblem(code);
    if (problem) {
        showMessage(parent, texts::badTeamCode(*problem));
        return std::nullopt;
    }
    return code;
}

} // namespace vkr::ui
