#pragma once

#include "core/practicesheet.h"
#include "core/storedsettings.h"
#include "platform/services.h"
#include "windows/framewindow.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace quizzle {

struct RunState;
class PictureButton;
class Picture;
class TextButton;
class Printer;

// The practice-sheet window: the teacher picks an operation and whether the answer sheet
// comes too, and prints numbered sheets of 35 problems. The number of the last sheet
// printed is read when the window opens and stored when it closes.
class PracticeSheetDialog : public FrameWindow
{
    Q_OBJECT
public:
    PracticeSheetDialog(RunState& shared, const Platform& platform, QWidget* owner);

    const PracticeSheet& sheet() const { return m_sheet; }
    int printChoice() const { return m_printChoice; }

protected:
    void faceMouseMove() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class PageOutcome { Printed, Failed, Cancelled };

    void resetChoices();
    void saveSheetNumber();
    void chooseOperation(int index);
    void choosePrintOption(int index);
    void print();
    void changePassword();

    QString choiceText() const;
    // Prints one page of the current job to the printer or, with toPdf, to a file the
    // teacher names; error receives the reason of a failure.
    PageOutcome printPage(int ansSheet, bool toPdf, QString& error);
    void printAnswerSheetToPdf();

    RunState& m_shared;
    Platform m_platform;
    PracticeSheet m_sheet;
    int m_printChoice = 0;
    SheetNumber m_loadedSheetNo; // as read when the window opened
    bool m_unloaded = false;

    std::array<PictureButton*, 4> m_imgOper{};
    QFrame* m_shpSel;
    std::array<TextButton*, 2> m_lblPrint{};
    std::array<PictureButton*, 2> m_imgChk{};
    std::array<Picture*, 2> m_chkTemplates{}; // imgChk(2) unchecked, imgChk(3) checked
    QLabel* m_lblInfo;
    PictureButton* m_imgPrint;
    QPushButton* m_cmdChangePword;
};

} // namespace quizzle
