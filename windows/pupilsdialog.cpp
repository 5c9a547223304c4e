/*
 * Lets a teacher add, rename and remove pupils kept in the record store that the recorder holds.
 * The constructor builds the list, the name field and the buttons, and disables editing with a
 * shown reason when no store is recording. Each change first passes acceptableName, which cleans
 * the typed name and checks it against the stored pupils. It then writes to the store and refills
 * the list from it. Errors appear under the field and are also announced for screen readers
 * through the Announcer, and openPupilsWindow shows the window modally only after the teacher gate
 * passes.
 */
#include "windows/pupilsdialog.h"

#include "core/pupils.h"
#include "platform/messageboxes.h"
#include "platform/recordstore.h"
#include "windows/design.h"
#include "windows/practicerecorder.h"
#include "windows/practicesheetgate.h"
#include "windows/twips.h"
#include "windows/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quizzle {

namespace {

// The window's least size, in twips.
constexpr int kWidth = 6600, kHeight = 5400;
// Room for a pasted text; the name's own limit is checked in characters as seen.
constexpr int kNameFieldMax = 400;

} // namespace

PupilsDialog::PupilsDialog(const Platform& platform, PracticeRecorder& recorder, QWidget* owner)
    : QDialog(owner), m_platform(platform), m_recorder(recorder)
{
    setObjectName(QStringLiteral("frmPupils"));
    setWindowTitle(tr("Pupils"));
    setModal(true);
    setMinimumSize(px(kWidth), px(kHeight));
    // Called before fill and the recording check below, both of which reach the store through
    // m_recorder.store().
    m_recorder.openNow();

    auto* layout = new QVBoxLayout(this);
    auto* listLabel = new QLabel(tr("&Pupils:"), this);
    listLabel->setObjectName(QStringLiteral("lblPupils"));
    layout->addWidget(listLabel);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstNames"));
    m_list->setAccessibleName(tr("Pupils"));
    listLabel->setBuddy(m_list);
    layout->addWidget(m_list, 1);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setMaxLength(kNameFieldMax);
    nameLabel->setBuddy(m_name);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("lblError"));
    m_error->setWordWrap(true);
    setTextColour(m_error, kWrongColour);
    layout->addWidget(m_error);

    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("&Add"), this);
    m_add->setObjectName(QStringLiteral("cmdAdd"));
    m_rename = new QPushButton(tr("&Rename"), this);
    m_rename->setObjectName(QStringLiteral("cmdRename"));
    m_remove = new QPushButton(tr("Re&move..."), this);
    m_remove->setObjectName(QStringLiteral("cmdRemove"));
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* button : {m_add, m_rename, m_remove})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    for (QPushButton* button : {m_add, m_rename, m_remove, m_close})
        button->setAutoDefault(false);
    // Enter in the name field adds the name typed.
    m_add->setDefault(true);
    layout->addLayout(buttons);

    m_notice = new Announcer(this);
    m_notice->setObjectName(QStringLiteral("notice"));

    connect(m_add, &QPushButton::clicked, this, &PupilsDialog::add);
    connect(m_rename, &QPushButton::clicked, this, &PupilsDialog::rename);
    connect(m_remove, &QPushButton::clicked, this, &PupilsDialog::remove);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, this, &PupilsDialog::showSelected);
    connect(m_name, &QLineEdit::textEdited, this, &PupilsDialog::clearError);

    // No pupil has id 0, so no row is picked here and Rename and Remove start disabled.
    fill(0);
    RecordStore* store = m_recorder.store();
    // Without a recording store every edit control is disabled, while Close stays enabled so the
    // window can still be left; the reason is both shown and announced.
    if (!store || !store->isRecording()) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{m_list, m_name, m_add, m_rename, m_remove})
            control->setEnabled(false);
        showError(tr("Pupils cannot be kept, as practice is not recorded on this computer."));
    }
    m_name->setFocus();
}

void PupilsDialog::fill(qint64 select)
{
    RecordStore* store = m_recorder.store();
    const QList<Pupil> pupils = store ? store->pupils() : QList<Pupil>();
    // Blocked so that clearing and refilling don't fire currentRowChanged into showSelected, which
    // would overwrite the name field and clear the error; the two buttons are set by hand below
    // instead.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    int row = -1;
    for (const Pupil& pupil : pupils) {
        auto* entry = new QListWidgetItem(pupil.name, m_list);
        entry->setData(Qt::UserRole, pupil.id);
        // For example, select 7 with pupils whose ids are 3, 7 and 9 picks row 1; an id that isn't
        // listed leaves row -1, so nothing is picked.
        if (pupil.id == select)
            row = m_list->count() - 1;
    }
    m_list->setCurrentRow(row);
    const bool chosen = row >= 0;
    m_rename->setEnabled(chosen);
    m_remove->setEnabled(chosen);
}

void PupilsDialog::showSelected()
{
    const bool chosen = m_list->currentRow() >= 0;
    m_rename->setEnabled(chosen);
    m_remove->setEnabled(chosen);
    // Copies the picked name into the field so that Rename starts from it; when nothing is picked,
    // whatever was typed stays.
    if (chosen)
        m_name->setText(m_list->currentItem()->text());
    clearError();
}

