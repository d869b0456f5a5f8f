#include "accounts/labels/expandlibauto.h"

#include "accounts/labels/libautotable.h"

namespace kvb {

namespace {

LibAutoPicker& expandlibautoPicker()
{
    static LibAutoPicker picker;
    return picker;
}

// The text with the blanks after its last visible character removed.
QString expandlibautoTrimEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

} // namespace

void InstallLibAutoPicker(LibAutoPicker picker)
{
    expandlibautoPicker() = std::move(picker);
}

void PickLibAuto(LabelBox& box)
{
    const LibAutoPicker& picker = expandlibautoPicker();
    const QString picked = picker ? picker().trimmed() : QString();
    if (!picked.isEmpty()) {
        const QString before = box.Text().trimmed();
        box.SetText((before.isEmpty() ? QString() : before + u' ') + picked + u' ');
    }
    box.SetCaretAtEnd();
    box.SetFocus();
}

void ExpandLibAuto(LabelBox& box, const QString& nameAfterA, const QString& nameAfterDe)
{
    const QString typed = expandlibautoTrimEnd(box.Text());
    if (!typed.endsWith(u'*'))
        return;
    const QString text = typed.chopped(1);
    qsizetype start = text.size();
    while (start > 0 && text.at(start - 1) != u' ' && text.at(start - 1) != u'\n')
        --start;
    const QString head = text.left(start);
    const QString word = text.mid(start);

    if (word.trimmed().isEmpty()) {
        box.SetText(head);
        PickLibAuto(box);
        return;
    }
    if (word == QLatin1String("A") || word == QLatin1String("DE")) {
        const QString& name = word == QLatin1String("DE") && !nameAfterDe.isEmpty() ? nameAfterDe : nameAfterA;
        box.SetText(text + u' ' + name.trimmed() + QStringLiteral(" - "));
    } else if (const std::optional<QString> lib = FindLibAuto(word)) {
        box.SetText(head + *lib + u' ');
    }
    box.SetCaretAtEnd();
}

void ExpandLibAuto(QString& text, const QString& nameAfterA, const QString& nameAfterDe)
{
    LabelText box(text);
    ExpandLibAuto(box, nameAfterA, nameAfterDe);
    text = box.Text();
}

} // namespace kvb
