#pragma once

#include "core/practicesheet.h"
#include "core/storedsettings.h"
#include "platform/services.h"
#include "windows/framewindow.h"

#include <array>

class QCheckBox;
class QComboBox;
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
// comes too, and prints numbered sheets of 35 problems. A sheet can be for a pupil, whose
// name it then carries, and drawn from that pupil's trouble facts. The number of the last sheet
// printed is read when the window opens and stored when it closes.
class PracticeSheetDialog : public FrameWindow
{
    Q_OBJECT
public:
    PracticeSheetDialog(RunState& shared, const Platform& platform, QWidget* owner);

    const PracticeSheet& sheet() const { return m_sheet; }

protected:
    void faceMouseMove() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages a job prints: the practice sheet, or the practice sheet and its answer sheet.
    enum class Pages { PracticeOnly, WithAnswers };
    enum class PageOutcome { Printed, Failed, Cancelled };

    void resetChoices();
    void saveSheetNumber();
    void chooseOperation(Operation op);
    void choosePages(Pages pages);
    void print();
    void changePassword();
    void buildPupilChoice();
    void updateTroubleCheck();
    // The pupil whose record a trouble-fact sheet is drawn from; 0 for none.
    qint64 chosenRecord() const;
    // The job's 35 problems: drawn, or from the chosen pupil's trouble facts.
    void drawSheet();

    QString choiceText() const;
    // Prints the practice sheet or its answer sheet to the printer or, with toPdf, to a
    // file the teacher names; error receives the reason of a failure.
    PageOutcome printPage(bool answerSheet, bool toPdf, QString& error);
    void printAnswerSheetToPdf();

    RunState& m_shared;
    Platform m_platform;
    PracticeSheet m_sheet;
    Pages m_pages = Pages::PracticeOnly;
    SheetNumber m_loadedSheetNo; // as read when the window opened
    bool m_unloaded = false;

    std::array<PictureButton*, kOperationCount> m_operationButtons{};
    QFrame* m_selectionFrame;
    std::array<TextButton*, 2> m_pageCaptions{};
    std::array<PictureButton*, 2> m_pageChecks{};
    std::array<Picture*, 2> m_checkPictures{}; // unchecked and checked, never shown
    QLabel* m_choiceLabel;
    PictureButton* m_printButton;
    QPushButton* m_changePassword;
    QComboBox* m_pupilBox = nullptr;
    QCheckBox* m_troubleCheck = nullptr;
    qint64 m_recordOfNoName = 0;
};

} // namespace quizzle
