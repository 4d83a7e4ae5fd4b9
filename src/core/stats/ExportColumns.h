#pragma once
// The shape shared by the export formats: a table of columns (delimited
// text) or of fields (fixed-width records), each value appended in place to
// the line being built.

#include "stats/ExportText.h"

#include <cstddef>
#include <span>
#include <string>
#include <utility>

namespace vkr {

template <class Line>
using ExportValue = void (*)(const Line&, std::string& out);

// situational: a won-lost-tied figure of the game-league season only; with
// the real-life statistics the writer puts a zero in its place.
template <class Line>
struct ExportColumn {
    const char* header;
    ExportValue<Line> value;
    bool situational = false;
};
template <class Line>
struct ExportField {
    std::size_t width;
    ExportValue<Line> value;
    bool situational = false;
};

// The column names, the separator between two of them.
template <class Line>
void appendHeaderNames(std::string& out, std::span<const ExportColumn<Line>> columns, char sep)
{
    for (const auto& c : columns) {
        if (!out.empty())
            out += sep;
        out += c.header;
    }
}

// The values of one line: with trailingSep each followed by the separator,
// otherwise the separator only between two. zero, when given, stands in for
// the situational values.
template <class Line>
void appendValues(std::string& out, std::span<const ExportColumn<Line>> columns, const Line& line, char sep,
                  bool trailingSep, const char* zero = nullptr)
{
    bool first = true;
    for (const auto& c : columns) {
        if (!trailingSep && !std::exchange(first, false))
            out += sep;
        if (zero && c.situational)
            out += zero;
        else
            c.value(line, out);
        if (trailingSep)
            out += sep;
    }
}

// A whole fixed-width record: every field left-aligned, cut or padded to its
// width, then CR LF.
template <class Line>
void appendRecord(std::string& out, std::span<const ExportField<Line>> fields, const Line& line,
                  const char* zero = nullptr)
{
    for (const auto& f : fields) {
        const std::size_t start = out.size();
        if (zero && f.situational)
            out += zero;
        else
            f.value(line, out);
        fitField(out, start, f.width);
    }
    out += "\r\n";
}

// The width of a record's fields, checked against its length at compile time.
template <class Field, std::size_t N>
constexpr std::size_t totalWidth(const Field (&fields)[N])
{
    std::size_t w = 0;
    for (const auto& f : fields)
        w += f.width;
    return w;
}

} // namespace vkr
