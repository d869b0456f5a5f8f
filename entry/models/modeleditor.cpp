#include "entry/models/modeleditor.h"

#include "accounts/fiscalyear/fiscalyeardates.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "entry/grid/gridrows.h"
#include "entry/models/modelrecord.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>

namespace kvb {

namespace {

using platform::Variant;

const QString& modeleditorLimitMessage()
{
    static const QString message = QStringLiteral("La saisie est limitée à 50 lignes !");
    return message;
}

} // namespace

QString ValidAlertDay(const QString& text)
{
    bool ok = false;
    const int day = text.trimmed().toInt(&ok);
    return ok && day >= 1 && day <= 30 ? QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) : QString();
}

bool ValidAlertDate(QString& text, int year, QString& message)
{
    QString typed = text.trimmed();
    if (typed.isEmpty()) {
        text = typed;
        return true;
    }
    typed.replace(QLatin1Char('-'), QLatin1Char('/')).replace(QLatin1Char('.'), QLatin1Char('/'));
    const qsizetype slash = typed.indexOf(QLatin1Char('/'));
    bool dayOk = false;
    bool monthOk = false;
    const int day = slash < 0 ? 0 : typed.left(slash).toInt(&dayOk);
    const int month = slash < 0 ? 0 : typed.mid(slash + 1).section(QLatin1Char('/'), 0, 0).toInt(&monthOk);
    if (!dayOk || !monthOk || !QDate(year, month, day).isValid()) {
        text.clear();
        message = QStringLiteral("La date doit être exprimée sous forme JJ/MM !");
        return false;
    }
    text = QStringLiteral("%1/%2").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    return true;
}

bool ValidLastUse(QString& text, QString& message)
{
    text = text.trimmed();
    if (text.isEmpty() || CompleteDateCompta(text))
        return true;
    message = QStringLiteral("Date invalide. Saisir JJ/MM/AAAA !");
    return false;
}

void ModelEditor::Init(const QString& caption, qint32 num)
{
    caption_ = caption;
    num_ = num;
    rows_.clear();
    periodicite = periodicity::None;
    iJourAlerte = 0;
    text2.fill(QString());
    if (const std::optional<ModelRecord> model = ReadModele(num)) {
        rows_ = ParseModelData(model->data);
        if (model->periodicite >= periodicity::None && model->periodicite <= periodicity::Annual)
            periodicite = model->periodicite;
        text2[alertbox::AnnualDate] = text2[alertbox::Day1] = text2[alertbox::Date1] = model->jourAlerte[0];
        text2[alertbox::Day2] = text2[alertbox::Date2] = model->jourAlerte[1];
        text2[alertbox::Date3] = model->jourAlerte[2];
        text2[alertbox::Date4] = model->jourAlerte[3];
        if (model->dtUtilSys.isValid())
            text2[alertbox::LastUse] = model->dtUtilSys.toString(QStringLiteral("dd/MM/yyyy"));
        iJourAlerte = model->iJourAlerte;
    }
    rows_.push_back({});
    row_ = 0;
    column_ = modelcol::Journal;
    editorOpen_ = false;
    retVal_ = 0;
    hidden_ = false;
    if (rows_.size() == 1)
        OpenCell(0, modelcol::Journal);
}

QString& ModelEditor::cell(size_t row, int column)
{
    ModelLine& line = rows_.at(row);
    switch (column) {
    case modelcol::Journal:
        return line.journal;
    case modelcol::Account:
        return line.account;
    case modelcol::Amount:
        return line.amount;
    default:
        return line.label;
    }
}

QString ModelEditor::Cell(size_t row, int column) const
{
    return const_cast<ModelEditor*>(this)->cell(row, column);
}

int ModelEditor::EditorMaxLength() const
{
    return column_ == modelcol::Journal ? 2 : column_ == modelcol::Label ? 80 : 0;
}

void ModelEditor::OpenCell(size_t row, int column)
{
    row_ = std::min(row, rows_.size() - 1);
    column_ = std::clamp(column, modelcol::Journal, modelcol::Label);
    editorText_ = cell(row_, column_);
    editorOpen_ = true;
}

bool ModelEditor::closeJournal(QString& text)
{
    const QString typed = text.trimmed();
    bool numeric = false;
    const int code = typed.toInt(&numeric);
    if ((numeric && code > 0) || typed == QLatin1String("00")) {
        text = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE JL=? AND TYPE=2"),
                                                            platform::db::dbOpenSnapshot, {text});
        const bool found = !rs.Eof();
        rs.Close();
        if (!found)
            text.clear();
        return found;
    }
    return typed.isEmpty() || typed == QLatin1String("*");
}

bool ModelEditor::closeAccount(QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    qint32 num = GridCptByCode(text);
    if (num < 1 && findCpt)
        num = findCpt(text);
    if (num == 0) {
        text.clear();
        return false;
    }
    if (num < 0) {
        text.clear();
        platform::ui::MsgBox(QStringLiteral("Ce compte n'existe pas !"), platform::ui::vbOKOnly, caption_);
        return false;
    }
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM,CLASSE,NCPT,TYPE,JL FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot,
        {Variant::Long(num)});
    if (rs.Eof()) {
        rs.Close();
        text.clear();
        platform::ui::MsgBox(QStringLiteral("Ce compte n'existe pas !"), platform::ui::vbOKOnly, caption_);
        return false;
    }
    const bool journalAccount = platform::CLng(GetField(rs, QStringLiteral("TYPE"))) == 2 &&
                                GetField(rs, QStringLiteral("NCPT")).text().startsWith(QLatin1Char('5'));
    const QString journal = GetField(rs, QStringLiteral("JL")).text();
    const QString code = GetCptCode(rs);
    rs.Close();
    if (journalAccount && journal != rows_.at(row_).journal.trimmed()) {
        text.clear();
        platform::ui::MsgBox(QStringLiteral("Ce compte n'est pas autorisé !"), platform::ui::vbOKOnly, caption_);
        return false;
    }
    text = code;
    return true;
}

