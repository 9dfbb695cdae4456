/*
 * Keeps typed key-value entries in memory and writes their changes to an SQLite table on a
 * separate thread. Opening loads the table into a map, so getters read no disk; setters change the
 * map and note the key. A save copies the noted keys and their current values into a batch, hands
 * it to the writer thread, and either waits for the result or returns at once. After opening, SQL
 * runs on the writer thread alone, and batches cross over under the writer's mutex. Without a
 * usable file the map still works, but saving changes fails.
 */
#include "engine/storage/prefs.h"

#include <sqlite3.h>

#include <bit>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/paths.h"

namespace engine {

namespace fs = std::filesystem;

namespace detail {

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepared once per store, so a save only binds and steps.
struct PrefsStatements {
    Statement begin, commit, rollback, upsert, remove, clear;
};

}  // namespace detail

namespace {

using detail::Statement;

// Runs at every open, as synchronous belongs to the connection and not to the file. The value
// column has no type, so SQLite keeps an int, float or text as bound, which connect() relies on.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID;";

// A busy or locked store belongs to someone else right now: it is not damaged, so it is left alone.
bool isDamage(int code) {
    // Extended codes carry the primary one in the low byte: SQLITE_BUSY_RECOVERY, 261, & 0xff
    // gives 5, SQLITE_BUSY.
    int primary = code & 0xff;
    return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_NOMEM;
}

std::string describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db != nullptr && sqlite3_errcode(db) == code) text += std::string(" (") + sqlite3_errmsg(db) + ")";
    return text;
}

// Steps a statement to its end and readies it for the next use.
int runToEnd(sqlite3_stmt* statement) {
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW) code = sqlite3_step(statement);
    // Reset lets the statement run again; clearing drops pointers bound with SQLITE_STATIC before
    // their strings go away.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    out.reset(statement);
    return code;
}

// quick_check answers "ok" in its first row when the pages it can see are sound.
int quickCheck(sqlite3* db) {
    Statement check;
    if (int code = prepare(db, "PRAGMA quick_check", check); code != SQLITE_OK) return code;
    int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return code;
    auto answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    // Any other first row describes damage and becomes SQLITE_CORRUPT, which isDamage() accepts.
    return answer != nullptr && std::string_view(answer) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

std::string floatText(float value) {
    char buffer[32];
    // The shortest text that reads back as the same float: 0.1f gives "0.1".
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// "<path>.corrupt", or the first free "<path>.corrupt.N", so an older copy set aside is never replaced.
fs::path asideName(const fs::path& path) {
    fs::path candidate = withSuffix(path, ".corrupt");
    std::error_code ec;
    for (int n = 1; fs::exists(candidate, ec); ++n) candidate = withSuffix(path, ".corrupt." + std::to_string(n));
    return candidate;
}

std::unique_ptr<Prefs>& sharedInstance() {
    static std::unique_ptr<Prefs> instance;
    return instance;
}

fs::path& sharedInstancePath() {
    static fs::path path;
    return path;
}

}  // namespace

// Runs the store's transactions in the order they were handed over. Batches handed over while one is
// written wait as one, so a burst of saves costs one transaction; a batch that failed is kept and goes with
// the next one.
class Prefs::Writer {
public:
    explicit Writer(Prefs& store) : m_store(store), m_thread([this] { run(); }) {}
    // Writes what was handed over, then stops.
    ~Writer() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void handOver(Batch batch) {
        {
            std::lock_guard lock(m_mutex);
            m_queued.add(std::move(batch));
            ++m_handedOver;
        }
        m_wake.notify_one();
    }

    // Once every batch handed over has been written or has failed: true when nothing failed is left.
    bool waitForAll() {
        std::unique_lock lock(m_mutex);
        // Compares counts instead of looking for an empty queue, as the batch being written has
        // already left the queue.
        m_done.wait(lock, [&] { return m_written == m_handedOver; });
        return !m_failed;
    }

    bool lastFailed() {
        std::lock_guard lock(m_mutex);
        return m_failed;
    }

private:
    void run() {
        Batch kept;  // what failed so far; the writer thread's own
        for (;;) {
            std::uint64_t taken = 0;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stopping || m_handedOver != m_written; });
                // Equal counts get past the wait only when stopping, so batches still queued at
                // the stop are written first.
                if (m_handedOver == m_written) return;
                kept.add(std::move(m_queued));
                // add() can move the values out and leave their keys behind, so the queue is
                // emptied by hand before the next batch comes.
                m_queued = {};
                taken = m_handedOver;
            }
            // Runs without the lock, so handOver() does not wait for the disk. With nothing kept,
            // an empty batch counts as written and leaves the database alone.
            const bool written = kept.empty() || m_store.write(kept);
            if (written) kept = {};
            {
                std::lock_guard lock(m_mutex);
                // Uses taken, not m_handedOver: if the count was 3 when taken and 2 more came
                // during the write, 3 against 5 sends the loop round again.
                m_written = taken;
                m_failed = !written;
            }
            m_done.notify_all();
        }
    }

    Prefs& m_store;
    std::mutex m_mutex;
    std::condition_variable m_wake;  // a batch or the stop came
    std::condition_variable m_done;  // a batch was written or failed
    Batch m_queued;
    std::uint64_t m_handedOver = 0;  // batches
    std::uint64_t m_written = 0;     // batches tried
    bool m_failed = false;        // the last try failed
    bool m_stopping = false;
    std::thread m_thread;  // last: it starts once everything above is built
};

