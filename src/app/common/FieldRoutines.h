#pragma once
// Text-box conventions shared by every window: select the whole text on
// focus, locked computed fields, and key filters that let only given
// characters (and Backspace) through, dropping every other key with a beep.

#include <QString>

class QWidget;
class QLineEdit;

namespace vkr::ui {

// Selects the whole text of a text box; other controls are left alone.
void SelectAllText(QWidget* control);
// Locked: read-only, out of the Tab order, light blue (&HFFC0C0); else white.
void SetFieldLocked(QWidget* control, bool locked);
// The main window's computed boxes: read-only, out of the Tab order, button face.
void SetComputedField(QLineEdit* box);

// Every focus-in selects the whole text.
void selectAllOnFocus(QLineEdit* box);

// Lets only the given characters and Backspace through; Enter, Escape, the
// clipboard shortcuts and every other character key are dropped with a beep.
// Keys that type nothing (arrows, Home, Tab) keep their usual meaning.
void setKeyFilter(QLineEdit* box, const QString& allowed);
inline const QString DigitKeys = QStringLiteral("0123456789");

} // namespace vkr::ui
