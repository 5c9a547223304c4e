#pragma once

// The lasting record's rules: attempts and showings, facts, fluency, the threshold, the
// summaries and the CSV rows. The store (platform/) only keeps and returns attempts; what
// they mean is decided here.

#include "core/operation.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace quizzle {

struct Range;

enum class AttemptVerdict { Right, Wrong, Solved };

// One judged answer (or solve) as the record keeps it. A showing is one problem on show
// from its appearance until it is answered right or solved; its first attempt opens it.
struct RecordedAttempt
{
    qint64 utcMs = 0; // when, in milliseconds since the epoch (UTC)
    QDate day;        // the local day it was made on
    Operation operation = Operation::Addition;
    int left = 0;
    int right = 0;
    QString answer; // as typed; empty when solved
    AttemptVerdict verdict = AttemptVerdict::Right;
    // From the problem's appearance to this Enter; none when another window was open
    // meanwhile, or for a solve.
    std::optional<int> responseMs;
    bool opensShowing = true;

    friend bool operator==(const RecordedAttempt&, const RecordedAttempt&) = default;
};

// A problem as shown: 3 + 12 and 12 + 3 are two facts. Division is kept as divisor and
// quotient, so 56 / 8 is the fact (8, 7), the product 8 x 7 read backwards.
struct Fact
{
    Operation operation = Operation::Addition;
    int first = 0;
    int second = 0;

    friend bool operator==(const Fact&, const Fact&) = default;
};

size_t qHash(const Fact& fact, size_t seed = 0);

Fact factOf(Operation op, int left, int right);
// The problem's left and right number for a fact.
int leftOf(const Fact& fact);
int rightOf(const Fact& fact);

// "7 times 8", "56 divided by 8"
QString spokenFact(const Fact& fact);

// The time a right first answer may take to count as fast: 1.5 s to 6 s in steps of
// 0.5 s, or untimed (every right first answer is fast).
class Threshold
{
public:
    static constexpr int kDefaultMs = 3000;
    static constexpr int kLowestMs = 1500;
    static constexpr int kHighestMs = 6000;
    static constexpr int kStepMs = 500;

    Threshold() = default;
    static Threshold untimed() { return Threshold(0); }
    // Nothing for a value that is not a step between the bounds and not 0 (untimed).
    static std::optional<Threshold> fromMs(int ms);
    // Every choice, untimed last.
    static QList<Threshold> choices();

    bool isUntimed() const { return m_ms == 0; }
    // 0 for untimed: how the store keeps it.
    int ms() const { return m_ms; }
    // "3 s", "2.5 s", "untimed"
    QString text() const;

    friend bool operator==(const Threshold&, const Threshold&) = default;

private:
    explicit Threshold(int ms) : m_ms(ms) {}
    int m_ms = kDefaultMs;
};

enum class ShowingOutcome : quint8 { FastRight, SlowRight, Missed };

// What a showing's first attempt makes of it. An untimed right answer is slow, unless the
// threshold itself is untimed.
ShowingOutcome showingOutcome(AttemptVerdict first, std::optional<int> responseMs,
                              Threshold threshold);

// In the order they are decided: the first that fits is the fact's state.
enum class FactState { NotSeen, Missed, Fluent, Slow, Learning };

// The state of a fact from its showings, oldest first.
FactState factState(const QList<ShowingOutcome>& showings);

// The longest interval, in days, between showings of a fluent fact.
inline constexpr int kLongestFluentInterval = 32;
// Days until a fact whose showings end in this many fast right ones is due again.
int fluentInterval(int fastRightRun);

// A state's place from the weakest: missed, learning, slow, fluent, then not seen.
int weakness(FactState state);

// "fluent", "not seen" ...
QString stateName(FactState state);
// A one-character mark that tells the state apart without colour: "+" fluent, "~" slow,
// "x" missed, "." learning, blank not seen.
QString stateMark(FactState state);

// What the record holds of one fact.
struct FactSummary
{
    Fact fact;
    int attempts = 0;
    int right = 0;
    std::optional<int> medianMs; // of the timed first answers
    QDate lastDay;
    FactState state = FactState::NotSeen;
};

// The facts a range gives for an operation, as the drill draws them: rows are first
// numbers, columns second numbers (for division divisor and quotient).
class FactSpace
{
public:
    FactSpace(Operation op, const Range& range);
    Operation operation() const { return m_operation; }
    const QList<int>& firsts() const { return m_firsts; }
    const QList<int>& seconds() const { return m_seconds; }
    bool contains(int first, int second) const;
    bool contains(const Fact& fact) const;
    int factCount() const;
    // At most this many values on each side make a grid; wider ranges make a list.
    static constexpr int kGridMax = 21;
    bool fitsGrid() const { return m_firsts.size() <= kGridMax && m_seconds.size() <= kGridMax; }

private:
    Operation m_operation;
    int m_high = 0;
    QList<int> m_firsts;
    QList<int> m_seconds;
};

// Facts fluent at the end of a day, and attempts made on it.
struct DayProgress
{
    QDate day;
    int fluentFacts = 0;
    int attempts = 0;

    friend bool operator==(const DayProgress&, const DayProgress&) = default;
};

// The record read back: every attempt, oldest first, folded into facts and days under a
// threshold.
class FactRecord
{
public:
    explicit FactRecord(Threshold threshold = {}) : m_threshold(threshold) {}
    void add(const RecordedAttempt& attempt);

