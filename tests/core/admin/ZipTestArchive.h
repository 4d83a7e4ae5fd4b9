#pragma once
// Reading and building zip archives in tests, straight through libzip, so
// that a test sees exactly what an archive holds and can make archives the
// program would never write.

#include "LeagueFixture.h"
#include "TempDir.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <zip.h>

namespace vkrtest {

// Two leagues of one shape whose every file differs, so that each league
// file in a folder is either wholly the old league's or wholly the new one's.
inline void writeOldAndNewLeagues(const std::string& oldDir, const std::string& newDir)
{
    LeagueFixture older, newer;
    for (LeagueFixture* fx : {&older, &newer}) {
        fx->addTeam(fx == &older ? std::string("AAA\0", 4) : std::string("ZZZ\0", 4));
        for (int i = 0; i < 3; ++i)
            fx->addPlayer(fx == &older ? "AAA" : "ZZZ", "LW");
    }
    older.write(oldDir);
    newer.write(newDir);
}

// Every entry of an archive with its bytes; empty when it cannot be opened.
inline std::map<std::string, std::string> archiveContents(const std::string& path)
{
    std::map<std::string, std::string> out;
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!za)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(st.size, '\0');
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (f) {
            zip_fread(f, bytes.data(), bytes.size());
            zip_fclose(f);
        }
        out[st.name] = bytes;
    }
    zip_discard(za);
    return out;
}

struct RawEntry {
    std::string name;
    std::string bytes;
    bool symlink = false; // stored with the Unix mode of a symbolic link
};

// An archive holding exactly these entries, names as given.
inline void writeArchive(const std::string& path, const std::vector<RawEntry>& entries)
{
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const RawEntry& e : entries) {
        zip_source_t* src = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
        const zip_int64_t i = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_RAW);
        if (e.symlink)
            zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(0120777) << 16);
    }
    zip_close(za);
}

// Every regular file below dir (links not followed), by its "/"-separated
// name relative to dir, with its bytes.
inline std::map<std::string, std::string> filesBelow(const std::string& dir)
{
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file() && !e.is_symlink())
            out[std::filesystem::relative(e.path(), dir).generic_string()] = readAll(e.path().string());
    return out;
}

// Empty when both hold the same names with the same bytes; otherwise the
// first difference, short enough to read (league files are long).
inline std::string contentsDifference(const std::map<std::string, std::string>& actual,
                                      const std::map<std::string, std::string>& expected)
{
    std::string names;
    for (const auto& [name, bytes] : actual)
        names += " " + name;
    for (const auto& [name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end())
            return "missing " + name + "; present:" + names;
        if (const std::string d = byteDifference(it->second, bytes); !d.empty())
            return name + ": " + d;
    }
    if (actual.size() != expected.size())
        return "more entries than expected:" + names;
    return {};
}

} // namespace vkrtest
