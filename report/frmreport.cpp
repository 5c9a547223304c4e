/*
 * Constructs the report window, keeping the shared state by reference and a copy of Platform.
 */
#include "report/frmreport.h"

namespace quizzle {

frmReport::frmReport(Module1& shared, const Platform& platform, QWidget* owner)
    : FrameWindow(QStringLiteral("frmReport"), QStringLiteral(" Close "), owner), m_shared(shared),
      m_platform(platform)
{
}

} // namespace quizzle
