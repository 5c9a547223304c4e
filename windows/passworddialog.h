#pragma once

#include "platform/services.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quizzle {

struct RunState;
class Announcer;

// "Password required to proceed": asks for the practice-sheet password. The right
// password, in any case, is accepted as it is typed; OK then remembers it for the run and
// stores whether to ask again. Cancel stores nothing.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    enum class State { Asking, Rejected, Accepted };

    PasswordDialog(RunState& shared, const Platform& platform, QWidget* owner);
    State state() const { return m_state; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkTypedPassword();
    void selectTypedPassword();
    void confirm();

    RunState& m_shared;
    Platform m_platform;
    QString m_record;
    State m_state = State::Asking;
    QLabel* m_explanation;
    QLineEdit* m_password;
    QLabel* m_wrongPassword;
    QCheckBox* m_stopAsking;
    Announcer* m_notice;
};

// Sets a new practice-sheet password: the current one first, then the new one twice.
// Stored only as a salted hash.
class NewPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    NewPasswordDialog(RunState& shared, const Platform& platform, QWidget* owner);

private:
    void confirm();
    void complain(const QString& problem, QLineEdit* box);

    RunState& m_shared;
    Platform m_platform;
    QLineEdit* m_currentPassword;
    QLineEdit* m_newPassword;
    QLineEdit* m_repeatedPassword;
    QLabel* m_problem;
    Announcer* m_notice;
};

} // namespace quizzle
