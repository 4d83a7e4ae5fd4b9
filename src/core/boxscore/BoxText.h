#pragma once
// Column helpers of the fixed-width box scores. Every box-score layout cuts,
// pads and right-aligns with these, so their treatment of values that
// do not fit is part of each layout. Texts are single-byte record text.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vkr {

// The text with (width - length) / 2 blanks in front, the fraction dropped;
// nothing behind. A text longer than the width gets no blanks.
std::string CenterText(std::string_view text, int width);
// The same appended to out.
void appendCentered(std::string& out, std::string_view text, int width);

// The text padded with blanks to width, or its first width characters. A
// negative width counts as 0.
std::string FitText(std::string_view text, int width);

// The last width characters of width blanks followed by the value's text
// form (blank or "-" in front), so a value too wide loses its leading
// characters, sign included. A negative width counts as 0. Values come as
// wide sums as well as stored 16-bit fields; none of them can overflow here.
std::string RightAlign(long long value, int width);

// RightAlign and FitText appended to out, for the builders' hot loops.
void appendRight(std::string& out, long long value, int width);
void appendFit(std::string& out, std::string_view text, int width);
// appendFit of the text with every NUL removed (a stored name as the box
// scores print it), without making that text first.
void appendFitWithoutNuls(std::string& out, std::string_view text, int width);

// One line of columns (appendRight and appendFit rules) built on the stack
// and appended to out in one piece by end(): a detailed box score writes a
// thousand columns per game, and string bookkeeping per column cost more
// than the columns. A line longer than the buffer goes out in parts.
class ColumnLine {
public:
    explicit ColumnLine(std::string& out) : out_(out) { std::memset(buf_, ' ', Capacity); }
    ColumnLine(const ColumnLine&) = delete;
    ColumnLine& operator=(const ColumnLine&) = delete;

    void right(long long value, int width)
    {
        const std::size_t w = widthOf(width);
        if (value >= 0 && value < 100 && w >= 2 && w <= Capacity) {
            // The usual figure: one or two digits behind blanks.
            char* col = column(w) + w;
            col[-1] = static_cast<char>('0' + value % 10);
            if (value >= 10)
                col[-2] = static_cast<char>('0' + value / 10);
            return;
        }
        flush();
        appendRight(out_, value, width);
    }
    void fitWithoutNuls(std::string_view text, int width)
    {
        const std::size_t w = widthOf(width);
        if (w > Capacity) {
            flush();
            appendFitWithoutNuls(out_, text, width);
            return;
        }
        char* col = column(w);
        std::size_t n = 0;
        for (std::size_t i = 0; i < text.size() && n < w; ++i)
            if (text[i] != '\0')
                col[n++] = text[i];
    }
    void text(std::string_view t)
    {
        if (t.size() > Capacity) {
            flush();
            out_ += t;
            return;
        }
        std::memcpy(column(t.size()), t.data(), t.size());
    }
    void end() { flush(); }

private:
    static constexpr std::size_t Capacity = 128;
    static std::size_t widthOf(int width) { return static_cast<std::size_t>(width < 0 ? 0 : width); }
    char* column(std::size_t w)
    {
        if (used_ + w > Capacity)
            flush();
        char* at = buf_ + used_;
        used_ += w;
        return at;
    }
    void flush()
    {
        if (used_ == 0)
            return;
        out_.append(buf_, used_);
        std::memset(buf_, ' ', used_);
        used_ = 0;
    }

    std::string& out_;
    char buf_[Capacity];
    std::size_t used_ = 0;
};

// The value's plain decimal text appended to out ("-5", "12"), and the same
// with a blank in front when it is not negative (withLeadingBlank).
void appendNumber(std::string& out, long long value);
void appendWithLeadingBlank(std::string& out, long long value);

// Takes the first line of at most 80 characters off a paragraph: cut at the
// last blank among its first 81 characters (the blank dropped), or after
// character 80 when there is none. The paragraph keeps the rest.
std::string MaxEightyChars(std::string& paragraph);
// The same line appended to out instead of returned.
void moveEightyChars(std::string& out, std::string& paragraph);

} // namespace vkr
