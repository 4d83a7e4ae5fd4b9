#pragma once
// Text-box conventions shared by every window: select the whole text on
// focus, locked computed fields, and key filters that let only a class of
// typed characters through, dropping every other one with a beep.

#include "common/KeyClass.h"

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

// Judges each typed character by its class: one the class does not take is
// dropped with a beep, one it turns into another ("c" -> "C") is typed as
// that. Keys that type no character (Tab, Backspace, Delete, arrows, Enter)
// and shortcuts keep their usual meaning; only the clipboard shortcuts are
// dropped, since a paste would get round the filter.
void setKeyFilter(QLineEdit* box, KeyClass keys);

// A box as a window's control table describes it: its typed-length limit
// (0: none) and key filter; a computed box is locked, others select their
// text on focus.
void setUpTextBox(QLineEdit* box, int maxLength, KeyClass keys, bool computed);

} // namespace vkr::ui
