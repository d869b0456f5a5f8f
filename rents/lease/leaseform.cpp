/*
 * Builds the blank lease form from three fixed lists of field names and answers small look-ups on
 * it. NewLeaseForm walks the lists to create one map entry per field, then sets the few defaults
 * that are not empty or zero. LeaseAccountText alone reads the database, for the text of an
 * account.
 */
#include "rents/lease/leaseform.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "rents/records/buildings.h"

namespace kvb {

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid. A name added here gets its empty box in NewLeaseForm without further change.
const QStringList& LeaseBoxFields()
{
    static const QStringList fields{
        QStringLiteral("NOBAIL"),   QStringLiteral("LOC"),          QStringLiteral("REF"),      QStringLiteral("PROP"),
        QStringLiteral("DUREE"),    QStringLiteral("DTBAIL"),       QStringLiteral("DTENTREE"), QStringLiteral("DTFIN"),
        QStringLiteral("EXIGIBLE"), QStringLiteral("CAUTION"),      QStringLiteral("LOYER"),    QStringLiteral("DB"),
        QStringLiteral("CH"),       QStringLiteral("CHAUTRE"),      QStringLiteral("TA"),       QStringLiteral("TALOC"),
        QStringLiteral("HONOLOC"),  QStringLiteral("DJUST1"),       QStringLiteral("DJUST2"),   QStringLiteral("MEMO1"),
        QStringLiteral("AUGMENTATION"), QStringLiteral("DTFINAUGMENTATION"), QStringLiteral("PRCINDEX"),
        QStringLiteral("DTINDEX"),  QStringLiteral("LOYERANT"),     QStringLiteral("INDICE"),   QStringLiteral("PARTCAF"),
        QStringLiteral("NIVEAURELANCE"), QStringLiteral("PRELSEPA"), QStringLiteral("MEMO2"),   QStringLiteral("DT-DEBCH"),
        QStringLiteral("DT-FINCH"), QStringLiteral("DT-SYNDIC")};
    return fields;
}

const QStringList& LeaseChoiceFields()
{
    static const QStringList fields{QStringLiteral("TYPEBAIL"),   QStringLiteral("PERIODICITE"),   QStringLiteral("TERME"),
                                    QStringLiteral("AVISDECALE"), QStringLiteral("TYPEDB"),        QStringLiteral("JUSTIFASSU"),
                                    QStringLiteral("JUSTIFENTRETIEN"), QStringLiteral("NONINDEXABLE"),
                                    QStringLiteral("NONINDEXABLEDG"), QStringLiteral("TYPEINDICE"), QStringLiteral("ILIBLOYER"),
                                    QStringLiteral("ILIBCAF")};
    return fields;
}

const QStringList& LeaseCheckFields()
{
    static const QStringList fields{QStringLiteral("ALIGNECIVIL"), QStringLiteral("DGETUDE"), QStringLiteral("NINI"),
                                    QStringLiteral("TAXTOUT"), QStringLiteral("NEPASRELANCER")};
    return fields;
}

// Walks back from the end to skip empty lines: lots 12, 0, 15, 0 give 15. FirstLot, by contrast,
// returns the first line as it stands, even when it is 0.
qint32 LeaseForm::LastLot() const
{
    for (auto it = lots.crbegin(); it != lots.crend(); ++it) {
        if (*it > 0)
            return *it;
    }
    return 0;
}

LeaseForm NewLeaseForm(ChargesMode mode)
{
    LeaseForm form;
    form.chargesMode = mode;
    for (const QString& field : LeaseBoxFields())
        form.box[field] = QString();
    for (const QString& field : LeaseChoiceFields())
        form.choice[field] = 0;
    for (const QString& field : LeaseCheckFields())
        form.check[field] = 0;
    // These defaults must come after the loops, which would set them back to 0 or to an empty
    // text.
    form.choice[QStringLiteral("TERME")] = 1;
    form.choice[QStringLiteral("NONINDEXABLEDG")] = 1;
    form.choice[QStringLiteral("TYPEDB")] = 2;
    form.box[QStringLiteral("DUREE")] = QStringLiteral("3");
    // One line holding 0, the mark of an empty line, so the list itself is not empty while
    // FirstLot and LastLot still answer 0.
    form.lots = {0};
    return form;
}

QString LeaseAccountText(qint32 cptNum)
{
    if (cptNum == 0)
        return QString();
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {cptNum});
    QString text;
    // NCPT is padded on the left with zeros, "411" becoming "000411"; a longer number is kept
    // whole. Without a row, text stays empty.
    if (!rs.Eof())
        text = RentAccountText(RowText(rs, "CLASSE"), RowText(rs, "NCPT").rightJustified(6, u'0'), RowText(rs, "LIB"));
    rs.Close();
    return text;
}

} // namespace kvb
