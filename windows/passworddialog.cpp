#include "windows/passworddialog.h"

#include "core/password.h"
#include "core/runstate.h"
#include "core/settingsstore.h"
#include "core/storedsettings.h"
#include "platform/fonts.h"
#include "platform/messageboxes.h"
#include "windows/design.h"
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

constexpr int kPwordWidth = 7320;
constexpr int kPwordHeight = 3780;
constexpr int kMargin = 240;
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
constexpr int kLabel1Top = kBoxTop + kLabelDrop;
constexpr int kNoPassTop = 2040;
constexpr int kLabel3Top = 2520;
constexpr int kLabel3Height = 450;
constexpr int kButtonTop = 3180;

constexpr LabelLook kParagraph{.alignment = Qt::AlignLeft | Qt::AlignTop, .wrap = true};

// A box that shows a "#" for each character typed.
QLineEdit* passwordBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    auto* style = new HashMaskStyle;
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
    setFont(designFont(kTextPoints));
    setFixedSize(pxSize(kPwordWidth, kPwordHeight));

    QLabel* label1 = makeLabel(this, QStringLiteral("Label1"), tr("Enter Password"),
                               pxRect(kMargin, kLabel1Top, kLabel1Width, kLabelHeight));

    m_password = passwordBox(QStringLiteral("txtPword"), this);
    m_password->setGeometry(pxRect(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight));
    m_password->setAccessibleName(tr("Password"));
    label1->setBuddy(m_password);

    m_explanation = makeLabel(
        this, QStringLiteral("Label2"),
        tr("Practice Sheets may only be printed by authorized persons (such as a teacher). If you "
           "are an authorized person, please check your installation documentation for the "
           "password."),
        pxRect(kMargin, kLabel2Top, kTextWidth, kLabel2Height), kParagraph);

    m_wrongPassword = makeLabel(this, QStringLiteral("lblYikes"), tr("INCORRECT PASSWORD"),
                                pxRect(kMargin, kYikesTop, kTextWidth, kMessageHeight),
                                {.alignment = Qt::AlignCenter});
    setTextColour(m_wrongPassword, kWrongColour);
    m_wrongPassword->hide();

    m_stopAsking =
        new QCheckBox(tr("DO NOT ASK FOR PASSWORD FROM NOW ON (this computer only)"), this);
    m_stopAsking->setObjectName(QStringLiteral("chkNoPass"));
    m_stopAsking->setGeometry(pxRect(kMargin, kNoPassTop, kTextWidth, kBoxHeight));
    setTextColour(m_stopAsking, kWrongColour);
    m_stopAsking->hide();
    // The verdict on the password is told to screen readers as it shows, wherever the
    // focus is.
    m_notice = new Announcer(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setGeometry(m_wrongPassword->geometry());

    makeLabel(this, QStringLiteral("Label3"),
              tr("Note - You will only be prompted for the password once per Quizzle session."),
              pxRect(kMargin, kLabel3Top, kTextWidth, kLabel3Height), kParagraph);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(pxRect(kPwordWidth / 2 - kButtonGap / 2 - kButtonWidth, kButtonTop,
                           kButtonWidth, kButtonHeight));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(
        pxRect(kPwordWidth / 2 + kButtonGap / 2, kButtonTop, kButtonWidth, kButtonHeight));

    setTabOrder(m_password, m_stopAsking);
    setTabOrder(m_stopAsking, ok);
    setTabOrder(ok, cancel);
    m_password->setFocus();

    m_password->installEventFilter(this);
    connect(m_password, &QLineEdit::textChanged, this, &PasswordDialog::checkTypedPassword);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool PasswordDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_password && event->type() == QEvent::FocusIn)
        selectTypedPassword();
    return QDialog::eventFilter(watched, event);
}

void PasswordDialog::checkTypedPassword()
{
    m_wrongPassword->hide();
    if (m_state == State::Rejected)
        m_state = State::Asking;
    if (!passwordMatches(m_password->text(), m_record))
        return;
    m_state = State::Accepted;
    m_password->setEnabled(false);
    QPalette palette = m_password->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m_password->setPalette(palette);
    m_stopAsking->show();
    m_explanation->setText(
        tr("Password accepted! If you do not want to go through this Password screen "
           "in future, you can turn it off by checking the option below."));
    m_notice->announce(m_explanation->text());
}

void PasswordDialog::selectTypedPassword()
{
    m_password->selectAll();
}

