#pragma once

#include "core/factrecord.h"
#include "platform/services.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace quizzle {

struct RunState;
class PracticeRecorder;

// The lasting record, per operation: a grid of the facts in the range with a mark for
// each fact's state (or, for a range too wide for a grid, the facts seen, weakest first),
// a summary, and the progress over days as a table and a chart. The teacher sets the
// fluency threshold and whether practice adapts to the pupil here, prints, exports CSV, or
// forgets the record. Modal over the main
// window; reads the record afresh each time it is shown.
class ProgressDialog : public QDialog
{
    Q_OBJECT
public:
    ProgressDialog(RunState& run, const Platform& platform, PracticeRecorder& recorder,
                   QWidget* owner);

    static QString jobTitle();

private:
    struct Page
    {
        QLabel* summary = nullptr;
        QTableWidget* facts = nullptr;
        QTableWidget* days = nullptr;
        QVBoxLayout* chartSlot = nullptr;
    };

    void build();
    void load();
    void fillPage(Operation op);
    void fillGrid(Page& page, const FactSpace& space);
    void fillList(Page& page, Operation op);
    void fillDays(Page& page, Operation op);
    void showRecordState();

    bool teacherAllowed();
    void changeThreshold(int index);
    void changeAdapts(bool on);
    void forget();
    void openPupils();
    void exportCsv();
    void print();
    void showClass();

    RunState& m_run;
    Platform m_platform;
    PracticeRecorder& m_recorder;
    FactRecord m_record;

    QTabWidget* m_tabs = nullptr;
    std::array<Page, kOperationCount> m_pages;
    QLabel* m_recordLabel = nullptr;
    QComboBox* m_threshold = nullptr;
    QCheckBox* m_adapts = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_forget = nullptr;
    QPushButton* m_class = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace quizzle
