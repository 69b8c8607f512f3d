/*
 * Stores preferences as one JSON object in a file with a backup beside it. Write puts the full
 * text into a temporary file and syncs it, makes the current file the backup, then renames the
 * temporary over the main name, so that name holds either the old contents or the new. Load tries
 * the main file and then the backup, moving aside what it cannot read. Failures are logged and
 * reported through the return value.
 */
#include "engine/platform/FilePreferencesStore.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Read it right after the failed call, before another call can change errno.
std::string ErrnoText() { return std::strerror(errno); }

// Appends to the name itself, adding no separator and keeping the extension: "prefs.json" with
// ".bak" gives "prefs.json.bak".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// A bare file name has an empty parent path, which cannot be opened as a folder, so "." stands in
// for it.
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// ---- reading ----------------------------------------------------------------------------------

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string reason;  // why it was unreadable
};

// Unsigned is tested first because the library counts unsigned numbers as integers too, and a huge
// one read as signed could turn negative. 3000000000 is above INT_MAX (2147483647) and gives
// nothing instead of wrapping. A fraction, or a number written as 1.0, gives nothing as well.
std::optional<int> AsInt(const json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    }
    return std::nullopt;
}

// Keeps the strings and ints of the object; anything else is reported and skipped.
PreferenceValues ToValues(const json& object, const fs::path& file) {
    PreferenceValues values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (auto number = AsInt(value)) {
            values.emplace(key, *number);
        } else {
            // AsInt has already refused the value, so an integer that gets here can only be out of
            // range.
            const char* kind = value.is_number_integer() ? "an integer out of range" : value.type_name();
            Log::Warning("Preferences '{}': skipping key '{}': {} is neither a string nor an int", file.string(),
                         key, kind);
        }
    }
    return values;
}

ReadResult ReadValues(const fs::path& file, PreferenceValues& out) {
    std::error_code ec;
    // exists() returns false both for an absent file and for a failed check; the error code tells
    // them apart. A file that cannot be examined must not pass for a first run.
    if (!fs::exists(file, ec)) return {ec ? ReadStatus::Unreadable : ReadStatus::Missing, ec.message()};
    std::string bytes, reason;
    if (!ReadTextFile(file, kMaxPreferencesFileBytes, bytes, reason)) return {ReadStatus::Unreadable, reason};
    json parsed;
    JsonParseOptions limits;
    limits.maxBytes = kMaxPreferencesFileBytes;
    if (!ParseJsonText(bytes, parsed, reason, limits)) {
        return {ReadStatus::Unreadable, fmt::format("damaged or truncated: {}", reason)};
    }
    if (!parsed.is_object()) return {ReadStatus::Unreadable, fmt::format("a JSON {}, not an object", parsed.type_name())};
    // The output is written only on success, so Load can hand the same object to a second read
    // after a failed one.
    out = ToValues(parsed, file);
    return {ReadStatus::Ok, {}};
}

// A name beside `file` that is not in use: <file>.<what>-<UTC time>[-n].
fs::path UnusedName(const fs::path& file, std::string_view what) {
    const auto stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::time(nullptr)));
    fs::path target = WithSuffix(file, fmt::format(".{}-{}", what, stamp));
    std::error_code ec;
    // Two files set aside within the same second share a stamp; the second gets "-1" at the end,
    // the next "-2".
    for (int n = 1; fs::exists(target, ec); ++n) target = WithSuffix(file, fmt::format(".{}-{}-{}", what, stamp, n));
    return target;
}

// Moves an unreadable file to a name of its own, so that no later save can replace it.
void SetAside(const fs::path& file, const std::string& reason) {
    const fs::path target = UnusedName(file, "corrupt");
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("Preferences '{}' cannot be read ({}) nor moved aside ({}); it is left in place", file.string(),
                   reason, ec.message());
    } else {
        Log::Error("Preferences '{}' cannot be read ({}); kept as '{}'", file.string(), reason, target.string());
    }
}

// ---- writing ----------------------------------------------------------------------------------

