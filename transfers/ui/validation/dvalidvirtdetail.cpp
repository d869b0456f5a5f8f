// DValidVirt's detail pane: the selected transfer's accounts and balances now and after it, its
// beneficiary, amounts, dates and state, the buttons the row allows, and the semi-validator whose
// stored signature stands in the validators' list while its transfer is selected.
#include "transfers/ui/validation/dvalidvirt.h"
#include "transfers/rowfields.h"

#include "core/amounts/amounts.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/files/operations/filetext.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/users/accessrights.h"
#include "core/users/techintervention.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/keystate.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/conversions.h"
#include "transfers/validation/rowtype.h"
#include "transfers/validation/transfertype.h"
#include "transfers/validation/validationclock.h"

namespace kvb {

namespace {

using platform::db::Recordset;

QString dvalidvirtdetailSql(const QString& table, const QString& key)
{
    return QStringLiteral("SELECT %1.*, %1.LIB AS VLIB, CPT.NUM AS CNUM, CPT.NCPT, CPT.CLASSE, CPT.LIB AS CLIB, CPT.CREDIT AS CCREDIT, "
                          "CPT.DEBIT AS CDEBIT, CPT.TYPE AS CTYPE FROM %1,CPT WHERE CPT.NUM=%1.NUMCPT AND %1.%2=?")
        .arg(table, key);
}

double dvalidvirtdetailRounded(double amount) { return ParseMt(FormatNum(amount, AmountFormat())); }

double dvalidvirtdetailPrevalidated(const char* field, qint32 value, qint32 noEdi)
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT SUM(MT) AS TOT FROM VIREMENTS WHERE %1=? AND PREVALID=1 AND NOEDI<>?")
                                              .arg(QLatin1String(field)),
                                          0, {value, noEdi});
    return FieldNumber(rs, "TOT");
}

void dvalidvirtdetailPaint(QLineEdit& box, bool red) { box.setStyleSheet(red ? QStringLiteral("color: red;") : QString()); }

// The pane's effective date written into the transfer row; a box that holds no date leaves the stored one.
void dvalidvirtdetailStoreEffect(const QString& text, qint32 num)
{
    const std::optional<double> serial = platform::ParseDateText(text.trimmed());
    if (serial && *serial >= 1)
        MainDb().Execute(QStringLiteral("UPDATE VIREMENTS SET DTEFFET=? WHERE NUM=?"), {platform::DateOfSerial(*serial), num},
                         platform::db::dbFailOnError);
}

bool dvalidvirtdetailAnswered(const QString& state)
{
    return state == QLatin1String("KO") || state == QLatin1String("OK") || state == QLatin1String("BA") || state == QLatin1String("AT");
}

} // namespace

void DValidVirt::clearDetail()
{
    for (int i = 0; i < 16; ++i)
        Text2[i].clear();
    Picture3->setVisible(false);
}

void DValidVirt::forgetSemiValidator()
{
    if (semiIdentity_.isEmpty())
        return;
    const std::vector<Habilitation>& records = validators_.Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].identity == semiIdentity_) {
            validators_.Remove(int(i), false);
            rebuildValidators();
            break;
        }
    }
    semiIdentity_.clear();
}

// The stored first signature, replayed as if its holder had just authenticated.
void DValidVirt::bringSemiValidator(const QString& signature)
{
    const QString file = platform::MapPath(EdiExchangeFolder() + QStringLiteral("HAB-SEMI.TXT"));
    WriteFileText(signature, file);
    validators_.Authenticate(file);
    semiIdentity_ = platform::GetPrivateProfileString(QStringLiteral("HAB"), QStringLiteral("IDVAL"), QString(), file);
    rebuildValidators();
}

// What the row allows; "Imprimer la liste" has no action and stays disabled.
void DValidVirt::setButtons(bool head, const QString& state)
{
    const bool right = HasEdiRight(3);
    const bool pendingState = state.isEmpty();
    allowed_.preparatory = head;
    allowed_.notice = head && dvalidvirtdetailAnswered(state) && right;
    allowed_.unit = head && (pendingState || state == QLatin1String("ERR_TECH")) && right && !blocked_;
    Command2[1].setEnabled(allowed_.preparatory);
    Command2[2].setEnabled(allowed_.notice && !validationRunning_);
    Command2[4].setEnabled(false);
    Command2[5].setEnabled(head);
    // A request in technical error is deleted only as a repair: Ctrl held during an intervention.
    Command2[3].setEnabled(head && (pendingState || (state == QLatin1String("ERR_TECH") && platform::ui::IsControlDown() && TechSessionOn())));
}

