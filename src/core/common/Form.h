#pragma once
// The editable copy of what a window's boxes hold, keyed by the control's
// name in the window's field table. Texts are the records' own single-byte
// (Windows-1252) bytes; check boxes hold "1" or "0"; lists hold what the
// save needs of their selection. A name the table does not hold is a fault
// of the program and is refused, never read as "".

#include "FieldTable.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

class Form {
public:
    explicit Form(const FieldTable& table) : table_(&table) {}

    // The text of a control; empty when it was never set.
    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string value);
    bool has(std::string_view name) const;

    bool checked(std::string_view name) const;
    void setChecked(std::string_view name, bool on);

    bool red(std::string_view name) const;
    void setRed(std::string_view name, bool on);

    // The texts of control array base, elements 1..count.
    std::vector<std::string> arrayTexts(std::string_view base, int count) const;

    // A list's value read as a whole number; fallback when it holds none.
    int listValue(std::string_view name, int fallback) const;

    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }
    const FieldTable& table() const { return *table_; }
    friend bool operator==(const Form& a, const Form& b) { return a.texts_ == b.texts_ && a.red_ == b.red_; }

private:
    void require(std::string_view name) const;

    const FieldTable* table_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> red_;
};

} // namespace vkr
