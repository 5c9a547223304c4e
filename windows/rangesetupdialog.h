#pragma once

#include "core/rangecheck.h"
#include "platform/services.h"
#include "windows/framewindow.h"

#include <array>

class QCheckBox;
class QLineEdit;

namespace quizzle {

struct RunState;
class PictureButton;
class Announcer;

// The range setup window: the low and high number of each operation and the praise switch, checked
// and stored. Shown modally over the main window; each showing loads afresh from the shared state.
class RangeSetupDialog : public FrameWindow
{
    Q_OBJECT
public:
    RangeSetupDialog(RunState& shared, const Platform& platform, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void faceMouseMove() override;

private:
    void fillFromState();
    // The code of a typed character to let through to a box: digits and Backspace as
    // they are, Enter after moving the focus on down the tab order; 0 for anything else.
    int filterKey(int key);
    void highlightSave();
    void showSave(PictureButton* shown, PictureButton* hidden);
    void save();
    // Tells a screen reader the number in a box, whole: "25".
    void sayNumber(const QLineEdit* box);
    // Writes every setting, then the globals. False when the store refuses one: what was
    // written is put back, and should even that fail the globals are reloaded from the
    // store, so that the two never disagree.
    bool storeSettings(const RangeTexts& texts, int praise);

    RunState& m_shared;
    Platform m_platform;

    std::array<QLineEdit*, kRangeBoxCount> m_boxes{};
    // The box texts as this opening loaded them; the checks tell edited ranges by them.
    RangeTexts m_loaded;
    QCheckBox* m_chkPraise;
    PictureButton* m_imgSave;
    PictureButton* m_imgSave2;
    Announcer* m_notice;
    // The box whose number was told as it got the focus; told again only after the focus
    // has moved elsewhere in the window.
    const QLineEdit* m_toldBox = nullptr;
};

} // namespace quizzle
