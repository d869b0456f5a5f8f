// A new account made from an existing one: the title typed with a final "*" looks the client up,
// and the new account takes that client's coordinates, bank details and parties.
#include "accounts/ui/account/fcpt.h"

#include "accounts/parties/intervlinks.h"
#include "accounts/records/cptkinds.h"
#include "accounts/saving/autonumbers.h"
#include "accounts/ui/search/findcpt.h"
#include "core/bank/ibanduplicate.h"
#include "core/records/maindb.h"
#include "core/records/records.h"
#include "platform/vb/conversions.h"

namespace kvb {

namespace {

// The new account is linked to every party of the source it is not linked to yet.
void fcptfromexistingLinkParties(qint32 source, qint32 target)
{
    platform::db::Recordset links = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMINTERV FROM CPTINTERV WHERE NUMCPT=?"), platform::db::dbOpenSnapshot, {source});
    for (; !links.Eof(); links.MoveNext())
        LinkIntervCpt(target, qint32(platform::CLng(links.Value(u"NUMINTERV"))));
    links.Close();
}

} // namespace

bool FCpt::createFromExisting(const QString& title, QString& message)
{
    message.clear();
    RememberedFindCpt() = RememberedCptSearch();
    const qint32 chosen = FindCpt(title.left(title.length() - 1).trimmed(), false, false);
    if (chosen < 1)
        return false;
    platform::db::Recordset source =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {chosen});
    if (source.Eof())
        return false;
    const QString name = platform::CStr(GetField(source, QStringLiteral("LIB"))).trimmed();
    Text1Box(QStringLiteral("LIB"))->setText(name);
    Text1[0].setText(Classe + u'-' + GetNextNCptMeca(name));
    // The account is made first, so that its parties can be linked to it.
    const bool suspended = bSuspendSend;
    bSuspendSend = true;
    bFinStar = true;
    Modif = QStringLiteral("*");
    const bool created = SaveCpt();
    bFinStar = false;
    if (!created) {
        bSuspendSend = suspended;
        return false;
    }
    const qint32 num = qint32(platform::CLng(GetField(cptRs, QStringLiteral("NUM"))));
    fcptfromexistingLinkParties(chosen, num);
    loading_ = true;
    for (const auto& [index, tag] : tags_) {
        if (index >= 2 && tag != QLatin1String("PROP_CPTREV"))
            Text1[index].setText(platform::CStr(GetField(source, tag)));
    }
    source.Close();
    const auto clear = [this](const char* tag) {
        if (QLineEdit* box = Text1Box(QString::fromLatin1(tag)))
            box->clear();
    };
    if (Classe == cptclass::CdcClients)
        clear("JFC_PAYS");
    clear("REF");
    if (!rentWindow_)
        clear("AFF");
    clear("OPP");
    const auto text = [this](const char* tag) {
        const QLineEdit* box = Text1Box(QString::fromLatin1(tag));
        return box == nullptr ? QString() : box->text();
    };
    if (!FindIbanDuplicate(QStringLiteral("CPT"), num, text("BQ_CDBQ"), text("BQ_CDGUI"), text("BQ_CPT"), text("BQ_CLE"),
                           text("BQ_IBAN"))
             .isEmpty()) {
        for (const char* tag : {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE", "BQ_IBAN", "BQ_BIC"})
            clear(tag);
    }
    lastCp_ = text("JFC_CODPOST");
    lastLoc_ = text("JFC_VILLE");
    loading_ = false;
    Modif = QStringLiteral("*");
    SaveCpt();
    bSuspendSend = suspended;
    // The card shows as changed until the user saves it again.
    Modif = QStringLiteral("*");
    return true;
}

} // namespace kvb
