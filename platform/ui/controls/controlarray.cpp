#include "platform/ui/controls/controlarray.h"

#include "platform/vb/variant/error.h"

#include <QMetaProperty>

namespace platform::ui::detail {

void RaiseMissingElement(int index)
{
    Raise(err::ControlArrayElementMissing,
          QStringLiteral("L'élément de groupe de contrôles '%1' n'existe pas").arg(index));
}

void RaiseElementLoaded(int index)
{
    Raise(err::ObjectAlreadyLoaded, QStringLiteral("Objet déjà chargé (élément %1)").arg(index));
}

void RaiseDesignTimeElement(int index)
{
    Raise(err::CannotUnloadDesignTimeControl,
          QStringLiteral("Impossible de décharger les contrôles créés au moment de la création (élément %1)")
              .arg(index));
}

void RaiseEmptyArray()
{
    RaiseVb(platform::err::SubscriptOutOfRange);
}

void RaiseNoCreator()
{
    Raise(platform::err::InvalidProcedureCall,
          QStringLiteral("Ce groupe de contrôles ne sait pas créer d'élément"));
}

void CopyWidgetProperties(const QWidget& from, QWidget& to)
{
    const QMetaObject* meta = from.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable() && property.isDesignable() && property.isStored())
            property.write(&to, property.read(&from));
    }
}

} // namespace platform::ui::detail
