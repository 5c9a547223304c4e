#include "windows/pupilchooser.h"

#include "platform/fonts.h"
#include "windows/design.h"
#include "windows/twips.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quizzle {

namespace {

// The window's size when the names are short, in twips; longer ones widen it.
constexpr int kWidth = 5400, kHeight = 5400;

} // namespace

PupilChooser::PupilChooser(const QList<Pupil>& pupils, qint64 current, When when, QWidget* owner)
    : QDialog(owner), m_order(chooserOrder(pupils))
{
    setObjectName(QStringLiteral("frmWho"));
    setWindowTitle(tr("Who is practising?"));
    setModal(true);
    resize(px(kWidth), px(kHeight));

    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(tr("&Who is practising?"), this);
    question->setObjectName(QStringLiteral("lblWho"));
    question->setFont(designFont(kHeadingPoints, true));
    layout->addWidget(question);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPupils"));
    m_list->setAccessibleName(tr("Who is practising?"));
    question->setBuddy(m_list);
    for (int i = 0; i < m_order.size(); ++i) {
        auto* entry = new QListWidgetItem(
            //: An entry of "Who is practising?": %1 is its number, %2 the pupil's name.
            tr("%1.  %2").arg(QString::number(i + 1), m_order.at(i).name), m_list);
        entry->setData(Qt::UserRole, m_order.at(i).id);
    }
    // Every name whole, up to the longest a name may be.
    int widest = 0;
    for (int i = 0; i < m_list->count(); ++i)
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()));
    m_list->setMinimumWidth(widest + 2 * m_list->frameWidth() +
                            m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + px(240));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_list, 1);

    auto* hint = new QLabel(
        tr("Type the number or the first letters of your name, or use the arrow keys, then "
           "press Enter."),
        this);
    hint->setObjectName(QStringLiteral("lblWhoHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_choose = new QPushButton(tr("&Practise"), this);
    m_choose->setObjectName(QStringLiteral("cmdChoose"));
    m_choose->setDefault(true);
    auto* leave = new QPushButton(when == When::AtStart ? tr("&End Quizzle") : tr("&Cancel"), this);
    leave->setObjectName(QStringLiteral("cmdLeave"));
    leave->setAutoDefault(false);
    buttons->addWidget(m_choose);
    buttons->addWidget(leave);
    layout->addLayout(buttons);

    connect(m_choose, &QPushButton::clicked, this, &QDialog::accept);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_choose->setEnabled(row >= 0); });

    int start = 0;
    for (int i = 0; i < m_order.size(); ++i) {
        if (m_order.at(i).id == current)
            start = i;
    }
    m_list->setCurrentRow(m_order.isEmpty() ? -1 : start);
    m_choose->setEnabled(m_list->currentRow() >= 0);
    m_list->installEventFilter(this);
    m_list->setFocus();
}

std::optional<Pupil> PupilChooser::chosen() const
{
    const int row = m_list->currentRow();
    if (result() != QDialog::Accepted || row < 0 || row >= m_order.size())
        return std::nullopt;
    return m_order.at(row);
}

bool PupilChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::FocusIn && !m_toldFirst) {
        // A screen reader hears the entry picked only when it changes under the focus: once
        // the list has it (and a moment later, once the screen reader has taken the focus in),
        // pick the entry again, so that the pupil hears who is picked at first.
        m_toldFirst = true;
        QTimer::singleShot(100, this, [this] {
            const int row = m_list->currentRow();
            if (row < 0)
                return;
            const QSignalBlocker quiet(m_list);
            m_list->selectionModel()->clearCurrentIndex();
            m_list->setCurrentRow(row);
        });
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool commandKey =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_list->currentRow() >= 0)
                accept();
            return true;
        }
        // A blank is part of a name typed ("Ann M"), not a key of its own.
        const bool typing = text.size() >= 1 && text.at(0).isPrint() &&
                            (!text.at(0).isSpace() || !m_typing.typed().isEmpty());
        if (!commandKey && typing) {
            const int picked = m_typing.type(m_order, text);
            if (picked >= 0)
                m_list->setCurrentRow(picked);
            return true;
        }
        // The arrow keys and the rest move as a list does, and begin the typing anew.
        m_typing.clear();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quizzle
