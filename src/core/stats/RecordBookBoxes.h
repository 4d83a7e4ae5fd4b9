#pragma once
// The records editor's boxes: per tab, one control array per entry field,
// element n showing entry n. The table says which field each array shows and
// how many characters it takes from the keyboard; the routines below put a
// book into a form of box texts and read the form back, checking every entry
// first.

#include "RecordBook.h"
#include "common/Form.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace vkr {

enum class BookField { PlayerName, TeamCode, Description, Value, HomeCode, VisitorCode };

struct BookBox {
    const char* array;   // control array base name; element n is "<array>_<n>"
    BookBlock block;
    BookField field;
    int typingLimit;
};

// Left to right on each tab: Individual, Team, Game.
const std::array<BookBox, 11>& bookBoxes();
// The caption label array of a tab's rows.
const char* bookLabelArray(BookBlock block);
// The tab of a block: 0 Individual, 1 Team, 2 Game.
inline int bookTab(BookBlock block) { return static_cast<int>(block); }

// Every box as a row of the field table the window's binder sets its boxes
// up from: page is the tab; values take digits, the two times ":" too.
const FieldTable& recordBookFields();

// What element entry of box shows, as single-byte text: a text field up to
// its first NUL (a box cannot hold a NUL), a value by bookValueText.
std::string bookBoxText(const RecordBook& book, const BookBox& box, int entry);

// Why a book was not taken: the entry whose value was refused and the
// message the user is shown.
struct BookRefusal {
    BookBlock block;
    int entry;
    std::string message;
};

// The book as the boxes show it: every box's text by control name.
Form recordBookForm(const RecordBook& book);

// The texts of every box read back into a copy of book, entry by entry in
// file order: text fields cut to their width and NUL-padded, values read by
// readBookValue. The first refused value stops the reading; nothing is taken
// then. Bytes no box shows (the reserved ones) stay as in book.
std::variant<RecordBook, BookRefusal> readRecordBookForm(const RecordBook& book, const Form& form);

} // namespace vkr
