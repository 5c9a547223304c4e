#pragma once

// The main window: the drill and the doors to every other window.
//
// Layers: the rules (core/: the drill session, drawing problems, the problem row's
// layout, judging, score and skill, the attempt log) know nothing of widgets; the
// platform services (settings, random source, clock, message boxes, printers) arrive as
// one Platform and are passed on to the windows opened from here. This window owns the
// controls and wires a DrillSession to them: it hands the session the pupil's keys and
// the clock's ticks, and shows what the session then holds.
//
// A key press on its way to a verdict: whichever control has the focus, the key event
// ends up in handleKey() (the window's own key handlers, and a filter on every child).
// A digit goes to DrillSession::typeDigit() and is drawn as a red picture right of the
// equals sign; Backspace takes the last one back; Enter calls judgeAnswer(), which asks
// the session for its verdict, shows it, and after a right answer shows the next
// problem; then the score, the skill and the bar follow. The command keys act on their
// release: + - * / choose an operation while the choice is on show, F1 tells what to do,
// F2 solves, F3 reads back the problem and the answer so far, Ctrl+N begins a new session,
// F4 opens About, F5 Setup, F6 the report, F7 the practice sheets, F8 the fact progress
// (also from the face's right-click menu), F9 asks who is practising when pupils are listed,
// and Esc closes the window. The buttons carry the
// same keys as shortcuts, which only name them to assistive technology: every key stays the
// window's own.
//
// The lasting record: each new problem, verdict and solve is also handed to a
// PracticeRecorder, which times the showing and keeps the attempt in the record store
// (platform/recordstore.h), opened only after this window's first frame.
//
// Pupils: with pupils listed in the record, "Who is practising?" (PupilChooser) is asked
// once the record is open, before the first problem, and again on F9. Each choice begins a
// new run for the pupil chosen (startRunFor() in core/runstate.h); the name stands in the
// window's title.
//
// What a screen reader says: the keyboard focus stays on the window, and each change of
// the problem, the verdict and the figures is told at once, as whole sentences, through
// an Announcer ("Oops! You entered 74. Score 50 %, skill level 3. Problem 2: 12 times 7
// equals."). So are what to do, when the window first becomes active, and the digit
// Backspace takes away.

#include "core/drillsession.h"
#include "core/problemrow.h"
#include "core/pupils.h"
#include "platform/services.h"
#include "windows/framewindow.h"

#include <QHash>
#include <QIcon>
#include <QKeyCombination>

#include <array>
#include <memory>

class QLabel;
class QTimer;
class QKeyEvent;
class QMenu;

namespace quizzle {

struct RunState;
class Banner;
class Picture;
class PictureButton;
class TextButton;
class SpokenLine;
class Announcer;
class PracticeRecorder;
class AdaptivePicker;

// The drill's 25 pictures, numbered from 1: green operand digits 1-9 and 0, red answer
// digits 1-9 and 0, the four operation signs, the equals sign.
class ImageList
{
public:
    ImageList();
    static bool holds(int index) { return index >= 1 && index <= kCount; }
    // A null icon for an index the list does not hold.
    QIcon picture(int index) const;
    // What a screen reader says for the picture: "7", "plus", "equals".
    static QString spokenName(int index);

    static constexpr int kCount = kPictureCount;

private:
    std::array<QIcon, kCount> m_pictures;
};

class MainWindow : public FrameWindow
{
    Q_OBJECT
public:
    MainWindow(RunState& run, const Platform& platform);
    ~MainWindow() override;

    // The drill, read-only: the window shows what it holds.
    const DrillSession& session() const { return m_session; }
    PracticeRecorder& recorder() const { return *m_recorder; }

protected:
    void faceMouseMove() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildFace();
    void startUp();
    // Puts picture index of the image list into cell and shows it; false, with nothing
    // changed, for an index the list does not hold.
    bool showPicture(Picture& cell, int index);
    // One second of the session's clock, as its timer gives it.
    void tickClock();
    void handleKey(QKeyEvent* event);
    void pressKey(const QKeyEvent& event);
    // The command of a key let go, as it was pressed.
    void releaseKey(QKeyCombination pressed);
    bool operationChoiceOnShow() const;

