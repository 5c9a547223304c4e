/*
 * Offers ProgressChartFactory as a Qt plugin found by its interface id; its createChart builds the
 * progress chart.
 */
#pragma once

#include "windows/progresschart.h"

#include <QObject>

namespace quizzle {

class ProgressChartPlugin : public QObject, public ProgressChartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuizzleProgressChartFactory_iid)
    Q_INTERFACES(quizzle::ProgressChartFactory)
public:
    QWidget* createChart(const QList<DayProgress>& days, QWidget* parent) override;
};

} // namespace quizzle
