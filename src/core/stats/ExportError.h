#pragma once
// A failure of an export: the system's description and its error number,
// shown as the copy-failure message shows them.

#include <stdexcept>
#include <string>

namespace vkr {

class ExportError : public std::runtime_error {
public:
    ExportError(const std::string& description, int code) : std::runtime_error(description), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// An ExportError of a system error number.
ExportError systemExportError(int err);
// Any failure as the export reports it; one that carries no error number of
// its own (a league file read, a bad record) gets the nearest system one.
ExportError toExportError(const std::exception& e);

} // namespace vkr
