/*
 * Shows the teacher a modal table of the class and prints or exports it. load reads every pupil's
 * record from the platform's record store into m_pupils. It then derives one ClassRow per pupil
 * for today and the run's ranges, and fills the table from those rows. Print sends the text of the
 * rows, while Export CSV writes the full records instead; both buttons are disabled when there are
 * no rows.
 */
#include "windows/classdialog.h"

#include "core/random.h"
#include "core/runstate.h"
#include "platform/recordstore.h"
#include "windows/recordfiles.h"
#include "windows/twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quizzle {

namespace {

// The window's least size, and the widest the pupils' column grows, in twips.
constexpr int kWidth = 11400, kHeight = 5400;
constexpr int kPupilColumnMax = 3000;

} // namespace

// m_run is kept as a reference, so the RunState must outlive the dialog; the Platform is held by
// value.
ClassDialog::ClassDialog(const RunState& run, const Platform& platform, QWidget* owner)
    : QDialog(owner), m_run(run), m_platform(platform)
{
    setObjectName(QStringLiteral("frmClass"));
    setWindowTitle(tr("Class Progress"));
    setModal(true);
    setMinimumSize(px(kWidth), px(kHeight));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Facts fluent of the facts in range, per operation; "
                                  "attempts in the last 7 days; the last day practised."),
                               this);
    heading->setObjectName(QStringLiteral("lblClass"));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tblClass"));
    m_table->setAccessibleName(tr("Pupils"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrow keys move within it.
    m_table->setTabKeyNavigation(false);
    m_table->setFocusPolicy(Qt::StrongFocus);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table, 1);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    m_print = new QPushButton(tr("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_export = new QPushButton(tr("&Export CSV..."), this);
    m_export->setObjectName(QStringLiteral("cmdExport"));
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    // With autoDefault off, no button becomes the default when it takes focus.
    for (QPushButton* button : {m_print, m_export, m_close}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    layout->addLayout(commands);

    connect(m_print, &QPushButton::clicked, this, &ClassDialog::print);
    connect(m_export, &QPushButton::clicked, this, &ClassDialog::exportCsv);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Runs last, since it fills m_table and enables m_print and m_export.
    load();
}

QString ClassDialog::jobTitle()
{
    return tr("Quizzle Class Progress");
}

void ClassDialog::load()
{
    m_pupils.clear();
    RecordStore* store = m_platform.record;
    // With no store, or one that is not recording, m_pupils stays empty and the table has no rows.
    if (store && store->isRecording()) {
        const QList<Pupil> pupils = store->pupils();
        // Each pupil's record is read by id. A store pupil id of 0 is taken as having no record
        // for the computer's user.
        for (const Pupil& p : pupils)
            m_pupils.append({p.name, store->read(p.id)});
        // Until pupils are added, the record is the computer's user's.
        if (pupils.isEmpty() && store->pupil() != 0)
            m_pupils.append({tr("This computer's user"), store->read(store->pupil())});
    }
    const QDate today = m_platform.clock.today();
    // classRows is given today's date from the platform clock, so the table depends on the day the
    // dialog opens.
    m_rows = classRows(m_pupils, m_run.ranges, today);

    const QStringList header = classHeader();
    // clear drops items and header items alike, and the counts are then set afresh.
    m_table->clear();
    m_table->setColumnCount(int(header.size()));
    m_table->setRowCount(int(m_rows.size()));
    for (int c = 0; c < header.size(); ++c) {
        auto* heading = new QTableWidgetItem(header.at(c));
        heading->setData(Qt::AccessibleTextRole, header.at(c));
        m_table->setHorizontalHeaderItem(c, heading);
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        const QStringList cells = classCells(m_rows.at(r));
        for (int c = 0; c < cells.size(); ++c) {
            auto* cell = new QTableWidgetItem(cells.at(c));
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            cell->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // Screen readers get spokenClassCell's text for the cell, which may differ from the
            // text the cell shows.
            cell->setData(Qt::AccessibleTextRole, spokenClassCell(m_rows.at(r), c));
            if (c == 0)
                cell->setToolTip(cells.at(c));
            m_table->setItem(r, c, cell);
        }
    }
    // Every figure in sight: a long name is cut short in the table (its tool tip is whole).
    m_table->resizeColumnsToContents();
    // Capping after resizeColumnsToContents leaves the other columns at their fitted widths.
    if (m_table->columnWidth(0) > px(kPupilColumnMax))
        m_table->setColumnWidth(0, px(kPupilColumnMax));
    // The last column takes any width left over.
    m_table->horizontalHeader()->setStretchLastSection(true);
    if (!m_rows.isEmpty())
        m_table->setCurrentCell(0, 0);
    m_print->setEnabled(!m_rows.isEmpty());
    m_export->setEnabled(!m_rows.isEmpty());
}

void ClassDialog::print()
{
    // The four texts are the job title, the offer to save a PDF when no default printer is set,
    // and the print and PDF failure messages.
    RecordFiles::printText(
        m_platform, this,
        {jobTitle(),
         tr("No default printer is set up on this computer. Do you want to save the class "
            "progress as a PDF file instead?"),
         tr("The class progress could not be printed."),
         tr("The class progress could not be saved as a PDF file.")},
        classText(m_rows, m_platform.clock.today()));
}

void ClassDialog::exportCsv()
{
    // The file name is the translated stem plus ".csv"; the data are the full records, not the
    // table's rows.
    RecordFiles::exportCsv(m_platform, this, tr("quizzle-class") + QStringLiteral(".csv"),
                           classCsvDocument(m_pupils));
}

} // namespace quizzle
