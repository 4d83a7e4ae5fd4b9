/*
 * Compares the two paths, replaces the target, then deletes the scratch file; comparing first
 * keeps an export saved under the scratch name from being deleted.
 */
#include "ExportTarget.h"

#include "stats/ExportError.h"

#include "common/ReplaceFile.h"

#include <filesystem>

namespace vkr {

namespace {
std::filesystem::path canonicalOf(const std::string& path)
{
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path(path).lexically_normal() : p;
}
} // namespace

ExportDelivery deliverExport(const std::string& scratchPath, const std::string& target)
{
    if (canonicalOf(scratchPath) == canonicalOf(target))
        return ExportDelivery::ScratchIsTarget;
    try {
        replaceFileWithBytes(target, readWholeFile(scratchPath));
    } catch (const std::exception& e) {
        throw toExportError(e);
    }
    // Reached only after the replacement succeeded, since a failure has already thrown.
    discardFile(scratchPath);
    return ExportDelivery::Copied;
}

} // namespace vkr
