#pragma once

// The main window: the drill and the doors to every other window.
//
// Layers: the session rules (session/: drawing problems, the problem-row layout,
// judging, score, skill and log texts; app/module1: the shared state and RandomBetween)
// know nothing of widgets. This window owns the controls and the window variables and
// wires the rules to them, handler by handler, in the order the design gives. Platform
// services (settings, random source, clock, message boxes, printers) arrive as one
// Platform and are passed on to the windows opened from here.
//
// A key press on its way to a verdict: whichever control has the focus, the key event
// ends up in keyEvent() (the window's own key handlers, and a filter on every child).
// A press becomes a character code for Form_KeyPress (a keypad key with NumLock off
// becomes its digit); with no problem on show it does nothing. A digit is appended to
// TypedAnswer and drawn as a red picture at NextX; Backspace takes the last one back;
// Enter calls Evaluate, which works the result out with correctAnswer(), writes the log
// element, shows the verdict, counts, and after a right answer calls CreateExpr for the
// next problem; then the score and skill texts and the bar follow. The release of the
// same key goes to Form_KeyUp, where F2 solves, F4 opens About and Esc closes.

#include "app/module1.h"
#include "platform/framewindow.h"
#include "platform/platform.h"
#include "session/layout.h"

#include <QIcon>
#include <QSet>

#include <array>

class QLabel;
class QTimer;
class QKeyEvent;

namespace quizzle {

class Picture;
class PictureButton;
class TextButton;
class SpokenLine;

// The image list imlNums: 25 pictures, numbered from 1 (green operand digits 1-9 and 0,
// red answer digits 1-9 and 0, the four operation signs, the equals sign).
class ImageList
{
public:
    ImageList();
    static bool holds(qint16 index) { return index >= 1 && index <= kCount; }
    // A null icon for an index the list does not hold.
    QIcon picture(qint16 index) const;
    // What a screen reader says for the picture: "7", "plus", "equals".
    static QString spokenName(qint16 index);

    static constexpr qint16 kCount = kPictureCount;

private:
    std::array<QIcon, kCount> m_pictures;
};

class frmMain : public FrameWindow
{
    Q_OBJECT
public:
    frmMain(Module1& shared, const Platform& platform);
    ~frmMain() override;

    // Start-up, answer entry and judging.
    void Form_Load();
    void Form_KeyPress(qint16& KeyAscii);
    void Form_KeyUp(qint16 KeyCode, qint16 Shift);
    void Evaluate();

    // Problems and sessions.
    void CreateExpr();
    // Puts picture index of imlNums into control and shows it; false, with nothing
    // changed, for an index outside 1 to 25.
    bool ShowImage(Picture& control, qint16 index);
    void imgAction_Click(qint16 Index);
    void BeginNew();
    void imgNew_Click();
    void ClearAll();
    void imgSolve_Click();
    void tmrUpdate_Timer();

    // The doors to the other windows.
    void imgConfig_Click();
    void imgReport_Click();
    void imgTeacher_Click();
    void lblAbout_Click();
    void lblExit_Click();

    // Hover highlight.
    void Form_MouseMove();
    void imgAction_MouseMove(qint16 Index);
    void imgConfig_MouseMove();
    void imgReport_MouseMove();
    void imgSolve_MouseMove();
    void imgTeacher_MouseMove();

    // Window variables, read-only.
    qint16 CurOper() const { return m_CurOper; }
    qint16 DigitsTyped() const { return m_DigitsTyped; }
    qint16 LastHoverOp() const { return m_LastHoverOp; }
    qint32 ElapsedSecs() const { return m_ElapsedSecs; }
    qint32 LeftNum() const { return m_LeftNum; }
    qint32 RightNum() const { return m_RightNum; }
    const QString& TypedAnswer() const { return m_TypedAnswer; }
    qint32 NextX() const { return m_NextX; }
    qint32 AnswerX() const { return m_AnswerX; }
    qint32 LogCount() const { return m_LogCount; }
    const ImageList& imlNums() const { return m_imlNums; }

protected:
    void faceMouseMove() override;
    void exitClicked() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFace();
    void keyEvent(QKeyEvent* event);
    // Steps 9 to 12 of judging, shared with the assisted solve.
    void ShowScore();
    // Brings a new state to the screen and takes the keyboard back for the next answer.
    void Refresh();
    // Between start-up or New and the first problem of a session there is none.
    bool problemOnShow() const;
    void appendLogElement(const QString& text);
    void clearAnswerPictures();
    void updateSpokenLines();
    void setTellColour(const QColor& colour);

    Module1& m_shared;
    Platform m_platform;
    ImageList m_imlNums;

    qint16 m_CurOper = 0;
    qint16 m_DigitsTyped = 0;
    qint16 m_LastHoverOp = 0;
    qint32 m_ElapsedSecs = 0;
    qint32 m_LeftNum = 0;
    qint32 m_RightNum = 0;
    QString m_TypedAnswer;
    qint32 m_CorrectAnswer = 0;
    qint32 m_NextX = 0;
    qint32 m_AnswerX = 0;
    QStringList m_PraiseWords;
    qint32 m_LogCount = 0;

    // Keys whose press this window received: only their release may act, so Esc that
    // closed a dialog on its press does not close this window as well on its release.
    QSet<int> m_keysDown;

    QWidget* picBar = nullptr;
    Picture* imgBar = nullptr;
    QTimer* tmrUpdate = nullptr;
    TextButton* lblAbout = nullptr;
    QLabel* lblVer = nullptr;
    TextButton* lblTeacher = nullptr;
    PictureButton* imgTeacher = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblSkill = nullptr;
    std::array<QLabel*, 6> lbl{};
    QLabel* Label1 = nullptr;
    TextButton* lblConfig = nullptr;
    PictureButton* imgConfig = nullptr;
    TextButton* lblReport = nullptr;
    PictureButton* imgReport = nullptr;
    std::array<Picture*, 4> imgOperPic{};
    QLabel* lblTell = nullptr;
    std::array<Picture*, 4> ImgRes{};
    std::array<Picture*, 3> imgRnum{};
    std::array<Picture*, 3> imgLnum{};
    Picture* imgEqual = nullptr;
    Picture* imgOper = nullptr;
    QLabel* lblInfo = nullptr;
    PictureButton* imgSolve = nullptr;
    QLabel* lblTime = nullptr;
    PictureButton* imgNew = nullptr;
    QLabel* lblSelect = nullptr;
    std::array<PictureButton*, 4> imgAction{};
    QLabel* lblTotDone = nullptr;
    QLabel* lblScore = nullptr;
    QWidget* shp0 = nullptr;
    QLabel* lblOper = nullptr;
    std::array<QLabel*, 3> lblSolved{};
    SpokenLine* problemLine = nullptr;
    SpokenLine* answerLine = nullptr;
};

} // namespace quizzle
