/*
 * Returns the version numbers that the build constants set, as a Version.
 */
#include "platform/appversion.h"

#include "platform/version.h"

namespace quizzle {

Version buildVersion()
{
    return {build::kVersionMajor, build::kVersionMinor, build::kVersionRevision};
}

} // namespace quizzle
