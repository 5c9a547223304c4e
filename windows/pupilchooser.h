#pragma once

#include "core/pupils.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace quizzle {

class Announcer;

// "Who is practising?": the listed pupils, numbered, the most recently chosen first. A
// number or the first letters of a name typed, or the arrow keys, pick an entry; Enter
// chooses it. Esc leaves without a choice: at start that ends the program (the owner
// closes), later it keeps the pupil who was practising.
class PupilChooser : public QDialog
{
    Q_OBJECT
public:
    enum class When { AtStart, Later };

    // current: the pupil practising now (picked at first); 0 for none.
    PupilChooser(const QList<Pupil>& pupils, qint64 current, When when, QWidget* owner);

    // The pupil chosen, once the window was accepted.
    std::optional<Pupil> chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<Pupil> m_order;
    TypeAhead m_typing;
    QListWidget* m_list = nullptr;
    QPushButton* m_choose = nullptr;
    bool m_toldFirst = false;
};

} // namespace quizzle
