#include "core/random.h"
#include "core/runstate.h"
#include "platform/buildinfo.h"
#include "platform/buildversion.h"
#include "platform/fonts.h"
#include "platform/qsettingsstore.h"
#include "platform/qtmessageboxes.h"
#include "platform/qtprinter.h"
#include "platform/recordstore.h"
#include "platform/translation.h"
#include "windows/mainwindow.h"
#include "windows/pictures.h"

#include <QApplication>
#include <QTimer>

#include <random>

namespace {

// Gives the windows the program's icon once the main window has painted its first frame.
// The window manager wants it in four sizes, and drawing those first would hold back
// both the window's appearance and its first frame by several milliseconds.
class IconAfterFirstFrame final : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                QApplication::setWindowIcon(quizzle::pictures(QStringLiteral("quizzle")));
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(quizzle::kAppTitle));
    const quizzle::Version version = quizzle::buildVersion();
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
    QGuiApplication::setDesktopFileName(QLatin1String(quizzle::build::kAppId));
    quizzle::installFontSubstitutes();
    const quizzle::Translation translation(quizzle::chosenLanguage());

    quizzle::QSettingsStore settings;
    std::random_device entropy;
    quizzle::MixingRandom random((std::uint64_t(entropy()) << 32) | entropy());
    quizzle::SystemClock clock;
    quizzle::QtPrintService printers;
    quizzle::QtMessageBoxes messages;
    // Opened by the main window once it is on the screen.
    quizzle::RecordStore record;
    const quizzle::Platform platform{settings, random, clock, printers, messages, version, &record};

    quizzle::RunState shared;
    quizzle::MainWindow window(shared, platform);
    IconAfterFirstFrame icon;
    window.installEventFilter(&icon);
    window.show();
    return app.exec();
}
