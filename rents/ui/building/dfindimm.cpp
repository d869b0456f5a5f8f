#include "rents/ui/building/dfindimm.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "rents/records/rentsearch.h"

namespace kvb {

namespace {

const std::vector<RentFindDialog::Column> dfindimmColumns{
    {"Numéro", 700, true}, {"Voie", 3300, false}, {"N°", 700, true}, {"CP", 700, true}, {"Localité", 3300, false}};

} // namespace

DFindImm::DFindImm() : RentFindDialog(QStringLiteral("DFindImm"), QStringLiteral("Recherche d'un immeuble"), QStringLiteral("Nouvel immeuble..."), true)
{
    connect(Command2, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("-2")); });
    SetColumns(dfindimmColumns);
}

void DFindImm::OnLoad()
{
    RentFindDialog::OnLoad();
    Combo1->clear();
    Combo1->addItems({QStringLiteral("N° de fiche"), QStringLiteral("Voie"), QStringLiteral("Numéro"), QStringLiteral("Code postal"),
                      QStringLiteral("Localité")});
    Combo1->setCurrentIndex(0);
    searchingInside_ = false;
    res.clear();
}

qint32 DFindImm::Find(const QString& text)
{
    const RentSearchQuery query = BuildingSearchQuery(Combo1->currentIndex(), text);
    SSDBGrid1->setRowCount(0);
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    for (; !rs.Eof(); rs.MoveNext())
        AddRow({RowText(rs, "NOIMM"), RowText(rs, "ADR"), RowText(rs, "NO"), RowText(rs, "CP"), RowText(rs, "LOC")},
               qint32(RowNumber(rs, "NUM")));
    rs.Close();
    qint32 answer = 0;
    if (ResultCount() == 0) {
        GridCaption->setText(QStringLiteral("Aucune fiche trouvée"));
    } else {
        GridCaption->setText(query.caption);
        if (ResultCount() == 1) {
            answer = ResultNum(0);
        } else if (!searchingInside_) {
            SelectFirstRow();
            Show(platform::ui::ShowMode::Modal);
            answer = qint32(platform::Val(res));
        }
    }
    if (searchingInside_) {
        SelectFirstRow();
        SSDBGrid1->setFocus();
    } else if (IsLoaded()) {
        Unload();
    }
    return answer;
}

void DFindImm::Chercher()
{
    searchingInside_ = true;
    Find(Text1->text().trimmed());
}

void DFindImm::showEvent(QShowEvent* event)
{
    RentFindDialog::showEvent(event);
    const QString text = Text1->text();
    if (text.isEmpty() || text == QLatin1String("*"))
        Text1->setFocus();
}

} // namespace kvb
