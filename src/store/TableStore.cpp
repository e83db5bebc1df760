#include "store/TableStore.h"

#include <chrono>
#include <limits>
#include <optional>
#include <thread>

#include "encoding/Gbk.h"
#include "store/DateTime.h"
#include "store/StorePath.h"
#include "store/ValueCodec.h"
#include "store/ValueFile.h"

namespace lz {
namespace {

constexpr std::string_view kEmptyDatabaseName = "0001|数据库名必须1字节以上";
constexpr std::string_view kNotOpen = "库没有打开";
constexpr std::string_view kNoDatabase = "库不存在";
constexpr std::string_view kEmptyTableName = "表名长度不能低于1字节";
constexpr std::string_view kTableNameSymbol = "表名不能使用特殊符号";
constexpr std::string_view kTableExists = "表已存在";
constexpr std::string_view kCreateTableFailed = "创建表失败";
constexpr std::string_view kNoTable = "表不存在";
constexpr std::string_view kInvalidId = "标识无效";
constexpr std::string_view kInvalidTableId = "表标识无效";
constexpr std::string_view kWrongId = "标识错误";
constexpr std::string_view kMissing = "不存在";
constexpr std::string_view kReadFailed = "读取失败";
constexpr std::string_view kEmptyData = "禁止空数据";
constexpr std::string_view kWriteFailed = "写入失败";
// Several operations answer an empty id with a plain false.
constexpr std::string_view kQuiet = "";

constexpr std::string_view kValueFileSuffix = ".数据";
constexpr std::string_view kDeletedMarker = "空";

// Another writer may be replacing the file at this very moment; these ride over it.
constexpr int kReadAttempts = 100;
constexpr int kWriteAttempts = 99;
constexpr auto kRetryPause = std::chrono::milliseconds(1);

bool Fail(std::string& error, std::string_view message) {
    error = message;
    return false;
}

// Where one record lives. It is plain path text: building it neither creates nor checks a
// directory, so the record may not exist yet.
struct RecordLocation {
    std::string tableDirectory;
    std::vector<std::string> levels;

    std::string Directory() const {
        std::string path = tableDirectory;
        // One directory per level: the id "用户" in table t of database d ends in d/t/211195/187167.
        for (const auto& level : levels) path = JoinPath(path, level);
        return path;
    }

