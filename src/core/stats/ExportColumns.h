#pragma once
// The shape shared by the export formats: a table of columns (delimited
// text) or of fields (fixed-width records), each value appended in place to
// the line being built.

#include "stats/ExportText.h"

#include "common/TextRoutines.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vkr {

template <class Line>
using ExportValue = void (*)(const Line&, std::string& out);
template <class Line>
using ExportNumber = long long (*)(const Line&);
template <class Line>
using ExportView = std::string_view (*)(const Line&);

// A whole-number field read straight from the line's bytes: one of the
// parts the line names (a record, a statistics block), the field's offset in
// it and its width, one byte unsigned or two bytes signed little-endian.
// fieldAt checks at compile time that the field lies inside its part.
struct FieldAt {
    std::uint8_t part;
    std::uint16_t offset;
    std::uint8_t bytes;
};
template <class Part>
constexpr FieldAt fieldAt(std::uint8_t part, std::size_t offset, std::size_t bytes)
{
    if ((bytes != 1 && bytes != 2) || offset + bytes > Part::Size)
        throw "a number field outside its part";
    return {part, static_cast<std::uint16_t>(offset), static_cast<std::uint8_t>(bytes)};
}
inline long long readField(const std::uint8_t* part, FieldAt f)
{
    // Both readings are made and one kept; q[bytes - 1] stays inside the field.
    const std::uint8_t* q = part + f.offset;
    const long long wide = static_cast<std::int16_t>(q[0] | (q[f.bytes - 1] << 8));
    return f.bytes == 1 ? q[0] : wide;
}
// A line whose columns may be FieldAt: part(i) is the start of part i.
template <class Line>
concept HasParts = requires(const Line& l) { { l.part(0) } -> std::same_as<const std::uint8_t*>; };

// A number shown with "+" when above zero ("+7", "-3", "0").
template <class Line>
struct PlusSign {
    ExportNumber<Line> number;
};

// A record field's text with its NULs removed and its blanks kept.
template <class Line>
struct BlanksKept {
    ExportView<Line> view;
};

// What a column holds: a whole number, which the writer formats itself; a
// record field's text, which the writer puts cleaned (blanks and NULs
// trimmed off, every NUL removed); or other text, which the column appends.
// Most columns are numbers or fields: the writer puts those into a buffer of
// its own rather than calling out per value.
template <class Line>
struct ExportSource {
    template <class F>
    constexpr ExportSource(F f)
    {
        if constexpr (std::is_invocable_r_v<long long, F, const Line&>)
            number = f;
        else if constexpr (std::is_invocable_r_v<std::string_view, F, const Line&>)
            view = f;
        else
            text = f;
    }
    constexpr ExportSource(PlusSign<Line> s) : plusSigned(s.number) {}
    constexpr ExportSource(BlanksKept<Line> b) : view(b.view), blanksKept(true) {}
    constexpr ExportSource(FieldAt f) : field(f), isField(true) { static_assert(HasParts<Line>); }
    FieldAt field{};
    bool isField = false;
    ExportNumber<Line> number = nullptr;
    ExportNumber<Line> plusSigned = nullptr;
    ExportView<Line> view = nullptr;
    ExportValue<Line> text = nullptr;
    bool blanksKept = false; // for a view: only the NULs go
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
// The numbers and fields of a line and what lies between them are put into
// a buffer on the stack through a cursor the compiler keeps in a register,
// and moved to the line in pieces: before other text and when the buffer is
// nearly full. Writing each digit to the std::string would reload its size
// and pointer after every byte.
inline constexpr std::size_t Bytes = 512;
// Room for the most one value takes with what goes around it: a separator
// and a sign, a number or short field, then the blanks after it or a
// separator.
inline constexpr std::size_t Room = 2 * MaxNumChars + 2;
// The most blanks a short fixed field needs: written whole after the value,
// then the field's end is set.
inline constexpr char Blanks[MaxNumChars + 1] = "                    ";

inline void flush(std::string& out, char* run, char*& p)
{
    if (p == run)
        return;
    out.append(run, static_cast<std::size_t>(p - run));
    p = run;
}

// The value of a FieldAt or number column.
template <class Line>
long long numberOf(const ExportSource<Line>& s, const Line& line)
{
    if constexpr (HasParts<Line>) {
        if (s.isField)
            return readField(line.part(s.field.part), s.field);
    }
    return s.number(line);
}

// A number column's text at p (with Room to spare).
template <class Line>
char* putNumber(char* p, const ExportSource<Line>& s, const Line& line)
{
    if (s.isField || s.number)
        return putNum(p, numberOf(s, line));
    const long long v = s.plusSigned(line);
    if (v > 0)
        *p++ = '+';
    return putNum(p, v);
}

// A view column's text at p, which has room for the view's size.
template <class Line>
char* putView(char* p, const ExportSource<Line>& s, std::string_view t)
{
    if (!s.blanksKept)
        return putWithoutNulls(p, t);
    for (char c : t) {
        *p = c;
        p += c != '\0'; // a NUL is overwritten by what follows
    }
    return p;
}

// A short field that starts at start and whose value ends at end, cut or
// padded with blanks to its width (end has Room to spare); returns its end.
inline char* padTo(char* start, char* end, std::size_t width)
{
    std::memcpy(end, Blanks, MaxNumChars);
    return start + width;
}

// Any value appended to out.
template <class Line>
void append(std::string& out, const ExportSource<Line>& s, const Line& line)
{
    if (s.isField || s.number) {
        appendNum(out, numberOf(s, line));
    } else if (s.plusSigned) {
        appendPlusMinus(out, s.plusSigned(line));
    } else if (s.view) {
        const std::string_view t = s.view(line);
        const std::size_t at = out.size();
        out.resize(at + t.size());
        out.resize(static_cast<std::size_t>(putView(out.data() + at, s, t) - out.data()));
    } else {
        s.text(line, out);
    }
}
} // namespace exportrun

