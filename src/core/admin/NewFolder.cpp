/*
 * Creates one folder below a parent and reports the outcome as a path and an optional message. A
 * path without a message means the folder was made; a path with one means it was already there; a
 * message alone means failure.
 */
#include "NewFolder.h"

#include "common/Cp1252.h"
#include "common/FileIo.h"

#include <QDir>
#include <QFileInfo>

namespace vkr {

namespace {

MessageText notice(const std::string& text, MessageIcon icon)
{
    // The text may hold a path in UTF-8, while the message carries Windows-1252.
    return {toCp1252(QString::fromStdString(text)), {}, icon, MessageButtons::OK};
}

} // namespace

NewFolderResult createChildFolder(const std::string& parent, const std::string& name)
{
    if (name.find_first_of("/\\") != std::string::npos)
        return {{}, notice("A folder name cannot contain \"/\" or \"\\\".", MessageIcon::Exclamation)};
    const QDir dir(QString::fromStdString(parent));
    const QString path = name.empty() ? dir.path() : dir.filePath(QString::fromStdString(name));
    const QFileInfo fi(path);
    if (fi.isDir())
        return {path.toStdString(), notice("Folder Exists!", MessageIcon::None)};
    const std::string cannot = "The folder " + path.toStdString() + " cannot be created";
    // Folders have already returned above, so what exists here is something else holding the name.
    if (fi.exists())
        return {{}, notice(cannot + ".", MessageIcon::Exclamation)};
    try {
        makeFolder(QFile::encodeName(path).toStdString());
    } catch (const FileError& e) {
        return {{}, notice(cannot + ": " + errorDescription(errorNumber(e)), MessageIcon::Exclamation)};
    }
    return {path.toStdString(), std::nullopt};
}

} // namespace vkr
