/*
 * Builds two fixed-layout dialogs for the practice-sheet password, with sizes given in design
 * units that pxRect and pxSize turn into pixels. PasswordDialog compares the typed text with the
 * record in force on every edit, moving its State between Asking, Rejected and Accepted; OK
 * finishes only from Accepted, copying the record into the shared run state and storing the no-ask
 * choice. NewPasswordDialog checks the current password, a non-empty new one and its repeat in
 * that order, then stores the new one and grants its record for the run. Both mask typing with '#'
 * and tell each verdict to screen readers through an Announcer laid over the message label.
 */
#include "windows/passworddialog.h"

#include "core/password.h"
#include "core/runstate.h"
#include "core/settingsstore.h"
#include "core/storedsettings.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
#include "windows/secretbox.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

namespace quizzle {

namespace {

// Changes only the password-character hint, so masked boxes show '#'; every other hint goes to the
// proxied style unchanged.
class HashMaskStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'#';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

constexpr double kPlainPoints = 8.25;
constexpr int kPwordWidth = 7320;
constexpr int kPwordHeight = 3780;
constexpr int kMargin = 240;
// Full width between the two margins: 7320 - 2 * 240 = 6840.
constexpr int kTextWidth = kPwordWidth - 2 * kMargin;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 120;
constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 330;
constexpr int kLabel1Width = 1500;
constexpr int kBoxLeft = 1800;
constexpr int kBoxTop = 240;
constexpr int kBoxWidth = 3600;
constexpr int kLabel2Top = 720;
constexpr int kLabel2Height = 900;
constexpr int kYikesTop = 1680;
constexpr int kMessageHeight = 285;
constexpr int kLabelDrop = 45; // lines a label's text up with its box's
// 240 + 45 = 285, so the caption's text sits on the box's text line.
constexpr int kLabel1Top = kBoxTop + kLabelDrop;
constexpr int kNoPassTop = 2040;
constexpr int kLabel3Top = 2520;
constexpr int kLabel3Height = 450;
constexpr int kButtonTop = 3180;

QLabel* wrappedLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void paintRed(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::ButtonText, Qt::red);
    widget->setPalette(palette);
}

// A box that shows a "#" for each character typed.
QLineEdit* passwordBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    auto* style = new HashMaskStyle;
    // QWidget::setStyle does not take ownership, so the window owns the style and it lives as long
    // as the box; each box gets its own style object.
    style->setParent(box->window());
    box->setStyle(style);
    makeSecretBox(box);
    return box;
}

} // namespace

