/*
 * Returns the version numbers from the build information as a Version.
 */
#include "platform/buildversion.h"

#include "platform/buildinfo.h"

namespace quizzle {

Version buildVersion()
{
    return {build::kVersionMajor, build::kVersionMinor, build::kVersionRevision};
}

} // namespace quizzle
