#include "windows/mainwindow.h"

#include "core/generator.h"
#include "core/problempicker.h"
#include "core/problemrow.h"
#include "core/random.h"
#include "core/runstate.h"
#include "core/scoring.h"
#include "core/settingsstore.h"
#include "core/storedsettings.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
#include "platform/recordstore.h"
#include "windows/aboutdialog.h"
#include "windows/banner.h"
#include "windows/design.h"
#include "windows/pictures.h"
#include "windows/practicerecorder.h"
#include "windows/practicesheetgate.h"
#include "windows/progressdialog.h"
#include "windows/pupilchooser.h"
#include "windows/pupilsdialog.h"
#include "windows/rangesetupdialog.h"
#include "windows/reportdialog.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace quizzle {

namespace {

struct TwipRect
{
    int x, y, w, h;
};

QRect pxRect(const TwipRect& r)
{
    return quizzle::pxRect(r.x, r.y, r.w, r.h);
}

// The face, in twips. Three bands: the operation choice and the commands above the
// problem row, the fixed problem row itself, and the verdict and the figures below it.
constexpr TwipRect kAboutSpot{0, 0, 1635, 315};
constexpr TwipRect kTitle{180, 75, 5400, 330};
constexpr TwipRect kVersion{5640, 135, 2025, 270};

constexpr TwipRect kSelect{240, 540, 3360, 300};
constexpr int kActionTop = 870;
constexpr int kActionLeft = 240;
constexpr int kActionStep = 765;
constexpr TwipRect kBanner{0, 945, 2640, 480}; // left edge follows m_operationButtons(0)
constexpr TwipRect kOperName{240, 1560, 3360, 300};

constexpr int kCommandTop = 480;
constexpr int kCommandSize = 540;
constexpr int kCaptionTop = 1035;
constexpr int kCaptionWidth = 1080;
constexpr int kCaptionHeight = 270;
constexpr int kNewLeft = 3840;
constexpr int kConfigLeft = 4920;
constexpr int kReportLeft = 6000;
constexpr int kTeacherLeft = 7080;

constexpr TwipRect kTime{4860, 1440, 1680, 480};
constexpr TwipRect kSolve{7380, 1425, 540, 540};

constexpr TwipRect kRowFrame{120, 2070, 7980, 810};
// Where the problem row's cells stand before the first problem moves them; index 0 is
// the units digit.
constexpr int kLeftDesignLeft[] = {1440, 780, 120};
constexpr int kOperDesignLeft = 2100;
constexpr int kRightDesignLeft[] = {4080, 3420, 2760};
constexpr int kEqualsDesignLeft = 4740;
constexpr int kAnswerDesignLeft[] = {5400, 6060, 6720, 7380};

constexpr TwipRect kTell{240, 2925, 7740, 345};
constexpr TwipRect kInfo{240, 3270, 7740, 285};

// The counts of right, wrong and assisted answers (kCountRows), then the skill level.
constexpr int kCountTop = 3600;
constexpr int kCountStep = 225;
constexpr int kCountLabelLeft = 240;
constexpr int kCountLabelWidth = 2580;
constexpr int kCountValueLeft = 2880;
constexpr int kCountValueWidth = 540;
constexpr int kCountHeight = 240;
constexpr TwipRect kBarFrame{3480, 4305, 1725, 180};

constexpr TwipRect kProblemNoCaption{5460, 3600, 1380, 270};
constexpr TwipRect kProblemNo{5460, 3870, 1380, 450};
constexpr TwipRect kScoreCaption{6900, 3600, 1200, 270};
constexpr TwipRect kScore{6900, 3900, 1200, 390};

constexpr TwipRect kHint{240, 4530, 7740, 405};

const QColor kFrameLine(0x7f, 0x9f, 0xc4);

PictureButton* makeButton(QWidget* parent, const QString& name, const QString& spoken,
                          const QString& picture, const QString& toolTip, const TwipRect& place)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(spoken);
    button->setPicture(pictures(picture));
    button->setToolTip(toolTip);
    button->setGeometry(pxRect(place));
    return button;
}

TextButton* makeCaption(QWidget* parent, const QString& name, const QString& caption,
                        int buttonLeft)
{
    auto* label = new TextButton(caption, parent);
    label->setObjectName(name);
    label->setFont(designFont(kTextPoints));
    label->setGeometry(pxRect({buttonLeft + kCommandSize / 2 - kCaptionWidth / 2, kCaptionTop,
                               kCaptionWidth, kCaptionHeight}));
    return label;
}

Picture* makeCell(QWidget* parent, const QString& name, int left)
{
    auto* cell = new Picture(parent);
    cell->setObjectName(name);
    cell->setGeometry(pxRect({left, kRowTop, kCellWidth, kCellHeight}));
    cell->hide();
    return cell;
}

