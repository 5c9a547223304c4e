/*
 * Finds the chart plugin once per process: load tries each candidate folder in turn, and the
 * function-local static keeps the first factory found, or nullptr, so later calls never search
 * again.
 */
#include "windows/progresschart.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace quizzle {

namespace {

ProgressChartFactory* load()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList folders{appDir, QDir(appDir).filePath(QStringLiteral(QUIZZLE_CHART_DIR_FROM_BIN))};
    folders += QCoreApplication::libraryPaths();
    for (const QString& folder : std::as_const(folders)) {
        // Left loaded: the charts it made may outlive any one window.
        auto* loader = new QPluginLoader(QDir(folder).filePath(QStringLiteral("quizzle_chart")),
                                         QCoreApplication::instance());
        if (auto* factory = qobject_cast<ProgressChartFactory*>(loader->instance()))
            return factory;
        // A loader whose plugin did not load, or offers another interface, is dropped before the
        // next folder is tried.
        delete loader;
    }
    return nullptr;
}

} // namespace

ProgressChartFactory* progressChartFactory()
{
    static ProgressChartFactory* const factory = load();
    return factory;
}

} // namespace quizzle