    std::string ValueFile(std::string_view field) const {
        return JoinPath(Directory(), std::string(field) + std::string(kValueFileSuffix));
    }
};

// The checks every record operation makes first, in their order. The empty id is answered
// with emptyIdMessage, or quietly when that is empty.
std::optional<RecordLocation> LocateRecord(const std::string& root, const std::string& database,
                                           std::string_view table, std::string_view id,
                                           std::string_view emptyIdMessage, std::string& error) {
    // The order decides which message wins when several things are wrong: an empty root is
    // reported before an empty table.
    std::string_view failure;
    if (root.empty()) {
        failure = kNotOpen;
    } else if (database.empty()) {
        failure = kNoDatabase;
    } else if (table.empty()) {
        failure = kNoTable;
    } else if (!IsSafePathPiece(table)) {
        failure = kTableNameSymbol;
    } else if (id.empty()) {
        failure = emptyIdMessage;
    } else {
        return RecordLocation{JoinPath(JoinPath(root, database), table), IdLevels(id)};
    }
    // With kQuiet the caller's error keeps whatever it held before, so an empty id shows itself by
    // the missing result and not by the text.
    if (!failure.empty()) error = failure;
    return std::nullopt;
}

// The value file's bytes: "不存在" when there is no such file, "读取失败" when it stays empty.
std::optional<std::string> ReadValue(const RecordLocation& record, std::string_view field,
                                     std::string& error) {
    // Just text so far; the name test comes first in the condition below, so a refused field name
    // does not reach the file system.
    std::string path = record.ValueFile(field);
    // A field that could not be a file name below the record cannot have been stored.
    if (!IsSafePathPiece(field) || !IsRegularFile(path)) {
        error = kMissing;
        return std::nullopt;
    }
    // An empty file is taken for one that is being written and is tried again like a failed read.
    // After 100 attempts with a pause of at least 1 ms each the read gives up, so a file that
    // stays empty costs a tenth of a second or more.
    for (int attempt = 1; attempt <= kReadAttempts; ++attempt) {
        auto bytes = ReadFileBytes(path);
        if (bytes && !bytes->empty()) return bytes;
        std::this_thread::sleep_for(kRetryPause);
    }
    error = kReadFailed;
    return std::nullopt;
}

// Text writes pause after a failed attempt; the other writes yield before every attempt.
enum class WritePause { kAfterFailure, kYieldBefore };

// Makes the record's missing directories, then tries up to 99 times to replace the file with the
// given bytes. The error text is set after the last attempt, or at once for a refused field name.
bool WriteValue(const RecordLocation& record, std::string_view field, std::string_view bytes,
                WritePause pause, std::string& error) {
    if (!IsSafePathPiece(field)) return Fail(error, kWriteFailed);
    if (!IsDirectory(record.Directory())) {
        // Only the levels: a missing table stays missing and the write fails below.
        std::string level = record.tableDirectory;
        // From the outside in, since a level needs its parent. Results are not looked at: a level
        // that could not be made shows up as a failed write.
        for (const auto& piece : record.levels) {
            level = JoinPath(level, piece);
            CreatePrivateDirectory(level);
        }
    }
    std::string path = record.ValueFile(field);
    for (int attempt = 1; attempt <= kWriteAttempts; ++attempt) {
        if (pause == WritePause::kYieldBefore) std::this_thread::yield();
        if (ReplaceFileBytes(path, bytes)) return true;
        if (pause == WritePause::kAfterFailure) std::this_thread::sleep_for(kRetryPause);
    }
    return Fail(error, kWriteFailed);
}

// Takes LocateRecord's result directly: an empty record returns false and leaves error as
// LocateRecord left it. value changes on success alone, so a caller's default survives a failure.
template <StoredNumber T>
bool ReadNumber(const std::optional<RecordLocation>& record, std::string_view field, T& value,
                std::string& error) {
    if (!record) return false;
    auto bytes = ReadValue(*record, field, error);
    if (!bytes) return false;
    auto number = DecodeLittleEndian<T>(*bytes);
    if (!number) return Fail(error, kReadFailed);  // too short to hold a whole value of this type
    value = *number;
    return true;
}

// The && stops at an empty record, so nothing is encoded or written and LocateRecord's error
// stays. T decides the stored form, and the read must ask for the same type.
template <StoredNumber T>
bool WriteNumber(const std::optional<RecordLocation>& record, std::string_view field, T value,
                 std::string& error) {
    return record && WriteValue(*record, field, EncodeLittleEndian(value), WritePause::kYieldBefore, error);
}

// The number an addition starts from, read as the type it was written with.
std::optional<double> StoredNumberValue(std::string_view bytes, TableStore::NumberType type) {
    using Type = TableStore::NumberType;
    auto widen = [](auto value) {
        return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
    };
    switch (type) {
        case Type::Byte:
            return widen(DecodeLittleEndian<std::uint8_t>(bytes));
        case Type::Short:
            return widen(DecodeLittleEndian<std::int16_t>(bytes));
        case Type::Int:
            return widen(DecodeLittleEndian<std::int32_t>(bytes));
        case Type::Long:
            return widen(DecodeLittleEndian<std::int64_t>(bytes));
        case Type::Float:
            return widen(DecodeLittleEndian<float>(bytes));
        case Type::Double:
            return DecodeLittleEndian<double>(bytes);
    }
    return std::nullopt;
}

// Replaces ReadValue's own message: a missing field, too short a file and an unreadable one all
// end as kReadFailed. An addition thus needs an existing value and does not start from 0.
std::optional<double> ReadStoredNumber(const RecordLocation& record, std::string_view field,
                                       TableStore::NumberType type, std::string& error) {
    auto bytes = ReadValue(record, field, error);
    auto number = bytes ? StoredNumberValue(*bytes, type) : std::nullopt;
    if (!number) error = kReadFailed;
    return number;
}

// The first four checks of the table operations, then the table's directory.
std::optional<std::string> TableDirectory(const std::string& root, const std::string& database,
                                          std::string_view name, std::string& error) {
    std::string_view failure;
    if (root.empty()) {
        failure = kNotOpen;
    } else if (database.empty()) {
        failure = kNoDatabase;
    } else if (name.empty()) {
        failure = kEmptyTableName;
    } else if (name.find('|') != std::string_view::npos || !IsSafePathPiece(name)) {
        // The "|" is refused here but not in LocateRecord, so it is barred when a table is made or
        // deleted, not when a record is looked up.
        failure = kTableNameSymbol;
    } else {
        return JoinPath(JoinPath(root, database), name);
    }
    error = failure;
    return std::nullopt;
}

bool IsUsableDatabase(const std::string& root, const std::string& name) {
    return !root.empty() && !name.empty() && IsSafePathPiece(name);
}

}  // namespace

// One mutex for all stores in the process, because separate objects can point at the same files.
// std::mutex is not recursive: a thread that holds it must not call AddDouble or AddInt, which
// lock it themselves.
std::mutex& TableStore::ProcessLock() {
    static std::mutex lock;
    return lock;
}

// The copy has its own root and database, so Release or OpenDatabase on one leaves the other as it
// was.
TableStore TableStore::Clone() const {
    return *this;
}

// Forgets the selection and touches no file. The empty root_ then makes LocateRecord and
// TableDirectory answer kNotOpen.
void TableStore::Release() {
    root_.clear();
    database_.clear();
}

// error is set for a bad name alone; an empty root or a directory that cannot be made gives a
// plain false, with the names already taken over.
bool TableStore::CreateDatabase(const std::string& root, const std::string& name, std::string& error) {
    if (name.empty() || !IsSafePathPiece(name)) return Fail(error, kEmptyDatabaseName);
    root_ = root;
    database_ = name;
    return IsUsableDatabase(root, name) && CreatePrivateDirectory(JoinPath(root, name));
}

// Checks before it assigns, so a failed open leaves the previously selected database in place.
bool TableStore::OpenDatabase(const std::string& root, const std::string& name) {
    if (!IsUsableDatabase(root, name) || !IsDirectory(JoinPath(root, name))) return false;
    root_ = root;
    database_ = name;
    return true;
}

bool TableStore::DeleteDatabase(const std::string& root, const std::string& name) {
    std::string directory = JoinPath(root, name);
    // The order of the tests guards the removal: with an empty name the joined path would be the
    // root itself, and RemoveTree must not run on it. The store's own selection is not changed.
    return IsUsableDatabase(root, name) && IsDirectory(directory) && RemoveTree(directory);
}

bool TableStore::CreateTable(std::string_view name, std::string& error) {
    auto directory = TableDirectory(root_, database_, name, error);
    if (!directory) return false;
    // A plain file of that name counts as taken too, since a directory cannot be made under the
    // same name.
    if (IsDirectory(*directory) || IsRegularFile(*directory)) return Fail(error, kTableExists);
    if (!CreatePrivateDirectory(*directory)) return Fail(error, kCreateTableFailed);
    return true;
}

bool TableStore::DeleteTable(std::string_view name, std::string& error) {
    auto directory = TableDirectory(root_, database_, name, error);
    if (!directory) return false;
    if (!IsDirectory(*directory)) return Fail(error, kNoTable);
    // A removal that fails gives false without setting error.
    return RemoveTree(*directory);
}

// The field name is tested before ValueFile joins it to a path. Past LocateRecord a failure gives
// false without a message, be it a refused name or an OverwriteAndRemove that did not succeed.
bool TableStore::DeleteValue(std::string_view table, std::string_view id, std::string_view field,
                             std::string& error) {
    auto record = LocateRecord(root_, database_, table, id, kQuiet, error);
    return record && IsSafePathPiece(field) &&
           OverwriteAndRemove(record->ValueFile(field), Utf8ToGbk(kDeletedMarker));
}

// Gives the path text without looking whether the record exists; the closing "/" lets a caller
// append a file name directly. A failure gives the empty text.
std::string TableStore::RecordPath(std::string_view table, std::string_view id, std::string& error) const {
    auto record = LocateRecord(root_, database_, table, id, kQuiet, error);
    return record ? record->Directory() + "/" : std::string();
}

bool TableStore::ReadShort(std::string_view table, std::string_view id, std::string_view field,
                           std::int16_t& value, std::string& error) const {
    return ReadNumber(LocateRecord(root_, database_, table, id, kQuiet, error), field, value, error);
}

bool TableStore::ReadBool(std::string_view table, std::string_view id, std::string_view field, bool& value,
                          std::string& error) const {
    // A bool has the form of a 32-bit integer in the file, so it is read as one. Non-zero values
    // such as -1 count as true.
    std::int32_t stored = 0;
    if (!ReadNumber(LocateRecord(root_, database_, table, id, kQuiet, error), field, stored, error))
        return false;
    value = stored != 0;
    return true;
}

bool TableStore::ReadDateTime(std::string_view table, std::string_view id, std::string_view field,
                              double& days, std::string& error) const {
    auto record = LocateRecord(root_, database_, table, id, kWrongId, error);
    // kWrongId can come from the empty id alone, which is how that case is told apart. days then
    // holds the current time although the result is false, so false does not mean that days is
    // unchanged.
    if (!record && error == kWrongId) days = ToDayCount(CurrentLocalDateTime());
    // Read into a local first, so a count refused below does not reach days.
    double stored = 0;
    if (!ReadNumber(record, field, stored, error)) return false;
    // Eight bytes can hold a NaN or a count far beyond any date: that is no date-time.
    if (!FromDayCount(stored)) return Fail(error, kReadFailed);
    days = stored;
    return true;
}

bool TableStore::ReadDouble(std::string_view table, std::string_view id, std::string_view field,
                            double& value, std::string& error) const {
    return ReadNumber(LocateRecord(root_, database_, table, id, kQuiet, error), field, value, error);
}

bool TableStore::ReadText(std::string_view table, std::string_view id, std::string_view field,
                          std::string& value, std::string& error) const {
    auto record = LocateRecord(root_, database_, table, id, kInvalidId, error);
    if (!record) return false;
    auto bytes = ReadValue(*record, field, error);
    if (!bytes) return false;
    // Text ends at the first NUL, and bytes behind it are dropped. Without a NUL find gives npos,
    // and substr takes everything.
    value = GbkToUtf8(std::string_view(*bytes).substr(0, bytes->find('\0')));
    return true;
}

bool TableStore::ReadFloat(std::string_view table, std::string_view id, std::string_view field, float& value,
                           std::string& error) const {
    return ReadNumber(LocateRecord(root_, database_, table, id, kQuiet, error), field, value, error);
}

bool TableStore::ReadLong(std::string_view table, std::string_view id, std::string_view field,
                          std::int64_t& value, std::string& error) const {
    return ReadNumber(LocateRecord(root_, database_, table, id, kQuiet, error), field, value, error);
}

bool TableStore::ReadInt(std::string_view table, std::string_view id, std::string_view field,
                         std::int32_t& value, std::string& error) const {
    return ReadNumber(LocateRecord(root_, database_, table, id, kQuiet, error), field, value, error);
}

bool TableStore::ReadByte(std::string_view table, std::string_view id, std::string_view field,
                          std::uint8_t& value, std::string& error) const {
    return ReadNumber(LocateRecord(root_, database_, table, id, kQuiet, error), field, value, error);
}

bool TableStore::ReadBytes(std::string_view table, std::string_view id, std::string_view field, Bytes& value,
                           std::string& error) const {
    auto record = LocateRecord(root_, database_, table, id, kQuiet, error);
    if (!record) return false;
    auto bytes = ReadValue(*record, field, error);
    if (!bytes) return false;
    // Copied as they are, NULs included, where ReadText would stop.
    value.assign(bytes->begin(), bytes->end());
    return true;
}

bool TableStore::WriteShort(std::string_view table, std::string_view id, std::string_view field,
                            std::int16_t value, std::string& error) {
    return WriteNumber(LocateRecord(root_, database_, table, id, kInvalidId, error), field, value, error);
}

bool TableStore::WriteByte(std::string_view table, std::string_view id, std::string_view field,
                           std::uint8_t value, std::string& error) {
    return WriteNumber(LocateRecord(root_, database_, table, id, kInvalidId, error), field, value, error);
}

bool TableStore::WriteInt(std::string_view table, std::string_view id, std::string_view field,
                          std::int32_t value, std::string& error) {
    return WriteNumber(LocateRecord(root_, database_, table, id, kInvalidId, error), field, value, error);
}

bool TableStore::WriteFloat(std::string_view table, std::string_view id, std::string_view field, float value,
                            std::string& error) {
    return WriteNumber(LocateRecord(root_, database_, table, id, kInvalidId, error), field, value, error);
}

bool TableStore::WriteBool(std::string_view table, std::string_view id, std::string_view field, bool value,
                           std::string& error) {
    // Widened to 32 bits because ReadBool decodes a 32-bit integer; a one-byte value would be too
    // short for it.
    return WriteNumber(LocateRecord(root_, database_, table, id, kInvalidId, error), field,
                       static_cast<std::int32_t>(value ? 1 : 0), error);
}

bool TableStore::WriteText(std::string_view table, std::string_view id, std::string_view field,
                           std::string_view value, std::string& error) {
    auto record = LocateRecord(root_, database_, table, id, kInvalidTableId, error);
    if (!record) return false;
    // Refused because ReadValue takes an empty file for an unfinished write and would end in
    // kReadFailed. The id is checked earlier, so an empty id is reported first.
    if (value.empty()) return Fail(error, kEmptyData);
    return WriteValue(*record, field, Utf8ToGbk(value), WritePause::kAfterFailure, error);
}

bool TableStore::WriteBytes(std::string_view table, std::string_view id, std::string_view field,
                            const Bytes& value, std::string& error) {
    auto record = LocateRecord(root_, database_, table, id, kQuiet, error);
    if (!record) return false;
    if (value.empty()) return Fail(error, kEmptyData);
    // A view of the caller's memory without a copy; it lasts long enough because WriteValue
    // finishes before this method returns.
    std::string_view bytes(reinterpret_cast<const char*>(value.data()), value.size());
    return WriteValue(*record, field, bytes, WritePause::kYieldBefore, error);
}

bool TableStore::WriteLong(std::string_view table, std::string_view id, std::string_view field,
                           std::int64_t value, std::string& error) {
    return WriteNumber(LocateRecord(root_, database_, table, id, kInvalidId, error), field, value, error);
}

bool TableStore::WriteDateTime(std::string_view table, std::string_view id, std::string_view field,
                               double days, std::string& error) {
    // Stored as the same double that WriteDouble would write; the range check is made by
    // ReadDateTime.
    return WriteNumber(LocateRecord(root_, database_, table, id, kInvalidId, error), field, days, error);
}

bool TableStore::WriteDouble(std::string_view table, std::string_view id, std::string_view field,
                             double value, std::string& error) {
    return WriteNumber(LocateRecord(root_, database_, table, id, kInvalidId, error), field, value, error);
}

bool TableStore::AddDouble(std::string_view table, std::string_view id, std::string_view field, double delta,
                           std::string& error, NumberType stored) {
    // Taken before the read and held past the write: otherwise two additions of 1 to a stored 5
    // could both read 5 and both write 6.
    std::lock_guard lock(ProcessLock());
    auto record = LocateRecord(root_, database_, table, id, kInvalidId, error);
    if (!record) return false;
    auto start = ReadStoredNumber(*record, field, stored, error);
    if (!start) return false;
    // The sum is written as a double whatever stored says. An Int 5 plus 2.5 becomes the double
    // 7.5, so the next addition to this field must pass Double.
    return WriteValue(*record, field, EncodeLittleEndian(*start + delta), WritePause::kYieldBefore, error);
}

bool TableStore::AddInt(std::string_view table, std::string_view id, std::string_view field,
                        std::int32_t delta, std::string& error, NumberType stored) {
    // Same lock as AddDouble, so the two kinds of addition cannot interleave on one field.
    std::lock_guard lock(ProcessLock());
    auto record = LocateRecord(root_, database_, table, id, kInvalidId, error);
    if (!record) return false;
    auto number = ReadStoredNumber(*record, field, stored, error);
    if (!number) return false;
    // A stored number outside the integer range (or not a number) has no integer to add to.
    if (!(*number >= std::numeric_limits<std::int32_t>::min() &&
          *number <= std::numeric_limits<std::int32_t>::max())) {
        return Fail(error, kReadFailed);
    }
    // The range test above makes this cast defined; it cuts toward zero, so a stored 7.9 counts as
    // 7.
    auto start = static_cast<std::int32_t>(*number);
    // Added as unsigned because signed overflow is undefined. The sum wraps: 2147483647 plus 1
    // gives -2147483648.
    auto sum =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(start) + static_cast<std::uint32_t>(delta));
    // Written as a 32-bit integer even when the field was read as another type, so the next
    // addition must pass Int.
    return WriteValue(*record, field, EncodeLittleEndian(sum), WritePause::kYieldBefore, error);
}

}  // namespace lz
