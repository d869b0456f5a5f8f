#include "fees/notecommands/feelinecommands.h"

#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffdocuments.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/settings/amountsettings.h"
#include "fees/note/lines/feecelledit.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/feetotals.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

// The exceptional losses account has no name among the parameters.
constexpr int kLineCommandsLossesPref = 53;

const QString kEmolumentsPostedAdd = QStringLiteral(
    "L'ajout d'une ligne en 7062 ou 7061 n'est plus possible après comptabilisation du calcul de l'écrêtement !");

bool feelinecommandsEmolument(const QString& account)
{
    return account.startsWith(u"7062") || account.startsWith(u"7061");
}

QString feelinecommandsTemplateFile(const FeeNote& note)
{
    return note.header.templateName + QStringLiteral(".CAN");
}

// A new row of the account placed in its group (or at row when given), with its identity and colour.
int feelinecommandsInsert(FeeNote& note, const QString& account, int row = 0)
{
    const FeeNote::Placement place = note.GetNewPos(account, feelinecommandsTemplateFile(note));
    const int id = note.GetUniqueID();
    const int inserted = note.InsertRow(row > 0 ? row : place.row);
    note.SetCell(inserted, FeeCol::Compte, account);
    note.SetCell(inserted, FeeCol::Id, QString::number(id));
    note.SetColourClass(inserted, place.colourClass);
    note.RenumLignes(inserted);
    note.SetCurrentRow(inserted);
    note.header.modif = true;
    return inserted;
}

// Under the 1978 decree, the formality's price is its tariff variable at the deed date.
void feelinecommandsFormalityPrice(FeeNote& note, int row)
{
    const QString name = note.Cell(row, FeeCol::Tarif);
    if (note.header.millesime != 0 || name.isEmpty())
        return;
    const QString value = GetVarTaxeValue(name, note.header.deedDate);
    if (!value.isEmpty()) {
        note.SetCell(row, FeeCol::Prix, value);
        return;
    }
    const QString quoted = QStringLiteral("\"") + name + QStringLiteral("\"");
    platform::ui::MsgBox(note.header.deedDate.isEmpty()
                             ? QStringLiteral("Le tarif de formalité ") + quoted + QStringLiteral(" n'existe pas !")
                             : QStringLiteral("Le tarif de formalité ") + quoted
                                   + QStringLiteral(" n'existe pas ou n'est pas défini pour une taxe datée du ")
                                   + note.header.deedDate + QStringLiteral(" !"),
                         platform::ui::vbInformation, QStringLiteral("Attention !"));
    note.SetCell(row, FeeCol::Tarif, QString());
}

bool feelinecommandsAddOne(FeeNote& note, const AddLineRow& line, const QString& minimum, double amount)
{
    if (line.account.startsWith(u"445") || line.account.startsWith(u"4423")) {
        platform::ui::MsgBox(QStringLiteral("L'ajout d'une ligne 'TIMBRES' ou 'TVA' n'est pas autorisé !"), platform::ui::vbOKOnly,
                             QStringLiteral("Ajouter ligne"));
        return false;
    }
    // A line with an amount goes just above the last line, whatever its group.
    const int row = feelinecommandsInsert(note, line.account, amount != 0 ? std::max(note.RowCount(), 1) : 0);
    note.SetCell(row, FeeCol::Nature, line.nature);
    note.SetCell(row, FeeCol::Tarif, line.tarif);
    note.SetCell(row, FeeCol::Serie, line.serie);
    note.SetCell(row, FeeCol::Prix, line.prix);
    note.SetCell(row, FeeCol::Min, minimum);
    // The amount goes in as if typed in the quantity and committed.
    if (amount != 0)
        CommitFeeCell(note, row, FeeCol::Qte, FormatNum(amount, QString()));
    note.SetCurrentRow(row);
    CalculLine(note, true);
    feelinecommandsFormalityPrice(note, row);
    return true;
}