qint64 PupilsDialog::selectedId() const
{
    const QListWidgetItem* entry = m_list->currentItem();
    // 0 stands for no pupil picked, which rename and remove take as nothing to do.
    return entry ? entry->data(Qt::UserRole).toLongLong() : 0;
}

void PupilsDialog::showError(const QString& text)
{
    m_error->setText(text);
    m_notice->announce(text);
}

void PupilsDialog::clearError()
{
    m_error->clear();
}

// renaming is the id of the pupil being renamed, or 0 when adding, and is handed to checkPupilName
// with the stored pupils; callers check for a store first, as store() is used here unchecked.
std::optional<QString> PupilsDialog::acceptableName(qint64 renaming)
{
    const QString name = cleanPupilName(m_name->text());
    switch (checkPupilName(name, m_recorder.store()->pupils(), renaming)) {
    case NameProblem::None:
        return name;
    case NameProblem::Empty:
        showError(tr("Type the pupil's name first."));
        break;
    case NameProblem::TooLong:
        //: %1 is the most characters a name may have (40)
        showError(tr("A name may have at most %1 characters.").arg(kPupilNameMax));
        break;
    case NameProblem::Taken:
        //: %1 is the name typed
        showError(tr("There is already a pupil called %1.").arg(name));
        break;
    }
    // On any problem the field gets the focus with its text selected, so the next keys typed
    // replace it.
    m_name->setFocus();
    m_name->selectAll();
    return std::nullopt;
}

void PupilsDialog::add()
{
    RecordStore* store = m_recorder.store();
    if (!store || !store->isRecording())
        return;
    const std::optional<QString> name = acceptableName(0);
    if (!name)
        return;
    bool takeRecord = false;
    // Only the first pupil added is offered the attempts kept so far; with no attempts, or a No
    // answer, takeRecord stays false and the pupil begins empty.
    if (store->pupils().isEmpty()) {
        // Until now the record was the computer's user's; it may be this pupil's.
        const int kept = store->attemptCount();
        if (kept > 0)
            takeRecord =
                m_platform.messages.show(
                    this,
                    //: %1 is the number of attempts, %2 the new pupil's name
                    tr("The record kept so far holds %1 attempts. Should it become the record of "
                       "%2?\n\nIf not, %2 begins with an empty record, and the record so far is "
                       "kept apart.")
                        .arg(QString::number(kept), *name),
                    MessageBoxes::Icon::Question, MessageBoxes::Buttons::YesNo,
                    tr("First pupil")) == MessageBoxes::Answer::Yes;
    }
    // An id of 0 means the store could not write the pupil, and the list and the field are left as
    // they were.
    const qint64 id = store->addPupil(*name, takeRecord);
    if (id == 0) {
        showError(tr("The pupil could not be kept: the record cannot be written."));
        return;
    }
    clearError();
    // Add and remove tell the recorder to reread, while rename does not.
    m_recorder.reread();
    // Ready for the next name: a class is often typed in one go.
    fill(0);
    m_name->clear();
    m_name->setFocus();
    //: Told to screen readers: %1 is the name added
    m_notice->announce(tr("%1 added.").arg(*name));
}

void PupilsDialog::rename()
{
    RecordStore* store = m_recorder.store();
    const qint64 id = selectedId();
    if (!store || id == 0)
        return;
    const std::optional<QString> name = acceptableName(id);
    if (!name)
        return;
    if (!store->renamePupil(id, *name)) {
        showError(tr("The pupil could not be kept: the record cannot be written."));
        return;
    }
    clearError();
    // Refills the list with the renamed pupil still picked, so Rename and Remove stay enabled for
    // it.
    fill(id);
    //: Told to screen readers: %1 is the pupil's new name
    m_notice->announce(tr("Renamed to %1.").arg(*name));
}

void PupilsDialog::remove()
{
    RecordStore* store = m_recorder.store();
    const qint64 id = selectedId();
    if (!store || id == 0)
        return;
    // The name is read before removal, since fill below clears the list and the announcement at
    // the end still needs it.
    const QString name = m_list->currentItem()->text();
    // The question shows how many attempts go with the pupil; any answer but Yes leaves the store
    // and the list as they are.
    if (m_platform.messages.show(
            this,
            //: %1 is the pupil's name, %2 the number of attempts deleted with them
            tr("Remove %1 from the pupils? Attempts that go with them: %2.")
                .arg(name, QString::number(store->attemptCount(id))),
            MessageBoxes::Icon::Question, MessageBoxes::Buttons::YesNo,
            tr("Remove a pupil")) != MessageBoxes::Answer::Yes)
        return;
    if (!store->removePupil(id)) {
        showError(tr("The pupil could not be removed: the record cannot be written."));
        return;
    }
    clearError();
    m_recorder.reread();
    fill(0);
    m_name->clear();
    m_list->setFocus();
    //: Told to screen readers: %1 is the name removed
    m_notice->announce(tr("%1 removed.").arg(name));
}

void openPupilsWindow(RunState& run, const Platform& platform, PracticeRecorder& recorder,
                      QWidget* owner)
{
    // When the teacher gate isn't passed the window isn't built at all.
    if (!passTeacherGate(run, platform, owner))
        return;
    // Built on the stack and run modally, so the window is gone once exec returns.
    PupilsDialog window(platform, recorder, owner);
    window.exec();
}

} // namespace quizzle
