#include "demo/demofees.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/knownfolders.h"
#include "fees/note/feenote.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/noteheader/feenotenumber.h"
#include "fees/saving/feenotesave.h"
#include "fees/template/feetemplateload.h"
#include "fees/template/shippedfeetemplates.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

// The working days of a month on which a deed is signed.
constexpr int demofeesDeedRanks[] = {4, 9, 14, 18};

struct DemoDeed {
    const char* templateName;
    const char* object;
    int low, high; // the base, in thousands of euros
};

const DemoDeed demofeesDeeds[] = {
    {"VENTE", "VENTE", 120, 480},
    {"DONATION", "DONATION", 50, 300},
    {"SUCCESSION", "SUCCESSION", 80, 400},
};

double demofeesBalance(qint32 account)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CREDIT-DEBIT FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {account});
    const double balance = rs.Eof() ? 0 : platform::CDbl(rs.Value(0));
    rs.Close();
    return balance;
}

// The bases the template leaves to type, as the fee window's user types them: the emoluments on
// the deed's base (a line without its article taking the amount), the land-registry contribution
// on it too; the note total.
double demofeesPrice(FeeNote& note, double base)
{
    const QString typed = QString::number(qRound64(base));
    for (int row = 1; row <= note.RowCount(); ++row) {
        const QString account = note.Cell(row, FeeCol::Compte);
        if (!note.Cell(row, FeeCol::Qte).isEmpty() || account.startsWith(QLatin1String("445"))
            || account.startsWith(QLatin1String("4423")) || account.startsWith(QLatin1String("709")))
            continue;
        note.SetCell(row, FeeCol::Qte, typed);
        if (note.header.millesime > 0 && account.startsWith(QLatin1String("7062")) && note.Cell(row, FeeCol::Serie).isEmpty()) {
            note.SetCell(row, FeeCol::Qte, QStringLiteral("1"));
            note.SetCell(row, FeeCol::Prix, QString::number(qRound64(base / 100)));
        }
        note.SetCurrentRow(row);
        CalculLine(note, true);
    }
    double total = 0;
    for (int row = 1; row <= note.RowCount(); ++row)
        total += ParseMt(note.Cell(row, FeeCol::Total));
    return total;
}

} // namespace

DemoFees::DemoFees(DemoRandom& random, const QList<DemoClient>& clients) : random_(random)
{
    for (const DemoClient& client : clients)
        if (client.code.startsWith(QLatin1String("4110-")))
            clients_.append(client);
    if (!clients_.isEmpty() && !InstallFeeTemplateFiles(platform::MapPath(GetDataFolder())))
        platform::Raise(75, QStringLiteral("Les canevas de taxe n'ont pas pu être installés."));
}

bool DemoFees::Day(const QDate& day, int rank)
{
    for (int deedRank : demofeesDeedRanks)
        if (rank == deedRank && !clients_.isEmpty())
            return note(day);
    return false;
}

bool DemoFees::note(const QDate& day)
{
    const DemoDeed& deed = demofeesDeeds[random_.Below(int(std::size(demofeesDeeds)))];
    const DemoClient& client = clients_[random_.Below(int(clients_.size()))];
    FeeNote note;
    note.header.deedDate = day.toString(QStringLiteral("dd/MM/yyyy"));
    note.header.templateName = QString::fromLatin1(deed.templateName);
    note.header.numKVB = client.num;
    note.SetMillesimeTarif();
    const FeeTemplateLoad load = InitCanevas(note, QString());
    if (!load.error.isEmpty() || !load.refusedMessage.isEmpty())
        platform::Raise(3146, note.header.templateName + QStringLiteral(" : ") + load.error + load.refusedMessage);
    const double total = demofeesPrice(note, 1000.0 * (deed.low + random_.Below(deed.high - deed.low + 1)));
    // The deed is signed once the client's funds are in.
    if (total < 0.01 || demofeesBalance(client.num) < total)
        return false;
    FeeNumberReservation reservation;
    const FeeNumberCheck number = ValidFeeNoteNumber(QStringLiteral("*"), 0, false, reservation);
    if (!number.accepted)
        platform::Raise(3146, number.message);
    FeeNoteSaveRequest request;
    request.clientAccount = client.num;
    request.noteNumber = number.number;
    request.object = QString::fromLatin1(deed.object) + u' ' + client.title;
    request.ref = client.reference;
    const FeeNoteSaveResult saved = SaveCalculs(note, request);
    if (!saved.saved)
        platform::Raise(3260, saved.refusal);
    return saved.posted;
}

} // namespace kvb
