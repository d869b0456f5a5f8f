/*
 * Holds the followed-up accounts as a flat Qt table, in one of two modes that decide the columns,
 * the check boxes and what counts as a decision. A caller sets the mode with init, then adds
 * accounts one by one. In the dormant mode each row gets an action through SetAction; in the other
 * mode rows are ticked. GetActionData finally gathers the decided rows into a set to execute,
 * unless the daily minimum of transfers is not reached.
 */
#include "entry/ui/deposit/vorelilist.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <QDate>
#include <QFont>

namespace kvb {

namespace {

// Gives an invalid date for any text not in this format, which is how callers test what was typed.
const QDate vorelilistDate(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
}

// The length of the list is also the column count, 7 or 5, and its order is the one cell follows;
// the two must change together.
const QStringList& vorelilistHeaders(int mode)
{
    static const QStringList dormant{QStringLiteral("Compte"), QStringLiteral("Affaire"), QStringLiteral("Réf."),
                                     QStringLiteral("Dern. mvt"), QStringLiteral("Solde"), QStringLiteral("Action"),
                                     QStringLiteral("Motif")};
    static const QStringList oldToNew{QStringLiteral("Compte"), QStringLiteral("Affaire"), QStringLiteral("Créé le"),
                                      QStringLiteral("Mt déposé"), QStringLiteral("Réf. CDC")};
    return mode == voreliListMode::Dormant ? dormant : oldToNew;
}

} // namespace

// The date serves the postponement to a date alone, and gives an empty text there if it does not
// parse. The list and its print share this wording.
QString VoreliActionText(int code, const QString& date)
{
    switch (code) {
    case voreliaction::PostponedToDate: {
        const QDate when = vorelilistDate(date);
        return when.isValid() ? QStringLiteral("Reporté au ") + when.toString(QStringLiteral("dd/MM/yy")) : QString();
    }
    case voreliaction::Transferred:
        return QStringLiteral("Transférer au DO");
    case voreliaction::NextDay:
        return QStringLiteral("Reporter au lendemain");
    case voreliaction::Later:
        return QStringLiteral("Reporter à plus tard");
    default:
        return {};
    }
}

VoreliListModel::VoreliListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The list keeps no file of its own and needs neither the day nor its last entry number.
void VoreliListModel::init(int mode, const QString& /*folder*/, const QString& /*accountingDate*/,
                           qint32 /*lastNoEcr*/, int minimumPerDay)
{
    // A full reset, because a change of mode alters the number of columns as well as the rows.
    beginResetModel();
    mode_ = mode;
    minimumPerDay_ = minimumPerDay;
    items_.clear();
    endResetModel();
}

void VoreliListModel::ListLibAutoSet(const QString& labels)
{
    // A carriage return separates the labels; two in a row do not produce an empty label.
    labels_ = labels.split(QChar(13), Qt::SkipEmptyParts);
}

void VoreliListModel::CptConsignationsAdd(const DormantClient& client, int action, const QString& date,
                                          const QString& reason)
{
    VoreliItem item;
    item.num = client.num;
    item.code = client.code;
    item.intitule = client.lib;
    item.debit = client.debit;
    item.credit = client.credit;
    item.libAffaire = client.caseText;
    item.refNot = client.refNot;
    item.refClerc = client.refClerc;
    item.sDateDernMvt = client.lastMovement.toString(QStringLiteral("dd/MM/yyyy"));
    item.balance4119 = client.balance4119;
    item.oppositions = client.oppositions;
    item.Action = action;
    item.actionDate = date;
    item.actionMotif = reason;
    // Qt requires the announcement before the row is added, with the position it will take: with 3
    // accounts held, the new row is 3.
    beginInsertRows({}, itemsCount(), itemsCount());
    items_.append(item);
    endInsertRows();
}

void VoreliListModel::CptTransfertDOAdd(const MigrationAccount& account)
{
    VoreliItem item;
    item.num = account.num4119;
    item.code = account.code4119;
    item.intitule = account.lib4119;
    item.debit = account.debit;
    item.credit = account.credit;
    item.libAffaire = account.caseText;
    item.sDateCrea = account.created;
    item.refDoOld = account.ref;
    // The action is the same for all accounts of this mode, so the tick, and not the action,
    // decides whether one is taken.
    item.Action = voreliaction::MovedToNewDo;
    beginInsertRows({}, itemsCount(), itemsCount());
    items_.append(item);
    endInsertRows();
}

// Updates the descriptive fields of one account and leaves its amounts, action and tick alone. An
// account not in the list is ignored.
void VoreliListModel::CptConsignationsRefresh(qint32 num, const QString& code, const QString& title,
                                              const QString& aff, const QString& refNot, const QString& refClerc)
{
    const int row = IndexOf(num);
    if (row < 0)
        return;
    VoreliItem& item = items_[row];
    item.code = code;
    item.intitule = title;
    // The case keeps the 4119 code the search paired with it.
    const qsizetype tab = item.libAffaire.indexOf(QLatin1Char('\t'));
    // With "A", a tab and a code held, a new case "B" gives "B", the tab and the same code. An
    // empty new case drops the code as well.
    item.libAffaire = tab >= 0 && !aff.isEmpty() ? aff + item.libAffaire.mid(tab) : aff;
    item.refNot = refNot;
    item.refClerc = refClerc;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Null outside the list. The pointer leads into the list's own storage, so it must not be kept
// across an insertion or init.
const VoreliItem* VoreliListModel::GetItem(int index) const
{
    return index >= 0 && index < itemsCount() ? &items_.at(index) : nullptr;
}

int VoreliListModel::IndexOf(qint32 num) const
{
    for (int i = 0; i < itemsCount(); ++i)
        if (items_.at(i).num == num)
            return i;
    return -1;
}

// 1 ticks every row and 4 unticks them; other values do nothing.
void VoreliListModel::SelectAll(int how)
{
    if (how != 1 && how != 4)
        return;
    for (VoreliItem& item : items_)
        item.selected = how == 1;
    // An empty list has no last row to build an index from, so nothing is signalled.
    if (!items_.isEmpty())
        emit dataChanged(index(0, 0), index(itemsCount() - 1, columnCount() - 1));
}

void VoreliListModel::SetSelected(int row, bool selected)
{
    if (row < 0 || row >= itemsCount())
        return;
    items_[row].selected = selected;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Answers a message when the input is refused, with the row left unchanged since all checks come
// before the writes. An empty answer means accepted, but also covers a row out of range or the
// other mode, where nothing is done.
QString VoreliListModel::SetAction(int row, int code, const QString& date, const QString& reason)
{
    if (row < 0 || row >= itemsCount() || mode_ != voreliListMode::Dormant)
        return {};
    const bool dated = vorelilistDate(date).isValid();
    if (code == voreliaction::PostponedToDate && !dated)
        return QStringLiteral("Veuillez saisir une date de report valide (JJ/MM/AAAA).");
    // Applies to every action: a blank date passes, a malformed one does not, even where the date
    // would be dropped below.
    if (!date.trimmed().isEmpty() && !dated)
        return QStringLiteral("La date de report n'est pas valide (JJ/MM/AAAA).");
    // A range test, so it relies on the codes from PostponedToDate to Later being consecutive.
    if (code != voreliNoAction && (code < voreliaction::PostponedToDate || code > voreliaction::Later))
        return QStringLiteral("Action inconnue.");
    VoreliItem& item = items_[row];
    item.Action = code;
    // A date is kept for the postponements alone; clearing the action clears the reason too.
    item.actionDate = code == voreliaction::Transferred || code == voreliNoAction ? QString() : date.trimmed();
    item.actionMotif = code == voreliNoAction ? QString() : reason;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return {};
}

int VoreliListModel::transfers() const
{
    int count = 0;
    for (const VoreliItem& item : items_)
        count += item.Action == voreliaction::Transferred ? 1 : 0;
    return count;
}

QString VoreliListModel::ActionRefusal() const
{
    if (mode_ != voreliListMode::Dormant || minimumPerDay_ < 0)
        return {};
    // Capped by the length of the list: a minimum of 5 with 3 accounts requires 3, so 2 transfers
    // are refused. An empty list requires 0 and passes. A negative minimum has already left above,
    // as no minimum at all.
    const int required = qMin(minimumPerDay_, itemsCount());
    if (transfers() >= required)
        return {};
    return QStringLiteral("Au moins ") + QString::number(required) +
           QStringLiteral(" client(s) doivent être transférés au DO ce jour (") + QString::number(transfers()) +
           QStringLiteral(" actuellement).");
}

// No value means that the mode differs or the minimum is not met. A set without items is a
// different answer: nothing was decided, but nothing stands in the way.
std::optional<VoreliActionSet> VoreliListModel::GetActionData(int mode) const
{
    if (mode != mode_ || !ActionRefusal().isEmpty())
        return std::nullopt;
    VoreliActionSet set;
    set.kind = mode_;
    for (const VoreliItem& item : items_) {
        // In the dormant mode a row counts once it has an action; in the other its tick counts.
        const bool taken = mode_ == voreliListMode::Dormant ? item.Action != voreliNoAction : item.selected;
        if (!taken)
            continue;
        set.items.append({mode_ == voreliListMode::Dormant ? item.Action : voreliaction::MovedToNewDo, item.actionDate,
                          item.actionMotif, item.num, item.code, item.intitule});
    }
    return set;
}

void VoreliListModel::ActionCompleted(VoreliActionSet& set)
{
    // Marks the caller's set alone; the rows of the list stay as they are.
    set.completed = true;
}

int VoreliListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : itemsCount();
}

int VoreliListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(vorelilistHeaders(mode_).size());
}

QString VoreliListModel::cell(const VoreliItem& item, int column) const
{
    const QString balance = FormatNum(item.balance(), AmountFormat());
    if (column == 0)
        return item.code + QLatin1Char(' ') + item.intitule;
    // The tab between case and code is kept in the data, where CptConsignationsRefresh looks for
    // it, and replaced for display only.
    if (column == 1)
        return QString(item.libAffaire).replace(QLatin1Char('\t'), QStringLiteral(" - "));
    if (mode_ == voreliListMode::Dormant) {
        switch (column) {
        case 2:
            return item.refNot.isEmpty() ? item.refClerc : item.refNot + QLatin1Char('/') + item.refClerc;
        case 3:
            return item.sDateDernMvt;
        case 4:
            return balance;
        case 5:
            return VoreliActionText(item.Action, item.actionDate);
        default:
            return item.actionMotif;
        }
    }
    switch (column) {
    case 2:
        return item.sDateCrea;
    case 3:
        return balance;
    default:
        return item.refDoOld;
    }
}

QVariant VoreliListModel::data(const QModelIndex& idx, int role) const
{
    if (!idx.isValid() || idx.row() >= itemsCount())
        return {};
    const VoreliItem& item = items_.at(idx.row());
    if (role == Qt::DisplayRole)
        return cell(item, idx.column());
    // Answered for the first column of the ticking mode alone; elsewhere no value is given, so the
    // view draws no check box.
    if (role == Qt::CheckStateRole && idx.column() == 0 && mode_ == voreliListMode::OldToNew)
        return item.selected ? Qt::Checked : Qt::Unchecked;
    // Any cell of the row gives the account NUM, whichever column is asked.
    if (role == Qt::UserRole)
        return item.num;
    if (role == Qt::ToolTipRole && !item.oppositions.isEmpty())
        return item.oppositions;
    return {};
}

QVariant VoreliListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return vorelilistHeaders(mode_).value(section);
}

Qt::ItemFlags VoreliListModel::flags(const QModelIndex& idx) const
{
    Qt::ItemFlags base = QAbstractTableModel::flags(idx);
    // Same condition as in data and setData; the three must agree for the box to be both shown and
    // clickable.
    if (idx.column() == 0 && mode_ == voreliListMode::OldToNew)
        base |= Qt::ItemIsUserCheckable;
    return base;
}

bool VoreliListModel::setData(const QModelIndex& idx, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || idx.column() != 0 || mode_ != voreliListMode::OldToNew)
        return false;
    // The row is checked in SetSelected, which also signals the change to the views.
    SetSelected(idx.row(), value.toInt() == Qt::Checked);
    return true;
}

} // namespace kvb
