/*
 * The main practice window: it lays out a fixed face given in twips, shows one arithmetic problem
 * as digit pictures, takes the typed answer, judges it, and keeps the counts, skill and problem
 * log in the shared Module1 state. Picking an operation (imgAction_Click) leads through BeginNew
 * to CreateExpr, which draws a problem and starts the clock. Keys from any child are funnelled
 * through eventFilter and keyEvent into Form_KeyPress and Form_KeyUp. Enter calls Evaluate, and F2
 * or the Solve button calls imgSolve_Click; either may draw the next problem. ClearAll resets the
 * face and counts, and whether a problem is on show is read from the visibility of the equals
 * cell.
 */
#include "app/frmmain.h"

#include "about/frmabout.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "report/frmreport.h"
#include "session/generator.h"
#include "session/layout.h"
#include "session/scoring.h"
#include "setup/frmconfig.h"
#include "sheets/gate.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace quizzle {

namespace {

// A rectangle in twips, the unit every position on the face is written in; pxRect turns it into
// pixels.
struct TwipRect
{
    int x, y, w, h;
};

QRect pxRect(const TwipRect& r)
{
    // The qualified name reaches the four-argument pxRect of the enclosing namespace, which this
    // overload would otherwise hide.
    return quizzle::pxRect(r.x, r.y, r.w, r.h);
}

// The face, in twips. Three bands: the operation choice and the commands above the
// problem row, the fixed problem row itself, and the verdict and the figures below it.
constexpr TwipRect kAboutSpot{0, 0, 1635, 315};
constexpr TwipRect kTitle{180, 75, 5400, 330};
constexpr TwipRect kVersion{5640, 135, 2025, 270};

constexpr TwipRect kSelect{240, 540, 3360, 300};
// Operation button i has its left edge at 240 + i * 765 twips; for i = 3 that is 2535.
constexpr int kActionTop = 870;
constexpr int kActionLeft = 240;
constexpr int kActionStep = 765;
// The x of 0 is only a placeholder: Form_Load moves every banner to the left edge of imgAction(0).
constexpr TwipRect kBanner{0, 945, 2640, 480}; // left edge follows imgAction(0)
constexpr TwipRect kOperName{240, 1560, 3360, 300};

// A caption is centred under its command button. For Setup at 4920 it starts at 4920 + 270 - 540 =
// 4650 and is 1080 wide.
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
// The operator, right operand and equals cells also keep these places only until layoutRow places
// them for a problem.
constexpr int kOperDesignLeft = 2100;
constexpr int kRightDesignLeft[] = {4080, 3420, 2760};
constexpr int kEqualsDesignLeft = 4740;
constexpr int kAnswerDesignLeft[] = {5400, 6060, 6720, 7380};

constexpr TwipRect kTell{240, 2925, 7740, 345};
constexpr TwipRect kInfo{240, 3270, 7740, 285};

// The figure rows sit 225 twips apart from 3600, so row 3, the skill level, has its top at 4275.
constexpr int kCountTop = 3600;
constexpr int kCountStep = 225;
constexpr int kCountLabelLeft = 240;
constexpr int kCountLabelWidth = 2580;
constexpr int kCountValueLeft = 2880;
constexpr int kCountValueWidth = 540;
constexpr int kCountHeight = 240;
// The track that imgBar slides into; its width is also the distance the bar starts out of sight.
constexpr TwipRect kBarFrame{3480, 4305, 1725, 180};

constexpr TwipRect kProblemNoCaption{5460, 3600, 1380, 270};
constexpr TwipRect kProblemNo{5460, 3870, 1380, 450};
constexpr TwipRect kScoreCaption{6900, 3600, 1200, 270};
constexpr TwipRect kScore{6900, 3900, 1200, 390};

constexpr TwipRect kHint{240, 4530, 7740, 405};

constexpr double kDefaultPoints = 8.25;
constexpr double kMediumPoints = 9.75;
constexpr double kVerdictPoints = 12;
constexpr double kLargePoints = 18;

// One past the last operation index (0 to 3), so no operation button matches it and the next hover
// always highlights.
constexpr qint16 kNoHover = 4;
constexpr qint16 kBorderNone = 0;
constexpr qint16 kBorderSingle = 1;
// Key codes as Form_KeyPress and Form_KeyUp compare them; F2 is 112 + 1, as keyCodeOf computes.
constexpr qint16 kKeyBackspace = 8;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyEscape = 27;
constexpr qint16 kKeyF2 = 113;
constexpr qint16 kKeyF4 = 115;

// Shown after a correct answer or a solved problem, when the next problem has been drawn.
const QString kNextOne =
    QStringLiteral("Next one! Type the Answer and press the Enter key to continue");
const QString kSelectOperation = QStringLiteral("Select an Operation");
const QString kOperationCaption = QStringLiteral("Operation");
const QColor kWrongColour(255, 0, 0);
const QColor kRightColour(0, 0, 255);
const QColor kFrameLine(0x7f, 0x9f, 0xc4);

// Creates a label at a twip place with the design font; the caller keeps the pointer, and the
// parent owns the label.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const TwipRect& place, double points = kDefaultPoints, bool bold = false,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(designFont(points, bold));
    label->setAlignment(alignment);
    label->setGeometry(pxRect(place));
    return label;
}

// Creates a picture button at a twip place; the spoken name is what a screen reader announces for
// it.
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

