#include "controls/filedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace controls {

namespace {

FileDialogHook &dialogHook()
{
    static FileDialogHook hook;
    return hook;
}

/// "*.PDF;*.TXT" as "*.PDF *.TXT"; "*.*" (every file, to Windows) as "*".
QString qtPatterns(const QString &patterns)
{
    QStringList out;
    for (const QString &part : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            out.append(pattern == u"*.*" ? QStringLiteral("*") : pattern);
    }
    return out.isEmpty() ? QStringLiteral("*") : out.join(u' ');
}

} // namespace

QStringList toQtFilters(const QString &filter)
{
    // A description often names its patterns already, "PDFﾌｧｲﾙ (*.PDF)"; Qt reads the
    // patterns from the last brackets, so those are replaced by the pair's own patterns.
    static const QRegularExpression namedPatterns(QStringLiteral("\\s*\\([^()]*[*?][^()]*\\)\\s*\\z"));
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : parts[i];
        QString description = parts[i];
        description.remove(namedPatterns);
        if (description.trimmed().isEmpty() && patterns.trimmed().isEmpty())
            continue;
        out.append(QStringLiteral("%1 (%2)").arg(description.trimmed(), qtPatterns(patterns)));
    }
    return out;
}

QString openFileDialog(QWidget *parent, const QString &title, const QString &startFolder,
                       const QString &filter)
{
    if (dialogHook())
        return dialogHook()(FileDialogRequest{title, startFolder, filter});

    // Qt's own dialog on every system: its patterns ignore case, and it speaks Japanese.
    QFileDialog dialog(parent, title, startFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = toQtFilters(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void setFileDialogHook(FileDialogHook hook)
{
    dialogHook() = std::move(hook);
}

} // namespace controls