QString indexed(const char* name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

// The decoration shp(0): a rounded frame around the problem row. Like a drawn shape it
// takes no mouse events, so moving over it counts as moving over the face.
class RowFrame : public QWidget
{
public:
    explicit RowFrame(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kFrameLine, 1));
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

// The frame of the skill bar: an empty track the bar picture slides into.
class BarFrame : public QWidget
{
public:
    explicit BarFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(kFrameLine, 1));
        painter.setBrush(QColor(255, 255, 255, 190));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// The digit a key press types: a digit key of the main keyboard or of the keypad, also
// with NumLock off, when the keypad's keys arrive as the movement keys printed on them.
// -1 for any other key.
int typedDigit(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9')
        return text[0].digitValue();
    if (!(event.modifiers() & Qt::KeypadModifier))
        return -1;
    switch (event.key()) {
    case Qt::Key_Insert:
        return 0;
    case Qt::Key_End:
        return 1;
    case Qt::Key_Down:
        return 2;
    case Qt::Key_PageDown:
        return 3;
    case Qt::Key_Left:
        return 4;
    case Qt::Key_Clear:
        return 5;
    case Qt::Key_Right:
        return 6;
    case Qt::Key_Home:
        return 7;
    case Qt::Key_Up:
        return 8;
    case Qt::Key_PageUp:
        return 9;
    }
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return event.key() - Qt::Key_0;
    return -1;
}

// The command keys. F1 tells what to do, as help does in every desktop program, and F3
// reads back the problem and the answer typed so far. F2 and F4 were there first; the
// windows the buttons open follow on F5 to F7 in the buttons' order, left to right. New throws the
// session's counts away at once, so it asks for Ctrl as KDE and GNOME games do: a slip of the
// finger from F2 cannot cost a session.
constexpr Qt::Key kHelpKey = Qt::Key_F1;
constexpr Qt::Key kSolveKey = Qt::Key_F2;
constexpr Qt::Key kReadBackKey = Qt::Key_F3;
constexpr Qt::Key kAboutKey = Qt::Key_F4;
constexpr Qt::Key kSetupKey = Qt::Key_F5;
constexpr Qt::Key kReportKey = Qt::Key_F6;
constexpr Qt::Key kSheetsKey = Qt::Key_F7;
// The fact progress has no button; its key follows theirs.
constexpr Qt::Key kProgressKey = Qt::Key_F8;
// "Who is practising?", asked again.
constexpr Qt::Key kWhoKey = Qt::Key_F9;
constexpr Qt::Key kExitKey = Qt::Key_Escape;
constexpr QKeyCombination kNewKey(Qt::ControlModifier, Qt::Key_N);

// The key of each operation's sign, on the main keyboard and the keypad alike.
constexpr Qt::Key kOperationKeys[kOperationCount] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk,
                                                     Qt::Key_Slash};

std::optional<Operation> operationForKey(QKeyCombination key)
{
    if (key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    for (int i = 0; i < kOperationCount; ++i) {
        if (key.key() == kOperationKeys[i])
            return kOperations[i];
    }
    return std::nullopt;
}

// A tool tip's own words, then its key in brackets, two blanks after the last word (a
// blank the words end in is one of them): " Set up Number ranges  (F5)".
QString withKey(const QString& words, const QKeySequence& key)
{
    const QString spaced = words.endsWith(u' ') ? words : words + u' ';
    //: Follows a tool tip's words: %1 is the key that does the same, such as "F5".
    return spaced + MainWindow::tr(" (%1)").arg(key.toString(QKeySequence::NativeText));
}

// The physical key of a key event, so that its release is found again whatever the
// modifiers then; events without a scan code (sent by other programs) go by their key.
quint64 physicalKey(const QKeyEvent& event)
{
    constexpr quint64 kScanCodeFlag = quint64(1) << 32;
    return event.nativeScanCode() != 0 ? kScanCodeFlag | event.nativeScanCode()
                                       : quint64(quint32(event.key()));
}

// Parts told as one announcement, each ending as a sentence does.
QString sentences(const QStringList& parts)
{
    QStringList said;
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        if (!part.endsWith(u'.') && !part.endsWith(u'!') && !part.endsWith(u'?'))
            part += u'.';
        said << part;
    }
    return said.join(u' ');
}

// "12 times 7 equals", and with the answer "12 times 7 equals 84".
QString spokenRow(int left, Operation op, int right)
{
    //: What a screen reader says for the problem on show: "12 plus 7 equals". %1 and %3
    //: are the numbers, %2 the operation's spoken sign ("plus", "times").
    return MainWindow::tr("%1 %2 %3 equals")
        .arg(QString::number(left), spokenSign(op), QString::number(right));
}

QString spokenSolution(int left, Operation op, int right, const QString& answer)
{
    //: A solved problem as a screen reader says it: "12 times 7 equals 84". %1 and %3 are
    //: the numbers, %2 the operation's spoken sign, %4 the answer.
    return MainWindow::tr("%1 %2 %3 equals %4")
        .arg(QString::number(left), spokenSign(op), QString::number(right), answer);
}

// The clock's time as the record keeps it: ms since the epoch, UTC.
qint64 clockMs(const Clock& clock)
{
    const QTime midnight(0, 0);
    return QDateTime(clock.today(),
                     midnight.addMSecs(int(std::lround(clock.secondsSinceMidnight() * 1000))))
        .toMSecsSinceEpoch();
}

// Screen readers should meet the main window as an application's window, not as the
// dialog its class makes it: they read out every text of a dialog before anything that
// is told from inside it, such as each verdict.
QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object)
{
    if (className != QLatin1String("quizzle::MainWindow") || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// Whether a key press types a character (a letter, a blank, a sign), as opposed to a
// function, movement or modifier key.
bool typesCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    return text.size() == 1 && text[0].isPrint();
}

} // namespace

ImageList::ImageList()
{
    for (int i = 1; i <= kCount; ++i)
        m_pictures[i - 1] = pictures(QStringLiteral("num%1").arg(i, 2, 10, QLatin1Char('0')));
}

QIcon ImageList::picture(int index) const
{
    return holds(index) ? m_pictures[index - 1] : QIcon();
}

QString ImageList::spokenName(int index)
{
    if (index >= 1 && index <= 9)
        return QString::number(index);
    if (index >= 11 && index <= 19)
        return QString::number(index - 10);
    switch (index) {
    case kPictureOperandZero:
    case kPictureAnswerZero:
        return QStringLiteral("0");
    case kPictureEquals:
        return MainWindow::tr("equals");
    }
    for (const Operation op : kOperations) {
        if (index == traits(op).signPicture)
            return spokenSign(op);
    }
    return {};
}