bool ModelEditor::closeAmount(QString& text) const
{
    const double amount = ParseMt(text);
    if (amount != 0) {
        text = FormatNum(amount, AmountFormat());
        return true;
    }
    const QString typed = text.trimmed();
    return typed.isEmpty() || typed == QLatin1String("*");
}

bool ModelEditor::CloseCell()
{
    if (!editorOpen_)
        return true;
    QString text = editorText_;
    bool closed = true;
    switch (column_) {
    case modelcol::Journal:
        closed = closeJournal(text);
        break;
    case modelcol::Account:
        closed = closeAccount(text);
        break;
    case modelcol::Amount:
        closed = closeAmount(text);
        break;
    default:
        // An empty label below the first line takes the label above, to be completed.
        if (text.isEmpty() && row_ > 0) {
            editorText_ = rows_.at(row_ - 1).label.trimmed() + QLatin1Char(' ');
            return false;
        }
        break;
    }
    editorText_ = text;
    if (!closed)
        return false;
    cell(row_, column_) = text;
    editorOpen_ = false;
    return true;
}

void ModelEditor::Next()
{
    if (!CloseCell())
        return;
    if (column_ < modelcol::Label) {
        OpenCell(row_, column_ + 1);
    } else if (row_ + 1 < rows_.size()) {
        OpenCell(row_ + 1, modelcol::Journal);
    } else {
        Command(AddLine);
    }
}

void ModelEditor::Previous()
{
    if (!CloseCell())
        return;
    if (column_ > modelcol::Journal)
        OpenCell(row_, column_ - 1);
    else if (row_ > 0)
        OpenCell(row_ - 1, modelcol::Label);
    else
        OpenCell(0, modelcol::Journal);
}

void ModelEditor::Command(int index)
{
    switch (index) {
    case AddLine:
    case InsertLine:
        if (rows_.size() >= MaxLines) {
            platform::ui::MsgBox(modeleditorLimitMessage(), platform::ui::vbInformation,
                                 index == AddLine ? QStringLiteral("Ajouter une ligne") : QStringLiteral("Insérer une ligne"));
        } else if (CloseCell()) {
            if (index == AddLine) {
                rows_.push_back({});
                row_ = rows_.size() - 1;
            } else {
                rows_.insert(rows_.begin() + qsizetype(row_), ModelLine{});
            }
        }
        OpenCell(row_, modelcol::Journal);
        break;
    case DeleteLine:
        if (CloseCell() || editorText_.isEmpty()) {
            editorOpen_ = false;
            if (rows_.size() > 1)
                rows_.erase(rows_.begin() + qsizetype(row_));
            else
                rows_.front() = {};
            row_ = std::min(row_, rows_.size() - 1);
            OpenCell(row_, modelcol::Journal);
        }
        break;
    case Ok:
        if (CloseCell())
            save();
        break;
    case Cancel:
        retVal_ = 0;
        hidden_ = true;
        break;
    default:
        break;
    }
}

void ModelEditor::save()
{
    platform::db::Recordset rs;
    if (num_ == -1) {
        const QString name = askName ? askName() : QString();
        if (name.isEmpty())
            return;
        rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM MODELE WHERE NUM=0"));
        AddNewRec(rs);
        SetField(rs, QStringLiteral("NOM"), name);
    } else {
        rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM MODELE WHERE NUM=?"), 0, {Variant::Long(num_)});
        if (rs.Eof() || !EditRec(rs)) {
            // The model was deleted meanwhile: it is not made again.
            rs.Close();
            retVal_ = 1;
            hidden_ = true;
            return;
        }
    }
    // An empty memo is stored Null: the column takes no zero-length text.
    const QString data = BuildModelData(rows_);
    SetField(rs, QStringLiteral("DATA"), data.isEmpty() ? Variant::Null() : Variant(data));
    SetField(rs, QStringLiteral("PERIODICITE"), Variant::Integer(qint16(periodicite)));
    SetField(rs, QStringLiteral("IJOURALERTE"), Variant::Integer(qint16(periodicite == periodicity::Weekly ? iJourAlerte : 0)));
    auto alerts = [&rs](const QString& a, const QString& b, const QString& c, const QString& d) {
        SetField(rs, QStringLiteral("JOURALERTE1"), a);
        SetField(rs, QStringLiteral("JOURALERTE2"), b);
        SetField(rs, QStringLiteral("JOURALERTE3"), c);
        SetField(rs, QStringLiteral("JOURALERTE4"), d);
    };
    switch (periodicite) {
    case periodicity::TwiceMonthly:
        alerts(text2[alertbox::Day1], text2[alertbox::Day2], {}, {});
        break;
    case periodicity::Monthly:
        alerts(text2[alertbox::Day1], {}, {}, {});
        break;
    case periodicity::Quarterly:
        alerts(text2[alertbox::Date1], text2[alertbox::Date2], text2[alertbox::Date3], text2[alertbox::Date4]);
        break;
    case periodicity::Annual:
        alerts(text2[alertbox::AnnualDate], {}, {}, {});
        break;
    default:
        break;
    }
    if (periodicite != periodicity::None) {
        const Variant lastUse(text2[alertbox::LastUse]);
        SetField(rs, QStringLiteral("DTUTILSYS"), platform::IsDate(lastUse) ? platform::CDate(lastUse) : Variant::Null());
    }
    UpdateRec(rs, false);
    rs.Close();
    retVal_ = 1;
    hidden_ = true;
}

} // namespace kvb
