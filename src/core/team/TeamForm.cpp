#include "TeamForm.h"

#include "common/NumberText.h"

namespace vkr {

std::string controlName(std::string_view base, int index)
{
    return std::string(base) + "_" + std::to_string(index);
}

const std::string& TeamForm::text(std::string_view name) const
{
    static const std::string empty;
    auto it = texts_.find(name);
    return it == texts_.end() ? empty : it->second;
}

void TeamForm::setText(std::string_view name, std::string value)
{
    texts_.insert_or_assign(std::string(name), std::move(value));
}

std::vector<std::string> TeamForm::arrayTexts(std::string_view base, int count) const
{
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(text(controlName(base, i)));
    return out;
}

bool TeamForm::checked(std::string_view name) const { return readNumber(text(name)) != 0; }

void TeamForm::setChecked(std::string_view name, bool on) { setText(name, on ? "1" : "0"); }

bool TeamForm::red(std::string_view name) const
{
    auto it = red_.find(name);
    return it != red_.end() && it->second;
}

void TeamForm::setRed(std::string_view name, bool on) { red_.insert_or_assign(std::string(name), on); }

int TeamForm::listValue(std::string_view name, int fallback) const
{
    const std::string& t = text(name);
    if (t.empty())
        return fallback;
    auto v = toInt16(readNumber(t));
    return v ? *v : fallback;
}

} // namespace vkr
