#include "declarations/csn/csnstore.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>

namespace kvb {

namespace {

QHash<QString, QString> csnstoreRows(platform::db::Database database)
{
    // The first row of a code counts, as a seek on the index would find.
    QHash<QString, QString> stored;
    platform::db::Recordset rs =
        database.OpenRecordset(QStringLiteral("SELECT LCODE, TEXTE FROM FICCSN ORDER BY NUM"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant code = rs.Value(u"LCODE");
        if (code.isNull())
            continue;
        const platform::Variant text = rs.Value(u"TEXTE");
        const QString key = platform::CStr(code);
        if (!stored.contains(key))
            stored.insert(key, text.isNull() ? QString() : platform::CStr(text));
    }
    rs.Close();
    return stored;
}

// A stored text as the box shows it: an amount kept in an old form ("1.234,56") comes back in
// the amount format.
QString csnstoreShown(QString text)
{
    text.remove(u'%');
    const qsizetype dot = text.indexOf(u'.');
    const qsizetype comma = text.indexOf(u',');
    if (dot >= 0 && comma > dot) {
        const double amount = ParseMt(QString(text).replace(u'.', u' '));
        if (amount > 0)
            return FormatNum(amount, AmountFormat());
    }
    return text;
}

} // namespace

CsnForm LoadCsnForm(platform::db::Database database)
{
    const QHash<QString, QString> stored = csnstoreRows(database);
    CsnForm form;
    for (const CsnField& field : CsnFields()) {
        const QString text = stored.value(CsnCode(field.number));
        if (field.kind == CsnKind::Option)
            form.options.insert(field.number, platform::Val(text) != 0);
        else
            form.texts.insert(field.number, csnstoreShown(text));
    }
    if (form.text(12).isEmpty()) {
        StartCsnYear(form);
        InitCsnVar(form);
    }
    if (form.option(csnIndividuel))
        form.texts[25] = QStringLiteral("1");
    if (platform::Val(form.text(16)) == 0)
        form.texts[16] = QString::number(CountCsnSuccessions(form.text(13), form.text(14), database));
    form.texts[2] = ReadPref(Pref::IntituleEtude);
    return form;
}

void SaveCsnForm(const CsnForm& form, platform::db::Database database)
{
    platform::db::RunInTransaction([&] {
        const QHash<QString, QString> stored = csnstoreRows(database);
        for (const CsnField& field : CsnFields()) {
            const QString code = CsnCode(field.number);
            QString text;
            int type = int(field.align);
            if (field.kind == CsnKind::Option) {
                text = form.option(field.number) ? QStringLiteral("1") : QStringLiteral("0");
                type = 1;
            } else if (!(field.number == 25 && form.option(csnIndividuel))) {
                text = form.text(field.number);
            }
            if (stored.contains(code))
                database.Execute(QStringLiteral("UPDATE FICCSN SET TEXTE=?, TYPE=? WHERE LCODE=?"), {text, type, code});
            else
                database.Execute(QStringLiteral("INSERT INTO FICCSN (LCODE, TEXTE, TYPE) VALUES (?, ?, ?)"), {code, text, type});
        }
    });
}

} // namespace kvb
