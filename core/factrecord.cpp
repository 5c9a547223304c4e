/*
 * Keeps a pupil's lasting record of facts. add folds each answer into the fact's log: its
 * showings, judged fast, slow or missed against the threshold; the state they give; and the first
 * response times. It also adds the answer to a per-day count for each operation. Division problems
 * are stored by divisor and quotient, so every dividend maps to one fact. Per-operation ordered
 * queues are built lazily from the logs and then kept in step by add, so firstQueued hands out
 * facts oldest day first. The remaining functions turn the record into summaries, spoken and
 * printed text and CSV, and read CSV back.
 */
#include "core/factrecord.h"

#include "core/generator.h"
#include "core/runstate.h"
#include "core/storedsettings.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <set>

namespace quizzle {

namespace {

// A fact is fluent when this many of its last kRecentShowings showings were fast.
constexpr int kRecentShowings = 3;
constexpr int kFastForFluent = 2;

// Appends to a list that gains one entry per showing of a fact and is kept for the whole
// run: grown by a quarter at a time rather than doubled, so a long record's lists do not
// hold nearly as much unused room as entries.
template <typename T> void appendKept(QList<T>& list, T value)
{
    // Example: a full list of 100 entries is given room for 141 (100 + 25 + 16) before the append.
    if (list.size() == list.capacity())
        list.reserve(list.size() + list.size() / 4 + 16);
    list.append(value);
}

QList<int> span(int low, int high)
{
    // Inclusive at both ends; empty when low is above high, which FactSpace uses for a
    // multiplication range with no top.
    QList<int> values;
    for (int v = low; v <= high; ++v)
        values.append(v);
    return values;
}

} // namespace

// Orders the states weakest first for seenFacts' sort: missed, learning, slow, fluent, and not
// seen last.
int weakness(FactState state)
{
    switch (state) {
    case FactState::Missed:
        return 0;
    case FactState::Learning:
        return 1;
    case FactState::Slow:
        return 2;
    case FactState::Fluent:
        return 3;
    case FactState::NotSeen:
        break;
    }
    return 4;
}

size_t qHash(const Fact& fact, size_t seed)
{
    // Packs the operation's index from bit 40, the first number from bit 20 and the low 20 bits of
    // the second number into one 64-bit key, then hashes that with the seed.
    return ::qHash(quint64(indexOf(fact.operation)) << 40 | quint64(quint32(fact.first)) << 20 |
                       quint64(quint32(fact.second) & 0xFFFFF),
                   seed);
}

Fact factOf(Operation op, int left, int right)
{
    // A division is kept as divisor and quotient: 56 ÷ 8 becomes {Division, 8, 7}, leftOf gives
    // back 8 × 7 = 56, and rightOf gives 8. A zero divisor gives quotient 0 instead of dividing.
    if (op == Operation::Division)
        return {op, right, right != 0 ? left / right : 0};
    return {op, left, right};
}

int leftOf(const Fact& fact)
{
    return fact.operation == Operation::Division ? fact.first * fact.second : fact.first;
}

int rightOf(const Fact& fact)
{
    return fact.operation == Operation::Division ? fact.first : fact.second;
}

QString spokenFact(const Fact& fact)
{
    //: A problem as a screen reader says it: "7 times 8"
    return QCoreApplication::translate("FactRecord", "%1 %2 %3")
        .arg(leftOf(fact))
        .arg(spokenSign(fact.operation))
        .arg(rightOf(fact));
}

std::optional<Threshold> Threshold::fromMs(int ms)
{
    // Zero is accepted besides the stepped values from kLowestMs to kHighestMs; any other value
    // gives nothing.
    if (ms == 0 || (ms >= kLowestMs && ms <= kHighestMs && ms % kStepMs == 0))
        return Threshold(ms);
    return std::nullopt;
}

QList<Threshold> Threshold::choices()
{
    QList<Threshold> all;
    for (int ms = kLowestMs; ms <= kHighestMs; ms += kStepMs)
        all.append(Threshold(ms));
    // The untimed choice comes after all the timed ones.
    all.append(untimed());
    return all;
}

QString Threshold::text() const
{
    if (isUntimed())
        return QCoreApplication::translate("FactRecord", "untimed");
    //: A time in seconds: "2.5 s"
    return QCoreApplication::translate("FactRecord", "%1 s").arg(QLocale().toString(m_ms / 1000.0));
}

ShowingOutcome showingOutcome(AttemptVerdict first, std::optional<int> responseMs,
                              Threshold threshold)
{
    // Any first verdict but Right, a solved problem included, makes the showing missed. Without a
    // time limit every right showing is fast; with one, a right answer with no measured time
    // counts as slow.
    if (first != AttemptVerdict::Right)
        return ShowingOutcome::Missed;
    if (threshold.isUntimed())
        return ShowingOutcome::FastRight;
    if (responseMs && *responseMs <= threshold.ms())
        return ShowingOutcome::FastRight;
    return ShowingOutcome::SlowRight;
}

FactState factState(const QList<ShowingOutcome>& showings)
{
    if (showings.isEmpty())
        return FactState::NotSeen;
    if (showings.last() == ShowingOutcome::Missed)
        return FactState::Missed;
    // Only the last kRecentShowings showings count, and a miss as the latest showing overrides
    // them. Examples: fast, slow, fast is fluent (2 fast); slow, fast is learning; fast, slow is
    // slow; a single fast showing is learning.
    const qsizetype from = std::max<qsizetype>(0, showings.size() - kRecentShowings);
    const auto fast =
        std::count(showings.begin() + from, showings.end(), ShowingOutcome::FastRight);
    if (fast >= kFastForFluent)
        return FactState::Fluent;
    if (showings.last() == ShowingOutcome::SlowRight)
        return FactState::Slow;
    return FactState::Learning;
}

int fluentInterval(int fastRightRun)
{
    // Two fast right showings in a row (fluent) wait a day, each more doubles it.
    const int doublings = std::clamp(fastRightRun - 2, 0, 5);
    // Runs below 2 also give 1 day; a run of 3 gives 2 days, 4 gives 4, and from 7 on the shift
    // stays at 32; all are capped by kLongestFluentInterval.
    return std::min(1 << doublings, kLongestFluentInterval);
}

QString stateName(FactState state)
{
    switch (state) {
    case FactState::NotSeen:
        return QCoreApplication::translate("FactRecord", "not seen");
    case FactState::Missed:
        return QCoreApplication::translate("FactRecord", "missed");
    case FactState::Fluent:
        return QCoreApplication::translate("FactRecord", "fluent");
    case FactState::Slow:
        return QCoreApplication::translate("FactRecord", "slow");
    case FactState::Learning:
        return QCoreApplication::translate("FactRecord", "learning");
    }
    return {};
}

// One character per state, matching the key printed above the progress grid.
QString stateMark(FactState state)
{
    switch (state) {
    case FactState::NotSeen:
        return QStringLiteral(" ");
    case FactState::Missed:
        return QStringLiteral("x");
    case FactState::Fluent:
        return QStringLiteral("+");
    case FactState::Slow:
        return QStringLiteral("~");
    case FactState::Learning:
        return QStringLiteral(".");
    }
    return {};
}

FactSpace::FactSpace(Operation op, const Range& range) : m_operation(op)
{
    // Bounds are put in order and clamped to 0..kMaxBound, so a reversed or negative range still
    // yields a space.
    int low = std::clamp(std::min(range.low, range.high), 0, kMaxBound);
    int high = std::clamp(std::max(range.low, range.high), 0, kMaxBound);
    if (op == Operation::Multiplication) {
        const std::optional<int> top = highestMultiplicationBound(low);
        // When highestMultiplicationBound finds no top for this bottom, high becomes low - 1 and
        // both lists come out empty.
        high = top ? std::min(high, *top) : low - 1;
    }
    m_high = high;
    // The other operations use the same numbers in both places; subtraction's rule that first >=
    // second is applied in contains.
    if (op != Operation::Division) {
        m_firsts = span(low, high);
        m_seconds = m_firsts;
        return;
    }
    // Divisors: the first draw's 2 to 11 where they fit, and the range's own up to half
    // its top; quotients from the range's bottom up to half its top. A range that gives
    // no division at all is drilled from the generator's fallback range.
    if (!divisionFits(low, high)) {
        low = kFallbackDivisionLow;
        high = kFallbackDivisionHigh;
        m_high = high;
    }
    // m_high bounds the dividend in contains, so a divisor is taken only when 2 × d stays within
    // the top.
    for (int d = kFirstDivisorLow; d <= kFirstDivisorHigh && 2 * d <= high; ++d)
        m_firsts.append(d);
    // Divisors from the range start at 1 at the lowest, so zero is never a divisor; values already
    // taken by the first loop are skipped, and the list is then sorted.
    for (int d = std::max(low, 1); d <= high / 2; ++d) {
        if (!m_firsts.contains(d))
            m_firsts.append(d);
    }
    std::sort(m_firsts.begin(), m_firsts.end());
    // Quotients run from the range's bottom to half its top; a range of 0 to 20 gives quotients 0
    // to 10.
    m_seconds = span(low, high / 2);
}

bool FactSpace::contains(int first, int second) const
{
    if (!m_firsts.contains(first) || !m_seconds.contains(second))
        return false;
    switch (m_operation) {
    case Operation::Subtraction:
        return first >= second;
    case Operation::Division:
        // The dividend, divisor times quotient, must not pass the top: with a top of 20, divisor 4
        // and quotient 5 give 20 and are in, while 4 and 6 give 24 and are not.
        return first * second <= m_high;
    default:
        return true;
    }
}

bool FactSpace::contains(const Fact& fact) const
{
    return fact.operation == m_operation && contains(fact.first, fact.second);
}

int FactSpace::factCount() const
{
    // Tests every pair of the two lists with contains, so the cost grows with the product of their
    // lengths.
    int count = 0;
    for (int first : m_firsts) {
        for (int second : m_seconds)
            count += contains(first, second) ? 1 : 0;
    }
    return count;
}

// Per operation, one ordered set per queue. Entries sort by day, then first, then second, so a
// set's first entry is its oldest.
struct FactRecord::Queues
{
    struct Entry
    {
        qint64 day = 0;
        int first = 0;
        int second = 0;

