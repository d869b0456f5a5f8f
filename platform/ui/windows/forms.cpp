#include "platform/ui/windows/forms.h"

namespace platform::ui {

namespace {
QList<Window*>& formsLoaded()
{
    static QList<Window*> loaded;
    return loaded;
}
} // namespace

QList<Window*> Forms()
{
    return formsLoaded();
}

Window* FindForm(const QString& name)
{
    for (Window* window : formsLoaded()) {
        if (window->Name().compare(name, Qt::CaseInsensitive) == 0)
            return window;
    }
    return nullptr;
}

namespace detail {

void AddForm(Window* window)
{
    if (!formsLoaded().contains(window))
        formsLoaded().append(window);
}

void RemoveForm(Window* window)
{
    formsLoaded().removeOne(window);
}

} // namespace detail

} // namespace platform::ui
