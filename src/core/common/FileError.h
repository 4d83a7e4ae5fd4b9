#pragma once
// The one error of the file layer: which file, what kind of failure, and the
// system's error number behind it. Every file routine throws it; the windows
// turn it into their messages (and the error numbers some of them show).

#include <stdexcept>
#include <string>

namespace vkr {

class FileError : public std::runtime_error {
public:
    enum class Kind {
        NotFound,   // the file does not exist
        InUse,      // another running copy holds it
        NoAccess,   // permissions or a read-only file system refuse reading and writing
        PastEnd,    // a record that lies (partly) beyond the end of the file
        Damaged,    // contents that cannot be what the game wrote (counts, lengths)
        Io,         // any other error of the system
    };
    FileError(Kind kind, std::string path, const std::string& description, int sysError = 0)
        : std::runtime_error(description), kind_(kind), path_(std::move(path)), sysError_(sysError)
    {
    }
    Kind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    // The system's error number (errno) behind the failure; 0 when the
    // program itself found the fault.
    int sysError() const { return sysError_; }

private:
    Kind kind_;
    std::string path_;
    int sysError_;
};

// "<path>: <reason>" for a file error, the exception's own text otherwise:
// how every message names what failed.
std::string errorText(const std::exception& e);

// The error of a failed system call on path, from its errno value: the one
// place errno values become kinds.
FileError systemError(const std::string& path, int err);

// The error number a message shows for any failure: the system's own number
// when there is one (of a FileError or a std::system_error), else the
// nearest number for the kind (a short read is an input/output error), EIO
// for anything else.
int errorNumber(const std::exception& e);

// The system's description of an error number.
std::string errorDescription(int err);

} // namespace vkr
