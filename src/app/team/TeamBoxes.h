#pragma once
// The text and check boxes of one team page, set up from the core's control
// table: each text box gets its typed-length limit, its key filter and
// select-on-focus; the computed ones are locked. A Change or Click first lets
// the core's field rules refresh the computed boxes that follow the edited
// one, then reports changed() when the control marks the team changed;
// programmatic writes count as edits too. Other windows bind their boxes the
// same way from a control table of their own; no team field rules run then.

#include <QObject>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace vkr {
class TeamForm;
struct TeamControl;
}

namespace vkr::ui {

class TeamBoxes : public QObject {
    Q_OBJECT
public:
    explicit TeamBoxes(QWidget* page);
    // Boxes described by another window's table (kept, not copied).
    TeamBoxes(QWidget* page, const std::vector<TeamControl>& table);

    // A text box for control `name` of the core's table, parented to the page,
    // wide enough for `widthChars` characters (0: as many as it takes typed).
    QLineEdit* text(const std::string& name, int widthChars = 0);
    // Element i of a control array ("txtBehind", 2 -> txtBehind_2).
    QLineEdit* element(std::string_view array, int index, int widthChars = 0);
    QCheckBox* check(const std::string& name, const QString& caption = {});

    // Every box takes its text or state from the form. Computed boxes the
    // form holds are written last, so the form's values win over what the
    // field rules derived while their inputs were written.
    void fill(const TeamForm& form);
    // Adds every box's text (Windows-1252) and check state to the form.
    void collect(TeamForm& form) const;
    // Empties the text boxes, computed ones last so none is left refilled.
    void clearTexts();

private:
    struct Box {
        QLineEdit* edit;
        const TeamControl* def;
    };
    struct Check {
        QCheckBox* box;
        std::string name;
    };

    void onTextChanged(const Box& box);
    const TeamControl* find(const std::string& name) const;

    QWidget* page_;
    const std::vector<TeamControl>* table_ = nullptr;  // nullptr: the team pages' own
    std::vector<Box> boxes_;
    std::vector<Check> checks_;

signals:
    void changed();
};

} // namespace vkr::ui
