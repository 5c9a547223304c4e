#pragma once

#include "platform/framewindow.h"
#include "platform/platform.h"

namespace quizzle {

struct Module1;

// The range setup window: the low and high number of each operation and the praise switch, checked and stored.
// Shown modally over the main window; each showing loads afresh from the shared state.
class frmConfig : public FrameWindow
{
    Q_OBJECT
public:
    frmConfig(Module1& shared, const Platform& platform, QWidget* owner);

private:
    Module1& m_shared;
    Platform m_platform;
};

} // namespace quizzle