    Threshold threshold() const { return m_threshold; }
    int attemptCount() const { return m_attemptCount; }
    // Nothing-seen summary for a fact without attempts.
    FactSummary summary(const Fact& fact) const;
    // Every fact of op seen, weakest first (missed, learning, slow, fluent), then by
    // fewest right, then in the order of the numbers.
    QList<FactSummary> seenFacts(Operation op) const;
    int fluentIn(const FactSpace& space) const;
    // Attempts of op on today, and on the 7 days ending today.
    int attemptsOn(Operation op, QDate day) const;
    int attemptsInWeek(Operation op, QDate today) const;
    // One row per day with attempts of op, oldest first.
    QList<DayProgress> progress(Operation op) const;

    // What choosing the next problem reads of a seen fact.
    struct FactHistory
    {
        const QList<ShowingOutcome>& showings; // oldest first
        QDate lastDay;
        QDate lastMissedDay; // the last day one of its showings was missed
        FactState state;
        bool known;       // fluent, or fast right at every showing so far
        int fastRightRun; // showings at the end fast right in a row
    };
    // Calls visit(fact, history) for every fact of op seen.
    template <typename Visit> void forEachSeen(Operation op, Visit&& visit) const
    {
        for (auto it = m_facts.cbegin(); it != m_facts.cend(); ++it) {
            if (it.key().operation == op)
                visit(it.key(), historyOf(*it));
        }
    }
    // The history of a fact seen; nothing for one not seen.
    std::optional<FactHistory> history(const Fact& fact) const;

    // The seen facts of an operation in the groups that choosing the next problem reads.
    // A fact missed on the last day it was seen waits to come back (by whether it is
    // known and fluent); any other is not known, known and not yet fluent, or fluent.
    enum class Queue {
        WaitingUnknown,
        WaitingKnown,
        WaitingFluent,
        Unknown,
        Known,
        Fluent,
        FluentDue, // the fluent ones again, by the day each is due
    };
    static constexpr int kQueueCount = 7;
    // The first fact of the queue that accept takes, and its day: the queues are ordered
    // by the last day each fact was seen (FluentDue by the day it is due), then by the
    // fact's numbers. The queues are built on the first call and kept up to date by add()
    // from then on, so a choice reads only the facts it skips.
    struct Queued
    {
        Fact fact;
        QDate day;
    };
    std::optional<Queued> firstQueued(Operation op, Queue queue,
                                      const std::function<bool(const Fact&)>& accept) const;
    // Sorts the facts into the queues now, ahead of the first choice.
    void prepareQueues() const { queues(); }

private:
    struct FactLog
    {
        int attempts = 0;
        int right = 0;
        QList<int> firstMs;
        QList<ShowingOutcome> showings;
        QDate lastDay;
        QDate lastMissedDay;
        FactState state = FactState::NotSeen;
        int fastRightRun = 0;
    };
    static bool isKnown(const FactLog& log);
    static FactHistory historyOf(const FactLog& log);

    // The queues, built when first asked for. A copy of the record builds its own.
    struct Queues;
    struct QueuesHolder
    {
        QueuesHolder();
        QueuesHolder(const QueuesHolder&);
        QueuesHolder& operator=(const QueuesHolder&);
        QueuesHolder(QueuesHolder&&) noexcept;
        QueuesHolder& operator=(QueuesHolder&&) noexcept;
        ~QueuesHolder();
        std::unique_ptr<Queues> queues;
    };
    Queues& queues() const;

    Threshold m_threshold;
    int m_attemptCount = 0;
    QHash<Fact, FactLog> m_facts;
    std::array<QMap<QDate, DayProgress>, kOperationCount> m_days;
    std::array<int, kOperationCount> m_fluent{};
    mutable QueuesHolder m_queues;
};

// CSV: RFC 4180 fields and rows (CRLF), and the whole export as UTF-8 with a byte-order
// mark, one row per fact, the header in the user's language. With a pupil, a row starts with
// the pupil's name (the class's export, one row per pupil and fact).
QString csvField(const QString& field);
QString csvRow(const QStringList& fields);
QStringList csvHeader(bool withPupil = false);
QStringList csvFields(const FactSummary& summary, const std::optional<QString>& pupil = {});
QByteArray csvDocument(const QList<FactSummary>& facts);
QByteArray csvDocument(const QStringList& header, const QList<QStringList>& rows);
// Reads a document back into rows of fields; a byte-order mark is dropped.
QList<QStringList> parseCsv(const QByteArray& document);

} // namespace quizzle

namespace quizzle {

class NumberRanges;

// "7 times 8: fluent, 3 of 3 right, 2.1 seconds": what a screen reader says of a fact.
QString spokenSummary(const FactSummary& summary);
// "12 of 100 facts fluent. Attempts today: 5, in the last 7 days: 40."
QString summaryText(const FactRecord& record, const FactSpace& space, QDate today);

// The printed progress: for each operation with attempts, its summary and its grid of
// marks (or its weakest facts when the range is too wide for a grid), with the key to the
// marks; headed by the pupil's name when there is one. Plain text with CR LF line ends, laid
// out for a fixed-width font.
QString progressText(const FactRecord& record, const NumberRanges& ranges, QDate today,
                     const QString& pupilName = QString());

} // namespace quizzle