void DValidVirt::MaintainDetail()
{
    if (SSDBGrid2->rowCount() == 0) {
        forgetSemiValidator();
        allowed_ = {};
        for (int i = 0; i < 7; ++i)
            Command2[i].setEnabled(false);
        clearDetail();
        MaintainCommandListe();
        return;
    }
    const int row = std::max(0, SSDBGrid2->currentRow());
    forgetSemiValidator();
    platform::db::Database db = MainDb();
    Recordset rs = db.OpenRecordset(dvalidvirtdetailSql(QStringLiteral("VIREMENTS"), QStringLiteral("NUM")), 0, {rowNum(row)});
    const bool live = !rs.Eof();
    if (!live)
        rs = db.OpenRecordset(dvalidvirtdetailSql(QStringLiteral("VRTVALID"), QStringLiteral("NOEDI")), 0, {cell(row, ColNoEdi).toInt()});
    if (live && !FieldText(rs, "SEMIVALID").isEmpty())
        bringSemiValidator(FieldText(rs, "SEMIVALID"));
    setButtons(!cell(row, ColNoEdi).isEmpty(), cell(row, ColState));
    Command2[0].setEnabled(allowed_.unit && live);
    MaintainCommandValid();
    if (!rs.Eof())
        fillDetail(rs, row);
    MaintainCommandListe();
}

void DValidVirt::fillDetail(const Recordset& rs, int row)
{
    const bool closing = NewDepositAccountMode() && FieldLong(rs, "TYPEKVB") == 3;
    const double lineAmount = ParseMt(cell(row, VcAmount));
    const int type = closing ? 3 : TransferTypeOfRow(rs, lineAmount, vgmLimit());
    Frame1->setTitle(closing ? QStringLiteral("Demande de clôture d'affaire") : TransferTypeLabel(type));
    lType->setText(QString::number(type));

    const bool dc = ReadPref(Pref::SaisieDc) == QLatin1String("1");
    const qint32 noEdi = FieldLong(rs, "NOEDI");
    const bool journal = FieldLong(rs, "CTYPE") == 2;
    Text2[2].setText(GetCptCode(rs) + u' ' + FieldText(rs, "CLIB"));
    Check1->setChecked(FieldLong(rs, "URGENT") == 1);
    Check1->setEnabled(false);
    double balance = FieldNumber(rs, "CCREDIT") - FieldNumber(rs, "CDEBIT") - dvalidvirtdetailPrevalidated("NUMCPT", FieldLong(rs, "CNUM"), noEdi);
    const bool turned = !dc && journal;
    if (turned)
        balance = -balance;
    projected_ = dvalidvirtdetailRounded(turned ? balance + lineAmount : balance - lineAmount);
    const auto balanceText = [dc](double value) { return dc ? FormatMtDC(value, AmountFormat()) : FormatNum(value, AmountFormat()); };
    Text2[9].setText(balanceText(balance));
    Text2[10].setText(balanceText(projected_));
    dvalidvirtdetailPaint(Text2[9], !journal && balance < 0);
    const bool projectedRed = !journal && projected_ < 0;
    dvalidvirtdetailPaint(Text2[10], projectedRed);
    Picture3->setVisible(!cell(row, ColTick).isEmpty() && projectedRed && Text2[2].text().startsWith(QLatin1String("41")));

    Text2[4].setText(FieldText(rs, "BENEF"));
    Text2[0].setText(FieldText(rs, "VLIB"));
    const bool rib = (FieldLong(rs, "FORMAT") == 0 || FieldLong(rs, "MULTI") == 1) && platform::Val(Settings().EdiVersion) < 9.2;
    if (rib) {
        Text2[1].setText(FieldText(rs, "CDBQ") + u' ' + FieldText(rs, "CDGUI") + u' ' + FieldText(rs, "COMPTE") + u' ' + FieldText(rs, "CLE"));
        Label1[8].setText(QStringLiteral("RIB bénéficiaire"));
    } else {
        const QString iban = FieldText(rs, "IBAN");
        const QString bic = FieldText(rs, "BIC");
        const QString country = FieldText(rs, "PAYSBENEF");
        Text2[1].setText(iban.isEmpty() && bic.isEmpty() && country.isEmpty() ? QString()
                                                                             : iban + QStringLiteral("\r\n") + bic + QStringLiteral(" (") + country + u')');
        Label1[8].setText(QStringLiteral("IBAN/BIC"));
    }
    const bool cre = FieldLong(rs, "ICRE") > 0;
    Text2[14].setText(cre ? FieldText(rs, "ICRE") : QString());
    Text2[14].setVisible(cre);
    Label1[19].setVisible(cre);

    const QDate today = ValidationNow().date();
    const double effectSerial = FieldNumber(rs, "DTEFFET");
    const QDate effect = effectSerial == 0 ? QDate() : platform::DateOfSerial(effectSerial);
    Text2[13].setText(cell(row, VcAmount));
    Text2[6].setText(FieldText(rs, "PREPARATEUR"));
    Text2[7].setText(effect.isValid() ? effect.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    dvalidvirtdetailPaint(Text2[7], effect.isValid() && effect > today);
    Text2[15].setText(FieldText(rs, "LIBAFF"));
    Text2[15].setVisible(!Text2[15].text().isEmpty());
    Label5->setVisible(!Text2[15].text().isEmpty());
    const QString state = cell(row, ColState);
    Text2[8].setText(state);

    const qint32 journalNo = FieldLong(rs, "NUMJL");
    Recordset credited = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), 0,
                                                {QStringLiteral("%1").arg(journalNo, 2, 10, QLatin1Char('0'))});
    QString creditedCode;
    double creditedBalance = 0;
    if (!credited.Eof()) {
        creditedCode = GetCptCode(credited);
        Text2[3].setText(creditedCode + u' ' + FieldText(credited, "LIB"));
        creditedBalance = FieldNumber(credited, "CREDIT") - FieldNumber(credited, "DEBIT");
    }
    Recordset entry = MainDb().OpenRecordset(QStringLiteral("SELECT ECR.PIECE FROM VIREMENTS,ECR WHERE ECR.NOECR=VIREMENTS.NOECR AND VIREMENTS.NUM=?"), 0,
                                             {rowNum(row)});
    const QString bank = FieldText(rs, "CDBQ");
    Check1->setEnabled(bank != QLatin1String("30001") && bank != QLatin1String("45159") && !(!entry.Eof() && FieldText(entry, "PIECE").startsWith(u'M'))
                       && state.isEmpty());
    const auto creditedText = [dc](double value) { return dc ? FormatMtDC(value, AmountFormat()) : FormatNum(-value, AmountFormat()); };
    Text2[11].setText(creditedText(creditedBalance));
    dvalidvirtdetailPaint(Text2[11], creditedBalance > 0);
    Text2[5].setText(FormatNum(rs.Value(QStringLiteral("TOT")), AmountFormat()));
    const double creditedProjected = dvalidvirtdetailRounded(creditedBalance + FieldNumber(rs, "TOT") + dvalidvirtdetailPrevalidated("NUMJL", journalNo, noEdi));
    Text2[12].setText(creditedText(creditedProjected));
    dvalidvirtdetailPaint(Text2[12], creditedProjected > 0);

    const bool shown = ParseMt(cell(row, VcTotal)) != 0 || closing;
    for (QWidget* w : std::initializer_list<QWidget*>{&Label1[5], &Label1[9], &Label1[10], &Label1[12], &Label1[15], &Text2[3], &Text2[5], &Text2[6],
                                                      &Text2[8], &Text2[11]})
        w->setVisible(shown);
    const bool amount = ParseMt(cell(row, VcTotal)) != 0;
    const bool dated = closing || (amount && (creditedCode.startsWith(QLatin1String("51")) || type == 4 || type == 7 || type == 12
                                              || (effect.isValid() && effect > today)));
    Label1[11].setVisible(dated);
    Text2[7].setVisible(dated);
    const bool done = dvalidvirtdetailAnswered(state);
    Label1[14].setVisible(!done);
    Text2[10].setVisible(!done);
    Label1[16].setVisible(!done && shown);
    Text2[12].setVisible(!done && shown);
    Check1->setVisible(amount);
}