// Folds a later batch into this one; per key the later value wins. A later clear replaces all that
// came before, while an earlier clear stays set: {clear, a=1} plus {a=2, b=3} gives {clear, a=2,
// b=3}.
void Prefs::Batch::add(Batch&& later) {
    if (later.clear) {
        *this = std::move(later);
        return;
    }
    for (auto& [key, value] : later.entries) entries.insert_or_assign(key, std::move(value));
}

Prefs::Prefs(Key, fs::path path) : m_path(std::move(path)) {}

// The writer uses the statements and the database, so it is joined before they go. Changes never
// passed to a save are not written here.
Prefs::~Prefs() {
    m_writer.reset();  // the saves handed over reach the disk first
    disconnect();
}

std::unique_ptr<Prefs> Prefs::open(const fs::path& path) {
    auto prefs = std::make_unique<Prefs>(Key{}, path);
    std::optional<Failure> failure = prefs->connect();
    if (!failure) return prefs;
    std::error_code ec;
    if (!isDamage(failure->code) || !fs::is_regular_file(path, ec)) {
        log::error("Prefs: cannot open \"" + path.string() + "\": " + failure->message +
                   "; entries live in memory only and saves fail");
        return prefs;
    }
    log::error("Prefs: \"" + path.string() + "\" is unreadable or corrupt: " + failure->message);
    if (!prefs->setAside()) return prefs;
    if ((failure = prefs->connect())) {
        log::error("Prefs: cannot create \"" + path.string() + "\": " + failure->message +
                   "; entries live in memory only and saves fail");
    }
    return prefs;
}

// Builds everything in locals and assigns the members at the end, so a failure at any step leaves
// them as they were. Returns none on success.
std::optional<Prefs::Failure> Prefs::connect() {
    std::error_code ec;
    if (m_path.has_parent_path()) fs::create_directories(m_path.parent_path(), ec);
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(m_path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may give a handle even when the open fails. Owning it before the code is checked gets
    // it closed and lets describe() read its message.
    std::unique_ptr<sqlite3, detail::SqliteCloser> db(raw);
    auto failed = [&](int failure) { return Failure{failure, describe(db.get(), failure)}; };
    if (code != SQLITE_OK) return failed(code);
    // Set before the schema runs, which may already meet another connection's lock; SQLite then
    // retries for about 1000 ms before it answers busy.
    sqlite3_busy_timeout(db.get(), 1000);
    if ((code = sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(code);
    if ((code = quickCheck(db.get())) != SQLITE_OK) return failed(code);

    auto statements = std::make_unique<detail::PrefsStatements>();
    const std::pair<const char*, Statement*> sql[] = {
        {"BEGIN IMMEDIATE", &statements->begin},
        {"COMMIT", &statements->commit},
        {"ROLLBACK", &statements->rollback},
        {"INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
         " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
         &statements->upsert},
        {"DELETE FROM prefs WHERE key = ?1", &statements->remove},
        {"DELETE FROM prefs", &statements->clear},
    };
    for (const auto& [text, statement] : sql) {
        if ((code = prepare(db.get(), text, *statement)) != SQLITE_OK) return failed(code);
    }

    Statement select;
    if ((code = prepare(db.get(), "SELECT key, kind, value FROM prefs", select)) != SQLITE_OK) return failed(code);
    std::map<std::string, Value, std::less<>> values;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), sqlite3_column_bytes(row, 0));
        // Taken before a value of column 2 is read, as SQLite leaves the type undefined after a
        // converting read.
        int valueType = sqlite3_column_type(row, 2);
        sqlite3_int64 kind = sqlite3_column_int64(row, 1);
        // An integer outside int's range, such as 3000000000, ends at the warning below instead of
        // being cut down. A skipped row stays in the table but is unknown to the map.
        if (kind == static_cast<int>(Kind::Int) && valueType == SQLITE_INTEGER &&
            sqlite3_column_int64(row, 2) >= std::numeric_limits<int>::min() &&
            sqlite3_column_int64(row, 2) <= std::numeric_limits<int>::max()) {
            values[key] = static_cast<int>(sqlite3_column_int64(row, 2));
        } else if (kind == static_cast<int>(Kind::Float) && (valueType == SQLITE_FLOAT || valueType == SQLITE_NULL)) {
            // SQLite stores a NaN as NULL.
            values[key] = valueType == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                   : static_cast<float>(sqlite3_column_double(row, 2));
        } else if (kind == static_cast<int>(Kind::String) && valueType == SQLITE_TEXT) {
            values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                      sqlite3_column_bytes(row, 2));
        } else {
            log::warning("Prefs: skipping entry \"" + key + "\" in \"" + m_path.string() + "\": kind " +
                         std::to_string(kind) + " does not match its stored value");
        }
    }
    // The loop also ends on an error, and going on then would pass off part of the entries as all
    // of them.
    if (code != SQLITE_DONE) return failed(code);

    select.reset();
    m_db = std::move(db);
    m_statements = std::move(statements);
    m_values = std::move(values);
    return std::nullopt;
}

