#include "core/ui/forms/windows/loadformfitted.h"

#include "core/ui/forms/windows/formplace.h"
#include "platform/ui/windows/window.h"
#include "platform/vb/variant/error.h"

#include <QDebug>

namespace kvb {

bool LoadFormFitted(platform::ui::Window& window)
{
    try {
        window.Load();
    } catch (const platform::Error& error) {
        qWarning() << "LoadFormFitted" << window.Name() << error.number() << error.description();
        return false;
    }
    PlaceFormTopLeft(window);
    return true;
}

} // namespace kvb
