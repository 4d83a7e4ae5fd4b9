#pragma once
// The picture buttons of the box-score windows and their tool-tip panel: a
// raised panel that shows the button's name under the mouse while it is on
// the button.

#include <QIcon>
#include <QString>

#include <initializer_list>

class QLabel;
class QMouseEvent;
class QToolButton;
class QWidget;

namespace vkr::ui {

// A button with a picture and no text; name is what its tip shows.
QToolButton* pictureButton(QWidget* parent, const QString& objectName, const QIcon& icon, const QString& name,
                           int iconSize);

// The raised panel, hidden until a button shows it.
QLabel* toolTipPanel(QWidget* parent);

// Shows " name " in the panel at the button's left, drop pixels below the
// mouse's height y within the button; while the panel already shows that
// button's name it stays where it is.
void showButtonTip(QLabel* panel, const QToolButton* button, int y, int drop);

// Whether the mouse event happened over one of the buttons. An enabled
// button leaves a plain mouse move to the surface behind it, which must not
// take it as the mouse leaving the buttons.
bool overAnyButton(const QMouseEvent* event, std::initializer_list<const QToolButton*> buttons);

} // namespace vkr::ui