        friend auto operator<=>(const Entry&, const Entry&) = default;
    };
    std::array<std::array<std::set<Entry>, kQueueCount>, kOperationCount> sets;

    // The queues a fact's log puts it in, with its day in each.
    template <typename Put> static void entries(const FactLog& log, Put&& put)
    {
        const bool fluent = log.state == FactState::Fluent;
        const bool known = isKnown(log);
        const qint64 last = log.lastDay.toJulianDay();
        // A fact whose last miss fell on its last day waits in one of the three waiting queues,
        // chosen by whether it is known and fluent. Otherwise it goes to the unknown, known or
        // fluent queue, and a fluent fact is also due on its last day plus fluentInterval, e.g. 2
        // days later after a run of 3.
        if (log.lastMissedDay.isValid() && log.lastMissedDay == log.lastDay) {
            put(!known   ? Queue::WaitingUnknown
                : fluent ? Queue::WaitingFluent
                         : Queue::WaitingKnown,
                last);
        } else if (!known) {
            put(Queue::Unknown, last);
        } else if (!fluent) {
            put(Queue::Known, last);
        } else {
            put(Queue::Fluent, last);
            put(Queue::FluentDue, last + fluentInterval(log.fastRightRun));
        }
    }
    // The keys are worked out from the log, so insert and erase must see the same log contents;
    // add therefore erases before it changes the log and inserts afterwards.
    void insert(const Fact& fact, const FactLog& log)
    {
        auto& op = sets[indexOf(fact.operation)];
        entries(log, [&](Queue q, qint64 day) {
            op[int(q)].insert({day, fact.first, fact.second});
        });
    }
    void erase(const Fact& fact, const FactLog& log)
    {
        auto& op = sets[indexOf(fact.operation)];
        entries(log, [&](Queue q, qint64 day) {
            op[int(q)].erase({day, fact.first, fact.second});
        });
    }
};

FactRecord::QueuesHolder::QueuesHolder() = default;
// A copied or copy-assigned record starts without queues; queues() rebuilds them from that
// record's own facts on first use, so no two records share one cache.
FactRecord::QueuesHolder::QueuesHolder(const QueuesHolder&) {}
FactRecord::QueuesHolder& FactRecord::QueuesHolder::operator=(const QueuesHolder& other)
{
    if (this != &other)
        queues.reset();
    return *this;
}
FactRecord::QueuesHolder::QueuesHolder(QueuesHolder&&) noexcept = default;
FactRecord::QueuesHolder& FactRecord::QueuesHolder::operator=(QueuesHolder&&) noexcept = default;
FactRecord::QueuesHolder::~QueuesHolder() = default;

FactRecord::Queues& FactRecord::queues() const
{
    // The queues are built from every fact's log at the first call; from then on add keeps them in
    // step, and before that add leaves them alone.
    if (!m_queues.queues) {
        m_queues.queues = std::make_unique<Queues>();
        for (auto it = m_facts.cbegin(); it != m_facts.cend(); ++it)
            m_queues.queues->insert(it.key(), *it);
    }
    return *m_queues.queues;
}

std::optional<FactRecord::Queued>
FactRecord::firstQueued(Operation op, Queue queue,
                        const std::function<bool(const Fact&)>& accept) const
{
    // Walks the queue from its oldest day and returns the first fact accept takes, with that
    // entry's day; gives nothing when none is taken or the queue is empty.
    for (const Queues::Entry& e : queues().sets[indexOf(op)][int(queue)]) {
        const Fact fact{op, e.first, e.second};
        if (accept(fact))
            return Queued{fact, QDate::fromJulianDay(e.day)};
    }
    return std::nullopt;
}

bool FactRecord::isKnown(const FactLog& log)
{
    // A fact is known when it is fluent now, or when every showing so far was fast and right; a
    // log with no showings passes the second test, since both counts are zero.
    return log.state == FactState::Fluent || log.fastRightRun == log.showings.size();
}

FactRecord::FactHistory FactRecord::historyOf(const FactLog& log)
{
    return {log.showings, log.lastDay,  log.lastMissedDay,
            log.state,    isKnown(log), log.fastRightRun};
}

std::optional<FactRecord::FactHistory> FactRecord::history(const Fact& fact) const
{
    const auto it = m_facts.constFind(fact);
    if (it == m_facts.cend())
        return std::nullopt;
    return historyOf(*it);
}

void FactRecord::add(const RecordedAttempt& attempt)
{
    // Attempts that do not open a showing still count towards attempts, right answers and the day,
    // but leave showings, state and first times alone.
    ++m_attemptCount;
    const Fact fact = factOf(attempt.operation, attempt.left, attempt.right);
    FactLog& log = m_facts[fact];
    Queues* queued = m_queues.queues.get();
    // A log with no attempts was just made by m_facts[fact] and is in no queue yet, so only
    // existing logs are erased before they change.
    if (queued && log.attempts > 0)
        queued->erase(fact, log);
    ++log.attempts;
    if (attempt.verdict == AttemptVerdict::Right)
        ++log.right;
    if (!log.lastDay.isValid() || attempt.day > log.lastDay)
        log.lastDay = attempt.day;
    const int op = indexOf(attempt.operation);
    if (attempt.opensShowing) {
        // A time is recorded only for an answer the pupil actually gave; a solved problem adds
        // none.
        if (attempt.responseMs && attempt.verdict != AttemptVerdict::Solved)
            appendKept(log.firstMs, *attempt.responseMs);
        const ShowingOutcome outcome =
            showingOutcome(attempt.verdict, attempt.responseMs, m_threshold);
        appendKept(log.showings, outcome);
        // The run of fast right showings restarts at 0 after any slow or missed one; isKnown and
        // fluentInterval read it.
        log.fastRightRun = outcome == ShowingOutcome::FastRight ? log.fastRightRun + 1 : 0;
        if (outcome == ShowingOutcome::Missed &&
            (!log.lastMissedDay.isValid() || attempt.day > log.lastMissedDay))
            log.lastMissedDay = attempt.day;
        const FactState before = log.state;
        log.state = factState(log.showings);
        // m_fluent counts fluent facts per operation and changes only when a fact enters or leaves
        // the fluent state.
        if (before != log.state) {
            if (before == FactState::Fluent)
                --m_fluent[op];
            if (log.state == FactState::Fluent)
                ++m_fluent[op];
        }
    }
    if (queued)
        queued->insert(fact, log);
    // The day's entry keeps the operation's fluent count as it stands after this attempt, so the
    // day's last attempt sets that day's figure.
    DayProgress& day = m_days[op][attempt.day];
    day.day = attempt.day;
    ++day.attempts;
    day.fluentFacts = m_fluent[op];
}

FactSummary FactRecord::summary(const Fact& fact) const
{
    FactSummary s;
    s.fact = fact;
    const auto it = m_facts.constFind(fact);
    if (it == m_facts.cend())
        return s;
    s.attempts = it->attempts;
    s.right = it->right;
    s.lastDay = it->lastDay;
    s.state = it->state;
    // Median of the first response times: 1200, 1800, 3000 and 900 ms sort to 900, 1200, 1800,
    // 3000, and the middle pair gives (1200 + 1800) / 2 = 1500; an odd count takes the middle
    // value.
    if (!it->firstMs.isEmpty()) {
        QList<int> times = it->firstMs;
        std::sort(times.begin(), times.end());
        const qsizetype n = times.size();
        s.medianMs = n % 2 ? times.at(n / 2) : (times.at(n / 2 - 1) + times.at(n / 2)) / 2;
    }
    return s;
}

QList<FactSummary> FactRecord::seenFacts(Operation op) const
{
    QList<FactSummary> seen;
    for (auto it = m_facts.cbegin(); it != m_facts.cend(); ++it) {
        if (it.key().operation == op)
            seen.append(summary(it.key()));
    }
    // Sorts by weakest state first, then fewer right answers, then by the numbers, so the weakest
    // facts lead printouts and exports.
    std::sort(seen.begin(), seen.end(), [](const FactSummary& a, const FactSummary& b) {
        return std::tuple(weakness(a.state), a.right, a.fact.first, a.fact.second) <
               std::tuple(weakness(b.state), b.right, b.fact.first, b.fact.second);
    });
    return seen;
}

int FactRecord::fluentIn(const FactSpace& space) const
{
    int count = 0;
    for (auto it = m_facts.cbegin(); it != m_facts.cend(); ++it) {
        if (it->state == FactState::Fluent && space.contains(it.key()))
            ++count;
    }
    return count;
}

int FactRecord::attemptsOn(Operation op, QDate day) const
{
    return m_days[indexOf(op)].value(day).attempts;
}

int FactRecord::attemptsInWeek(Operation op, QDate today) const
{
    const auto& days = m_days[indexOf(op)];
    int count = 0;
    // lowerBound starts at six days before today, so the sum spans seven days including today;
    // days after today are left out.
    for (auto it = days.lowerBound(today.addDays(-6)); it != days.cend() && it.key() <= today; ++it)
        count += it->attempts;
    return count;
}

QList<DayProgress> FactRecord::progress(Operation op) const
{
    // The days are the map's keys, so the values come back in date order.
    return m_days[indexOf(op)].values();
}

QString csvField(const QString& field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    // A field with no comma, double quote, CR or LF is written as it is; any other field is quoted
    // with its inner quotes doubled, so a"b becomes "a""b".
    if (!std::any_of(field.begin(), field.end(), [](QChar c) { return special.contains(c); }))
        return field;
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString csvRow(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields)
        quoted.append(csvField(f));
    // Every row, the last included, ends in CR LF.
    return quoted.join(u',') + QStringLiteral("\r\n");
}

QStringList csvHeader(bool withPupil)
{
    QStringList header;
    // With a pupil the heading gains a leading Pupil column, matching csvFields when it is given a
    // name.
    if (withPupil)
        header << QCoreApplication::translate("FactRecord", "Pupil");
    return header + QStringList{QCoreApplication::translate("FactRecord", "Operation"),
                                QCoreApplication::translate("FactRecord", "First number"),
                                QCoreApplication::translate("FactRecord", "Second number"),
                                QCoreApplication::translate("FactRecord", "Attempts"),
                                QCoreApplication::translate("FactRecord", "Right"),
                                QCoreApplication::translate("FactRecord", "Median ms"),
                                QCoreApplication::translate("FactRecord", "Last day"),
                                QCoreApplication::translate("FactRecord", "State")};
}

QStringList csvFields(const FactSummary& s, const std::optional<QString>& pupil)
{
    QStringList fields;
    if (pupil)
        fields << *pupil;
    return fields + QStringList{operationName(s.fact.operation),
                                QString::number(s.fact.first),
                                QString::number(s.fact.second),
                                QString::number(s.attempts),
                                QString::number(s.right),
                                s.medianMs ? QString::number(*s.medianMs) : QString(),
                                s.lastDay.toString(Qt::ISODate),
                                stateName(s.state)};
}

QByteArray csvDocument(const QList<FactSummary>& facts)
{
    QList<QStringList> rows;
    rows.reserve(facts.size());
    for (const FactSummary& s : facts)
        rows << csvFields(s);
    return csvDocument(csvHeader(), rows);
}

QByteArray csvDocument(const QStringList& header, const QList<QStringList>& rows)
{
    QString text = csvRow(header);
    for (const QStringList& row : rows)
        text += csvRow(row);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QList<QStringList> parseCsv(const QByteArray& document)
{
    QString text = QString::fromUtf8(document);
    // A leading U+FEFF character is dropped so it does not become part of the first field.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool any = false;
    // Reads one character at a time. Inside quotes every character but a quote is taken literally,
    // and a doubled quote stands for one. Outside quotes, any quote opens quoting, a comma ends
    // the field, and CR, LF or CR LF ends the row.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        any = true;
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
            // any records whether the current row has a character yet, so a trailing line end adds
            // no empty row while a last line without one is still kept; an empty document gives no
            // rows.
            any = false;
        } else {
            field += c;
        }
    }
    if (any) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

} // namespace quizzle

