#include "common/application.h"

#include "common/product.h"
#include "platform/startupwork.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

namespace {

/// The style's light palette with legible disabled and selected text. Fusion draws disabled
/// text #BEBEBE on #EFEFEF (1.6 to 1) and white on its selection at 3.7 to 1; an inspector
/// reads every disabled box. Disabled text takes Windows' grey text colour on its button
/// face, 4.5 to 1 (5.2 on white); a disabled box keeps the face colour, so that it still
/// looks disabled. The selection is a darker blue, with white at 4.9 to 1.
QPalette legiblePalette(QPalette palette)
{
    const QColor face(0xF0, 0xF0, 0xF0);
    const QColor greyText(0x6D, 0x6D, 0x6D);
    const QColor selection(0x2A, 0x76, 0xB0);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, greyText);
    return palette;
}

} // namespace

void setUpApplication(QApplication &app)
{
    // The name, not a display name: the system would add a display name to every window
    // title. Boxes without a title of their own show it all the same.
    QApplication::setApplicationName(product::kTitle);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(legiblePalette(QApplication::style()->standardPalette()));

    // Qt's own texts (Yes, No, Cancel, the file dialog) in Japanese: from the program
    // folder when they were shipped there, else from Qt's installation.
    const QStringList folders = {QApplication::applicationDirPath() + QStringLiteral("/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto *translator = new QTranslator(&app);
    for (const QString &folder : folders) {
        if (translator->load(QStringLiteral("qtbase_ja"), folder)) {
            QApplication::installTranslator(translator);
            break;
        }
    }
}

int runApplication(int argc, char *argv[], const FirstWindow &openFirstWindow)
{
    const platform::StartUpWork work;
    QApplication app(argc, argv);
    setUpApplication(app);
    const std::unique_ptr<QWidget> window = openFirstWindow();
    if (!window)
        return 1;
    return QApplication::exec();
}