// The caption is centred under a command button at buttonLeft and sits below it at kCaptionTop, so
// one left edge places both.
TextButton* makeCaption(QWidget* parent, const QString& name, const QString& caption,
                        int buttonLeft)
{
    auto* label = new TextButton(caption, parent);
    label->setObjectName(name);
    label->setFont(designFont(kDefaultPoints));
    label->setGeometry(pxRect({buttonLeft + kCommandSize / 2 - kCaptionWidth / 2, kCaptionTop,
                               kCaptionWidth, kCaptionHeight}));
    return label;
}

// Problem-row cells start hidden at the row's fixed top; CreateExpr and Form_KeyPress show and
// move them.
Picture* makeCell(QWidget* parent, const QString& name, int left)
{
    auto* cell = new Picture(parent);
    cell->setObjectName(name);
    cell->setGeometry(pxRect({left, kRowTop, kCellWidth, kCellHeight}));
    cell->hide();
    return cell;
}

// Builds object names such as "lbl_5" from ("lbl", 5).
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
        // Inset by half a pixel so the one-pixel pen falls on whole pixels and is not cut off at
        // the widget edge.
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

// VB key codes of the keys the window's key-up handler looks at; the letters and digits
// share their codes with Qt.
qint16 keyCodeOf(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return qint16(112 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Backspace:
        return kKeyBackspace;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Space:
        return 32;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qint16(qtKey);
    return 0;
}

// Shift counts 1, Control 2 and Alt 4, summed; Shift with Control gives 3.
qint16 shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) |
                  (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

// The digit a keypad key types with NumLock off, where Qt reports the key's second
// meaning (End for 1, Up for 8) and no text; 0 for any other key. The same keys on the
// main block carry no KeypadModifier and stay what they are. Keypad Delete is not mapped:
// with NumLock on it is the decimal point, which an answer refuses as well.
qint16 keypadDigitOf(const QKeyEvent& event)
{
    // Index = digit.
    static constexpr Qt::Key kNumLockOff[] = {
        Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
        Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};
    if (!(event.modifiers() & Qt::KeypadModifier))
        return 0;
    const auto* key = std::find(std::begin(kNumLockOff), std::end(kNumLockOff), event.key());
    return key == std::end(kNumLockOff) ? 0 : qint16('0' + (key - std::begin(kNumLockOff)));
}

// The character a key press types, as the window's character handler takes it; 0 for a
// key that types nothing (function keys, Shift, arrows).
qint16 keyAsciiOf(const QKeyEvent& event)
{
    // This comes first because with NumLock off these keys carry no text, so the text test below
    // would return 0 for them.
    if (const qint16 digit = keypadDigitOf(event))
        return digit;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return kKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Escape:
        return kKeyEscape;
    }
    const QString text = event.text();
    // Only one typed character counts, and it must fit a positive qint16. Empty text (Shift,
    // arrows) or several characters give 0.
    if (text.size() != 1 || text[0].unicode() > 0x7fff)
        return 0;
    return qint16(text[0].unicode());
}

// Holds the session clock while a window that pauses the session is open, and gives it
// back as it was: a clock that stood (no session yet, or after New) keeps standing, so no
// time passes into the next session.
class ClockHold
{
public:
    explicit ClockHold(QTimer* timer) : m_timer(timer), m_wasRunning(timer->isActive())
    {
        m_timer->stop();
    }
    ~ClockHold()
    {
        if (m_wasRunning)
            m_timer->start();
    }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;

private:
    QTimer* m_timer;
    bool m_wasRunning;
};

// Reads the figure from the caption, clamps it into qint16 range and writes back inc16 of it; "41"
// becomes "42".
void incrementCaption(QLabel* label)
{
    const double value = std::clamp(textValue(label->text()), double(INT16_MIN), double(INT16_MAX));
    label->setText(QString::number(inc16(qint16(value))));
}

} // namespace

// Loads pictures "num01", "num02" and on into slots 0 to kCount - 1, so picture index i lives at
// slot i - 1.
ImageList::ImageList()
{
    for (qint16 i = 1; i <= kCount; ++i)
        m_pictures[i - 1] = pictures(QStringLiteral("num%1").arg(i, 2, 10, QLatin1Char('0')));
}

// Indices are 1-based; one that holds() rejects yields a null icon instead of reading outside the
// array.
QIcon ImageList::picture(qint16 index) const
{
    return holds(index) ? m_pictures[index - 1] : QIcon();
}

// 1 to 9 are operand digits and 11 to 19 answer digits, so 13 is spoken "3". Zeros, the four signs
// and equals have their own indices, and anything else gets an empty name.
QString ImageList::spokenName(qint16 index)
{
    if (index >= 1 && index <= 9)
        return QString::number(index);
    if (index >= 11 && index <= 19)
        return QString::number(index - 10);
    switch (index) {
    case kPictureOperandZero:
    case kPictureAnswerZero:
        return QStringLiteral("0");
    case kPicturePlus + Addition:
    case kPicturePlus + Subtraction:
    case kPicturePlus + Multiplication:
    case kPicturePlus + Division:
        return spokenSign(qint16(index - kPicturePlus));
    case kPictureEquals:
        return QStringLiteral("equals");
    }
    return {};
}

