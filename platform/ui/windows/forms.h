// The loaded windows, in the order they were loaded (VB's Forms collection).
#pragma once

#include "platform/ui/windows/mainwindow.h"
#include "platform/ui/windows/window.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>

namespace platform::ui {

QList<Window*> Forms();

// The first loaded window of that name, compared without case; nullptr when none is loaded.
Window* FindForm(const QString& name);

// The first loaded window of class T; nullptr when none is loaded.
template <class T>
T* FindForm()
{
    for (Window* window : Forms()) {
        if (auto* found = dynamic_cast<T*>(window))
            return found;
    }
    return nullptr;
}

namespace detail {
// The loaded instance of T, or a new one deleted when it is unloaded, made an inner window of the
// main window first when inner and there is a main window.
template <class T>
T& LoadedOrNewForm(bool inner)
{
    if (T* loaded = FindForm<T>())
        return *loaded;
    auto* created = new T();
    created->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = inner ? MainWindowArea() : nullptr)
        area->addSubWindow(created)->resize(created->size());
    created->Load();
    return *created;
}
} // namespace detail

// What the system's code means by naming a window class: the loaded instance of T, or else a new
// one, loaded now and deleted when it is unloaded.
template <class T>
T& DefaultForm()
{
    return detail::LoadedOrNewForm<T>(false);
}

// The same for a window the system opens among the main window's inner windows (its record and
// list windows): a new instance is made one of them before it loads, so that it places itself in
// the main window and the windows it opens come in front of it. Without a main window it is a
// window of its own.
template <class T>
T& DefaultInnerForm()
{
    return detail::LoadedOrNewForm<T>(true);
}

namespace detail {
// Kept by Window itself as it is loaded and unloaded.
void AddForm(Window* window);
void RemoveForm(Window* window);
} // namespace detail

} // namespace platform::ui
