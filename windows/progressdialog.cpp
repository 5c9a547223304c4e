/*
 * Shows the progress window for the current record, with one tab per operation. Each tab has a
 * summary, a fact table, a table of days and, when the plugin loads, a chart. build creates the
 * widgets once; load copies the recorder's record into m_record and refills every page and
 * control. Each action that changes the store (pupils, threshold, forgetting) rereads the recorder
 * and calls load again. The threshold, adaptation, forgetting and the class view all pass the
 * teacher's password gate first.
 */
#include "windows/progressdialog.h"

#include "core/printer.h"
#include "core/random.h"
#include "core/runstate.h"
#include "platform/messageboxes.h"
#include "platform/recordstore.h"
#include "windows/classdialog.h"
#include "windows/practicerecorder.h"
#include "windows/practicesheetgate.h"
#include "windows/progresschart.h"
#include "windows/pupilsdialog.h"
#include "windows/recordfiles.h"
#include "windows/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace quizzle {

namespace {

// The window's least size, and a grid cell's side, in twips.
constexpr int kWidth = 11400, kHeight = 8400;
// Also used as the spacing between the threshold box and the adapts check.
constexpr int kCellSide = 420;

// Builds object names such as indexed("tblFacts", 2) → "tblFacts_2".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// Cells are selectable but not editable. The spoken text becomes both the accessible text and the
// tool tip, and is set only when it is non-empty.
QTableWidgetItem* item(const QString& text, const QString& spoken = QString())
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    cell->setTextAlignment(Qt::AlignCenter);
    if (!spoken.isEmpty()) {
        cell->setData(Qt::AccessibleTextRole, spoken);
        cell->setToolTip(spoken);
    }
    return cell;
}

// Read-only tables with one selected cell at a time.
QTableWidget* makeTable(QWidget* parent, const QString& name, const QString& spokenName)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(spokenName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrow keys move within it.
    table->setTabKeyNavigation(false);
    // Takes focus from both Tab and a click, so the arrow keys can then move within the table.
    table->setFocusPolicy(Qt::StrongFocus);
    return table;
}

} // namespace

ProgressDialog::ProgressDialog(RunState& run, const Platform& platform, PracticeRecorder& recorder,
                               QWidget* owner)
    : QDialog(owner), m_run(run), m_platform(platform), m_recorder(recorder)
{
    setObjectName(QStringLiteral("frmProgress"));
    //: The title of the progress window while a pupil practises: %1 is the pupil's name.
    setWindowTitle(m_run.pupil.id != 0 ? tr("Fact Progress — %1").arg(m_run.pupil.name)
                                       : tr("Fact Progress"));
    setModal(true);
    // Runs before build and load, which read the recorder's store and record.
    m_recorder.openNow();
    build();
    load();
}

QString ProgressDialog::jobTitle()
{
    return tr("Quizzle Fact Progress");
}

