#pragma once

#include "support/maindriver.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <memory>
#include <random>

class QDialog;
class QTimer;

namespace quizzle::test {

// A long random run of everything a pupil or a teacher can do to the real main window and
// the windows it opens, checking after every step what must always hold. One seed replays
// the same run: time passes only through the storm's own clock ticks, and every choice
// comes from one generator seeded with it.
class EventStorm : public QObject
{
public:
    struct Options
    {
        quint64 seed = 1;
        qint64 events = 20000;
        // QUIZZLE_STORM_SEED and QUIZZLE_STORM_EVENTS override the defaults.
        static Options fromEnvironment(quint64 defaultSeed, qint64 defaultEvents);
    };

    struct Stats
    {
        qint64 events = 0;
        qint64 keys = 0;
        qint64 clicks = 0;
        qint64 moves = 0;
        qint64 ticks = 0;
        qint64 windows = 0;
        qint64 messageBoxes = 0;
        qint64 problems = 0;
        qint64 right = 0;
        qint64 wrong = 0;
        qint64 assisted = 0;
        qint64 setupSaves = 0;
        qint64 sheetJobs = 0;
        qint64 passwordChanges = 0;
        qint64 restarts = 0;
        QString summary() const;
    };

    explicit EventStorm(Options options);
    ~EventStorm() override;

    // Runs the storm. Empty when every check held; otherwise what failed, with the seed,
    // the step and the steps before it.
    QString run();
    const Stats& stats() const { return m_stats; }

private:
    // Main window.
    void startRun();
    void mainStep();
    void typeKey();
    void otherKey();
    void clickAt(const QString& control);
    void clickAnywhere();
    void moveOver();
    void tick();
    void restart();
    // Modal windows, one action per call of pump().
    void armPump();
    void pump();
    void actOn(QDialog* window);
    void actOnConfig(QDialog* window, int steps);
    void actOnReport(QDialog* window, int steps);
    void actOnPword(QDialog* window, int steps);
    void actOnNewPword(QDialog* window, int steps);
    void actOnTeacher(QDialog* window, int steps);
    void actOnAbout(QDialog* window, int steps);
    void onMessage(const ScriptedMessageBoxes::Shown& box);

    // Checks; each records the first failure.
    void checkMain();
    void checkLog();
    void checkAnswer();
    void checkRow();
    void checkNewProblem();
    void checkStore();
    void checkDocuments();
    void checkClockStopped(const QString& where);
    void fail(const QString& what);
    bool failed() const { return !m_failure.isEmpty(); }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    void note(const QString& action);
    void count() { ++m_stats.events; }

    MainWindow* window() const { return m_main->window.get(); }
    RunState& shared() const { return m_main->shared; }
    QTimer* clock() const { return m_main->clock(); }

    Options m_options;
    std::mt19937_64 m_rng;
    std::unique_ptr<TestPlatform> m_tp;
    // The program's run: a new one after every restart, over the same platform.
    std::unique_ptr<MainDriver> m_main;
    Stats m_stats;
    QString m_failure;
    std::deque<QString> m_history;
    qint64 m_step = 0;

    // What the log and the counters must agree with: the tally of the session's log lines.
    int m_scanned = 0;
    qint64 m_sessionRight = 0, m_sessionWrong = 0, m_sessionAssisted = 0;
    int m_sessionBegun = 0;
    int m_lastProbCount = 0;

    // Modal windows.
    bool m_pumpPending = false;
    bool m_inMainAction = false;
    QList<QDialog*> m_acting;
    bool m_clockRanBefore = false;
    QString m_password = QStringLiteral("bluekite");
    QString m_newPasswordTyped;
    bool m_passwordChanged = false;
    bool m_teacherSeen = false;
    bool m_pwordOkAccepted = false;

    // Sheets: every number used once, both pages of a job alike.
    size_t m_documentsChecked = 0;
    qint64 m_lastSheetNo = -1;
    QString m_lastPracticeTitle;
};

} // namespace quizzle::test
