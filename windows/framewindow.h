#pragma once

#include <QDialog>
#include <QIcon>

#include <initializer_list>

namespace quizzle {

class TextButton;

// The frame the main, setup, report and practice-sheet windows share: a fixed client
// area of 8220 x 5055 twips, a thin border and no title bar, a background picture,
// centred on the screen, and the "X" label lblExit in the upper-right corner that
// grows from 12 to 14 points under the pointer and closes the window. A left-button drag
// on the face moves the window (FaceDrag).
class FrameWindow : public QDialog
{
    Q_OBJECT
public:
    // exitToolTip is " Exit " on the main window and " Close " elsewhere.
    FrameWindow(const QString& objectName, const QString& exitToolTip, QWidget* owner);

    TextButton* exitLabel() const { return m_exit; }
    // Puts the window in the middle of the screen it is on.
    void centreOnScreen();

protected:
    // Pointer over the window's face, a point no control covers. The base resets the
    // "X" label to 12 points; windows reset their own buttons after calling it.
    virtual void faceMouseMove();
    // The "X" label was clicked; the base closes the window.
    virtual void exitClicked();
    // The order Tab takes: these controls, then the "X" label.
    void setTabChain(std::initializer_list<QWidget*> controls);

    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TextButton* m_exit;
    QIcon m_background;
    bool m_centred = false;
};

} // namespace quizzle
