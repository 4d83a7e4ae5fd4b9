#pragma once
// The name a save dialog hands back, worked out the same way for the real
// dialog and for any other implementation of Dialogs: the default suffix is
// put on before the replace question and the league-file check, so that both
// see the name that is then written.

#include <QString>
#include <optional>

namespace vkr::ui {

// typed with ".suffix" when its file name has no extension of its own (no
// "." in it); as typed when it has one or suffix is empty.
QString finalSaveName(const QString& typed, const QString& suffix);

// The extension of the file type at index (from 1) of a filter
// ("Excel Workbook (*.xlsx)|*.xlsx|..." or Qt's form): "xlsx". Empty for a
// type of any extension ("*.*", "*") or an index past the list.
QString typeSuffix(const QString& filter, int index);

// The message that refuses typed as a file name, or nothing: a name holding
// a wildcard ("*", "?") is the dialog's proposed pattern, not a file, and a
// name of blanks only is no name.
std::optional<QString> saveNameRefusal(const QString& typed);

} // namespace vkr::ui