FeeLineEdit feelinecommandsDelete(FeeNote& note)
{
    const int row = note.CurrentRow();
    if (row < 1 || row > note.RowCount())
        return {};
    const QString account = note.Cell(row, FeeCol::Compte);
    QString refusal;
    QString title = QStringLiteral("Suppression impossible !");
    if (feelinecommandsEmolument(account) && CappingPosted(note)) {
        platform::ui::MsgBox(QStringLiteral("La suppression d'une ligne en 7062 ou 7061 n'est plus possible après "
                                            "comptabilisation du calcul de l'écrêtement !"),
                             platform::ui::vbExclamation, QStringLiteral("Suppression impossible"));
        return {};
    }
    if (note.Cell(row, FeeCol::PasMod) == u"1")
        refusal = QStringLiteral("Cette ligne est attachée à une facture/note de crédit. Il est impossible de la supprimer.");
    else if (IsCappingAccount(account) || account.startsWith(u"445") || (row == 1 && account.startsWith(u"4423"))
             || note.Cell(row, FeeCol::Qte).startsWith(u"TOT"))
        refusal = QStringLiteral("Il est impossible de supprimer cette ligne.");
    if (!refusal.isEmpty()) {
        platform::ui::MsgBox(refusal, platform::ui::vbOKOnly, title);
        return {};
    }
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cette ligne ?"),
                             platform::ui::vbYesNo | platform::ui::vbDefaultButton2, QStringLiteral("Suppression d'une ligne"))
        != platform::ui::vbYes)
        return {};
    note.LowerGroupCounters(row);
    note.RemoveRow(row);
    note.RenumLignes(row);
    note.SetCurrentRow(std::min(row, note.RowCount()));
    if (note.CurrentRow() > 0) {
        CalculLine(note, true);
    } else {
        TotalGrid(note);
        TotalGridGen(note);
    }
    note.header.modif = true;
    return {true, note.CurrentRow() > 0, QString()};
}

FeeLineEdit feelinecommandsAdjust(FeeNote& note, const QString& caption, const AddLineAsker& ask)
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(40, false);
    dialog.SetCaption(caption);
    dialog.SetText(QStringLiteral("Frame1(40)"), QStringLiteral("Ajustement"));
    dialog.SetText(QStringLiteral("Label1(75)"), QStringLiteral("Montant TTC"));
    dialog.ShowModal();
    FeeLineEdit edit;
    if (dialog.retVal == 1) {
        const QString format = AmountFormat();
        const double proposed = ParseMt(dialog.Text(QStringLiteral("Text1(66)")));
        const double difference = ParseMt(FormatNum(proposed - ParseMt(note.totals.totalText), format));
        if (difference != 0) {
            const double rate = ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), note.header.deedDate));
            if (std::abs(ParseMt(FormatNum(difference * rate, format))) < 5) {
                const bool loss = difference < 0;
                edit = AjoutLigne(note, ReadPref(loss ? static_cast<Pref>(kLineCommandsLossesPref) : Pref::ProfitsExceptionnels),
                                  loss ? QStringLiteral("PERTE EXCEPTIONNELLE") : QStringLiteral("PROFIT EXCEPTIONNEL"),
                                  difference, ask);
            } else {
                platform::ui::MsgBox(QStringLiteral("Le montant saisi est supérieur au montant d'ajustement autorisé de 5 euros !"),
                                     platform::ui::vbCritical, QStringLiteral("Ajustement"));
            }
        }
    }
    UnloadDQuestDiv();
    return edit;
}

} // namespace

bool CappingPosted(const FeeNote& note)
{
    return note.header.ecretStade == 3 || note.header.ecretStadeInitial == 3;
}

FeeLineEdit AjoutLigne(FeeNote& note, const QString& account, const QString& label, double amount, const AddLineAsker& ask)
{
    std::vector<AddLineRow> lines;
    QString minimum;
    if (!account.isEmpty() && !label.isEmpty()) {
        lines.push_back({account, label});
    } else {
        AddLineAnswer answer;
        if (!ask(note.header.millesime, false, answer))
            return {};
        if (answer.article && CappingPosted(note)) {
            platform::ui::MsgBox(kEmolumentsPostedAdd, platform::ui::vbExclamation, QStringLiteral("Ajout impossible"));
            return {};
        }
        if (answer.article && answer.fromBoxes && !answer.lines.empty())
            answer.lines.front().prix = GetArticleTarifLib(answer.numTaxeNot, note.header.millesime, note.header.deedDate);
        // A fixed emolument typed by hand has the minimum of the tariff, a negotiation excepted.
        if (answer.boxAccount.startsWith(u"7062") && !answer.boxNature.contains(u"NEGO") && !answer.article)
            minimum = QStringLiteral("20 UV");
        lines = std::move(answer.lines);
    }
    FeeLineEdit edit;
    for (const AddLineRow& line : lines) {
        if (feelinecommandsAddOne(note, line, minimum, amount))
            edit = {true, amount == 0, QString()};
    }
    return edit;
}

