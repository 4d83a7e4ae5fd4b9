/*
 * Moves a record book into a form of named text boxes and back, driven by two tables: one ties
 * each control array to a block and field, the other gives a text field's place in its entry. The
 * field table, the filling and the reading all walk the same box list and build names with
 * controlName, which is how they agree on a box. Text fields are copied by offset and width, while
 * values go through bookValueText and readBookValue. Reading works on a copy, so a refusal leaves
 * the caller's book as it was.
 */
#include "RecordBookBoxes.h"

#include <stdexcept>

namespace vkr {

namespace {

// The last number limits typing only; what is stored is cut to the width in TextPlaces. A new text
// box needs a row in both tables, or textPlace throws when the form is filled.
constexpr std::array<BookBox, 11> Boxes = {{
    {"txtPlayer", BookBlock::Individual, BookField::PlayerName, 20},
    {"txtIndCode", BookBlock::Individual, BookField::TeamCode, 3},
    {"txtIndDesc", BookBlock::Individual, BookField::Description, 25},
    {"txtIndValue", BookBlock::Individual, BookField::Value, 5},
    {"txtTmCode", BookBlock::Team, BookField::TeamCode, 3},
    {"txtTmDesc", BookBlock::Team, BookField::Description, 25},
    {"txtTmValue", BookBlock::Team, BookField::Value, 5},
    {"txtTmCodeHome", BookBlock::Game, BookField::HomeCode, 3},
    {"txtTmCodeVis", BookBlock::Game, BookField::VisitorCode, 3},
    {"txtGmDesc", BookBlock::Game, BookField::Description, 24},
    {"txtGmValue", BookBlock::Game, BookField::Value, 5},
}};

// Where each text field of an entry lies in the entry's bytes.
struct TextPlace {
    BookBlock block;
    BookField field;
    // Both count bytes, and the offset is from the start of one entry, not of its block or the
    // file.
    std::size_t offset, width;
};
// Value has no row because it is a number, reached through Value() and setValue().
constexpr TextPlace TextPlaces[] = {
    {BookBlock::Individual, BookField::TeamCode, IndividualBookRecord::TeamCodeOffset, IndividualBookRecord::TeamCodeWidth},
    {BookBlock::Individual, BookField::PlayerName, IndividualBookRecord::PlayerNameOffset,
     IndividualBookRecord::PlayerNameWidth},
    {BookBlock::Individual, BookField::Description, IndividualBookRecord::DescriptionOffset,
     IndividualBookRecord::DescriptionWidth},
    {BookBlock::Team, BookField::TeamCode, TeamBookRecord::TeamCodeOffset, TeamBookRecord::TeamCodeWidth},
    {BookBlock::Team, BookField::Description, TeamBookRecord::DescriptionOffset, TeamBookRecord::DescriptionWidth},
    {BookBlock::Game, BookField::HomeCode, GameBookRecord::HomeCodeOffset, GameBookRecord::HomeCodeWidth},
    {BookBlock::Game, BookField::VisitorCode, GameBookRecord::VisitorCodeOffset, GameBookRecord::VisitorCodeWidth},
    {BookBlock::Game, BookField::Description, GameBookRecord::DescriptionOffset, GameBookRecord::DescriptionWidth},
};

const TextPlace& textPlace(BookBlock block, BookField field)
{
    for (const TextPlace& p : TextPlaces)
        if (p.block == block && p.field == field)
            return p;
    throw std::logic_error("no such text field in the record book");
}

// Calls fn with entry n of a block, whatever its type.
template <class Book, class Fn>
decltype(auto) withEntry(Book& book, BookBlock block, int n, Fn&& fn)
{
    // An n of 0 wraps to a huge index, which at() refuses with out_of_range, as it does an n past
    // the block's end. fn is instantiated for each of the three entry types and must return the
    // same type for all of them.
    const auto i = static_cast<std::size_t>(n - 1);
    switch (block) {
    case BookBlock::Individual: return fn(book.individual.at(i));
    case BookBlock::Team: return fn(book.team.at(i));
    case BookBlock::Game: break;
    }
    return fn(book.game.at(i));
}

} // namespace

const std::array<BookBox, 11>& bookBoxes() { return Boxes; }

const char* bookLabelArray(BookBlock block)
{
    switch (block) {
    case BookBlock::Individual: return "lblIndRecord";
    case BookBlock::Team: return "lblTmRecord";
    case BookBlock::Game: break;
    }
    return "lblGmRecord";
}

std::string bookBoxText(const RecordBook& book, const BookBox& box, int entry)
{
    return withEntry(book, box.block, entry, [&](const auto& e) -> std::string {
        if (box.field == BookField::Value)
            return bookValueText(e.Value(), isTimeEntry(box.block, entry));
        const TextPlace& p = textPlace(box.block, box.field);
        std::string t = e.text(p.offset, p.width);
        // Without a NUL, find gives npos and substr keeps the whole field, so text filling its
        // full width is shown uncut.
        return t.substr(0, t.find('\0'));
    });
}

const FieldTable& recordBookFields()
{
    // Built once, on the first call, then shared. The rows run by block, entry and box, 11 * 4 +
    // 17 * 3 + 6 * 4 = 119 in all.
    static const FieldTable table = [] {
        std::vector<FieldSpec> out;
        for (BookBlock block : AllBookBlocks)
            for (int n = 1; n <= bookLayout(block).entries; ++n)
                for (const BookBox& box : Boxes) {
                    if (box.block != block)
                        continue;
                    KeyClass keys = KeyClass::Any;
                    // The key class depends on the entry as well as the box: txtIndValue takes
                    // digits for entry 8 but minutes and seconds for entry 9.
                    if (box.field == BookField::Value)
                        keys = isTimeEntry(block, n) ? KeyClass::MinSec : KeyClass::Digits;
                    out.push_back({controlName(box.array, n), ControlKind::Text, box.typingLimit, keys, false, true,
                                   bookTab(block)});
                }
        return FieldTable(std::move(out));
    }();
    return table;
}

Form recordBookForm(const RecordBook& book)
{
    Form form(recordBookFields());
    for (const BookBox& box : Boxes)
        for (int n = 1; n <= bookLayout(box.block).entries; ++n)
            form.setText(controlName(box.array, n), bookBoxText(book, box, n));
    return form;
}

std::variant<RecordBook, BookRefusal> readRecordBookForm(const RecordBook& book, const Form& form)
{
    auto text = [&](const BookBox& box, int n) { return form.text(controlName(box.array, n)); };
    // Starting from a copy carries over the bytes that no box shows.
    RecordBook out = book;
    for (BookBlock block : AllBookBlocks) {
        for (int n = 1; n <= bookLayout(block).entries; ++n) {
            for (const BookBox& box : Boxes) {
                if (box.block != block)
                    continue;
                const std::string typed = text(box, n);
                // Text is written back even when the user changed nothing. Since a box shows a
                // field only up to its first NUL, any bytes stored after that NUL are replaced by
                // padding, and the result can then differ from book.
                if (box.field != BookField::Value) {
                    const TextPlace& p = textPlace(block, box.field);
                    withEntry(out, block, n, [&](auto& e) { e.setText(p.offset, p.width, typed); });
                    continue;
                }
                const BookValueResult v = readBookValue(typed, isTimeEntry(block, n));
                // Leaves all three loops and drops the partly filled copy. With bad values in
                // individual entry 9 and team entry 2, only the individual one is reported.
                if (!v.ok())
                    return BookRefusal{block, n, v.message};
                withEntry(out, block, n, [&](auto& e) { e.setValue(v.value); });
            }
        }
    }
    return out;
}

} // namespace vkr
