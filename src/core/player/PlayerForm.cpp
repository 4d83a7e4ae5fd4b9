/*
 * Moves values between a player record and the window's boxes by walking the field table and
 * switching on each box's conversion. Both directions use the same table entry, so a new
 * conversion needs a case in the load and in the save. Some pairs are not mirror images: points
 * are computed on load but stored from the box, and fatigue is shown from the record but stored
 * from a separate argument. Numbers pass one range check before they reach the record.
 */
#include "PlayerForm.h"

#include "PlayerFields.h"
#include "common/FieldCodec.h"
#include "common/NumberText.h"

#include <algorithm>

namespace vkr {

namespace {

long long readField(const PlayerRecord& rec, const PlayerField& f)
{
    // Every type but U8 is read as a signed 16-bit number, so text fields must go through
    // textField instead.
    return f.type == FieldType::U8 ? rec.u8(f.offset) : rec.i16(f.offset);
}

std::string textField(const PlayerRecord& rec, const PlayerField& f)
{
    // A text that fills its field has no NUL; find then gives npos and substr keeps the whole
    // width.
    const std::string raw = rec.text(f.offset, f.width);
    return raw.substr(0, raw.find('\0'));
}

// Stores value when it fits the field; the description of the failure otherwise.
std::string storeNumber(PlayerRecord& rec, const PlayerField& f, double value)
{
    // Rounding comes before the range test: 255.4 becomes 255 and fits a byte field, 255.6 becomes
    // 256 and is refused.
    const double v = roundHalfEven(value);
    const double lo = f.type == FieldType::U8 ? 0 : -32768;
    const double hi = f.type == FieldType::U8 ? 255 : 32767;
    // Written as a negated test so that a NaN, which fails both comparisons, is refused too and
    // never reaches the casts.
    if (!(v >= lo && v <= hi))
        return "Overflow";
    if (f.type == FieldType::U8)
        rec.setU8(f.offset, static_cast<std::uint8_t>(v));
    else
        rec.setI16(f.offset, static_cast<std::int16_t>(v));
    return {};
}

} // namespace

std::string fatigueText(int seconds)
{
    // A negative count shows as "0:00"; without this both / and % could give negative parts.
    const int s = std::max(seconds, 0);
    std::string secs = std::to_string(s % 60);
    if (secs.size() < 2)
        secs.insert(0, "0");
    return std::to_string(s / 60) + ":" + secs;
}

std::string averageText(std::string_view stored, int decimals)
{
    return isNumericText(stored) ? formatDecimals(readNumber(stored), decimals) : std::string(stored);
}

std::string signedText(long long value)
{
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void playerToForm(const PlayerRecord& rec, Form& form, const std::vector<std::string>& skip)
{
    for (const PlayerBox& b : playerBoxes()) {
        const std::string& name = b.def.name;
        if (std::find(skip.begin(), skip.end(), name) != skip.end())
            continue;
        switch (b.conversion) {
        case Conversion::Derived:
            break;
        case Conversion::Number:
        case Conversion::Rating:
            form.setText(name, std::to_string(readField(rec, b.field)));
            break;
        case Conversion::Signed:
            form.setText(name, signedText(readField(rec, b.field)));
            break;
        case Conversion::Points:
            // The stored points field is not read here: 10 goals and 20 assists show 30 whatever
            // total the record holds.
            form.setText(name, std::to_string(readField(rec, b.goals) + readField(rec, b.assists)));
            break;
        case Conversion::Text:
        case Conversion::Rank:
            form.setText(name, textField(rec, b.field));
            break;
        case Conversion::Average:
            form.setText(name, averageText(textField(rec, b.field), 2));
            break;
        case Conversion::SavePct:
            form.setText(name, averageText(textField(rec, b.field), 3));
            break;
        case Conversion::Fatigue:
            form.setText(name, fatigueText(readField(rec, b.field)));
            break;
        case Conversion::Rookie:
            form.setChecked(name, IsYes(rec.text(b.field.offset, 1)));
            break;
        case Conversion::Active:
            // Any byte but 1 counts as active, so a stored 2 shows checked and is saved back as 0.
            form.setChecked(name, rec.u8(b.field.offset) != 1);
            break;
        case Conversion::Team:
            form.setText(name, rec.text(b.field.offset, b.field.width));
            break;
        case Conversion::Injured:
            form.setChecked(name, rec.GamesInjured() > 0);
            break;
        }
    }
}

std::string formToPlayer(const Form& form, int gameFatigueSecs, PlayerRecord& rec)
{
    std::string failure;
    // Keeps the latest failure; a later box that converts returns an empty text, which must not
    // clear it.
    auto note = [&failure](std::string f) {
        if (!f.empty())
            failure = std::move(f);
    };
    for (const PlayerBox& b : playerBoxes()) {
        const std::string& t = form.text(b.def.name);
        const PlayerField& f = b.field;
        switch (b.conversion) {
        case Conversion::Derived:
        case Conversion::Injured:
            break;
        case Conversion::Number:
        case Conversion::Signed:
        case Conversion::Points:
            note(storeNumber(rec, f, readNumber(t)));
            break;
        case Conversion::Rating:
            // A number box takes "12abc" as 12; here the whole text is tested first, so the same
            // input leaves the rating unchanged.
            note(isNumericText(t) ? storeNumber(rec, f, readNumber(t)) : "Type mismatch");
            break;
        case Conversion::Text:
        case Conversion::Average:
        case Conversion::SavePct:
            // The shown text is what gets stored, so an average loaded as "2.5" and shown as
            // "2.50" goes back as "2.50".
            rec.setText(f.offset, f.width, t);
            break;
        case Conversion::Fatigue:
            // The box holds text such as "1:15", which read as a number would give only the 1; the
            // validated 75 is stored instead.
            note(storeNumber(rec, f, gameFatigueSecs));
            break;
        case Conversion::Rank:
            // A rank stored as NUL loads as an empty box and so turns into a blank on the next
            // save.
            rec.setText(f.offset, 1, t.empty() ? std::string(" ") : t.substr(0, 1));
            break;
        case Conversion::Rookie:
            rec.setText(f.offset, 1, YesNo(form.checked(b.def.name)));
            break;
        case Conversion::Active:
            rec.setU8(f.offset, form.checked(b.def.name) ? 0 : 1);
            break;
        case Conversion::Team:
            if (!t.empty())
                rec.setText(f.offset, f.width, t);
            break;
        }
    }
    return failure;
}

} // namespace vkr
