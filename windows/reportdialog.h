#pragma once

#include "platform/services.h"
#include "windows/framewindow.h"

class QPlainTextEdit;

namespace quizzle {

struct RunState;
class PictureButton;
class Printer;
class Announcer;

// The progress report: totals, score, skill and every attempt of the run, printable.
// Shown modally over the main window; each showing loads afresh from the shared state.
class ReportDialog : public FrameWindow
{
    Q_OBJECT
public:
    ReportDialog(RunState& shared, const Platform& platform, QWidget* owner);

    // The name of the print job, and of the file a PDF printer makes of it: untranslated,
    // and in the user's language.
    static const QString kJobTitle;
    static QString jobTitle();

protected:
    void faceMouseMove() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString printTitle();
    void composeText();
    void print();
    void highlightPrint();
    // The report's clipboard menu at pos of the report box's viewport. Screen readers do
    // not meet popup menus of this Qt version, so the window tells the menu's opening and
    // each item as it is highlighted.
    void showClipboardMenu(const QPoint& pos);
    // Prints the report on printer and ends the document; false, after telling the user
    // why in a message headed by failedText, when the job did not go through.
    bool printReport(Printer& printer, const QString& failedText);
    // With no printer to print on, the report can go to a PDF file the user names.
    void offerPdf();

    RunState& m_shared;
    Platform m_platform;
    QString m_report;

    QPlainTextEdit* m_txtReport;
    PictureButton* m_imgPrint;
    Announcer* m_notice;
};

} // namespace quizzle