// Form_Load must follow buildFace, because it writes into the labels and buttons buildFace
// creates.
frmMain::frmMain(Module1& shared, const Platform& platform)
    : FrameWindow(QStringLiteral("frmMain"), QStringLiteral(" Exit "), nullptr), m_shared(shared),
      m_platform(platform)
{
    // The main window is an ordinary top-level window with a task-bar entry, not a dialog.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QLatin1String(kAppTitle));
    setFont(designFont(kDefaultPoints));
    buildFace();
    Form_Load();
}

frmMain::~frmMain() = default;

// Later siblings stack above earlier ones. The row frame is made before the problem cells so they
// draw over it, and lblAbout is raised at the end above the title made after it.
void frmMain::buildFace()
{
    picBar = new BarFrame(this);
    picBar->setObjectName(QStringLiteral("picBar"));
    picBar->setGeometry(pxRect(kBarFrame));
    picBar->hide();
    imgBar = new Picture(picBar);
    imgBar->setObjectName(QStringLiteral("imgBar"));
    imgBar->setPicture(pictures(QStringLiteral("bar")), QStringLiteral("Skill bar"));
    // The bar starts one full track width to the left, clipped away by picBar; ShowScore slides it
    // right as the skill grows.
    imgBar->setGeometry(px(-kBarFrame.w), 0, px(kBarFrame.w), px(kBarFrame.h));

    tmrUpdate = new QTimer(this);
    tmrUpdate->setObjectName(QStringLiteral("tmrUpdate"));
    // One tick a second; each tick adds one to m_ElapsedSecs, which the skill figure divides by.
    tmrUpdate->setInterval(1000);
    connect(tmrUpdate, &QTimer::timeout, this, &frmMain::tmrUpdate_Timer);

    shp0 = new RowFrame(this);
    shp0->setObjectName(QStringLiteral("shp_0"));
    shp0->setGeometry(pxRect(kRowFrame));

    lblAbout = new TextButton(QString(), this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));
    lblAbout->setAccessibleName(QStringLiteral("About Quizzle"));
    lblAbout->setGeometry(pxRect(kAboutSpot));
    connect(lblAbout, &TextButton::clicked, this, &frmMain::lblAbout_Click);

    lblVer = makeLabel(this, QStringLiteral("lblVer"), QStringLiteral("ver"), kVersion,
                       kDefaultPoints, false, Qt::AlignRight | Qt::AlignVCenter);

    lblTeacher = makeCaption(this, QStringLiteral("lblTeacher"), QStringLiteral("Print Sheets"),
                             kTeacherLeft);
    imgTeacher =
        makeButton(this, QStringLiteral("imgTeacher"), QStringLiteral("Print Sheets"),
                   QStringLiteral("btn_teacher"), QStringLiteral(" Print Practice Sheets "),
                   {kTeacherLeft, kCommandTop, kCommandSize, kCommandSize});

    Label2 = makeLabel(this, QStringLiteral("Label2"),
                       QStringLiteral("Use the Numpad keys to enter your answers quickly. The "
                                      "object is to solve as many expressions in as little time "
                                      "as possible."),
                       kHint, kDefaultPoints, false, Qt::AlignHCenter | Qt::AlignVCenter);
    Label2->setWordWrap(true);

    lblSkill =
        makeLabel(this, QStringLiteral("lblSkill"), QString(),
                  {kCountValueLeft, kCountTop + 3 * kCountStep, kCountValueWidth, kCountHeight},
                  kDefaultPoints, true);
    lbl[5] =
        makeLabel(this, indexed("lbl", 5), QStringLiteral("Your Skill Level ="),
                  {kCountLabelLeft, kCountTop + 3 * kCountStep, kCountLabelWidth, kCountHeight});

    Label1 = makeLabel(this, QStringLiteral("Label1"),
                       QLatin1String(kAppTitle) + QStringLiteral("  -  ") +
                           QStringLiteral("quick sums, sharp minds"),
                       kTitle, kMediumPoints);

    lblConfig =
        makeCaption(this, QStringLiteral("lblConfig"), QStringLiteral("Setup"), kConfigLeft);
    imgConfig = makeButton(this, QStringLiteral("imgConfig"), QStringLiteral("Setup"),
                           QStringLiteral("btn_setup"), QStringLiteral(" Set up Number ranges "),
                           {kConfigLeft, kCommandTop, kCommandSize, kCommandSize});
    lblReport =
        makeCaption(this, QStringLiteral("lblReport"), QStringLiteral("Report"), kReportLeft);
    imgReport = makeButton(this, QStringLiteral("imgReport"), QStringLiteral("Report"),
                           QStringLiteral("btn_report"), QStringLiteral(" View Progress Report "),
                           {kReportLeft, kCommandTop, kCommandSize, kCommandSize});

    static const char* const kBanners[] = {"banner_add", "banner_subtract", "banner_multiply",
                                           "banner_divide"};
    static const char* const kBannerWords[] = {"Add", "Subtract", "Multiply", "Divide"};
    for (int i = 0; i < 4; ++i) {
        imgOperPic[i] = new Picture(this);
        imgOperPic[i]->setObjectName(indexed("imgOperPic", i));
        imgOperPic[i]->setPicture(pictures(QLatin1String(kBanners[i])),
                                  QLatin1String(kBannerWords[i]));
        // All four banners share one spot; imgAction_Click shows only the one for the chosen
        // operation.
        imgOperPic[i]->setGeometry(pxRect({kBanner.x, kBanner.y, kBanner.w, kBanner.h}));
        imgOperPic[i]->hide();
    }

    lblTell = makeLabel(this, QStringLiteral("lblTell"), QStringLiteral("lblTell"), kTell,
                        kVerdictPoints, true, Qt::AlignCenter);

    for (int i = 0; i < 4; ++i)
        ImgRes[i] = makeCell(this, indexed("ImgRes", i), kAnswerDesignLeft[i]);
    for (int i = 0; i < 3; ++i)
        imgRnum[i] = makeCell(this, indexed("imgRnum", i), kRightDesignLeft[i]);
    for (int i = 0; i < 3; ++i)
        imgLnum[i] = makeCell(this, indexed("imgLnum", i), kLeftDesignLeft[i]);
    imgEqual = makeCell(this, QStringLiteral("imgEqual"), kEqualsDesignLeft);
    imgOper = makeCell(this, QStringLiteral("imgOper"), kOperDesignLeft);

    lblInfo = makeLabel(this, QStringLiteral("lblInfo"),
                        QStringLiteral("lblInfo - displays progress information to user"), kInfo,
                        kMediumPoints, false, Qt::AlignCenter);

    imgSolve = makeButton(this, QStringLiteral("imgSolve"), QStringLiteral("Solve"),
                          QStringLiteral("btn_solve"),
                          QStringLiteral("Click here, or press F2 to solve problem"), kSolve);
    // Hidden until CreateExpr shows a problem; ClearAll hides it again.
    imgSolve->hide();

    lblTime = makeLabel(this, QStringLiteral("lblTime"), QStringLiteral("00:00"), kTime,
                        kLargePoints, true, Qt::AlignCenter);

    imgNew = makeButton(this, QStringLiteral("imgNew"), QStringLiteral("New session"),
                        QStringLiteral("btn_new"), QStringLiteral(" Click to begin a New session "),
                        {kNewLeft, kCommandTop, kCommandSize, kCommandSize});

    lblSelect =
        makeLabel(this, QStringLiteral("lblSelect"), kSelectOperation, kSelect, kMediumPoints);

    for (int i = 0; i < 4; ++i) {
        // Operation buttons get their pictures from the image list in Form_Load, not from named
        // resources here.
        imgAction[i] = makeButton(
            this, indexed("imgAction", i), operationName(qint16(i)), QString(), QString(),
            {kActionLeft + i * kActionStep, kActionTop, kCellWidth, kCellHeight});
    }

    lbl[3] = makeLabel(this, indexed("lbl", 3), QStringLiteral("Problem No."), kProblemNoCaption,
                       kMediumPoints, true, Qt::AlignCenter);
    lblTotDone = makeLabel(this, QStringLiteral("lblTotDone"), QStringLiteral("0"), kProblemNo,
                           kLargePoints, false, Qt::AlignCenter);
    lblScore = makeLabel(this, QStringLiteral("lblScore"), QStringLiteral("0 %"), kScore,
                         kVerdictPoints, true, Qt::AlignCenter);
    lbl[4] = makeLabel(this, indexed("lbl", 4), QStringLiteral("Score"), kScoreCaption,
                       kMediumPoints, true, Qt::AlignCenter);

    lblOper = makeLabel(this, QStringLiteral("lblOper"), kOperationCaption, kOperName,
                        kMediumPoints, true);

    static const char* const kCountCaptions[] = {
        "Correct Answers so far =", "Incorrect Answers so far = ",
        "Answers solved by Assistance ="};
    for (int i = 0; i < 3; ++i) {
        const int top = kCountTop + i * kCountStep;
        lbl[i] = makeLabel(this, indexed("lbl", i), QLatin1String(kCountCaptions[i]),
                           {kCountLabelLeft, top, kCountLabelWidth, kCountHeight});
        lblSolved[i] =
            makeLabel(this, indexed("lblSolved", i), QStringLiteral("0"),
                      {kCountValueLeft, top, kCountValueWidth, kCountHeight}, kDefaultPoints, true);
    }

    // Screen readers find each figure through the caption beside it.
    for (int i = 0; i < 3; ++i)
        lbl[i]->setBuddy(lblSolved[i]);
    lbl[3]->setBuddy(lblTotDone);
    lbl[4]->setBuddy(lblScore);
    lbl[5]->setBuddy(lblSkill);

    problemLine = new SpokenLine(this);
    problemLine->setObjectName(QStringLiteral("problemLine"));
    problemLine->hide();
    answerLine = new SpokenLine(this);
    answerLine->setObjectName(QStringLiteral("answerLine"));
    answerLine->setAccessibleDescription(QStringLiteral("Your answer"));
    answerLine->hide();

    connect(imgTeacher, &PictureButton::clicked, this, &frmMain::imgTeacher_Click);
    connect(lblTeacher, &TextButton::clicked, this, &frmMain::imgTeacher_Click);
    connect(imgTeacher, &PictureButton::hovered, this, &frmMain::imgTeacher_MouseMove);
    connect(imgConfig, &PictureButton::clicked, this, &frmMain::imgConfig_Click);
    connect(lblConfig, &TextButton::clicked, this, &frmMain::imgConfig_Click);
    connect(imgConfig, &PictureButton::hovered, this, &frmMain::imgConfig_MouseMove);
    connect(imgReport, &PictureButton::clicked, this, &frmMain::imgReport_Click);
    connect(lblReport, &TextButton::clicked, this, &frmMain::imgReport_Click);
    connect(imgReport, &PictureButton::hovered, this, &frmMain::imgReport_MouseMove);
    connect(imgSolve, &PictureButton::clicked, this, &frmMain::imgSolve_Click);
    connect(imgSolve, &PictureButton::hovered, this, &frmMain::imgSolve_MouseMove);
    connect(imgNew, &PictureButton::clicked, this, &frmMain::imgNew_Click);
    for (int i = 0; i < 4; ++i) {
        // Each lambda captures its own index, so one click handler serves all four buttons.
        connect(imgAction[i], &PictureButton::clicked, this,
                [this, i] { imgAction_Click(qint16(i)); });
        connect(imgAction[i], &PictureButton::hovered, this,
                [this, i] { imgAction_MouseMove(qint16(i)); });
    }

    // The title sits under the About hot spot, so a click on the program's name opens
    // About; the "X" stays on top of everything.
    lblAbout->raise();
    exitLabel()->raise();

    // Keys reach the window's handlers whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>()) {
        // Only the window itself takes focus, and each child's key events are redirected to it by
        // eventFilter.
        child->setFocusPolicy(Qt::NoFocus);
        child->installEventFilter(this);
    }
    setFocusPolicy(Qt::StrongFocus);
}

