#pragma once
// The shape shared by the export formats: a table of columns (delimited
// text) or of fields (fixed-width records), each value appended in place to
// the line being built.

#include "stats/ExportText.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

namespace vkr {

template <class Line>
using ExportValue = void (*)(const Line&, std::string& out);
template <class Line>
using ExportNumber = long long (*)(const Line&);

// What a column holds: a whole number, which the writer formats itself, or
// text, which the column appends. Most columns are numbers; the writer puts
// their digits into a buffer of its own rather than calling out per value.
template <class Line>
struct ExportSource {
    template <class F>
    constexpr ExportSource(F f)
    {
        if constexpr (std::is_invocable_r_v<long long, F, const Line&>)
            number = f;
        else
            text = f;
    }
    ExportNumber<Line> number = nullptr;
    ExportValue<Line> text = nullptr;
};

// situational: a won-lost-tied figure of the game-league season only; with
// the real-life statistics the writer puts a zero in its place.
template <class Line>
struct ExportColumn {
    const char* header;
    ExportSource<Line> value;
    bool situational = false;
};
template <class Line>
struct ExportField {
    std::size_t width;
    ExportSource<Line> value;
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

namespace exportrun {
// The numbers of a line and what lies between them are put into a buffer on
// the stack through a cursor the compiler keeps in a register, and moved to
// the line in pieces: before each text value and when the buffer is nearly
// full. Writing each digit to the std::string would reload its size and
// pointer after every byte.
inline constexpr std::size_t Bytes = 512;
// Room for a separator, one number or fixed field, the blanks after it and
// a separator.
inline constexpr std::size_t Room = 2 * MaxNumChars + 2;
// The most blanks a fixed number field needs: written whole after the
// number, then the field's end is set.
inline constexpr char Blanks[MaxNumChars + 1] = "                    ";
inline void flush(std::string& out, char* run, char*& p)
{
    out.append(run, static_cast<std::size_t>(p - run));
    p = run;
}
} // namespace exportrun

// The values of one line: with trailingSep each followed by the separator,
// otherwise the separator only between two. zero, when given, stands in for
// the situational values.
template <class Line>
void appendValues(std::string& out, std::span<const ExportColumn<Line>> columns, const Line& line, char sep,
                  bool trailingSep, const char* zero = nullptr)
{
    char run[exportrun::Bytes];
    char* p = run;
    bool first = true;
    for (const auto& c : columns) {
        if (p > run + (exportrun::Bytes - exportrun::Room))
            exportrun::flush(out, run, p);
        if (!trailingSep && !std::exchange(first, false))
            *p++ = sep;
        if (zero && c.situational) {
            exportrun::flush(out, run, p);
            out += zero;
        } else if (c.value.number) {
            p = putNum(p, c.value.number(line));
        } else {
            exportrun::flush(out, run, p);
            c.value.text(line, out);
        }
        if (trailingSep)
            *p++ = sep;
    }
    exportrun::flush(out, run, p);
}

// A whole fixed-width record: every field left-aligned, cut or padded to its
// width, then CR LF.
template <class Line>
void appendRecord(std::string& out, std::span<const ExportField<Line>> fields, const Line& line,
                  const char* zero = nullptr)
{
    char run[exportrun::Bytes];
    char* p = run;
    for (const auto& f : fields) {
        if (f.value.number && !(zero && f.situational) && f.width <= MaxNumChars) {
            if (p > run + (exportrun::Bytes - exportrun::Room))
                exportrun::flush(out, run, p);
            char* const start = p;
            std::memcpy(putNum(p, f.value.number(line)), exportrun::Blanks, MaxNumChars);
            p = start + f.width; // cut or padded
            continue;
        }
        exportrun::flush(out, run, p);
        const std::size_t start = out.size();
        if (zero && f.situational)
            out += zero;
        else if (f.value.number)
            appendNum(out, f.value.number(line));
        else
            f.value.text(line, out);
        fitField(out, start, f.width);
    }
    exportrun::flush(out, run, p);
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
