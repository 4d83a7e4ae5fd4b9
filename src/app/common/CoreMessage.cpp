/*
 * Translates a message described by the core into the dialog interface's icon, button and text
 * types, then shows it through the dialogs in use and returns the answer.
 */
#include "CoreMessage.h"

#include "common/Cp1252.h"

namespace vkr::ui {

Icon iconOf(MessageIcon i)
{
    switch (i) {
    case MessageIcon::Information: return Icon::Information;
    case MessageIcon::Exclamation: return Icon::Exclamation;
    case MessageIcon::Question: return Icon::Question;
    case MessageIcon::None: break;
    }
    return Icon::None;
}

namespace {

// A value outside the listed cases also ends as a plain OK box.
Buttons buttonsOf(MessageButtons b)
{
    switch (b) {
    case MessageButtons::OKCancel: return Buttons::OKCancel;
    case MessageButtons::YesNo: return Buttons::YesNo;
    case MessageButtons::YesNoCancel: return Buttons::YesNoCancel;
    case MessageButtons::OK: break;
    }
    return Buttons::OK;
}

} // namespace

Answer showMessage(QWidget* parent, const MessageText& m)
{
    // The core's title and text are Windows-1252 bytes and must be decoded, or accented letters
    // would come out wrong.
    return dialogs().message(parent, fromCp1252(m.text), buttonsOf(m.buttons), iconOf(m.icon), fromCp1252(m.title));
}

} // namespace vkr::ui
