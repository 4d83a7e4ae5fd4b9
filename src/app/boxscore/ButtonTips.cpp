/*
 * Builds the picture buttons and the label that serves as their tip, and moves that label to the
 * mouse. A button's accessible name doubles as its tip text, so a button without one would show an
 * empty tip.
 */
#include "ButtonTips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace vkr::ui {

QToolButton* pictureButton(QWidget* parent, const QString& objectName, const QIcon& icon, const QString& name,
                           int iconSize)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setIcon(icon);
    b->setIconSize(QSize(iconSize, iconSize));
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAccessibleName(name);
    // Without tracking, Qt reports moves only while a mouse button is held, and hovering would
    // show no tip.
    b->setMouseTracking(true);
    return b;
}

QLabel* toolTipPanel(QWidget* parent)
{
    auto* panel = new QLabel(" Tool Tips ", parent);
    panel->setObjectName("pnlToolTips");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->hide();
    return panel;
}

void showButtonTip(QLabel* panel, const QToolButton* button, int y, int drop)
{
    const QString caption = " " + button->accessibleName() + " ";
    if (panel->isVisible() && panel->text() == caption)
        return;
    panel->setText(caption);
    panel->adjustSize();
    // The button's position is relative to its parent, so panel and button need the same parent.
    panel->move(button->x(), button->y() + y + drop);
    panel->raise();
    panel->show();
}

bool overAnyButton(const QMouseEvent* event, std::initializer_list<const QToolButton*> buttons)
{
    const QPoint at = event->globalPosition().toPoint();
    for (const QToolButton* b : buttons)
        if (b->isVisible() && b->rect().contains(b->mapFromGlobal(at)))
            return true;
    return false;
}

} // namespace vkr::ui
