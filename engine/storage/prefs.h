#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

namespace detail {
struct PrefsStatements;
struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
}  // namespace detail

// The persistent key-value store: typed int, float and text entries. Reads and sets work on memory;
// a save writes every change in one SQLite transaction, so a crash keeps the last whole save. The
// transactions run on the store's writer thread, in the order the saves were made. Main thread only.
class Prefs {
    struct Key {};

public:
    enum class Kind { Int, Float, String };
    // One entry for a debug dump; value is the entry as text.
    struct Entry {
        std::string key;
        Kind kind;
        std::string value;
    };

    // Opens (or creates) the store at path; an unreadable or corrupt file is logged, renamed to
    // "<path>.corrupt" and replaced by an empty store. Never fails: without a usable file the store
    // lives in memory and save() returns false.
    static std::unique_ptr<Prefs> open(const std::filesystem::path& path);
    Prefs(Key, std::filesystem::path path);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The store the game uses: <Paths::data()>/prefs.sqlite, opened at first use.
    static Prefs& instance();
    // Saves and closes the shared store; the next instance() opens path (empty: the default file).
    static void setInstancePath(std::filesystem::path path);

    // A missing key, or one holding another kind, gives the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting the value a key already holds, saved or pending, leaves nothing new for save() to write.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes what changed since the last save in one transaction and returns once it is on disk, with every
    // save handed over before it; false (logged) if it could not, and then the changes stay pending for the
    // next save. Closing the store waits the same way for the saves handed over, not for unsaved changes.
    bool save();
    // Hands what changed to the writer thread and returns at once, so no frame waits for the disk. A failed
    // write is logged there and its changes go with the next save. False (logged) when the store has no
    // usable file, or when the last write failed.
    bool saveInBackground();
    // Returns once every save handed over has been written or has failed: true when none failed. Unsaved
    // changes stay unsaved.
    bool waitForSaves();

    // Every entry, keys sorted byte-wise.
    std::vector<Entry> allEntries() const;
    const std::filesystem::path& path() const { return m_path; }

private:
    // Alternatives in Kind's order: a value's index is the kind stored beside it.
    using Value = std::variant<int, float, std::string>;
    static_assert(std::is_same_v<std::variant_alternative_t<size_t(Kind::Float), Value>, float> &&
                  std::is_same_v<std::variant_alternative_t<size_t(Kind::String), Value>, std::string>);

    struct Failure {
        int code;  // SQLite result code
        std::string message;
    };
    // What one transaction writes: every entry set (a value) or deleted (none), after clearing the table
    // on request.
    struct Batch {
        bool clear = false;
        std::map<std::string, std::optional<Value>, std::less<>> entries;

        bool empty() const { return !clear && entries.empty(); }
        // Takes in a later batch: its entries win, and a clear drops everything earlier.
        void add(Batch&& later);
    };
    class Writer;

    // Opens the file and loads every entry; on failure the store is left closed and unchanged.
    [[nodiscard]] std::optional<Failure> connect();
    void disconnect();
    bool setAside();
    bool hasChanges() const { return !m_changed.empty() || m_clearStored; }
    // False (logged) without a usable file.
    bool hasFile() const;
    // The pending changes as a batch; nothing is pending afterwards.
    Batch takeChanges();
    Writer& writer();
    // Runs on the writer thread.
    bool write(const Batch& batch);
    // Sets key to Stored(value) unless it holds that already (floats compared bit for bit).
    template <class T, class Stored>
    void store(std::string_view key, const T& value);

    template <class T>
    T getAs(std::string_view key, T defaultValue) const;

    std::filesystem::path m_path;
    std::unique_ptr<sqlite3, detail::SqliteCloser> m_db;
    std::unique_ptr<detail::PrefsStatements> m_statements;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string, std::less<>> m_changed;  // set or deleted since the last save
    bool m_clearStored = false;                    // deleteAll() since the last save
    // Started by the first save; the connection and statements are its own from then on.
    std::unique_ptr<Writer> m_writer;
};

}  // namespace engine
