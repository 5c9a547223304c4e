/*
 * Builds a fixed-size About dialog with a logo picture, a bold version label, a wrapped disclaimer
 * and a default Close button, each placed at a fixed rectangle. The constructor creates every
 * control and then calls showVersion, which fills the version label from the stored Version.
 * showEvent centres the dialog on a screen before the base class shows it. aboutVersionText gives
 * the visible version string, and the label's accessible name writes the same numbers without the
 * blanks.
 */
#include "windows/aboutdialog.h"

#include "platform/fonts.h"
#include "windows/pictures.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace quizzle {

namespace {
// Sizes and positions are in the units that pxSize and pxRect convert; each of the other constants
// gives a control's left, top, width or height in those units.
constexpr int kWidth = 6240;
constexpr int kHeight = 1815;
constexpr int kLogoLeft = 240, kLogoTop = 240, kLogoSize = 960;
// The text column starts at 1440, to the right of the logo's right edge at 240 + 960 = 1200.
constexpr int kTextLeft = 1440, kTextWidth = 4560;
constexpr int kVersionTop = 210, kVersionHeight = 300;
constexpr int kDisclaimerTop = 570, kDisclaimerHeight = 600;
// The button's right edge, 4800 + 1200 = 6000, leaves 240 to the dialog's edge, the same margin
// the logo has on the left.
constexpr int kCloseLeft = 4800, kCloseTop = 1290, kCloseWidth = 1200, kCloseHeight = 375;
constexpr double kPoints = 8.25;

} // namespace

// The three-argument arg fills %1, %2 and %3 in one pass, so Version {2, 0, 20} gives "Version 2 .
// 0 . 20".
QString aboutVersionText(const Version& version)
{
    //: %1, %2 and %3 are the major, minor and revision numbers: "Version 2 . 0 . 20".
    return AboutDialog::tr("Version %1 . %2 . %3")
        .arg(QString::number(version.major), QString::number(version.minor),
             QString::number(version.revision));
}

// CustomizeWindowHint keeps only the hints named here, so the frame shows a title and a close
// button but no minimize or maximize button.
AboutDialog::AboutDialog(const Version& version, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_version(version)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Quizzle®"));
    setFont(designFont(kPoints));
    setFixedSize(pxSize(kWidth, kHeight));

    auto* logo = new Picture(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPicture(pictures(QStringLiteral("quizzle")), QStringLiteral("Quizzle"));
    logo->setGeometry(pxRect(kLogoLeft, kLogoTop, kLogoSize, kLogoSize));

    // The placeholder text is replaced by showVersion at the end of the constructor.
    lblVersion = new QLabel(QStringLiteral("version"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(designFont(kPoints, true));
    lblVersion->setGeometry(pxRect(kTextLeft, kVersionTop, kTextWidth, kVersionHeight));

    auto* disclaimer = new QLabel(tr("Quizzle is practice software for pupils and teachers. It is "
                                     "provided as is, without warranty of any kind."),
                                  this);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    disclaimer->setGeometry(pxRect(kTextLeft, kDisclaimerTop, kTextWidth, kDisclaimerHeight));

    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    cmdClose->setGeometry(pxRect(kCloseLeft, kCloseTop, kCloseWidth, kCloseHeight));
    connect(cmdClose, &QPushButton::clicked, this, &AboutDialog::closeWindow);

    // Runs last, since it writes to lblVersion.
    showVersion();
}

void AboutDialog::showVersion()
{
    lblVersion->setText(aboutVersionText(m_version));
    // The blanks around the points part the number on screen; a screen reader hears one
    // number, "2.0.20", not three.
    //: How a screen reader reads the version: %1 the numbers, as in "2.0.20".
    lblVersion->setAccessibleName(tr("Version %1")
                                      .arg(QStringLiteral("%1.%2.%3")
                                               .arg(m_version.major)
                                               .arg(m_version.minor)
                                               .arg(m_version.revision)));
}

void AboutDialog::closeWindow()
{
    close();
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // Centred on the screen, as the main window is, rather than over a corner of it.
    if (const QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        // The screen is the parent's, or else the primary one; with neither, the dialog stays
        // where it is. frameGeometry includes the title bar, so the whole window is centred.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace quizzle
