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
    void cancel();

    RunState& m_shared;
    Platform m_platform;
    QString m_record;
    State m_state = State::Asking;
    QLabel* m_label2;
    QLineEdit* m_txtPword;
    QLabel* m_lblYikes;
    QCheckBox* m_chkNoPass;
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
    QLineEdit* m_txtOldPword;
    QLineEdit* m_txtNewPword;
    QLineEdit* m_txtAgain;
    QLabel* m_lblProblem;
    Announcer* m_notice;
};

} // namespace quizzle
