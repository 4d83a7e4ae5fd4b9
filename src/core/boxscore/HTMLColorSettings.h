#pragma once
// What the colour settings window keeps of the HTML styles: the page colour
// and each element's colour, bold and italic as numbers and flags, read from
// and written to the "Brevix" settings, section "HTML", in the forms the
// page builders read (LoadHTMLStyles).

#include <array>
#include <cstdint>
#include <optional>

namespace vkr {

class Settings;

struct HTMLLook {
    std::int32_t color = 0; // &HBBGGRR
    bool bold = false;
    bool italic = false;
    friend bool operator==(const HTMLLook&, const HTMLLook&) = default;
};

// The six elements in the order of HTMLElementWords (Head, Label, Home, Vis,
// Line, Detail).
using HTMLLooks = std::array<HTMLLook, 6>;

// The designed look with nothing stored: all black, headings and labels bold.
HTMLLooks DefaultHTMLLooks();
inline constexpr std::int32_t DefaultHTMLBackColor = 0xFFFFFF;

// The stored page colour ("16777215" when none); nothing when the stored
// text is not a number.
std::optional<std::int32_t> StoredHTMLBackColor(const Settings& brevix);

// Stored looks over the designed ones: an element without a stored colour
// keeps its designed look.
HTMLLooks StoredHTMLLooks(const Settings& brevix);

// Writes "BackColor" and the three keys of every element, colours as numbers
// with a leading blank, bold and italic as "True" or "False".
void SaveHTMLLooks(Settings& brevix, std::int32_t backColor, const HTMLLooks& looks);

// The colour of the texts drawn straight on the page (its caption, frame and
// rule), black or white. The window picks it by one rule when it loads the
// stored colour and by another when the user chooses one.
std::int32_t ContrastOnLoad(std::int32_t backColor);
std::int32_t ContrastOnChoice(std::int32_t backColor);

} // namespace vkr