// One key per line, as the JSON library writes an object with an indent of 2.
std::string Serialize(const PreferenceValues& values) {
    std::string text = "{";
    bool replaced = false;
    for (const auto& [key, value] : values) {
        // A length of 1 means only the opening brace is there, so the first entry gets no comma
        // before it.
        text += text.size() == 1 ? "\n  " : ",\n  ";
        // The |= operator always evaluates its right side. A short-circuiting || would stop
        // appending text after the first bad string.
        replaced |= !AppendJsonString(text, key);
        text += ": ";
        if (const int* number = std::get_if<int>(&value)) {
            text += std::to_string(*number);
        } else {
            replaced |= !AppendJsonString(text, std::get<std::string>(value));
        }
    }
    text += values.empty() ? "}" : "\n}";
    if (replaced) Log::Warning("Preferences: a key or value is not valid UTF-8; its bad bytes are stored as U+FFFD");
    return text;
}

// Accepts just the names CreateTemporary makes. For the base "prefs.json", "prefs.json.tmp" and
// "prefs.json.tmp-12" match, while "prefs.json.tmp-", "prefs.json.tmp-1a" and "prefs.json.bak" do
// not.
bool IsTemporaryName(const std::string& name, const std::string& base) {
    const std::string prefix = base + ".tmp";
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.size() == prefix.size()) return true;
    if (name[prefix.size()] != '-' || name.size() == prefix.size() + 1) return false;
    return name.find_first_not_of("0123456789", prefix.size() + 1) == std::string::npos;
}

// Opens a temporary name that is not in use, so a leftover from an interrupted save stays as it is.
std::FILE* CreateTemporary(const fs::path& file, fs::path& temp) {
    for (int n = 0; n < 100; ++n) {
        temp = WithSuffix(file, n == 0 ? std::string(".tmp") : fmt::format(".tmp-{}", n));
        // The "x" flag makes the open fail with EEXIST when the name is taken, instead of emptying
        // that file.
        if (std::FILE* f = std::fopen(temp.c_str(), "wbx")) return f;
        // Other errors, such as a folder that cannot be written, would fail for each name alike,
        // so there is no point in going on.
        if (errno != EEXIST) break;
    }
    Log::Error("Preferences: cannot create a temporary file beside '{}': {}", file.string(), ErrnoText());
    return nullptr;
}

// Writes, flushes and syncs the data; the file is closed whatever happens.
bool WriteAndSync(std::FILE* f, std::string_view text, const fs::path& temp) {
    // The order matters: fwrite may leave data in the stream's buffer, fflush passes it to the
    // kernel, and fdatasync waits until it is on the storage device. The chain stops at the first
    // failure, which leaves that call's errno for the reason.
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
              ::fdatasync(::fileno(f)) == 0;
    // Taken before fclose, which may overwrite errno.
    std::string reason = ok ? std::string() : ErrnoText();
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        reason = ErrnoText();
    }
    if (!ok) Log::Error("Preferences: cannot write '{}': {}", temp.string(), reason);
    return ok;
}

// A new or renamed name is an entry of the folder, not part of the file's data, so it needs a sync
// of its own to last through a power loss.
bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (!ok) Log::Error("Preferences: cannot sync folder '{}': {}", folder.string(), ErrnoText());
    if (fd >= 0) ::close(fd);
    return ok;
}

void RemoveLeftoverTemporaries(const fs::path& file) {
    std::error_code ec;
    const std::string base = file.filename().string();
    for (const auto& entry : fs::directory_iterator(FolderOf(file), ec)) {
        if (IsTemporaryName(entry.path().filename().string(), base)) fs::remove(entry.path(), ec);
    }
}

// Drops the temporary file and returns false, so a failing step of Write can clean up and leave in
// one statement.
bool Fail(const fs::path& temp) {
    std::error_code ec;
    fs::remove(temp, ec);
    return false;
}

// Makes `backup` a second name of `file`'s current contents (a copy where the folder has no hard
// links). `file` keeps its name throughout, so there is no moment without it.
bool LinkAsBackup(const fs::path& file, const fs::path& backup) {
    // link() refuses an existing name, so the old backup has to go first. ENOENT only means that
    // there was none yet.
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        Log::Error("Preferences: cannot replace the backup '{}': {}", backup.string(), ErrnoText());
        return false;
    }
    // Both names now share the same contents. When Write renames the new file over `file`, the
    // backup name alone keeps the old ones. This holds because the main file is replaced and not
    // rewritten in place; writing into it would change the backup too.
    if (::link(file.c_str(), backup.c_str()) == 0) return true;
    const std::string reason = ErrnoText();
    std::error_code ec;
    if (fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec)) return true;
    Log::Error("Preferences: cannot keep '{}' as the backup (link: {}; copy: {})", file.string(), reason, ec.message());
    return false;
}

}  // namespace

