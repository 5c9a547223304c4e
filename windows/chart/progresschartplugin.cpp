#include "windows/chart/progresschartplugin.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

namespace quizzle {

namespace {

// A value axis from 0 to top or a little above, in four steps of a whole number each, so
// that no two tick labels read the same.
QValueAxis* countAxis(const QString& title, int top)
{
    constexpr int kSteps = 4;
    const int step = std::max(1, (top + kSteps - 1) / kSteps);
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setRange(0, step * kSteps);
    axis->setTickCount(kSteps + 1);
    return axis;
}

} // namespace

QWidget* ProgressChartPlugin::createChart(const QList<DayProgress>& days, QWidget* parent)
{
    auto* chart = new QChart;
    auto* fluent = new QLineSeries(chart);
    fluent->setObjectName(QStringLiteral("seriesFluent"));
    fluent->setName(tr("Facts fluent"));
    auto* attempts = new QLineSeries(chart);
    attempts->setObjectName(QStringLiteral("seriesAttempts"));
    attempts->setName(tr("Attempts"));
    // A single day is a point, not yet a line.
    fluent->setPointsVisible(true);
    attempts->setPointsVisible(true);
    auto* dayAxis = new QBarCategoryAxis;
    int mostFluent = 0, mostAttempts = 0;
    for (int i = 0; i < days.size(); ++i) {
        const DayProgress& d = days.at(i);
        fluent->append(i, d.fluentFacts);
        attempts->append(i, d.attempts);
        dayAxis->append(QLocale().toString(d.day, QLocale::ShortFormat));
        mostFluent = std::max(mostFluent, d.fluentFacts);
        mostAttempts = std::max(mostAttempts, d.attempts);
    }
    // Days on the bottom; facts on the left and attempts on the right, each its own scale.
    chart->addSeries(fluent);
    chart->addSeries(attempts);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    QValueAxis* factAxis = countAxis(tr("Facts fluent"), mostFluent);
    QValueAxis* attemptAxis = countAxis(tr("Attempts"), mostAttempts);
    chart->addAxis(factAxis, Qt::AlignLeft);
    chart->addAxis(attemptAxis, Qt::AlignRight);
    fluent->attachAxis(dayAxis);
    fluent->attachAxis(factAxis);
    attempts->attachAxis(dayAxis);
    attempts->attachAxis(attemptAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins());

    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    // A picture of the table beside it: spoken, but no stop for Tab.
    view->setFocusPolicy(Qt::NoFocus);
    view->setAccessibleName(tr("Progress over days chart; the table beside it has the figures"));
    return view;
}

} // namespace quizzle