MainWindow::MainWindow(RunState& run, const Platform& platform)
    : FrameWindow(QStringLiteral("frmMain"), tr(" Exit "), nullptr), m_run(run),
      m_platform(platform), m_session(run, m_platform.random, m_platform.clock)
{
    // The main window is an ordinary top-level window with a task-bar entry, not a dialog.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QLatin1String(kAppTitle));
    setFont(designFont(kTextPoints));
    QAccessible::installFactory(accessibleMainWindow);
    buildFace();
    m_recorder = new PracticeRecorder(m_platform, this);
    m_picker = std::make_unique<AdaptivePicker>(*m_recorder, m_run.pupilSession);
    m_session.setPicker(m_picker.get());
    // Each attempt is in the record before the next problem is chosen.
    m_session.onAttempt([this](const Attempt& a) {
        if (a.outcome == Outcome::Assisted)
            m_recorder->solved(a.operation, a.left, a.right);
        else
            m_recorder->judged(a.operation, a.left, a.right, a.answer,
                               a.outcome == Outcome::Correct);
    });
    connect(m_recorder, &PracticeRecorder::startedUp, this,
            [this] { QTimer::singleShot(0, this, &MainWindow::askWhoAtStart); });
    startUp();
}

QString MainWindow::greeting() const
{
    //: Told to screen readers at start and on F1. Name the keys as they are called in the
    //: language; the keys are the same.
    QString said = tr("Quizzle. To start, press plus, minus, star or slash. Type each answer and "
                      "press Enter. F2 shows the answer, F3 reads your answer back, F1 repeats "
                      "this, Esc ends.") +
                   u' ' +
                   //: Told to screen readers after what to do, at start and on F1.
                   tr("F8 shows your progress with each fact.");
    if (m_pupilsListed)
        //: Told to screen readers after the keys, when pupils are listed.
        said += u' ' + tr("F9 asks who is practising.");
    return said;
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFace()
{
    m_skillBarFrame = new BarFrame(this);
    m_skillBarFrame->setObjectName(QStringLiteral("picBar"));
    m_skillBarFrame->setGeometry(pxRect(kBarFrame));
    m_skillBarFrame->hide();
    m_skillBar = new Picture(m_skillBarFrame);
    m_skillBar->setObjectName(QStringLiteral("imgBar"));
    m_skillBar->setPicture(pictures(QStringLiteral("bar")), tr("Skill bar"));
    m_skillBar->setGeometry(px(-kBarFrame.w), 0, px(kBarFrame.w), px(kBarFrame.h));

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("tmrUpdate"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::tickClock);

    auto* rowFrame = new RowFrame(this);
    rowFrame->setObjectName(QStringLiteral("shp_0"));
    rowFrame->setGeometry(pxRect(kRowFrame));

    auto* aboutSpot = new TextButton(QString(), this);
    aboutSpot->setObjectName(QStringLiteral("lblAbout"));
    aboutSpot->setAccessibleName(tr("About Quizzle"));
    aboutSpot->setGeometry(pxRect(kAboutSpot));
    connect(aboutSpot, &TextButton::clicked, this, &MainWindow::openAbout);

    m_versionLabel = makeLabel(this, QStringLiteral("lblVer"), QStringLiteral("ver"),
                               pxRect(kVersion), {.alignment = Qt::AlignRight | Qt::AlignVCenter});

    TextButton* printSheetsCaption =
        makeCaption(this, QStringLiteral("lblTeacher"), tr("Print Sheets"), kTeacherLeft);
    m_printSheetsButton = makeButton(this, QStringLiteral("imgTeacher"), tr("Print Sheets"),
                                     QStringLiteral("btn_teacher"),
                                     withKey(tr(" Print Practice Sheets "), kSheetsKey),
                                     {kTeacherLeft, kCommandTop, kCommandSize, kCommandSize});

    makeLabel(this, QStringLiteral("Label2"),
              tr("Use the Numpad keys to enter your answers quickly. The object is to "
                 "solve as many expressions in as little time as possible."),
              pxRect(kHint), {.alignment = Qt::AlignHCenter | Qt::AlignVCenter, .wrap = true});

    const int skillTop = kCountTop + kCountRows * kCountStep;
    m_skillLabel = makeLabel(this, QStringLiteral("lblSkill"), QString(),
                             pxRect({kCountValueLeft, skillTop, kCountValueWidth, kCountHeight}),
                             {.bold = true});
    QLabel* skillCaption =
        makeLabel(this, indexed("lbl", 5), tr("Your Skill Level ="),
                  pxRect({kCountLabelLeft, skillTop, kCountLabelWidth, kCountHeight}));

    makeLabel(this, QStringLiteral("Label1"),
              QLatin1String(kAppTitle) + QStringLiteral("  -  ") + tr("quick sums, sharp minds"),
              pxRect(kTitle), {.points = kHeadingPoints});

    TextButton* setupCaption =
        makeCaption(this, QStringLiteral("lblConfig"), tr("Setup"), kConfigLeft);
    m_setupButton =
        makeButton(this, QStringLiteral("imgConfig"), tr("Setup"), QStringLiteral("btn_setup"),
                   withKey(tr(" Set up Number ranges "), kSetupKey),
                   {kConfigLeft, kCommandTop, kCommandSize, kCommandSize});
    TextButton* reportCaption =
        makeCaption(this, QStringLiteral("lblReport"), tr("Report"), kReportLeft);
    m_reportButton =
        makeButton(this, QStringLiteral("imgReport"), tr("Report"), QStringLiteral("btn_report"),
                   withKey(tr(" View Progress Report "), kReportKey),
                   {kReportLeft, kCommandTop, kCommandSize, kCommandSize});

    for (int i = 0; i < kOperationCount; ++i) {
        m_banners[i] = new Banner(this);
        m_banners[i]->setObjectName(indexed("imgOperPic", i));
        m_banners[i]->setGeometry(pxRect({kBanner.x, kBanner.y, kBanner.w, kBanner.h}));
        m_banners[i]->setBanner(bannerWord(kOperations[i]),
                                QLatin1String(traits(kOperations[i]).banner));
        m_banners[i]->hide();
    }

    m_verdictLabel =
        makeLabel(this, QStringLiteral("lblTell"), QStringLiteral("lblTell"), pxRect(kTell),
                  {.points = kLargePoints, .bold = true, .alignment = Qt::AlignCenter});

    for (int i = 0; i < kMaxAnswerDigits; ++i)
        m_answerCells[i] = makeCell(this, indexed("ImgRes", i), kAnswerDesignLeft[i]);
    for (int i = 0; i < kOperandDigits; ++i)
        m_rightCells[i] = makeCell(this, indexed("imgRnum", i), kRightDesignLeft[i]);
    for (int i = 0; i < kOperandDigits; ++i)
        m_leftCells[i] = makeCell(this, indexed("imgLnum", i), kLeftDesignLeft[i]);
    m_equalsCell = makeCell(this, QStringLiteral("imgEqual"), kEqualsDesignLeft);
    m_signCell = makeCell(this, QStringLiteral("imgOper"), kOperDesignLeft);

    m_infoLabel =
        makeLabel(this, QStringLiteral("lblInfo"),
                  QStringLiteral("lblInfo - displays progress information to user"), pxRect(kInfo),
                  {.points = kHeadingPoints, .alignment = Qt::AlignCenter});

    m_solveButton =
        makeButton(this, QStringLiteral("imgSolve"), tr("Solve"), QStringLiteral("btn_solve"),
                   tr("Click here, or press F2 to solve problem"), kSolve);
    m_solveButton->hide();

    m_clockLabel =
        makeLabel(this, QStringLiteral("lblTime"), QStringLiteral("00:00"), pxRect(kTime),
                  {.points = kFigurePoints, .bold = true, .alignment = Qt::AlignCenter});

    PictureButton* newButton =
        makeButton(this, QStringLiteral("imgNew"), tr("New session"), QStringLiteral("btn_new"),
                   withKey(tr(" Click to begin a New session "), kNewKey),
                   {kNewLeft, kCommandTop, kCommandSize, kCommandSize});

    m_selectLabel = makeLabel(this, QStringLiteral("lblSelect"), tr("Select an Operation"),
                              pxRect(kSelect), {.points = kHeadingPoints});

    for (int i = 0; i < kOperationCount; ++i) {
        m_operationButtons[i] = makeButton(
            this, indexed("imgAction", i), operationName(kOperations[i]), QString(), QString(),
            {kActionLeft + i * kActionStep, kActionTop, kCellWidth, kCellHeight});
    }

    constexpr LabelLook kCaption{
        .points = kHeadingPoints, .bold = true, .alignment = Qt::AlignCenter};
    QLabel* problemNumberCaption =
        makeLabel(this, indexed("lbl", 3), tr("Problem No."), pxRect(kProblemNoCaption), kCaption);
    m_problemNumberLabel =
        makeLabel(this, QStringLiteral("lblTotDone"), QStringLiteral("0"), pxRect(kProblemNo),
                  {.points = kFigurePoints, .alignment = Qt::AlignCenter});
    //: The score before the first answer.
    m_scoreLabel = makeLabel(this, QStringLiteral("lblScore"), tr("0 %"), pxRect(kScore),
                             {.points = kLargePoints, .bold = true, .alignment = Qt::AlignCenter});
    QLabel* scoreCaption =
        makeLabel(this, indexed("lbl", 4), tr("Score"), pxRect(kScoreCaption), kCaption);

    m_operationLabel = makeLabel(this, QStringLiteral("lblOper"), tr("Operation"),
                                 pxRect(kOperName), {.points = kHeadingPoints, .bold = true});

    const QString countCaptions[] = {tr("Correct Answers so far ="),
                                     //: The blank at the end is the design's.
                                     tr("Incorrect Answers so far = "),
                                     tr("Answers solved by Assistance =")};
    // Screen readers find each figure through the caption beside it.
    for (int i = 0; i < kCountRows; ++i) {
        const int top = kCountTop + i * kCountStep;
        QLabel* caption = makeLabel(this, indexed("lbl", i), countCaptions[i],
                                    pxRect({kCountLabelLeft, top, kCountLabelWidth, kCountHeight}));
        m_countLabels[i] = makeLabel(this, indexed("lblSolved", i), QStringLiteral("0"),
                                     pxRect({kCountValueLeft, top, kCountValueWidth, kCountHeight}),
                                     {.bold = true});
        caption->setBuddy(m_countLabels[i]);
    }
    problemNumberCaption->setBuddy(m_problemNumberLabel);
    scoreCaption->setBuddy(m_scoreLabel);
    skillCaption->setBuddy(m_skillLabel);

    m_problemLine = new SpokenLine(this);
    m_problemLine->setObjectName(QStringLiteral("problemLine"));
    m_problemLine->hide();
    m_answerLine = new SpokenLine(this);
    m_answerLine->setObjectName(QStringLiteral("answerLine"));
    m_answerLine->setAccessibleDescription(tr("Your answer"));
    m_answerLine->hide();
    m_notice = new Announcer(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setGeometry(pxRect(kTell));

    // Screen readers tell each button's key with it. The window handles every key itself
    // (see event()), so these never act.
    m_printSheetsButton->setShortcut(kSheetsKey);
    printSheetsCaption->setShortcut(kSheetsKey);
    m_setupButton->setShortcut(kSetupKey);
    setupCaption->setShortcut(kSetupKey);
    m_reportButton->setShortcut(kReportKey);
    reportCaption->setShortcut(kReportKey);
    newButton->setShortcut(kNewKey);
    m_solveButton->setShortcut(kSolveKey);
    aboutSpot->setShortcut(kAboutKey);
    exitLabel()->setShortcut(kExitKey);
    for (int i = 0; i < kOperationCount; ++i)
        m_operationButtons[i]->setShortcut(kOperationKeys[i]);

    connect(m_printSheetsButton, &PictureButton::clicked, this, &MainWindow::openPracticeSheets);
    connect(printSheetsCaption, &TextButton::clicked, this, &MainWindow::openPracticeSheets);
    connect(m_printSheetsButton, &PictureButton::hovered, this,
            [this] { highlight(m_printSheetsButton); });
    connect(m_setupButton, &PictureButton::clicked, this, &MainWindow::openSetup);
    connect(setupCaption, &TextButton::clicked, this, &MainWindow::openSetup);
    connect(m_setupButton, &PictureButton::hovered, this, [this] { highlight(m_setupButton); });
    connect(m_reportButton, &PictureButton::clicked, this, &MainWindow::openReport);
    connect(reportCaption, &TextButton::clicked, this, &MainWindow::openReport);
    connect(m_reportButton, &PictureButton::hovered, this, [this] { highlight(m_reportButton); });
    connect(m_solveButton, &PictureButton::clicked, this, &MainWindow::solveForPupil);
    connect(m_solveButton, &PictureButton::hovered, this, [this] { highlight(m_solveButton); });
    connect(newButton, &PictureButton::clicked, this, &MainWindow::newSession);
    for (int i = 0; i < kOperationCount; ++i) {
        connect(m_operationButtons[i], &PictureButton::clicked, this,
                [this, i] { chooseOperation(kOperations[i]); });
        connect(m_operationButtons[i], &PictureButton::hovered, this,
                [this, i] { highlightOperation(kOperations[i]); });
    }

    // The title sits under the About hot spot, so a click on the program's name opens
    // About; the "X" stays on top of everything.
    aboutSpot->raise();
    exitLabel()->raise();

    // Keys reach the window's handlers whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);
        child->installEventFilter(this);
    }
    setFocusPolicy(Qt::StrongFocus);
}

void MainWindow::startUp()
{
    //: The short version in the corner: %1 the major number, %2 the revision.
    m_versionLabel->setText(tr("version %1.%2")
                                .arg(QString::number(m_platform.version.major),
                                     QString::number(m_platform.version.revision)));
    loadSettings(m_run, m_platform.settings);
    for (const Operation op : kOperations) {
        const int i = indexOf(op);
        m_operationButtons[i]->setPicture(m_images.picture(traits(op).signPicture));
        m_banners[i]->move(m_operationButtons[0]->x(), m_banners[i]->y());
    }
    m_equalsCell->setPicture(m_images.picture(kPictureEquals),
                             ImageList::spokenName(kPictureEquals));
    m_infoLabel->setText(QString());
    m_verdictLabel->setText(QString());
    //: The tool tip of the main window's face.
    setToolTip(tr("Press F1 to hear what to do and which keys to use"));
}

bool MainWindow::showPicture(Picture& cell, int index)
{
    if (!ImageList::holds(index))
        return false;
    cell.setPicture(m_images.picture(index), ImageList::spokenName(index));
    cell.show();
    return true;
}

void MainWindow::chooseOperation(Operation op)
{
    const int index = indexOf(op);
    m_signCell->setPicture(m_operationButtons[index]->icon(),
                           ImageList::spokenName(traits(op).signPicture));
    for (PictureButton* button : m_operationButtons)
        button->hide();
    m_banners[index]->show();
    m_operationLabel->setText(operationName(op));
    m_selectLabel->setText(QString());
    m_infoLabel->setText(tr("Type the answer and press the Enter key to continue"));
    m_session.begin(op);
    showProblem();
    m_notice->announce(sentences({operationName(op), m_infoLabel->text(), spokenProblem()}));
}

void MainWindow::showProblem()
{
    for (Picture* cell : m_leftCells)
        cell->clearPicture();
    for (Picture* cell : m_rightCells)
        cell->clearPicture();
    for (Picture* cell : m_answerCells)
        cell->clearPicture();

    const RowLayout row = layoutRow(m_session.left(), m_session.right());
    const auto showNumber = [this](const std::array<Picture*, kOperandDigits>& cells, int number,
                                   const QList<int>& lefts) {
        const QList<int> digits = operandPictures(number);
        for (int i = 0; i < kOperandDigits; ++i) {
            if (i < digits.size()) {
                showPicture(*cells[i], digits[i]);
                cells[i]->move(px(lefts[i]), px(kRowTop));
            } else {
                cells[i]->hide();
            }
        }
    };
    showNumber(m_leftCells, m_session.left(), row.leftX);
    showNumber(m_rightCells, m_session.right(), row.rightX);
    m_signCell->move(px(row.operX), px(kRowTop));
    m_signCell->show();
    m_equalsCell->move(px(row.equalsX), px(kRowTop));
    m_equalsCell->show();
    m_answerX = row.answerX;

    if (!m_clockTimer->isActive())
        m_clockTimer->start();
    m_solveButton->show();
    m_problemNumberLabel->setText(QString::number(m_session.problemNumber()));

    updateSpokenLines();
    takeKeyboard();
    m_recorder->problemShown();
}

void MainWindow::showAnswer()
{
    const QString& typed = m_session.typedAnswer();
    for (int i = 0; i < int(m_answerCells.size()); ++i) {
        Picture* cell = m_answerCells[i];
        if (i < typed.size()) {
            showPicture(*cell, answerPicture(typed[i].digitValue()));
            cell->move(px(m_answerX + i * kCellWidth), px(kRowTop));
        } else {
            cell->clearPicture();
        }
    }
    updateSpokenLines();
}

void MainWindow::typeDigit(int digit)
{
    switch (m_session.typeDigit(digit)) {
    case DrillSession::Entry::AnswerFull:
        m_verdictLabel->setText(tr("Answer max 4 numbers"));
        m_notice->announce(m_verdictLabel->text());
        showAnswer();
        break;
    case DrillSession::Entry::Appended:
        showAnswer();
        break;
    case DrillSession::Entry::Removed:
    case DrillSession::Entry::Ignored:
        break;
    }
}

void MainWindow::eraseDigit()
{
    const QString typed = m_session.typedAnswer();
    if (m_session.eraseDigit() == DrillSession::Entry::Ignored)
        return;
    //: Told to screen readers on Backspace: %1 is the digit taken away.
    m_notice->announce(tr("Removed %1").arg(typed.back()));
    // The cell of the digit taken back goes out of sight, not only out of the picture.
    m_answerCells[m_session.digitsTyped()]->clearPicture();
    m_answerCells[m_session.digitsTyped()]->hide();
    updateSpokenLines();
}

void MainWindow::judgeAnswer()
{
    const auto verdict = m_session.judge();
    if (!verdict)
        return;
    if (verdict->right) {
        setTextColour(m_verdictLabel, kRightColour);
        if (verdict->praise.isEmpty())
            m_verdictLabel->setText(tr("Correct !!"));
        else
            //: After a right answer: %1 is a praise word ("Excellent", "Way to go").
            m_verdictLabel->setText(tr("%1 !!").arg(verdict->praise));
        m_infoLabel->setText(tr("Next one! Type the Answer and press the Enter key to continue"));
        showProblem();
    } else {
        setTextColour(m_verdictLabel, kWrongColour);
        //: After a wrong answer: %1 is the answer the pupil typed, in digits.
        m_verdictLabel->setText(tr("Oops! You entered %1").arg(verdict->answer));
        m_infoLabel->setText(
            tr("Try again, or click the Solve button (or press F2) to skip this question"));
        showAnswer();
    }
    showCounts();
    showScore();
    takeKeyboard();
    m_notice->announce(sentences({m_verdictLabel->text(), spokenFigures(), spokenProblem()}));
}

void MainWindow::solveForPupil()
{
    const auto solved = m_session.solve();
    if (!solved)
        return;
    m_verdictLabel->setText(
        attemptProblemText(solved->left, solved->operation, solved->right, solved->answer));
    m_infoLabel->setText(tr("Next one! Type the Answer and press the Enter key to continue"));
    showCounts();
    showScore();
    showProblem();
    m_notice->announce(
        sentences({spokenSolution(solved->left, solved->operation, solved->right, solved->answer),
                   spokenFigures(), spokenProblem()}));
}

void MainWindow::showCounts()
{
    m_countLabels[0]->setText(QString::number(m_session.rightAnswers()));
    m_countLabels[1]->setText(QString::number(m_session.wrongAnswers()));
    m_countLabels[2]->setText(QString::number(m_session.assistedAnswers()));
}

void MainWindow::showScore()
{
    if (const auto score = m_session.scoreText())
        m_scoreLabel->setText(*score);
    m_skillLabel->setText(m_session.skillText());
    m_skillBarFrame->show();
    m_skillBar->move(px(barLeftTwips(kBarFrame.w, m_session.skillText())), m_skillBar->y());
}

void MainWindow::newSession()
{
    clearSession();
    m_notice->announce(m_selectLabel->text());
}

void MainWindow::clearSession()
{
    m_session.clear();
    m_clockTimer->stop();

    m_operationLabel->setText(tr("Operation"));
    m_verdictLabel->setText(QString());
    m_infoLabel->setText(QString());
    m_scoreLabel->setText(tr("0 %"));
    m_skillLabel->setText(QString());
    m_clockLabel->setText(clockText(0));
    showCounts();

    for (int i = 0; i < kOperationCount; ++i) {
        m_operationButtons[i]->setBorder(Border::None);
        m_operationButtons[i]->show();
        m_banners[i]->hide();
    }
    for (Picture* cell : m_answerCells)
        cell->hide();
    // With the borders gone, the next hover over any operation button - the one used
    // last included - must highlight it again.
    m_lastHovered.reset();

    m_selectLabel->setText(tr("Select an Operation"));
    for (Picture* cell : m_leftCells)
        cell->hide();
    for (Picture* cell : m_rightCells)
        cell->hide();
    m_signCell->hide();
    m_equalsCell->hide();

    m_problemNumberLabel->setText(QString::number(m_session.problemNumber()));
    m_skillBar->move(px(-kBarFrame.w), m_skillBar->y());
    m_skillBarFrame->hide();
    m_solveButton->hide();
    updateSpokenLines();
}

void MainWindow::tickClock()
{
    m_session.tick();
    m_clockLabel->setText(clockText(m_session.elapsedSeconds()));
}

template <class Door> void MainWindow::withClockStopped(Door door)
{
    const bool running = m_clockTimer->isActive();
    m_clockTimer->stop();
    door();
    if (running)
        m_clockTimer->start();
}

void MainWindow::openSetup()
{
    withClockStopped([this] {
        RangeSetupDialog window(m_run, m_platform, this);
        window.exec();
    });
}

void MainWindow::openReport()
{
    withClockStopped([this] {
        if (m_run.log.isEmpty()) {
            m_platform.messages.show(
                this, tr("Nothing to Report for now - solve some math expressions first."),
                MessageBoxes::Icon::Information, MessageBoxes::Buttons::Ok);
            return;
        }
        ReportDialog window(m_run, m_platform, this);
        window.exec();
    });
}

void MainWindow::openPracticeSheets()
{
    withClockStopped([this] { runPracticeSheetGate(m_run, m_platform, this); });
}

void MainWindow::openProgress()
{
    withClockStopped([this] {
        ProgressDialog window(m_run, m_platform, *m_recorder, this);
        window.exec();
    });
    followPupils();
}

void MainWindow::openPupils()
{
    withClockStopped([this] { openPupilsWindow(m_run, m_platform, *m_recorder, this); });
    followPupils();
}

QList<Pupil> MainWindow::listedPupils() const
{
    const RecordStore* store = m_recorder->store();
    return store && m_recorder->isOpen() ? store->pupils() : QList<Pupil>();
}

void MainWindow::askWhoAtStart()
{
    m_pupilsListed = !listedPupils().isEmpty();
    if (m_pupilsListed && !askWho(true))
        close();
}

bool MainWindow::askWho(bool atStart)
{
    const QList<Pupil> pupils = listedPupils();
    m_pupilsListed = !pupils.isEmpty();
    if (pupils.isEmpty())
        return false;
    std::optional<Pupil> chosen;
    withClockStopped([&] {
        PupilChooser window(pupils, m_run.pupil.id,
                            atStart ? PupilChooser::When::AtStart : PupilChooser::When::Later,
                            this);
        window.exec();
        chosen = window.chosen();
    });
    if (!chosen)
        return false;
    startRunFor(*chosen);
    //: Told to screen readers when a pupil is chosen: %1 is the pupil's name.
    const QString who = tr("%1 is practising.").arg(chosen->name);
    m_notice->announce(atStart ? who + u' ' + greeting() : who);
    return true;
}

void MainWindow::startRunFor(const Pupil& pupil)
{
    quizzle::startRunFor(m_run, pupil);
    if (RecordStore* store = m_recorder->store(); store && pupil.id != 0)
        store->choosePupil(pupil.id, clockMs(m_platform.clock));
    m_recorder->reread();
    clearSession();
    //: The main window's title while a pupil practises (the task bar shows it): %1 is the
    //: pupil's name.
    setWindowTitle(pupil.id != 0 ? tr("Quizzle — %1").arg(pupil.name) : QLatin1String(kAppTitle));
}

void MainWindow::followPupils()
{
    const QList<Pupil> pupils = listedPupils();
    m_pupilsListed = !pupils.isEmpty();
    const auto practising = std::find_if(pupils.cbegin(), pupils.cend(),
                                         [this](const Pupil& p) { return p.id == m_run.pupil.id; });
    if (practising != pupils.cend()) {
        if (practising->name != m_run.pupil.name) {
            m_run.pupil.name = practising->name;
            setWindowTitle(tr("Quizzle — %1").arg(practising->name));
        }
        return;
    }
    // The pupil practising is gone, their attempts with them; or pupils were just listed,
    // and from now on only a pupil chosen has a record.
    if (m_run.pupil.id != 0)
        startRunFor(Pupil{});
    if (pupils.isEmpty())
        return;
    if (RecordStore* store = m_recorder->store())
        store->leavePupil();
    askWho(false);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Shown without a loop of its own, so that nothing waits on it: a click elsewhere
    // closes it, and its command runs once it is gone.
    if (!m_faceMenu) {
        m_faceMenu = new QMenu(this);
        m_faceMenu->setObjectName(QStringLiteral("mnuFace"));
        m_faceMenu->setToolTipsVisible(true);
        QAction* progress = m_faceMenu->addAction(tr("Fact &Progress"));
        progress->setObjectName(QStringLiteral("mnuProgress"));
        progress->setShortcut(kProgressKey);
        progress->setToolTip(withKey(tr(" Fact Progress "), kProgressKey));
        connect(progress, &QAction::triggered, this,
                [this] { QTimer::singleShot(0, this, &MainWindow::openProgress); });
        QAction* who = m_faceMenu->addAction(tr("&Who is practising?"));
        who->setObjectName(QStringLiteral("mnuWho"));
        who->setShortcut(kWhoKey);
        who->setToolTip(withKey(tr(" Who is practising? "), kWhoKey));
        connect(who, &QAction::triggered, this,
                [this] { QTimer::singleShot(0, this, [this] { askWho(false); }); });
        QAction* pupils = m_faceMenu->addAction(tr("P&upils..."));
        pupils->setObjectName(QStringLiteral("mnuPupils"));
        pupils->setToolTip(tr(" Add, rename or remove pupils "));
        connect(pupils, &QAction::triggered, this,
                [this] { QTimer::singleShot(0, this, &MainWindow::openPupils); });
    }
    m_faceMenu->findChild<QAction*>(QStringLiteral("mnuWho"))
        ->setEnabled(!listedPupils().isEmpty());
    m_faceMenu->popup(event->globalPos());
}

void MainWindow::openAbout()
{
    AboutDialog window(m_platform.version, this);
    window.exec();
}

void MainWindow::faceMouseMove()
{
    FrameWindow::faceMouseMove();
    for (PictureButton* button :
         {m_solveButton, m_reportButton, m_setupButton, m_printSheetsButton})
        button->setBorder(Border::None);
}

void MainWindow::highlightOperation(Operation op)
{
    if (op != m_lastHovered) {
        for (PictureButton* button : m_operationButtons)
            button->setBorder(Border::None);
        m_operationButtons[indexOf(op)]->setBorder(Border::Single);
        m_operationLabel->setText(operationName(op));
    }
    m_lastHovered = op;
}

void MainWindow::highlight(PictureButton* button)
{
    button->setBorder(Border::Single);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    handleKey(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    handleKey(event);
}

bool MainWindow::event(QEvent* event)
{
    // The first time the window becomes active, a screen reader hears what to do.
    if (event->type() == QEvent::WindowActivate && !m_greeted) {
        m_greeted = true;
        m_notice->announce(greeting());
    }
    // Taking every key as its own keeps the buttons' shortcuts from acting on a press as
    // well: the window acts on the release, once.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return FrameWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        watched != this) {
        handleKey(static_cast<QKeyEvent*>(event));
        return true;
    }
    return FrameWindow::eventFilter(watched, event);
}

void MainWindow::handleKey(QKeyEvent* event)
{
    // The dialog base class would close the window on the press of Esc; here nothing
    // goes to it, and Esc acts on its release.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        if (!event->isAutoRepeat())
            m_keysDown.insert(physicalKey(*event), event->keyCombination());
        pressKey(*event);
        return;
    }
    if (event->isAutoRepeat())
        return;
    const auto pressed = m_keysDown.constFind(physicalKey(*event));
    if (pressed == m_keysDown.cend())
        return;
    const QKeyCombination key = *pressed;
    m_keysDown.erase(pressed);
    releaseKey(key);
}

