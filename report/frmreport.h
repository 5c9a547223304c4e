#pragma once

#include "platform/framewindow.h"
#include "platform/platform.h"

namespace quizzle {

struct Module1;

// The progress report: totals, score, skill and every attempt of the run, printable.
// Shown modally over the main window; each showing loads afresh from the shared state.
class frmReport : public FrameWindow
{
    Q_OBJECT
public:
    frmReport(Module1& shared, const Platform& platform, QWidget* owner);

private:
    Module1& m_shared;
    Platform m_platform;
};

} // namespace quizzle