    void chooseOperation(Operation op);
    void newSession();
    void clearSession();
    void typeDigit(int digit);
    void eraseDigit();
    void judgeAnswer();
    void solveForPupil();
    void showProblem();
    void showAnswer();
    void showScore();
    void showCounts();
    void takeKeyboard();

    // The doors: each stops the session's clock while its window is open and gives it
    // back the state it had.
    void openSetup();
    void openReport();
    void openPracticeSheets();
    void openAbout();
    void openProgress();
    void openPupils();
    template <class Door> void withClockStopped(Door door);

    void highlightOperation(Operation op);
    void highlight(PictureButton* button);

    void updateSpokenLines();
    // "Problem 2: 12 times 7 equals"
    QString spokenProblem() const;
    // What a screen reader hears at start and on F1: what to do, and the keys.
    QString greeting() const;

    // Who is practising: asked at start (Esc ends the program) or on F9 (Esc keeps the
    // pupil); a choice begins a new run for the pupil.
    void askWhoAtStart();
    bool askWho(bool atStart);
    void startRunFor(const Pupil& pupil);
    // After the pupils were changed: follows a rename, and asks again when the pupil
    // practising was removed or pupils were listed for the first time.
    void followPupils();
    QList<Pupil> listedPupils() const;
    // F3: "7 times 8, your answer 54", or "7 times 8, no answer yet".
    QString readBack() const;
    // "Score 50 %, skill level 3"; empty before the session's first answer.
    QString spokenFigures() const;

    RunState& m_run;
    Platform m_platform;
    DrillSession m_session;
    ImageList m_images;

    // Where the answer starts, in twips.
    int m_answerX = 0;
    // Whether the window has told what to do, the first time it became active.
    bool m_greeted = false;
    // The operation button the pointer was last over, if any since the last session began.
    std::optional<Operation> m_lastHovered;
    // Keys whose press this window received, by the physical key, with the key and
    // modifiers of the press. Only their release may act, so Esc that closed a dialog on
    // its press does not close this window as well on its release; and a release acts as
    // the press was meant, also when Shift was let go first ("*" is Shift+8 on many
    // keyboards, and its release alone would read "8").
    QHash<quint64, QKeyCombination> m_keysDown;

    QTimer* m_clockTimer = nullptr;
    QWidget* m_skillBarFrame = nullptr;
    Picture* m_skillBar = nullptr;
    QLabel* m_versionLabel = nullptr;
    PictureButton* m_printSheetsButton = nullptr;
    QLabel* m_skillLabel = nullptr;
    PictureButton* m_setupButton = nullptr;
    PictureButton* m_reportButton = nullptr;
    std::array<Banner*, kOperationCount> m_banners{};
    QLabel* m_verdictLabel = nullptr;
    std::array<Picture*, kMaxAnswerDigits> m_answerCells{};
    std::array<Picture*, kOperandDigits> m_rightCells{};
    std::array<Picture*, kOperandDigits> m_leftCells{};
    Picture* m_equalsCell = nullptr;
    Picture* m_signCell = nullptr;
    QLabel* m_infoLabel = nullptr;
    PictureButton* m_solveButton = nullptr;
    QLabel* m_clockLabel = nullptr;
    QLabel* m_selectLabel = nullptr;
    std::array<PictureButton*, kOperationCount> m_operationButtons{};
    QLabel* m_problemNumberLabel = nullptr;
    QLabel* m_scoreLabel = nullptr;
    QLabel* m_operationLabel = nullptr;
    // Right answers, wrong answers, problems solved by assistance.
    static constexpr int kCountRows = 3;
    std::array<QLabel*, kCountRows> m_countLabels{};
    SpokenLine* m_problemLine = nullptr;
    SpokenLine* m_answerLine = nullptr;
    Announcer* m_notice = nullptr;
    PracticeRecorder* m_recorder = nullptr;
    // Draws the drill's problems: adapts them to the pupil when the recorder says so.
    std::unique_ptr<AdaptivePicker> m_picker;
    QMenu* m_faceMenu = nullptr;
    // Whether pupils are listed in the record, as last looked up.
    bool m_pupilsListed = false;
};

} // namespace quizzle
