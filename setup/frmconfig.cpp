/*
 * Constructs the range setup window, keeping the shared state and its own copy of the platform.
 */
#include "setup/frmconfig.h"

namespace quizzle {

frmConfig::frmConfig(Module1& shared, const Platform& platform, QWidget* owner)
    : FrameWindow(QStringLiteral("frmConfig"), QStringLiteral(" Close "), owner), m_shared(shared),
      m_platform(platform)
{
}

} // namespace quizzle