void Prefs::disconnect() {
    m_statements.reset();  // statements go before their database
    m_db.reset();
}

bool Prefs::setAside() {
    disconnect();
    fs::path aside = asideName(m_path);
    std::error_code ec;
    fs::rename(m_path, aside, ec);
    if (ec) {
        log::error("Prefs: cannot set \"" + m_path.string() + "\" aside: " + ec.message() +
                   "; it is left untouched and entries live in memory only");
        return false;
    }
    // The write-ahead log belongs to the old file: it goes with it, or it would be replayed into the new one.
    fs::rename(withSuffix(m_path, "-wal"), withSuffix(aside, "-wal"), ec);
    // This is an index that SQLite builds again when needed. Either side file may be absent, so
    // errors from these two steps do not count.
    fs::remove(withSuffix(m_path, "-shm"), ec);
    log::error("Prefs: kept the unreadable store as \"" + aside.string() + "\" and started an empty one");
    return true;
}

Prefs& Prefs::instance() {
    auto& instance = sharedInstance();
    if (!instance) {
        const fs::path& chosen = sharedInstancePath();
        // The path is fixed here: a Paths::setData() call afterwards does not move the open store.
        instance = open(chosen.empty() ? Paths::data() / "prefs.sqlite" : chosen);
    }
    return *instance;
}

// Saves and closes the current store; the next instance() call opens the new path, or the default
// one if it is empty. References from earlier instance() calls end here.
void Prefs::setInstancePath(fs::path path) {
    auto& instance = sharedInstance();
    if (instance) instance->save();
    instance.reset();
    sharedInstancePath() = std::move(path);
}

// A key held as another kind gives the default, without conversion: after setInt("a", 1),
// getFloat("a", 2) gives 2.
template <class T>
T Prefs::getAs(std::string_view key, T defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

int Prefs::getInt(std::string_view key, int defaultValue) const { return getAs(key, defaultValue); }
float Prefs::getFloat(std::string_view key, float defaultValue) const { return getAs(key, defaultValue); }

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
    return getAs(key, std::string(defaultValue));
}

namespace {

// Floats bit for bit: 0 and -0 are stored apart.
template <class Stored, class Held, class T>
bool holdsSame(const Held& held, const T& value) {
    const Stored* same = std::get_if<Stored>(&held);
    if constexpr (std::is_same_v<Stored, float>) {
        // With ==, a NaN would differ from itself and each repeated set of it would count as a
        // change.
        return same && std::bit_cast<std::uint32_t>(*same) == std::bit_cast<std::uint32_t>(value);
    } else {
        return same && *same == value;
    }
}

}  // namespace

// Notes only the key; takeChanges() looks up the value at save time, so setting a key to 1 and
// then 2 before a save writes just 2.
template <class T, class Stored>
void Prefs::store(std::string_view key, const T& value) {
    auto it = m_values.find(key);
    // The value it already holds, stored or pending: nothing new to write.
    if (it != m_values.end() && holdsSame<Stored>(it->second, value)) return;
    if (it == m_values.end()) it = m_values.emplace(std::string(key), Value{}).first;
    it->second = Stored(value);
    m_changed.emplace(key);
}

