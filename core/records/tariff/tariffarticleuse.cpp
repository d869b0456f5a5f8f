#include "core/records/tariff/tariffarticleuse.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

const QString kCappedSalesAccount = QStringLiteral("706201");

platform::db::Recordset tariffarticleuseRow(int article, int type)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM D2016_ETUDE WHERE NUMTAXENOT=?"), type, {article});
}

} // namespace

bool ReadEtudeArticle(int article, QString& account, QString& label)
{
    platform::db::Recordset rs = tariffarticleuseRow(article, platform::db::dbOpenSnapshot);
    if (rs.Eof())
        return false;
    account = platform::CStr(GetField(rs, QStringLiteral("NOCPT")));
    label = platform::CStr(GetField(rs, QStringLiteral("NATURE")));
    return true;
}

void SaveEtudeArticle(int article, const QString& account, const QString& label)
{
    platform::db::Recordset rs = tariffarticleuseRow(article, platform::db::dbOpenDynaset);
    if (rs.Eof())
        rs.AddNew();
    else
        rs.Edit();
    SetField(rs, QStringLiteral("NUMTAXENOT"), article);
    SetField(rs, QStringLiteral("NOCPT"), account);
    SetField(rs, QStringLiteral("NATURE"), label);
    rs.Update();
}

bool VerifArticle706201(const QString& account, int article)
{
    const QString title = QStringLiteral("Incompatibilité de compte");
    const bool cappedSales = account.startsWith(kCappedSalesAccount);
    QString tab5;
    if (!cappedSales && GetArticleTab5(article, tab5)) {
        platform::ui::MsgBox(QStringLiteral("L'article ") + tab5 +
                                 QStringLiteral(" ne peut être utilisé que pour les émoluments de VENTES IMMOBILIERES "
                                                "comptabilisés en 706201 !"),
                             platform::ui::vbInformation, title);
        return true;
    }
    if (cappedSales || !IsArticleEcretable(article))
        return false;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT ARTICLE FROM D2016_ARTICLES WHERE NUMTAXENOT=?"),
                                                        platform::db::dbOpenSnapshot, {article});
    if (rs.Eof())
        return false;
    const QString prompt = QStringLiteral("Bien que cet article \"") + platform::CStr(GetField(rs, QStringLiteral("ARTICLE"))) +
                           QStringLiteral("\" soit sujet à écrêtement, son émolument ne sera pas pris en compte dans le calcul "
                                          "de l'écrêtement car seuls les émoluments comptabilisés en 706201 doivent être pris "
                                          "en compte (") +
                           account.left(6) + QStringLiteral(" non pris en compte).\r\n\r\nVoulez-vous continuer ?");
    return platform::ui::MsgBox(prompt, platform::ui::vbYesNo + platform::ui::vbDefaultButton2, title) !=
           platform::ui::vbYes;
}

} // namespace kvb
