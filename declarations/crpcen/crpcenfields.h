// The fields of the CRPCEN declaration as the paper return lays them out: each with its code
// (stored as "L" + code in DECLCRP), its kind, its page, its caption, and the formula that makes
// it computed. The window builds its controls from this list, in this order, which is also the
// order in which the formulas are worked out.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

enum class CrpcenKind { Text, Selector, Check };
enum class CrpcenPage { Monthly, Quarterly, Salaries, Movements };
// How a text field is placed, which is also the TYPE its row is stored with.
enum class CrpcenAlign { Left = 0, Right = -1, Centre = -2 };

struct CrpcenField {
    QString code;
    CrpcenKind kind = CrpcenKind::Text;
    CrpcenPage page = CrpcenPage::Monthly;
    QString caption;
    QString formula; // "" for a typed field
    CrpcenAlign align = CrpcenAlign::Right;
    bool noNext = false; // Enter keeps the focus on the field
};

const QList<CrpcenField>& CrpcenFields();

// The text field carrying code, nullptr when none does.
const CrpcenField* FindCrpcenTextField(const QString& code);

// Rates: codes 5, 10, 21, 26, 105, 110, 114, 117.
bool IsCrpcenRate(const QString& code);

// Codes 1 and 101, the number of persons.
bool IsCrpcenHeadcount(const QString& code);

// Codes 17 and 121.
bool IsCrpcenDate(const QString& code);

// The stored TYPE of a field: its alignment for a text field, 0 for a selector, 1 for a check box.
int CrpcenFieldType(const CrpcenField& field);

} // namespace kvb
