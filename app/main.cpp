#include "app/fonts.h"
#include "app/frmmain.h"
#include "app/module1.h"
#include "platform/appversion.h"
#include "platform/pictures.h"
#include "platform/qtmessages.h"
#include "platform/qtprinter.h"
#include "platform/random.h"
#include "platform/settings.h"

#include <QApplication>

#include <random>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(quizzle::kAppTitle));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(quizzle::buildVersion().major)
                                            .arg(quizzle::buildVersion().minor)
                                            .arg(quizzle::buildVersion().revision));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quizzle.Quizzle"));
    QApplication::setWindowIcon(quizzle::pictures(QStringLiteral("quizzle")));
    quizzle::installFontSubstitutes();

    quizzle::QSettingsStore settings;
    std::random_device entropy;
    quizzle::MixingRandom random((std::uint64_t(entropy()) << 32) | entropy());
    quizzle::SystemClock clock;
    quizzle::QtPrintService printers;
    quizzle::QtMessageBoxes messages;
    const quizzle::Platform platform{settings, random,   clock,
                                     printers, messages, quizzle::buildVersion()};

    quizzle::Module1 shared;
    quizzle::frmMain window(shared, platform);
    window.show();
    return app.exec();
}