void MainWindow::pressKey(const QKeyEvent& event)
{
    const int digit = typedDigit(event);
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool erase = event.key() == Qt::Key_Backspace;
    // Every key that types something takes the verdict or message off the screen.
    if (digit < 0 && !enter && !erase && !typesCharacter(event))
        return;
    m_verdictLabel->setText(QString());
    if (digit >= 0)
        typeDigit(digit);
    else if (erase)
        eraseDigit();
    else if (enter)
        judgeAnswer();
}

void MainWindow::releaseKey(QKeyCombination pressed)
{
    switch (pressed.key()) {
    case kHelpKey:
        m_notice->announce(greeting());
        return;
    case kReadBackKey:
        m_notice->announce(readBack());
        return;
    case kSolveKey:
        solveForPupil();
        return;
    case kAboutKey:
        openAbout();
        return;
    case kSetupKey:
        openSetup();
        return;
    case kReportKey:
        openReport();
        return;
    case kSheetsKey:
        openPracticeSheets();
        return;
    case kProgressKey:
        openProgress();
        return;
    case kWhoKey:
        askWho(false);
        return;
    case kExitKey:
        close();
        return;
    default:
        break;
    }
    if (pressed.key() == kNewKey.key() &&
        (pressed.keyboardModifiers() & kNewKey.keyboardModifiers()) != Qt::NoModifier) {
        newSession();
        return;
    }
    if (const auto op = operationForKey(pressed); op && operationChoiceOnShow())
        chooseOperation(*op);
}