// A version with major 2 and revision 20 shows as "version 2.20". The settings are loaded into the
// shared state before any problem is drawn.
void frmMain::Form_Load()
{
    lblVer->setText(QStringLiteral("version ") + QString::number(m_platform.version.major) +
                    QLatin1Char('.') + QString::number(m_platform.version.revision));
    loadSettings(m_shared, m_platform.settings);
    m_LastHoverOp = kNoHover;
    for (int i = 0; i < 4; ++i) {
        imgAction[i]->setPicture(m_imlNums.picture(qint16(kPicturePlus + i)));
        // Every banner lines up with the first operation button, which stays fixed at 240 twips.
        imgOperPic[i]->move(imgAction[0]->x(), imgOperPic[i]->y());
    }
    imgEqual->setPicture(m_imlNums.picture(kPictureEquals), ImageList::spokenName(kPictureEquals));
    lblInfo->setText(QString());
    lblTell->setText(QString());
    // Filled here once; Evaluate picks from this list when praise is turned on.
    m_PraiseWords = praiseWords();
}

// An index the image list does not hold leaves the control as it was and returns false.
bool frmMain::ShowImage(Picture& control, qint16 index)
{
    if (!ImageList::holds(index))
        return false;
    control.setPicture(m_imlNums.picture(index), ImageList::spokenName(index));
    control.show();
    return true;
}

