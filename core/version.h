#pragma once

namespace quizzle {

// The program's own version numbers; the build fills them in, tests may make others.
struct Version
{
    int major = 0;
    int minor = 0;
    int revision = 0;
};

} // namespace quizzle