namespace quizzle {

QString spokenSummary(const FactSummary& s)
{
    // Three forms: a fact not seen gives only its state; otherwise the right count follows, and
    // then the median time in seconds to one decimal when one exists.
    if (s.state == FactState::NotSeen)
        //: A fact the pupil has not met: "7 times 8: not seen"
        return QCoreApplication::translate("FactRecord", "%1: %2")
            .arg(spokenFact(s.fact), stateName(s.state));
    const QString right =
        //: "3 of 4 right": right answers of all attempts at a fact
        QCoreApplication::translate("FactRecord", "%1 of %2 right").arg(s.right).arg(s.attempts);
    if (!s.medianMs)
        return QCoreApplication::translate("FactRecord", "%1: %2, %3")
            .arg(spokenFact(s.fact), stateName(s.state), right);
    //: The usual time of a fact's first answers: "2.1 seconds"
    const QString time = QCoreApplication::translate("FactRecord", "%1 seconds")
                             .arg(QLocale().toString(*s.medianMs / 1000.0, 'f', 1));
    //: "7 times 8: fluent, 3 of 3 right, 2.1 seconds"
    return QCoreApplication::translate("FactRecord", "%1: %2, %3, %4")
        .arg(spokenFact(s.fact), stateName(s.state), right, time);
}

QString summaryText(const FactRecord& record, const FactSpace& space, QDate today)
{
    // The fluent and in-range counts follow the space, while the attempt counts cover the whole
    // operation whatever the range.
    const Operation op = space.operation();
    //: %1 facts of %2 in the range are fluent
    return QCoreApplication::translate("FactRecord", "%1 of %2 facts fluent.")
               .arg(record.fluentIn(space))
               .arg(space.factCount()) +
           u' ' +
           //: %1 attempts today, %2 attempts in the 7 days ending today
           QCoreApplication::translate("FactRecord", "Attempts today: %1, in the last 7 days: %2.")
               .arg(record.attemptsOn(op, today))
               .arg(record.attemptsInWeek(op, today));
}

QString progressText(const FactRecord& record, const NumberRanges& ranges, QDate today,
                     const QString& pupilName)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString date = QLocale().toString(today, QLocale::ShortFormat);
    // Without a pupil's name the title carries only the date.
    QString text = pupilName.isEmpty()
                       ? QCoreApplication::translate("FactRecord", "Quizzle progress, %1").arg(date)
                       //: The printout's title for one pupil: %1 is the pupil's name, %2 the date
                       : QCoreApplication::translate("FactRecord", "Quizzle progress of %1, %2")
                             .arg(pupilName, date);
    text += crlf + crlf;
    //: The key to the marks of the printed grid
    text += QCoreApplication::translate(
                "FactRecord", "Key: + fluent, ~ slow, . learning, x missed, blank not seen") +
            crlf;
    constexpr int kMaxListed = 40;
    for (const Operation op : kOperations) {
        const FactSpace space(op, ranges[op]);
        text += crlf + operationName(op) + crlf + summaryText(record, space, today) + crlf;
        // A space that fits a grid prints as a table with the second numbers across and the first
        // numbers down, each cell four wide, and pairs the space does not contain left blank. Any
        // other space lists at most kMaxListed seen facts, weakest first, each with its mark and
        // state.
        if (space.fitsGrid() && space.factCount() > 0) {
            auto cell = [](const QString& s) { return s.rightJustified(4); };
            QString line = cell(logSign(op).trimmed());
            for (int second : space.seconds())
                line += cell(QString::number(second));
            text += line + crlf;
            for (int first : space.firsts()) {
                line = cell(QString::number(first));
                for (int second : space.seconds()) {
                    line += cell(space.contains(first, second)
                                     ? stateMark(record.summary({op, first, second}).state)
                                     : QString());
                }
                text += line + crlf;
            }
        } else {
            const QList<FactSummary> seen = record.seenFacts(op);
            for (qsizetype i = 0; i < seen.size() && i < kMaxListed; ++i) {
                const FactSummary& s = seen.at(i);
                text += stateMark(s.state) + u' ' + QString::number(leftOf(s.fact)) + logSign(op) +
                        QString::number(rightOf(s.fact)) + QStringLiteral("  ") +
                        stateName(s.state) + crlf;
            }
        }
    }
    return text;
}

} // namespace quizzle