// If drawProblem yields nothing, the previous operands stay and are shown again. Each call counts
// one more problem, whether or not it is ever answered.
void frmMain::CreateExpr()
{
    if (const auto problem =
            drawProblem(m_CurOper, m_shared, m_platform.random, m_platform.clock)) {
        m_LeftNum = problem->left;
        m_RightNum = problem->right;
    }

    for (Picture* cell : imgLnum)
        cell->clearPicture();
    for (Picture* cell : imgRnum)
        cell->clearPicture();
    for (Picture* cell : ImgRes)
        cell->clearPicture();

    const RowLayout row = layoutRow(m_LeftNum, m_RightNum);
    // operandPictures lists the digits units first, matching cell index 0 as the units. For 42 two
    // cells show and cell 2 is hidden.
    const auto showNumber = [this](const std::array<Picture*, 3>& cells, qint32 number,
                                   const QList<int>& lefts) {
        const QList<qint16> digits = operandPictures(number);
        for (int i = 0; i < 3; ++i) {
            if (i < digits.size()) {
                ShowImage(*cells[i], digits[i]);
                cells[i]->move(px(lefts[i]), px(kRowTop));
            } else {
                cells[i]->hide();
            }
        }
    };
    showNumber(imgLnum, m_LeftNum, row.leftX);
    showNumber(imgRnum, m_RightNum, row.rightX);
    imgOper->move(px(row.operX), px(kRowTop));
    imgOper->show();
    imgEqual->move(px(row.equalsX), px(kRowTop));
    imgEqual->show();
    m_NextX = row.answerX;
    // m_AnswerX stays fixed for this problem as the point where typing restarts after a reset,
    // while m_NextX advances per digit.
    m_AnswerX = m_NextX;
    // A new problem starts with an empty answer, whatever the last one left behind.
    m_DigitsTyped = 0;
    m_TypedAnswer.clear();

    // The clock starts with the first problem of a session and then keeps running across problems;
    // only ClearAll stops it.
    if (!tmrUpdate->isActive())
        tmrUpdate->start();
    imgSolve->show();

    m_shared.ProbCount = inc16(m_shared.ProbCount);
    lblTotDone->setText(QString::number(m_shared.ProbCount));
    // The Rpt copy feeds the report and is not reset by ClearAll.
    m_shared.RptProbCount = m_shared.ProbCount;

    updateSpokenLines();
    Refresh();
}