FilePreferencesStore::FilePreferencesStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path FilePreferencesStore::BackupFile() const { return WithSuffix(file_, ".bak"); }

PreferenceValues FilePreferencesStore::Load() {
    PreferenceValues values;
    const auto current = ReadValues(file_, values);
    if (current.status == ReadStatus::Ok) return values;
    // If the damaged file kept the main name, the next Write would make it the backup and lose the
    // good one.
    if (current.status == ReadStatus::Unreadable) SetAside(file_, current.reason);

    // A restored backup is only returned, not copied to the main name. While that name is missing,
    // Write skips the backup step, so the backup stays until a later save has a main file to link.
    const auto backup = ReadValues(BackupFile(), values);
    if (backup.status == ReadStatus::Ok) {
        Log::Warning("Preferences: '{}' {}; restored the backup '{}'", file_.string(),
                     current.status == ReadStatus::Missing ? "is missing" : "was unreadable", BackupFile().string());
        return values;
    }
    if (backup.status == ReadStatus::Unreadable) SetAside(BackupFile(), backup.reason);
    // When both files are simply missing, as on a first run, the result is empty without an error
    // in the log.
    if (current.status == ReadStatus::Unreadable || backup.status == ReadStatus::Unreadable) {
        Log::Error("Preferences: nothing readable at '{}'; starting with empty preferences", file_.string());
    }
    return {};
}

bool FilePreferencesStore::Write(const PreferenceValues& values) {
    // The interruption is used up by this one call. It makes Write return partway and leaves the
    // files on disk as they are at that point, temporary included.
    const Interruption interruption = std::exchange(interruption_, Interruption::None);
    const std::string text = Serialize(values);
    std::error_code ec;
    // The error is not looked at here: if the folder could not be made, creating the temporary
    // file fails next and logs it.
    fs::create_directories(FolderOf(file_), ec);

    fs::path temp;
    std::FILE* f = CreateTemporary(file_, temp);
    if (!f) return false;
    if (!WriteAndSync(f, text, temp)) return Fail(temp);
    if (interruption == Interruption::AfterTemporaryWritten) return false;

    if (fs::exists(file_, ec) && !LinkAsBackup(file_, BackupFile())) return Fail(temp);
    if (interruption == Interruption::AfterBackupLinked) return false;

    // The temporary lies in the same folder, so the rename stays within one file system and
    // replaces the old file in a single step.
    fs::rename(temp, file_, ec);
    if (ec) {
        Log::Error("Preferences: cannot rename '{}' to '{}': {}", temp.string(), file_.string(), ec.message());
        return Fail(temp);
    }
    // A false from here comes after the rename: the new contents already stand under the main
    // name, but their lasting is not confirmed.
    if (!SyncFolder(FolderOf(file_))) return false;
    // Runs once per store object, after its first complete save. This save's own temporary has
    // been renamed by then, so only leftovers match.
    if (!std::exchange(leftoversRemoved_, true)) RemoveLeftoverTemporaries(file_);
    return true;
}

// Only reads: unlike Load, it leaves an unreadable backup where it is.
std::optional<PreferenceValues> FilePreferencesStore::LoadBackup() {
    PreferenceValues values;
    const auto backup = ReadValues(BackupFile(), values);
    if (backup.status == ReadStatus::Ok) return values;
    if (backup.status == ReadStatus::Unreadable) {
        Log::Warning("Preferences: the backup '{}' cannot be read ({})", BackupFile().string(), backup.reason);
    }
    return std::nullopt;
}

std::optional<std::string> FilePreferencesStore::KeepAside(std::string_view name, std::string_view text) {
    std::error_code ec;
    fs::create_directories(FolderOf(file_), ec);
    const fs::path target = UnusedName(file_, name);
    // With "x" the open fails if the name came into use after UnusedName looked, so no existing
    // file is overwritten.
    std::FILE* f = std::fopen(target.c_str(), "wbx");
    if (!f) {
        Log::Error("Preferences: cannot create '{}': {}", target.string(), ErrnoText());
        return std::nullopt;
    }
    if (!WriteAndSync(f, text, target) || !SyncFolder(FolderOf(file_))) return std::nullopt;
    return target.string();
}

}  // namespace engine