void ProgressDialog::build()
{
    setMinimumSize(px(kWidth), px(kHeight));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabOperations"));
    m_tabs->setAccessibleName(tr("Operations"));
    m_tabs->tabBar()->setAccessibleName(tr("Operations"));
    layout->addWidget(m_tabs, 1);
    // Tab i is built for operation i from indexOf, so m_pages[i] and the tab at index i always
    // belong together.
    for (const Operation op : kOperations) {
        const int i = indexOf(op);
        auto* pageWidget = new QWidget(m_tabs);
        pageWidget->setObjectName(indexed("pageOperation", i));
        auto* pageLayout = new QVBoxLayout(pageWidget);
        Page& page = m_pages[i];
        page.summary = new QLabel(pageWidget);
        page.summary->setObjectName(indexed("lblSummary", i));
        page.summary->setWordWrap(true);
        pageLayout->addWidget(page.summary);
        auto* row = new QHBoxLayout;
        page.facts = makeTable(pageWidget, indexed("tblFacts", i), tr("Facts"));
        row->addWidget(page.facts, 1);
        auto* side = new QVBoxLayout;
        page.days = makeTable(pageWidget, indexed("tblDays", i), tr("Progress over days"));
        side->addWidget(page.days, 1);
        // An empty layout that fillDays fills with the chart, if there is one.
        page.chartSlot = new QVBoxLayout;
        side->addLayout(page.chartSlot, 1);
        row->addLayout(side, 1);
        pageLayout->addLayout(row, 1);
        m_tabs->addTab(pageWidget, operationName(op));
    }

    m_recordLabel = new QLabel(this);
    m_recordLabel->setObjectName(QStringLiteral("lblRecord"));
    m_recordLabel->setWordWrap(true);
    m_recordLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The pupils, beside where their record is kept: the row of commands below is full.
    auto* recordRow = new QHBoxLayout;
    recordRow->addWidget(m_recordLabel, 1);
    auto* pupils = new QPushButton(tr("P&upils..."), this);
    pupils->setObjectName(QStringLiteral("cmdPupils"));
    // No button of the window becomes the default, so Enter presses none of them.
    pupils->setAutoDefault(false);
    recordRow->addWidget(pupils);
    connect(pupils, &QPushButton::clicked, this, &ProgressDialog::openPupils);
    // The class view's button beside them.
    m_class = new QPushButton(tr("C&lass..."), this);
    m_class->setObjectName(QStringLiteral("cmdClass"));
    m_class->setToolTip(tr("Every pupil's progress side by side"));
    m_class->setAutoDefault(false);
    recordRow->addWidget(m_class);
    layout->addLayout(recordRow);

    auto* commands = new QHBoxLayout;
    auto* thresholdLabel = new QLabel(tr("&Fast within:"), this);
    thresholdLabel->setObjectName(QStringLiteral("lblThreshold"));
    m_threshold = new QComboBox(this);
    m_threshold->setObjectName(QStringLiteral("cboThreshold"));
    thresholdLabel->setBuddy(m_threshold);
    m_threshold->setToolTip(tr("A right first answer within this time counts as fast"));
    // Each entry carries its threshold in milliseconds; load and changeThreshold find entries by
    // that value.
    for (const Threshold& t : Threshold::choices())
        m_threshold->addItem(t.text(), t.ms());
    // The teacher's settings for the pupil on a row of their own, above the commands.
    auto* settings = new QHBoxLayout;
    settings->addWidget(thresholdLabel);
    settings->addWidget(m_threshold);
    settings->addSpacing(px(kCellSide));
    m_adapts = new QCheckBox(tr("Practice &adapts to the pupil"), this);
    m_adapts->setObjectName(QStringLiteral("chkAdapts"));
    m_adapts->setToolTip(tr("Missed facts come back soon and again the next time; new facts "
                            "come a few at a time"));
    settings->addWidget(m_adapts);
    settings->addStretch(1);
    layout->addLayout(settings);
    commands->addStretch(1);
    m_print = new QPushButton(tr("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_export = new QPushButton(tr("&Export CSV..."), this);
    m_export->setObjectName(QStringLiteral("cmdExport"));
    m_forget = new QPushButton(tr("Forget the &record..."), this);
    m_forget->setObjectName(QStringLiteral("cmdForget"));
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {m_print, m_export, m_forget, m_close}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    layout->addLayout(commands);

    // activated fires only on a user's choice, so the setCurrentIndex calls in load and
    // changeThreshold do not lead back into changeThreshold.
    connect(m_threshold, &QComboBox::activated, this, &ProgressDialog::changeThreshold);
    // clicked, not toggled, so setChecked in load and in changeAdapts's undo do not start another
    // change.
    connect(m_adapts, &QCheckBox::clicked, this, &ProgressDialog::changeAdapts);
    connect(m_print, &QPushButton::clicked, this, &ProgressDialog::print);
    connect(m_export, &QPushButton::clicked, this, &ProgressDialog::exportCsv);
    connect(m_forget, &QPushButton::clicked, this, &ProgressDialog::forget);
    connect(m_class, &QPushButton::clicked, this, &ProgressDialog::showClass);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

void ProgressDialog::load()
{
    RecordStore* store = m_recorder.store();
    m_record = m_recorder.record();
    // Selects the entry whose data equals the record's threshold in milliseconds.
    m_threshold->setCurrentIndex(m_threshold->findData(m_record.threshold().ms()));
    for (const Operation op : kOperations)
        fillPage(op);
    showRecordState();
    // Controls that change the store are usable only while it is recording; forgetting also needs
    // at least one attempt.
    const bool recording = store && store->isRecording();
    m_threshold->setEnabled(recording);
    m_adapts->setChecked(m_recorder.adapts());
    m_adapts->setEnabled(recording);
    m_forget->setEnabled(recording && m_record.attemptCount() > 0);
    m_class->setEnabled(recording);
    // The operation of the drill on show, otherwise the first with attempts.
    for (const Operation op : kOperations) {
        if (m_record.attemptsInWeek(op, m_platform.clock.today()) > 0 ||
            !m_record.seenFacts(op).isEmpty()) {
            m_tabs->setCurrentIndex(indexOf(op));
            break;
        }
    }
}

void ProgressDialog::showRecordState()
{
    RecordStore* store = m_recorder.store();
    QString text = m_recorder.problemText();
    // The recorder's problem text comes first; without one, the file's path is shown while
    // recording. A store that exists but is not recording, with no problem text, leaves the label
    // empty.
    if (text.isEmpty() && store && store->isRecording())
        //: %1 is the path of the record file
        text = tr("The record is kept on this computer only, in %1")
                   .arg(QDir::toNativeSeparators(store->filePath()));
    else if (!store)
        text = tr("Practice is not recorded.");
    m_recordLabel->setText(text);
}

void ProgressDialog::fillPage(Operation op)
{
    Page& page = m_pages[indexOf(op)];
    const FactSpace space(op, m_run.ranges[op]);
    page.summary->setText(summaryText(m_record, space, m_platform.clock.today()));
    // A grid only when the fact space fits one and holds facts; otherwise the list of facts seen.
    if (space.fitsGrid() && space.factCount() > 0)
        fillGrid(page, space);
    else
        fillList(page, op);
    fillDays(page, op);
}

void ProgressDialog::fillGrid(Page& page, const FactSpace& space)
{
    QTableWidget* table = page.facts;
    table->clear();
    // Rows are first numbers and columns second numbers; the cell at row r and column c is the
    // fact {op, firsts[r], seconds[c]}.
    table->setRowCount(int(space.firsts().size()));
    table->setColumnCount(int(space.seconds().size()));
    QStringList rows, columns;
    for (int first : space.firsts())
        rows << QString::number(first);
    for (int second : space.seconds())
        columns << QString::number(second);
    table->setVerticalHeaderLabels(rows);
    table->setHorizontalHeaderLabels(columns);
    const Operation op = space.operation();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            const int first = space.firsts().at(r), second = space.seconds().at(c);
            // Pairs outside the fact space get an empty cell with no flags, so it cannot be
            // selected or reached.
            if (!space.contains(first, second)) {
                auto* none = item(QString());
                none->setFlags(Qt::NoItemFlags);
                table->setItem(r, c, none);
                continue;
            }
            const FactSummary s = m_record.summary({op, first, second});
            table->setItem(r, c, item(stateMark(s.state), spokenSummary(s)));
        }
    }
    // Fixed columns of kCellSide, so every cell of the grid is square.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultSectionSize(px(kCellSide));
    table->verticalHeader()->setDefaultSectionSize(px(kCellSide));
    table->setCurrentCell(0, 0);
}

void ProgressDialog::fillList(Page& page, Operation op)
{
    QTableWidget* table = page.facts;
    table->clear();
    const QList<FactSummary> seen = m_record.seenFacts(op);
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({tr("Fact"), tr("State"), tr("Right"), tr("Seconds")});
    // The list has no row numbers; the fact column names each row.
    table->verticalHeader()->hide();
    table->setRowCount(int(seen.size()));
    for (int r = 0; r < seen.size(); ++r) {
        const FactSummary& s = seen.at(r);
        const QString spoken = spokenSummary(s);
        table->setItem(
            r, 0,
            item(QString::number(leftOf(s.fact)) + logSign(op) + QString::number(rightOf(s.fact)),
                 spoken));
        table->setItem(r, 1, item(stateMark(s.state) + u' ' + stateName(s.state), spoken));
        table->setItem(r, 2, item(tr("%1 of %2").arg(s.right).arg(s.attempts), spoken));
        // The median time in seconds to one decimal in the user's locale, e.g. 2340 ms → "2.3";
        // empty when there is no median.
        table->setItem(
            r, 3,
            item(s.medianMs ? QLocale().toString(*s.medianMs / 1000.0, 'f', 1) : QString(),
                 spoken));
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    if (!seen.isEmpty())
        table->setCurrentCell(0, 0);
}

void ProgressDialog::fillDays(Page& page, Operation op)
{
    QTableWidget* table = page.days;
    const QList<DayProgress> days = m_record.progress(op);
    table->clear();
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Day"), tr("Facts fluent"), tr("Attempts")});
    table->verticalHeader()->hide();
    table->setRowCount(int(days.size()));
    for (int r = 0; r < days.size(); ++r) {
        const DayProgress& d = days.at(r);
        table->setItem(r, 0, item(QLocale().toString(d.day, QLocale::ShortFormat)));
        table->setItem(r, 1, item(QString::number(d.fluentFacts)));
        table->setItem(r, 2, item(QString::number(d.attempts)));
    }
    // Each heading whole: "Facts fluent" is long in some languages.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // The days come oldest first, so the last row, the latest day, becomes current.
    if (!days.isEmpty())
        table->setCurrentCell(int(days.size()) - 1, 0);

    // The same figures drawn, when the chart plugin is there; the table does without.
    while (QLayoutItem* old = page.chartSlot->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    if (ProgressChartFactory* charts = progressChartFactory()) {
        // Parented to the page widget; a nullptr chart leaves the slot empty.
        if (QWidget* chart = charts->createChart(days, table->parentWidget())) {
            chart->setObjectName(indexed("chartProgress", indexOf(op)));
            page.chartSlot->addWidget(chart);
        }
    }
}

bool ProgressDialog::teacherAllowed()
{
    // The password gate, owned by this window.
    return passTeacherGate(m_run, m_platform, this);
}

void ProgressDialog::openPupils()
{
    openPupilsWindow(m_run, m_platform, m_recorder, this);
    // The pupil whose record is shown may be gone.
    m_recorder.reread();
    load();
}

void ProgressDialog::changeThreshold(int index)
{
    const std::optional<Threshold> chosen = Threshold::fromMs(m_threshold->itemData(index).toInt());
    RecordStore* store = m_recorder.store();
    // Nothing happens for an unknown entry, a missing store or the threshold already in force.
    if (!chosen || !store || *chosen == m_record.threshold())
        return;
    if (!teacherAllowed() || !store->setThreshold(*chosen)) {
        // When the gate refuses or the store cannot save, the box goes back to the record's
        // threshold.
        m_threshold->setCurrentIndex(m_threshold->findData(m_record.threshold().ms()));
        return;
    }
    m_recorder.reread();
    load();
}

void ProgressDialog::changeAdapts(bool on)
{
    // The box is reset to the recorder's value when the gate refuses or the setting cannot be
    // stored; choosing the current value does nothing.
    if (on != m_recorder.adapts() && (!teacherAllowed() || !m_recorder.setAdapts(on)))
        m_adapts->setChecked(m_recorder.adapts());
}

void ProgressDialog::forget()
{
    RecordStore* store = m_recorder.store();
    if (!store || !teacherAllowed())
        return;
    // The record is one file for every pupil: forgetting it takes all of them.
    const bool pupilsListed = !store->pupils().isEmpty();
    const QString question =
        pupilsListed
            //: %1 is the number of attempts of all pupils together
            ? tr("Forget the record of every pupil? Attempts it holds: %1. They are deleted "
                 "from this computer, with the list of pupils and any damaged copies kept aside.")
                  .arg(store->attemptCountAll())
            //: %1 is the number of attempts the record holds
            : tr("Forget the record? Attempts it holds: %1. They are deleted "
                 "from this computer, with any damaged copies kept aside.")
                  .arg(store->attemptCount());
    if (m_platform.messages.show(this, question, MessageBoxes::Icon::Question,
                                 MessageBoxes::Buttons::YesNo,
                                 tr("Forget the record")) != MessageBoxes::Answer::Yes)
        return;
    // After forgetting, the emptied record is reread and every page shown again.
    store->forget();
    m_recorder.reread();
    load();
}

void ProgressDialog::exportCsv()
{
    QList<FactSummary> facts;
    // Seen facts of every operation, in kOperations order, go into one document.
    for (const Operation op : kOperations)
        facts += m_record.seenFacts(op);
    RecordFiles::exportCsv(m_platform, this, tr("quizzle-facts") + QStringLiteral(".csv"),
                           csvDocument(facts));
}

void ProgressDialog::print()
{
    // The four texts are the job's title, the question asked when there is no printer, and the
    // messages for a failed print and for a failed PDF.
    RecordFiles::printText(
        m_platform, this,
        {jobTitle(),
         tr("No default printer is set up on this computer. Do you want to save the fact "
            "progress as a PDF file instead?"),
         tr("The fact progress could not be printed."),
         tr("The fact progress could not be saved as a PDF file.")},
        progressText(m_record, m_run.ranges, m_platform.clock.today(), m_run.pupil.name));
}

void ProgressDialog::showClass()
{
    // The class view also passes the password gate before it opens.
    if (!teacherAllowed())
        return;
    ClassDialog window(m_run, m_platform, this);
    window.exec();
}

} // namespace quizzle
