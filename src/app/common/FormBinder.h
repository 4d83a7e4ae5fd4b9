#pragma once
// The one way a window binds its boxes: each box is set up from the core's
// field table (typed-length limit, key class, select-on-focus, computed boxes
// locked), filled from a form and read back into one. A Change or Click
// first lets the window's field rules refresh the computed boxes that follow
// the edited one, then reports changed() when the control marks the window
// changed; programmatic writes count as edits too. A forecheck box is a text
// box with a red mark as well: a double click toggles the mark, which counts
// as an edit, and the mark travels with the text through the form.

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QFont;
class QLineEdit;
class QWidget;

namespace vkr {
class FieldTable;
class Form;
struct FieldSpec;
} // namespace vkr

namespace vkr::ui {

class FormBinder : public QObject {
    Q_OBJECT
public:
    // The names of the computed boxes to refresh after control `changed`
    // was edited; their new texts are in the form.
    using Recompute = std::function<std::vector<std::string>(Form& form, std::string_view changed)>;

    FormBinder(QWidget* page, const FieldTable& table, Recompute recompute = {});

    // A text box (or forecheck box) for control `name` of the table, parented
    // to the page, wide enough for `widthChars` characters (0: as many as it
    // takes typed).
    QLineEdit* text(const std::string& name, int widthChars = 0);
    // Element i of a control array ("txtBehind", 2 -> txtBehind_2).
    QLineEdit* element(std::string_view array, int index, int widthChars = 0);
    QCheckBox* check(const std::string& name, const QString& caption = {});

    // Every box takes its text or state from the form. Computed boxes the
    // form holds are written last, so the form's values win over what the
    // field rules derived while their inputs were written.
    void fill(const Form& form);
    // Adds every box's text (Windows-1252), forecheck mark and check state to
    // the form.
    void collect(Form& form) const;
    // Empties the text boxes, computed ones last so none is left refilled,
    // and takes the red mark off every forecheck box.
    void clearTexts();

    // Whether a forecheck box shows its red mark.
    static bool isRed(const QLineEdit* box);
    // Gives a box a face of its own, fixed as wide as the text widest in it.
    static void setFontAndFit(QLineEdit* box, const QFont& font, const QString& widest);

signals:
    void changed();

private:
    struct Box {
        QLineEdit* edit;
        const FieldSpec* def;
    };
    struct Check {
        QCheckBox* box;
        std::string name;
    };

    void onTextChanged(const Box& box);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* page_;
    const FieldTable& table_;
    Recompute recompute_;
    std::vector<Box> boxes_;
    std::vector<Check> checks_;
};

} // namespace vkr::ui
