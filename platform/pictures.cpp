/*
 * Loads each named icon from ":/pictures/<name>.svg" once and keeps it; a missing file is cached
 * as a null icon, so it is not looked up again.
 */
#include "platform/pictures.h"

#include <QFile>
#include <QHash>

namespace quizzle {

const QIcon& pictures(const QString& name)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        const QString path = QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
        it = cache.insert(name, QFile::exists(path) ? QIcon(path) : QIcon());
    }
    return *it;
}

} // namespace quizzle
