// A new account made from an existing one: the title typed with a final "*" looks the client up, in
// the open year or in the archive, and the new account takes that client's coordinates, bank
// details and parties. An archived client may also get back its old record number, so that its
// history kept in the archive stays attached to it.
#include "accounts/ui/account/fcpt.h"

#include "accounts/parties/party/intervlinks.h"
#include "accounts/records/cptkinds.h"
#include "accounts/saving/autonumbers.h"
#include "accounts/ui/hooks/cptarchivehooks.h"
#include "accounts/ui/search/findcpt.h"
#include "core/bank/details/ibanduplicate.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

namespace {

// The account search's answer "Archives..." and the archive search's "Exercice en cours...".
constexpr qint32 fcptfromexistingOtherSide = -3;

const QString fcptfromexistingTitle = QStringLiteral("Création de compte depuis l'archive");

// Where the source account was found.
struct FcptfromexistingSource {
    QMap<QString, platform::Variant> cpt;
    bool archived = false;
    platform::db::Database year; // the previous-year database that last held an archived account
    QString yearDate;            // that year's accounting date
};

QMap<QString, platform::Variant> fcptfromexistingRow(platform::db::Database db, qint32 num)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    QMap<QString, platform::Variant> row;
    if (!rs.Eof())
        row = CptRowValues(rs);
    rs.Close();
    return row;
}

// The source chosen, the search starting in the open year; an empty row when the user gave up.
FcptfromexistingSource fcptfromexistingChoose(const QString& text)
{
    FcptfromexistingSource source;
    const CptArchiveHooks& archive = InstalledCptArchiveHooks();
    bool inArchive = false;
    for (;;) {
        if (!inArchive) {
            const qint32 chosen = FindCpt(text, false, bool(archive.chooseArchived));
            if (chosen == fcptfromexistingOtherSide && archive.chooseArchived) {
                inArchive = true;
                continue;
            }
            if (chosen > 0)
                source.cpt = fcptfromexistingRow(MainDb(), chosen);
            return source;
        }
        const ArchivedCptChoice choice = archive.chooseArchived();
        if (choice.answer == fcptfromexistingOtherSide) {
            inArchive = false;
            continue;
        }
        if (choice.answer < 1 || choice.cpt.isEmpty())
            return source;
        source.cpt = choice.cpt;
        // The latest coordinates are those of the last year that held the account. An account
        // no year copy holds is taken as the archive has it, like one of the open year.
        const CptYearLookup& lookup = InstalledCptYearLookup();
        if (lookup)
            source.year = lookup(choice.answer, source.yearDate);
        if (!source.year.isNothing()) {
            source.archived = true;
            const QMap<QString, platform::Variant> latest = fcptfromexistingRow(source.year, choice.answer);
            if (!latest.isEmpty())
                source.cpt = latest;
        }
        return source;
    }
}

// The new account is linked to every party of the source it is not linked to yet.
void fcptfromexistingLinkParties(qint32 source, qint32 target)
{
    platform::db::Recordset links = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMINTERV FROM CPTINTERV WHERE NUMCPT=?"), platform::db::dbOpenSnapshot, {source});
    for (; !links.Eof(); links.MoveNext())
        LinkIntervCpt(target, qint32(platform::CLng(links.Value(u"NUMINTERV"))));
    links.Close();
}

// The parties of the archived account in its year: a party the open year lacks is added with its
// number, then the new account is linked to each.
void fcptfromexistingArchivedParties(platform::db::Database year, qint32 source, qint32 target)
{
    if (year.TableDefs().Find(QStringLiteral("CPTINTERV")).isNothing())
        return;
    platform::db::Recordset links = year.OpenRecordset(QStringLiteral("SELECT NUMINTERV FROM CPTINTERV WHERE NUMCPT=?"),
                                                       platform::db::dbOpenSnapshot, {source});
    for (; !links.Eof(); links.MoveNext()) {
        const qint32 party = qint32(platform::CLng(links.Value(u"NUMINTERV")));
        platform::db::Recordset archived = year.OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=?"),
                                                              platform::db::dbOpenSnapshot, {party});
        if (!archived.Eof()
            && !MainDbHasRows(QStringLiteral("SELECT NUM FROM INTERV WHERE NUM=?"), {platform::Variant::Long(party)})) {
            platform::db::Recordset added = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=0"),
                                                                   platform::db::dbOpenDynaset);
            AddNewRec(added);
            const platform::db::FieldCollection fields = archived.Fields();
            for (int index = 0; index < fields.Count(); ++index) {
                const QString name = fields[index].Name();
                if (added.Fields().Contains(name))
                    added.SetValue(name, archived.Value(name));
            }
            UpdateRec(added, false);
            added.Close();
        }
        archived.Close();
        LinkIntervCpt(target, party);
    }
    links.Close();
}

} // namespace

