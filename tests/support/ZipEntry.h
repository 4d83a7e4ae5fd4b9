#pragma once
// One entry of a zip archive (an .xlsx workbook), for reading back what a
// writer produced.

#include <zip.h>

#include <string>

namespace vkrtest {

// The entry's bytes; empty when the archive or the entry cannot be read.
inline std::string zipEntry(const std::string& archive, const std::string& name)
{
    int err = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    std::string out;
    if (zip_file_t* f = zip_fopen(z, name.c_str(), 0)) {
        char buf[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            out.append(buf, static_cast<std::size_t>(n));
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

} // namespace vkrtest
