/*
 * Tests the text in its Windows-1252 form and, if it is blank, shows the message and handles
 * pending events before moving the focus, so that events left from the message come first.
 */
#include "IsFieldBlank.h"

#include "Dialogs.h"
#include "common/Cp1252.h"
#include "common/TextRoutines.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace vkr::ui {

bool IsFieldBlank(QLineEdit* box, const QString& fieldName)
{
    if (!isBlankText(toCp1252(box->text())))
        return false;
    inform(box, fieldName + " cannot be blank.");
    QCoreApplication::processEvents();
    box->setFocus();
    return true;
}

} // namespace vkr::ui