bool FCpt::createFromExisting(const QString& title, QString& message)
{
    message.clear();
    RememberedFindCpt() = RememberedCptSearch();
    FcptfromexistingSource source = fcptfromexistingChoose(title.left(title.length() - 1).trimmed());
    struct YearClose {
        platform::db::Database& year;
        ~YearClose()
        {
            if (!year.isNothing())
                year.Close();
        }
    } yearClose{source.year};
    if (source.cpt.isEmpty())
        return false;
    const QMap<QString, platform::Variant>& cpt = source.cpt;
    const qint32 sourceNum = qint32(platform::CLng(cpt.value(QStringLiteral("NUM"))));
    const QString name = platform::CStr(cpt.value(QStringLiteral("LIB"))).trimmed();
    Text1Box(QStringLiteral("LIB"))->setText(name);
    Text1[0].setText(Classe + u'-' + GetNextNCptMeca(name));

    if (source.archived) {
        if (MainDbHasRows(QStringLiteral("SELECT NUM FROM CPT WHERE NUM=?"), {platform::Variant::Long(sourceNum)})) {
            message = QStringLiteral("Ce compte fait déjà partie de l'exercice en cours !");
            return false;
        }
        if (platform::CStr(cpt.value(QStringLiteral("CLASSE"))) == QLatin1String("4119")) {
            message = QStringLiteral("La récupération d'un compte 4119 de l'archive n'est pas autorisée !");
            platform::ui::MsgBox(message, platform::ui::vbInformation, fcptfromexistingTitle);
            return true;
        }
    }

    // The account is made first, so that its parties can be linked to it.
    const bool suspended = bSuspendSend;
    bSuspendSend = true;
    bFinStar = true;
    bool keepHistory = false;
    if (source.archived) {
        const int answer = platform::ui::MsgBox(
            QStringLiteral("Vous allez créer le compte '") + name
                + QStringLiteral("' en récupérant ses dernières coordonnées enregistrées dans l'exercice du ") + source.yearDate
                + QStringLiteral(".\r\rVoulez-vous également récupérer son antériorité enregistrée dans l'archive ?"),
            platform::ui::vbYesNoCancel | platform::ui::vbQuestion | platform::ui::vbDefaultButton3, fcptfromexistingTitle);
        if (answer == platform::ui::vbCancel) {
            bFinStar = false;
            bSuspendSend = suspended;
            Text1Box(QStringLiteral("LIB"))->clear();
            Text1[0].clear();
            Text1[1].setFocus();
            return false;
        }
        keepHistory = answer == platform::ui::vbYes;
    }
    bool created = false;
    if (keepHistory) {
        // The new account takes the old record number and creation date, and its old number
        // when no account of the year has it.
        numCPTForce = sourceNum;
        const platform::Variant createdOn = cpt.value(QStringLiteral("DATECREA"));
        if (platform::IsDate(createdOn))
            dateForce = createdOn;
        const QString ncpt = platform::CStr(cpt.value(QStringLiteral("NCPT")));
        if (!MainDbHasRows(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=?"), {ncpt}))
            Text1[0].setText(Classe + u'-' + ncpt);
        Modif = QStringLiteral("*");
        created = SaveCpt();
        if (created) {
            MainDb().Execute(QStringLiteral("UPDATE CPT SET DERNMVT=? WHERE NUM=?"),
                             {cpt.value(QStringLiteral("DERNMVT")), platform::Variant::Long(sourceNum)});
            lblCrea->setText(QStringLiteral("Crée le : ") + platform::Format(createdOn, QStringLiteral("DD/MM/YYYY")));
        }
    }
    numCPTForce = 0;
    if (!created) {
        Modif = QStringLiteral("*");
        created = SaveCpt();
    }
    bFinStar = false;
    if (!created) {
        bSuspendSend = suspended;
        return false;
    }
    const qint32 num = qint32(platform::CLng(GetField(cptRs, QStringLiteral("NUM"))));
    if (source.archived)
        fcptfromexistingArchivedParties(source.year, sourceNum, num);
    else
        fcptfromexistingLinkParties(sourceNum, num);
    loading_ = true;
    for (const auto& [index, tag] : tags_) {
        if (index >= 2 && tag != QLatin1String("PROP_CPTREV"))
            Text1[index].setText(platform::CStr(cpt.value(tag.toUpper())));
    }
    const auto clear = [this](const char* tag) {
        if (QLineEdit* box = Text1Box(QString::fromLatin1(tag)))
            box->clear();
    };
    if (Classe == cptclass::CdcClients)
        clear("JFC_PAYS");
    if (!source.archived) {
        clear("REF");
        if (!rentWindow_)
            clear("AFF");
    }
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