bool AjoutLigne2(FeeNote& note, double amount, const QString& label, const AddToFeeAsker& ask)
{
    AddToFeeAnswer answer;
    if (!ask(label.left(26), answer))
        return false;
    const QString account = (answer.treasury ? QStringLiteral("44220") : QStringLiteral("40112")).leftJustified(7, u'0')
                            + QLatin1Char('N');
    const int row = feelinecommandsInsert(note, account);
    const QString shown = FormatNum(-amount, AmountFormat());
    note.SetCell(row, FeeCol::Nature, answer.label);
    note.SetCell(row, FeeCol::Qte, shown);
    note.SetCell(row, FeeCol::Total, shown);
    TotalGrid(note);
    return true;
}

bool AjoutLigne3(FeeNote& note, double amount, const QString& label, const QString& account)
{
    const int row = feelinecommandsInsert(note, account);
    note.SetCell(row, FeeCol::Nature, label);
    note.SetCell(row, FeeCol::Qte, amount < 0 ? QStringLiteral("-1") : QStringLiteral("1"));
    note.SetCell(row, FeeCol::Tarif, QStringLiteral("A. 444-175"));
    note.SetCell(row, FeeCol::Prix, FormatNum(std::abs(amount), AmountFormat()));
    note.SetCell(row, FeeCol::Total, FormatNum(amount, AmountFormat()));
    CalculExit(note);
    TotalGrid(note);
    return true;
}

FeeLineEdit DupliqueLigne(FeeNote& note)
{
    const int source = note.CurrentRow();
    if (source < 1 || source > note.RowCount())
        return {};
    const QString account = note.Cell(source, FeeCol::Compte);
    const char* refusal = IsCappingAccount(account)      ? "La duplication d'une ligne d'écrêtement n'est pas autorisée !"
                          : account.startsWith(u"445")  ? "La duplication de la ligne TVA n'est pas autorisée !"
                          : account.startsWith(u"4423") ? "La duplication de la ligne TIMBRES n'est pas autorisée !"
                                                        : nullptr;
    if (refusal) {
        platform::ui::MsgBox(QString::fromUtf8(refusal), platform::ui::vbOKOnly, QStringLiteral("Dupliquer ligne"));
        return {};
    }
    const int copy = feelinecommandsInsert(note, account, source + 1);
    for (FeeCol col : {FeeCol::Nature, FeeCol::Qte, FeeCol::Tarif, FeeCol::Serie, FeeCol::Prix, FeeCol::Neuf, FeeCol::Nego,
                       FeeCol::Type, FeeCol::Min})
        note.SetCell(copy, col, note.Cell(source, col));
    // The editor holds the copied quantity; the cell stays empty until it is closed.
    const QString quantity = note.Cell(copy, FeeCol::Qte);
    note.SetCell(copy, FeeCol::Qte, QString());
    return {true, true, quantity};
}

FeeLineEdit FeeLineCommand(FeeNote& note, int index, bool closed, const AddLineAsker& ask, const QString& caption)
{
    // The group counters follow the lines as the editor left them.
    if (index != 3)
        note.recalculeNEXT();
    switch (index) {
    case 0:
        return closed ? FeeLineEdit{} : AjoutLigne(note, QString(), QString(), 0, ask);
    case 1:
        return feelinecommandsDelete(note);
    case 2:
        if (closed || note.CurrentRow() < 1 || note.CurrentRow() > note.RowCount())
            return {};
        if (feelinecommandsEmolument(note.Cell(note.CurrentRow(), FeeCol::Compte)) && CappingPosted(note)) {
            platform::ui::MsgBox(kEmolumentsPostedAdd, platform::ui::vbExclamation, QStringLiteral("Ajout impossible"));
            return {};
        }
        return DupliqueLigne(note);
    case 3:
        OpenDecretPdf(note.header.millesime);
        return {};
    case 7:
        return feelinecommandsAdjust(note, caption, ask);
    default:
        return {};
    }
}

} // namespace kvb
