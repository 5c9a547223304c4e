#pragma once

#include "platform/framewindow.h"
#include "platform/platform.h"
#include "setup/rangecheck.h"

#include <array>

class QCheckBox;
class QLineEdit;

namespace quizzle {

struct Module1;
class PictureButton;

// The range setup window: the low and high number of each operation and the praise switch, checked
// and stored. Shown modally over the main window; each showing loads afresh from the shared state.
class frmConfig : public FrameWindow
{
    Q_OBJECT
public:
    frmConfig(Module1& shared, const Platform& platform, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void faceMouseMove() override;

private:
    void Form_Load();
    // The code of a typed character to let through to a box: digits and Backspace as
    // they are, Enter after moving the focus on down the tab order; 0 for anything else.
    qint16 ValidKey(qint16 kAsc);
    void imgSave_MouseMove();
    void imgSave2_Click();
    // Writes every setting, then the globals. False when the store refuses one: what was
    // written is put back, and should even that fail the globals are reloaded from the
    // store, so that the two never disagree.
    bool storeSettings(const RangeTexts& texts, qint16 praise);

    Module1& m_shared;
    Platform m_platform;

    std::array<QLineEdit*, kRangeBoxCount> m_boxes{};
    // The box texts as this opening loaded them; the checks tell edited ranges by them.
    RangeTexts m_loaded;
    QCheckBox* m_chkPraise;
    PictureButton* m_imgSave;
    PictureButton* m_imgSave2;
};

} // namespace quizzle