bool MainWindow::operationChoiceOnShow() const
{
    return !m_operationButtons[0]->isHidden();
}

void MainWindow::takeKeyboard()
{
    // Each control that changed has asked for its own repaint; repainting the whole face
    // as well would cost every answer many times the work of judging it.
    if (isVisible() && !hasFocus())
        setFocus(Qt::OtherFocusReason);
}

QString MainWindow::spokenProblem() const
{
    if (!m_session.hasProblem())
        return {};
    //: Told to screen readers with each new problem: %1 is the problem number, %2 the
    //: problem as spoken ("12 times 7 equals").
    return tr("Problem %1: %2")
        .arg(QString::number(m_session.problemNumber()),
             spokenRow(m_session.left(), *m_session.operation(), m_session.right()));
}

QString MainWindow::readBack() const
{
    if (!m_session.hasProblem())
        return m_selectLabel->text();
    const QString left = QString::number(m_session.left());
    const QString sign = spokenSign(*m_session.operation());
    const QString right = QString::number(m_session.right());
    if (m_session.typedAnswer().isEmpty()) {
        //: F3 before a digit is typed: %1 and %3 are the numbers, %2 the spoken sign
        //: ("7 times 8, no answer yet").
        return tr("%1 %2 %3, no answer yet").arg(left, sign, right);
    }
    //: F3 reads back the problem and the answer typed so far: %1 and %3 are the numbers,
    //: %2 the spoken sign, %4 the answer ("7 times 8, your answer 54").
    return tr("%1 %2 %3, your answer %4").arg(left, sign, right, m_session.typedAnswer());
}

QString MainWindow::spokenFigures() const
{
    const auto score = m_session.scoreText();
    if (!score)
        return {};
    //: Told to screen readers after each answer: %1 is the score ("83 %"), %2 the skill
    //: level (a number from 0 to 100).
    return tr("Score %1, skill level %2").arg(*score, m_session.skillText());
}

void MainWindow::updateSpokenLines()
{
    const bool problemShown = m_session.hasProblem();
    if (problemShown) {
        m_problemLine->setSpokenText(
            spokenRow(m_session.left(), *m_session.operation(), m_session.right()));
        int left = m_signCell->x();
        for (Picture* cell : m_leftCells) {
            if (cell->isVisibleTo(this))
                left = std::min(left, cell->x());
        }
        m_problemLine->setGeometry(left, px(kRowTop), m_equalsCell->geometry().right() + 1 - left,
                                   px(kCellHeight));
    }
    m_problemLine->setVisible(problemShown);

    m_answerLine->setSpokenText(m_session.typedAnswer());
    m_answerLine->setGeometry(px(m_answerX), px(kRowTop), px(kMaxAnswerDigits * kCellWidth),
                              px(kCellHeight));
    m_answerLine->setVisible(problemShown);
}

} // namespace quizzle