// KeyAscii comes by reference, and setting it to 0 marks the key as refused, as done for keys that
// type nothing here.
void frmMain::Form_KeyPress(qint16& KeyAscii)
{
    // With no problem there is nothing to answer: Enter would judge the numbers of no
    // problem (0 + 0 at start-up) and count the verdict, and digits have no place to go.
    if (!problemOnShow()) {
        KeyAscii = 0;
        return;
    }
    lblTell->setText(QString());
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        // With all four answer cells used, another digit wipes the answer instead of being added,
        // and that digit itself is dropped. This keeps m_DigitsTyped below 4 whenever ImgRes is
        // indexed.
        if (m_DigitsTyped == kMaxAnswerDigits) {
            m_DigitsTyped = 0;
            m_TypedAnswer.clear();
            lblTell->setText(QStringLiteral("Answer max 4 numbers"));
            clearAnswerPictures();
            m_NextX = m_AnswerX;
        } else {
            // Typing 7 then 3 puts cell 0 at m_AnswerX and cell 1 one cell width further, leaving
            // m_TypedAnswer "73".
            m_TypedAnswer += QChar(KeyAscii);
            Picture* cell = ImgRes[m_DigitsTyped];
            ShowImage(*cell, answerPicture(KeyAscii - '0'));
            cell->move(px(m_NextX), px(kRowTop));
            m_NextX += kCellWidth;
            ++m_DigitsTyped;
        }
    } else if (KeyAscii == kKeyBackspace && m_DigitsTyped > 0) {
        --m_DigitsTyped;
        m_NextX -= kCellWidth;
        if (!m_TypedAnswer.isEmpty())
            m_TypedAnswer.chop(1);
        ImgRes[m_DigitsTyped]->clearPicture();
        ImgRes[m_DigitsTyped]->hide();
    } else if (KeyAscii == kKeyEnter) {
        Evaluate();
    } else {
        KeyAscii = 0;
    }
    updateSpokenLines();
}

// An empty answer is judged as "0". The problem text is logged first, and its outcome is appended
// to that same entry at the end.
void frmMain::Evaluate()
{
    if (m_TypedAnswer.isEmpty())
        m_TypedAnswer = QStringLiteral("0");
    m_CorrectAnswer = correctAnswer(m_CurOper, m_LeftNum, m_RightNum);
    appendLogElement(logProblemText(m_LeftNum, m_CurOper, m_RightNum, m_TypedAnswer));

    QString outcome;
    // At most four digits are ever typed, so toInt cannot overflow here.
    if (m_TypedAnswer.toInt() != m_CorrectAnswer) {
        incrementCaption(lblSolved[1]);
        setTellColour(kWrongColour);
        lblTell->setText(QStringLiteral("Oops! You entered ") + m_TypedAnswer);
        lblInfo->setText(QStringLiteral(
            "Try again, or click the Solve button (or press F2) to skip this question"));
        m_shared.WrongCount = inc16(m_shared.WrongCount);
        m_shared.RptWrongCount = m_shared.WrongCount;
        outcome = kOutcomeWrong;
        m_NextX = m_AnswerX;
        m_DigitsTyped = 0;
        // On a wrong answer the same problem stays up and the answer area is emptied for another
        // try.
        clearAnswerPictures();
    } else {
        incrementCaption(lblSolved[0]);
        setTellColour(kRightColour);
        if (m_shared.UsePraise == 1) {
            const auto last = qint16(m_PraiseWords.size() - 1);
            // k picks one of the praise words; value() gives an empty string should k fall outside
            // the list.
            const auto k = qint32(RandomBetween(m_platform.random, m_platform.clock, last, 0));
            lblTell->setText(m_PraiseWords.value(k) + QStringLiteral(" !!"));
        } else {
            lblTell->setText(QStringLiteral("Correct !!"));
        }
        lblInfo->setText(kNextOne);
        m_shared.RightCount = inc16(m_shared.RightCount);
        m_shared.RptRightCount = m_shared.RightCount;
        outcome = kOutcomeCorrect;
        // CreateExpr does not touch the log, so m_LogCount below still points at the entry just
        // written.
        CreateExpr();
    }
    m_TypedAnswer.clear();
    (*m_shared.ProblemLog)[m_LogCount] += outcome + logEnding(m_LogCount);
    ShowScore();
    updateSpokenLines();
    Refresh();
}

// The score is replaced only when scoreText yields a value. The skill is recomputed only once more
// than one problem has been drawn, and it uses the elapsed seconds.
void frmMain::ShowScore()
{
    if (const auto score = scoreText(m_shared.RightCount, m_shared.WrongCount))
        lblScore->setText(*score);
    if (m_shared.ProbCount > 1) {
        if (const auto skill = skillValue(m_shared.RightCount, m_shared.WrongCount, m_ElapsedSecs))
            m_shared.SkillText = formatSkillPattern(*skill);
    }
    m_shared.SkillText = normaliseSkill(m_shared.SkillText);
    lblSkill->setText(m_shared.SkillText);
    picBar->show();
    // barLeftTwips turns the skill text into the bar's left edge within the track; a left edge of
    // minus the track width leaves it hidden.
    imgBar->move(px(barLeftTwips(kBarFrame.w, m_shared.SkillText)), imgBar->y());
}