void Prefs::setInt(std::string_view key, int value) { store<int, int>(key, value); }
void Prefs::setFloat(std::string_view key, float value) { store<float, float>(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { store<std::string_view, std::string>(key, value); }

bool Prefs::hasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void Prefs::deleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    // A noted key with no entry in m_values is what takeChanges() turns into a delete.
    m_changed.emplace(key);
}

// The clear covers the keys noted so far, so they are dropped. Keys set afterwards are noted anew
// and written after the clear.
void Prefs::deleteAll() {
    m_values.clear();
    m_changed.clear();
    m_clearStored = true;
}

bool Prefs::save() {
    // Without a writer nothing was ever handed over. With one, even an empty batch goes out, to
    // wait for background saves and retry failed changes.
    if (!hasChanges() && !m_writer) return true;
    if (!hasFile()) return false;
    Writer& thread = writer();
    thread.handOver(takeChanges());
    return thread.waitForAll();
}

bool Prefs::saveInBackground() {
    const bool failedBefore = m_writer && m_writer->lastFailed();
    // After a failure an empty save still tries the kept changes again.
    if (!hasChanges() && !failedBefore) return true;
    if (!hasFile()) return false;
    writer().handOver(takeChanges());
    // The new batch may still be unwritten, so the answer tells how the last finished try went
    // before it was handed over.
    return !failedBefore;
}

bool Prefs::hasFile() const {
    if (m_db) return true;
    log::error("Prefs: cannot save \"" + m_path.string() + "\": the store has no usable file");
    return false;
}

bool Prefs::waitForSaves() { return !m_writer || m_writer->waitForAll(); }

// Copies the values, so the writer thread never reads m_values while setters change it.
Prefs::Batch Prefs::takeChanges() {
    Batch batch;
    batch.clear = m_clearStored;
    for (const std::string& key : m_changed) {
        auto found = m_values.find(key);
        batch.entries.emplace(key, found == m_values.end() ? std::nullopt : std::optional<Value>(found->second));
    }
    m_changed.clear();
    m_clearStored = false;
    return batch;
}

Prefs::Writer& Prefs::writer() {
    if (!m_writer) m_writer = std::make_unique<Writer>(*this);
    return *m_writer;
}

// One transaction for the whole batch: either every change lands or none does.
bool Prefs::write(const Batch& batch) {
    detail::PrefsStatements& sql = *m_statements;
    // BEGIN IMMEDIATE takes the write lock up front, so a busy store fails here, before any
    // change. Each later step runs only while code is still SQLITE_OK.
    int code = runToEnd(sql.begin.get());
    if (code == SQLITE_OK && batch.clear) code = runToEnd(sql.clear.get());
    for (auto entry = batch.entries.begin(); code == SQLITE_OK && entry != batch.entries.end(); ++entry) {
        const auto& [key, value] = *entry;
        sqlite3_stmt* statement = value ? sql.upsert.get() : sql.remove.get();
        // SQLITE_STATIC makes no copy: the key and text belong to batch, which outlives the step.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            // The variant's index is stored as the kind, so the order of Value's types must match
            // the numbers of Kind; connect() compares against those.
            sqlite3_bind_int(statement, 2, static_cast<int>(value->index()));
            if (auto* i = std::get_if<int>(&*value)) sqlite3_bind_int(statement, 3, *i);
            if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(statement, 3, *f);
            if (auto* s = std::get_if<std::string>(&*value)) {
                sqlite3_bind_text64(statement, 3, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        code = runToEnd(statement);
    }
    if (code == SQLITE_OK) code = runToEnd(sql.commit.get());
    if (code == SQLITE_OK) return true;
    // Taken before the rollback, which would replace the handle's message.
    std::string reason = describe(m_db.get(), code);
    // If BEGIN failed or SQLite already rolled back by itself, autocommit is on and a ROLLBACK
    // would be an error.
    if (!sqlite3_get_autocommit(m_db.get())) runToEnd(sql.rollback.get());
    log::error("Prefs: save to \"" + m_path.string() + "\" failed: " + reason + "; changes stay pending");
    return false;
}

// Lists the map and not the table, so unsaved changes are included.
std::vector<Prefs::Entry> Prefs::allEntries() const {
    std::vector<Entry> entries;
    entries.reserve(m_values.size());
    for (const auto& [key, value] : m_values) {
        auto kind = static_cast<Kind>(value.index());
        if (auto* i = std::get_if<int>(&value)) entries.push_back({key, kind, std::to_string(*i)});
        if (auto* f = std::get_if<float>(&value)) entries.push_back({key, kind, floatText(*f)});
        if (auto* s = std::get_if<std::string>(&value)) entries.push_back({key, kind, *s});
    }
    return entries;  // std::map keeps keys in byte order
}

}  // namespace engine