PasswordDialog::PasswordDialog(RunState& shared, const Platform& platform, QWidget* owner)
    : QDialog(owner), m_shared(shared), m_platform(platform),
      m_record(passwordRecordInForce(platform.settings))
{
    setObjectName(QStringLiteral("frmPword"));
    setWindowTitle(tr("Password required to proceed"));
    // The design's face rather than the desktop's, so that every text keeps the room the
    // fixed layout gives it.
    setFont(designFont(kPlainPoints));
    setFixedSize(pxSize(kPwordWidth, kPwordHeight));

    auto* label1 = new QLabel(tr("Enter Password"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(pxRect(kMargin, kLabel1Top, kLabel1Width, kLabelHeight));

    m_txtPword = passwordBox(QStringLiteral("txtPword"), this);
    m_txtPword->setGeometry(pxRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
    m_txtPword->setAccessibleName(tr("Password"));
    label1->setBuddy(m_txtPword);

    m_label2 = wrappedLabel(
        tr("Practice Sheets may only be printed by authorized persons (such as a teacher). If you "
           "are an authorized person, please check your installation documentation for the "
           "password."),
        QStringLiteral("Label2"), this);
    m_label2->setGeometry(pxRect(kMargin, kLabel2Top, kTextWidth, kLabel2Height));

    m_lblYikes = new QLabel(tr("INCORRECT PASSWORD"), this);
    m_lblYikes->setObjectName(QStringLiteral("lblYikes"));
    m_lblYikes->setAlignment(Qt::AlignCenter);
    m_lblYikes->setGeometry(pxRect(kMargin, kYikesTop, kTextWidth, kMessageHeight));
    paintRed(m_lblYikes);
    // Hidden until confirm() finds the state not Accepted; the next edit hides it again.
    m_lblYikes->hide();

    m_chkNoPass =
        new QCheckBox(tr("DO NOT ASK FOR PASSWORD FROM NOW ON (this computer only)"), this);
    m_chkNoPass->setObjectName(QStringLiteral("chkNoPass"));
    m_chkNoPass->setGeometry(pxRect(kMargin, kNoPassTop, kTextWidth, kBoxHeight));
    paintRed(m_chkNoPass);
    // Shown only once the password is accepted, so the choice cannot be made without it.
    m_chkNoPass->hide();
    // The verdict on the password is told to screen readers as it shows, wherever the
    // focus is.
    m_notice = new Announcer(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    // Same rectangle as the red message, so the announcement sits where the verdict shows.
    m_notice->setGeometry(m_lblYikes->geometry());

    auto* label3 = wrappedLabel(
        tr("Note - You will only be prompted for the password once per Quizzle session."),
        QStringLiteral("Label3"), this);
    label3->setGeometry(pxRect(kMargin, kLabel3Top, kTextWidth, kLabel3Height));

    auto* cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // The buttons sit either side of the centre with the gap split between them: OK's left edge is
    // 3660 - 60 - 1095 = 2505 and Cancel's is 3660 + 60 = 3720.
    cmdOK->setGeometry(pxRect(kPwordWidth / 2 - kButtonGap / 2 - kButtonWidth, kButtonTop,
                              kButtonWidth, kButtonHeight));
    // Enter in the password box clicks OK, so a wrong password is reported by confirm() rather
    // than ignored.
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(
        pxRect(kPwordWidth / 2 + kButtonGap / 2, kButtonTop, kButtonWidth, kButtonHeight));

    setTabOrder(m_txtPword, m_chkNoPass);
    setTabOrder(m_chkNoPass, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    m_txtPword->setFocus();

    // Lets eventFilter() see focus arriving in the box.
    m_txtPword->installEventFilter(this);
    connect(m_txtPword, &QLineEdit::textChanged, this, &PasswordDialog::checkTypedPassword);
    connect(cmdOK, &QPushButton::clicked, this, &PasswordDialog::confirm);
    connect(cmdCancel, &QPushButton::clicked, this, &PasswordDialog::cancel);
}

bool PasswordDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Selecting on focus means the next typing replaces a wrong attempt instead of adding to it.
    if (watched == m_txtPword && event->type() == QEvent::FocusIn)
        selectTypedPassword();
    // The event is passed on, never consumed, so the box still takes the focus normally.
    return QDialog::eventFilter(watched, event);
}

void PasswordDialog::checkTypedPassword()
{
    m_lblYikes->hide();
    // An edit after a rejection returns to Asking; once Accepted, the box is disabled, so no later
    // edit can undo the acceptance.
    if (m_state == State::Rejected)
        m_state = State::Asking;
    // No match leaves the state as it is, so OK will reject.
    if (!passwordMatches(m_txtPword->text(), m_record))
        return;
    m_state = State::Accepted;
    m_txtPword->setEnabled(false);
    QPalette palette = m_txtPword->palette();
    // The disabled box takes the button colour as its background, so it reads as settled and not
    // as waiting for input.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m_txtPword->setPalette(palette);
    m_chkNoPass->show();
    m_label2->setText(tr("Password accepted! If you do not want to go through this Password screen "
                         "in future, you can turn it off by checking the option below."));
    m_notice->announce(m_label2->text());
}

void PasswordDialog::selectTypedPassword()
{
    m_txtPword->selectAll();
}

void PasswordDialog::confirm()
{
    // The text is checked on every change, so only the accepted state holds the password.
    if (m_state != State::Accepted) {
        // Records the rejection for state(), then returns focus with the text selected so the user
        // can retype at once.
        m_state = State::Rejected;
        m_lblYikes->show();
        m_notice->announce(m_lblYikes->text());
        m_txtPword->setFocus();
        selectTypedPassword();
        return;
    }
    // The grant is made before the settings write, so a failed write still lets this run proceed;
    // only the choice not to ask is lost.
    m_shared.passwordGrant = m_record;
    const QString noPass = m_chkNoPass->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // The setting holds "1" when the box was checked and "0" otherwise, so an unchecked box also
    // clears an earlier "1".
    if (!m_platform.settings.write(QLatin1String(kNoPass.key), noPass)) {
        m_platform.messages.show(
            this,
            tr("The choice whether to ask for the password could not be saved in the settings. "
               "The password will be asked for again in a later session."),
            MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
    }
    accept();
}

void PasswordDialog::cancel()
{
    reject();
}

namespace {
constexpr int kNewWidth = 5040;
constexpr int kNewRowHeight = 480;
constexpr int kNewLabelWidth = 2040;
// 240 + 2040 + 120 = 2400; with kNewBoxWidth = 5040 - 2400 - 240 = 2400, every box ends one margin
// from the right edge.
constexpr int kNewBoxLeft = kMargin + kNewLabelWidth + kButtonGap;
constexpr int kNewBoxWidth = kNewWidth - kNewBoxLeft - kMargin;
constexpr int kNewMessageRowHeight = 405;

// A caption as its box's spoken name: without the accelerator mark ("&&" is a written "&")
// and without the colon at its end, nor the blank a language sets before that colon (French:
// a no-break space, or a narrow one).
QString spokenCaption(const QString& caption)
{
    QString name;
    // Each '&' is skipped and the character after it kept: "C&urrent password:" gives "Current
    // password:", and "&&" gives one "&". A final lone '&' is kept, as there is nothing after it.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        name += caption.at(i);
    }
    // Trimming before the chop puts the colon at the end; trimming after removes the blank before
    // it, so "Current password:" gives "Current password".
    name = name.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}
} // namespace

NewPasswordDialog::NewPasswordDialog(RunState& shared, const Platform& platform, QWidget* owner)
    : QDialog(owner), m_shared(shared), m_platform(platform)
{
    setObjectName(QStringLiteral("frmNewPword"));
    setWindowTitle(tr("Change password"));
    setFont(designFont(kPlainPoints));

    // Running top of the next row, advanced by row() and the message row, and then used for the
    // window height.
    int y = kMargin;
    const auto row = [this, &y](const QString& caption, const QString& name) {
        auto* label = new QLabel(caption, this);
        // mid(3) drops the first three characters of the box name, so "txtOldPword" gives the
        // label "lblOldPword".
        label->setObjectName(QStringLiteral("lbl") + name.mid(3));
        label->setGeometry(pxRect(kMargin, y + kLabelDrop, kNewLabelWidth, kLabelHeight));
        QLineEdit* box = passwordBox(name, this);
        box->setGeometry(pxRect(kNewBoxLeft, y, kNewBoxWidth, kBoxHeight));
        box->setAccessibleName(spokenCaption(caption));
        label->setBuddy(box);
        // Rows start at 240, 720 and 1200; the message row then starts at 1680.
        y += kNewRowHeight;
        return box;
    };
    // Asked every time: a password given earlier in the run, or the question switched off,
    // says nothing about who sits at the computer now.
    m_txtOldPword = row(tr("C&urrent password:"), QStringLiteral("txtOldPword"));
    m_txtNewPword = row(tr("&New password:"), QStringLiteral("txtNewPword"));
    m_txtAgain = row(tr("&Type it again:"), QStringLiteral("txtAgain"));

    m_lblProblem = new QLabel(this);
    m_lblProblem->setObjectName(QStringLiteral("lblProblem"));
    m_lblProblem->setGeometry(pxRect(kMargin, y, kNewWidth - 2 * kMargin, kMessageHeight));
    paintRed(m_lblProblem);
    m_notice = new Announcer(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setGeometry(m_lblProblem->geometry());
    // Buttons then sit at 1680 + 405 = 2085.
    y += kNewMessageRowHeight;

    auto* cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Both buttons are right-aligned: OK's left edge is 5040 - 240 - 2190 - 120 = 2490 and
    // Cancel's is 3705.
    cmdOK->setGeometry(pxRect(kNewWidth - kMargin - 2 * kButtonWidth - kButtonGap, y, kButtonWidth,
                              kButtonHeight));
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(
        pxRect(kNewWidth - kMargin - kButtonWidth, y, kButtonWidth, kButtonHeight));
    // Set after every row is placed: 2085 + 375 + 240 = 2700 high.
    setFixedSize(pxSize(kNewWidth, y + kButtonHeight + kMargin));

    connect(cmdOK, &QPushButton::clicked, this, &NewPasswordDialog::confirm);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Earlier complaints are replaced rather than added to, and the offending box is focused with its
// text selected for retyping.
void NewPasswordDialog::complain(const QString& problem, QLineEdit* box)
{
    m_lblProblem->setText(problem);
    m_notice->announce(problem);
    box->setFocus();
    box->selectAll();
}

void NewPasswordDialog::confirm()
{
    // The record is read from the settings on every OK, so a password changed elsewhere in the
    // meantime is the one checked.
    if (!passwordMatches(m_txtOldPword->text(), passwordRecordInForce(m_platform.settings))) {
        complain(tr("The current password is not right."), m_txtOldPword);
        return;
    }
    if (m_txtNewPword->text().isEmpty()) {
        complain(tr("Please type the new password."), m_txtNewPword);
        return;
    }
    if (!samePassword(m_txtAgain->text(), m_txtNewPword->text())) {
        complain(tr("The two new passwords differ; please type them again."), m_txtAgain);
        return;
    }
    QString record;
    // storeNewPassword fills record; on failure the dialog is rejected and the run's grant stays
    // as it was.
    if (!storeNewPassword(m_platform.settings, m_txtNewPword->text(), &record)) {
        m_platform.messages.show(this, tr("The new password could not be saved in the settings."),
                                 MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
        reject();
        return;
    }
    // The new record replaces the run's grant, so the new password counts as given for the rest of
    // the run.
    m_shared.passwordGrant = record;
    m_platform.messages.show(this, tr("The password has been changed."),
                             MessageBoxes::Icon::Information, MessageBoxes::Buttons::Ok);
    accept();
}

} // namespace quizzle
