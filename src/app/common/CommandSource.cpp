/*
 * Keeps the built menu entries and toolbar buttons in two maps and connects handlers to them. The
 * builder must add an entry or button before it is looked up or connected, because both go through
 * lookups that throw when the key is absent. A menu handler hangs on its own action, while toolbar
 * handlers share one signal and filter by id.
 */
#include "CommandSource.h"

#include <QAction>
#include <stdexcept>
#include <string>

namespace vkr::ui {

void CommandSource::addEntry(vkr::CommandId id, int index, QAction* action)
{
    vkr::commandObjectName(id, index);  // throws for an index the entry does not have
    entries_[{id, index}].action = action;
}

void CommandSource::addToolButton(ToolButtonId id, QAction* action) { buttons_[id].action = action; }

// as_const selects the const overload; without it this function would call itself. Casting the
// const away again is valid because this object is not const here.
CommandSource::Built& CommandSource::entry(vkr::CommandId id, int index)
{
    return const_cast<Built&>(std::as_const(*this).entry(id, index));
}

const CommandSource::Built& CommandSource::entry(vkr::CommandId id, int index) const
{
    const QString name = vkr::commandObjectName(id, index);  // throws for an unknown id or index
    const auto it = entries_.find({id, index});
    if (it == entries_.end())
        throw std::out_of_range("the menu entry " + name.toStdString() + " was not built");
    return it->second;
}

CommandSource::Built& CommandSource::button(ToolButtonId id)
{
    return const_cast<Built&>(std::as_const(*this).button(id));
}

const CommandSource::Built& CommandSource::button(ToolButtonId id) const
{
    const auto it = buttons_.find(id);
    if (it == buttons_.end())
        throw std::out_of_range("the toolbar has no button " + std::to_string(static_cast<int>(id)));
    return it->second;
}

QAction* CommandSource::action(vkr::CommandId id, int index) const { return entry(id, index).action; }

QAction* CommandSource::toolButton(ToolButtonId id) const { return button(id).action; }

// The lookup comes first, so a missing entry throws before anything is connected or counted. The
// count is not lowered when context is destroyed and its connection ends.
void CommandSource::connectCommand(vkr::CommandId id, int index, QObject* context, std::function<void()> handler)
{
    Built& e = entry(id, index);
    connect(e.action, &QAction::triggered, context, [handler = std::move(handler)] { handler(); });
    ++e.handlers;
}

void CommandSource::connectToolButton(ToolButtonId id, QObject* context, std::function<void()> handler)
{
    Built& b = button(id);
    connect(this, &CommandSource::toolButtonClicked, context,
            [id, handler = std::move(handler)](ToolButtonId clicked) {
                // Every connected handler hears every toolbar click, so each must pick out its own
                // button.
                if (clicked == id)
                    handler();
            });
    ++b.handlers;
}

int CommandSource::handlerCount(vkr::CommandId id, int index) const { return entry(id, index).handlers; }

int CommandSource::handlerCount(ToolButtonId id) const { return button(id).handlers; }

} // namespace vkr::ui
