#include "windows/rangesetupdialog.h"

#include "core/runstate.h"
#include "core/settingsstore.h"
#include "core/storedsettings.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
#include "windows/design.h"
#include "windows/pictures.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace quizzle {

namespace {

// How long after the window comes up the number of the box with the focus is told.
constexpr std::chrono::milliseconds kFirstNumberDelay{500};

// The boxes' object names in tab order (the order of RangeTexts): each operation's
// low box, then its high box.
constexpr const char16_t* kBoxNames[kRangeBoxCount] = {u"txtLP", u"txtHP", u"txtLM", u"txtHM",
                                                       u"txtLT", u"txtHT", u"txtLD", u"txtHD"};

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kMaxBoxChars = 3;

// Geometry, in twips of the window or of the group a control sits in.
constexpr int kMarginLeft = 240;
constexpr int kTextWidth = 7500;
constexpr int kLabel3Top = 150, kLabel3Height = 285;
constexpr int kConfigTop = 480, kConfigHeight = 255;
constexpr int kGroupLeft[] = {240, 4245};
constexpr int kGroupTop[] = {840, 2295};
constexpr int kGroupWidth = 3735, kGroupHeight = 1335;
constexpr int kImgLeft = 150, kImgTop = 450, kImgSize = 480;
constexpr int kLowLeft = 780, kHighLeft = 2250;
constexpr int kCaptionTop = 330, kCaptionWidth = 1440, kCaptionHeight = 255;
constexpr int kBoxTop = 630, kBoxWidth = 735, kBoxHeight = 315;
constexpr int kPraiseTop = 3780, kPraiseWidth = 4935, kPraiseHeight = 285;
constexpr int kLabel2Top = 4170, kLabel2Width = 6600, kLabel2Height = 600;
constexpr int kSaveLeft = 7170, kSaveTop = 3990, kSaveSize = 735;

// The character a key press types, or nothing for keys that type none (arrows, Delete,
// Tab, Esc) and for shortcuts such as copy and paste, whose text the box's validator
// vets instead.
std::optional<int> typedCharacter(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    return int(text.at(0).unicode());
}

} // namespace

