#include "TypedTeamCode.h"

#include "admin/LeagueToolTexts.h"
#include "admin/TeamCodeRules.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"

namespace vkr::ui {

std::optional<std::string> acceptTeamCode(QWidget* parent, const QString& typed, const League* league,
                                          int exceptTeamRecNo)
{
    const std::string code = toCp1252(typed);
    std::optional<std::string> problem;
    // A character the files cannot hold would be stored as "?".
    if (fromCp1252(code) != typed)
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
