// The floor Quizzle is measured against: a bare Qt Widgets window of the same size and
// frame, doing nothing else. With --text it also shows one line of text, which is what
// any window with a word on it pays for fonts on top of the floor; bench/run.sh shows it
// beside the peak memory figures.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "windows/twips.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Quizzle floor"));
    window.setFixedSize(quizzle::pxSize(quizzle::kFrameWidthTwips, quizzle::kFrameHeightTwips));
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("Select an Operation"), &window))->move(16, 36);
    window.show();
    return app.exec();
}
