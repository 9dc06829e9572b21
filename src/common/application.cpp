#include "common/application.h"

#include "common/product.h"
#include "platform/startupwork.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

void setUpApplication(QApplication &app)
{
    // The name, not a display name: the system would add a display name to every window
    // title. Boxes without a title of their own show it all the same.
    QApplication::setApplicationName(product::kTitle);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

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