void frmMain::imgSolve_Click()
{
    // F2 arrives here whether or not the button shows; with no problem there is nothing
    // to solve, and drawing the next problem would start a session with no operation.
    if (!problemOnShow())
        return;
    // A solved problem counts as a wrong answer and also in the assisted figure. Its own log line
    // is written by assistedLogLine, and the next problem is drawn.
    m_CorrectAnswer = correctAnswer(m_CurOper, m_LeftNum, m_RightNum);
    incrementCaption(lblSolved[2]);
    lblTell->setText(
        logProblemText(m_LeftNum, m_CurOper, m_RightNum, QString::number(m_CorrectAnswer)));
    lblInfo->setText(kNextOne);
    m_shared.WrongCount = inc16(m_shared.WrongCount);
    m_shared.RptWrongCount = m_shared.WrongCount;
    appendLogElement(assistedLogLine(m_LeftNum, m_CurOper, m_RightNum, m_CorrectAnswer));
    m_TypedAnswer.clear();
    ShowScore();
    CreateExpr();
}

// Index is 0 to 3, the same order as the buttons and banners. The chosen button's icon becomes the
// operator cell, and the buttons hide until ClearAll shows them.
void frmMain::imgAction_Click(qint16 Index)
{
    m_CurOper = Index;
    imgOper->setPicture(imgAction[Index]->icon(),
                        ImageList::spokenName(qint16(kPicturePlus + Index)));
    for (PictureButton* button : imgAction)
        button->hide();
    imgOperPic[Index]->show();
    BeginNew();
}

void frmMain::BeginNew()
{
    const QString name = operationName(m_CurOper);
    // An empty name leaves the caption showing whatever the last hover put there.
    if (!name.isEmpty())
        lblOper->setText(name);
    lblSelect->setText(QString());
    lblInfo->setText(QStringLiteral("Type the answer and press the Enter key to continue"));
    CreateExpr();
}

void frmMain::imgNew_Click()
{
    ClearAll();
}

// Resets the face and the live counts for a new session. The Rpt copies, the problem log and
// m_LogCount are left as they are.
void frmMain::ClearAll()
{
    lblOper->setText(kOperationCaption);
    lblTell->setText(QString());
    lblInfo->setText(QString());
    lblScore->setText(QStringLiteral("0 %"));
    lblSkill->setText(QString());

    m_ElapsedSecs = 0;
    // A stopped clock stays stopped through any ClockHold until the next CreateExpr.
    tmrUpdate->stop();
    lblTime->setText(clockText(0));

    m_shared.SkillText = QStringLiteral("0");

    // The answer pictures are hidden below; the digits they showed go with them, so that
    // what is judged next is only what the pupil can see.
    m_TypedAnswer.clear();
    m_DigitsTyped = 0;
    m_NextX = m_AnswerX;

    for (int i = 0; i < 4; ++i) {
        imgAction[i]->setBorderStyle(kBorderNone);
        imgAction[i]->show();
        ImgRes[i]->hide();
        imgOperPic[i]->hide();
        if (i < 3)
            lblSolved[i]->setText(QStringLiteral("0"));
    }
    // With the borders gone, the next hover over any operation button - the one used
    // last included - must highlight it again.
    m_LastHoverOp = kNoHover;

    lblSelect->setText(kSelectOperation);

    for (Picture* cell : imgLnum)
        cell->hide();
    for (Picture* cell : imgRnum)
        cell->hide();
    imgOper->hide();
    imgEqual->hide();

    m_shared.ProbCount = 0;
    lblTotDone->setText(QString::number(m_shared.ProbCount));

    imgBar->move(px(-kBarFrame.w), imgBar->y());

    m_shared.RightCount = 0;
    m_shared.WrongCount = 0;

    picBar->hide();
    imgSolve->hide();
    updateSpokenLines();
}

// The count stops at INT32_MAX rather than wrapping to a negative time.
void frmMain::tmrUpdate_Timer()
{
    if (m_ElapsedSecs < INT32_MAX)
        ++m_ElapsedSecs;
    lblTime->setText(clockText(m_ElapsedSecs));
}

void frmMain::imgConfig_Click()
{
    // The modal setup window runs inside the hold, so the session clock does not count the time
    // spent in it.
    const ClockHold hold(tmrUpdate);
    frmConfig window(m_shared, m_platform, this);
    window.exec();
}

void frmMain::imgReport_Click()
{
    const ClockHold hold(tmrUpdate);
    // The log comes into being with the first judged or solved problem, in appendLogElement.
    if (!m_shared.ProblemLog) {
        m_platform.messages.show(
            this, QStringLiteral("Nothing to Report for now - solve some math expressions first."),
            MessageBoxes::Icon::Information, MessageBoxes::Buttons::Ok);
    } else {
        frmReport window(m_shared, m_platform, this);
        window.exec();
    }
}

void frmMain::imgTeacher_Click()
{
    const ClockHold hold(tmrUpdate);
    openPracticeSheets(m_shared, m_platform, this);
}

void frmMain::lblAbout_Click()
{
    frmAbout window(m_platform.version, this);
    window.exec();
}

void frmMain::lblExit_Click()
{
    close();
}

void frmMain::exitClicked()
{
    lblExit_Click();
}

// Runs on key release: F2 solves, F4 opens About and Esc closes the window. The shift state is not
// used.
void frmMain::Form_KeyUp(qint16 KeyCode, qint16 Shift)
{
    Q_UNUSED(Shift);
    switch (KeyCode) {
    case kKeyF2:
        imgSolve_Click();
        break;
    case kKeyF4:
        lblAbout_Click();
        break;
    case kKeyEscape:
        lblExit_Click();
        break;
    }
}

