#pragma once

#include "core/factrecord.h"

#include <QList>
#include <QtPlugin>

class QWidget;

namespace quizzle {

// Draws the progress over days as a chart: facts fluent at the end of each day and
// attempts that day. The chart lives in a plugin of its own (windows/chart), so that the
// program loads Qt Charts only when the progress window first needs it.
class ProgressChartFactory
{
public:
    virtual ~ProgressChartFactory() = default;
    // A new chart of days (oldest first) under parent, or nullptr.
    virtual QWidget* createChart(const QList<DayProgress>& days, QWidget* parent) = 0;
};

// The chart plugin, loaded on the first call: from the program's folder, where the build
// puts it, or from the library folder it is installed to, or from any of Qt's library
// paths. nullptr when it is not found or does not load; the caller then goes without.
ProgressChartFactory* progressChartFactory();

} // namespace quizzle

#define QuizzleProgressChartFactory_iid "org.quizzle.Quizzle.ProgressChartFactory/1"
Q_DECLARE_INTERFACE(quizzle::ProgressChartFactory, QuizzleProgressChartFactory_iid)
