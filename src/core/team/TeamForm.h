#pragma once
// The editable copy of the shown team: what every box of the Team Data,
// Roster / Lines and Strategies pages holds, keyed by the control's name. The
// roster and lines grids keep their own contents (lines/).
//
// Texts are the records' own single-byte (Windows-1252) bytes. Check boxes
// hold "1" or "0". Lists hold what the save needs of their selection:
// cmbForeColor and cmbBackColor the list index ("-1" for none), cmbDivision
// the selected entry's ItemData, cmbGoalie_0 the starting goalie's player
// record number ("0" for none). A forecheck box holds its shown digit and,
// separately, its red mark.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// Element i of control array base: "txtFchkNorm_3".
std::string controlName(std::string_view base, int index);

class TeamForm {
public:
    // The text of a control; empty when it was never set.
    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string value);

    bool checked(std::string_view name) const;
    void setChecked(std::string_view name, bool on);

    bool red(std::string_view name) const;
    void setRed(std::string_view name, bool on);

    // The texts of control array base, elements 1..count.
    std::vector<std::string> arrayTexts(std::string_view base, int count) const;

    // A list's value read as a whole number; fallback when it holds none.
    int listValue(std::string_view name, int fallback) const;

    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }
    friend bool operator==(const TeamForm&, const TeamForm&) = default;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> red_;
};

} // namespace vkr