void frmMain::faceMouseMove()
{
    Form_MouseMove();
}

// Moving over the bare face clears the hover borders of the four command buttons. The operation
// buttons keep theirs, which imgAction_MouseMove manages.
void frmMain::Form_MouseMove()
{
    FrameWindow::faceMouseMove();
    for (PictureButton* button : {imgSolve, imgReport, imgConfig, imgTeacher})
        button->setBorderStyle(kBorderNone);
}

// The caption and borders change only when the hover moves to a different operation, so the
// caption names the operation last pointed at.
void frmMain::imgAction_MouseMove(qint16 Index)
{
    if (Index != m_LastHoverOp) {
        for (PictureButton* button : imgAction)
            button->setBorderStyle(kBorderNone);
        imgAction[Index]->setBorderStyle(kBorderSingle);
        lblOper->setText(operationName(Index));
    }
    m_LastHoverOp = Index;
}

void frmMain::imgConfig_MouseMove()
{
    imgConfig->setBorderStyle(kBorderSingle);
}
void frmMain::imgReport_MouseMove()
{
    imgReport->setBorderStyle(kBorderSingle);
}
void frmMain::imgSolve_MouseMove()
{
    imgSolve->setBorderStyle(kBorderSingle);
}
void frmMain::imgTeacher_MouseMove()
{
    imgTeacher->setBorderStyle(kBorderSingle);
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    keyEvent(event);
}
void frmMain::keyReleaseEvent(QKeyEvent* event)
{
    keyEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Key events sent to a child are handled as the window's own and consumed. The window's own
    // events reach keyPressEvent and keyReleaseEvent instead, so nothing is handled twice.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        watched != this) {
        keyEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return FrameWindow::eventFilter(watched, event);
}

// A press types at once, and auto-repeated presses type again. A release counts only if this
// window saw the matching first press, so a key pressed while another window had the keyboard does
// nothing here when released.
void frmMain::keyEvent(QKeyEvent* event)
{
    // The dialog base class would close the window on the press of Esc; here nothing
    // goes to it, and Esc acts on its release.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        if (!event->isAutoRepeat())
            m_keysDown.insert(event->key());
        qint16 ascii = keyAsciiOf(*event);
        if (ascii != 0)
            Form_KeyPress(ascii);
        return;
    }
    if (event->isAutoRepeat() || !m_keysDown.remove(event->key()))
        return;
    Form_KeyUp(keyCodeOf(event->key()), shiftStateOf(event->modifiers()));
}

// Takes the focus back after a problem is drawn or judged, so the next keys reach the window.
void frmMain::Refresh()
{
    // Each control that changed has asked for its own repaint; repainting the whole face
    // as well would cost every answer many times the work of judging it.
    if (isVisible() && !hasFocus())
        setFocus(Qt::OtherFocusReason);
}

// The counter moves on before writing, and the list is padded with empty strings up to it. From
// m_LogCount 0 and an empty log, the text lands at index 1 and index 0 stays empty.
void frmMain::appendLogElement(const QString& text)
{
    ++m_LogCount;
    if (!m_shared.ProblemLog)
        m_shared.ProblemLog.emplace();
    QStringList& log = *m_shared.ProblemLog;
    while (log.size() <= m_LogCount)
        log.append(QString());
    log[m_LogCount] = text;
}

void frmMain::clearAnswerPictures()
{
    for (Picture* cell : ImgRes)
        cell->clearPicture();
}

void frmMain::setTellColour(const QColor& colour)
{
    QPalette palette = lblTell->palette();
    palette.setColor(QPalette::WindowText, colour);
    lblTell->setPalette(palette);
}

// CreateExpr shows the equals cell and ClearAll hides it. isVisibleTo ignores whether the window
// itself is on screen, so this holds before the first show too.
bool frmMain::problemOnShow() const
{
    return imgEqual->isVisibleTo(this);
}

// Keeps two invisible accessible lines over the problem row for screen readers: one reading the
// problem, one reading the typed answer. Both hide when no problem is on show.
void frmMain::updateSpokenLines()
{
    const bool problemShown = problemOnShow();
    if (problemShown) {
        const QString sign = ImageList::spokenName(qint16(kPicturePlus + m_CurOper));
        problemLine->setSpokenText(QString::number(m_LeftNum) + QLatin1Char(' ') + sign +
                                   QLatin1Char(' ') + QString::number(m_RightNum) +
                                   QStringLiteral(" equals"));
        // The problem line spans from the leftmost shown left digit, or the operator if none
        // shows, to the equals cell.
        int left = imgOper->x();
        for (Picture* cell : imgLnum) {
            if (cell->isVisibleTo(this))
                left = std::min(left, cell->x());
        }
        // QRect::right() is inclusive, hence the + 1 in the width.
        problemLine->setGeometry(left, px(kRowTop), imgEqual->geometry().right() + 1 - left,
                                 px(kCellHeight));
    }
    problemLine->setVisible(problemShown);

    answerLine->setSpokenText(m_TypedAnswer);
    // The answer line always covers room for four digits from the answer start, however many are
    // typed.
    answerLine->setGeometry(px(m_AnswerX), px(kRowTop), px(kMaxAnswerDigits * kCellWidth),
                            px(kCellHeight));
    answerLine->setVisible(problemShown);
}

} // namespace quizzle