// The values of one line: with trailingSep each followed by the separator,
// otherwise the separator only between two. zero, when given, stands in for
// the situational values.
template <class Line>
void appendValues(std::string& out, std::span<const ExportColumn<Line>> columns, const Line& line, char sep,
                  bool trailingSep, const char* zero = nullptr)
{
    using namespace exportrun;
    char run[Bytes];
    char* p = run;
    const auto* c = columns.data();
    const auto* const end = c + columns.size();
    for (; c != end; ++c) {
        if (p > run + (Bytes - Room))
            flush(out, run, p);
        if (!trailingSep && c != columns.data())
            *p++ = sep;
        if constexpr (HasParts<Line>) {
            // A run of fields in one tight loop: the kind of each column is
            // then known without a branch per column that would mispredict.
            if (c->value.isField && !(zero && c->situational)) {
                for (;;) {
                    p = putNum(p, readField(line.part(c->value.field.part), c->value.field));
                    if (c + 1 == end || !c[1].value.isField || (zero && c[1].situational)
                        || p > run + (Bytes - Room))
                        break;
                    *p++ = sep;
                    ++c;
                }
                if (trailingSep)
                    *p++ = sep;
                continue;
            }
        }
        if (zero && c->situational) {
            flush(out, run, p);
            out += zero;
        } else if (c->value.number || c->value.plusSigned) {
            p = putNumber(p, c->value, line);
        } else if (c->value.view) {
            const std::string_view t = c->value.view(line);
            if (t.size() > MaxNumChars)
                flush(out, run, p);
            if (t.size() <= Bytes - Room)
                p = putView(p, c->value, t);
            else
                exportrun::append(out, c->value, line);
        } else {
            flush(out, run, p);
            c->value.text(line, out);
        }
        if (trailingSep)
            *p++ = sep;
    }
    flush(out, run, p);
}

// A whole fixed-width record: every field left-aligned, cut or padded to its
// width, then CR LF.
template <class Line>
void appendRecord(std::string& out, std::span<const ExportField<Line>> fields, const Line& line,
                  const char* zero = nullptr)
{
    using namespace exportrun;
    char run[Bytes];
    char* p = run;
    const auto tight = [zero](const ExportField<Line>& f) {
        return f.value.isField && f.width <= MaxNumChars && !(zero && f.situational);
    };
    const auto* const end = fields.data() + fields.size();
    for (const auto* it = fields.data(); it != end; ++it) {
        if (p > run + (Bytes - Room))
            flush(out, run, p);
        if constexpr (HasParts<Line>) {
            // A run of short fields in one tight loop, as in appendValues.
            if (tight(*it)) {
                for (;;) {
                    p = padTo(p, putNum(p, readField(line.part(it->value.field.part), it->value.field)), it->width);
                    if (it + 1 == end || !tight(it[1]) || p > run + (Bytes - Room))
                        break;
                    ++it;
                }
                continue;
            }
        }
        const auto& f = *it;
        char* const start = p;
        const bool shortField = f.width <= MaxNumChars && !(zero && f.situational);
        if (shortField && (f.value.isField || f.value.number || f.value.plusSigned)) {
            p = padTo(start, putNumber(p, f.value, line), f.width);
            continue;
        }
        if (shortField && f.value.view) {
            const std::string_view t = f.value.view(line);
            if (t.size() <= MaxNumChars) {
                p = padTo(start, putView(p, f.value, t), f.width);
                continue;
            }
        }
        flush(out, run, p);
        const std::size_t at = out.size();
        if (zero && f.situational)
            out += zero;
        else
            exportrun::append(out, f.value, line);
        fitField(out, at, f.width);
    }
    flush(out, run, p);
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
