/*
 * Brings failures into one ExportError form; toExportError tests for an existing ExportError
 * first, so one that is converted again keeps its text and number.
 */
#include "ExportError.h"

#include "common/FileError.h"

#include <system_error>

namespace vkr {

ExportError systemExportError(int err) { return ExportError(errorDescription(err), err); }

ExportError toExportError(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const ExportError*>(&e))
        return *x;
    if (const auto* s = dynamic_cast<const std::system_error*>(&e))
        return ExportError(s->code().message(), errorNumber(e));
    return ExportError(e.what(), errorNumber(e));
}

} // namespace vkr
