// The floor Quizzle is measured against: a bare Qt Widgets window of the same size and
// frame, doing nothing else.
#include <QApplication>
#include <QWidget>

#include "platform/twips.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Quizzle floor"));
    window.setFixedSize(quizzle::pxSize(quizzle::kFrameWidthTwips, quizzle::kFrameHeightTwips));
    window.show();
    return app.exec();
}
