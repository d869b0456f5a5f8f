#include "demo/demonames.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace kvb {

namespace {

const QStringList& demonamesSurnames()
{
    static const QStringList names{
        QStringLiteral("MARTIN"),   QStringLiteral("BERNARD"),  QStringLiteral("THOMAS"),   QStringLiteral("PETIT"),
        QStringLiteral("ROBERT"),   QStringLiteral("RICHARD"),  QStringLiteral("DURAND"),   QStringLiteral("DUBOIS"),
        QStringLiteral("MOREAU"),   QStringLiteral("LAURENT"),  QStringLiteral("SIMON"),    QStringLiteral("MICHEL"),
        QStringLiteral("LEFEBVRE"), QStringLiteral("LEROY"),    QStringLiteral("ROUX"),     QStringLiteral("DAVID"),
        QStringLiteral("BERTRAND"), QStringLiteral("MOREL"),    QStringLiteral("FOURNIER"), QStringLiteral("GIRARD"),
        QStringLiteral("BONNET"),   QStringLiteral("DUPONT"),   QStringLiteral("LAMBERT"),  QStringLiteral("FONTAINE"),
        QStringLiteral("ROUSSEAU"), QStringLiteral("VINCENT"),  QStringLiteral("MULLER"),   QStringLiteral("LEFEVRE"),
        QStringLiteral("FAURE"),    QStringLiteral("ANDRE"),    QStringLiteral("MERCIER"),  QStringLiteral("BLANC"),
        QStringLiteral("GUERIN"),   QStringLiteral("BOYER"),    QStringLiteral("GARNIER"),  QStringLiteral("CHEVALIER"),
        QStringLiteral("FRANCOIS"), QStringLiteral("LEGRAND"),  QStringLiteral("GAUTHIER"), QStringLiteral("PERRIN"),
    };
    return names;
}

const QStringList& demonamesFirstNames()
{
    static const QStringList names{
        QStringLiteral("Marie"),  QStringLiteral("Jean"),    QStringLiteral("Pierre"),  QStringLiteral("Anne"),
        QStringLiteral("Michel"), QStringLiteral("Claire"),  QStringLiteral("Louis"),   QStringLiteral("Sophie"),
        QStringLiteral("Paul"),   QStringLiteral("Julie"),   QStringLiteral("Jacques"), QStringLiteral("Isabelle"),
        QStringLiteral("Henri"),  QStringLiteral("Catherine"), QStringLiteral("Alain"), QStringLiteral("Nathalie"),
    };
    return names;
}

const QStringList& demonamesStreets()
{
    static const QStringList streets{
        QStringLiteral("RUE DES TILLEULS"),   QStringLiteral("AVENUE DE LA GARE"),  QStringLiteral("RUE DU MOULIN"),
        QStringLiteral("PLACE DE L'EGLISE"),  QStringLiteral("CHEMIN DES VIGNES"),  QStringLiteral("RUE PASTEUR"),
        QStringLiteral("BOULEVARD VICTOR HUGO"), QStringLiteral("RUE DES ECOLES"),  QStringLiteral("ALLEE DES CHENES"),
        QStringLiteral("RUE DE LA REPUBLIQUE"),
    };
    return streets;
}

struct DemoTown {
    QString postcode;
    QString town;
};

// Every hundredth commune of the shipped postcode data: enough variety, read once.
const QList<DemoTown>& demonamesTowns()
{
    static const QList<DemoTown> towns = [] {
        QList<DemoTown> read;
        QFile file(QStringLiteral(":/refdata/postcodes.tsv"));
        if (file.open(QIODevice::ReadOnly)) {
            QTextStream in(&file);
            in.readLine();
            for (int line = 0; !in.atEnd(); ++line) {
                const QStringList fields = in.readLine().split(u'\t');
                if (line % 100 == 0 && fields.size() >= 2)
                    read.append({fields[0], fields[1]});
            }
        }
        if (read.isEmpty())
            read.append({QStringLiteral("75001"), QStringLiteral("PARIS")});
        return read;
    }();
    return towns;
}

template <typename List>
const auto& demonamesPick(const List& list, DemoRandom& random)
{
    return list[random.Below(int(list.size()))];
}

} // namespace

DemoPerson MakeDemoPerson(DemoRandom& random)
{
    DemoPerson person;
    person.surname = demonamesPick(demonamesSurnames(), random);
    person.firstName = demonamesPick(demonamesFirstNames(), random);
    person.street = QString::number(1 + random.Below(120)) + u' ' + demonamesPick(demonamesStreets(), random);
    const DemoTown& town = demonamesPick(demonamesTowns(), random);
    person.postcode = town.postcode;
    person.town = town.town;
    return person;
}

} // namespace kvb
