#include "installer/ui/form2.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

Form2::Form2() : platform::ui::Window(QStringLiteral("Form2"))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Label1 = new QLabel(QStringLiteral("Mise à jour en cours..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    setFixedSize(sizeHint().expandedTo(QSize(460, 110)));
}

void Form2::ShowFile(const QString& file)
{
    Label2->setText(file);
    Label2->repaint();
}

} // namespace kvb
