#pragma once

#include "platform/services.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quizzle {

struct RunState;
class PracticeRecorder;
class Announcer;

// The teacher's list of pupils: adds, renames and removes them in the record's store.
// A name's fault is shown in the window and told to a screen reader; removing asks first
// and says how many attempts go; the first pupil added may take the record kept so far.
// What the run does about a change (a new pupil to choose, the one practising renamed or
// gone) is the main window's business once this window closes.
class PupilsDialog : public QDialog
{
    Q_OBJECT
public:
    PupilsDialog(const Platform& platform, PracticeRecorder& recorder, QWidget* owner);

private:
    void fill(qint64 select);
    void showSelected();
    void add();
    void rename();
    void remove();
    void showError(const QString& text);
    void clearError();
    qint64 selectedId() const;
    // The name typed, if it may be given to a pupil (renaming: that pupil's id).
    std::optional<QString> acceptableName(qint64 renaming);

    Platform m_platform;
    PracticeRecorder& m_recorder;

    QListWidget* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_close = nullptr;
    Announcer* m_notice = nullptr;
};

// The Pupils window over owner, behind the teacher's password when it is asked.
void openPupilsWindow(RunState& run, const Platform& platform, PracticeRecorder& recorder,
                      QWidget* owner);

} // namespace quizzle
