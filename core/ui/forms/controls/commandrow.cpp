#include "core/ui/forms/controls/commandrow.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace kvb {

QHBoxLayout* CommandRow(QWidget& dialog, platform::ui::ControlArray<QPushButton>& buttons,
                        std::initializer_list<const char*> captions, const std::function<void(int)>& clicked,
                        QObject* keyFilter)
{
    auto* row = new QHBoxLayout;
    int index = 0;
    for (const char* caption : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &dialog);
        buttons.Add(index, button);
        row->addWidget(button);
        if (keyFilter != nullptr) {
            button->setAutoDefault(false);
            button->installEventFilter(keyFilter);
        }
        QObject::connect(button, &QPushButton::clicked, &dialog, [clicked, index] { clicked(index); });
        ++index;
    }
    return row;
}

} // namespace kvb