void PasswordDialog::confirm()
{
    // The text is checked on every change, so only the accepted state holds the password.
    if (m_state != State::Accepted) {
        m_state = State::Rejected;
        m_wrongPassword->show();
        m_notice->announce(m_wrongPassword->text());
        m_password->setFocus();
        selectTypedPassword();
        return;
    }
    m_shared.passwordGrant = m_record;
    if (!storeAsksForPassword(m_platform.settings, !m_stopAsking->isChecked())) {
        m_platform.messages.show(
            this,
            tr("The choice whether to ask for the password could not be saved in the settings. "
               "The password will be asked for again in a later session."),
            MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
    }
    accept();
}

namespace {
constexpr int kNewWidth = 5040;
constexpr int kNewRowHeight = 480;
constexpr int kNewLabelWidth = 2040;
constexpr int kNewBoxLeft = kMargin + kNewLabelWidth + kButtonGap;
constexpr int kNewBoxWidth = kNewWidth - kNewBoxLeft - kMargin;
constexpr int kNewMessageRowHeight = 405;

// A caption as its box's spoken name: without the accelerator mark ("&&" is a written "&")
// and without the colon at its end, nor the blank a language sets before that colon (French:
// a no-break space, or a narrow one).
QString spokenCaption(const QString& caption)
{
    QString name;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        name += caption.at(i);
    }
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
    setFont(designFont(kTextPoints));

    int y = kMargin;
    const auto row = [this, &y](const QString& caption, const QString& labelName,
                                const QString& boxName) {
        QLabel* label = makeLabel(this, labelName, caption,
                                  pxRect(kMargin, y + kLabelDrop, kNewLabelWidth, kLabelHeight));
        QLineEdit* box = passwordBox(boxName, this);
        box->setGeometry(pxRect(kNewBoxLeft, y, kNewBoxWidth, kBoxHeight));
        box->setAccessibleName(spokenCaption(caption));
        label->setBuddy(box);
        y += kNewRowHeight;
        return box;
    };
    // Asked every time: a password given earlier in the run, or the question switched off,
    // says nothing about who sits at the computer now.
    m_currentPassword =
        row(tr("C&urrent password:"), QStringLiteral("lblOldPword"), QStringLiteral("txtOldPword"));
    m_newPassword =
        row(tr("&New password:"), QStringLiteral("lblNewPword"), QStringLiteral("txtNewPword"));
    m_repeatedPassword =
        row(tr("&Type it again:"), QStringLiteral("lblAgain"), QStringLiteral("txtAgain"));

    m_problem = makeLabel(this, QStringLiteral("lblProblem"), QString(),
                          pxRect(kMargin, y, kNewWidth - 2 * kMargin, kMessageHeight));
    setTextColour(m_problem, kWrongColour);
    m_notice = new Announcer(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setGeometry(m_problem->geometry());
    y += kNewMessageRowHeight;

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(pxRect(kNewWidth - kMargin - 2 * kButtonWidth - kButtonGap, y, kButtonWidth,
                           kButtonHeight));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(pxRect(kNewWidth - kMargin - kButtonWidth, y, kButtonWidth, kButtonHeight));
    setFixedSize(pxSize(kNewWidth, y + kButtonHeight + kMargin));

    connect(ok, &QPushButton::clicked, this, &NewPasswordDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void NewPasswordDialog::complain(const QString& problem, QLineEdit* box)
{
    m_problem->setText(problem);
    m_notice->announce(problem);
    box->setFocus();
    box->selectAll();
}

void NewPasswordDialog::confirm()
{
    if (!passwordMatches(m_currentPassword->text(), passwordRecordInForce(m_platform.settings))) {
        complain(tr("The current password is not right."), m_currentPassword);
        return;
    }
    if (m_newPassword->text().isEmpty()) {
        complain(tr("Please type the new password."), m_newPassword);
        return;
    }
    if (!samePassword(m_repeatedPassword->text(), m_newPassword->text())) {
        complain(tr("The two new passwords differ; please type them again."), m_repeatedPassword);
        return;
    }
    QString record;
    if (!storeNewPassword(m_platform.settings, m_newPassword->text(), &record)) {
        m_platform.messages.show(this, tr("The new password could not be saved in the settings."),
                                 MessageBoxes::Icon::Warning, MessageBoxes::Buttons::Ok);
        reject();
        return;
    }
    m_shared.passwordGrant = record;
    m_platform.messages.show(this, tr("The password has been changed."),
                             MessageBoxes::Icon::Information, MessageBoxes::Buttons::Ok);
    accept();
}

} // namespace quizzle
