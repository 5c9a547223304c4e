#include "windows/rangesetupdialog.h"

#include "core/problemrow.h"
#include "core/runstate.h"
#include "core/settingsstore.h"
#include "core/storedsettings.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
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

Operation boxOperation(int box)
{
    return kOperations[box / 2];
}

bool isHighBox(int box)
{
    return box % 2 != 0;
}

const SettingKey& boxKey(int box)
{
    const RangeKeys& keys = rangeKeys(boxOperation(box));
    return isHighBox(box) ? keys.high : keys.low;
}

int& boxBound(RunState& run, int box)
{
    Range& range = run.ranges[boxOperation(box)];
    return isHighBox(box) ? range.high : range.low;
}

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

constexpr double kPlainPoints = 8.25;
constexpr double kHeadingPoints = 9.75;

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
    setFont(designFont(kPlainPoints, false));

    auto* label3 = new QLabel(tr("-- Configuration options --"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFont(designFont(kHeadingPoints, true));
    label3->setAlignment(Qt::AlignCenter);
    label3->setGeometry(pxRect(kMarginLeft, kLabel3Top, kTextWidth, kLabel3Height));

    auto* lblConfig =
        new QLabel(tr("Set up the range of Numbers to be used for each operation (1-999)"), this);
    lblConfig->setObjectName(QStringLiteral("lblConfig"));
    lblConfig->setAlignment(Qt::AlignCenter);
    lblConfig->setGeometry(pxRect(kMarginLeft, kConfigTop, kTextWidth, kConfigHeight));

    const auto validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (const Operation op : kOperations) {
        const int oper = indexOf(op);
        //: Heading of an operation's two boxes: %1 is the operation ("Addition").
        auto* group = new QGroupBox(tr("%1 range").arg(operationName(op)), this);
        group->setFont(designFont(kPlainPoints, true));
        group->setGeometry(
            pxRect(kGroupLeft[oper % 2], kGroupTop[oper / 2], kGroupWidth, kGroupHeight));

        auto* img = new Picture(group);
        img->setObjectName(QStringLiteral("img_%1").arg(oper));
        img->setPicture(pictures(QStringLiteral("num%1").arg(traits(op).signPicture)),
                        spokenSign(op));
        img->setGeometry(pxRect(kImgLeft, kImgTop, kImgSize, kImgSize));

        for (const bool high : {false, true}) {
            const int index = high ? highBox(op) : lowBox(op);
            const int left = high ? kHighLeft : kLowLeft;
            auto* caption = new QLabel(high ? tr("Highest number") : tr("Lowest number"), group);
            caption->setFont(designFont(kPlainPoints, false));
            caption->setGeometry(pxRect(left, kCaptionTop, kCaptionWidth, kCaptionHeight));

            auto* box = new QLineEdit(group);
            box->setObjectName(QString::fromUtf16(kBoxNames[index]));
            box->setFont(designFont(kPlainPoints, false));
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

    m_chkPraise = new QCheckBox(tr("Use praise after each correct answer"), this);
    m_chkPraise->setObjectName(QStringLiteral("chkPraise"));
    m_chkPraise->setGeometry(pxRect(kMarginLeft, kPraiseTop, kPraiseWidth, kPraiseHeight));

    auto* label2 = new QLabel(tr("Click the Save button (disk icon ->) to save your changes, "
                                 "otherwise click the X button on the upper-right corner to "
                                 "cancel."),
                              this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    //: What a screen reader says for the text about the Save and X buttons: the same
    //: with the keys of this window.
    label2->setAccessibleName(tr("To save your changes, press Tab until the Save button and "
                                 "then Enter; to cancel, press Esc."));
    label2->setGeometry(pxRect(kMarginLeft, kLabel2Top, kLabel2Width, kLabel2Height));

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
    m_imgSave = saveButton(QStringLiteral("imgSave"), QStringLiteral("btn_save"));
    m_imgSave2 = saveButton(QStringLiteral("imgSave2"), QStringLiteral("btn_save_hover"));
    m_imgSave2->hide();
    connect(m_imgSave, &PictureButton::hovered, this, &RangeSetupDialog::highlightSave);
    connect(m_imgSave2, &PictureButton::clicked, this, &RangeSetupDialog::save);
    // The mouse never reaches the resting picture (it swaps under the pointer), but a
    // screen reader or other assistive tool presses the one that is showing.
    connect(m_imgSave, &PictureButton::clicked, this, &RangeSetupDialog::save);

    for (int i = 0; i + 1 < kRangeBoxCount; ++i)
        setTabOrder(m_boxes[i], m_boxes[i + 1]);
    setTabChain({m_boxes.back(), m_chkPraise, m_imgSave, m_imgSave2});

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
    for (int i = 0; i < kRangeBoxCount; ++i) {
        m_loaded[i] = QString::number(boxBound(m_shared, i));
        m_boxes[i]->setText(m_loaded[i]);
    }
    m_chkPraise->setChecked(m_shared.usePraise);
    m_boxes.front()->setFocus();
}

int RangeSetupDialog::filterKey(int key)
{
    if (key >= u'0' && key <= u'9')
        return key;
    if (key == kBackspace)
        return key;
    if (key == kEnter) {
        focusNextChild();
        return key;
    }
    return 0;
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
    // The key-press handler every range box shares: the typed character is replaced by
    // filterKey of it, and a 0 drops the key.
    if (event->type() == QEvent::KeyPress &&
        std::find(m_boxes.begin(), m_boxes.end(), watched) != m_boxes.end()) {
        const std::optional<int> typed = typedCharacter(*static_cast<QKeyEvent*>(event));
        if (typed && filterKey(*typed) == 0)
            return true;
    }
    return FrameWindow::eventFilter(watched, event);
}

void RangeSetupDialog::highlightSave()
{
    showSave(m_imgSave2, m_imgSave);
}

void RangeSetupDialog::faceMouseMove()
{
    FrameWindow::faceMouseMove();
    showSave(m_imgSave, m_imgSave2);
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

    if (!storeSettings(check.texts, m_chkPraise->isChecked() ? 1 : 0)) {
        m_platform.messages.show(this,
                                 tr("Your changes could not be saved, because the settings cannot "
                                    "be written. Please make sure your settings file can be "
                                    "written, then click Save again."),
                                 MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
        return;
    }
    accept();
}

bool RangeSetupDialog::storeSettings(const RangeTexts& texts, int praise)
{
    struct Write
    {
        const SettingKey* key;
        QString text;
        QString old;
    };
    std::array<Write, kRangeBoxCount + 1> writes;
    for (int i = 0; i < kRangeBoxCount; ++i)
        writes[i] = {&boxKey(i), texts[i], {}};
    writes.back() = {&kPraise, QString::number(praise), {}};

    SettingsStore& store = m_platform.settings;
    // A missing key reads as its default, which loads to the same value as leaving it out.
    for (Write& w : writes)
        w.old = store.read(QLatin1String(w.key->key), QString::number(w.key->defaultValue));

    for (auto failed = writes.begin(); failed != writes.end(); ++failed) {
        if (store.write(QLatin1String(failed->key->key), failed->text))
            continue;
        // Put back what was there, the failed key too: the store may keep the refused
        // value in memory. Should that fail as well, the globals follow the store.
        bool restored = true;
        for (auto w = writes.begin(); w != std::next(failed); ++w)
            restored = store.write(QLatin1String(w->key->key), w->old) && restored;
        if (!restored)
            loadSettings(m_shared, store);
        return false;
    }

    for (int i = 0; i < kRangeBoxCount; ++i)
        boxBound(m_shared, i) = rangeBound(texts[i]);
    m_shared.usePraise = praise == 1;
    return true;
}

} // namespace quizzle
