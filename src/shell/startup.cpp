#include "shell/startup.h"

#include "common/globals.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "controls/messagebox.h"

#include "controls/label.h"

#include <QCoreApplication>

namespace {

std::function<void(int)> &endHook()
{
    static std::function<void(int)> hook;
    return hook;
}

} // namespace

QString windowCaption(int blanksBeforeVersion)
{
    return product::kSystemWords + QStringLiteral("システム") + QString(blanksBeforeVersion, u' ') +
           product::kCaptionVersion;
}

bool checkSettingsFile()
{
    if (settingsFileExists())
        return true;
    controls::messageBox(QStringLiteral("設定ファイルが存在しません。\n") + settingsFilePath(),
                         controls::Buttons::Ok, controls::Icon::Stop, QStringLiteral("エラー"));
    return false;
}

void readIniFile()
{
    const QString file = settingsFilePath();
    const QString section = QStringLiteral("Path");
    g_strDtdFolder = fGetIniString(section, QStringLiteral("DTD"), QString(), file);
    g_strLastOpen = fGetIniString(section, QStringLiteral("LastOpen"), QString(), file);
}

void endProgram(int exitCode)
{
    if (endHook())
        endHook()(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void setEndProgramHook(std::function<void(int)> hook)
{
    endHook() = std::move(hook);
}

QLabel *makeTitleLabel(const QString &text, double fontFactor, QWidget *parent)
{
    auto *label = new controls::Label(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * fontFactor);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