RangeSetupDialog::RangeSetupDialog(RunState& shared, const Platform& platform, QWidget* owner)
    : FrameWindow(QStringLiteral("frmConfig"), tr(" Close "), owner), m_shared(shared),
      m_platform(platform)
{
    setWindowTitle(QLatin1String(kAppTitle));
    setFont(designFont(kTextPoints, false));

    makeLabel(this, QStringLiteral("Label3"), tr("-- Configuration options --"),
              pxRect(kMarginLeft, kLabel3Top, kTextWidth, kLabel3Height),
              {.points = kHeadingPoints, .bold = true, .alignment = Qt::AlignCenter});
    makeLabel(this, QStringLiteral("lblConfig"),
              tr("Set up the range of Numbers to be used for each operation (1-999)"),
              pxRect(kMarginLeft, kConfigTop, kTextWidth, kConfigHeight),
              {.alignment = Qt::AlignCenter});

    const auto validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (const Operation op : kOperations) {
        const int oper = indexOf(op);
        //: Heading of an operation's two boxes: %1 is the operation ("Addition").
        auto* group = new QGroupBox(tr("%1 range").arg(operationName(op)), this);
        group->setFont(designFont(kTextPoints, true));
        group->setGeometry(
            pxRect(kGroupLeft[oper % 2], kGroupTop[oper / 2], kGroupWidth, kGroupHeight));

        auto* sign = new Picture(group);
        sign->setObjectName(QStringLiteral("img_%1").arg(oper));
        sign->setPicture(pictures(QStringLiteral("num%1").arg(traits(op).signPicture)),
                         spokenSign(op));
        sign->setGeometry(pxRect(kImgLeft, kImgTop, kImgSize, kImgSize));

        for (const bool high : {false, true}) {
            const int index = high ? highBox(op) : lowBox(op);
            const int left = high ? kHighLeft : kLowLeft;
            QLabel* caption =
                makeLabel(group, QString(), high ? tr("Highest number") : tr("Lowest number"),
                          pxRect(left, kCaptionTop, kCaptionWidth, kCaptionHeight));

            auto* box = new QLineEdit(group);
            box->setObjectName(QString::fromUtf16(kBoxNames[index]));
            box->setFont(designFont(kTextPoints, false));
            box->setMaxLength(kMaxBoxChars);
            box->setValidator(validator);
            if (high)
                //: A range box's name for screen readers: %1 is the operation ("Addition").
                box->setAccessibleName(tr("%1 highest number").arg(operationName(op)));
            else
                //: A range box's name for screen readers: %1 is the operation ("Addition").
                box->setAccessibleName(tr("%1 lowest number").arg(operationName(op)));
            box->setGeometry(pxRect(left, kBoxTop, kBoxWidth, kBoxHeight));
            box->installEventFilter(this);
            connect(box, &QLineEdit::textEdited, this, [this, box] { sayNumber(box); });
            caption->setBuddy(box);
            m_boxes[index] = box;
        }
    }

    m_praise = new QCheckBox(tr("Use praise after each correct answer"), this);
    m_praise->setObjectName(QStringLiteral("chkPraise"));
    m_praise->setGeometry(pxRect(kMarginLeft, kPraiseTop, kPraiseWidth, kPraiseHeight));

    QLabel* saveHint = makeLabel(
        this, QStringLiteral("Label2"),
        tr("Click the Save button (disk icon ->) to save your changes, otherwise click the X "
           "button on the upper-right corner to cancel."),
        pxRect(kMarginLeft, kLabel2Top, kLabel2Width, kLabel2Height), {.wrap = true});
    //: What a screen reader says for the text about the Save and X buttons: the same
    //: with the keys of this window.
    saveHint->setAccessibleName(tr("To save your changes, press Tab until the Save button and "
                                   "then Enter; to cancel, press Esc."));

    const auto saveButton = [this](const QString& name, const QString& picture) {
        auto* button = new PictureButton(this);
        button->setObjectName(name);
        button->setPicture(pictures(picture));
        button->setToolTip(tr("Save and close"));
        button->setAccessibleName(tr("Save"));
        // What a screen reader adds to the name, which the tool tip would only repeat.
        button->setAccessibleDescription(tr("Stores the ranges and closes the window"));
        button->setGeometry(pxRect(kSaveLeft, kSaveTop, kSaveSize, kSaveSize));
        button->setIconSize(button->size());
        return button;
    };
    m_saveButton = saveButton(QStringLiteral("imgSave"), QStringLiteral("btn_save"));
    m_saveHoverButton = saveButton(QStringLiteral("imgSave2"), QStringLiteral("btn_save_hover"));
    m_saveHoverButton->hide();
    connect(m_saveButton, &PictureButton::hovered, this, &RangeSetupDialog::highlightSave);
    connect(m_saveHoverButton, &PictureButton::clicked, this, &RangeSetupDialog::save);
    // The mouse never reaches the resting picture (it swaps under the pointer), but a
    // screen reader or other assistive tool presses the one that is showing.
    connect(m_saveButton, &PictureButton::clicked, this, &RangeSetupDialog::save);

    for (int i = 0; i + 1 < kRangeBoxCount; ++i)
        setTabOrder(m_boxes[i], m_boxes[i + 1]);
    setTabChain({m_boxes.back(), m_praise, m_saveButton, m_saveHoverButton});

    // Screen readers of this Qt version speak a box's number by the runs of its text
    // attributes, whose range they get wrong ("2 selected" for 25): the number is told
    // whole as the box gets the focus and as it is edited.
    m_notice = new Announcer(this);
    m_notice->setObjectName(QStringLiteral("notice"));

    installEventFilter(this);

    exitLabel()->raise();
    fillFromState();
}

