/*
 * Keeps a window's texts and red marks in two maps, and looks a name up in the field table before
 * its text or mark is read or written; has() asks only the map of texts. Check boxes and lists are
 * stored as text too, so checked() and listValue() parse what text() returns.
 */
#include "Form.h"

#include "NumberText.h"

#include <stdexcept>

namespace vkr {

void Form::require(std::string_view name) const
{
    if (!table_->find(name))
        throw std::invalid_argument("no control named " + std::string(name));
}

const std::string& Form::text(std::string_view name) const
{
    // Static because text() returns a reference: a control that was never set needs an object that
    // outlives the call.
    static const std::string empty;
    require(name);
    auto it = texts_.find(name);
    return it == texts_.end() ? empty : it->second;
}

void Form::setText(std::string_view name, std::string value)
{
    require(name);
    texts_.insert_or_assign(std::string(name), std::move(value));
}

bool Form::has(std::string_view name) const { return texts_.find(name) != texts_.end(); }

std::vector<std::string> Form::arrayTexts(std::string_view base, int count) const
{
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(text(controlName(base, i)));
    return out;
}

bool Form::checked(std::string_view name) const { return readNumber(text(name)) != 0; }

void Form::setChecked(std::string_view name, bool on) { setText(name, on ? "1" : "0"); }

bool Form::red(std::string_view name) const
{
    require(name);
    auto it = red_.find(name);
    return it != red_.end() && it->second;
}

void Form::setRed(std::string_view name, bool on)
{
    require(name);
    red_.insert_or_assign(std::string(name), on);
}

int Form::listValue(std::string_view name, int fallback) const
{
    const std::string& t = text(name);
    if (t.empty())
        return fallback;
    // A number that toInt16 turns down gives the fallback, just as an empty text does.
    auto v = toInt16(readNumber(t));
    return v ? *v : fallback;
}

} // namespace vkr
