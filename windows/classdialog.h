#pragma once

#include "core/classrecord.h"
#include "platform/services.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace quizzle {

struct RunState;

// The class at a glance, for the teacher: one row per pupil (the computer's user alone
// until pupils are added) with the facts fluent of the facts in range for each operation,
// the attempts of the last 7 days and the last day practised. Prints that table and exports
// every pupil's facts as CSV. Reads every pupil's record when it opens; modal.
class ClassDialog : public QDialog
{
    Q_OBJECT
public:
    ClassDialog(const RunState& run, const Platform& platform, QWidget* owner);

    static QString jobTitle();
    const QList<ClassRow>& rows() const { return m_rows; }

private:
    void load();
    void print();
    void exportCsv();

    const RunState& m_run;
    Platform m_platform;
    QList<PupilRecord> m_pupils;
    QList<ClassRow> m_rows;

    QTableWidget* m_table = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace quizzle