void RangeSetupDialog::fillFromState()
{
    m_loaded = rangeBoxTexts(m_shared);
    for (int i = 0; i < kRangeBoxCount; ++i)
        m_boxes[i]->setText(m_loaded[i]);
    m_praise->setChecked(m_shared.usePraise);
    m_boxes.front()->setFocus();
}

bool RangeSetupDialog::letThrough(int character)
{
    if ((character >= u'0' && character <= u'9') || character == kBackspace)
        return true;
    if (character == kEnter) {
        focusNextChild();
        return true;
    }
    return false;
}

void RangeSetupDialog::sayNumber(const QLineEdit* box)
{
    //: Told to screen readers for a range box left empty.
    m_notice->announce(box->text().isEmpty() ? tr("empty") : box->text());
}

bool RangeSetupDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool isBox = std::find(m_boxes.begin(), m_boxes.end(), watched) != m_boxes.end();
    if (watched == this && event->type() == QEvent::WindowActivate) {
        // The window has just come up or come back: a screen reader first reads the window
        // and the box, and hears news from it only once it has taken it for the active one.
        QTimer::singleShot(kFirstNumberDelay, this, [this] {
            const auto box = std::find(m_boxes.begin(), m_boxes.end(), focusWidget());
            if (box != m_boxes.end()) {
                m_toldBox = *box;
                sayNumber(*box);
            }
        });
    }
    if (isBox && event->type() == QEvent::FocusIn && watched != m_toldBox &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        isActiveWindow()) {
        m_toldBox = static_cast<QLineEdit*>(watched);
        sayNumber(m_toldBox);
    }
    if (isBox && event->type() == QEvent::FocusOut) {
        // The window losing the focus, or a menu taking it for a while, keeps the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_toldBox = nullptr;
    }
    // The key-press handler every range box shares: a typed character goes through to the
    // box only when letThrough() lets it.
    if (event->type() == QEvent::KeyPress &&
        std::find(m_boxes.begin(), m_boxes.end(), watched) != m_boxes.end()) {
        const std::optional<int> typed = typedCharacter(*static_cast<QKeyEvent*>(event));
        if (typed && !letThrough(*typed))
            return true;
    }
    return FrameWindow::eventFilter(watched, event);
}

void RangeSetupDialog::highlightSave()
{
    showSave(m_saveHoverButton, m_saveButton);
}

void RangeSetupDialog::faceMouseMove()
{
    FrameWindow::faceMouseMove();
    showSave(m_saveButton, m_saveHoverButton);
}

void RangeSetupDialog::showSave(PictureButton* shown, PictureButton* hidden)
{
    // The keyboard focus stays on the Save button whichever picture of it shows: it moves
    // before the picture that had it goes out of sight, which would send it on elsewhere.
    shown->setVisible(true);
    if (hidden->hasFocus())
        shown->setFocus(Qt::OtherFocusReason);
    hidden->setVisible(false);
}

void RangeSetupDialog::save()
{
    RangeTexts texts;
    for (int i = 0; i < kRangeBoxCount; ++i)
        texts[i] = m_boxes[i]->text();

    const RangeCheck check = checkRanges(texts, m_loaded);
    for (int i = 0; i < kRangeBoxCount; ++i) {
        if (m_boxes[i]->text() != check.texts[i])
            m_boxes[i]->setText(check.texts[i]);
    }
    if (const std::optional<RangeMessage> message = rangeMessage(check)) {
        m_platform.messages.show(this, message->text, message->icon, message->buttons,
                                 message->title);
        return;
    }

    if (!storeRangesAndPraise(m_shared, m_platform.settings, check.texts, m_praise->isChecked())) {
        m_platform.messages.show(this,
                                 tr("Your changes could not be saved, because the settings cannot "
                                    "be written. Please make sure your settings file can be "
                                    "written, then click Save again."),
                                 MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
        return;
    }
    accept();
}

} // namespace quizzle