void DValidVirt::Check1_Click()
{
    const int row = SSDBGrid2->currentRow();
    if (row < 0 || !Check1->isEnabled())
        return;
    if (Check1->isChecked()) {
        if (UrgentCutOffPassed()) {
            platform::ui::MsgBox(QStringLiteral("Il n'est plus possible de valider un virement urgent en raison de la plage horaire !"),
                                 platform::ui::vbCritical, QStringLiteral("Horaire dépassé"));
            Check1->setChecked(false);
        } else {
            Text2[7].setText(ValidationNow().date().toString(QStringLiteral("dd/MM/yyyy")));
            dvalidvirtdetailPaint(Text2[7], false);
        }
    }
    MainDb().Execute(QStringLiteral("UPDATE VIREMENTS SET URGENT=? WHERE NUM=?"), {Check1->isChecked() ? 1 : 0, rowNum(row)},
                     platform::db::dbFailOnError);
    dvalidvirtdetailStoreEffect(Text2[7].text(), rowNum(row));
    MaintainDetail();
}

void DValidVirt::EffectDateEntered()
{
    const int row = SSDBGrid2->currentRow();
    if (row < 0)
        return;
    dvalidvirtdetailStoreEffect(Text2[7].text(), rowNum(row));
}

} // namespace kvb
