/*
 * Keeps the controls in their listed order and finds one by name through a map of positions in
 * that list.
 */
#include "FieldTable.h"

#include <stdexcept>

namespace vkr {

std::string controlName(std::string_view base, int index)
{
    return std::string(base) + "_" + std::to_string(index);
}

FieldTable::FieldTable(std::vector<FieldSpec> fields) : fields_(std::move(fields))
{
    // emplace refuses a name already present, so a duplicate stops construction instead of hiding
    // a control.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!byName_.emplace(fields_[i].name, i).second)
            throw std::logic_error("control listed twice: " + fields_[i].name);
}

const FieldSpec* FieldTable::find(std::string_view name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &fields_[it->second];
}

} // namespace vkr
