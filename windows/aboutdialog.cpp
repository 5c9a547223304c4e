#include "windows/aboutdialog.h"

#include "platform/fonts.h"
#include "windows/design.h"
#include "windows/pictures.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace quizzle {

namespace {
constexpr int kWidth = 6240;
constexpr int kHeight = 1815;
constexpr int kLogoLeft = 240, kLogoTop = 240, kLogoSize = 960;
constexpr int kTextLeft = 1440, kTextWidth = 4560;
constexpr int kVersionTop = 210, kVersionHeight = 300;
constexpr int kDisclaimerTop = 570, kDisclaimerHeight = 600;
constexpr int kCloseLeft = 4800, kCloseTop = 1290, kCloseWidth = 1200, kCloseHeight = 375;

} // namespace

QString aboutVersionText(const Version& version)
{
    //: %1, %2 and %3 are the major, minor and revision numbers: "Version 2 . 0 . 20".
    return AboutDialog::tr("Version %1 . %2 . %3")
        .arg(QString::number(version.major), QString::number(version.minor),
             QString::number(version.revision));
}

AboutDialog::AboutDialog(const Version& version, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Quizzle®"));
    setFont(designFont(kTextPoints));
    setFixedSize(pxSize(kWidth, kHeight));

    auto* logo = new Picture(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPicture(pictures(QStringLiteral("quizzle")), QStringLiteral("Quizzle"));
    logo->setGeometry(pxRect(kLogoLeft, kLogoTop, kLogoSize, kLogoSize));

    QLabel* versionLabel =
        makeLabel(this, QStringLiteral("lblVersion"), aboutVersionText(version),
                  pxRect(kTextLeft, kVersionTop, kTextWidth, kVersionHeight), {.bold = true});
    // The blanks around the points part the number on screen; a screen reader hears one
    // number, "2.0.20", not three.
    //: How a screen reader reads the version: %1 the numbers, as in "2.0.20".
    versionLabel->setAccessibleName(tr("Version %1")
                                        .arg(QStringLiteral("%1.%2.%3")
                                                 .arg(version.major)
                                                 .arg(version.minor)
                                                 .arg(version.revision)));
    makeLabel(this, QStringLiteral("lblDisclaimer"),
              tr("Quizzle is practice software for pupils and teachers. It is provided as is, "
                 "without warranty of any kind."),
              pxRect(kTextLeft, kDisclaimerTop, kTextWidth, kDisclaimerHeight),
              {.alignment = Qt::AlignLeft | Qt::AlignTop, .wrap = true});

    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true);
    close->setGeometry(pxRect(kCloseLeft, kCloseTop, kCloseWidth, kCloseHeight));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // Centred on the screen, as the main window is, rather than over a corner of it.
    centreOnScreen(this,
                   parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen());
    QDialog::showEvent(event);
}

} // namespace quizzle
