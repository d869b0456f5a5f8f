#include "platform/ui/window.h"

#include "platform/uiservices/command.h"
#include "platform/ui/forms.h"
#include "platform/ui/windowkeys.h"
#include "platform/uiservices/uierrors.h"
#include "platform/vb/error.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace platform::ui {

namespace {

// A window of its own is moved, frame and all, inside the screen's working area: a window placed
// for a larger screen, or at its edge, keeps its title bar and buttons within reach.
void windowKeepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr || !window.isWindow())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    QPoint to = frame.topLeft();
    if (frame.right() > area.right())
        to.setX(area.right() + 1 - frame.width());
    if (frame.bottom() > area.bottom())
        to.setY(area.bottom() + 1 - frame.height());
    to.setX(std::max(to.x(), area.left()));
    to.setY(std::max(to.y(), area.top()));
    if (to != frame.topLeft())
        window.move(to);
}

// Once shown, again: the window manager's frame is known only then.
void windowKeepOnScreenOnceShown(QWidget& window)
{
    windowKeepOnScreen(window);
    QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window)] {
        if (target && target->isVisible())
            windowKeepOnScreen(*target);
    });
}

} // namespace

Window::Window(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    InstallWindowKeys();
}

Window::~Window()
{
    if (loaded_)
        detail::RemoveForm(this);
    endModalLoop();
    // An MDI child destroyed by its owner must not leave an empty sub-window behind.
    if (QMdiSubWindow* sub = subWindow())
        sub->deleteLater();
}

void Window::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    detail::AddForm(this);
    OnLoad();
}

void Window::Show(ShowMode mode)
{
    Load();
    // OnLoad may have unloaded the window again.
    if (!loaded_)
        Raise(err::ObjectUnloaded, QStringLiteral("L'objet a été déchargé"));

    if (mode == ShowMode::Modeless) {
        const bool wasVisible = isVisible();
        show();
        if (QMdiSubWindow* sub = subWindow()) {
            sub->show();
            if (QMdiArea* area = sub->mdiArea())
                area->setActiveSubWindow(sub);
            return;
        }
        // Showing a window brings it to the front; one already shown has to be raised.
        if (wasVisible)
            raise();
        else
            windowKeepOnScreenOnceShown(*this);
        activateWindow();
        return;
    }

    if (IsMdiChild())
        Raise(platform::err::InvalidProcedureCall,
              QStringLiteral("Une fenêtre MDI enfant ne peut pas être affichée en modal"));
    if (isVisible())
        Raise(err::FormAlreadyShownCannotShowModal,
              QStringLiteral("Feuille déjà affichée ; affichage modal impossible"));

    setWindowModality(Qt::ApplicationModal);
    show();
    windowKeepOnScreenOnceShown(*this);
    activateWindow();

    QEventLoop loop;
    modalLoop_ = &loop;
    QPointer<Window> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return;
    if (self->modalLoop_ == &loop) // the application quit the loop, not the window
        self->modalLoop_ = nullptr;
    if (!self->isVisible())
        self->setWindowModality(Qt::NonModal);
}

void Window::Hide()
{
    frame()->hide();
    endModalLoop();
}

bool Window::Unload(UnloadMode mode)
{
    if (!loaded_)
        return true;
    if (!mayUnload(mode))
        return false;
    finishUnload();
    return true;
}

bool Window::UnloadAll(UnloadMode mode)
{
    QList<QPointer<Window>> loaded;
    for (Window* window : Forms())
        loaded.prepend(window);
    for (const QPointer<Window>& window : loaded) {
        if (window && window->loaded_ && !window->mayUnload(mode))
            return false;
    }
    for (const QPointer<Window>& window : loaded) {
        if (window && window->loaded_)
            window->finishUnload();
    }
    return true;
}

void Window::command(const QString& text)
{
    if (text.isEmpty())
        return;
    Load();
    const Command parsed = ParseCommand(text);
    OnCommand(parsed.name, parsed.argument);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (loaded_ && !Unload(UnloadMode::ControlMenu)) {
        event->ignore();
        return;
    }
    // QMdiArea deletes the sub-windows it made once they close, which would delete a window
    // its owner still holds; whether the window goes is decided by the unload.
    if (QMdiSubWindow* sub = subWindow())
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
    event->accept();
}

QMdiSubWindow* Window::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget* Window::frame()
{
    if (QMdiSubWindow* sub = subWindow())
        return sub;
    return this;
}

bool Window::mayUnload(UnloadMode mode)
{
    bool cancel = false;
    QueryUnload(cancel, mode);
    return !cancel;
}

void Window::finishUnload()
{
    Unloaded();
    detail::RemoveForm(this);
    loaded_ = false;
    frame()->hide();
    endModalLoop();
    if (testAttribute(Qt::WA_DeleteOnClose)) {
        // Cleared first so that a close in progress does not schedule a second deletion.
        setAttribute(Qt::WA_DeleteOnClose, false);
        frame()->deleteLater();
    }
}

void Window::endModalLoop()
{
    if (modalLoop_ == nullptr)
        return;
    modalLoop_->quit();
    modalLoop_ = nullptr;
}

} // namespace platform::ui
