#include "ExportError.h"

#include "common/RecordFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace vkr {

ExportError systemExportError(int err) { return ExportError(std::strerror(err), err); }

namespace {
int fileErrorCode(FileError::Kind kind)
{
    switch (kind) {
    case FileError::Kind::NotFound: return ENOENT;
    case FileError::Kind::InUse: return EWOULDBLOCK;
    case FileError::Kind::NoAccess: return EACCES;
    case FileError::Kind::PastEnd:
    case FileError::Kind::Damaged:
    case FileError::Kind::Io: break;
    }
    return EIO;
}
} // namespace

ExportError toExportError(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const ExportError*>(&e))
        return *x;
    if (const auto* s = dynamic_cast<const std::system_error*>(&e))
        return ExportError(s->code().message(), s->code().value());
    if (const auto* f = dynamic_cast<const FileError*>(&e))
        return ExportError(f->what(), fileErrorCode(f->kind()));
    return ExportError(e.what(), EIO);
}

} // namespace vkr
