#pragma once
// A temporary directory for one test, removed with everything in it.

#include <QTemporaryDir>
#include <map>
#include <string>

namespace vkrtest {

class TempDir {
public:
    TempDir();
    std::string path() const { return dir_.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }

private:
    QTemporaryDir dir_;
};

// The whole contents of a file (empty when it cannot be read).
std::string readAll(const std::string& path);
void writeAll(const std::string& path, const std::string& bytes);
// Every file of a folder (not its subfolders' contents) by name, with its bytes.
std::map<std::string, std::string> folderBytes(const std::string& dir);

} // namespace vkrtest
